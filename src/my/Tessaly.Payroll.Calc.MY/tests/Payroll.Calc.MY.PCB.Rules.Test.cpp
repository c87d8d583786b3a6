// The PCB schedule rule versions on their own: what makes each version
// differ from its neighbour (the band wage, the reliefs of a band, where the
// schedule ends and its excess rate, the rounding and the minimum), and the
// printed bands of each version. The versions price through the year's
// income-tax scale, which the real year plug-ins serve.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.PCB.Rules.h"
#include "Payroll.MY.Tax.Params.Rules.h"

namespace {

TEST(PCBScheduleRules, BandWageByVersion)
{
    // 2004: the lower end of the RM50 step; 2009: its middle (lower end +
    // 24); from 2014: up to a multiple of 5.
    const TPCBCalculator_2004 v2004(12);
    const TPCBCalculator_2009 v2009(2009, std::make_shared<TPayroll_MY_TaxParams_2009>(), 12);
    const TPCBCalculator_2014 v2014(2014, std::make_shared<TPayroll_MY_TaxParams_2014>(), 12);
    const TPCBCalculator_2020 v2020(2020, std::make_shared<TPayroll_MY_TaxParams_2020>(), 12);
    const struct {
        Currency wage, v2004, v2009, v5;
    } cases[] = {
        { 1000_cur, 951_cur, 975_cur, 1000_cur },
        { 1000.99_cur, 951_cur, 975_cur, 1000_cur }, // the sen do not count
        { 1001_cur, 1001_cur, 1025_cur, 1005_cur },
        { 1050_cur, 1001_cur, 1025_cur, 1050_cur },
        { 1051_cur, 1051_cur, 1075_cur, 1055_cur },
        { 1100_cur, 1051_cur, 1075_cur, 1100_cur },
        { 21000_cur, 20951_cur, 20975_cur, 21000_cur },
        { 0_cur, 1_cur, 25_cur, 0_cur },
        { -7_cur, 1_cur, 25_cur, 0_cur }, // no wage: the first band, which is taxed nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wage " << c.wage);
        EXPECT_EQ(v2004.CalcContributionWage(c.wage), c.v2004);
        EXPECT_EQ(v2009.CalcContributionWage(c.wage), c.v2009);
        EXPECT_EQ(v2014.CalcContributionWage(c.wage), c.v5);
        EXPECT_EQ(v2020.CalcContributionWage(c.wage), c.v5);
    }
}

TEST(PCBScheduleRules, ChargeableIncomeOfABand)
{
    // Band wage 3,000.00 (36,000.00 a year) with 2 children; category 1 never
    // counts children, only category 2 the spouse relief.
    const TPCBCalculator_2004 v2004(12);
    const TPCBCalculator_2009 v2009(2009, std::make_shared<TPayroll_MY_TaxParams_2009>(), 12);
    const TPCBCalculator_2016 v2016(2016, std::make_shared<TPayroll_MY_TaxParams_2016>(), 12);
    const struct {
        int category;
        Currency children, v2004, v2009, v2016;
    } cases[] = {
        { 1, 2_cur, 28000_cur, 28000_cur, 27000_cur },
        { 2, 2_cur, 23000_cur, 23000_cur, 19000_cur },
        { 3, 2_cur, 26000_cur, 26000_cur, 23000_cur },
        { 3, 1.5_cur, 26500_cur, 26500_cur, 24000_cur }, // a fraction of a child counts
        { 2, 0_cur, 25000_cur, 25000_cur, 23000_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << c.category << ", " << c.children << " children");
        EXPECT_EQ(v2004.CalcChargableIncome(c.category, 3000_cur, c.children), c.v2004);
        EXPECT_EQ(v2009.CalcChargableIncome(c.category, 3000_cur, c.children), c.v2009);
        EXPECT_EQ(v2016.CalcChargableIncome(c.category, 3000_cur, c.children), c.v2016);
    }
    // The 2004 version knows three categories only.
    try {
        v2004.CalcChargableIncome(4, 3000_cur, 0_cur);
        FAIL() << "category 4 accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid PCB Category: 4"));
    }
    TPCBCalculator_2004 calc(12);
    EXPECT_THROW(calc.ValueOf(0, 0_cur, 5000_cur), Exception);
}

TEST(PCBScheduleRules, Roundings)
{
    // From 2014: to the sen, then the nearest 5 sen, nothing below 1.00.
    const struct {
        Currency deduction, rounded;
    } fiveSen[] = {
        { 0.97_cur, 0_cur }, { 0.99_cur, 1_cur }, { 1.01_cur, 1_cur }, { 1.02_cur, 1_cur },
        { 1.03_cur, 1.05_cur }, { 1.04_cur, 1.05_cur }, { 1.06_cur, 1.05_cur }, { 1.07_cur, 1.05_cur },
        { 1.08_cur, 1.10_cur }, { 12.37_cur, 12.35_cur }, { 12.3749_cur, 12.35_cur },
        { 12.375_cur, 12.40_cur }, // half a sen goes up to 12.38
        { 0_cur, 0_cur }, { -3_cur, 0_cur },
    };
    for (const auto& c : fiveSen)
        EXPECT_EQ(TPCBScheduleRounding::To5Sen(c.deduction, 1_cur), c.rounded) << c.deduction;
    // 2004 and 2009: to the ringgit, half up; nothing below 20.00 or 10.00.
    const struct {
        Currency deduction, minimum, rounded;
    } ringgit[] = {
        { 9.50_cur, 10_cur, 10_cur }, { 9.49_cur, 10_cur, 0_cur }, { 10.4999_cur, 10_cur, 10_cur },
        { 19.50_cur, 20_cur, 20_cur }, { 19.4999_cur, 20_cur, 0_cur }, { 4427.5_cur, 10_cur, 4428_cur },
        { -10.5_cur, 10_cur, 0_cur },
    };
    for (const auto& c : ringgit)
        EXPECT_EQ(TPCBScheduleRounding::ToRinggit(c.deduction, c.minimum), c.rounded) << c.deduction;
}

TEST(PCBScheduleRules, MonthlyEPFAndMinimumByVersion)
{
    TPCBCalculator_2004 v2004(1);
    TPCBCalculator_2009 v2009(2010, std::make_shared<TPayroll_MY_TaxParams_2010>(), 1);
    TPCBCalculator_2020 v2020(2022, std::make_shared<TPayroll_MY_TaxParams_2022>(), 1);
    // The schedule's EPF maximum stays 500.00 although the yearly relief is
    // 4,000.00 from 2019.
    for (IPCBCalculator* c : std::initializer_list<IPCBCalculator*> { &v2004, &v2009, &v2020 })
        EXPECT_EQ(c->MaxEPF(), 500_cur);
    EXPECT_EQ(v2004.MinPCB(), 21_cur);
    EXPECT_EQ(v2009.MinPCB(), 0_cur);
    EXPECT_EQ(v2020.MinPCB(), 0_cur);
}

TEST(PCBScheduleRules, WhereEachScheduleEnds)
{
    // Above its last band a schedule adds the excess rate to the amount of
    // its top wage; the top wage of 2016 and 2020 rises for 11 children.
    TPCBCalculator_2009 v2010(2010, std::make_shared<TPayroll_MY_TaxParams_2010>(), 12);
    TPCBCalculator_2014 v2014(2014, std::make_shared<TPayroll_MY_TaxParams_2014>(), 12);
    TPCBCalculator_2015 v2015(2015, std::make_shared<TPayroll_MY_TaxParams_2015>(), 12);
    TPCBCalculator_2016 v2016(2016, std::make_shared<TPayroll_MY_TaxParams_2016>(), 12);
    TPCBCalculator_2020 v2020(2020, std::make_shared<TPayroll_MY_TaxParams_2020>(), 12);
    const struct {
        IPCBCalculator* calc;
        int category;
        Currency children, wage, deduction;
    } cases[] = {
        // 2010: 4,286.00 at 21,000.00 (band 20,975) plus 26 %, to the ringgit.
        { &v2010, 3, 0_cur, 21000_cur, 4286_cur },
        { &v2010, 3, 0_cur, 21000.99_cur, 4286_cur }, // still the last band
        { &v2010, 3, 0_cur, 21001_cur, 4286_cur },    // 0.26 rounds away
        { &v2010, 3, 0_cur, 35000_cur, 7926_cur },
        // 2014: the schedule ends at 11,070.00; 26 % above, to 5 sen.
        { &v2014, 1, 0_cur, 11070_cur, 1670.70_cur },
        { &v2014, 1, 0_cur, 11071_cur, 1670.95_cur }, // 1,670.96
        { &v2014, 1, 0_cur, 11072_cur, 1671.20_cur }, // 1,671.22
        // 2015: at 33,335.00, then 25 %.
        { &v2015, 2, 2_cur, 33335_cur, 6768.75_cur },
        { &v2015, 2, 2_cur, 33336_cur, 6769_cur },
        { &v2015, 2, 2_cur, 40000_cur, 8435_cur },
        // 2016: 87,000.00 lies above the schedule of 10 children (86,085.00
        // plus 28 % of 915.00) but within that of 11.
        { &v2016, 3, 10_cur, 86085_cur, 19981.30_cur },
        { &v2016, 3, 10_cur, 87000_cur, 20237.50_cur },
        { &v2016, 3, 11_cur, 87000_cur, 20190.85_cur },
        // 2020: 167,420.00 and 169,585.00 for 11 children, then 30 %.
        { &v2020, 1, 0_cur, 167420_cur, 43138.50_cur },
        { &v2020, 1, 0_cur, 167421_cur, 43138.80_cur },
        { &v2020, 3, 11_cur, 169585_cur, 43238_cur },
        { &v2020, 3, 11_cur, 169600_cur, 43242.50_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.calc->ValueOf(c.category, c.children, c.wage), c.deduction)
            << "category " << c.category << ", " << c.children << " children, wage " << c.wage;
}

TEST(PCBScheduleRules, LowestRowsOfTheFiveRinggitSchedules)
{
    // The first band of the printed schedule is where the deduction starts.
    TPCBCalculator_2014 v2014(2014, std::make_shared<TPayroll_MY_TaxParams_2014>(), 12);
    TPCBCalculator_2016 v2019(2019, std::make_shared<TPayroll_MY_TaxParams_2019>(), 12);
    EXPECT_EQ(v2014.ValueOf(1, 0_cur, 2571_cur), 1.15_cur);
    EXPECT_EQ(v2014.ValueOf(1, 0_cur, 2700_cur), 8.65_cur);
    EXPECT_EQ(v2019.ValueOf(1, 0_cur, 3141_cur), 1_cur);
    EXPECT_EQ(v2019.ValueOf(2, 1_cur, 3141_cur), 0_cur);
    EXPECT_EQ(v2019.ValueOf(1, 0_cur, 4666_cur), 130.25_cur);
}

TEST(PCBScheduleRules, StoredCategoryAndChildren)
{
    // The two-argument form prices at the stored category and children,
    // whatever its first argument; 1.5 children relieve one and a half.
    TPCBCalculator_2009 calc(2009, std::make_shared<TPayroll_MY_TaxParams_2009>(), 12);
    EXPECT_EQ(calc.GetCategory(), 1);
    EXPECT_EQ(calc.GetChildren(), 0_cur);
    calc.SetCategory(3);
    calc.SetChildren(1.5_cur);
    EXPECT_EQ(calc.GetCategory(), 3);
    EXPECT_EQ(calc.GetChildren(), 1.5_cur);
    EXPECT_EQ(calc.ValueOf(999_cur, 5151_cur), 318_cur);
    EXPECT_EQ(calc.ValueOf(-1_cur, 5151_cur), calc.ValueOf(3, 1.5_cur, 5151_cur));
    EXPECT_EQ(calc.ValueOf(3, 1_cur, 5151_cur), 326_cur);
    EXPECT_EQ(calc.ValueOf(3, 2_cur, 5151_cur), 310_cur);
}

struct TRows {
    int count;
    int firstLower, firstUpper, lastLower, lastUpper;
};

TRows RowsOf(const IVisitor_RangeValueListPtr& generator)
{
    const auto list = TRangeValueList::New();
    list->Accept(generator);
    TRows r {};
    r.count = list->Count();
    if (r.count > 0) {
        r.firstLower = list->Get(0)->GetLower()->AsVariant().AsInteger();
        r.firstUpper = list->Get(0)->GetUpper()->AsVariant().AsInteger();
        r.lastLower = list->Get(r.count - 1)->GetLower()->AsVariant().AsInteger();
        r.lastUpper = list->Get(r.count - 1)->GetUpper()->AsVariant().AsInteger();
    }
    return r;
}

TEST(PCBScheduleRules, PrintedBandsByVersion)
{
    const struct {
        const char* name;
        IPCBDataGeneratorFactoryPtr factory;
        int childBase;
        TRows rows;
    } cases[] = {
        // 2004: one wide first band, then RM50 bands; the child base is not read.
        { "2004", std::make_shared<TPCBDataGeneratorFactory_2004>(), 0, { 374, 2101, 2350, 20951, 21000 } },
        { "2004", std::make_shared<TPCBDataGeneratorFactory_2004>(), 11, { 374, 2101, 2350, 20951, 21000 } },
        { "2009", std::make_shared<TPCBDataGeneratorFactory_2009>(), 0, { 378, 2101, 2150, 20951, 21000 } },
        { "2009", std::make_shared<TPCBDataGeneratorFactory_2009>(), 15, { 378, 2101, 2150, 20951, 21000 } },
        { "2014", std::make_shared<TPCBDataGeneratorFactory_2014>(), 0, { 1700, 2571, 2575, 11066, 11070 } },
        { "2014", std::make_shared<TPCBDataGeneratorFactory_2014>(), 11, { 1517, 3486, 3490, 11066, 11070 } },
        { "2015", std::make_shared<TPCBDataGeneratorFactory_2015>(), 10, { 6097, 2851, 2855, 33331, 33335 } },
        { "2015", std::make_shared<TPCBDataGeneratorFactory_2015>(), 11, { 5914, 3766, 3770, 33331, 33335 } },
        { "2016", std::make_shared<TPCBDataGeneratorFactory_2016>(), 0, { 16647, 2851, 2855, 86081, 86085 } },
        { "2016", std::make_shared<TPCBDataGeneratorFactory_2016>(), 11, { 16614, 4686, 4690, 87751, 87755 } },
        { "2018", std::make_shared<TPCBDataGeneratorFactory_2018>(), 0, { 16589, 3141, 3145, 86081, 86085 } },
        { "2018", std::make_shared<TPCBDataGeneratorFactory_2018>(), 11, { 16556, 4976, 4980, 87751, 87755 } },
        { "2020", std::make_shared<TPCBDataGeneratorFactory_2020>(), 0, { 32856, 3141, 3145, 167416, 167420 } },
        { "2020", std::make_shared<TPCBDataGeneratorFactory_2020>(), 11, { 32922, 4976, 4980, 169581, 169585 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", child base " << c.childBase);
        const TRows r = RowsOf(c.factory->New(c.childBase));
        EXPECT_EQ(r.count, c.rows.count);
        EXPECT_EQ(r.firstLower, c.rows.firstLower);
        EXPECT_EQ(r.firstUpper, c.rows.firstUpper);
        EXPECT_EQ(r.lastLower, c.rows.lastLower);
        EXPECT_EQ(r.lastUpper, c.rows.lastUpper);
        // The custom range is the same in every version: one band per ringgit.
        const TRows custom = RowsOf(c.factory->NewCustom(2000, 2004));
        EXPECT_EQ(custom.count, 5);
        EXPECT_EQ(custom.firstLower, 2000);
        EXPECT_EQ(custom.lastUpper, 2004);
    }
}

TEST(PCBScheduleRules, BandsAreContiguous)
{
    // Every band starts one ringgit after the one before ends.
    const auto list = TRangeValueList::New();
    list->Accept(std::make_shared<TPCBDataGeneratorFactory_2004>()->New(0));
    for (int i = 1; i < list->Count(); ++i)
        ASSERT_EQ(list->Get(i)->GetLower()->AsVariant().AsInteger(), list->Get(i - 1)->GetUpper()->AsVariant().AsInteger() + 1) << i;
}

} // namespace
