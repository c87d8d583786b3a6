/*
 * Fills the rule lists of the pay sheet's item rows and of the run's children; the rules
 * themselves act later, when a row or field changes. An item row's set starts with
 * TRule_PSD::Setup, or with TRule_PSD_Contrib::Setup, which calls it, then adds record rules and
 * field rules. In a quantity kind, an edit of WorkUnit or Rate reaches the calculation, and the
 * resulting Amount goes through its own rule to the cached item and the kind's total. Each Setup
 * call makes new rule objects, so state inside one, such as TBO_PSD_Rule's GUID, is not shared
 * between two lists.
 */
#include "Payroll.Trans.BO.PS.RuleSets.h"

#include "Payroll.BO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Trans.BO.PS.Info.h"
#include "Payroll.Trans.BO.PS.Rows.h"

namespace {
// These names are built during static initialisation, whose order between source files C++ leaves
// open. A Setup called from another file's static initialiser could therefore find them still
// empty.
const QString kPSDWorkUnit = QStringLiteral("WorkUnit");
const QString kPSDRate = QStringLiteral("Rate");
const QString kPSDAmount = QStringLiteral("Amount");

// The rules of a quantity kind after its record rules, in the order of the
// sets: code, the amount, the update status, the quantity's display and
// minutes, the minutes. In the wages set the row's amount rule comes before
// the amount rules of quantity and rate, in the other sets after them.
struct TPSDQuantitySet {
    // The two deduction type members may stay null, but only together: AddPSDQuantityRules tests
    // the first and then adds both. The other five are added without a test, so the caller has to
    // fill them.
    TRule_ValuePtr KindCode, DeductionType, PSDeductionType, CalculateAmount, PSAmount, Bcd2TimeMinute, TimeMinute2Bcd;
    // Moves the row's Amount rule within the whole list only. The quantity sets put a single rule
    // under Amount, so the order inside that field is the same either way.
    bool AmountFirst = false;
};

void AddPSDQuantityRules(IRules& rules, const TPSDQuantitySet& set)
{
    rules.Add(QStringLiteral("Code"), set.KindCode);
    // Passes the code on to the row's cached item, and is added after the kind's own code rule.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    if (set.DeductionType) {
        rules.Add(QStringLiteral("DeductionType"), set.DeductionType);
        rules.Add(QStringLiteral("DeductionType"), set.PSDeductionType);
    }
    if (set.AmountFirst)
        rules.Add(kPSDAmount, set.PSAmount);
    // One calculation object serves two fields: it is added here under WorkUnit and again under
    // Rate. State added to such a rule class would be shared by both fields.
    rules.Add(kPSDWorkUnit, set.CalculateAmount);
    rules.Add(kPSDRate, std::make_shared<TBO_Rule_Rate>(kPSDRate));
    rules.Add(kPSDRate, set.CalculateAmount);
    if (!set.AmountFirst)
        rules.Add(kPSDAmount, set.PSAmount);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    rules.Add(kPSDWorkUnit, std::make_shared<TBO_Rule_WorkUnit>());
    // This rule and the next form a pair, one under WorkUnit and one under TimeInMinute, so that
    // either field can be entered. Replace them together, as the wages set does.
    rules.Add(kPSDWorkUnit, set.Bcd2TimeMinute);
    rules.Add(QStringLiteral("TimeInMinute"), set.TimeMinute2Bcd);
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
}

// The three parameters have the same type, so swapped arguments still compile; the order is code,
// calculation, amount. The deduction type rules stay null and AmountFirst stays false unless the
// caller sets them on the result.
TPSDQuantitySet PSDHoursSet(TRule_ValuePtr code, TRule_ValuePtr calculate, TRule_ValuePtr amount)
{
    TPSDQuantitySet set;
    set.KindCode = std::move(code);
    set.CalculateAmount = std::move(calculate);
    set.PSAmount = std::move(amount);
    set.Bcd2TimeMinute = std::make_shared<TBO_Rule_Bcd2TimeMinute>(QStringLiteral("TimeInMinute"));
    set.TimeMinute2Bcd = std::make_shared<TBO_Rule_TimeMinute2Bcd>(kPSDWorkUnit);
    return set;
}

// For kinds without a quantity: no rule here works the amount out from other fields, so Amount is
// the starting point of the change.
void AddPSDPaymentRules(IRules& rules, const TRule_ValuePtr& amount)
{
    rules.Add(kPSDAmount, amount);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
} // namespace

void TRule_PSD::Setup(IRules& rules)
{
    // The five fields are linked to the fields of the same name on "Main", the row's pay sheet.
    for (const char* name : { "Employee", "PRKey", "Project", "Job", "Task" })
        rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QLatin1String(name), QLatin1String(name)));
    // Comes before the kind's record rules, which derived sets add after this Setup, because those
    // find the row's cached items by its GUID.
    rules.Add(std::make_shared<TBO_PSD_PI_Rule>());
    rules.Add(std::make_shared<TBO_PayrollItem_Rule>(true));
    // The link above supplies the pay sheet's employee; this check guards the same field against a
    // different code entered later.
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PSD_Rule_Employee>());
}

// The interface tells the switch rules which cached item to update. One GUID may hold a payment,
// its EPF and its PCB, and only the item of the row's own kind should take the switches.
TRule_PSD_Contrib::TRule_PSD_Contrib(TIntfId aPayrollItem)
    : FPayrollItem(aPayrollItem)
{
}

void TRule_PSD_Contrib::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PayrollItem_Contrib_MY_Rule>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    // Makes a separate rule object for each switch, all with the same interface. The captured this
    // is used only while Setup runs, so the lambda does not outlive the set.
    const auto contrib = [this] { return std::make_shared<TBO_PSD_Rule_Contrib>(FPayrollItem); };
    rules.Add(QStringLiteral("EPF"), contrib());
    rules.Add(QStringLiteral("SOCSO"), contrib());
    // PCB and PA each get a rule built with the other's name. It is added before the switch rule,
    // which copies all the switches and not just the changed one.
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PCB"), contrib());
    for (const char* name : { "EA", "HRDF", "OT" })
        rules.Add(QLatin1String(name), contrib());
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
    rules.Add(QStringLiteral("PA"), contrib());
    // Completes the eight: EPF, SOCSO, PCB, EA, HRDF, OT, PA and EIS. A switch without its rule
    // here would not reach the cached item by its own change, only along with a change of another.
    rules.Add(QStringLiteral("EIS"), contrib());
}

// ---- Quantity kinds ----------------------------------------------------------------------

TRule_PSD_Wages::TRule_PSD_Wages()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Wages>())
{
}

void TRule_PSD_Wages::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Wages_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Wages_Rule>());
    // Added after the rules that give a new row its GUID, links and defaults, because it posts the
    // row; the other sets that post keep the same order.
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    TPSDQuantitySet set;
    set.KindCode = std::make_shared<TBO_Wages_Rule_Code>();
    set.CalculateAmount = std::make_shared<TBO_Wages_Rule_CalculateAmount>();
    set.PSAmount = std::make_shared<TBO_PSD_Wages_Rule_Amount>();
    set.AmountFirst = true;
    // Wages have their own pair of minute rules, built without field names, so the set is filled
    // by hand and not through PSDHoursSet.
    set.Bcd2TimeMinute = std::make_shared<TBO_Wages_Rule_Bcd2TimeMinute>();
    set.TimeMinute2Bcd = std::make_shared<TBO_Wages_Rule_TimeMinute2Bcd>();
    AddPSDQuantityRules(rules, set);
}

TRule_PSD_Allowance::TRule_PSD_Allowance()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Allowance>())
{
}

void TRule_PSD_Allowance::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Allowance_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Allowance_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    AddPSDQuantityRules(rules,
        PSDHoursSet(std::make_shared<TBO_Allowance_Rule_Code>(), std::make_shared<TBO_Allowance_Rule_CalculateAmount>(),
            std::make_shared<TBO_PSD_Allowance_Rule_Amount>()));
    // The first TaxCode rule passes the code to the cached item; the second concerns only the text
    // shown.
    rules.Add(QStringLiteral("TaxCode"), std::make_shared<TBO_PSD_Allowance_Rule_TaxCode>());
    rules.Add(QStringLiteral("TaxCode"), std::make_shared<TBO_PSD_Allowance_Rule_TaxCode_DisplayText>());
}

TRule_PSD_Commission::TRule_PSD_Commission()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Commission>())
{
}

// The plain case of a quantity kind: nothing is added beyond the shared set.
void TRule_PSD_Commission::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Commission_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Commission_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    AddPSDQuantityRules(rules,
        PSDHoursSet(std::make_shared<TBO_Commission_Rule_Code>(), std::make_shared<TBO_Commission_Rule_CalculateAmount>(),
            std::make_shared<TBO_PSD_Commission_Rule_Amount>()));
}

TRule_PSD_Deduction::TRule_PSD_Deduction()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Deduction>())
{
}

void TRule_PSD_Deduction::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Deduction_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Deduction_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    TPSDQuantitySet set = PSDHoursSet(
        std::make_shared<TBO_Deduction_Rule_Code>(), std::make_shared<TBO_Deduction_Rule_CalculateAmount>(), std::make_shared<TBO_PSD_Deduction_Rule_Amount>());
    // Both members are filled here, which switches on the DeductionType branch of
    // AddPSDQuantityRules and places the two rules between the code and the amount rules.
    set.DeductionType = std::make_shared<TBO_Deduction_Rule_DeductionType>();
    set.PSDeductionType = std::make_shared<TBO_PSD_Deduction_Rule_DeductionType>();
    AddPSDQuantityRules(rules, set);
}

// ---- Overtime and leave ------------------------------------------------------------------

TRule_PSD_Overtime::TRule_PSD_Overtime()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_Overtime>())
{
}

// Written out in full because the shared quantity list has no place for PostDate, PayRate or a
// third rule under Code.
void TRule_PSD_Overtime::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_Overtime_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Overtime_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("PostDate"), std::make_shared<TBO_Overtime_Rule_PostDate_Employee>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Overtime_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    // Last of the three Code rules: the kind's own rule and the item's code come first, then the
    // row is priced again.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Overtime_Rule_Code>());
    rules.Add(kPSDAmount, std::make_shared<TBO_PSD_Overtime_Rule_Amount>());
    // Shared by WorkUnit, Rate and PayRate, so a change of any of the three works the amount out
    // again.
    const auto amount = std::make_shared<TBO_Overtime_Rule_CalculateAmount>();
    rules.Add(kPSDWorkUnit, amount);
    rules.Add(kPSDRate, std::make_shared<TBO_Rule_Rate>(kPSDRate));
    rules.Add(kPSDRate, amount);
    rules.Add(QStringLiteral("PayRate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("PayRate")));
    rules.Add(QStringLiteral("PayRate"), amount);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
    rules.Add(kPSDWorkUnit, std::make_shared<TBO_Rule_WorkUnit>());
    rules.Add(kPSDWorkUnit, std::make_shared<TBO_Overtime_Rule_Bcd2TimeMinute>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Overtime_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
}

TRule_PSD_PaidLeave::TRule_PSD_PaidLeave()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_PaidLeave>())
{
}

// Leave counts its quantity in LeaveDay, not WorkUnit, so AddPSDQuantityRules does not fit and the
// list is written out.
void TRule_PSD_PaidLeave::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_PaidLeave_Rule>());
    rules.Add(std::make_shared<TBO_PSD_PaidLeave_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    const auto amount = std::make_shared<TBO_PaidLeave_Rule_CalculateAmount>();
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PaidLeave_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    // Follows the code rules; a rate changed by it goes on through the Rate rules below to the
    // amount.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PaidLeave_Processed_Rule_CalculateRate>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_PaidLeave_Rule_LeaveDay>());
    rules.Add(QStringLiteral("LeaveDay"), amount);
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_PaidLeave_Rule_Bcd2TimeMinute>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_PaidLeave_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(kPSDRate, std::make_shared<TBO_Rule_Rate>(kPSDRate));
    rules.Add(kPSDRate, amount);
    rules.Add(kPSDAmount, std::make_shared<TBO_PSD_PaidLeave_Rule_Amount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

TRule_PSD_UnpaidLeave::TRule_PSD_UnpaidLeave()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_UnpaidLeave>())
{
}

// Has the same fields and order as the paid leave set, with the unpaid kind's classes. A change to
// the order in one should be considered for the other.
void TRule_PSD_UnpaidLeave::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_UnpaidLeave_Rule>());
    rules.Add(std::make_shared<TBO_PSD_UnpaidLeave_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    const auto amount = std::make_shared<TBO_UnpaidLeave_Rule_CalculateAmount>();
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_UnpaidLeave_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_UnpaidLeave_Processed_Rule_CalculateRate>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_UnpaidLeave_Rule_LeaveDay>());
    rules.Add(QStringLiteral("LeaveDay"), amount);
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_UnpaidLeave_Rule_Bcd2TimeMinute>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_UnpaidLeave_Rule_TimeMinute2Bcd>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(kPSDRate, std::make_shared<TBO_Rule_Rate>(kPSDRate));
    rules.Add(kPSDRate, amount);
    rules.Add(kPSDAmount, std::make_shared<TBO_PSD_UnpaidLeave_Rule_Amount>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

TRule_PSD_BorneAllowance::TRule_PSD_BorneAllowance()
    : TRule_PSD_Contrib(TIntfId::Of<IPI_BorneAllowance>())
{
}

// Has no minute rules and no posting rule. The amount rule does not set Dirty, but the switch
// rules from the base set still do for an edited row.
void TRule_PSD_BorneAllowance::Setup(IRules& rules)
{
    TRule_PSD_Contrib::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_BorneAllowance_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_BorneAllowance_Rule_Code>());
    // For example, a Rate of 12.35 and a WorkUnit of 1.5 give 18.525, which becomes an Amount of
    // 18.53.
    const auto amount = std::make_shared<TBO_PSD_BorneAllowance_Rule_CalculateAmount>();
    rules.Add(kPSDWorkUnit, amount);
    rules.Add(kPSDRate, amount);
    rules.Add(kPSDAmount, std::make_shared<TBO_PSD_BorneAllowance_Rule_Amount>());
}

// ---- Kinds without switches ---------------------------------------------------------------

void TRule_PSD_Claim::Setup(IRules& rules)
{
    // Starts from TRule_PSD directly, so no switch rules are added. Of the kinds in this group,
    // only the claim has rules under Code.
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_Claim_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Claim_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Claim_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    AddPSDPaymentRules(rules, std::make_shared<TBO_PSD_Claim_Rule_Amount>());
}

void TRule_PSD_AdvancePaid::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_AdvancePaid_Rule>());
    rules.Add(std::make_shared<TBO_PSD_AdvancePaid_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    AddPSDPaymentRules(rules, std::make_shared<TBO_PSD_AdvancePaid_Rule_Amount>());
}

void TRule_PSD_Loan::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_Loan_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    AddPSDPaymentRules(rules, std::make_shared<TBO_PSD_Loan_Rule_Amount>());
}

void TRule_PSD_CP38::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_CP38_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    AddPSDPaymentRules(rules, std::make_shared<TBO_PSD_CP38_Rule_Amount>());
}

void TRule_PSD_AdvanceDeduct::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    // This set adds no posting rule, unlike the four payment kinds above.
    rules.Add(std::make_shared<TBO_PSD_AdvanceDeduct_Rule>());
    AddPSDPaymentRules(rules, std::make_shared<TBO_PSD_AdvanceDeduct_Rule_Amount>());
}

// ---- Statutory rows ----------------------------------------------------------------------

void TRule_PSD_EmployeeEPF::Setup(IRules& rules)
{
    // The statutory sets add no rule for the item cache, a kind's total or Dirty, so a change to
    // such a row does not reach the pay sheet through them.
    TRule_PSD::Setup(rules);
    // The second argument names the employee information field for the EPF rate and has to match
    // the row's code: EE with EE_EPFRate, ER with ER_EPFRate.
    rules.Add(std::make_shared<TBO_PSD_EE_ER_Rule>(QStringLiteral("EE"), QStringLiteral("EE_EPFRate")));
}

void TRule_PSD_EmployerEPF::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_EE_ER_Rule>(QStringLiteral("ER"), QStringLiteral("ER_EPFRate")));
}

void TRule_PSD_EmployeeSOCSO::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    // The SOCSO rows are told apart by code alone; no rate field is passed.
    rules.Add(std::make_shared<TBO_PSD_SE_SR_Rule>(QStringLiteral("SE")));
}

void TRule_PSD_EmployerSOCSO::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_SE_SR_Rule>(QStringLiteral("SR")));
}

void TRule_PSD_PCBNormal::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_PSD_PC_Rule>());
}

// ---- Children of the run ---------------------------------------------------------------------

void TRule_PSD_Child::Setup(IRules& rules)
{
    // Does not call TRule_PSD::Setup: a child row links only these two fields and gets no GUID
    // from this set, so it has no key for the item cache.
    for (const char* name : { "PRKey", "Employee" })
        rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QLatin1String(name), QLatin1String(name)));
    rules.Add(std::make_shared<TBO_PSD_PT_Info_Child_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    // Stands ahead of the rule that acts on the new RefKey; TaxCode and Rate below keep the same
    // order, check first and then calculation.
    rules.Add(QStringLiteral("RefKey"), std::make_shared<TBO_PSD_PT_Info_Child_Rule_Check_AutoPost>());
    rules.Add(QStringLiteral("RefKey"), std::make_shared<TBO_PSD_PT_Info_Child_Rule_RefKey>());
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PSD_Rule_Employee>());
    for (const char* name : { "TaxCode", "Rate" }) {
        rules.Add(QLatin1String(name), std::make_shared<TBO_PSD_PT_Info_Child_Rule_Check_AutoPost>());
        rules.Add(QLatin1String(name), std::make_shared<TBO_PSD_PT_Info_Child_Rule_Calculate_NumOfChildren>());
    }
}
