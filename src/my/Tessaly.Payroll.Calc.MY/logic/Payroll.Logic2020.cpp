/*
 * Builds the PCB rules that bring the departure levy back and picks the visitor that applies them.
 * The three resident rules differ only in their calculator, so PCBRule2020 fills in the rest. The
 * pay-run class inherits its row writing and overrides just the choice of factory.
 */
#include "Payroll.Logic2020.h"

#include "Payroll.MY.STD.h"

using namespace PayrollLogic;

namespace PayrollLogic {

TPCBComputerisedRule PCBRule2020(ISTDComputerisedCalculatorPtr (*newCalculator)(int year))
{
    // The code names the deductions counted as the month's levy, the first flag adds the
    // year-to-date levy to the earlier zakat, and the second keeps the 2013 zakat rule.
    return { newCalculator, "DEPARTURE.LEVY", true, true };
}

} // namespace PayrollLogic

// These constants are filled by a function call that is not constexpr, so static initialisers in
// other source files must not rely on their values.
const TPCBComputerisedRule PayrollLogic::Computerised2020 = PCBRule2020(&TMY_STDCalculator_Factory::NewComputerised);
const TPCBComputerisedRule PayrollLogic::ReturnExpert2020 = PCBRule2020(&TMY_STDCalculator_Factory::NewReturnExpertProgram);
const TPCBComputerisedRule PayrollLogic::KnowledgeWorker2020 = PCBRule2020(&TMY_STDCalculator_Factory::NewKnowledgeWorker_IRDA);

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2020::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    // Non-residents keep the 2013 visitors, so the levy settings above do not reach them.
    if (!aResident)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Non_Resident_2013, TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(aIsMonthEnd, aCalcEPF);
    if (IVisitor_PayrollPtr schedule = NewScheduleVisitor(aSTD2009, aIsMonthEnd, aCalcEPF))
        return schedule;
    switch (aSTD2009) {
    case std_Computerized:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Computerized_2020, TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2020>(aIsMonthEnd, aCalcEPF);
    case std_ReturnExpertProgram:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2020, TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2020>(
            aIsMonthEnd, aCalcEPF);
    case std_KnowledgeWorker_IRDA:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2020, TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2020>(
            aIsMonthEnd, aCalcEPF);
    default:
        RaiseSTDMethodNotSupported(aSTD2009);
    }
}

// ---- Pay-run rows ----

IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2020::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    return TPayroll_PCB_Visitor_Factory_2020::New(aSTD2009, aResident, FIsMonthEnd, true);
}
