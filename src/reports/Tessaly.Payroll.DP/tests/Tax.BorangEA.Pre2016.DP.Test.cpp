// Borang EA of the 2008 form (run for 2010) and of the 2005 form (run for
// 2006) over the pay lines of TaxEA.Seed.cpp.

#include "Payroll.Tax.BorangEA.h"
#include "TaxEA.Seed.h"

namespace {

struct TEABoxCase {
    const char* Employee;
    const char* Field;
    const char* Value;
};

} // namespace

TEST_F(TaxEADP, Form2008SumsEveryBoxOfTheYear)
{
    const IMemDataSetPtr main = Item(Run("Tax.BorangEA.2008.DP", 2010), "Main");
    // Dan has only arrears: no record. Ordered by name.
    EXPECT_EQ(Rows(main, { "Employee", "Name" }), "E1 Ann | E2 Bob | E3 Cat | E5 Eve");

    const TEABoxCase cases[] = {
        // wages, overtime, unpaid leave and a deduction with a tax bit; the
        // wages without one left out
        { "E1", "B_1", "3050.00" },
        // commission, the bonus of the year and the director's fee of 2008
        // not marked as an arrear; not the arrears nor the bonus of 2011
        { "E1", "B_1_2_3", "1700.00" },
        // allowances and share options less the exempt parking allowance
        { "E1", "B_1_3_2", "600.00" },
        { "E1", "B_2_a_i", "50.00" },
        { "E1", "B_2_a_ii", "0.00" },
        { "E1", "B_2_c_iii_3", "50.00" },
        // a benefit without a tax bit counts nowhere
        { "E1", "B_2_d", "0.00" },
        { "E1", "B_3_2", "70.00" },
        { "E1", "B_5", "1000.00" },
        // PCB of the months and of the bonus and fee of the year
        { "E1", "D_1", "-430.00" },
        // the stored entry overrides the CP38 sum of -30
        { "E1", "D_2", "-35.00" },
        { "E1", "D_3", "-40.00" },
        // EPF of the months and of the bonus and fee of the year
        { "E1", "E_2", "-483.00" },
        // exempt compensation shown positive, and the exempt allowance
        { "E1", "G_1", "2300.00" },
        { "E1", "A_1_1", "Ann Lee" },
        // an EA record only: every box 0, the stored entries that a field
        // takes (not a field the form lacks, not an empty value)
        { "E2", "B_1", "123.45" },
        { "E2", "A_1_1", "Robert" },
        { "E2", "B_5", "0.00" },
        { "E2", "D_1", "0.00" },
        { "E2", "B_1_3_2", "0.00" },
        { "E2", "G_1", "0.00" },
        { "E5", "B_1", "2000.00" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Locate(main, QString::fromLatin1(c.Employee))) << c.Employee;
        EXPECT_EQ(Text(*main, QString::fromLatin1(c.Field)), c.Value) << c.Employee << " " << c.Field;
    }
}

TEST_F(TaxEADP, Form2008ListsAtMostTenArrearRowsDirectorsFeesFirst)
{
    const IMemDataSetPtr main = Item(Run("Tax.BorangEA.2008.DP", 2010), "Main");
    const auto row = [&](int n) {
        QStringList fields;
        for (int column = 1; column <= 5; ++column)
            fields << Text(*main, QStringLiteral("F_%1_%2").arg(column).arg(n));
        return fields.join(u' ');
    };
    ASSERT_TRUE(Locate(main, QStringLiteral("E1")));
    // The director's fee of 2008 before the bonus of 2009, each with the
    // EPF and PCB deducted on it; nothing after them.
    EXPECT_EQ(row(1), "2008 Director Fees 600.00 -66.00 -60.00");
    EXPECT_EQ(row(2), "2009 Bonus 800.00 -88.00 -80.00");
    EXPECT_EQ(row(3), "null null null null null");

    // Eleven rows: six director's fees (2003 .. 2008), then the bonuses of
    // 2005 .. 2008; the bonus of 2009 does not fit.
    ASSERT_TRUE(Locate(main, QStringLiteral("E3")));
    EXPECT_EQ(row(1), "2003 Director Fees 3.00 0.00 0.00");
    EXPECT_EQ(row(6), "2008 Director Fees 8.00 0.00 0.00");
    EXPECT_EQ(row(7), "2005 Bonus 105.00 0.00 0.00");
    EXPECT_EQ(row(10), "2008 Bonus 108.00 0.00 0.00");
    EXPECT_EQ(Text(*main, QStringLiteral("B_1_2_3")), "0.00");
}

TEST_F(TaxEADP, Form2005CountsBonusesByTheYearOfTheirEntry)
{
    const IMemDataSetPtr main = Item(Run("Tax.BorangEA.2005.DP", 2006), "Main");
    EXPECT_EQ(Rows(main, { "Employee" }), "E1 | E2");
    const TEABoxCase cases[] = {
        { "E1", "B_1", "1980.00" },
        // the bonus and the fee of 2006 (the fee marked as an arrear), not
        // the bonus of 2005
        { "E1", "B_1_2_3", "900.00" },
        // allowances in full, nothing exempt; share options count nowhere
        { "E1", "B_1_3_2", "250.00" },
        { "E1", "B_5", "700.00" },
        // PCB of the month and of the bonus and fee of 2006
        { "E1", "D_1", "-190.00" },
        { "E1", "D_2", "-15.00" },
        // no rule gives zakat deductions
        { "E1", "D_3", "0.00" },
        // every kind of employee EPF, the bonus of 2005's too
        { "E1", "E_2", "-357.00" },
        { "E2", "D_3", "-12.50" },
        { "E2", "B_1", "0.00" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Locate(main, QString::fromLatin1(c.Employee))) << c.Employee;
        EXPECT_EQ(Text(*main, QString::fromLatin1(c.Field)), c.Value) << c.Employee << " " << c.Field;
    }
}

TEST_F(TaxEADP, OlderFormsPublishEmployeeNameAndTheLayoutOfTheYear)
{
    const struct {
        const char* Key;
        int Year;
        size_t LayoutFields;
    } cases[] = { { "Tax.BorangEA.2008.DP", 2010, 103 }, { "Tax.BorangEA.2005.DP", 2006, 62 } };
    for (const auto& c : cases) {
        const IDataProcessorPtr dp = Run(c.Key, c.Year);
        QStringList expected { QStringLiteral("Employee"), QStringLiteral("Name") };
        TBorangEAFactory::New(c.Year)->ForEach([&](const TEAField& f) { expected << f.Name; });
        EXPECT_EQ(size_t(expected.size()), c.LayoutFields + 2) << c.Key;
        EXPECT_EQ(Item(dp, "Main")->FieldNames(), expected) << c.Key;
        EXPECT_EQ(dp->GetTitle(), QString::number(c.Year));
        // The employees' records follow "Main".
        const IMemDataSetPtr main = Item(dp, "Main");
        ASSERT_TRUE(Locate(main, QStringLiteral("E2")));
        EXPECT_EQ(Text(*Item(dp, "Employee"), QStringLiteral("Name")), "Bob") << c.Key;
    }
}

TEST_F(TaxEADP, OlderFormsChooseEmployeesByEveryListGiven)
{
    EXPECT_EQ(Rows(Item(Run("Tax.BorangEA.2008.DP", 2010, { { "Branch", { "B2" } } }), "Main"), { "Employee" }), "E3 | E5");
    EXPECT_EQ(Rows(Item(Run("Tax.BorangEA.2008.DP", 2010, { { "Employee", { "E1", "E3", "E5" } }, { "Branch", { "B1" } } }), "Main"), { "Employee" }),
        "E1");
}

TEST_F(TaxEADP, OlderFormsStopAtAStoredRecordThatCannotBeRead)
{
    try {
        Run("Tax.BorangEA.2008.DP", 2012);
        FAIL() << "a stored record that is no document was read";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("E5"))) << e.Message().toStdString();
    }
}
