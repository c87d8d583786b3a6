/*
 * Residents on the computerised method get the 2010 visitors, plain or month-end as the flag asks;
 * non-residents and the other methods go on to the 2009 factory with their arguments unchanged.
 */
#include "Payroll.Logic2010.h"

#include "Payroll.MY.STD.h"

using namespace PayrollLogic;

const TPCBComputerisedRule PayrollLogic::Computerised2010 { &TMY_STDCalculator_Factory::NewComputerised, "LEVY", true, false };

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2010::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    if (aResident && aSTD2009 == std_Computerized)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Computerized_2010, TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2010>(aIsMonthEnd, aCalcEPF);
    return TPayroll_PCB_Visitor_Factory_2009::New(aSTD2009, aResident, aIsMonthEnd, aCalcEPF);
}
