/*
 * Puts three script buttons and a default switch on a base entry form that holds the group's
 * lines. Each button passes a field name to EditScript, which fetches the focused line's script,
 * runs the dialog for that field and hands the result back to be kept under the kind KindOf gives.
 * The same field names tie together the buttons, the grid columns, KindOf and EditScript, so
 * renaming one means changing all four.
 */
#include "LeaveGroup.EF.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Leave.Script.Editors.h"
#include "Lookup.Delegate.h"
#include "Options.h"

namespace {
// With no current options the format is an empty string. It is read each time a dialog is built,
// not stored in the form.
QString LeaveGroupDayFormat()
{
    const auto options = TAppOptions::Current();
    return options ? options->GetDisplayFormat(QStringLiteral("DayDisplayFormat")) : QString();
}
} // namespace

TEF_LeaveGroup::TEF_LeaveGroup(QWidget* owner)
    : TScriptDetailEntry(owner, QStringLiteral("EF_LeaveGroup"), QStringLiteral("Leave Group"), QStringLiteral("LeaveGroupDetail"))
{
    AddLineTools("Add Leave Type", "Edit.NewDoc", "Add a line for another leave type", "Delete", "Edit.DeleteDoc", "Delete the lines selected");
    Tools()->addSpacing(16);
    FPolicy = AddTool("btnEntitle", "Entitlement Policy...", "", "The days the focused line's leave type entitles to by years of service");
    FAmount = AddTool("btnCalcAmount", "Unpaid Amount...", "", "The amount a day of the focused line's leave type deducts");
    FBF = AddTool("btnCalcBF", "Carry Forward...", "", "The balance of the focused line's leave type carried into the next year");
    Tools()->addStretch(1);
    FDefault = AddTool("btnDefault", "Set as Default", "", "Make this the group new employees get");
    FDefault->setCheckable(true);
    // The click passes just the field, so the script edited is that of the line focused at that
    // moment.
    connect(FPolicy, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("GetEntitlePolicy")); }); });
    connect(FAmount, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("CalcAmount")); }); });
    connect(FBF, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { EditScript(QStringLiteral("CalcBF")); }); });
    Reshow();
}

void TEF_LeaveGroup::BindEditors(TEntryFormBinder& binder)
{
    TScriptDetailEntry::BindEditors(binder);
    binder.Bind(FDefault, QStringLiteral("IsDefault"));
}

// The match is exact and case-sensitive: "CalcBF" gives "LV_CALC_BF", while "calcbf" gives an
// empty string, as does an unknown field.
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

TGridColumns TEF_LeaveGroup::LineColumns()
{
    TGridColumn type;
    type.FieldName = QStringLiteral("LeaveType");
    type.Caption = QStringLiteral("Leave Type");
    type.Footer = TGridFooterKind::Count;
    // Without a broker there is nothing to look leave types up with, so the column keeps its
    // default editor.
    if (const IDataSnapBrokerPtr broker = Broker())
        type.Editor = NewLookupEditorFactory(QStringLiteral("LeaveType.LP"), broker);
    return { type, ScriptColumn(QStringLiteral("GetEntitlePolicy"), QStringLiteral("Entitle")),
        ScriptColumn(QStringLiteral("CalcEntitle"), QStringLiteral("Process"), false), ScriptColumn(QStringLiteral("CalcAmount"), QStringLiteral("Amount")),
        ScriptColumn(QStringLiteral("CalcBF"), QStringLiteral("BF")) };
}

void TEF_LeaveGroup::EditScript(const QString& field)
{
    TLineScript line;
    if (!FocusedScript(field, line))
        return;
    // Taken once before the dialog opens, so the dialog and the decision to keep its result follow
    // the same answer.
    const bool canModify = Editing();
    std::unique_ptr<TfmLeaveScriptEditor> editor;
    if (field == QLatin1String("CalcAmount"))
        editor = std::make_unique<TfmLeaveCalcAmount>(this, line.GUID, line.Description, line.Text, canModify, Broker());
    else if (field == QLatin1String("CalcBF"))
        editor = std::make_unique<TfmLeaveCalcBF>(this, line.GUID, line.Description, line.Text, canModify, LeaveGroupDayFormat(), Broker());
    else
        // A policy GUID no script has opens the policy empty, on its settings.
        editor = std::make_unique<TfmLeaveEntitlePolicy>(
            this, line.Found ? line.GUID : QString(), line.Description, line.Text, canModify, LeaveGroupDayFormat(), Broker());
    // The dialog call must stay first in this condition: outside editing the script is still shown
    // for reading, and only then is the result dropped.
    if (!TDialogs::Current()->ShowDialog(*editor) || !canModify)
        return;
    KeepScript(KindOf(field), field, line, *editor);
}
