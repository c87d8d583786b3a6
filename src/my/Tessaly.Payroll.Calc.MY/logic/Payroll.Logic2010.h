#pragma once
// The PCB of the 2010 and 2011 statute years: the computerised visitors of
// 2009 under their own names; the year's rules enter through the calculator
// of the pay year alone.

#include "Payroll.Logic2009.h"

namespace PayrollLogic {
extern const TPCBComputerisedRule Computerised2010;
} // namespace PayrollLogic

class TVisitor_MY_Payroll_PCB_Computerized_2010 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2010, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2010 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2010, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};

// As the 2009 factory, with the 2010 visitors for method 3.
class TPayroll_PCB_Visitor_Factory_2010 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};
