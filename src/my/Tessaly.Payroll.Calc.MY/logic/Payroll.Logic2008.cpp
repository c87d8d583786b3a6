/*
 * Computes the EPF, SOCSO and PCB of a payroll under the 2008 rules and turns the EPF and PCB
 * results into insert statements. The work is split into visitors that read the run and the
 * employee from the payroll and store their results in its items, so order matters: to-date
 * figures and EPF rates must be set before the contributions are computed, and these before their
 * rows are built. The two sub-processors keep that last order for EPF and PCB. They only append to
 * the lists they were given; executing the statements is left to others.
 */
#include "Payroll.Logic2008.h"

#include <unordered_map>

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.MY.Trans.h"

namespace PayrollLogic {

// The Malaysian view of the run's header, from which the visitors below take the period, the EPF
// option and the month-end flag.
IMY_PayrollFrequencyItemPtr FrequencyItemOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
}

// The Malaysian view of the employee's attributes. It is the payroll's own object, so the rates
// SetRates stores through it are the ones later visitors read.
IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

// The visitors run one after another in the order of the list, so a later one can build on what an
// earlier one stored.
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
    // Balances over the month: the contribution is computed on everything paid so far, and what
    // earlier runs took is then subtracted. If the calculator gives 330 on the month's base and
    // 110 was contributed before, this run gets 220. A rate that is neither a percentage nor a
    // fixed amount leaves the items untouched.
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
        // A fixed contribution is a monthly amount that several runs may share, so each run takes
        // its percentage of it until the amount is reached.
        const Currency amount = fixed->GetValue();
        Currency q;
        // With no EPF remuneration in the month so far, q keeps its initial zero and nothing is
        // contributed.
        if ((my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF()).Sign() > 0) {
            q = ApplyPercent(frequency->GetUTDContrib()->GetValue(), amount);
            const Currency contributed = toDate(my->GetEPF_Employee_Normal()) + toDate(my->GetEPF_Employee_Bonus())
                + toDate(my->GetEPF_Employee_Director());
            // Caps the month at the fixed amount. With 200 fixed, a share of 50 percent and 150
            // contributed, 150 + 100 exceeds 200 and q becomes 50. Had 230 been contributed, q
            // would be -30, which gives the excess back.
            if (contributed + q > amount)
                q = amount - contributed;
        }
        // The whole amount is put on the normal part and the bonus and director parts are not set,
        // as a fixed sum is not divided by kind of pay.
        my->GetEPF_Employee_Normal()->SetValue(q);
        my->GetEPF_Employee()->SetValue(q);
    }
}

// Looks at this run alone: neither the to-date bases nor the earlier contributions enter. Two runs
// of 1000 are each priced as 1000, where the balancing visitor would price the second on 2000 and
// subtract the first.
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
        // Here the fixed amount is taken in full by each run, without a look at the base or at
        // what the month has already contributed.
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(int aEPFOption)
{
    // Option 1 balances over the month and option 2 does not. Any other value ends in
    // RaiseEPFOptionNotSupported, so a caller never receives a null visitor.
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    // Both factories get the same option, so that the employee's and the employer's share follow
    // one way of balancing.
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
}

// ---- Rates ----

void TVisitor_MY_Payroll_EPFRate_2008::SetRates(const IPayrollPtr& payroll)
{
    // Resolves the default rates for the run's month and stores the result in the separate rate
    // attributes. As the defaults are not changed, calling it again gives the same rates. It must
    // run before the EPF and PCB visitors, which read the resolved ones.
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
    // The rate step is the only rule of 2008; it goes through AcceptAll so that another one can be
    // added to the list in its place in the order.
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2008>() });
}

// ---- PCB ----

namespace {

// The schedule's PCB of a month on a normal remuneration and its EPF base.
Currency SchedulePCB(const IPayrollPtr& payroll, Currency pcbBase, Currency epfBase)
{
    // The EPF is worked out here from the rate and the given base and not read from the EPF items,
    // because the base may be an estimate for the month and not what this run paid. A fixed rate
    // counts in full whatever the base is.
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const int year = frequency->GetPayrollYear();
    Currency epf;
    const IValuePtr rate = attribute->GetEmployeeEPFRate();
    if (auto percent = Supports<IValuePercent>(rate))
        epf = TEPFCalculatorFactory::New(year, percent->GetValue())->ValueOf(epfBase);
    else if (auto fixed = Supports<IValueCurrency>(rate))
        epf = fixed->GetValue();
    const IPCBCalculatorPtr calculator = TPCBCalculatorFactory::New(year, frequency->GetPayrollMonth());
    // The calculator's own maximum limits how much of the EPF may reduce the remuneration before
    // the schedule is applied.
    const Currency chargeable = TMaxEPFDeductionCalculator(calculator->MaxEPF()).ValueOf(epf, pcbBase);
    // One category text carries two facts, the tax category and the number of children, and each
    // is extracted separately for the schedule.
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
    // For a run before the month's end: the PCB is computed on the month's estimated remuneration,
    // and the run takes its percentage of it less what was already deducted. With a PCB of 80, 50
    // percent and 10 deducted, the item becomes 40 - 10 = 30.
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    Currency pcbBase, epfBase;
    GetEstimatedValue(AttributeOf(payroll), pcbBase, epfBase);
    const Currency pcb = SchedulePCB(payroll, pcbBase, epfBase);
    const IPI_PCB_NormalPtr item = my->GetPCB_Normal();
    item->SetValue(ApplyPercent(FrequencyItemOf(payroll)->GetUTDContrib()->GetValue(), pcb) - ToDateOf(item));
}

void TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd::VisitPayroll(const IPayrollPtr& payroll)
{
    // At month end the actual figures replace the estimate: earlier runs and this one are added
    // up, and the whole PCB falls due without a percentage. With a PCB of 80 and 30 deducted, 50
    // remains; with 100 deducted the item is -20.
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const Currency pcbBase = my->GetToDate_RE_Normal_PCB()->GetValue() + my->GetRE_Normal_PCB();
    const Currency epfBase = my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF();
    const Currency pcb = SchedulePCB(payroll, pcbBase, epfBase);
    const IPI_PCB_NormalPtr item = my->GetPCB_Normal();
    item->SetValue(pcb - ToDateOf(item));
}

namespace {

// The bonus formula on one bonus or director's fee, by what the payment
// carries: the wages it relates to, the EPF rate and the tax category.
Currency PriceBonusItem(const IPayrollItemPtr& item, int year, int month)
{
    // A payment not subject to PCB is priced at zero, not skipped, so PricePayments still gives it
    // an item or resets the one it has.
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    if (!attributes->GetContribToPCB_Normal())
        return Currency();
    const auto info = IntfCast<IPI_Remuneration_Info>(item);
    // Passed to both EPF calculations so that they cover the full amount and not the run's
    // percentage of it.
    const IValuePercentPtr whole = TValuePercent::New(100_cur);
    const Currency payment = item->GetSignValue();
    // The payment's EPF depends on its own flag, whereas the EPF on the related wages is always
    // computed. Both use the rate carried by the payment, which can differ from the employee's
    // current one.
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
    // The index holds just the PCB items found at the start. Visiting the payroll again therefore
    // reprices the item of a keyed payment in place and does not add another.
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
        if (auto found = byKey.find(key); found != byKey.end()) {
            found->second->SetValue(pcb);
        } else {
            // The new item takes the payment's key but is not entered in byKey; that is how two
            // payments without a key come to have two items.
            auto item = std::make_shared<TPCBItem>(pcb);
            item->SetRefKey(key);
            items->Add(item);
        }
    }
}

} // namespace

void TVisitor_MY_Payroll_PCB_Bonus_Director_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    // Each kind of payment is matched with its own kind of PCB item, so a bonus and a director's
    // fee with the same key cannot take each other's PCB.
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const int month = frequency->GetPayrollMonth();
    PricePayments<IPI_Bonus, IPI_PCB_Bonus, TPI_PCB_Bonus>(payroll, year, month);
    PricePayments<IPI_Director, IPI_PCB_Director, TPI_PCB_Director>(payroll, year, month);
}

// The month-end flag selects between the month's real figures and the estimate; aCalcEPF is handed
// on to either visitor unchanged.
IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2008::New(bool aIsMonthEnd, bool aCalcEPF)
{
    if (aIsMonthEnd)
        return std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd>(aCalcEPF);
    return std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable>(aCalcEPF);
}

// ---- Pay-run rows ----

void PayrollLogic::AppendEPFRows(const IPayrollPtr& payroll, const ISQLClausesPtr& list)
{
    // Reads the amounts from the EPF items, so the EPF visitor must have run before. Two rows are
    // added, the employee's ("EE") first and the employer's ("ER") second.
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr run = FrequencyItemOf(payroll);
    // Only a percentage can be recorded as a rate. A fixed contribution is written with rate zero,
    // and its amount alone shows what was taken.
    const auto rateOf = [](const IValuePtr& rate) {
        const auto percent = Supports<IValuePercent>(rate);
        return percent ? percent->GetValue() : Currency();
    };
    list->Add(TMYPayroll_SQL::NewEPF(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), QStringLiteral("EE"),
        QStringLiteral("EPF"), rateOf(attribute->GetEmployeeEPFRate()), my->GetEPF_Employee()->GetValue()));
    list->Add(TMYPayroll_SQL::NewEPF(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), QStringLiteral("ER"),
        QStringLiteral("EPF"), rateOf(attribute->GetEmployerEPFRate()), my->GetEPF_Employer()->GetValue()));
}

void PayrollLogic::AppendPCBRow(const IPayrollPtr& payroll, Currency amount, const ISQLClausesPtr& list)
{
    // The amount comes from the caller, while the tax category is read from the employee, so the
    // row keeps the category alongside the PCB.
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr run = FrequencyItemOf(payroll);
    list->Add(TMYPayroll_SQL::NewPCB(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), QStringLiteral("PCB"),
        attribute->GetTaxCategory(), amount));
}

void PayrollLogic::AppendRefKeyRows(int64_t prKey, const IPayrollPtr& payroll, const IPayrollItemsPtr& items,
    const char* piType, const ISQLClausesPtr& list)
{
    // Adds one PT_TRANS row per item. The item's RefKey goes in as the TransKey, which ties the
    // PCB row to the bonus or fee it was computed for. The code is left empty, and an empty item
    // list adds no row.
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    for (int i = 0; i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        list->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, prKey, IntfCast<IPI_RefKey_Provider>(item)->GetRefKey(),
            QString::fromLatin1(piType), QString(), attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(),
            attribute->GetTask(), item->GetSignValue(), 0));
    }
}

// The four lists are kept as handed over and grow with each payroll visited, so one processor can
// serve a whole run of employees.
TPayroll_Sub_Processor_EPF_2008::TPayroll_Sub_Processor_EPF_2008(int64_t aPRKey, ISQLClausesPtr aEPF_SQLs,
    ISQLClausesPtr aEW_SQLs, ISQLClausesPtr aEB_SQLs, ISQLClausesPtr aED_SQLs)
    : FPRKey(aPRKey)
    , FEPF_SQLs(std::move(aEPF_SQLs))
    , FEW_SQLs(std::move(aEW_SQLs))
    , FEB_SQLs(std::move(aEB_SQLs))
    , FED_SQLs(std::move(aED_SQLs))
{
}

void TPayroll_Sub_Processor_EPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    // Must precede the rows below, which only read what this visitor stores. One payroll adds two
    // statements to the EPF list and one each to the EW, EB and ED lists.
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_EPF_2008>());
    AppendEPFRows(payroll, FEPF_SQLs);
    FEW_SQLs->Add(TPayroll_Postings_2008::GetInsertSQL(QStringLiteral("EW"), FPRKey, payroll));
    FEB_SQLs->Add(TPayroll_Postings_2008::GetInsertSQL(QStringLiteral("EB"), FPRKey, payroll));
    FED_SQLs->Add(TPayroll_Postings_2008::GetInsertSQL(QStringLiteral("ED"), FPRKey, payroll));
}

TPayroll_Sub_Processor_PCB_2008::TPayroll_Sub_Processor_PCB_2008(ISQLClausesPtr aPCB_SQLs, ISQLClausesPtr aPT_Trans_SQLs, int64_t aPRKey)
    : FPCB_SQLs(std::move(aPCB_SQLs))
    , FPRKey(aPRKey)
    , FPT_Trans_SQLs(std::move(aPT_Trans_SQLs))
{
}

void TPayroll_Sub_Processor_PCB_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    // The normal PCB is settled first and then the payments, each into items of their own. The PCB
    // list receives just the normal amount; the PCB of bonuses and fees goes to the PT_TRANS list
    // as "PB" and "PD" rows.
    payroll->Accept(TPayroll_PCB_Visitor_Factory_2008::New(FrequencyItemOf(payroll)->GetIsMonthEnd(), true));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_Bonus_Director_2008>());
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    AppendPCBRow(payroll, my->GetPCB_Normal()->GetValue(), FPCB_SQLs);
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    AppendRefKeyRows(FPRKey, payroll, items->Find<IPI_PCB_Bonus>(), "PB", FPT_Trans_SQLs);
    AppendRefKeyRows(FPRKey, payroll, items->Find<IPI_PCB_Director>(), "PD", FPT_Trans_SQLs);
}

// Fills the to-date figures that the balancing calculations subtract or build on. Rows of one type
// add up, two EE rows of -110 and -55 giving 165. As amounts are added to what is already there,
// the visitor must run once, on a payroll whose to-date figures are still zero.
void TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2008Ptr p = IntfCast<IMY_Payroll_2008>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    auto addToDate = [](const IPayrollItemPtr& item, Currency amount) {
        // A null item is tolerated because a past allowance or deduction may no longer be among
        // the employee's fixed items; its amount is then dropped.
        if (item) {
            const IValueCurrencyPtr toDate = IntfCast<IPI_ToDateContrib>(item)->GetToDateContrib();
            toDate->SetValue(toDate->GetValue() + amount);
        }
    };
    auto addTo = [](const IValueCurrencyPtr& value, Currency amount) { value->SetValue(value->GetValue() + amount); };
    // The code must match exactly, including case. If two fixed items share a code, the first
    // receives the to-date amounts of both.
    auto firstOfCode = [](const IPayrollItemsPtr& items, const QString& code) -> IPayrollItemPtr {
        for (int i = 0; i < items->Count(); ++i)
            if (const auto c = Supports<IPICode>(items->GetItem(i)); c && c->GetCode() == code)
                return items->GetItem(i);
        return nullptr;
    };
    ForEachRow(payroll, [&](const IDS& row) {
        // The type is put in upper case for the comparisons below. A type that matches none of
        // them is passed over without an error.
        const QString type = row.FieldByName(QStringLiteral("PIType"))->AsString().toUpper();
        const QString code = row.FieldByName(QStringLiteral("PICode"))->AsString();
        const Currency amount = row.FieldByName(QStringLiteral("Amount"))->AsCurrency();
        // Contributions and deductions are turned round, so that a row of -110 counts as 110
        // already taken, whereas remuneration bases, wages and allowances keep their sign.
        const Currency minus = amount * -1;
        if (type == u"EE") addToDate(p->GetEPF_Employee(), minus);
        else if (type == u"EW") addToDate(p->GetEPF_Employee_Normal(), minus);
        else if (type == u"ER") addToDate(p->GetEPF_Employer(), minus);
        else if (type == u"SE") addToDate(p->GetSOCSO_Employee(), minus);
        else if (type == u"SR") addToDate(p->GetSOCSO_Employer(), minus);
        else if (type == u"PC") addToDate(p->GetPCB_Normal(), minus);
        else if (type == u"EB") addToDate(p->GetEPF_Employee_Bonus(), minus);
        else if (type == u"ED") addToDate(p->GetEPF_Employee_Director(), minus);
        else if (type == u"WF") addTo(p->GetToDate_RE_Normal_EPF(), amount);
        else if (type == u"WS") addTo(p->GetToDate_RE_Wages_SOCSO(), amount);
        else if (type == u"WP") addTo(p->GetToDate_RE_Normal_PCB(), amount);
        else if (type == u"BF") addTo(p->GetToDate_RE_Bonus_EPF(), amount);
        else if (type == u"DF") addTo(p->GetToDate_RE_Director_EPF(), amount);
        else if (type == u"WA") {
            // Earlier wages count only if they were paid under the code of the employee's present
            // wages item; wages under another code are left out.
            if (const auto c = Supports<IPICode>(attribute->GetWages()); c && c->GetCode() == code)
                addToDate(attribute->GetWages(), amount);
        } else if (type == u"AL") addToDate(firstOfCode(attribute->GetFixedAllowance(), code), amount);
        else if (type == u"DE") addToDate(firstOfCode(attribute->GetFixedDeduction(), code), minus);
        else if (type == u"WI") addTo(p->GetToDate_RE_EIS(), amount);
    });
}
