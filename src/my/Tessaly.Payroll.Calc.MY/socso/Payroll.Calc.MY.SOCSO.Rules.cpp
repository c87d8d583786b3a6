/*
 * Works out SOCSO contributions and lists the wage bands of their tables. The calculators of all
 * three rules share one path, passing in their own ceiling and the rate of the party who pays.
 * Category 1 is priced from fixed rows, a band's middle or the ceiling amounts, and category 2 is
 * mostly derived from two category 1 results. The band lists read the same fixed rows, but their
 * upper limits are given separately from the ceilings.
 */
#include "Payroll.Calc.MY.SOCSO.Rules.h"

#include "Enumerators.h"
#include "Exact.h"

namespace {

// The rates also identify the party, by comparison with EmployerRate, so the two must stay
// different.
const Currency EmployeeRate = 0.50_cur;
const Currency EmployerRate = 1.75_cur;

// The fixed amounts up to 200.00: band (lower excluded, upper included),
// employee, employer.
struct TFixedRow {
    Currency Upper, Employee, Employer;
};
// Rows must ascend, since the first upper limit that holds the wage wins, and the last must stay
// at 200, the limit tested in Category1.
const TFixedRow FixedRows[] = {
    { 30_cur, 0.10_cur, 0.40_cur },
    { 50_cur, 0.20_cur, 0.70_cur },
    { 70_cur, 0.30_cur, 1.10_cur },
    { 100_cur, 0.40_cur, 1.50_cur },
    { 140_cur, 0.60_cur, 2.10_cur },
    { 200_cur, 0.85_cur, 2.95_cur },
};

// The middle of the RM100 band (N * 100, N * 100 + 100] that holds the wage.
Currency SOCSOBandWage(Currency value)
{
    const int64_t t = Exact(value).ToInt64(TRoundingMode::TowardZero);
    const int64_t rest = t % 100;
    // 250.50 gives 250. An exact 300 closes its band and also gives 250, while 300.01 opens the
    // next and gives 350.
    if (rest != 0)
        return Currency::FromUnits(t - rest + 50);
    return Currency::FromUnits(value == Currency::FromUnits(t) ? t - 50 : t + 50);
}

// Category 1 at one party's rate.
Currency Category1(const TSOCSOCeiling& ceiling, Currency rate, Currency value)
{
    const bool employer = rate == EmployerRate;
    if (value.Sign() <= 0)
        return Currency();
    if (value <= 200_cur) {
        for (const TFixedRow& row : FixedRows)
            if (value <= row.Upper)
                return employer ? row.Employer : row.Employee;
    }
    // A wage equal to the ceiling is still priced by its band.
    if (value > ceiling.Wage)
        return employer ? ceiling.Employer : ceiling.Employee;
    // The amount is money at four decimals; of it the tenth of a ringgit is
    // kept and the last sen digit set to 5.
    return Exact((rate * SOCSOBandWage(value) / 100).ToCurrency()).ToCurrency(1, TRoundingMode::TowardZero) + 0.05_cur;
}

Currency Contribution(const TSOCSOCeiling& ceiling, int category, Currency rate, Currency value)
{
    switch (category) {
    case 1:
        return Category1(ceiling, rate, value);
    case 2:
        if (rate != EmployerRate)
            return Currency();
        if (!ceiling.Category2.IsZero() && value > ceiling.Wage)
            return ceiling.Category2;
        // Each side is rounded before subtracting: a wage of 250 gives 4.35 - 1.25 = 3.10.
        return Category1(ceiling, EmployerRate, value) - Category1(ceiling, EmployeeRate, value);
    default:
        return Currency();
    }
}

// A zero last amount makes category 2 use the difference above the ceiling, here 51.65 - 14.75 =
// 36.90.
const TSOCSOCeiling Ceiling2006 { 2900_cur, 14.75_cur, 51.65_cur, Currency() };
// The fixed 49.40 is needed because the difference would be 49.30.
const TSOCSOCeiling Ceiling2016 { 3900_cur, 19.75_cur, 69.05_cur, 49.40_cur };
const TSOCSOCeiling Ceiling2022 { 4900_cur, 24.75_cur, 86.65_cur, 61.90_cur };

void AddBand(const IRangeValueListPtr& list, Currency lower, Currency upper)
{
    list->Add(TRangeValue::New(TValueCurrency::New(lower), TValueCurrency::New(upper)));
}

} // namespace

void AddContributionBands(const IRangeValueListPtr& list, Currency lastLower, Currency openFrom)
{
    Currency lower = 0.01_cur;
    for (const TFixedRow& row : FixedRows) {
        AddBand(list, lower, row.Upper);
        lower = row.Upper + 0.01_cur;
    }
    // The caller must pass openFrom as lastLower + 100.01, or the list has a gap or an overlap.
    TEnumerator_CurrencyStep x(200_cur, lastLower, 100_cur);
    while (x.MoveNext())
        AddBand(list, x.GetCurrent() + 0.01_cur, x.GetCurrent() + 100_cur);
    AddBand(list, openFrom, 99999.99_cur);
}

Currency TSOCSOCalculator_2006::ValueOfEmployee(int category, Currency value)
{
    return Contribution(Ceiling2006, category, EmployeeRate, value);
}

Currency TSOCSOCalculator_2006::ValueOfEmployer(int category, Currency value)
{
    return Contribution(Ceiling2006, category, EmployerRate, value);
}

Currency TSOCSOCalculator_2016::ValueOfEmployee(int category, Currency value)
{
    return Contribution(Ceiling2016, category, EmployeeRate, value);
}

Currency TSOCSOCalculator_2016::ValueOfEmployer(int category, Currency value)
{
    return Contribution(Ceiling2016, category, EmployerRate, value);
}

Currency TSOCSOCalculator_2022::ValueOfEmployee(int category, Currency value)
{
    return Contribution(Ceiling2022, category, EmployeeRate, value);
}

Currency TSOCSOCalculator_2022::ValueOfEmployer(int category, Currency value)
{
    return Contribution(Ceiling2022, category, EmployerRate, value);
}

void TDataGenerator_SOCSO_2006::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddContributionBands(list, 2800_cur, 2900.01_cur);
}

void TDataGenerator_SOCSO_2016::VisitRangeValueList(const IRangeValueListPtr& list)
{
    // Lists 3,900.01-4,000 as a band of its own, although the calculator pays the fixed amounts
    // from 3,900.01 on.
    AddContributionBands(list, 3900_cur, 4000.01_cur);
}

void TDataGenerator_SOCSO_2022::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddContributionBands(list, 4900_cur, 5000.01_cur);
}
