#pragma once
// The PCB of the 2023 and 2024 statute years: the visitors of 2020 and the
// C-suite method (6), priced by its own calculator of the pay year with the
// 2020 computation.

#include "Payroll.Logic2020.h"

namespace PayrollLogic {
extern const TPCBComputerisedRule CSuite2023;
} // namespace PayrollLogic

class TVisitor_MY_Payroll_PCB_CSuite_2023 final : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::CSuite2023, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_CSuite_MonthEnd_2023 final : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::CSuite2023, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};

// As the 2020 factory, and method 6 for the C-suite visitors.
class TPayroll_PCB_Visitor_Factory_2023 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Pay-run rows ----

class TPayroll_Sub_Processor_PCB_2023 : public TPayroll_Sub_Processor_PCB_2016 {
public:
    using TPayroll_Sub_Processor_PCB_2016::TPayroll_Sub_Processor_PCB_2016;

protected:
    IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const override;
};
