#include "LeaveGroup.EF.h"

#include <QtCore/QUuid>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DB.Intf.h"
#include "DIY.Scripts.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Script.Editors.h"
#include "Lookup.Delegate.h"
#include "Options.h"
#include "UI.Icons.h"

namespace {
const QString kLeaveGroupLines = QStringLiteral("LeaveGroupDetail");

QString LeaveGroupNewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString LeaveGroupDayFormat()
{
    const auto options = TAppOptions::Current();
    return options ? options->GetDisplayFormat(QStringLiteral("DayDisplayFormat")) : QString();
}
} // namespace

TEF_LeaveGroup::TEF_LeaveGroup(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("EF_LeaveGroup"));
    setWindowTitle(QStringLiteral("Leave Group"));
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
    FAdd = button("btnAdd", "Add Leave Type", "Edit.NewDoc", "Add a line for another leave type");
    FDelete = button("btnDelete", "Delete", "Edit.DeleteDoc", "Delete the lines selected");
    tools->addSpacing(16);
    FPolicy = button("btnEntitle", "Entitlement Policy...", "", "The days the focused line's leave type entitles to by years of service");
    FAmount = button("btnCalcAmount", "Unpaid Amount...", "", "The amount a day of the focused line's leave type deducts");
    FBF = button("btnCalcBF", "Carry Forward...", "", "The balance of the focused line's leave type carried into the next year");
    tools->addStretch(1);
    FDefault = button("btnDefault", "Set as Default", "", "Make this the group new employees get");
    FDefault->setCheckable(true);
    layout->addLayout(tools);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvDetail"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid, 1);

    connect(FAdd, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { AddLine(); }); });
    connect(FDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { DeleteSelectedLines(); }); });
    connect(FPolicy, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("GetEntitlePolicy")); }); });
    connect(FAmount, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("CalcAmount")); }); });
    connect(FBF, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("CalcBF")); }); });
    ModeChanged();
}

TEF_LeaveGroup::~TEF_LeaveGroup()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TEF_LeaveGroup::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    binder.Bind(FDefault, QStringLiteral("IsDefault"));
    binder.SetSaveWrapper([this](const std::function<void()>& send) { SaveWithScripts(send); });
}

void TEF_LeaveGroup::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { ModeChanged(); });
    ModeChanged();
}

QString TEF_LeaveGroup::KindOf(const QString& field)
{
    if (field == QLatin1String("GetEntitlePolicy"))
        return QStringLiteral("LV_ENTITLE_POLICY");
    if (field == QLatin1String("CalcAmount"))
        return QStringLiteral("LV_CALC_AMOUNT");
    if (field == QLatin1String("CalcBF"))
        return QStringLiteral("LV_CALC_BF");
    if (field == QLatin1String("CalcEntitle"))
        return QStringLiteral("LV_ENTITLE_PROCESSOR");
    return {};
}

bool TEF_LeaveGroup::Editing() const
{
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

IBOPtr TEF_LeaveGroup::Lines() const
{
    return FBinder && FBinder->Record() ? FBinder->Record()->Find(kLeaveGroupLines) : nullptr;
}

IDataSnapBrokerPtr TEF_LeaveGroup::Broker() const
{
    if (FBinder && FBinder->Record())
        if (IDataSnapBrokerPtr b = BrokerOf(*FBinder->Record()))
            return b;
    return TAppSession::Broker();
}

void TEF_LeaveGroup::ModeChanged()
{
    const bool editing = Editing();
    // Nothing held survives the record it was held for: a save wrote it, a
    // Cancel or another record drops it.
    if (!editing)
        FPending.clear();
    FAdd->setEnabled(editing);
    FDelete->setEnabled(editing);
    FDescriptions.clear();
    ShowLines();
}

QString TEF_LeaveGroup::DescriptionOf(const QString& guid) const
{
    const QString key = guid.trimmed();
    if (key.isEmpty())
        return {};
    if (const auto it = FPending.find(key); it != FPending.end())
        return it->second.Description;
    if (const auto it = FDescriptions.find(key); it != FDescriptions.end())
        return it->second;
    QString description;
    if (const IDataSnapBrokerPtr broker = Broker(); !broker || !TDIYScripts::Read(broker, key, &description))
        description = QStringLiteral("(no script %1)").arg(key);
    FDescriptions[key] = description;
    return description;
}

void TEF_LeaveGroup::ShowLines()
{
    const IBOPtr lines = Lines();
    if (lines != FShownLines || !FModel) {
        FGrid->SetModel(nullptr);
        delete FModel;
        FModel = nullptr;
        FShownLines = lines;
        if (!lines)
            return;
        FModel = new TBOGridModel(lines);
        TGridColumn type;
        type.FieldName = QStringLiteral("LeaveType");
        type.Caption = QStringLiteral("Leave Type");
        type.Footer = TGridFooterKind::Count;
        if (const IDataSnapBrokerPtr broker = Broker())
            type.Editor = NewLookupEditorFactory(QStringLiteral("LeaveType.LP"), broker);
        TGridColumns columns { type };
        const struct {
            const char* Field;
            const char* Caption;
            bool Visible;
        } scripts[] = { { "GetEntitlePolicy", "Entitle", true }, { "CalcEntitle", "Process", false }, { "CalcAmount", "Amount", true },
            { "CalcBF", "BF", true } };
        for (const auto& s : scripts) {
            TGridColumn c;
            c.FieldName = QLatin1String(s.Field) + QStringLiteral("Text");
            c.Caption = QLatin1String(s.Caption);
            c.Visible = s.Visible;
            c.KeyField = QLatin1String(s.Field);
            c.LookupDef.Name = c.FieldName;
            c.LookupDef.DataType = TFieldType::String;
            c.LookupDef.Size = 200;
            c.Lookup = [this](const TVariant& key) { return TVariant(DescriptionOf(key.IsNull() ? QString() : key.AsString())); };
            columns.push_back(c);
        }
        FModel->SetColumns(columns);
        FGrid->SetModel(FModel);
    } else {
        FModel->Refresh();
    }
    FModel->SetReadOnly(!Editing());
}

void TEF_LeaveGroup::AddLine()
{
    const IBOPtr lines = Lines();
    if (!Editing() || !lines)
        return;
    IntfCast<IDataStoreController>(lines)->Append();
    ShowLines();
    FGrid->SetCurrentRow(FModel->RowCount() - 1);
}

void TEF_LeaveGroup::DeleteSelectedLines()
{
    const IBOPtr lines = Lines();
    if (!Editing() || !lines || !FModel)
        return;
    std::vector<int> rows = FGrid->SelectedSourceRows();
    std::sort(rows.rbegin(), rows.rend());
    const IMemDataSetPtr data = lines->DataStore()->Rows();
    for (const int r : rows) {
        data->SetRecNo(r);
        IntfCast<IDataStoreController>(lines)->Delete();
    }
    ShowLines();
}

bool TEF_LeaveGroup::ScriptOf(const QString& guid, QString& description, QString& text) const
{
    if (const auto it = FPending.find(guid); it != FPending.end()) {
        description = it->second.Description;
        text = it->second.Text;
        return true;
    }
    const IDataSnapBrokerPtr broker = Broker();
    return broker && TDIYScripts::Read(broker, guid, &description, &text);
}

void TEF_LeaveGroup::EditScript(const QString& field)
{
    const IBOPtr lines = Lines();
    if (!lines || !FModel || FModel->RowCount() == 0)
        return;
    const int row = std::max(0, FGrid->CurrentRow());
    const IMemDataSetPtr data = lines->DataStore()->Rows();
    data->SetRecNo(FModel->SourceRow(row));
    const QString kind = KindOf(field);
    QString guid = lines->IsNull(field) ? QString() : lines->GetFieldValue(field).AsString().trimmed();
    QString description, text;
    const bool found = !guid.isEmpty() && ScriptOf(guid, description, text);
    const bool canModify = Editing();
    std::unique_ptr<TfmLeaveScriptEditor> editor;
    if (field == QLatin1String("CalcAmount"))
        editor = std::make_unique<TfmLeaveCalcAmount>(this, guid, description, text, canModify, Broker());
    else if (field == QLatin1String("CalcBF"))
        editor = std::make_unique<TfmLeaveCalcBF>(this, guid, description, text, canModify, LeaveGroupDayFormat(), Broker());
    else
        // A policy GUID no script has opens the policy empty, on its settings.
        editor = std::make_unique<TfmLeaveEntitlePolicy>(
            this, found ? guid : QString(), description, text, canModify, LeaveGroupDayFormat(), Broker());
    if (!TDialogs::Current()->ShowDialog(*editor) || !canModify)
        return;
    if (!editor->IsStandard()) {
        guid = editor->ScriptGUID();
    } else if (editor->IsOrigCustomScript() || guid.isEmpty() || !found) {
        guid = LeaveGroupNewGuid();
        FPending[guid] = { kind, editor->Description(), editor->Script(), true };
    } else {
        auto& held = FPending[guid];
        const bool create = held.Create;
        held = { kind, editor->Description(), editor->Script(), create };
    }
    data->SetRecNo(FModel->SourceRow(row));
    const auto cursor = IntfCast<IDataStoreController>(lines);
    cursor->Edit();
    lines->SetFieldValue(field, TVariant(guid));
    cursor->Post();
    // A generated script another record names too is given a copy of the
    // line's own as the field takes it: the settings go to that copy, so
    // the other record's rule stays as it was.
    const QString named = lines->IsNull(field) ? QString() : lines->GetFieldValue(field).AsString().trimmed();
    if (!named.isEmpty() && named != guid) {
        if (auto held = FPending.extract(guid)) {
            held.key() = named;
            held.mapped().Create = false;
            FPending.insert(std::move(held));
        }
    }
    FDescriptions.erase(guid);
    FDescriptions.erase(named);
    ShowLines();
}

void TEF_LeaveGroup::SaveWithScripts(const std::function<void()>& send)
{
    const IDataSnapBrokerPtr broker = Broker();
    if (FPending.empty() || !broker) {
        send();
        return;
    }
    // One transaction: the scripts, then the group that names them. A
    // refusal of the group's save rolls the scripts back with it.
    const IDBTransactionPtr transaction = broker->GetConnection()->StartTransaction();
    for (const auto& [guid, script] : FPending) {
        if (script.Create)
            TDIYScripts::Create(broker, script.Kind, script.Description, script.Text, guid);
        else if (!TDIYScripts::Update(broker, guid, script.Description, script.Text))
            TDIYScripts::Create(broker, script.Kind, script.Description, script.Text, guid);
    }
    send();
    transaction->Commit();
    FPending.clear();
}
