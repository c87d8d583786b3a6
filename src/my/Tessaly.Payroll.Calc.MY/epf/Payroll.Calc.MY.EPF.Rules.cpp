/*
 * Works out EPF contributions and lists them band by band. An enumerator has the data generator
 * fill its range list once, then builds a row on demand from the band's bounds, setting the
 * percent on the one calculator both shares use before asking it for an amount. The calculators
 * raise the wage to its band and the result to the whole ringgit. The rate providers stand apart
 * and answer with default rates as text for a year and month.
 */
#include "Payroll.Calc.MY.EPF.Rules.h"

#include "Exact.h"
#include "Payroll.Calc.MY.EPF.h"

namespace {

// The wage a band stands for: the wage raised to the next multiple of the
// band width (20.00 up to 5,000.00, 100.00 above); a multiple stays.
Currency EPFBandWage(Currency wage)
{
    const int64_t step = wage <= 5000_cur ? 20 : 100;
    // The division is exact and rounds up: 4,981.00 / 20 is 249.05, so 250 steps give 5,000.00,
    // while 5,000.01 takes the wider step and gives 5,100.00.
    return Currency::FromUnits((Exact(wage) / step).ToInt64(TRoundingMode::Ceiling) * step);
}

// wage * percent / 100 is money, held at four decimals (ties to even), and
// only that amount is raised to the whole ringgit: a fraction beyond the
// fourth decimal raises nothing.
Currency EPFContributionOf(Currency wage, Currency percent)
{
    // 20.00 at 11 % is 2.20 and becomes 3.00; 100.00 at 11 % is 11.00 and stays.
    return Exact((wage * percent / 100).ToCurrency()).ToCurrency(0, TRoundingMode::Ceiling);
}

// The rate of a value object in percent, or nothing when it is not a percentage.
IValuePercentPtr PercentOf(const IValuePtr& rate)
{
    return Supports<IValuePercent>(rate);
}

// A fixed amount as it is; nothing gives 0.
Currency AmountOf(const IValuePtr& rate)
{
    // A currency value is read directly; any other kind of value goes through its variant.
    if (auto amount = Supports<IValueCurrency>(rate))
        return amount->GetValue();
    return rate ? rate->AsVariant().AsCurrency() : Currency();
}

TEPFRate PensionRate()
{
    return TEPFRate { QStringLiteral("0%"), QStringLiteral("17.5%") };
}

TEPFRate Rate(const char* employee, const char* employer)
{
    return TEPFRate { QString::fromLatin1(employee), QString::fromLatin1(employer) };
}

} // namespace

Currency TEPFCalculator_2004::ValueOf(Currency value)
{
    if (value.Sign() < 0 || value <= 10_cur)
        return Currency();
    return EPFContributionOf(EPFBandWage(value), FPercent);
}

Currency TEPFCalculator_2011::ValueOf(Currency value)
{
    if (value <= 10_cur)
        return Currency();
    // Above 20,000.00 the wage itself is charged, not its band: 20,000.01 at 11 % is 2,200.0011,
    // which rises to 2,201.00.
    return EPFContributionOf(value <= 20000_cur ? EPFBandWage(value) : value, FPercent);
}

TEnumerator_EPF_2004::TEnumerator_EPF_2004(IEPFCalculatorPtr calculator, const IVisitor_RangeValueListPtr& dataGenerator,
    IValuePtr employeeRate, IValuePtr employerRate)
    : FEPFCalculator(std::move(calculator))
    , FEmployeeRate(std::move(employeeRate))
    , FEmployerRate(std::move(employerRate))
    , FRangeValueList(TRangeValueList::New())
{
    if (dataGenerator)
        FRangeValueList->Accept(dataGenerator);
}

bool TEnumerator_EPF_2004::MoveNext()
{
    // Stops on the last band, so the index never runs past the list and GetCurrent still returns
    // the last row after a false result.
    if (!FRangeValueList || FIndex >= FRangeValueList->Count() - 1)
        return false;
    ++FIndex;
    return true;
}

IEPFItemPtr TEnumerator_EPF_2004::GetCurrent() const
{
    // No row exists until MoveNext has stepped onto a band.
    if (!FRangeValueList || FIndex < 0 || FIndex >= FRangeValueList->Count())
        return nullptr;
    const IRangeValuePtr band = FRangeValueList->Get(FIndex);
    auto row = std::make_shared<TEPFItem>();
    row->SetLower(band->GetLower() ? band->GetLower()->AsVariant().AsCurrency() : Currency());
    // A missing bound becomes 0, and the calculators here give 0 for an upper bound of 0.
    row->SetUpper(band->GetUpper() ? band->GetUpper()->AsVariant().AsCurrency() : Currency());
    if (auto rate = PercentOf(FEmployerRate)) {
        // The percent must be set again for every row and share, because the calculator keeps the
        // last one it was given. The upper bound goes along so that a derived enumerator can vary
        // the employer's rate by band.
        FEPFCalculator->SetPercent(EmployerPercent(rate->GetValue(), row->GetUpper()));
        row->SetEmployerEPF(FEPFCalculator->ValueOf(row->GetUpper()));
    } else
        row->SetEmployerEPF(AmountOf(FEmployerRate));
    if (auto rate = PercentOf(FEmployeeRate)) {
        FEPFCalculator->SetPercent(rate->GetValue());
        row->SetEmployeeEPF(FEPFCalculator->ValueOf(row->GetUpper()));
    } else
        row->SetEmployeeEPF(AmountOf(FEmployeeRate));
    return row;
}

Currency TEnumerator_EPF_2004::EmployerPercent(Currency ratePercent, Currency) const
{
    return ratePercent;
}

TEnumerator_EPF_2012::TEnumerator_EPF_2012(IEPFCalculatorPtr calculator, const IVisitor_RangeValueListPtr& dataGenerator,
    IValuePtr employeeRate, IValuePtr employerRate, bool employerEPFRateAuto)
    : TEnumerator_EPF_2004(std::move(calculator), dataGenerator, std::move(employeeRate), std::move(employerRate))
    , FEmployerEPFRateAuto(employerEPFRateAuto)
{
}

Currency TEnumerator_EPF_2012::EmployerPercent(Currency ratePercent, Currency upper) const
{
    // Only an employer rate of exactly 12 % is raised, and only with the automatic rate on: the
    // band ending at 5,000.00 pays 13 %, or 650.00, and the next one, ending at 5,100.00, pays 12
    // %, or 612.00.
    if (FEmployerEPFRateAuto && ratePercent == 12_cur && upper <= 5000_cur)
        return 13_cur;
    return ratePercent;
}

TEPFRate TEPFRateProvider_2008::GetEPFRate(int, int, bool pensionPublicSector) const
{
    return pensionPublicSector ? PensionRate() : Rate("11%", "12%");
}

TEPFRate TEPFRateProvider_2016::GetEPFRate(int year, int month, bool pensionPublicSector) const
{
    if (pensionPublicSector)
        return PensionRate();
    // February 2016 (201602) still has 11 %; March 2016 and every later period asked of this
    // provider get 8 %, as there is no end month.
    return year * 100 + month > 201602 ? Rate("8%", "12%") : Rate("11%", "12%");
}

TEPFRate TEPFRateProvider_2018::GetEPFRate(int, int, bool pensionPublicSector) const
{
    return pensionPublicSector ? PensionRate() : Rate("11%", "12%");
}

TEPFRate TEPFRateProvider_2020::GetEPFRate(int year, int month, bool pensionPublicSector) const
{
    // Tested before the period, so the pension rates do not change with the temporary employee
    // rate.
    if (pensionPublicSector)
        return PensionRate();
    const int period = year * 100 + month;
    // Both ends are included: April to December 2020 have 7 %, and March 2020 or January 2021
    // gives 11 %.
    return period >= 202004 && period <= 202012 ? Rate("7%", "12%") : Rate("11%", "12%");
}

TEPFRate TEPFRateProvider_2021::GetEPFRate(int year, int month, bool pensionPublicSector) const
{
    if (pensionPublicSector)
        return PensionRate();
    const int period = year * 100 + month;
    return period >= 202101 && period <= 202112 ? Rate("9%", "12%") : Rate("11%", "12%");
}

TEPFRate TEPFRateProvider_2022::GetEPFRate(int year, int month, bool pensionPublicSector) const
{
    if (pensionPublicSector)
        return PensionRate();
    const int period = year * 100 + month;
    // The lower rate ends with June: 202206 gives 9 %, 202207 gives 11 %.
    return period >= 202201 && period <= 202206 ? Rate("9%", "12%") : Rate("11%", "12%");
}
