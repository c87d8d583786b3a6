/*
 * Calculates the 2008 contributions and the PCB as visitors, each reading its inputs from the
 * payroll and writing its results back to the payroll's items or attribute. They pass results to
 * each other only through the payroll, so order matters: the EPF rates must be in the attribute
 * before the EPF and PCB visitors read them. The EPF option decides whether the month's earlier
 * runs are offset, and the month-end flag decides whether the schedule PCB works on an estimate or
 * on the month's actual remuneration. Bonuses and director's fees are priced payment by payment.
 */
#include "Payroll.Logic2008.h"

#include <unordered_map>

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.h"

namespace PayrollLogic {

IMY_PayrollFrequencyItemPtr FrequencyItemOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
}

IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

// The list order is the order of the visits, so a visitor that reads another's result has to stand
// after it.
void AcceptAll(const IPayrollPtr& payroll, std::initializer_list<IVisitor_PayrollPtr> visitors)
{
    for (const IVisitor_PayrollPtr& visitor : visitors)
        payroll->Accept(visitor);
}

} // namespace PayrollLogic

using namespace PayrollLogic;

// ---- Employee EPF ----

void TVisitor_MY_Payroll_EmployeeEPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    // A percentage is applied to the month's whole base and earlier contributions come off. With a
    // base of 1000 earlier and 500 now, the calculator values 1500 and what earlier runs
    // contributed is subtracted, so this run also settles any difference they left. A rate that is
    // neither a percentage nor an amount leaves the items untouched.
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    const auto toDate = [](const auto& item) { return item->GetToDateContrib()->GetValue(); };
    if (auto percent = Supports<IValuePercent>(rate)) {
        const IEPFCalculatorPtr calculator = TEPFCalculatorFactory::New(frequency->GetPayrollYear(), percent->GetValue());
        // Each part on its own month-to-date base, less its own earlier runs.
        const auto set = [&](const auto& item, Currency base) { item->SetValue(calculator->ValueOf(base) - toDate(item)); };
        set(my->GetEPF_Employee(), my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF());
        set(my->GetEPF_Employee_Normal(), my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF());
        set(my->GetEPF_Employee_Bonus(), my->GetToDate_RE_Bonus_EPF()->GetValue() + my->GetRE_Bonus_EPF());
        set(my->GetEPF_Employee_Director(), my->GetToDate_RE_Director_EPF()->GetValue() + my->GetRE_Director_EPF());
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        // A fixed amount is for the whole month, so a run gets its share, capped by what is left.
        // At an amount of 100 and a share of 50 percent q is 50; if 60 was contributed before, 60
        // + 50 exceeds 100 and q becomes 40.
        const Currency amount = fixed->GetValue();
        Currency q;
        if ((my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF()).Sign() > 0) {
            q = ApplyPercent(frequency->GetUTDContrib()->GetValue(), amount);
            const Currency contributed = toDate(my->GetEPF_Employee_Normal()) + toDate(my->GetEPF_Employee_Bonus())
                + toDate(my->GetEPF_Employee_Director());
            if (contributed + q > amount)
                q = amount - contributed;
        }
        // The whole fixed amount is booked as normal EPF; this branch does not write the bonus and
        // director items.
        my->GetEPF_Employee_Normal()->SetValue(q);
        my->GetEPF_Employee()->SetValue(q);
    }
}

// Looks at this run alone: earlier bases and contributions are not read, so runs of 1000 and 500
// are valued separately instead of as 1500. A fixed amount is charged in full on each run,
// whatever its base.
void TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    if (auto percent = Supports<IValuePercent>(rate)) {
        const IEPFCalculatorPtr calculator = TEPFCalculatorFactory::New(FrequencyItemOf(payroll)->GetPayrollYear(), percent->GetValue());
        my->GetEPF_Employee()->SetValue(calculator->ValueOf(my->GetRE_EPF()));
        my->GetEPF_Employee_Normal()->SetValue(calculator->ValueOf(my->GetRE_Normal_EPF()));
        my->GetEPF_Employee_Bonus()->SetValue(calculator->ValueOf(my->GetRE_Bonus_EPF()));
        my->GetEPF_Employee_Director()->SetValue(calculator->ValueOf(my->GetRE_Director_EPF()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing>();
    default:
        // No return follows, so this call must not come back; the function would otherwise end
        // without a value.
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
}

// ---- Rates ----

void TVisitor_MY_Payroll_EPFRate_2008::SetRates(const IPayrollPtr& payroll)
{
    // The default rates are only read and the settled ones go through other setters, so a repeated
    // visit, or one for another month, starts from the same input.
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const int month = frequency->GetPayrollMonth();
    const bool pension = attribute->GetPensionPublicSector();
    attribute->SetEmployeeEPFRate(
        TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployeeRate(year, month, attribute->GetDefaultEmployeeEPFRate(), pension)));
    attribute->SetEmployerEPFRate(
        TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployerRate(year, month, attribute->GetDefaultEmployerEPFRate(), pension)));
}

void TVisitor_MY_Payroll_EPFRate_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    SetRates(payroll);
}

// ---- SOCSO and the rules ----

void TVisitor_MY_Payroll_SOCSO_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>(), std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>() });
}

void TVisitor_MY_Payroll_Contribution_Rules_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2008>() });
}

// ---- PCB ----

namespace {

// The schedule's PCB of a month on a normal remuneration and its EPF base.
Currency SchedulePCB(const IPayrollPtr& payroll, Currency pcbBase, Currency epfBase)
{
    // The EPF is worked out first because PCB is charged on the remuneration after the EPF
    // deduction, which MaxEPF limits.
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const int year = frequency->GetPayrollYear();
    Currency epf;
    // A fixed amount counts in full, whatever epfBase is; with neither kind of rate no EPF is
    // deducted.
    const IValuePtr rate = attribute->GetEmployeeEPFRate();
    if (auto percent = Supports<IValuePercent>(rate))
        epf = TEPFCalculatorFactory::New(year, percent->GetValue())->ValueOf(epfBase);
    else if (auto fixed = Supports<IValueCurrency>(rate))
        epf = fixed->GetValue();
    const IPCBCalculatorPtr calculator = TPCBCalculatorFactory::New(year, frequency->GetPayrollMonth());
    const Currency chargeable = TMaxEPFDeductionCalculator(calculator->MaxEPF()).ValueOf(epf, pcbBase);
    const QString category = attribute->GetTaxCategory();
    return calculator->ValueOf(TPCBCategory::TaxCategoryOf(category), TPCBCategory::ChildrenOf(category), chargeable);
}

Currency ToDateOf(const std::shared_ptr<IPI_ToDateContrib>& item)
{
    return item->GetToDateContrib()->GetValue();
}

} // namespace

void TVisitor_MY_Payroll_PCB_ScheduleTable::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    Currency pcbBase, epfBase;
    GetEstimatedValue(AttributeOf(payroll), pcbBase, epfBase);
    const Currency pcb = SchedulePCB(payroll, pcbBase, epfBase);
    const IPI_PCB_NormalPtr item = my->GetPCB_Normal();
    // The month's PCB is scaled to the share due by this run before earlier deductions come off:
    // 80 at 50 percent is 40, and with 15 already deducted this run takes 25.
    item->SetValue(ApplyPercent(FrequencyItemOf(payroll)->GetUTDContrib()->GetValue(), pcb) - ToDateOf(item));
}

void TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    // Actual figures of the whole month, earlier runs plus this one, take the place of the
    // estimate.
    const Currency pcbBase = my->GetToDate_RE_Normal_PCB()->GetValue() + my->GetRE_Normal_PCB();
    const Currency epfBase = my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF();
    const Currency pcb = SchedulePCB(payroll, pcbBase, epfBase);
    const IPI_PCB_NormalPtr item = my->GetPCB_Normal();
    // No share is applied at month end: the full PCB less earlier deductions is due. With a PCB of
    // 80 and 50 deducted before, 30 is left; with 90 deducted before, the value is -10.
    item->SetValue(pcb - ToDateOf(item));
}

namespace {

// The bonus formula on one bonus or director's fee, by what the payment
// carries: the wages it relates to, the EPF rate and the tax category.
Currency PriceBonusItem(const IPayrollItemPtr& item, int year, int month)
{
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    // A payment not flagged for PCB is priced at zero; the caller still gives it a PCB item.
    if (!attributes->GetContribToPCB_Normal())
        return Currency();
    const auto info = IntfCast<IPI_Remuneration_Info>(item);
    const IValuePercentPtr whole = TValuePercent::New(100_cur);
    const Currency payment = item->GetSignValue();
    // The payment's EPF is zero when the payment is not subject to EPF, while the EPF on the
    // related wages is worked out regardless.
    const Currency paymentEPF = attributes->GetContribToEPF() ? TMY_Payroll::CalcEPFValue(year, info->GetEE_EPFRate(), payment, whole) : Currency();
    const Currency wagesEPF = TMY_Payroll::CalcEPFValue(year, info->GetEE_EPFRate(), info->GetWages(), whole);
    return TPCBCalculator::Get_Bonus_Director_PCB(year, month, info->GetWages(), wagesEPF, payment, paymentEPF, info->GetTaxCategory());
}

// Prices every payment of one kind into its PCB item, found by the payment's
// key among the PCB items the payroll had before the visit or added. Two
// payments of one key (typed-in payments have none yet) each get their own
// item: neither payment's PCB may be lost.
template <class TPayment, class TPCB, class TPCBItem>
void PricePayments(const IPayrollPtr& payroll, int year, int month)
{
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    std::unordered_map<int64_t, IPayrollItemPtr> byKey;
    const IPayrollItemsPtr existing = items->Find<TPCB>();
    for (int i = 0; i < existing->Count(); ++i)
        byKey[IntfCast<IPI_RefKey_Provider>(existing->GetItem(i))->GetRefKey()] = existing->GetItem(i);
    // The payments as they stand before any PCB item is added.
    const IPayrollItemsPtr payments = items->Find<TPayment>();
    for (int i = 0; i < payments->Count(); ++i) {
        const IPayrollItemPtr payment = payments->GetItem(i);
        const Currency pcb = PriceBonusItem(payment, year, month);
        const int64_t key = IntfCast<IPI_Remuneration_Info>(payment)->GetTransKey();
        // For a payment with a key of its own, writing into the found item makes a recalculation
        // replace the old PCB rather than add a second one.
        if (auto found = byKey.find(key); found != byKey.end()) {
            found->second->SetValue(pcb);
        } else {
            auto item = std::make_shared<TPCBItem>(pcb);
            item->SetRefKey(key);
            items->Add(item);
        }
    }
}

} // namespace

void TVisitor_MY_Payroll_PCB_Bonus_Director_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const int month = frequency->GetPayrollMonth();
    // Bonuses and director's fees go through the same pricing but into PCB items of their own
    // kind, so the two lookups by key do not mix.
    PricePayments<IPI_Bonus, IPI_PCB_Bonus, TPI_PCB_Bonus>(payroll, year, month);
    PricePayments<IPI_Director, IPI_PCB_Director, TPI_PCB_Director>(payroll, year, month);
}

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2008::New(bool aIsMonthEnd, bool aCalcEPF)
{
    if (aIsMonthEnd)
        return std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd>(aCalcEPF);
    return std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable>(aCalcEPF);
}
