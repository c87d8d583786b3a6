// The EA detail listing of 2021 and 2022 over the pay lines of
// TaxEA.Seed.cpp, held against the EA form's boxes of the same year.

#include <map>

#include "TaxEA.Seed.h"

namespace {

// The listing's columns by employee: the totals of "Detail1".
std::map<std::pair<QString, QString>, Currency> EADtlTotals(const IDataProcessorPtr& dp)
{
    std::map<std::pair<QString, QString>, Currency> totals;
    const IDSPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const IDSPtr detail = dp->GetDataItems().Get(QStringLiteral("Detail1"));
    for (main->First(); !main->Eof(); main->Next())
        for (detail->First(); !detail->Eof(); detail->Next())
            totals[{ detail->FieldByName(QStringLiteral("Employee"))->AsString(), detail->FieldByName(QStringLiteral("Col"))->AsString() }] +=
                detail->FieldByName(QStringLiteral("Total"))->AsCurrency();
    main->First();
    return totals;
}

// Moves "Detail1" to the column of the current employee; false when he has
// none.
bool EADtlColumnRow(const IMemDataSetPtr& detail1, const char* column)
{
    for (detail1->First(); !detail1->Eof(); detail1->Next())
        if (detail1->FieldByName(QStringLiteral("Col"))->AsString() == QLatin1String(column))
            return true;
    return false;
}

} // namespace

TEST_F(TaxEADP, DetailColumnsAddUpToTheBoxesOfTheForm)
{
    const QStringList boxes { "B_1_a", "B_1_b", "B_1_c_2", "B_1_e", "B_3_2", "B_4_2", "B_6", "D_1", "D_2", "D_3", "D_5_a", "D_5_b", "E_1_2", "E_2",
        "F_1" };
    const struct {
        const char* Form;
        const char* Detail;
        int Year;
    } cases[] = { { "Tax.BorangEA.2021.DP", "Tax.EADtl.2021.DP", 2021 }, { "Tax.BorangEA.2022.DP", "Tax.EADtl.2022.DP", 2022 } };
    for (const auto& c : cases) {
        const auto totals = EADtlTotals(Run(c.Detail, c.Year));
        const IMemDataSetPtr form = Item(Run(c.Form, c.Year), "Main");
        int nonZero = 0;
        for (form->First(); !form->Eof(); form->Next()) {
            const QString employee = form->FieldByName(QStringLiteral("Employee"))->AsString();
            for (const QString& box : boxes) {
                const auto it = totals.find({ employee, QString(box).replace(u'_', u'-') });
                const Currency listed = it == totals.end() ? Currency() : it->second;
                EXPECT_EQ(listed, form->FieldByName(box)->AsCurrency()) << c.Detail << " " << employee.toStdString() << " " << box.toStdString();
                nonZero += listed.IsZero() ? 0 : 1;
            }
        }
        // Every listed column belongs to an employee of the form.
        for (const auto& [key, total] : totals)
            EXPECT_TRUE(Locate(form, key.first)) << key.first.toStdString();
        EXPECT_GE(nonZero, c.Year == 2022 ? 14 : 2) << c.Detail;
    }
}

TEST_F(TaxEADP, DetailListsEachPayItemByMonthUnderItsCaption)
{
    const IDataProcessorPtr dp = Run("Tax.EADtl.2022.DP", 2022);
    const IMemDataSetPtr main = Item(dp, "Main");
    const IMemDataSetPtr detail1 = Item(dp, "Detail1");
    const IMemDataSetPtr detail2 = Item(dp, "Detail2");
    // Dan's wages came back within the month: all his items are zero, so he
    // is not listed; Eve was paid in 2021 only.
    EXPECT_EQ(Rows(main, { "Employee", "Name" }), "E1 Ann | E2 Bob | E3 Cat");
    EXPECT_EQ(dp->GetTitle(), "2022");

    ASSERT_TRUE(Locate(main, QStringLiteral("E1")));
    EXPECT_EQ(Rows(detail1, { "Col", "Total" }),
        "B-1-a 6150.00 | B-1-b 1300.00 | B-1-c-2 200.00 | B-1-e 100.00 | B-3-2 50.00 | B-4-2 70.00 | B-6 1000.00 | D-1 -250.00 | D-2 -30.00 | "
        "D-3 -40.00 | D-5-a -100.00 | D-5-b -80.00 | E-1-2 -670.00 | E-2 -50.00 | F-1 1000.00");

    const struct {
        const char* Col;
        const char* Rows;
    } items[] = {
        // Two runs of March add up in March; ordered by caption.
        { "B-1-a",
            "Deduction LOAN 0.00 -50.00 0.00 -50.00 | Overtime OT15 0.00 200.00 0.00 200.00 | Unpaid Leave UL 0.00 -100.00 0.00 -100.00 | "
            "Wages BASIC 0.00 3100.00 3000.00 6100.00" },
        // The exempt part of the parking allowance is taken off by code.
        { "B-1-c-2",
            "Allowance MEAL 0.00 200.00 0.00 200.00 | Allowance PARK 0.00 500.00 0.00 500.00 | Tax Exempted Allowance Parking 0.00 -500.00 0.00 -500.00" },
        // Tax benefits by their alias.
        { "B-1-e", "Tax Benefit ESOS 0.00 100.00 0.00 100.00" },
        { "B-4-2", "Tax Benefit VOLA 0.00 70.00 0.00 70.00" },
        // Not split by code.
        // The relief claim by its alias, negative.
        { "D-5-a", "Optional Tax Relief Parent Medical 0.00 -100.00 0.00 -100.00" },
        { "D-1", "PCB Additional null 0.00 -50.00 0.00 -50.00 | PCB Normal null 0.00 -200.00 0.00 -200.00" },
        { "E-2", "EIS null 0.00 -5.00 -5.00 -10.00 | SOCSO null 0.00 -20.00 -20.00 -40.00" },
        // The caption of 41 characters cut to 40.
        { "F-1",
            "Tax Exempted Allowance Parking 0.00 500.00 0.00 500.00 | Tax Exempted Employment Loss Compensatio null 0.00 500.00 0.00 500.00" },
    };
    for (const auto& c : items) {
        ASSERT_TRUE(EADtlColumnRow(detail1, c.Col)) << c.Col;
        EXPECT_EQ(Rows(detail2, { "PICaption", "PICode", "M2", "M3", "M4", "Total" }), c.Rows) << c.Col;
    }
    // The alias of the departure levy cut to the code's 20 characters.
    ASSERT_TRUE(EADtlColumnRow(detail1, "D-5-b"));
    EXPECT_TRUE(Rows(detail2, { "PICode" }).split(QStringLiteral(" | ")).contains(QStringLiteral("Departure Levy For P")));

    // Months that cancel out still list the item, with a total of 0.
    ASSERT_TRUE(Locate(main, QStringLiteral("E3")));
    EXPECT_EQ(Rows(detail1, { "Col", "M3", "M4", "Total" }), "B-1-a 100.00 -100.00 0.00");
    EXPECT_EQ(Text(*Item(dp, "Employee"), QStringLiteral("Name")), "Cat");
}

TEST_F(TaxEADP, DetailE2OfEachYearAndTheListsGiven)
{
    const struct {
        const char* Key;
        int Year;
        std::vector<std::pair<const char*, QStringList>> Lists;
        const char* Employee;
        const char* Rows; // Col PIType-caption Total
    } cases[] = {
        // 2021: SOCSO alone; EIS is no E-2 item.
        { "Tax.EADtl.2021.DP", 2021, {}, "E1", "SOCSO -15.00" },
        { "Tax.EADtl.2022.DP", 2022, {}, "E2", "EIS -4.00 | SOCSO -10.00" },
        { "Tax.EADtl.2021.DP", 2021, {}, "E5", "" },
        // Both lists narrow: Cat is the one of the two in branch B2.
        { "Tax.EADtl.2022.DP", 2022, { { "Employee", { "E1", "E3" } }, { "Branch", { "B2" } } }, "E3", "" },
    };
    for (const auto& c : cases) {
        const IDataProcessorPtr dp = Run(c.Key, c.Year, c.Lists);
        const IMemDataSetPtr main = Item(dp, "Main");
        ASSERT_TRUE(Locate(main, QString::fromLatin1(c.Employee))) << c.Key << " " << c.Employee;
        const IMemDataSetPtr detail1 = Item(dp, "Detail1");
        if (EADtlColumnRow(detail1, "E-2"))
            EXPECT_EQ(Rows(Item(dp, "Detail2"), { "PICaption", "Total" }), c.Rows) << c.Key << " " << c.Employee;
        else
            EXPECT_EQ(QString(), c.Rows) << c.Key << " " << c.Employee;
        if (!c.Lists.empty()) {
            EXPECT_EQ(Rows(main, { "Employee" }), "E3");
        }
    }
}

TEST_F(TaxEADP, DetailRunTwiceListsItsItemsOnce)
{
    const IDataProcessorPtr dp = Make("Tax.EADtl.2022.DP", 2022);
    QString first;
    for (int run = 0; run < 2; ++run) {
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        const IMemDataSetPtr main = Item(dp, "Main");
        ASSERT_TRUE(Locate(main, QStringLiteral("E1")));
        const IMemDataSetPtr detail1 = Item(dp, "Detail1");
        ASSERT_TRUE(EADtlColumnRow(detail1, "B-1-a"));
        const QString rows = Rows(Item(dp, "Detail2"), { "PICaption", "Total" });
        if (run == 0)
            first = rows;
        EXPECT_EQ(rows, first);
        EXPECT_EQ(Text(*detail1, QStringLiteral("Total")), "6150.00");
    }
}

TEST_F(TaxEADP, DetailOfAYearWithoutRunsIsEmpty)
{
    const IDataProcessorPtr dp = Run("Tax.EADtl.2022.DP", 0);
    for (const char* name : { "Main", "Detail1", "Detail2" })
        EXPECT_EQ(Item(dp, name)->RecordCount(), 0) << name;
}
