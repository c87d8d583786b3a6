#pragma once
// The automatic tax relief of the employee's own SOCSO contribution (2016 and
// later statute years): when the employee asks for it, the month's
// contribution becomes a tax-deduction item of the run, which the PCB of the
// same run takes as a claimed relief.
//
// Only the payroll's side is here: the pay run also writes the matching
// tax-deduction row of each item added.

#include "Payroll.Logic2013.h"

// The relief code of the automatic SOCSO and EIS deductions; the attribute
// tells them apart (1 SOCSO, 2 EIS).
extern const QString c_AutoTaxDeductionCode;

namespace PayrollLogic {
// The automatic relief of a contribution: this run's contribution plus the
// month's earlier contribution less what the month's earlier runs already
// deducted for the same attribute, neither capped nor floored (a zero relief
// still gives an item). Added to the payroll's items and returned.
IPayrollItemPtr AddAutoTaxDeduction(const IPayrollPtr& payroll, const std::shared_ptr<IPI_ToDateContrib>& contribution, int attr);
} // namespace PayrollLogic

class TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override { AddItem(payroll); }
    // The "TD.8000" item (attribute 1) of the employee's SOCSO added to the
    // payroll; nothing when the employee's switch is off.
    static IPayrollItemPtr AddItem(const IPayrollPtr& payroll);
};

// ---- Pay-run rows ----

// EPF of a run from 2016: "EE" and "ER" rows and the "EW" and "EA" postings;
// no arrear rows (every bonus counts in its pay year from 2016).
class TPayroll_Sub_Processor_EPF_2016 : public TPayroll_Sub_Processor_EPF_2012 {
public:
    TPayroll_Sub_Processor_EPF_2016(int64_t aPRKey, ISQLClausesPtr aEPF_SQLs, ISQLClausesPtr aEW_SQLs, ISQLClausesPtr aEA_SQLs)
        : TPayroll_Sub_Processor_EPF_2012(aPRKey, std::move(aEPF_SQLs), std::move(aEW_SQLs), std::move(aEA_SQLs), nullptr, nullptr)
    {
    }
};

// The automatic relief of a contribution: the visitor's "TD.8000" item and
// its PT_TD row ("SOCSO contribution", Attr 1); nothing when the employee's
// switch is off.
class TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016(IPayrollProcessorPtr aProcessor, ISQLClausesPtr aSQLs);
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    IPayrollProcessorPtr FProcessor;
    ISQLClausesPtr FSQLs;
};

namespace PayrollLogic {
// The PT_TD row of an automatic relief item, dated by the run of the request.
void AppendAutoTaxDeductionRow(const IPayrollProcessorPtr& processor, const IPayrollPtr& payroll, const IPayrollItemPtr& item,
    const QString& description, int attr, const ISQLClausesPtr& list);
} // namespace PayrollLogic

// PCB of a 2016 to 2019 run (the 2020 and 2023 members change the factory):
// the PCB visitor of the employee's method, the PT_PC row and the "PA",
// "TX", "XC" and "RC" postings; no past-year PCB and no arrear rows.
class TPayroll_Sub_Processor_PCB_2016 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_PCB_2016(IDSFactoryPtr aDSFactory, int64_t aPRKey, ISQLClausesPtr aPCB_Normal_SQLs,
        ISQLClausesPtr aPCB_Additional_SQLs, ISQLClausesPtr aTax_Exempted_SQLs, ISQLClausesPtr aTax_Exempted_Compensation_SQLs,
        ISQLClausesPtr aTaxable_Compensation_SQLs, bool aIsMonthEnd);
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const;

    IDSFactoryPtr FDSFactory;
    int64_t FPRKey;
    ISQLClausesPtr FPCB_Normal_SQLs, FPCB_Additional_SQLs, FTax_Exempted_SQLs, FTax_Exempted_Compensation_SQLs,
        FTaxable_Compensation_SQLs;
    bool FIsMonthEnd;
};
