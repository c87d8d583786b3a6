// The rule classes of the statute years on their own: EPF, SOCSO and EIS
// contributions and table bands, the income-tax scales and the tax
// parameters, against the worked values of the statutes.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.EIS.Rules.h"
#include "Payroll.Calc.MY.EPF.Rules.h"
#include "Payroll.Calc.MY.SOCSO.Rules.h"
#include "Payroll.Calc.MY.Tax.Rules.h"
#include "Payroll.MY.Tax.Params.Rules.h"
#include "Payroll.Calc.MY.EPF.DataGenerator.h"

namespace {

// Both limits belong to the band, so neighbours do not share a value: 30.00 closes one band and
// 30.01 opens the next.
struct TBand {
    Currency lower, upper;
};

// Collects what a generator produces as plain Currency pairs, in list order. The tests index the
// result, so that order matters.
std::vector<TBand> BandsOf(const IVisitor_RangeValueListPtr& generator)
{
    const auto list = TRangeValueList::New();
    // The list takes the generator as a visitor, and the generator fills it during this call;
    // before it the list is empty.
    list->Accept(generator);
    std::vector<TBand> r;
    for (int i = 0; i < list->Count(); ++i)
        r.push_back({ list->Get(i)->GetLower()->AsVariant().AsCurrency(), list->Get(i)->GetUpper()->AsVariant().AsCurrency() });
    return r;
}

// Up to 20,000.00 both versions price the upper end of the wage's band. Above it they part:
// 30,000.50 at 12 % is priced by 2004 as 30,100.00, giving 3,612, while 2011 takes the wage
// itself, 3,600.06, and raises it to 3,601.
TEST(EPFRules, ContributionByVersion)
{
    // The wages sit on both sides of each change of rule: 10.00 (nothing due up to here), 5,000.00
    // (steps of 20.00 become steps of 100.00) and 20,000.00 (where the versions part). Zero and
    // negative wages give zero.
    const struct {
        Currency wage, percent, v2004, v2011;
    } cases[] = {
        { 0_cur, 11_cur, 0_cur, 0_cur },
        { -100_cur, 11_cur, 0_cur, 0_cur },
        { 10_cur, 11_cur, 0_cur, 0_cur },
        { 10.01_cur, 11_cur, 3_cur, 3_cur },     // priced as 20.00: 2.20 up to 3
        { 20_cur, 11_cur, 3_cur, 3_cur },        // a multiple stays
        { 25_cur, 11_cur, 5_cur, 5_cur },        // 40.00: 4.40 up to 5
        { 5000_cur, 9_cur, 450_cur, 450_cur },   // still the 20.00 steps
        { 5000.01_cur, 9_cur, 459_cur, 459_cur }, // 100.00 steps: 5,100
        { 20000_cur, 11_cur, 2200_cur, 2200_cur }, // 2,200.0000 is whole: not raised
        { 20000.01_cur, 11_cur, 2211_cur, 2201_cur }, // 2004: the band 20,100; 2011: 2,200.0011 up to 2,201
        { 30000_cur, 12_cur, 3600_cur, 3600_cur },
        { 30000.50_cur, 12_cur, 3612_cur, 3601_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wage.ToString().toStdString());
        // The rate goes in through the constructor, so each case gets a new calculator and no rate
        // carries over from the case before.
        EXPECT_EQ(TEPFCalculator_2004(c.percent).ValueOf(c.wage), c.v2004);
        EXPECT_EQ(TEPFCalculator_2011(c.percent).ValueOf(c.wage), c.v2011);
    }
}

TEST(EPFRules, AmountIsMoneyBeforeItIsRaisedToTheRinggit)
{
    // wage * rate / 100 is held at four decimals (ties to even) and only
    // then raised to the whole ringgit: a fraction the money does not keep
    // raises nothing. Halved rates above 55 or 60, rates typed with two
    // decimals and wages with parts of a sen meet it above 20,000.00.
    const struct {
        // The first two rows show ties going to the even digit: 1,105.00005 drops to 1,105.0000
        // and is not raised, while 1,104.00015 goes up to 1,104.0002 and is raised to 1,105. The
        // 2004 column mostly differs because it prices the band wage: 20,100.00 at 5.5 % is
        // 1,105.50, so 1,106.
        Currency wage, percent, v2004, v2011;
    } cases[] = {
        { 20090.91_cur, 5.5_cur, 1106_cur, 1105_cur },    // 1,105.00005: the tie holds as 1,105.0000
        { 20072.73_cur, 5.5_cur, 1106_cur, 1105_cur },    // 1,104.00015: the tie holds as 1,104.0002
        { 20030.77_cur, 6.5_cur, 1307_cur, 1302_cur },    // 1,302.00005
        { 20092.31_cur, 6.5_cur, 1307_cur, 1307_cur },    // 1,306.00015
        { 20099.01_cur, 11.11_cur, 2234_cur, 2233_cur },  // 2,233.000011
        { 20000.0001_cur, 11_cur, 2211_cur, 2200_cur },   // 2,200.000011
        { 20000.0004_cur, 11_cur, 2211_cur, 2200_cur },   // 2,200.000044
        { 20000.0005_cur, 11_cur, 2211_cur, 2201_cur },   // 2,200.000055 holds as 2,200.0001
        { 20_cur, 130.0002_cur, 26_cur, 26_cur },         // a band wage: 26.00004
        { 20_cur, 130.0003_cur, 27_cur, 27_cur },         // 26.00006 holds as 26.0001
    };
    for (const auto& c : cases) {
        // Wage and rate are both named, since the same wage of 20.00 appears with two rates.
        SCOPED_TRACE(c.wage.ToString().toStdString() + " at " + c.percent.ToString().toStdString());
        EXPECT_EQ(TEPFCalculator_2004(c.percent).ValueOf(c.wage), c.v2004);
        EXPECT_EQ(TEPFCalculator_2011(c.percent).ValueOf(c.wage), c.v2011);
    }
}

TEST(EPFRules, RateOfTheCalculator)
{
    // Starts at 11 % so that the change shows: 1,000.00 would cost 110 at the old rate and costs
    // 120 at the new one.
    TEPFCalculator_2011 calc(11_cur);
    calc.SetPercent(12_cur);
    EXPECT_EQ(calc.GetPercent(), 12_cur);
    EXPECT_EQ(calc.ValueOf(1000_cur), 120_cur);
}

// Walks an enumerator to its end and keeps the rows. MoveNext has to come before each GetCurrent,
// because the enumerator starts in front of the first band. The walk uses the enumerator up:
// afterwards it stands on the last band. The 2012 rows are passed in here as well, through the
// 2004 type.
std::vector<IEPFItemPtr> RowsOf(TEnumerator_EPF_2004& rows)
{
    std::vector<IEPFItemPtr> r;
    while (rows.MoveNext())
        r.push_back(rows.GetCurrent());
    return r;
}

// Checks the printed EPF table: how many bands it has, that each is priced at its upper wage, and
// how the employer's rate is applied. The automatic rate is the subtle part, as it lifts 12 % to
// 13 % for wages up to 5,000.00.
TEST(EPFRules, TableRows)
{
    // One generator serves all the enumerators below, so each of them has to be able to produce
    // the full set of bands from it again.
    const auto generator = std::make_shared<TDataGenerator_EPF>();
    const struct {
        // At 5,000.00 the automatic 12 % gives 650, which is 13 %, and the chosen 12 % gives 600.
        // At 5,100.00 both give 612. An automatic 12.5 % is not lifted: 625, then 637.50 raised to
        // 638. A fixed amount is the same in each band and is not raised to the ringgit; no rate
        // gives zero.
        const char* name;
        IValuePtr employer;
        bool automatic;
        Currency at5000, at5100;
    } cases[] = {
        { "automatic 12 %", TValuePercent::New(12_cur), true, 650_cur, 612_cur },
        { "chosen 12 %", TValuePercent::New(12_cur), false, 600_cur, 612_cur },
        { "automatic 12.5 %", TValuePercent::New(12.5_cur), true, 625_cur, 638_cur },
        { "fixed amount", TValueCurrency::New(123.45_cur), true, 123.45_cur, 123.45_cur },
        { "no rate", nullptr, true, 0_cur, 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The calculator starts at 0 %, yet the rows come out priced at the given rates, so the
        // rate the calculator was built with does not count here.
        TEnumerator_EPF_2012 rows(std::make_shared<TEPFCalculator_2011>(0_cur), generator, TValuePercent::New(11_cur), c.employer, c.automatic);
        EXPECT_EQ(rows.GetCurrent(), nullptr); // before the first band
        const auto all = RowsOf(rows);
        // The lowest band, 250 bands of 20.00 up to 5,000.00 and 150 bands of 100.00 up to
        // 20,000.00 make 401. The assertion stops the test before the fixed indexes below could
        // read past a shorter list.
        ASSERT_EQ(all.size(), 401u);
        // After the end the position stays on the last band.
        EXPECT_EQ(rows.GetCurrent()->GetUpper(), 20000_cur);
        // Index 250 is the last band of the 20.00 steps and 251 the first of the 100.00 steps,
        // which is also where the automatic rate stops being lifted.
        EXPECT_EQ(all[250]->GetLower(), 4980.01_cur);
        EXPECT_EQ(all[250]->GetUpper(), 5000_cur);
        EXPECT_EQ(all[250]->GetEmployerEPF(), c.at5000);
        EXPECT_EQ(all[251]->GetEmployerEPF(), c.at5100);
        EXPECT_EQ(all[250]->GetEmployeeEPF(), 550_cur);
        // Priced at the band's upper wage.
        EXPECT_EQ(all[0]->GetEmployeeEPF(), 0_cur);
        // The band up to 20.00 at 11 % is 2.20, raised to 3.
        EXPECT_EQ(all[1]->GetEmployeeEPF(), 3_cur);
        EXPECT_EQ(all[400]->GetUpper(), 20000_cur);
        EXPECT_EQ(all[400]->GetEmployeeEPF(), 2200_cur);
    }
    // The 2004 rows know no automatic rate.
    TEnumerator_EPF_2004 rows2004(std::make_shared<TEPFCalculator_2004>(0_cur), generator, TValuePercent::New(11_cur), TValuePercent::New(12_cur));
    // The same band and rate as the automatic case above, which gave 650.
    EXPECT_EQ(RowsOf(rows2004)[250]->GetEmployerEPF(), 600_cur);
    // Without bands there are no rows.
    TEnumerator_EPF_2004 none(std::make_shared<TEPFCalculator_2004>(0_cur), nullptr, nullptr, nullptr);
    // A null generator is accepted and means an empty table; the first MoveNext already answers
    // false.
    EXPECT_FALSE(none.MoveNext());
}

// Within the 100.00 bands the contribution is priced at the middle of the band: 4,900.00 lies in
// the band from 4,800.01, so 4,850.00 gives 24.25 for the employee and 84.875 for the employer,
// which keeps 84.8 and ends in 5 as 84.85. In category 2 the employee pays nothing and the
// employer's amount is usually the category 1 employer share less the employee share.
TEST(SOCSORules, ContributionByVersion)
{
    // The calculators are shared by many cases in mixed order, so an answer must not depend on the
    // calls before it.
    const auto v2006 = std::make_shared<TSOCSOCalculator_2006>();
    const auto v2016 = std::make_shared<TSOCSOCalculator_2016>();
    const auto v2022 = std::make_shared<TSOCSOCalculator_2022>();
    // The 2016 version breaks the subtraction above its ceiling: 69.05 less 19.75 would be 49.30,
    // but the amount is fixed at 49.40. Categories other than 1 and 2 give zero for both shares
    // and do not throw, unlike the resident tax scales.
    const struct {
        const char* rule;
        ISOCSOCalculatorPtr calc;
        int category;
        Currency wage, employee, employer;
    } cases[] = {
        { "2022", v2022, 1, 1000_cur, 4.75_cur, 16.65_cur }, // band wage 950: 4.75 and 16.625
        { "2022", v2022, 1, 4900_cur, 24.25_cur, 84.85_cur },
        { "2022", v2022, 1, 4900.01_cur, 24.75_cur, 86.65_cur },
        { "2022", v2022, 2, 250_cur, 0_cur, 3.10_cur },      // 4.35 - 1.25
        { "2022", v2022, 2, 6000_cur, 0_cur, 61.90_cur },
        { "2006", v2006, 1, 250_cur, 1.25_cur, 4.35_cur },    // 4.375 keeps 4.3, ends in 5
        { "2006", v2006, 1, 300_cur, 1.25_cur, 4.35_cur },    // 300.00 is in the band up to 300
        { "2006", v2006, 1, 300.01_cur, 1.75_cur, 6.15_cur }, // 6.125 keeps 6.1, ends in 5
        { "2006", v2006, 1, 2900_cur, 14.25_cur, 49.85_cur },
        { "2006", v2006, 1, 2900.01_cur, 14.75_cur, 51.65_cur },
        { "2006", v2006, 2, 30000_cur, 0_cur, 36.90_cur },    // 51.65 - 14.75
        { "2016", v2016, 1, 3950_cur, 19.75_cur, 69.05_cur },
        { "2016", v2016, 2, 3950_cur, 0_cur, 49.40_cur },     // the fixed amount, not 49.30
        { "2016", v2016, 2, 3900_cur, 0_cur, 48.10_cur },     // at the ceiling: 67.35 - 19.25
        { "2016", v2016, 1, 30_cur, 0.10_cur, 0.40_cur },
        { "2016", v2016, 1, 0.01_cur, 0.10_cur, 0.40_cur },
        { "2016", v2016, 1, 200_cur, 0.85_cur, 2.95_cur },
        { "2016", v2016, 1, 200.01_cur, 1.25_cur, 4.35_cur },
        { "2016", v2016, 1, 0_cur, 0_cur, 0_cur },
        { "2016", v2016, 1, -5_cur, 0_cur, 0_cur },
        { "2016", v2016, 0, 2000_cur, 0_cur, 0_cur },
        { "2016", v2016, 3, 2000_cur, 0_cur, 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " category " + std::to_string(c.category) + " at " + c.wage.ToString().toStdString());
        EXPECT_EQ(c.calc->ValueOfEmployee(c.category, c.wage), c.employee);
        EXPECT_EQ(c.calc->ValueOfEmployer(c.category, c.wage), c.employer);
    }
}

// The counts follow from the limits: seven fixed bands up to 300.00, bands of 100.00 up to the
// last limit, and one open band. For 2006 that is 7 + 26 + 1 = 34, for 4,000.00 it is 7 + 37 + 1 =
// 45, for 5,000.00 it is 7 + 47 + 1 = 55.
TEST(SOCSORules, TableBands)
{
    const struct {
        const char* rule;
        IVisitor_RangeValueListPtr generator;
        size_t count;
        TBand lastRange, open;
    } cases[] = {
        { "2006", std::make_shared<TDataGenerator_SOCSO_2006>(), 34, { 2800.01_cur, 2900_cur }, { 2900.01_cur, 99999.99_cur } },
        { "2016", std::make_shared<TDataGenerator_SOCSO_2016>(), 45, { 3900.01_cur, 4000_cur }, { 4000.01_cur, 99999.99_cur } },
        { "2022", std::make_shared<TDataGenerator_SOCSO_2022>(), 55, { 4900.01_cur, 5000_cur }, { 5000.01_cur, 99999.99_cur } },
        { "EIS 2008", std::make_shared<TDataGenerator_EIS_2008>(), 45, { 3900.01_cur, 4000_cur }, { 4000.01_cur, 99999.99_cur } },
        { "EIS 2022", std::make_shared<TDataGenerator_EIS_2022>(), 55, { 4900.01_cur, 5000_cur }, { 5000.01_cur, 99999.99_cur } },
    };
    // The narrow bands at the bottom are the same for SOCSO and EIS in every version listed; only
    // the top of the table moves.
    const TBand fixedBands[] = {
        { 0.01_cur, 30_cur }, { 30.01_cur, 50_cur }, { 50.01_cur, 70_cur },
        { 70.01_cur, 100_cur }, { 100.01_cur, 140_cur }, { 140.01_cur, 200_cur }, { 200.01_cur, 300_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto bands = BandsOf(c.generator);
        // Has to be an assertion that ends the test, since the loops and the count - 2 index below
        // rely on the size.
        ASSERT_EQ(bands.size(), c.count);
        for (size_t i = 0; i < std::size(fixedBands); ++i) {
            EXPECT_EQ(bands[i].lower, fixedBands[i].lower) << i;
            EXPECT_EQ(bands[i].upper, fixedBands[i].upper) << i;
        }
        // Contiguous: each band starts one sen after the one before ends.
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].lower, bands[i - 1].upper + 0.01_cur) << i;
        // The band before the last is the final one of 100.00; the last is the open band, which
        // the table closes at 99,999.99.
        EXPECT_EQ(bands[c.count - 2].lower, c.lastRange.lower);
        EXPECT_EQ(bands[c.count - 2].upper, c.lastRange.upper);
        EXPECT_EQ(bands.back().lower, c.open.lower);
        EXPECT_EQ(bands.back().upper, c.open.upper);
    }
}

// The first two amounts add up and the third is taken off: 19.75 + 10.00 - 8.25 = 21.50.
TEST(SOCSORules, TaxDeductionOfARun)
{
    TSOCSOTaxDeductionCalculator_2016 relief;
    EXPECT_EQ(relief.ValueOf(19.75_cur, 10_cur, 8.25_cur), 21.50_cur);
    // The result is not held at zero: an amount to take off with nothing to set against it comes
    // out negative.
    EXPECT_EQ(relief.ValueOf(0_cur, 0_cur, 5_cur), -5_cur);
}

// Employer and employee pay the same share, so one column serves both. From 200.01 up it is 0.2 %
// of the band's middle: 300.01 lies in the band up to 400.00, and 350.00 gives 0.70. Above the top
// limit the share stays put, 7.90 in 2018 and 9.90 in 2022. The 2008 rule charges nothing at
// 3,000.00.
TEST(EISRules, ContributionByVersion)
{
    const auto v2018 = std::make_shared<TEISCalculator_2018>();
    const auto v2022 = std::make_shared<TEISCalculator_2022>();
    const struct {
        const char* rule;
        IEISCalculatorPtr calc;
        Currency wage, share;
    } cases[] = {
        { "2018", v2018, 0.01_cur, 0.05_cur },
        { "2018", v2018, 30_cur, 0.05_cur },
        { "2018", v2018, 30.01_cur, 0.10_cur },
        { "2018", v2018, 200_cur, 0.35_cur },
        { "2018", v2018, 200.01_cur, 0.50_cur },
        { "2018", v2018, 250_cur, 0.50_cur },
        { "2018", v2018, 300_cur, 0.50_cur },
        { "2018", v2018, 300.01_cur, 0.70_cur },
        { "2018", v2018, 4000_cur, 7.90_cur },
        { "2018", v2018, 4000.01_cur, 7.90_cur },
        { "2018", v2018, 10000_cur, 7.90_cur },
        { "2018", v2018, 0_cur, 0_cur },
        { "2018", v2018, -1_cur, 0_cur },
        { "2022", v2022, 4000.01_cur, 8.10_cur },
        { "2022", v2022, 5000_cur, 9.90_cur },
        { "2022", v2022, 5000.01_cur, 9.90_cur },
        { "2022", v2022, 200.01_cur, 0.50_cur },
        { "2008", std::make_shared<TEISCalculator_2008>(), 3000_cur, 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " at " + c.wage.ToString().toStdString());
        EXPECT_EQ(c.calc->ValueOfEmployee(c.wage), c.share);
        EXPECT_EQ(c.calc->ValueOfEmployer(c.wage), c.share);
    }
}

// The tax is the scale's amount less a rebate, which is twice as high in category 2, and the
// result may be negative. In the 2018 scale 5,001.00 is taxed 0.01, so it gives -399.99 in
// category 1 and -799.99 in category 2. The rebate ends after 35,000.00, hence the jump from
// 200.00 to 600.08 for one more ringgit.
TEST(TaxRules, ResidentScales)
{
    // Below the first band the answer is plain zero with no rebate, so 2,499.99 gives 0 where
    // 2,500.00 gives -350 in the 2008 scale. Incomes such as 5,000.50 fall between two
    // whole-ringgit limits and still belong to the lower band.
    const struct {
        const char* scale;
        TMY_TaxBands bands;
        int category;
        Currency income, tax;
    } cases[] = {
        { "2008", TMY_TaxBandTables::Resident_2008(), 1, 2499.99_cur, 0_cur },
        { "2008", TMY_TaxBandTables::Resident_2008(), 1, 2500_cur, -350_cur },
        { "2008", TMY_TaxBandTables::Resident_2008(), 1, 300000_cur, 68975_cur },
        { "2009", TMY_TaxBandTables::Resident_2009(), 1, 300000_cur, 68325_cur },
        { "2010", TMY_TaxBandTables::Resident_2010(), 1, 300000_cur, 66325_cur },
        { "2009", TMY_TaxBandTables::Resident_2009(), 1, 5000.50_cur, -374.995_cur }, // band 1 up to 5,001
        { "2009", TMY_TaxBandTables::Resident_2009(), 2, 5001_cur, -774.97_cur },
        { "2013", TMY_TaxBandTables::Resident_2013(), 1, 4000_cur, -400_cur },
        { "2013", TMY_TaxBandTables::Resident_2013(), 2, 4000_cur, -800_cur },
        { "2013", TMY_TaxBandTables::Resident_2013(), 3, 4000_cur, -400_cur },
        { "2013", TMY_TaxBandTables::Resident_2013(), 1, 10000_cur, -300_cur },
        { "2014", TMY_TaxBandTables::Resident_2014(), 1, 2499.99_cur, 0_cur },
        { "2014", TMY_TaxBandTables::Resident_2014(), 2, 2500_cur, -800_cur },
        { "2014", TMY_TaxBandTables::Resident_2014(), 1, 5000.50_cur, -400_cur },
        { "2014", TMY_TaxBandTables::Resident_2014(), 1, 5001_cur, -399.98_cur },
        { "2015", TMY_TaxBandTables::Resident_2015(), 1, 400001_cur, 84650.25_cur },
        { "2016", TMY_TaxBandTables::Resident_2016(), 1, 600000_cur, 134650_cur },
        { "2016", TMY_TaxBandTables::Resident_2016(), 1, 600001_cur, 134650.26_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 1, 5000_cur, 0_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 1, 5001_cur, -399.99_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 3, 5001_cur, -399.99_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 2, 5001_cur, -799.99_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 1, 35000_cur, 200_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 1, 35001_cur, 600.08_cur },
        { "2018", TMY_TaxBandTables::Resident_2018(), 2, 1000001_cur, 237650.28_cur },
        { "2020", TMY_TaxBandTables::Resident_2020(), 1, 60000_cur, 3200_cur },
        { "2021", TMY_TaxBandTables::Resident_2021(), 1, 35000_cur, 200_cur },
        { "2021", TMY_TaxBandTables::Resident_2021(), 1, 35001_cur, 600.08_cur },
        { "2021", TMY_TaxBandTables::Resident_2021(), 1, 60000_cur, 3100_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 5000_cur, 0_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 5000.50_cur, 0_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 5001_cur, -399.99_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 10000_cur, -350_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 15000_cur, -300_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 2, 15000_cur, -700_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 35001_cur, 600.06_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 50000_cur, 1500_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 60000_cur, 2600_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 1, 100001_cur, 9400.25_cur },
        { "2023-06", TMY_TaxBandTables::Resident_202306(), 2, 100001_cur, 9400.25_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " category " + std::to_string(c.category) + " at " + c.income.ToString().toStdString());
        // One calculator class prices all the scales; what changes from year to year is only the
        // band table given to it.
        TMY_TaxCalculator_2004 calc(c.bands);
        EXPECT_EQ(calc.ValueOf(c.category, c.income), c.tax);
    }
}

// Checks the three values handed back beside the tax. They are the parts of the sum: (300,000 -
// 250,000) * 0.245 + 47,900 = 60,150.
TEST(TaxRules, ResidentBandOutputs)
{
    TMY_TaxCalculator_2004 calc(TMY_TaxBandTables::Resident_2015());
    // Preset to 1 so that an untouched output can be told from one that was set to zero.
    Currency M = 1_cur, R = 1_cur, B = 1_cur;
    // Below the first band: no tax, the outputs untouched.
    EXPECT_EQ(calc.ValueOf(2, M, 5000_cur, R, B), 0_cur);
    EXPECT_EQ(M, 1_cur);
    EXPECT_EQ(R, 1_cur);
    EXPECT_EQ(B, 1_cur);
    EXPECT_EQ(calc.ValueOf(2, M, 300000_cur, R, B), 60150_cur);
    EXPECT_EQ(M, 250000_cur);
    EXPECT_EQ(R, 0.245_cur);
    EXPECT_EQ(B, 47900_cur);
    EXPECT_EQ(calc.ValueOf(2, M, 20001_cur, R, B), -649.95_cur);
    // The base amount already has the category's rebate taken off: 150 - 800 = -650, and one
    // ringgit at 5 % brings the tax to -649.95.
    EXPECT_EQ(B, -650_cur);
    // The categories run from 1 to 3, and the values just outside are refused with an exception
    // instead of being priced as zero.
    EXPECT_THROW(calc.ValueOf(0, 50000_cur), EArgumentOutOfRange);
    EXPECT_THROW(calc.ValueOf(4, 50000_cur), EArgumentOutOfRange);
}

// All five schemes charge 15 %; they differ in whether a rebate applies. With it, 35,000.00 in
// category 2 is 5,250 - 800 = 4,450, and from 35,001.00 the rebate is gone, giving 5,250.15.
// Without it, 10,000.00 is simply 1,500.
TEST(TaxRules, FlatRateScales)
{
    const auto rep = std::make_shared<TMY_TaxCalculator_REP_2012>(TMY_TaxBandTables::FlatWithRebate());
    const auto irda2012 = std::make_shared<TMY_TaxCalculator_IRDA_2012>(TMY_TaxBandTables::FlatWithoutRebate());
    const auto irda2022 = std::make_shared<TMY_TaxCalculator_IRDA_2022>(TMY_TaxBandTables::FlatWithRebate());
    const auto csuite2023 = std::make_shared<TMY_TaxCalculator_CSuite_2023>(TMY_TaxBandTables::FlatWithRebate());
    const auto csuite2024 = std::make_shared<TMY_TaxCalculator_CSuite_2024>(TMY_TaxBandTables::FlatWithoutRebate());
    using TCalc = std::function<Currency(int, Currency&, Currency, Currency&)>;
    // The calculators are different classes, so each is wrapped in a function of one signature to
    // fit the table. The lambda captures the shared pointer by value and so keeps its calculator
    // alive. The order of the arguments is category, rate, income, rebate.
    auto of = [](auto calc) -> TCalc { return [calc](int c, Currency& r, Currency i, Currency& b) { return calc->ValueOf(c, r, i, b); }; };
    const struct {
        const char* scheme;
        TCalc calc;
        int category;
        Currency income, tax, rebate;
    } cases[] = {
        { "REP", of(rep), 2, 30000_cur, 3700_cur, 800_cur },
        { "REP", of(rep), 2, 35000_cur, 4450_cur, 800_cur },
        { "REP", of(rep), 1, 35000_cur, 4850_cur, 400_cur },
        { "REP", of(rep), 3, 35000_cur, 4850_cur, 400_cur },
        { "REP", of(rep), 2, 35001_cur, 5250.15_cur, 0_cur },
        { "REP", of(rep), 2, 40000_cur, 6000_cur, 0_cur },
        { "REP", of(rep), 2, 10000_cur, 700_cur, 800_cur },
        { "REP", of(rep), 1, 0.50_cur, 0_cur, -1_cur },
        { "IRDA 2012", of(irda2012), 2, 10000_cur, 1500_cur, 0_cur },
        { "IRDA 2012", of(irda2012), 1, 200000_cur, 30000_cur, 0_cur },
        { "IRDA 2012", of(irda2012), 9, 1_cur, 0.15_cur, 0_cur }, // the category is not read
        { "IRDA 2022", of(irda2022), 2, 10000_cur, 700_cur, 800_cur },
        { "C-suite 2023", of(csuite2023), 2, 10000_cur, 700_cur, 800_cur },
        { "C-suite 2024", of(csuite2024), 2, 10000_cur, 1500_cur, 0_cur },
        { "C-suite 2024", of(csuite2024), 1, 40000_cur, 6000_cur, 0_cur },
        { "C-suite 2024", of(csuite2024), 1, 0.99_cur, 0_cur, -1_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scheme) + " category " + std::to_string(c.category) + " at " + c.income.ToString().toStdString());
        // An impossible value goes in for both outputs, so a case expecting a rebate of -1 checks
        // that an income below 1.00 leaves them alone.
        Currency R = -1_cur, B = -1_cur;
        EXPECT_EQ(c.calc(c.category, R, c.income, B), c.tax);
        EXPECT_EQ(B, c.rebate);
        // Zero tax stands for "no band found" here. That holds for the listed cases; a new case
        // whose rebate exactly cancels its tax would need another test.
        EXPECT_EQ(R, c.tax.IsZero() ? -1_cur : 0.15_cur);
    }
}

// Reads each version through the interface, so the numbers are checked together with the getter
// that serves them; a swapped pair in a positional row shows up here.
TEST(TaxRules, ParametersByVersion)
{
    // Child, excess rate, compensation exemption, individual, monthly and
    // yearly EPF cap, disabled, disabled spouse, spouse, non-resident rate,
    // minimum deduction, minimum net deduction.
    struct TRow {
        const char* version;
        IPayroll_MY_TaxParamsPtr params;
        // The monthly cap stands before the yearly one here, although the version rows store only
        // the yearly one: 4,000.00 / 12 is held as 333.3333.
        Currency values[12];
    };
    const TRow rows[] = {
        { "2009", std::make_shared<TPayroll_MY_TaxParams_2009>(), { 1000_cur, 0.27_cur, 10000_cur, 8000_cur, 500_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.27_cur, 10_cur, 10_cur } },
        { "2010", std::make_shared<TPayroll_MY_TaxParams_2010>(), { 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 500_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 10_cur, 10_cur } },
        { "2014", std::make_shared<TPayroll_MY_TaxParams_2014>(), { 1000_cur, 0.26_cur, 10000_cur, 9000_cur, 500_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.26_cur, 1_cur, 1_cur } },
        { "2015", std::make_shared<TPayroll_MY_TaxParams_2015>(), { 1000_cur, 0.25_cur, 10000_cur, 9000_cur, 500_cur, 6000_cur, 6000_cur, 3500_cur, 3000_cur, 0.25_cur, 10_cur, 1_cur } },
        { "2016", std::make_shared<TPayroll_MY_TaxParams_2016>(), { 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 500_cur, 6000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur } },
        { "2019", std::make_shared<TPayroll_MY_TaxParams_2019>(), { 2000_cur, 0.28_cur, 10000_cur, 9000_cur, 333.3333_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.28_cur, 10_cur, 1_cur } },
        { "2020", std::make_shared<TPayroll_MY_TaxParams_2020>(), { 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 333.3333_cur, 4000_cur, 6000_cur, 3500_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur } },
        { "2021", std::make_shared<TPayroll_MY_TaxParams_2021>(), { 2000_cur, 0.30_cur, 20000_cur, 9000_cur, 333.3333_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur } },
        { "2022", std::make_shared<TPayroll_MY_TaxParams_2022>(), { 2000_cur, 0.30_cur, 10000_cur, 9000_cur, 333.3333_cur, 4000_cur, 6000_cur, 5000_cur, 4000_cur, 0.30_cur, 10_cur, 1_cur } },
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.version);
        const auto& p = r.params;
        // The order has to match the value columns above. The flags are set so that each relief is
        // granted: true for the two disabled reliefs, false for the spouse, whose flag means no
        // relief.
        const Currency actual[12] = { p->GetChildRelief(), p->GetScheduleExcessRate(), p->GetCompensationExemption(),
            p->GetIndividualRelief(), p->GetEPFReliefMonthly(), p->GetEPFReliefYearly(), p->GetDisabledRelief(true),
            p->GetDisabledSpouseRelief(true), p->GetSpouseRelief(false), p->GetNonResidentRate(), p->GetMinimumSTD(),
            p->GetMinimumNetSTD() };
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(actual[i], r.values[i]) << "getter " << i + 1;
        // The flags: no relief without them, no spouse relief with it.
        EXPECT_EQ(p->GetDisabledRelief(false), 0_cur);
        EXPECT_EQ(p->GetDisabledSpouseRelief(false), 0_cur);
        // Checked for each version, as a relief withheld by its flag must be zero whatever the row
        // holds.
        EXPECT_EQ(p->GetSpouseRelief(true), 0_cur);
    }
}

} // namespace
