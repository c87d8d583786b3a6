/*
 * Turns the employee's SOCSO contribution into a tax-deduction item and writes the PCB rows and
 * postings of a run. AddAutoTaxDeduction and AppendAutoTaxDeductionRow take the contribution,
 * attribute and description as arguments, so another contribution can share them. The SOCSO
 * contribution must be calculated before the relief is taken from it, and the relief must be added
 * before the PCB that is to count it.
 */
#include "Payroll.Logic2016.h"

#include "Payroll.Calc.MY.SOCSO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.ResStr.PayRun.h"

using namespace PayrollLogic;

const QString c_AutoTaxDeductionCode = QStringLiteral("TD.8000");

IPayrollItemPtr PayrollLogic::AddAutoTaxDeduction(const IPayrollPtr& payroll, const std::shared_ptr<IPI_ToDateContrib>& contribution, int attr)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    // The lookup needs the attribute as well as the code, because SOCSO and EIS reliefs share one
    // code; by code alone, one relief would reduce the other.
    const Currency previous = my->GetCurrentMonth_Prev_Auto_TaxDeduction()->GetValueOf(c_AutoTaxDeductionCode, attr);
    // With 10 contributed in this run, 15 earlier in the month and 12 already deducted, the relief
    // is 10 + 15 - 12 = 13.
    const Currency relief = std::make_shared<TSOCSOTaxDeductionCalculator_2016>()->ValueOf(
        contribution->GetValue(), contribution->GetToDateContrib()->GetValue(), previous);
    auto item = std::make_shared<TPI_Tax_Deduction>(relief);
    item->SetCode(c_AutoTaxDeductionCode);
    // Nothing checks for an existing item, so a second call in the same run adds a second relief.
    my->GetPayrollItems()->Add(item);
    return item;
}

IPayrollItemPtr TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(const IPayrollPtr& payroll)
{
    if (!AttributeOf(payroll)->GetCalcAutoTaxDeductionSOCSO())
        return nullptr;
    return AddAutoTaxDeduction(payroll, IntfCast<IMY_Payroll>(payroll)->GetSOCSO_Employee(), 1);
}

// ---- Pay-run rows ----

void PayrollLogic::AppendAutoTaxDeductionRow(const IPayrollProcessorPtr& processor, const IPayrollPtr& payroll,
    const IPayrollItemPtr& item, const QString& description, int attr, const ISQLClausesPtr& list)
{
    // The dates come from the processor's own run, found by its sequence number, not from the
    // payroll.
    const IMY_PayrollFrequencyItemPtr run
        = IntfCast<IMY_PayrollFrequencyItem>(processor->GetFrequency()->FindItem(processor->GetFrequencySeq()));
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    list->Add(TMYPayroll_SQL::NewTaxDeduction(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(),
        IntfCast<IPICode>(item)->GetCode(), description, item->GetValue(), attr));
}

TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016::TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016(IPayrollProcessorPtr aProcessor,
    ISQLClausesPtr aSQLs)
    : FProcessor(std::move(aProcessor))
    , FSQLs(std::move(aSQLs))
{
}

void TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016::VisitPayroll(const IPayrollPtr& payroll)
{
    // AddItem both adds the item to the payroll and returns it, so the row carries the very amount
    // the payroll holds. The 1 must match the attribute AddItem uses, or later runs would look up
    // the earlier relief under the wrong attribute.
    if (const IPayrollItemPtr item = TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(payroll))
        AppendAutoTaxDeductionRow(FProcessor, payroll, item, LoadResString(rc_SOCSOContribution), 1, FSQLs);
}

TPayroll_Sub_Processor_PCB_2016::TPayroll_Sub_Processor_PCB_2016(IDSFactoryPtr aDSFactory, int64_t aPRKey,
    ISQLClausesPtr aPCB_Normal_SQLs, ISQLClausesPtr aPCB_Additional_SQLs, ISQLClausesPtr aTax_Exempted_SQLs,
    ISQLClausesPtr aTax_Exempted_Compensation_SQLs, ISQLClausesPtr aTaxable_Compensation_SQLs, bool aIsMonthEnd)
    : FDSFactory(std::move(aDSFactory))
    , FPRKey(aPRKey)
    , FPCB_Normal_SQLs(std::move(aPCB_Normal_SQLs))
    , FPCB_Additional_SQLs(std::move(aPCB_Additional_SQLs))
    , FTax_Exempted_SQLs(std::move(aTax_Exempted_SQLs))
    , FTax_Exempted_Compensation_SQLs(std::move(aTax_Exempted_Compensation_SQLs))
    , FTaxable_Compensation_SQLs(std::move(aTaxable_Compensation_SQLs))
    , FIsMonthEnd(aIsMonthEnd)
{
}

// Later statute years override this to swap the factory; VisitPayroll stays the same for them.
IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2016::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    return TPayroll_PCB_Visitor_Factory_2013::New(aSTD2009, aResident, FIsMonthEnd, true);
}

void TPayroll_Sub_Processor_PCB_2016::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // The visitor must run before the rows are appended, since they read the PCB it leaves on the
    // payroll.
    payroll->Accept(NewPCBVisitor(attribute->GetSTD2009(), attribute->GetTaxResident()));
    AppendPCBRow(payroll, my->GetPCB_Normal()->GetValue(), FPCB_Normal_SQLs);
    AppendPCBPostings(FPRKey, payroll, FPCB_Additional_SQLs, FTax_Exempted_SQLs, FTax_Exempted_Compensation_SQLs,
        FTaxable_Compensation_SQLs);
}
