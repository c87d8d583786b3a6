/*
 * Picks the PCB visitor for the 2023 rules: a resident on the C-suite method gets the 2023 pair,
 * and every other case falls through to the 2020 factory.
 */
#include "Payroll.Logic2023.h"

#include "Payroll.MY.STD.h"

using namespace PayrollLogic;

const TPCBComputerisedRule PayrollLogic::CSuite2023 = PCBRule2020(&TMY_STDCalculator_Factory::NewCSuite);

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2023::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    // A non-resident with std_CSuite also goes to the 2020 factory.
    if (aResident && aSTD2009 == std_CSuite)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_CSuite_2023, TVisitor_MY_Payroll_PCB_CSuite_MonthEnd_2023>(aIsMonthEnd, aCalcEPF);
    return TPayroll_PCB_Visitor_Factory_2020::New(aSTD2009, aResident, aIsMonthEnd, aCalcEPF);
}

// ---- Pay-run rows ----

IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2023::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    return TPayroll_PCB_Visitor_Factory_2023::New(aSTD2009, aResident, FIsMonthEnd, true);
}
