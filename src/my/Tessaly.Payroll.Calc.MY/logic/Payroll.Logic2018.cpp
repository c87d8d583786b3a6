/*
 * Calculates employee and employer EIS, ends the contribution by age or exemption category, and
 * writes the run's EIS postings. Both parties go through SetEIS, which differs only in the item
 * filled and the table function called. The contribution rules have to run before the EIS step,
 * because SetEIS decides by the EIS type that the age visitor may clear.
 */
#include "Payroll.Logic2018.h"

#include "Payroll.Calc.MY.EIS.h"
#include "DB.MemDataSet.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"

using namespace PayrollLogic;

namespace {

// One party's EIS of the run, or nothing for an employee who does not contribute.
template <class ValueOf>
void SetEIS(const IPayrollPtr& payroll, const IPI_EISPtr& item, ValueOf valueOf)
{
    // The item is left untouched here, not set to zero.
    if (AttributeOf(payroll)->GetEISType() != 1)
        return;
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IEISCalculatorPtr calculator = TEISCalculatorFactory::New(frequency->GetPayrollYear(), frequency->GetPayrollMonth());
    const Currency wages = my->GetToDate_RE_EIS()->GetValue() + my->GetRE_EIS();
    // The table is applied to the whole month's wages and the earlier share taken off. If earlier
    // runs had wages of 1000 and contributed 2, and this run adds 1500, the table is read at 2500;
    // were it to give 5, this run contributes 3.
    item->SetValue(valueOf(calculator, wages) - item->GetToDateContrib()->GetValue());
}

} // namespace

void TVisitor_MY_Payroll_EmployeeEIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    SetEIS(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employee(),
        [](const IEISCalculatorPtr& calculator, Currency wages) { return calculator->ValueOfEmployee(wages); });
}

void TVisitor_MY_Payroll_EmployerEIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    SetEIS(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employer(),
        [](const IEISCalculatorPtr& calculator, Currency wages) { return calculator->ValueOfEmployer(wages); });
}

void TVisitor_MY_Payroll_EIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeEIS_2018>(), std::make_shared<TVisitor_MY_Payroll_EmployerEIS_2018>() });
}

void TVisitor_MY_Payroll_Employee_Age_EIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // Without an age the method ends here, so even an exemption category from the employee master
    // does not clear the type.
    if (!age || attribute->GetEISType() != 1)
        return;
    // Both limits are strict: 6001 gives category 4, while 1800 and 6000 themselves keep the
    // category already set.
    if (*age > 6000)
        attribute->SetEISCategory(4);
    else if (*age < 1800)
        attribute->SetEISCategory(5);
    // This comes after the age test so that it catches a category set just above as well as one
    // set beforehand.
    if (attribute->GetEISCategory() != 0)
        attribute->SetEISType(0);
}

void TVisitor_MY_Payroll_Contribution_Rules_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll,
        { std::make_shared<TVisitor_MY_Payroll_EPFRate_2013>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013>(),
            std::make_shared<TVisitor_MY_Payroll_Employee_Age_EIS_2018>() });
}

// ---- Pay-run rows ----

TPayroll_Sub_Processor_EIS_2018::TPayroll_Sub_Processor_EIS_2018(IDBBrokerPtr aBroker, int64_t aPRKey, IDSPtr aAllowanceMasterDS,
    ISQLClausesPtr aIE_SQLList, ISQLClausesPtr aIR_SQLList, ISQLClausesPtr aAllowance_SQLList)
    : FBroker(std::move(aBroker))
    , FPRKey(aPRKey)
    , FAllowanceMasterDS(std::move(aAllowanceMasterDS))
    , FIE_SQLList(std::move(aIE_SQLList))
    , FIR_SQLList(std::move(aIR_SQLList))
    , FAllowance_SQLList(std::move(aAllowance_SQLList))
{
}

void TPayroll_Sub_Processor_EIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    const bool borne = AttributeOf(payroll)->GetEmployeeEISBorneByEmployer();
    // The allowance type is checked before any calculation or posting, so a raise leaves the lists
    // without a partial entry for this employee. A dataset that is not an IMemDataSet is refused
    // like an empty one.
    if (borne) {
        const auto master = Supports<IMemDataSet>(FAllowanceMasterDS);
        if (!master || master->IsEmpty() || !master->Locate(QStringLiteral("AllowanceType"), { TVariant(int(at_EIS)) }))
            RaiseResString(rc_AtLeastOneAllowanceTypeRecord, { LoadResString(rc_EIS) });
    }
    // The postings and the borne allowance below read the EIS values set here, so this step must
    // come first.
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeEIS_2018>(), std::make_shared<TVisitor_MY_Payroll_EmployerEIS_2018>() });
    FIE_SQLList->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("IE"), FPRKey, payroll));
    FIR_SQLList->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("IR"), FPRKey, payroll));
    if (borne)
        AddBorneAllowance(payroll, FAllowanceMasterDS, at_EIS, LoadResString(rc_EIS),
            IntfCast<IMY_Payroll>(payroll)->GetEIS_Employee()->GetValue(), FAllowance_SQLList);
}
