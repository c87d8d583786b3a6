/*
 * Edits an overtime code together with its detail rows of day type, period, session and overtime
 * rule. The entry form set supplies the mode and the binder supplies the record; a change of
 * either runs ModeChanged, which sets the buttons and has ShowRows rebuild or refresh the grid.
 * Rule scripts edited in the dialog are kept in FHeld under their key and go out through the
 * binder's save wrapper. Until then DescriptionOf looks there first, so the grid shows the edited
 * text. Binder and form set are kept as plain pointers and may be absent, which counts as not
 * editing.
 */
#include "TA.WorkOT.EF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Delegate.h"
#include "Payroll.ResStr.TA.h"
#include "TA.OTRule.fm.h"
#include "TA.OTRule.h"
#include "UI.Icons.h"

namespace {
// The name under which the record finds its detail rows.
const QString kWorkOTRows = QStringLiteral("WorkOTDetail");

// An image combo of the periods given, the column's texts kept for showing.
IGridEditorFactoryPtr WorkOTPeriodEditor(std::vector<TGridChoice> choices)
{
    // Only the copy of the column gets the shorter list. The column itself keeps all its choices,
    // so a cell still shows the text of a value the editor does not offer. Without a registered
    // image combo there is no delegate.
    return TGridEditorFactory_Proc::New([choices = std::move(choices)](const TGridColumn& column, QObject* parent) -> QAbstractItemDelegate* {
        TGridColumn offered = column;
        offered.Choices = choices;
        const IGridEditorFactoryPtr combo = TGridEditors::Find(kGridEditor_ImageCombo);
        return combo ? combo->CreateDelegate(offered, parent) : nullptr;
    });
}
} // namespace

std::vector<TGridChoice> TEF_WorkOT::DayTypeChoices()
{
    std::vector<TGridChoice> c;
    const TResStr* const texts[] = { &rc_RestDay, &rc_PublicHoliday, &rc_WorkDay, &rc_RestDay_SpecialRate_1, &rc_RestDay_SpecialRate_2,
        &rc_RestDay_SpecialRate_3 };
    // The stored value is the position plus one: rest day 1, public holiday 2, work day 3, the
    // special rates 4 to 6. The period code tests for 3, so the order of the texts must stay.
    for (int i = 0; i < 6; ++i)
        c.push_back({ TVariant(i + 1), LoadResString(*texts[i]), QIcon() });
    return c;
}

std::vector<TGridChoice> TEF_WorkOT::OTPeriodChoices(int dayType)
{
    // The numbers are the stored values and do not follow the order shown: "Break Time" is 4 but
    // stands between 2 and 3. Day types other than 3 have the single period "All Day".
    if (dayType == 3)
        return { { TVariant(2), QStringLiteral("Before Work"), QIcon() }, { TVariant(4), QStringLiteral("Break Time"), QIcon() },
            { TVariant(3), QStringLiteral("After Work"), QIcon() } };
    return { { TVariant(1), QStringLiteral("All Day"), QIcon() } };
}

TEF_WorkOT::TEF_WorkOT(QWidget* owner)
    : QWidget(owner)
    , FWorkDayPeriods(WorkOTPeriodEditor(OTPeriodChoices(3)))
    , FOtherPeriods(WorkOTPeriodEditor(OTPeriodChoices(1)))
{
    setObjectName(QStringLiteral("EF_WorkOT"));
    setWindowTitle(QStringLiteral("Work OT"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* codeRow = new QHBoxLayout;
    FCode = new QLineEdit(this);
    FCode->setObjectName(QStringLiteral("dbedCode"));
    FCode->setMaxLength(20);
    FCode->setMaximumWidth(200);
    FActive = new QCheckBox(QStringLiteral("Active"), this);
    FActive->setObjectName(QStringLiteral("dbcbActive"));
    codeRow->addWidget(FCode);
    codeRow->addSpacing(12);
    codeRow->addWidget(FActive);
    codeRow->addStretch(1);
    form->addRow(QStringLiteral("Code"), codeRow);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("dbedDescription"));
    FDescription->setMaxLength(160);
    FDescription->setMaximumWidth(480);
    form->addRow(QStringLiteral("Description"), FDescription);
    layout->addLayout(form);
    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* name, const char* caption, const char* image, const char* hint) {
        auto* b = new QPushButton(*image ? TUIIcons::ThemeIcon(QLatin1String(image)) : QIcon(), QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(hint));
        tools->addWidget(b);
        return b;
    };
    FAdd = button("btnAdd", "Add Session", "Edit.AddRow", "Add a row for another day type, period or session");
    FDelete = button("btnDelete", "Delete Session", "Edit.DeleteRow", "Delete the rows selected");
    tools->addSpacing(16);
    FRule = button("btnOTRule", "OT Rule...", "", "How the focused row's overtime is split into its OT pay items");
    tools->addStretch(1);
    FDefault = button("btnDefault", "Set as Default", "", "Make this the overtime code employees get");
    FDefault->setCheckable(true);
    layout->addLayout(tools);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvDetail"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->Table()->setSortingEnabled(false);
    // The period offered follows the row's day type, asked each time.
    FGrid->SetRowEditor([this](const QModelIndex& cell) -> IGridEditorFactoryPtr {
        // Other columns get no row-specific editor. The model is missing while no rows are shown.
        if (!FModel || FModel->Column(cell.column()).FieldName != QLatin1String("OTPeriod"))
            return nullptr;
        // A new row may have no day type yet; it is offered "All Day" until it becomes a work day.
        const TVariant dayType = FModel->Value(cell.row(), QStringLiteral("DayType"));
        return !dayType.IsNull() && dayType.AsInteger() == 3 ? FWorkDayPeriods : FOtherPeriods;
    });
    connect(FGrid->Table(), &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (FModel && FModel->Column(cell.column()).FieldName == QLatin1String("OTRuleText"))
            TDialogs::Guard([this] { EditRule(); });
    });
    layout->addWidget(FGrid, 1);

    connect(FAdd, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { AddRow(); }); });
    connect(FDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { DeleteSelectedRows(); }); });
    connect(FRule, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditRule(); }); });
    // The clicked signal comes from the user alone. The setChecked call in ModeChanged does not
    // emit it, so showing a record never writes to it.
    connect(FDefault, &QPushButton::clicked, this, [this](bool on) {
        if (FBinder && FBinder->Record() && Editing())
            FBinder->Record()->SetFieldValue(QStringLiteral("IsDefault"), TVariant(on));
    });
    // Comes last because it touches the buttons and the grid. With no form set yet it leaves the
    // form disabled and the grid empty.
    ModeChanged();
}

TEF_WorkOT::~TEF_WorkOT()
{
    // The grid is a child widget and outlives this destructor's body, so it must let go of the
    // model before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TEF_WorkOT::BindEditors(TEntryFormBinder& binder)
{
    // The binder is kept by address and has to live as long as the form uses it.
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    // Saving passes through FHeld, so the scripts kept by EditRule are written along with the
    // record that names them.
    binder.SetSaveWrapper([this](const std::function<void()>& send) { FHeld.WriteWith(Broker(), send); });
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { ModeChanged(); });
}

void TEF_WorkOT::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { ModeChanged(); });
    // The set may already be in an editing mode, so its state is taken over at once instead of at
    // the next change.
    ModeChanged();
}

bool TEF_WorkOT::Editing() const
{
    // Each mode except Browse counts as editing.
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

IBOPtr TEF_WorkOT::Rows() const
{
    return FBinder && FBinder->Record() ? FBinder->Record()->Find(kWorkOTRows) : nullptr;
}

IDataSnapBrokerPtr TEF_WorkOT::Broker() const
{
    // The record's own broker is preferred, so scripts are read and written over the same
    // connection as the record; the application's broker is the fallback.
    if (FBinder && FBinder->Record())
        if (IDataSnapBrokerPtr b = BrokerOf(*FBinder->Record()))
            return b;
    return TAppSession::Broker();
}

void TEF_WorkOT::ModeChanged()
{
    const bool editing = Editing();
    // Nothing held survives the record it was held for.
    if (!editing)
        FHeld.Clear();
    FAdd->setEnabled(editing);
    FDelete->setEnabled(editing);
    FDefault->setEnabled(editing);
    // An unfilled record has no value to show, so the button keeps its last state until a filled
    // one arrives.
    if (FBinder && FBinder->Record() && FBinder->Record()->IsFilled())
        FDefault->setChecked(FBinder->Record()->GetFieldValue(QStringLiteral("IsDefault")).AsBoolean());
    // Emptying the cache makes the next display read descriptions again, including those that were
    // not found before.
    FDescriptions.clear();
    ShowRows();
}

QString TEF_WorkOT::DescriptionOf(const QString& guid) const
{
    const QString key = guid.trimmed();
    if (key.isEmpty())
        return {};
    // Held scripts come before the cache because they are newer than what the server has. They are
    // not copied into the cache, so a later edit shows at once.
    if (QString held; FHeld.Find(key, &held, nullptr))
        return held;
    if (const auto it = FDescriptions.find(key); it != FDescriptions.end())
        return it->second;
    QString description;
    if (const IDataSnapBrokerPtr broker = Broker(); !broker || !TDIYScripts::Read(broker, key, &description))
        description = QStringLiteral("(no script %1)").arg(key);
    // The "(no script ...)" text is cached as well, so a missing script is not asked for again
    // each time its cell is drawn.
    FDescriptions[key] = description;
    return description;
}

void TEF_WorkOT::ShowRows()
{
    const IBOPtr rows = Rows();
    // The same rows only need a refresh. Another rows object needs a new model, since the model is
    // built on the rows it was given; the grid releases the old one before it is deleted.
    if (rows != FShownRows || !FModel) {
        FGrid->SetModel(nullptr);
        delete FModel;
        FModel = nullptr;
        FShownRows = rows;
        if (!rows)
            return;
        FModel = new TBOGridModel(rows);
        TGridColumn dayType;
        dayType.FieldName = QStringLiteral("DayType");
        dayType.Caption = QStringLiteral("Day Type");
        dayType.Choices = DayTypeChoices();
        dayType.Footer = TGridFooterKind::Count;
        TGridColumn period;
        period.FieldName = QStringLiteral("OTPeriod");
        period.Caption = QStringLiteral("OT Period");
        // For display the column needs all four periods: the three of a work day with "All Day"
        // put in front. The row editor narrows them down for input.
        period.Choices = OTPeriodChoices(3);
        period.Choices.insert(period.Choices.begin(), OTPeriodChoices(1).front());
        TGridColumn session;
        session.FieldName = QStringLiteral("Session");
        session.Caption = QStringLiteral("Work Session");
        TGridColumn rule;
        rule.FieldName = QStringLiteral("OTRuleText");
        rule.Caption = QStringLiteral("OT Rule");
        rule.KeyField = QStringLiteral("OTRule");
        rule.LookupDef.Name = rule.FieldName;
        rule.LookupDef.DataType = TFieldType::String;
        rule.LookupDef.Size = 200;
        // The row stores the script's key in OTRule, and this turns it into the description shown.
        // A null key becomes an empty string and shows as blank.
        rule.Lookup = [this](const TVariant& key) { return TVariant(DescriptionOf(key.IsNull() ? QString() : key.AsString())); };
        TGridColumns columns { dayType, period, session, rule };
        // The index 2 is the session's place in the list above. Without a broker the column simply
        // gets no lookup editor.
        if (const IDataSnapBrokerPtr broker = Broker())
            columns[2].Editor = NewLookupEditorFactory(QStringLiteral("WorkSession.LP"), broker);
        // These fields belong to the rule and are edited in its dialog. As columns they are
        // neither shown nor offered for showing.
        for (const char* hidden : { "OT1", "OT2", "OT3", "MinOT" }) {
            TGridColumn c;
            c.FieldName = QLatin1String(hidden);
            c.Visible = false;
            c.Customisable = false;
            columns.push_back(c);
        }
        FModel->SetColumns(columns);
        FGrid->SetModel(FModel);
    } else {
        FModel->Refresh();
    }
    // Both branches leave a model in place here, so the read-only state follows the mode on each
    // call, also when the rows stay the same.
    FModel->SetReadOnly(!Editing());
}

void TEF_WorkOT::AddRow()
{
    const IBOPtr rows = Rows();
    if (!Editing() || !rows)
        return;
    IntfCast<IDataStoreController>(rows)->Append();
    ShowRows();
    // ShowRows has brought the model up to date by now, so the last row is the one just appended.
    FGrid->SetCurrentRow(FModel->RowCount() - 1);
}

void TEF_WorkOT::DeleteSelectedRows()
{
    const IBOPtr rows = Rows();
    if (!Editing() || !rows || !FModel)
        return;
    std::vector<int> selected = FGrid->SelectedSourceRows();
    // Deletes from the highest number down, because each deletion moves later rows up. With rows 1
    // and 3 selected, taking 1 first would turn 3 into 2 and the second step would hit the wrong
    // row.
    std::sort(selected.rbegin(), selected.rend());
    const IMemDataSetPtr data = rows->DataStore()->Rows();
    for (const int r : selected) {
        // The delete acts on the current record, so the cursor has to be placed before each one.
        data->SetRecNo(r);
        IntfCast<IDataStoreController>(rows)->Delete();
    }
    ShowRows();
}

void TEF_WorkOT::EditRule()
{
    const IBOPtr rows = Rows();
    if (!rows || !FModel || FModel->RowCount() == 0)
        return;
    // With no current row the first one is used. Browsing is no obstacle: the dialog then opens
    // for viewing only.
    const int row = std::max(0, FGrid->CurrentRow());
    const IMemDataSetPtr data = rows->DataStore()->Rows();
    // The grid's row is translated to the data set's, and the field reads below all depend on this
    // position.
    data->SetRecNo(FModel->SourceRow(row));
    const auto text = [&rows](const char* field) {
        return rows->IsNull(QLatin1String(field)) ? QString() : rows->GetFieldValue(QLatin1String(field)).AsString().trimmed();
    };
    QString guid = text("OTRule");
    QString description, script;
    // Goes through FHeld so that a script edited earlier but not yet saved opens in its edited
    // form. An empty key is not looked up.
    const bool found = !guid.isEmpty() && FHeld.Read(Broker(), guid, &description, &script);
    const bool canModify = Editing();
    const int minOT = rows->IsNull(QStringLiteral("MinOT")) ? 0 : rows->GetFieldValue(QStringLiteral("MinOT")).AsInteger();
    TfmOTRule editor(this, guid, description, script, canModify, text("OT1"), text("OT2"), text("OT3"), minOT, Broker());
    if (!TDialogs::Current()->ShowDialog(editor) || !canModify)
        return;
    // Keep takes the edited script and returns the key the row must name from now on, which may
    // differ from the one it had.
    guid = FHeld.Keep(QLatin1String(TAScriptKind::OTRule), guid, found, editor.IsStandard(), editor.IsOrigCustomScript(), editor.ScriptGUID(),
        editor.Description(), editor.Script());
    // The dialog ran in between, so the cursor is placed on the row again before anything is
    // written.
    data->SetRecNo(FModel->SourceRow(row));
    const auto cursor = IntfCast<IDataStoreController>(rows);
    cursor->Edit();
    rows->SetFieldValue(QStringLiteral("OTRule"), TVariant(guid));
    // An empty code is stored as null, the counterpart of the reading above, where null became an
    // empty string.
    const auto code = [](const QString& c) { return c.isEmpty() ? TVariant() : TVariant(c); };
    rows->SetFieldValue(QStringLiteral("OT1"), code(editor.OT1()));
    rows->SetFieldValue(QStringLiteral("OT2"), code(editor.OT2()));
    rows->SetFieldValue(QStringLiteral("OT3"), code(editor.OT3()));
    rows->SetFieldValue(QStringLiteral("MinOT"), TVariant(editor.MinOT()));
    cursor->Post();
    // A generated script another row names too was given a copy of its own
    // as the field took it: the settings go to that copy.
    const QString named = text("OTRule");
    if (!named.isEmpty() && named != guid)
        FHeld.Rename(guid, named);
    // Both keys are dropped from the cache, so ShowRows gets the new description under whichever
    // key the row now names.
    FDescriptions.erase(guid);
    FDescriptions.erase(named);
    ShowRows();
}
