/*
 * Keeps a compensation row and its pay item in agreement. The row's five Boolean switches are the
 * source and the item's attributes the copy; one helper does the copying when the loader builds an
 * item, when a cancelled row restores its item and when a switch changes. The rule sets decide
 * which behaviour a row gets: a transaction row has the defaults for new rows, and a pay-sheet row
 * adds the rules that maintain the sheet's total and its Dirty flag.
 */
#include "Payroll.Trans.BO.MY2009.Compensation.h"

#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"

void TBO_Compensation::CreateRules(IRules& rules) { InstallRuleSet<TRule_Compensation_2009>(rules); }
void TBO_PSD_Compensation::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Compensation_2009>(rules); }
void TBO_PSD_Deduction_2009::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Deduction_2009>(rules); }

void CopyCompensationSwitches(IBO& row, const IPayrollItemPtr& item)
{
    // A null item, or one whose attributes lack the Malaysian interface, ends here with nothing
    // changed, so callers need no check of their own.
    const auto attributes = item ? Supports<IMY_PayrollItemAttributes>(item->GetAttributes()) : nullptr;
    if (!attributes)
        return;
    const auto flag = [&row](const char* name) { return row.GetFieldValue(QLatin1String(name)).AsBoolean(); };
    attributes->SetContribToEPF(flag("EPF"));
    attributes->SetContribToSOCSO(flag("SOCSO"));
    attributes->SetContribToHRDF(flag("HRDF"));
    // "PA" feeds the additional PCB attribute; the normal PCB attribute is not touched here.
    attributes->SetContribToPCB_Additional(flag("PA"));
    attributes->SetContribToEIS(flag("EIS"));
}

IPayrollItemsPtr TLoad_PI_CP::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Compensation>(Amount());
    CopyCompensationSwitches(*FBO, item);
    list->Add(item);
    return list;
}

// ---- Rules ----------------------------------------------------------------------------

void TBO_Compensation_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // All five are written, the false ones too, so no switch depends on what the base left in the
    // new row.
    const std::pair<const char*, bool> switches[] = { { "EPF", false }, { "SOCSO", false }, { "PA", true }, { "HRDF", false }, { "EIS", false } };
    for (const auto& [name, on] : switches)
        bo.SetFieldValue(QLatin1String(name), TVariant(on));
}

TBO_PSD_Compensation_Rule::TBO_PSD_Compensation_Rule()
    : TBO_PSD_KindRule(QStringLiteral("CP"), TIntfId::Of<IPI_Compensation>())
{
}

void TBO_PSD_Compensation_Rule::RestoreItem(IBO& bo, const IPayrollItemPtr& item) { CopyCompensationSwitches(bo, item); }

TBO_PSD_Compensation_Rule_Amount::TBO_PSD_Compensation_Rule_Amount()
    : TBO_PSD_KindRule_Amount(QStringLiteral("CP"), TIntfId::Of<IPI_Compensation>(), TPSDDirtyWhen::EditedOrInserted)
{
}

void TBO_PSD_Compensation_Rule_ContribAttr::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    // The copy below reads the switches from the row and not from the value argument, so the new
    // value must already be in the row when this runs.
    TRule_Value::DoChange(bo, field, value);
    if (!bo.IsUpdating())
        CopyCompensationSwitches(bo, PaySheetRowItem(bo));
    // Tested apart from the update check above: a row under update skips the copy but can still
    // mark the sheet.
    if (PaySheetRowEditing(bo) || PaySheetRowInserting(bo))
        PaySheetSetDirty(bo);
}

void TBO_PSD_Deduction_2009_Rule_Zakat::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    PaySheetSetDirty(bo);
}

// ---- Rule sets ------------------------------------------------------------------------

void TRule_Compensation_2009::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    rules.Add(std::make_shared<TBO_Compensation_Rule>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TRule_PSD_Compensation_2009::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_Compensation_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Compensation_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Compensation_Rule_Amount>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    // One rule object per switch field. Each copies all five switches, so it makes no difference
    // which of them changes first.
    for (const char* name : { "EPF", "SOCSO", "HRDF", "PA", "EIS" })
        rules.Add(QLatin1String(name), std::make_shared<TBO_PSD_Compensation_Rule_ContribAttr>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TRule_PSD_Deduction_2009::Setup(IRules& rules)
{
    TRule_PSD_Deduction::Setup(rules);
    rules.Add(QStringLiteral("Zakat"), std::make_shared<TBO_PSD_Deduction_2009_Rule_Zakat>());
}
