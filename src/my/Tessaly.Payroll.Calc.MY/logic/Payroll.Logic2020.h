#pragma once
// The PCB of the statute years 2020 to 2022: the year-to-date levy goes with
// the earlier zakat again, the month's departure levy ("DEPARTURE.LEVY"
// deductions and the earlier runs' levy) reaches the calculator, and the
// zakat rule of 2013 stays.

#include "Payroll.Logic2016.h"
#include "Payroll.Logic2019.h"

namespace PayrollLogic {
extern const TPCBComputerisedRule Computerised2020;
extern const TPCBComputerisedRule ReturnExpert2020;
extern const TPCBComputerisedRule KnowledgeWorker2020;
} // namespace PayrollLogic

class TVisitor_MY_Payroll_PCB_Computerized_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2020, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2020, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2020, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2020, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2020, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2020 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2020, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};

namespace PayrollLogic {
// The 2020 rule with the calculator of a method.
TPCBComputerisedRule PCBRule2020(ISTDComputerisedCalculatorPtr (*newCalculator)(int year));
} // namespace PayrollLogic

// Non-residents (the 2013 visitors) whatever their method; for residents
// methods 1 to 5; 0, 6 and any other method are refused.
class TPayroll_PCB_Visitor_Factory_2020 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Pay-run rows ----

class TPayroll_Sub_Processor_PCB_2020 : public TPayroll_Sub_Processor_PCB_2016 {
public:
    using TPayroll_Sub_Processor_PCB_2016::TPayroll_Sub_Processor_PCB_2016;

protected:
    IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const override;
};
