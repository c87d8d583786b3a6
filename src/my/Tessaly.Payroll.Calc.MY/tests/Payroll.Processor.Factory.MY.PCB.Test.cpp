// The PCB products of the statute years through the real loader: which
// schedule version and scale each year and pay period gets (told apart by
// what it computes), the printed schedule walked with a year's real
// calculator and bands, the schedule method of the newest years, and the
// 2008 plug-in's own PCB on a bonus or director's fee.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.h"
#include "Payroll.Processor.Factory.MY.h"
#include "Payroll.Calc.MY.PCB.DataGenerator.h"
#include "Payroll.Calc.MY.PCB.Iterator.h"

namespace {

TEST(StatuteYearsPCB, ScheduleVersionByYearAndPeriod)
{
    // Each wage lies at or just above the end of a version's schedule, where
    // the versions and their scales part.
    const struct {
        int year, month, category;
        Currency children, wage, deduction;
    } cases[] = {
        { 2005, 12, 1, 0_cur, 10000_cur, 1170_cur },      // the 2008 rules: 80 % up to 10,000.00
        { 2008, 12, 1, 0_cur, 10001_cur, 1477_cur },
        { 2009, 12, 1, 0_cur, 4100_cur, 186_cur },        // middle of the RM50 band
        { 2010, 12, 3, 0_cur, 35000_cur, 7926_cur },      // above 21,000.00 at 26 %
        { 2013, 12, 3, 0_cur, 35000_cur, 7886_cur },      // the 2013 scale
        { 2014, 12, 1, 0_cur, 11071_cur, 1670.95_cur },   // to 5 sen, above 11,070.00
        { 2015, 12, 2, 2_cur, 33336_cur, 6769_cur },
        { 2016, 12, 3, 11_cur, 87000_cur, 20190.85_cur }, // within the 11-children schedule
        { 2017, 12, 3, 11_cur, 87000_cur, 20190.85_cur },
        { 2018, 12, 3, 11_cur, 87000_cur, 20107.50_cur }, // the 2018 scale
        { 2019, 12, 3, 11_cur, 87000_cur, 20107.50_cur },
        { 2020, 12, 1, 0_cur, 167421_cur, 43138.80_cur }, // above 167,420.00 at 30 %
        { 2021, 12, 1, 0_cur, 167421_cur, 43122.15_cur },
        { 2023, 5, 1, 0_cur, 167421_cur, 43122.15_cur },  // the scale of 2021 up to May 2023
        { 2023, 6, 1, 0_cur, 167421_cur, 44034.65_cur },  // nine bands from June
        { 2024, 1, 1, 0_cur, 167421_cur, 44034.65_cur },
        { 2030, 1, 1, 0_cur, 167421_cur, 44034.65_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        const IPCBCalculatorPtr calc = TPCBCalculatorFactory::New(c.year, c.month);
        EXPECT_EQ(calc->ValueOf(c.category, c.children, c.wage), c.deduction);
        EXPECT_EQ(calc->MinPCB(), c.year <= 2008 ? 21_cur : 0_cur);
        EXPECT_EQ(calc->MaxEPF(), 500_cur);
    }
}

TEST(StatuteYearsPCB, PrintedBandsByYear)
{
    // The first band of each year's schedule page without children.
    const struct {
        int year, first, count;
    } cases[] = {
        { 2008, 2101, 374 }, { 2009, 2101, 378 }, { 2013, 2101, 378 }, { 2014, 2571, 1700 }, { 2015, 2851, 6097 },
        { 2017, 2851, 16647 }, { 2018, 3141, 16589 }, { 2019, 3141, 16589 }, { 2020, 3141, 32856 }, { 2024, 3141, 32856 },
    };
    for (const auto& c : cases) {
        const auto bands = TRangeValueList::New();
        bands->Accept(TPCBDataGeneratorFactory::New(c.year)->New(0));
        ASSERT_EQ(bands->Count(), c.count) << c.year;
        EXPECT_EQ(bands->Get(0)->GetLower()->AsVariant().AsInteger(), c.first) << c.year;
    }
}

TEST(StatuteYearsPCB, PrintedScheduleOf2009)
{
    // The 2009 page with the real calculator: each row priced at its lowest
    // wage, as the worked 2009 schedule gives it.
    const auto rows = TEnumerator_PCB::Enumerable(TPCBCalculatorFactory::New(2009, 12), TPCBDataGeneratorFactory::New(2009)->New(0));
    int count = 0;
    bool seen3101 = false;
    for (const IPCBItemPtr& row : Iterate(rows)) {
        ++count;
        if (count == 1) {
            EXPECT_EQ(row->GetStartWidth(), 2101);
            EXPECT_EQ(row->GetEndWidth(), 2150);
            EXPECT_EQ(row->GetC1B().AsCurrency(), 0_cur);
        }
        if (row->GetStartWidth() == 3101) {
            seen3101 = true;
            EXPECT_EQ(row->GetEndWidth(), 3150);
            EXPECT_EQ(row->GetC1B().AsCurrency(), 62_cur);
            EXPECT_EQ(row->GetC2()->Get(0)->AsVariant().AsCurrency(), 11_cur);
            EXPECT_EQ(row->GetC2()->Get(3)->AsVariant().AsCurrency(), 0_cur);
            EXPECT_EQ(row->GetC3()->Get(0)->AsVariant().AsCurrency(), 62_cur);
            EXPECT_EQ(row->GetC3()->Get(3)->AsVariant().AsCurrency(), 44_cur);
            EXPECT_EQ(row->GetC3()->Get(7)->AsVariant().AsCurrency(), 21_cur);
        }
    }
    EXPECT_EQ(count, 378);
    EXPECT_TRUE(seen3101);
}

TEST(StatuteYearsPCB, ScheduleMethodByYear)
{
    EXPECT_THROW(TMY_STDCalculator_Factory::NewSchedule(2008), EAssertionFailed);
    // 5,000.00 with EPF of 550.00 in a month: the schedule is read for the
    // wage less the monthly EPF cap of 333.33 (from 2019), on the scale of
    // the period.
    const struct {
        int year, month;
        Currency net;
    } cases[] = {
        { 2023, 5, 130.25_cur },
        { 2023, 6, 110.20_cur },
        { 2024, 1, 110.20_cur },
    };
    for (const auto& c : cases) {
        const IXMLStdTypePtr ws = TMY_STDCalculator_Factory::NewSchedule(c.year)->CalcTableFormula(c.month, QStringLiteral("S"), 1, false,
            false, 0_cur, 0_cur, 0_cur, 5000_cur, 550_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur);
        EXPECT_EQ(ws->Get_Stdyear(), c.year);
        EXPECT_EQ(ws->Get_K1(), 333.3333_cur);
        EXPECT_EQ(ws->Get_Stdnet(), c.net) << c.year * 100 + c.month;
    }
}

// A bonus of 7,200.00 on wages of 3,600.00 at 11 % EPF, category 3 with 2
// children; which PCB bases and EPF it counts for.
IPayrollItemPtr Bonus(bool pcbNormal, bool pcbAdditional, bool epf)
{
    auto bonus = std::make_shared<TPI_Bonus>(7200_cur);
    bonus->SetWages(3600_cur);
    bonus->SetEE_EPFRate(TMY_Payroll::GetEPFValue(QStringLiteral("11%")));
    bonus->SetTaxCategory(QStringLiteral("C3.KA2"));
    const auto a = IntfCast<IMY_PayrollItemAttributes>(bonus->GetAttributes());
    a->SetContribToPCB_Normal(pcbNormal);
    a->SetContribToPCB_Additional(pcbAdditional);
    a->SetContribToEPF(epf);
    return bonus;
}

TEST(StatuteYearsPCB, BonusOfAn2008PayYear)
{
    // The 2008 plug-in prices the payment by its own December schedule, with
    // the EPF of 792.00 on the bonus and 396.00 on the wages.
    const struct {
        int year;
        IPayrollItemPtr item;
        Currency pcb;
    } cases[] = {
        { 2008, Bonus(false, true, true), 648_cur },
        { 2008, Bonus(true, false, true), 648_cur },
        { 2008, Bonus(false, true, false), 708_cur }, // no EPF on the bonus
        { 2008, Bonus(false, false, true), 0_cur },   // counts for no PCB
        { 2007, Bonus(false, true, true), 648_cur },  // an earlier year is the 2008 plug-in's
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewPayrollProcessorFactory_MY(c.year)->CalcPCB_Bonus_Director(nullptr, QStringLiteral("E1"), c.year, 12, TDateTime(), c.item),
            c.pcb)
            << c.year;
    // A director's fee is priced alike; an item without remuneration
    // information is refused.
    auto fee = std::make_shared<TPI_Director>(7200_cur);
    fee->SetWages(3600_cur);
    fee->SetEE_EPFRate(TMY_Payroll::GetEPFValue(QStringLiteral("11%")));
    fee->SetTaxCategory(QStringLiteral("C3.KA2"));
    IntfCast<IMY_PayrollItemAttributes>(fee->GetAttributes())->SetContribToPCB_Additional(true);
    EXPECT_EQ(NewPayrollProcessorFactory_MY(2008)->CalcPCB_Bonus_Director(nullptr, QString(), 2008, 12, TDateTime(), fee), 708_cur);
    auto allowance = std::make_shared<TPI_Allowance>(7200_cur);
    IntfCast<IMY_PayrollItemAttributes>(allowance->GetAttributes())->SetContribToPCB_Additional(true);
    EXPECT_THROW(NewPayrollProcessorFactory_MY(2008)->CalcPCB_Bonus_Director(nullptr, QString(), 2008, 12, TDateTime(), allowance),
        EIntfCastError);
}

} // namespace
