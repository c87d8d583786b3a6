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
// An image combo of the periods given, the column's texts kept for showing.
IGridEditorFactoryPtr WorkOTPeriodEditor(std::vector<TGridChoice> choices)
{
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
    for (int i = 0; i < 6; ++i)
        c.push_back({ TVariant(i + 1), LoadResString(*texts[i]), QIcon() });
    return c;
}

std::vector<TGridChoice> TEF_WorkOT::OTPeriodChoices(int dayType)
{
    if (dayType == 3)
        return { { TVariant(2), QStringLiteral("Before Work"), QIcon() }, { TVariant(4), QStringLiteral("Break Time"), QIcon() },
            { TVariant(3), QStringLiteral("After Work"), QIcon() } };
    return { { TVariant(1), QStringLiteral("All Day"), QIcon() } };
}

TEF_WorkOT::TEF_WorkOT(QWidget* owner)
    : TScriptDetailEntry(owner, QStringLiteral("EF_WorkOT"), QStringLiteral("Work OT"), QStringLiteral("WorkOTDetail"))
    , FWorkDayPeriods(WorkOTPeriodEditor(OTPeriodChoices(3)))
    , FOtherPeriods(WorkOTPeriodEditor(OTPeriodChoices(1)))
{
    AddLineTools("Add Session", "Edit.AddRow", "Add a row for another day type, period or session", "Delete Session", "Edit.DeleteRow",
        "Delete the rows selected");
    Tools()->addSpacing(16);
    FRule = AddTool("btnOTRule", "OT Rule...", "", "How the focused row's overtime is split into its OT pay items");
    Tools()->addStretch(1);
    FDefault = AddTool("btnDefault", "Set as Default", "", "Make this the overtime code employees get");
    FDefault->setCheckable(true);
    Grid()->SetHeaderAlignment(Qt::AlignCenter);
    Grid()->Table()->setSortingEnabled(false);
    // The period offered follows the row's day type, asked each time.
    Grid()->SetRowEditor([this](const QModelIndex& cell) -> IGridEditorFactoryPtr {
        if (!Model() || Model()->Column(cell.column()).FieldName != QLatin1String("OTPeriod"))
            return nullptr;
        const TVariant dayType = Model()->Value(cell.row(), QStringLiteral("DayType"));
        return !dayType.IsNull() && dayType.AsInteger() == 3 ? FWorkDayPeriods : FOtherPeriods;
    });
    connect(Grid()->Table(), &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (Model() && Model()->Column(cell.column()).FieldName == QLatin1String("OTRuleText"))
            TDialogs::Guard([this] { EditRule(); });
    });
    connect(FRule, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditRule(); }); });
    connect(FDefault, &QPushButton::clicked, this, [this](bool on) {
        if (Binder() && Binder()->Record() && Editing())
            Binder()->Record()->SetFieldValue(QStringLiteral("IsDefault"), TVariant(on));
    });
    Reshow();
}

void TEF_WorkOT::BindEditors(TEntryFormBinder& binder)
{
    TScriptDetailEntry::BindEditors(binder);
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { Reshow(); });
}

void TEF_WorkOT::ModeChanged()
{
    FDefault->setEnabled(Editing());
    if (Binder() && Binder()->Record() && Binder()->Record()->IsFilled())
        FDefault->setChecked(Binder()->Record()->GetFieldValue(QStringLiteral("IsDefault")).AsBoolean());
}

TGridColumns TEF_WorkOT::LineColumns()
{
    TGridColumn dayType;
    dayType.FieldName = QStringLiteral("DayType");
    dayType.Caption = QStringLiteral("Day Type");
    dayType.Choices = DayTypeChoices();
    dayType.Footer = TGridFooterKind::Count;
    TGridColumn period;
    period.FieldName = QStringLiteral("OTPeriod");
    period.Caption = QStringLiteral("OT Period");
    period.Choices = OTPeriodChoices(3);
    period.Choices.insert(period.Choices.begin(), OTPeriodChoices(1).front());
    TGridColumn session;
    session.FieldName = QStringLiteral("Session");
    session.Caption = QStringLiteral("Work Session");
    if (const IDataSnapBrokerPtr broker = Broker())
        session.Editor = NewLookupEditorFactory(QStringLiteral("WorkSession.LP"), broker);
    TGridColumns columns { dayType, period, session, ScriptColumn(QStringLiteral("OTRule"), QStringLiteral("OT Rule")) };
    for (const char* hidden : { "OT1", "OT2", "OT3", "MinOT" }) {
        TGridColumn c;
        c.FieldName = QLatin1String(hidden);
        c.Visible = false;
        c.Customisable = false;
        columns.push_back(c);
    }
    return columns;
}

void TEF_WorkOT::EditRule()
{
    const QString field = QStringLiteral("OTRule");
    TLineScript line;
    if (!FocusedScript(field, line))
        return;
    const IBOPtr rows = Lines();
    const auto text = [&rows](const char* f) {
        return rows->IsNull(QLatin1String(f)) ? QString() : rows->GetFieldValue(QLatin1String(f)).AsString().trimmed();
    };
    const bool canModify = Editing();
    const int minOT = rows->IsNull(QStringLiteral("MinOT")) ? 0 : rows->GetFieldValue(QStringLiteral("MinOT")).AsInteger();
    TfmOTRule editor(this, line.GUID, line.Description, line.Text, canModify, text("OT1"), text("OT2"), text("OT3"), minOT, Broker());
    if (!TDialogs::Current()->ShowDialog(editor) || !canModify)
        return;
    KeepScript(QLatin1String(TAScriptKind::OTRule), field, line, editor, [&editor](IBO& lines) {
        const auto code = [](const QString& c) { return c.isEmpty() ? TVariant() : TVariant(c); };
        lines.SetFieldValue(QStringLiteral("OT1"), code(editor.OT1()));
        lines.SetFieldValue(QStringLiteral("OT2"), code(editor.OT2()));
        lines.SetFieldValue(QStringLiteral("OT3"), code(editor.OT3()));
        lines.SetFieldValue(QStringLiteral("MinOT"), TVariant(editor.MinOT()));
    });
}
