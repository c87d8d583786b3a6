/*
 * Computes yearly income tax by finding the income's band in a table and applying that band's rate
 * and amount. The tables are written as rows, which Table turns into the parallel columns the
 * calculators index with one shared position. The resident calculator taxes the part above M and
 * adds B, whereas the flat-rate one taxes the whole income and subtracts B, so a table made for
 * one does not suit the other. Neither floors its result at 0.
 */
#include "Payroll.Calc.MY.Tax.Rules.h"

#include "Exact.h"

namespace {

// The number of leading entries of P that are not above the income (the scan
// stops at the first entry above it).
size_t BandCount(const std::vector<Currency>& P, Currency income)
{
    // Needs P in ascending order. An income equal to an entry belongs to that band, and one
    // between two entries to the lower: 5,000.50 is still below a band starting at 5,001. A count
    // of 0 means no band applies.
    size_t n = 0;
    while (n < P.size() && P[n] <= income)
        ++n;
    return n;
}

const std::vector<Currency>& AmountsOf(const TMYTaxCategoryArray& B, int category)
{
    // Categories count from 1, the array from 0; the check keeps the index within its three
    // entries.
    if (category < 1 || category > 3)
        throw EArgumentOutOfRange(QStringLiteral("Invalid tax category: %1").arg(category));
    return B[size_t(category - 1)];
}

// One band of a table: lowest income, base, rate %, amount of categories 1
// and 3, amount of category 2.
struct TBandRow {
    Currency P, M, R, B1, B2;
};

TMY_TaxBands Table(std::initializer_list<TBandRow> rows)
{
    TMY_TaxBands t;
    for (const TBandRow& r : rows) {
        t.P.push_back(r.P);
        t.M.push_back(r.M);
        t.R.push_back(r.R);
        t.B[0].push_back(r.B1);
        t.B[1].push_back(r.B2);
    }
    // Rows carry two amounts for three categories, so category 3 gets a copy of category 1's.
    t.B[2] = t.B[0];
    return t;
}

} // namespace

TMY_TaxCalculator_2004::TMY_TaxCalculator_2004(std::vector<Currency> P, std::vector<Currency> M, std::vector<Currency> R, TMYTaxCategoryArray B)
    : FP(std::move(P))
    , FM(std::move(M))
    , FR(std::move(R))
    , FB(std::move(B))
{
    // The band position is found in P and then used unchecked in the other arrays, so a shorter
    // one would be read past its end.
    TESSALY_ASSERT(FM.size() == FP.size() && FR.size() == FP.size() && FB[0].size() == FP.size() && FB[1].size() == FP.size()
            && FB[2].size() == FP.size(),
        "Tax band arrays differ in length");
}

Currency TMY_TaxCalculator_2004::ValueOf(int category, Currency chargeableIncome)
{
    Currency M, R, B;
    return ValueOf(category, M, chargeableIncome, R, B);
}

// Below the first band M, R and B are left untouched, so callers that show them must initialise
// them.
Currency TMY_TaxCalculator_2004::ValueOf(int category, Currency& M, Currency chargeableIncome, Currency& R, Currency& B)
{
    // Looked up before the band, so an invalid category throws even for an income below the first
    // band.
    const std::vector<Currency>& amounts = AmountsOf(FB, category);
    const size_t n = BandCount(FP, chargeableIncome);
    if (n == 0)
        return Currency();
    const size_t i = n - 1;
    M = FM[i];
    // Handed out as a fraction, 24.5 becoming 0.245, while the tax below uses the percentage
    // itself.
    R = (FR[i] / 100).ToCurrency();
    B = amounts[i];
    // On the 2021 scale 60,000 in category 1 falls in the band from 50,001: 10,000 at 13 % is
    // 1,300, plus 1,800 gives 3,100. Conversion to four decimals comes once, at the end.
    return ((chargeableIncome - FM[i]) * FR[i] / 100 + Exact(amounts[i])).ToCurrency();
}

// With FlatWithRebate, 30,000 in category 2 gives 4,500 less 800, or 3,700, and 40,000 gives
// 6,000. A small income can go negative: 2,000 in category 1 gives 300 less 400.
template <class I, bool Rebate>
Currency TMY_TaxCalculator_FlatRate<I, Rebate>::ValueOf(int category, Currency& R, Currency chargeableIncome, Currency& B)
{
    const size_t n = BandCount(FP, chargeableIncome);
    if (n == 0)
        return Currency();
    const size_t i = n - 1;
    R = (FR[i] / 100).ToCurrency();
    // Set before the return line, which subtracts it. The category is checked just in the rebate
    // variant, and there not for an income below the first band.
    B = Rebate ? AmountsOf(FB, category)[i] : Currency();
    return (chargeableIncome * FR[i] / 100 - Exact(B)).ToCurrency();
}

// The template's body is in this source file, so each pairing of interface and rebate used
// elsewhere must be instantiated here or it will not link.
template class TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_IRDA, false>;
template class TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_IRDA, true>;
template class TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_REP, true>;
template class TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_CSuite, true>;
template class TMY_TaxCalculator_FlatRate<IMY_TaxCalculator_CSuite, false>;

// Each B follows from the row before. At 20,000 it is -325 plus 15,000 at 3 %, or 125. At 35,000
// the sum would be 1,175, but the rebate of 350 ends there, which gives 1,525 for all categories.
// A changed rate therefore shifts the amounts of the later bands.
TMY_TaxBands TMY_TaxBandTables::Resident_2008()
{
    return Table({
        { 2500_cur, 2500_cur, 1_cur, -350_cur, -700_cur },
        { 5001_cur, 5000_cur, 3_cur, -325_cur, -675_cur },
        { 20001_cur, 20000_cur, 7_cur, 125_cur, -225_cur },
        { 35001_cur, 35000_cur, 13_cur, 1525_cur, 1525_cur },
        { 50001_cur, 50000_cur, 19_cur, 3475_cur, 3475_cur },
        { 70001_cur, 70000_cur, 24_cur, 7275_cur, 7275_cur },
        { 100001_cur, 100000_cur, 27_cur, 14475_cur, 14475_cur },
        { 250001_cur, 250000_cur, 28_cur, 54975_cur, 54975_cur },
    });
}

// Against 2008 the rebate in category 1 rises from 350 to 400, the band from 35,001 drops to 12 %
// and the one from 250,001 goes.
TMY_TaxBands TMY_TaxBandTables::Resident_2009()
{
    return Table({
        { 2500_cur, 2500_cur, 1_cur, -400_cur, -800_cur },
        { 5001_cur, 5000_cur, 3_cur, -375_cur, -775_cur },
        { 20001_cur, 20000_cur, 7_cur, 75_cur, -325_cur },
        { 35001_cur, 35000_cur, 12_cur, 1525_cur, 1525_cur },
        { 50001_cur, 50000_cur, 19_cur, 3325_cur, 3325_cur },
        { 70001_cur, 70000_cur, 24_cur, 7125_cur, 7125_cur },
        { 100001_cur, 100000_cur, 27_cur, 14325_cur, 14325_cur },
    });
}

// The lower top rate changes no B, as no band follows it.
TMY_TaxBands TMY_TaxBandTables::Resident_2010()
{
    return Table({
        { 2500_cur, 2500_cur, 1_cur, -400_cur, -800_cur },
        { 5001_cur, 5000_cur, 3_cur, -375_cur, -775_cur },
        { 20001_cur, 20000_cur, 7_cur, 75_cur, -325_cur },
        { 35001_cur, 35000_cur, 12_cur, 1525_cur, 1525_cur },
        { 50001_cur, 50000_cur, 19_cur, 3325_cur, 3325_cur },
        { 70001_cur, 70000_cur, 24_cur, 7125_cur, 7125_cur },
        { 100001_cur, 100000_cur, 26_cur, 14325_cur, 14325_cur },
    });
}

// The 0 % band still matters: an income from 2,500 to 5,000 yields the bare rebate, -400 or -800,
// instead of no band.
TMY_TaxBands TMY_TaxBandTables::Resident_2013()
{
    return Table({
        { 2500_cur, 2500_cur, 0_cur, -400_cur, -800_cur },
        { 5001_cur, 5000_cur, 2_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 6_cur, -100_cur, -500_cur },
        { 35001_cur, 35000_cur, 11_cur, 1200_cur, 1200_cur },
        { 50001_cur, 50000_cur, 19_cur, 2850_cur, 2850_cur },
        { 70001_cur, 70000_cur, 24_cur, 6650_cur, 6650_cur },
        { 100001_cur, 100000_cur, 26_cur, 13850_cur, 13850_cur },
    });
}

// A separate copy of the 2013 rows: an edit to one table does not reach the other.
TMY_TaxBands TMY_TaxBandTables::Resident_2014()
{
    // The 2013 scale held through 2014.
    return Table({
        { 2500_cur, 2500_cur, 0_cur, -400_cur, -800_cur },
        { 5001_cur, 5000_cur, 2_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 6_cur, -100_cur, -500_cur },
        { 35001_cur, 35000_cur, 11_cur, 1200_cur, 1200_cur },
        { 50001_cur, 50000_cur, 19_cur, 2850_cur, 2850_cur },
        { 70001_cur, 70000_cur, 24_cur, 6650_cur, 6650_cur },
        { 100001_cur, 100000_cur, 26_cur, 13850_cur, 13850_cur },
    });
}

// Starts at 5,001, so a lower income gets 0 rather than a negative rebate.
TMY_TaxBands TMY_TaxBandTables::Resident_2015()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 5_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 10_cur, 900_cur, 900_cur },
        { 50001_cur, 50000_cur, 16_cur, 2400_cur, 2400_cur },
        { 70001_cur, 70000_cur, 21_cur, 5600_cur, 5600_cur },
        { 100001_cur, 100000_cur, 24_cur, 11900_cur, 11900_cur },
        { 250001_cur, 250000_cur, 24.5_cur, 47900_cur, 47900_cur },
        { 400001_cur, 400000_cur, 25_cur, 84650_cur, 84650_cur },
    });
}

// The 2015 rows plus two bands; 134,650 is 84,650 plus 200,000 at 25 %.
TMY_TaxBands TMY_TaxBandTables::Resident_2016()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 5_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 10_cur, 900_cur, 900_cur },
        { 50001_cur, 50000_cur, 16_cur, 2400_cur, 2400_cur },
        { 70001_cur, 70000_cur, 21_cur, 5600_cur, 5600_cur },
        { 100001_cur, 100000_cur, 24_cur, 11900_cur, 11900_cur },
        { 250001_cur, 250000_cur, 24.5_cur, 47900_cur, 47900_cur },
        { 400001_cur, 400000_cur, 25_cur, 84650_cur, 84650_cur },
        { 600001_cur, 600000_cur, 26_cur, 134650_cur, 134650_cur },
        { 1000001_cur, 1000000_cur, 28_cur, 238650_cur, 238650_cur },
    });
}

// Lower rates from 20,001 to 70,000 save 300, 600 and 400 per band, so each B from the band at
// 70,001 on is 1,000 less than in 2016.
TMY_TaxBands TMY_TaxBandTables::Resident_2018()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 3_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 8_cur, 600_cur, 600_cur },
        { 50001_cur, 50000_cur, 14_cur, 1800_cur, 1800_cur },
        { 70001_cur, 70000_cur, 21_cur, 4600_cur, 4600_cur },
        { 100001_cur, 100000_cur, 24_cur, 10900_cur, 10900_cur },
        { 250001_cur, 250000_cur, 24.5_cur, 46900_cur, 46900_cur },
        { 400001_cur, 400000_cur, 25_cur, 83650_cur, 83650_cur },
        { 600001_cur, 600000_cur, 26_cur, 133650_cur, 133650_cur },
        { 1000001_cur, 1000000_cur, 28_cur, 237650_cur, 237650_cur },
    });
}

// Adds the band from 2,000,001; its B is 237,650 plus 1,000,000 at 28 %.
TMY_TaxBands TMY_TaxBandTables::Resident_2020()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 3_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 8_cur, 600_cur, 600_cur },
        { 50001_cur, 50000_cur, 14_cur, 1800_cur, 1800_cur },
        { 70001_cur, 70000_cur, 21_cur, 4600_cur, 4600_cur },
        { 100001_cur, 100000_cur, 24_cur, 10900_cur, 10900_cur },
        { 250001_cur, 250000_cur, 24.5_cur, 46900_cur, 46900_cur },
        { 400001_cur, 400000_cur, 25_cur, 83650_cur, 83650_cur },
        { 600001_cur, 600000_cur, 26_cur, 133650_cur, 133650_cur },
        { 1000001_cur, 1000000_cur, 28_cur, 237650_cur, 237650_cur },
        { 2000001_cur, 2000000_cur, 30_cur, 517650_cur, 517650_cur },
    });
}

// One point less on the 20,000 above 50,000 takes 200 off every later B.
TMY_TaxBands TMY_TaxBandTables::Resident_2021()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 3_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 8_cur, 600_cur, 600_cur },
        { 50001_cur, 50000_cur, 13_cur, 1800_cur, 1800_cur },
        { 70001_cur, 70000_cur, 21_cur, 4400_cur, 4400_cur },
        { 100001_cur, 100000_cur, 24_cur, 10700_cur, 10700_cur },
        { 250001_cur, 250000_cur, 24.5_cur, 46700_cur, 46700_cur },
        { 400001_cur, 400000_cur, 25_cur, 83450_cur, 83450_cur },
        { 600001_cur, 600000_cur, 26_cur, 133450_cur, 133450_cur },
        { 1000001_cur, 1000000_cur, 28_cur, 237450_cur, 237450_cur },
        { 2000001_cur, 2000000_cur, 30_cur, 517450_cur, 517450_cur },
    });
}

// The bands from 250,001 and 1,000,001 are merged into their neighbours, so the B at 400,000 spans
// 300,000 at 25 %: 9,400 plus 75,000.
TMY_TaxBands TMY_TaxBandTables::Resident_202306()
{
    return Table({
        { 5001_cur, 5000_cur, 1_cur, -400_cur, -800_cur },
        { 20001_cur, 20000_cur, 3_cur, -250_cur, -650_cur },
        { 35001_cur, 35000_cur, 6_cur, 600_cur, 600_cur },
        { 50001_cur, 50000_cur, 11_cur, 1500_cur, 1500_cur },
        { 70001_cur, 70000_cur, 19_cur, 3700_cur, 3700_cur },
        { 100001_cur, 100000_cur, 25_cur, 9400_cur, 9400_cur },
        { 400001_cur, 400000_cur, 26_cur, 84400_cur, 84400_cur },
        { 600001_cur, 600000_cur, 28_cur, 136400_cur, 136400_cur },
        { 2000001_cur, 2000000_cur, 30_cur, 528400_cur, 528400_cur },
    });
}

// M is a filler, as the flat-rate calculator does not take it.
TMY_TaxBands TMY_TaxBandTables::FlatWithoutRebate()
{
    return Table({ { 1_cur, Currency(), 15_cur, Currency(), Currency() } });
}

// Both rows have the same rate; the second exists to end the rebate. The amounts are positive
// because this calculator subtracts them.
TMY_TaxBands TMY_TaxBandTables::FlatWithRebate()
{
    return Table({
        { 1_cur, Currency(), 15_cur, 400_cur, 800_cur },
        { 35001_cur, Currency(), 15_cur, Currency(), Currency() },
    });
}
