/*
 * Adjusts EPF rates and the SOCSO category by age, and picks the PCB visitor under the 2013 rules.
 * The contribution rules send both age visitors over a payroll in one go. For PCB, the pay-run
 * class asks the factory, which chooses by residence, then method, then month end; the visitors it
 * returns are templates bound to the constant rule objects defined here.
 */
#include "Payroll.Logic2013.h"

#include "Payroll.MY.STD.h"

using namespace PayrollLogic;

void TVisitor_MY_Payroll_EPFRate_2013::ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const
{
    // Whether a side is automatic is read from its default rate, while the change goes to the rate
    // in use; a side that is not automatic keeps its rate at every age.
    const bool employee = IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate());
    const bool employer = IsAutomaticRate(attribute->GetDefaultEmployerEPFRate());
    // The higher limit comes first because an age over 7500 is also over 6000. Both tests are
    // strict: 6000 changes nothing, 6001 to 7500 halves, 7501 gives zero.
    if (age > 7500) {
        if (employee)
            SetEPFRateAsZero(attribute->GetEmployeeEPFRate());
        if (employer)
            SetEPFRateAsZero(attribute->GetEmployerEPFRate());
    } else if (age > 6000) {
        if (employee)
            DivideEPFRateByTwo(attribute->GetEmployeeEPFRate());
        if (employer)
            DivideEPFRateByTwo(attribute->GetEmployerEPFRate());
    }
}

void TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // An empty age leaves the category as it is, and so does exactly 6000, the birthday month.
    if (age && *age > 6000 && attribute->GetSOCSOCategory() == 1)
        attribute->SetSOCSOCategory(2);
}

void TVisitor_MY_Payroll_Contribution_Rules_2013::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2013>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013>() });
}

// ---- PCB ----

const TPCBComputerisedRule PayrollLogic::Computerised2013 { &TMY_STDCalculator_Factory::NewComputerised, nullptr, false, true };
const TPCBComputerisedRule PayrollLogic::ReturnExpert2013 { &TMY_STDCalculator_Factory::NewReturnExpertProgram, nullptr, false, true };
const TPCBComputerisedRule PayrollLogic::KnowledgeWorker2013 { &TMY_STDCalculator_Factory::NewKnowledgeWorker_IRDA, nullptr, false, true };
const TPCBNonResidentRule PayrollLogic::NonResident2013 { false, true };

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2013::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    // Residence is tested before the method, so a non-resident never reaches the refusal below.
    if (!aResident)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Non_Resident_2013, TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(aIsMonthEnd, aCalcEPF);
    // Null here means the method is not a schedule method, and the switch then decides.
    if (IVisitor_PayrollPtr schedule = NewScheduleVisitor(aSTD2009, aIsMonthEnd, aCalcEPF))
        return schedule;
    switch (aSTD2009) {
    case std_Computerized:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Computerized_2013, TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2013>(aIsMonthEnd, aCalcEPF);
    case std_ReturnExpertProgram:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2013, TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2013>(
            aIsMonthEnd, aCalcEPF);
    case std_KnowledgeWorker_IRDA:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2013, TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2013>(
            aIsMonthEnd, aCalcEPF);
    default:
        RaiseSTDMethodNotSupported(aSTD2009);
    }
}

// ---- Pay-run rows ----

IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2013::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    return TPayroll_PCB_Visitor_Factory_2013::New(aSTD2009, aResident, FIsMonthEnd, true);
}
