#pragma once
// The contribution rules the 2012 statute year adds: employee EPF without
// balancing looks up each part in the table on its own, the employer EPF of a
// public-sector pensionable employee is a plain percentage, and the statutory
// employer rate of 12 % becomes 13 % for a month's wages of at most 5,000.00.

#include "Payroll.Logic2009.h"

// As the 2009 employee visitor with balancing.
class TVisitor_MY_Payroll_EmployeeEPF_2012 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Each run on its own and each part on its own: normal and same-year
// additional remuneration are each looked up in the table, the total is their
// sum; each arrear gets the table value of its own amount, outside the total.
class TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Employer EPF balanced over the month; a public-sector pensionable employee's
// percentage is applied to the wages as it stands, not through the table.
class TVisitor_MY_Payroll_EmployerEPF_2012 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_EmployerEPF_2012_Without_Balancing : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_EmployeeEPF_2012_Factory {
public:
    static IVisitor_PayrollPtr New(int aEPFOption);
};

class TVisitor_MY_Payroll_EmployerEPF_2012_Factory {
public:
    static IVisitor_PayrollPtr New(int aEPFOption);
};

// The EPF step from 2012: the 2012 employee visitor of the run's EPF option,
// then the 2012 employer visitor of that option.
class TVisitor_MY_Payroll_EPF_2012 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The rates of the run from 2012: statutory or own rates; for a
// public-sector pensionable employee nothing more. Otherwise the statutory
// employer rate of exactly 12 % becomes 13 % while the month's wages (without
// bonuses and director's fees) do not exceed 5,000.00; then the age rules of
// the rule version, from the pay month after the birthday month. The 2012
// version halves the statutory rates from 55.
class TVisitor_MY_Payroll_EPFRate_2012 : public TVisitor_MY_Payroll_EPFRate {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual void ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const;
};

class TVisitor_MY_Payroll_Contribution_Rules_2012 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// ---- PCB ----
//
// 2012 adds two flat-rate schemes to the computerised method: returning
// experts (method 4) and knowledge workers of the Iskandar region (method 5),
// each priced by its own calculator of the pay year; the computation is the
// computerised one of 2009.

namespace PayrollLogic {
extern const TPCBComputerisedRule Computerised2012;
extern const TPCBComputerisedRule ReturnExpert2012;
extern const TPCBComputerisedRule KnowledgeWorker2012;
} // namespace PayrollLogic

class TVisitor_MY_Payroll_PCB_Computerized_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2012, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2012, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2012, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::ReturnExpert2012, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2012, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2012 final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::KnowledgeWorker2012, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};

// Non-residents whatever their method (the 2009 visitors); for residents
// methods 1 to 5; 0 and 6 are refused.
class TPayroll_PCB_Visitor_Factory_2012 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Pay-run rows ----

// EPF of a 2012 to 2015 run: as 2009 with the 2012 visitor.
class TPayroll_Sub_Processor_EPF_2012 : public TPayroll_Sub_Processor_EPF_2009 {
public:
    using TPayroll_Sub_Processor_EPF_2009::TPayroll_Sub_Processor_EPF_2009;

protected:
    IVisitor_PayrollPtr NewEPFVisitor() const override;
};

class TPayroll_Sub_Processor_PCB_2012 : public TPayroll_Sub_Processor_PCB_2009 {
public:
    using TPayroll_Sub_Processor_PCB_2009::TPayroll_Sub_Processor_PCB_2009;

protected:
    IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const override;
};
