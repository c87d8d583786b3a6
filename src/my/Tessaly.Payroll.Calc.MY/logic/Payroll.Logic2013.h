#pragma once
// The contribution rules the 2013 statute year adds: the age rules move from
// 55 to 60 (EPF halved, SOCSO category 2) and EPF stops at 75.

#include "Payroll.Logic2012.h"

// From the pay month after the month of the 75th birthday the statutory
// ("A") rates are 0; from the month after the 60th they are halved.
class TVisitor_MY_Payroll_EPFRate_2013 : public TVisitor_MY_Payroll_EPFRate_2012 {
protected:
    void ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const override;
};

// As the 2012 EPF step.
class TVisitor_MY_Payroll_EPF_2013 : public TVisitor_MY_Payroll_EPF_2012 {
};

// As the 2009 SOCSO step.
class TVisitor_MY_Payroll_SOCSO_2013 : public TVisitor_MY_Payroll_SOCSO_2009 {
};

// SOCSO category 1 becomes 2 from the pay month after the month of the 60th
// birthday; any other category stays.
class TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_Contribution_Rules_2013 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// ---- PCB ----
//
// The PCB of the statute years 2013 to 2019: the levy no longer reaches the
// calculator (neither the month's nor with the earlier zakat), and a run
// that is not the month-end run and takes no share of the month sets the
// month's zakat against its PCB on additional remuneration.

namespace PayrollLogic {
extern const TPCBComputerisedRule Computerised2013;
extern const TPCBComputerisedRule ReturnExpert2013;
extern const TPCBComputerisedRule KnowledgeWorker2013;
extern const TPCBNonResidentRule NonResident2013;
} // namespace PayrollLogic

class TVisitor_MY_Payroll_PCB_Computerized_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2013, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2013, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2013, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2013, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2013, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2013 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2013, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
// Non-residents from 2013 on: no levy; the zakat rule of the 2013 visitors.
class TVisitor_MY_Payroll_PCB_Non_Resident_2013 final
    : public TVisitor_MY_Payroll_PCB_NonResidentRule<PayrollLogic::NonResident2013, false> {
    using TVisitor_MY_Payroll_PCB_NonResidentRule::TVisitor_MY_Payroll_PCB_NonResidentRule;
};
class TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013 final
    : public TVisitor_MY_Payroll_PCB_NonResidentRule<PayrollLogic::NonResident2013, true> {
    using TVisitor_MY_Payroll_PCB_NonResidentRule::TVisitor_MY_Payroll_PCB_NonResidentRule;
};

// Non-residents whatever their method; for residents methods 1 to 5; 0 and
// 6 are refused.
class TPayroll_PCB_Visitor_Factory_2013 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Pay-run rows ----

// PCB of a 2013 to 2015 run: as 2012 with the 2013 factory.
class TPayroll_Sub_Processor_PCB_2013 : public TPayroll_Sub_Processor_PCB_2009 {
public:
    using TPayroll_Sub_Processor_PCB_2009::TPayroll_Sub_Processor_PCB_2009;

protected:
    IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const override;
};
