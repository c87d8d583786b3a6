/*
 * Builds the sets of code checks for the kinds of payroll item. A set starts with the checks on
 * employee, project, job and task that all items share, and the item's own check on its Code field
 * is added after them. Allowances carry one more, for the tax code.
 */
#include "Payroll.DSPRule.CodeGroups.h"

#include "Payroll.DSPRule.h"

namespace {
// TCheck is the rule that checks the item's own code; it must be constructible from the rule id
// and a field name. The returned set is new on each call, so a caller may add to it.
template <class TCheck>
IDSPRulesPtr CodeGroupWith(const QString& id, const char* field)
{
    auto rules = TDSPRule_PayrollItem_CheckAnalysisCode::New(id);
    rules->Add(std::make_shared<TCheck>(id, QLatin1String(field)));
    return rules;
}
} // namespace

IDSPRulesPtr TDSPRule_PayrollItem_CheckAnalysisCode::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_Employee>(id, QStringLiteral("Employee")));
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_Project>(id, QStringLiteral("Project")));
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_Job>(id, QStringLiteral("Job")));
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_Task>(id, QStringLiteral("Task")));
    return rules;
}

IDSPRulesPtr TDSPRule_Wages_CheckAnalysisCode::New(const QString& id) { return CodeGroupWith<TDSPRule_CheckAnalysisCode_Wages>(id, "Code"); }

IDSPRulesPtr TDSPRule_Allowance_CheckAnalysisCode::New(const QString& id)
{
    auto rules = CodeGroupWith<TDSPRule_CheckAnalysisCode_Allowance>(id, "Code");
    // An allowance names two codes, its own and a tax code, and they are checked by separate
    // rules.
    rules->Add(std::make_shared<TDSPRule_CheckAnalysisCode_TaxAllowance>(id, QStringLiteral("TaxCode")));
    return rules;
}

IDSPRulesPtr TDSPRule_Overtime_CheckAnalysisCode::New(const QString& id) { return CodeGroupWith<TDSPRule_CheckAnalysisCode_Overtime>(id, "Code"); }
IDSPRulesPtr TDSPRule_Commission_CheckAnalysisCode::New(const QString& id) { return CodeGroupWith<TDSPRule_CheckAnalysisCode_Commission>(id, "Code"); }
IDSPRulesPtr TDSPRule_Claim_CheckAnalysisCode::New(const QString& id) { return CodeGroupWith<TDSPRule_CheckAnalysisCode_Claim>(id, "Code"); }
IDSPRulesPtr TDSPRule_Deduction_CheckAnalysisCode::New(const QString& id) { return CodeGroupWith<TDSPRule_CheckAnalysisCode_Deduction>(id, "Code"); }
IDSPRulesPtr TDSPRule_UnpaidLeave_CheckAnalysisCode::New(const QString& id)
{
    // This check accepts the code as an unpaid leave type, not just as a leave type.
    return CodeGroupWith<TDSPRule_CheckAnalysisCode_LeaveType_IsUnpaid>(id, "Code");
}
