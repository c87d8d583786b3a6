/*
 * Turns a wage into the EIS share of each party by replacing it with its band's wage and taking
 * the percent of that. Within a rule both shares come from the same sum, so they are equal; the
 * two rules differ in the ceiling they pass. The generators fill a range list through
 * AddContributionBands.
 */
#include "Payroll.Calc.MY.EIS.Rules.h"

#include "Exact.h"
#include "Payroll.Calc.MY.SOCSO.Rules.h"

namespace {

// The wage that stands for the wage's band, for a rule with this ceiling.
Currency BandWage(Currency value, Currency ceiling)
{
    if (value.Sign() <= 0)
        return Currency();
    const struct {
        Currency Upper, Wage;
    } fixedRows[] = {
        { 30_cur, 25_cur }, { 50_cur, 50_cur }, { 70_cur, 75_cur },
        { 100_cur, 100_cur }, { 140_cur, 125_cur }, { 200_cur, 175_cur },
    };
    if (value <= 200_cur) {
        for (const auto& row : fixedRows)
            if (value <= row.Upper)
                return row.Wage;
    }
    // Without this test the band wage would keep growing with the wage; the ceiling itself falls
    // through, and 4,000.00 gives the same 3,950.00.
    if (value > ceiling)
        return ceiling - 50_cur;
    const int64_t t = Exact(value).ToInt64(TRoundingMode::TowardZero);
    const Currency c = Currency::FromUnits(t - t % 100);
    // An exact multiple of 100 closes the band below: 300.00 gives 250.00, 300.01 gives 350.00.
    return value == c ? c - 50_cur : c + 50_cur;
}

Currency ContributionOf(Currency bandWage, Currency percent)
{
    return (bandWage * percent / 100).ToCurrency();
}

} // namespace

Currency TEISCalculator_2018::ValueOfEmployee(Currency value)
{
    return ContributionOf(BandWage(value, 4000_cur), FPercent);
}

Currency TEISCalculator_2018::ValueOfEmployer(Currency value)
{
    return ContributionOf(BandWage(value, 4000_cur), FPercent);
}

Currency TEISCalculator_2022::ValueOfEmployee(Currency value)
{
    return ContributionOf(BandWage(value, 5000_cur), FPercent);
}

Currency TEISCalculator_2022::ValueOfEmployer(Currency value)
{
    return ContributionOf(BandWage(value, 5000_cur), FPercent);
}

void TDataGenerator_EIS_2008::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddContributionBands(list, 3900_cur, 4000.01_cur);
}

void TDataGenerator_EIS_2022::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddContributionBands(list, 4900_cur, 5000.01_cur);
}
