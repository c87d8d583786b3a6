/*
 * Builds the rule lists for the benefit and relief item modules and states the rights each module
 * asks for. A concrete class combines its base's rules with those of its state: the base adds the
 * common set for its table through TaxItemBase and then its own code check. Processed modules add
 * the state's rules after the base's, pending ones put theirs in front, so the order of the list
 * depends on the state. Nothing is kept between calls; every rule goes into the list the caller
 * passes in.
 */
#include "Payroll.Trans.Tax.DSM.h"

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.CodeGroups.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.DSPRule.Trans.h"
#include "Payroll.DSPRule.h"
#include "Payroll.Trans.DSM.h"

namespace {

// Passes an empty id as the first constructor argument and forwards the rest, so it fits only
// rules whose constructor starts with the id. A rule built otherwise, such as the key-field master
// below, has to be added directly.
template <class T, class... A>
void TaxItemAdd(IDSPRules& rules, A&&... args)
{
    rules.Add(std::make_shared<T>(QString(), std::forward<A>(args)...));
}

// What both kinds share, on their table; the benefit's PCB switch between
// the display formats and the zero amount.
void TaxItemBase(IDSPRules& rules, const QString& table, bool pcbSwitch)
{
    // One name serves the key-field, numbering and row-version rules, which must all speak of the
    // same column.
    const QString key = QStringLiteral("TransKey");
    // The employee's lock heads the shared rules; in a pending module the two pending checks still
    // stand before it.
    rules.Add(TPayrollLocks::Employee(QString()));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(key));
    TaxItemAdd<TDSPRule_RequiredStringField_QC100619>(rules, table);
    TaxItemAdd<TDSPRule_AutoInc>(rules, table, key);
    TaxItemAdd<TDSPRule_SmallIntToBool>(rules, QStringLiteral("AutoPost"));
    TaxItemAdd<TDSPRule_RowVersion>(rules, key, table);
    TaxItemAdd<TDSPRule_UpdateStatus>(rules);
    TaxItemAdd<TDSPRule_DataFormat_Read>(rules, table);
    // Only the benefit passes true here, so the relief's list has no rule on ContribAttr.
    if (pcbSwitch)
        TaxItemAdd<TDSPRule_IntegerOptions>(rules, QStringLiteral("ContribAttr"), QStringLiteral("PCB"), 4);
    TaxItemAdd<TDSPRule_NullToZero>(rules, QStringList { QStringLiteral("Amount") });
}

void TaxItemProcessed(IDSPRules& rules)
{
    TaxItemAdd<TDSPRule_SingleType_MultiEmp_CheckRun>(rules);
    TaxItemAdd<TDSPRule_AllowDate_Read>(rules);
    TaxItemAdd<TDSPRule_SingleType_MultiEmp_CheckAllowDate>(rules);
    TaxItemAdd<TDSPRule_SingleType_MultiEmp_Read>(rules);
    TaxItemAdd<TDSPRule_OpenPayroll_ReadOnly>(rules);
}

// The table and item type must belong together: PT_TB goes with TB and PT_TD with TD, as the two
// callers pass them.
void TaxItemPending(IDSPRules& rules, const QString& table, const QString& piType)
{
    TaxItemAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    TaxItemAdd<TDSPRule_PendingPayroll_CheckPaid>(rules, table, piType);
}

// The same right is handed over twice, as the item's own right and as the only entry of the list
// beside it.
TDSPAccess TaxItemPendingAccess(const char16_t* right)
{
    return PayrollPendingItemAccess(QString::fromUtf16(right), { QString::fromUtf16(right) });
}

} // namespace

// Returns a list that the caller adds as a single rule. Inside it the general payroll item check
// comes before the check of the Code field, and both carry the id given.
IDSPRulesPtr TDSPRule_TaxBenefit_CheckAnalysisCode::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(TDSPRule_PayrollItem_CheckAnalysisCode::New(id));
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_TaxBenefit>(id, QStringLiteral("Code")));
    return rules;
}

IDSPRulesPtr TDSPRule_TaxDeduction_CheckAnalysisCode::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(TDSPRule_PayrollItem_CheckAnalysisCode::New(id));
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_TaxDeduction>(id, QStringLiteral("Code")));
    return rules;
}

void TDSM_Tax_Benefit::DoCreateServices(IDSPRules& rules)
{
    TaxItemBase(rules, QStringLiteral("PT_TB"), true);
    rules.Add(TDSPRule_TaxBenefit_CheckAnalysisCode::New(QString()));
}

void TDSM_Tax_Benefit_Processed::DoCreateServices(IDSPRules& rules)
{
    TDSM_Tax_Benefit::DoCreateServices(rules);
    TaxItemProcessed(rules);
}

// The pending checks are added before the base's rules, the reverse of the processed module; keep
// that order when adding a rule.
void TDSM_Tax_Benefit_Pending::DoCreateServices(IDSPRules& rules)
{
    TaxItemPending(rules, QStringLiteral("PT_TB"), QStringLiteral("TB"));
    TDSM_Tax_Benefit::DoCreateServices(rules);
}

void TDSM_Tax_Deduction::DoCreateServices(IDSPRules& rules)
{
    TaxItemBase(rules, QStringLiteral("PT_TD"), false);
    rules.Add(TDSPRule_TaxDeduction_CheckAnalysisCode::New(QString()));
}

void TDSM_Tax_Deduction_Processed::DoCreateServices(IDSPRules& rules)
{
    TDSM_Tax_Deduction::DoCreateServices(rules);
    TaxItemProcessed(rules);
}

void TDSM_Tax_Deduction_Pending::DoCreateServices(IDSPRules& rules)
{
    TaxItemPending(rules, QStringLiteral("PT_TD"), QStringLiteral("TD"));
    TDSM_Tax_Deduction::DoCreateServices(rules);
}

TDSPAccess TDSM_Tax_Benefit_Processed::Access() const
{
    return PayrollProcessedItemAccess();
}

TDSPAccess TDSM_Tax_Benefit_Pending::Access() const
{
    return TaxItemPendingAccess(ar_Pending_TaxBenefit);
}

TDSPAccess TDSM_Tax_Deduction_Processed::Access() const
{
    return PayrollProcessedItemAccess();
}

TDSPAccess TDSM_Tax_Deduction_Pending::Access() const
{
    return TaxItemPendingAccess(ar_Pending_OptionalTaxRelief);
}
