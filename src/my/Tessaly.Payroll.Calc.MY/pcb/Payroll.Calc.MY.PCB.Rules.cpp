/*
 * Prices a monthly wage by the PCB schedule and lists the wage bands of that schedule. A wage
 * inside the schedule is replaced by the wage standing for its band, turned into a year's
 * chargeable income, taxed, cut to a monthly share and rounded. The year classes supply these
 * steps as overrides of one shared walk. The generators hold the band limits as numbers of their
 * own, so moving a schedule's end means changing both the calculator and its generator. The 2008
 * bonus takes a separate path: it works out the EPF amounts first and hands them to
 * TPCBCalculator.
 */
#include "Payroll.Calc.MY.PCB.Rules.h"

#include "Enumerators.h"
#include "Exact.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.h"
#include "Payroll.Calc.MY.PCB.DataGenerator.h"
#include "Payroll.Calc.MY.Tax.h"

namespace {

// The whole-ringgit part of a wage.
int64_t WholeRinggit(Currency wage)
{
    // Integer division drops the sen, so 2,575.99 is banded as 2,575.
    return wage.Raw() / Currency::Scale;
}

} // namespace

// ---- The shared walk ----

TPCBScheduleCalculator::TPCBScheduleCalculator(int taxYear, int month)
    : FTaxYear(taxYear)
    , FMonth(month)
{
}

Currency TPCBScheduleCalculator::MaxEPF() const
{
    return 500_cur;
}

// The first amount is ignored; category and children come from the setters, or are category 1 and
// no children when these were not called.
Currency TPCBScheduleCalculator::ValueOf(Currency, Currency wage)
{
    return ValueOf(FCategory, FChildren, wage);
}

Currency TPCBScheduleCalculator::ValueOf(int category, Currency children, Currency wage)
{
    // The inner call is made at the top wage, which AboveSchedule must not report as above, or the
    // recursion would not end. With the 2004 rules a wage of 22,000 gives the deduction at 21,000
    // plus 0.28 * 1,000 = 280, and the sum is rounded once more.
    if (AboveSchedule(wage, children)) {
        const Currency maximum = ScheduleMaximum(children);
        const Currency atMaximum = ValueOf(category, children, maximum);
        return FinalRounding((Exact(atMaximum) + ExcessRate() * (wage - maximum)).ToCurrency());
    }
    const Currency chargeable = CalcChargableIncome(category, CalcContributionWage(wage), children);
    return FinalRounding(MonthlyShare(GetTaxCalculator()->ValueOf(category, chargeable), wage));
}

Currency TPCBScheduleCalculator::MonthlyShare(Currency tax, Currency) const
{
    return (tax / 12).ToCurrency();
}

IMY_TaxCalculatorPtr TPCBScheduleCalculator::GetTaxCalculator()
{
    // Created on first use and then kept, so the year and month of the constructor hold for the
    // object's whole life.
    if (!FTaxCalculator)
        FTaxCalculator = TMY_TaxCalculator_Factory::New(FTaxYear, FMonth);
    return FTaxCalculator;
}

Currency TPCBScheduleRounding::ToRinggit(Currency deduction, Currency minimum)
{
    // The minimum is tested after rounding: with a minimum of 20, 19.50 becomes 20 and stays,
    // while 19.49 becomes 19 and gives 0.
    const Currency rounded = Exact(deduction).ToCurrency(0, TRoundingMode::HalfUp);
    return rounded < minimum ? Currency() : rounded;
}

Currency TPCBScheduleRounding::To5Sen(Currency deduction, Currency minimum)
{
    if (deduction <= Currency())
        return Currency();
    // For example 83.3333 becomes 83.33 and then 83.35. With a minimum of 1.00, 0.98 reaches 1.00
    // and is kept, but 0.97 falls to 0.95 and gives 0.
    const Currency sen = Exact(deduction).ToCurrency(2, TRoundingMode::HalfUp);
    // A whole number of sen is never half way between two multiples of 5.
    const Currency rounded = Exact(sen).RoundToMultiple(Exact::Ratio(5, 100), TRoundingMode::HalfUp).ToCurrency();
    return rounded < minimum ? Currency() : rounded;
}

// ---- 2004 ----

TPCBCalculator_2004::TPCBCalculator_2004(int month)
    : TPCBScheduleCalculator(2004, month)
{
}

Currency TPCBCalculator_2004::MinPCB() const
{
    return 21_cur;
}

Currency TPCBCalculator_2004::CalcContributionWage(Currency wage) const
{
    const int64_t w = WholeRinggit(wage);
    // Each wage from 2,351 to 2,400 gives 2,351: for 2,400 the remainder is 2,399 % 100 % 50 = 49.
    // Subtracting 1 first keeps the round upper end in its own band.
    return Currency::FromUnits(w - (w - 1) % 100 % 50);
}

Currency TPCBCalculator_2004::CalcChargableIncome(int category, Currency bandWage, Currency children) const
{
    // Band wage 3,001 with 2 children gives 28,012 in category 1, which ignores the children,
    // 23,012 in category 2 and 26,012 in category 3. The result has no floor: a wage of 500 has
    // band wage 451 and gives -2,588 in category 1.
    switch (category) {
    case 1:
        return bandWage * 12 - 8000_cur;
    case 2:
        return bandWage * 12 - children * 1000 - 11000_cur;
    case 3:
        return bandWage * 12 - children * 1000 - 8000_cur;
    default:
        throw EArgumentOutOfRange(QStringLiteral("Invalid PCB Category: %1").arg(category));
    }
}

bool TPCBCalculator_2004::AboveSchedule(Currency wage, Currency) const
{
    // Compares with 21,001 because banding drops the sen: 21,000.50 still belongs to the last
    // band.
    return wage >= 21001_cur;
}

Currency TPCBCalculator_2004::ScheduleMaximum(Currency) const
{
    return 21000_cur;
}

Currency TPCBCalculator_2004::ExcessRate() const
{
    return 0.28_cur;
}

Currency TPCBCalculator_2004::MonthlyShare(Currency tax, Currency wage) const
{
    // The twelfth is money before the schedule takes 80 % of it up to
    // 10,000.00.
    const Currency twelfth = TPCBScheduleCalculator::MonthlyShare(tax, wage);
    // The limit is tested on the actual wage, not the band wage. A year's tax of 1,000 gives
    // 83.3333, and 66.6666 after the 80 %.
    if (wage <= 10000_cur)
        return (Exact(twelfth) * Exact::Ratio(4, 5)).ToCurrency();
    return twelfth;
}

Currency TPCBCalculator_2004::FinalRounding(Currency deduction) const
{
    return TPCBScheduleRounding::ToRinggit(deduction, 20_cur);
}

// ---- From 2009: the year's reliefs ----

TPCBScheduleCalculator_Params::TPCBScheduleCalculator_Params(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator(year, month)
    , FTaxParams(std::move(taxParams))
{
    // Checks the member because the parameter has already been moved from. The reliefs and the
    // excess rate are read through this pointer without another check.
    TESSALY_ASSERT(FTaxParams, "PCB schedule calculator without tax parameters");
}

Currency TPCBScheduleCalculator_Params::CalcChargableIncome(int category, Currency bandWage, Currency children) const
{
    // Unlike the 2004 version, no category is refused here: any number other than 1 gets the child
    // relief.
    const Exact childRelief = category == 1 ? Exact() : FTaxParams->GetChildRelief() * children;
    return (Exact(bandWage * 12) - childRelief - Exact(FTaxParams->GetIndividualRelief()) - Exact(FTaxParams->GetSpouseRelief(category != 2)))
        .ToCurrency();
}

Currency TPCBScheduleCalculator_Params::ExcessRate() const
{
    return FTaxParams->GetScheduleExcessRate();
}

TPCBCalculator_2009::TPCBCalculator_2009(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator_Params(year, std::move(taxParams), month)
{
}

Currency TPCBCalculator_2009::CalcContributionWage(Currency wage) const
{
    const int64_t w = WholeRinggit(wage);
    // The added 24 moves the band's lower end to its middle, so 2,101 and 2,150 both give 2,125.
    return Currency::FromUnits(w - (w - 1) % 100 % 50 + 24);
}

bool TPCBCalculator_2009::AboveSchedule(Currency wage, Currency) const
{
    return wage >= 21001_cur;
}

Currency TPCBCalculator_2009::ScheduleMaximum(Currency) const
{
    return 21000_cur;
}

Currency TPCBCalculator_2009::FinalRounding(Currency deduction) const
{
    return TPCBScheduleRounding::ToRinggit(deduction, 10_cur);
}

Currency TPCBScheduleCalculator_5Ringgit::CalcContributionWage(Currency wage) const
{
    if (wage <= Currency())
        return Currency();
    const int64_t w = WholeRinggit(wage);
    // Adding 4 before the division rounds up to a multiple of 5 and leaves exact multiples alone:
    // 2,571 and 2,575 both give 2,575.
    return Currency::FromUnits((w + 4) / 5 * 5);
}

Currency TPCBScheduleCalculator_5Ringgit::FinalRounding(Currency deduction) const
{
    return TPCBScheduleRounding::To5Sen(deduction, 1_cur);
}

TPCBCalculator_2014::TPCBCalculator_2014(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator_5Ringgit(year, std::move(taxParams), month)
{
}

bool TPCBCalculator_2014::AboveSchedule(Currency wage, Currency) const
{
    // A wage of 11,070.99 is still inside, as its whole ringgit fall in the last band.
    return wage >= 11071_cur;
}

Currency TPCBCalculator_2014::ScheduleMaximum(Currency) const
{
    return 11070_cur;
}

TPCBCalculator_2015::TPCBCalculator_2015(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator_5Ringgit(year, std::move(taxParams), month)
{
}

bool TPCBCalculator_2015::AboveSchedule(Currency wage, Currency) const
{
    return wage >= 33336_cur;
}

Currency TPCBCalculator_2015::ScheduleMaximum(Currency) const
{
    return 33335_cur;
}

TPCBCalculator_2016::TPCBCalculator_2016(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator_5Ringgit(year, std::move(taxParams), month)
{
}

bool TPCBCalculator_2016::AboveSchedule(Currency wage, Currency children) const
{
    // Here the sen count, unlike in 2014 and 2015: 86,085.01 is already above and pays the excess
    // rate on 0.01.
    return wage > ScheduleMaximum(children);
}

Currency TPCBCalculator_2016::ScheduleMaximum(Currency children) const
{
    // The children decide which path a wage takes: 87,000 is priced within its band for 11
    // children, but as 86,085 plus the excess on 915 for 10.
    return children < 11_cur ? 86085_cur : 87755_cur;
}

TPCBCalculator_2020::TPCBCalculator_2020(int year, IPayroll_MY_TaxParamsPtr taxParams, int month)
    : TPCBScheduleCalculator_5Ringgit(year, std::move(taxParams), month)
{
}

bool TPCBCalculator_2020::AboveSchedule(Currency wage, Currency children) const
{
    return wage > ScheduleMaximum(children);
}

Currency TPCBCalculator_2020::ScheduleMaximum(Currency children) const
{
    // The top wage must stay a multiple of 5, so that it is the upper end of its own band.
    return children < 11_cur ? 167420_cur : 169585_cur;
}

// ---- The printed bands ----

void AddPCBScheduleRows(const IRangeValueListPtr& list, int first, int last, int step)
{
    // The enumerator walks the numbers just below each band, so last is not the final upper end:
    // 2100, 20950, 50 gives 2,101-2,150 through 20,951-21,000.
    TEnumerator_IntegerStep x(first, last, step);
    while (x.MoveNext())
        list->Add(TRangeValue::New(TValueInteger::New(x.GetCurrent() + 1), TValueInteger::New(x.GetCurrent() + step)));
}

void TDataGenerator_PCB_2004::VisitRangeValueList(const IRangeValueListPtr& list)
{
    // Added by hand because this row is 250 wide and the helper makes rows of one width. The
    // calculator does not use it and prices 2,200 at band wage 2,151.
    list->Add(TRangeValue::New(TValueInteger::New(2101), TValueInteger::New(2350)));
    AddPCBScheduleRows(list, 2350, 20950, 50);
}

void TDataGenerator_PCB_2009::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddPCBScheduleRows(list, 2100, 20950, 50);
}

void TDataGenerator_PCB_2014::VisitRangeValueList(const IRangeValueListPtr& list)
{
    // Only the start depends on the family size; both pages end with 11,066-11,070, the top wage
    // of TPCBCalculator_2014.
    AddPCBScheduleRows(list, LargeFamily() ? 3485 : 2570, 11065, 5);
}

void TDataGenerator_PCB_2015::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddPCBScheduleRows(list, LargeFamily() ? 3765 : 2850, 33330, 5);
}

void TDataGenerator_PCB_2016::VisitRangeValueList(const IRangeValueListPtr& list)
{
    // Both ends depend on the family size, matching the two top wages of TPCBCalculator_2016.
    AddPCBScheduleRows(list, LargeFamily() ? 4685 : 2850, LargeFamily() ? 87750 : 86080, 5);
}

void TDataGenerator_PCB_2018::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddPCBScheduleRows(list, LargeFamily() ? 4975 : 3140, LargeFamily() ? 87750 : 86080, 5);
}

void TDataGenerator_PCB_2020::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddPCBScheduleRows(list, LargeFamily() ? 4975 : 3140, LargeFamily() ? 169580 : 167415, 5);
}

// The generators carry the controller the factory was given: that of the
// plug-in which handed the factory out.
template <class TGenerator>
IVisitor_RangeValueListPtr TPCBDataGeneratorFactoryOf<TGenerator>::New(int childBase)
{
    auto generator = std::make_shared<TGenerator>(childBase);
    generator->SetPackageController(GetPackageController());
    return generator;
}

template <class TGenerator>
IVisitor_RangeValueListPtr TPCBDataGeneratorFactoryOf<TGenerator>::NewCustom(int lowerValue, int upperValue)
{
    auto generator = std::make_shared<TCustomDataGenerator_PCB>(lowerValue, upperValue);
    generator->SetPackageController(GetPackageController());
    return generator;
}

// The bodies of New and NewCustom are in this source file, so other sources can link the factories
// only through these instantiations. A new year's generator needs its own line here.
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2004>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2009>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2014>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2015>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2016>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2018>;
template class TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2020>;

// ---- The 2008 bonus and director's fee ----

Currency TPCBBonusDirector_2008::ValueOf(int year, const IPayrollItemPtr& item)
{
    TESSALY_ASSERT(item, "PCB on a bonus without the item");
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    // Leaves before the cast to IPI_Remuneration_Info, so an item that counts for no PCB need not
    // support that interface.
    if (!attributes->GetContribToPCB_Normal() && !attributes->GetContribToPCB_Additional())
        return Currency();
    const auto info = IntfCast<IPI_Remuneration_Info>(item);
    const IValuePercentPtr whole = TValuePercent::New(100_cur);
    const Currency payment = item->GetSignValue();
    // The payment's EPF depends on the item's EPF attribute, whereas the EPF on the wages is
    // worked out regardless. Both use the employee rate held by the item.
    const Currency paymentEPF = attributes->GetContribToEPF() ? TMY_Payroll::CalcEPFValue(year, info->GetEE_EPFRate(), payment, whole) : Currency();
    const Currency wages = info->GetWages();
    const Currency wagesEPF = TMY_Payroll::CalcEPFValue(year, info->GetEE_EPFRate(), wages, whole);
    // The 12 selects December.
    return TPCBCalculator::Get_Bonus_Director_PCB(year, 12, wages, wagesEPF, payment, paymentEPF, info->GetTaxCategory());
}
