// CP8D over pay lines written by hand. Contribution bits: 1 EPF, 4 PCB, 8 EA
// form, 64 additional PCB (4, 8 and 64 make a line count for tax).
//
// The base layout, 2013 (runs of every month, a second run in March):
//   Ann (E1): wages of 2,499.99 every month, PCB in January.
//   Bob (E2): March wages of 1,500 in one run and an exempt award of 1,000
//     in the other: 2,500 in the month before the exemption.
//   Cat (E3): June wages of 2,800; in July a bonus of an earlier year not
//     marked as an arrear, a bonus of the year marked as one, a director's
//     fee of 2012 marked as an arrear, a general deduction, a zakat
//     deduction, taxable and exempt compensation, wages without a tax bit,
//     PCB of every kind and CP38.
//   Dan (E4): joined and left (Malaysia) within the year; PCB only.
//   Eve (E5): joined in May, left on 31 December; no pay.
//   Fay (E6): joined 31 December 2012, leaves 1 January 2014; January wages
//     of 3,000.
//   GHOST (no employee record): PCB.
//
// The layouts from 2016 (the same lines in each form year, March and June):
//   Zed (E1): every kind of line the columns read, with and without the tax
//     bits; the June run recorded the category C2.KA3 with two children.
//   Amy (E2): wages and EIS; her record holds the category C3.KA1.5.
//   Bob (E3): wages; no category anywhere, married, spouse working, one
//     qualifying child of two on file.
//   Cat (E4): EPF and PCB only.
//   Dan (E5): an exempt award above his remuneration; joined and left
//     (Malaysia) in the year.
//   GHOST: PCB.
//
// Codes sort like the names in each group.

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "Payroll.Seed.h"
#include "TaxForm.Lines.h"

namespace {

class CP8DData : public ::testing::Test, protected TTaxFormLines<CP8DData> {
protected:
    using TTaxFormLines::Run;
    static void SetUpTestSuite()
    {
        Defaults.EntryDay = Defaults.FeeEntryDay = D(2016, 1, 20);
        // The lines go to Seed: the base layout's company first, kept as Base.
        Base = Seed = new TPayrollSeed();
        SeedBase();
        Seed = new TPayrollSeed();
        SeedFrom2016();
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        delete Base;
        Seed = Base = nullptr;
    }

    struct TPerson {
        const char* Code;
        const char* Name;
        TDateTime Join;
        TDateTime Resign;
        int ResignAttr;
        const char* Category; // HR_EMP.TaxCategory; nullptr: none
        const char* Marital;
    };
    static void People(TPayrollSeed& s, std::initializer_list<TPerson> people)
    {
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            e.JoinDate = p.Join;
            e.ResignDate = p.Resign;
            s.Employee(e);
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, ResignAttr = ?, TaxCategory = ?, MaritalStatus = ?, SpouseWorking = 1, Nationality = 'MY', "
                          "NewIC = ? WHERE Code = ?",
                { QString::fromLatin1(p.Name), p.ResignAttr, p.Category ? TVariant(QString::fromLatin1(p.Category)) : TVariant(),
                    QString::fromLatin1(p.Marital), QStringLiteral("8001010%1").arg(e.Code), e.Code });
        }
    }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    static void SeedBase()
    {
        TPayrollSeed& s = *Base;
        People(s, { { "E1", "Ann", D(2010, 1, 4), {}, 0, "C1", "S" }, { "E2", "Bob", D(2010, 1, 4), {}, 0, "C1", "S" },
                      { "E3", "Cat", D(2010, 1, 4), {}, 0, "C1", "S" }, { "E4", "Dan", D(2013, 2, 1), D(2013, 11, 30), 1 | 2, "C1", "S" },
                      { "E5", "Eve", D(2013, 5, 1), D(2013, 12, 31), 2, "C1", "S" }, { "E6", "Fay", D(2012, 12, 31), D(2014, 1, 1), 1, "C1", "S" } });
        int64_t runs[13];
        for (int m = 1; m <= 12; ++m)
            runs[m] = Run(2013, m);
        const int64_t march2 = Run(2013, 3), before = Run(2012, 12);
        for (int m = 1; m <= 12; ++m)
            Trans(runs[m], "WA", "E1", "2499.99", 4);
        Trans(runs[1], "PC", "E1", "-100", 0);
        Trans(before, "WA", "E1", "9000", 4);

        Trans(runs[3], "WA", "E2", "1500", 4);
        Allowance(march2, "E2", "1000", 4, "TA.7000");

        Trans(runs[6], "WA", "E3", "2800", 4);
        const int64_t july = runs[7];
        Entry(july, "PT_BO", "E3", "300", 2011, 0);
        Entry(july, "PT_BO", "E3", "200", 2013, 1);
        Entry(july, "PT_DT", "E3", "5000", 2012, 1);
        Deduction(july, "E3", "-20", 1, 4);
        Deduction(july, "E3", "-50", 2, 4);
        Trans(july, "RC", "E3", "100", 0);
        Trans(july, "XC", "E3", "-900", 0);
        Trans(july, "WA", "E3", "1000", 1);
        for (const auto& [type, amount] : { std::pair { "PC", "-100" }, { "PA", "-10" }, { "PB", "-20" }, { "PD", "-5" }, { "TP", "-30" } })
            Trans(july, type, "E3", amount, 0);

        Trans(runs[4], "PC", "E4", "-50", 0);
        Trans(runs[1], "WA", "E6", "3000", 4);
        Trans(runs[1], "PC", "GHOST", "-99", 0);
    }

    static void SeedFrom2016()
    {
        TPayrollSeed& s = *Seed;
        for (const int year : kYears2016)
            PayYear2016(year);
        People(s, { { "E1", "Zed", D(2010, 1, 4), {}, 0, "C1", "S" }, { "E2", "Amy", D(2010, 1, 4), {}, 0, "C3.KA1.5", "M" },
                      { "E3", "Bob", D(2010, 1, 4), {}, 0, nullptr, "M" }, { "E4", "Cat", D(2010, 1, 4), {}, 0, "C1", "S" },
                      { "E5", "Dan", D(2016, 2, 1), D(2016, 11, 30), 1, "C1", "S" } });
        // Bob's children: one under 18 who counts in full, one whose relief
        // code is not given and who counts for nothing.
        Child("E3", D(2015, 1, 1), "TC.1000");
        Child("E3", D(2016, 1, 1), "");
    }

    static void PayYear2016(int year)
    {
        const int64_t m = EveryLineKindOfAYear(year, "3000.56");
        Trans(m, "WA", "E3", "500", 4);
        Trans(m, "EW", "E4", "-100", 0);
        Trans(m, "PC", "E4", "-30", 0);
        Allowance(m, "E5", "300", 4, "TA.7000");
        Trans(m, "UL", "E5", "-100", 4);
        Trans(m, "PC", "GHOST", "-999", 0);
    }

    static IDataProcessorPtr Make(const QString& key, int year)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(QStringLiteral("%1 is not served").arg(key));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        return dp;
    }
    static IDataProcessorPtr Run(TPayrollSeed& s, const QString& key, int year)
    {
        const IDataProcessorPtr dp = Make(key, year);
        dp->Execute(TDataProcessorBroker::New(s.Db));
        return dp;
    }
    static std::string Counts(const IDataProcessorPtr& dp)
    {
        const IMemDataSetPtr p = dp->GetDataItems().Get("Parameter");
        p->First();
        QStringList counts;
        for (const char* a : { "A1", "A2", "A3", "A4", "A5" })
            counts << p->FieldByName(QString::fromLatin1(a))->AsString();
        return counts.join(u' ').toStdString();
    }

    static constexpr int kYears2016[] = { 2016, 2019, 2020, 2022 };
    static inline TPayrollSeed* Base = nullptr;
};

TEST_F(CP8DData, BaseLayoutListsWhoReachesTheThresholdsOfItsYear)
{
    // Ann never reaches the monthly threshold and her 29,999.88 stays under
    // the yearly one. Bob's March reaches 2,500 with both runs and before
    // his award leaves C1, but not 2,800. Dan has no remuneration.
    // Cat: 2,800 + 300 (an earlier year's bonus, no arrear) + 200 (the
    // year's own, an arrear) - 20 (general deduction) + 100 (taxable
    // compensation); the director's fee arrear, the zakat deduction and the
    // wages without a tax bit stay out.
    const char* columns = "C1 C2 C3 C4";
    struct TCase {
        const char* Key;
        const char* Rows;
    };
    const TCase cases[] = {
        { "Tax.CP8D.DP", "E2 Bob 1500.00 1000.00 0.00 0.00 | E3 Cat 3380.00 900.00 -135.00 -30.00 | E6 Fay 3000.00 0.00 0.00 0.00" },
        { "Tax.CP8D.2013.DP", "E3 Cat 3380.00 900.00 -135.00 -30.00 | E6 Fay 3000.00 0.00 0.00 0.00" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        const IDataProcessorPtr dp = Run(*Base, QString::fromLatin1(c.Key), 2013);
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), QStringList { "Employee", "Name" } + QString::fromLatin1(columns).split(u' ')), c.Rows);
        // A1: Ann, Bob, Cat and Fay (Dan left; GHOST is nobody's employee).
        // A2: Ann, Cat and Dan. A3 and A4: Dan and Eve; A5: Dan.
        EXPECT_EQ(Counts(dp), "4 3 2 2 1");
        EXPECT_EQ(dp->GetTitle(), "2013");
    }
}

TEST_F(CP8DData, ThresholdsAtTheirBoundaries)
{
    // One month at exactly the threshold lists the employee; a cent less in
    // every month does not. Bob's March is moved to the boundary of each.
    struct TCase {
        const char* Key;
        const char* Wages; // March wages beside the award of 1,000
        bool Listed;
    };
    const TCase cases[] = {
        { "Tax.CP8D.DP", "1499.99", false },
        { "Tax.CP8D.2013.DP", "1800.00", true },
        { "Tax.CP8D.2013.DP", "1799.99", false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Wages);
        Base->Db->Execute("UPDATE PT_TRANS SET Amount = ? WHERE Employee = 'E2' AND PIType = 'WA'", { Currency::Parse(QString::fromLatin1(c.Wages)) });
        const IMemDataSetPtr main = Run(*Base, QString::fromLatin1(c.Key), 2013)->GetDataItems().Get("Main");
        EXPECT_EQ(main->Locate("Employee", { TVariant(QStringLiteral("E2")) }), c.Listed);
    }
    Base->Db->Execute("UPDATE PT_TRANS SET Amount = 1500 WHERE Employee = 'E2' AND PIType = 'WA'");
}

TEST_F(CP8DData, BaseLayoutSumsEachPayMonthAndItemTypeOnItsOwn)
{
    // Ann's lines in a year of their own each (from 2014, January to
    // March): the monthly threshold adds up a month's lines of every type
    // and run, deductions of their entries included; A2 counts a month's
    // tax deducted of one type, net of what was repaid in that month.
    struct TCase {
        const char* Checks;
        std::function<void(const int64_t* runs)> Lines; // the runs of January .. March
        const char* Row;                                // Employee C1 C3; empty: not listed
        int Taxed;                                      // A2
    };
    const TCase cases[] = {
        { "a general deduction takes the month under the threshold",
            [](const int64_t* r) {
                Trans(r[3], "WA", "E1", "2510", 4);
                Deduction(r[3], "E1", "-20", 1, 4);
            },
            "", 0 },
        { "a zakat deduction stays out of it",
            [](const int64_t* r) {
                Trans(r[3], "WA", "E1", "2510", 4);
                Deduction(r[3], "E1", "-20", 2, 4);
            },
            "E1 2510.00 0.00", 0 },
        { "two types of a month count together",
            [](const int64_t* r) {
                Trans(r[1], "WA", "E1", "1500", 4);
                Trans(r[1], "OT", "E1", "1000", 4);
            },
            "E1 2500.00 0.00", 0 },
        { "two months do not",
            [](const int64_t* r) {
                Trans(r[1], "WA", "E1", "1500", 4);
                Trans(r[2], "OT", "E1", "1000", 4);
            },
            "", 0 },
        { "PCB repaid in its month is no tax deducted",
            [](const int64_t* r) {
                Trans(r[1], "WA", "E1", "3000", 4);
                Trans(r[1], "PC", "E1", "-100", 0);
                Trans(r[1], "PC", "E1", "100", 0);
            },
            "E1 3000.00 0.00", 0 },
        { "PCB repaid in the next month is",
            [](const int64_t* r) {
                Trans(r[1], "WA", "E1", "3000", 4);
                Trans(r[1], "PC", "E1", "-100", 0);
                Trans(r[2], "PC", "E1", "100", 0);
            },
            "E1 3000.00 0.00", 1 },
        { "additional PCB of the month beside PCB is",
            [](const int64_t* r) {
                Trans(r[1], "WA", "E1", "3000", 4);
                Trans(r[1], "PC", "E1", "-100", 0);
                Trans(r[1], "PA", "E1", "100", 0);
            },
            "E1 3000.00 0.00", 1 },
    };
    int year = 2014;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Checks);
        // The writers write to Seed.
        TPayrollSeed* const later = std::exchange(Seed, Base);
        int64_t runs[4] = { 0, Run(year, 1), Run(year, 2), Run(year, 3) };
        c.Lines(runs);
        Seed = later;
        const IDataProcessorPtr dp = Run(*Base, QStringLiteral("Tax.CP8D.DP"), year++);
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "C1", "C3" }), c.Row);
        const IMemDataSetPtr parameter = dp->GetDataItems().Get("Parameter");
        parameter->First();
        EXPECT_EQ(parameter->FieldByName("A2")->AsInteger(), c.Taxed);
    }
}

TEST_F(CP8DData, DatasetsFollowMainAndARepeatedRunCountsOnce)
{
    const IDataProcessorPtr dp = Make("Tax.CP8D.2016.DP", 2016);
    dp->Execute(TDataProcessorBroker::New(Seed->Db));
    dp->Execute(TDataProcessorBroker::New(Seed->Db));
    TDataItems& items = dp->GetDataItems();
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Parameter", "Employee", "Nationality", "Profile" }));
    EXPECT_EQ(Counts(dp), "5 3 1 1 1");
    const IMemDataSetPtr parameter = items.Get("Parameter");
    EXPECT_EQ(parameter->FieldNames(), (QStringList { "Year", "A1", "A2", "A3", "A4", "A5" }));

    const IMemDataSetPtr main = items.Get("Main");
    const IMemDataSetPtr employee = items.Get("Employee");
    const IMemDataSetPtr nationality = items.Get("Nationality");
    for (main->First(); !main->Eof(); main->Next()) {
        EXPECT_EQ(employee->FieldByName("Code")->AsString(), main->FieldByName("Employee")->AsString());
        EXPECT_EQ(nationality->FieldByName("Code")->AsString(), "MY");
        EXPECT_EQ(nationality->FieldByName("A3")->AsString(), "MYS");
    }
}

TEST_F(CP8DData, ColumnsOfEveryLayoutFrom2016)
{
    // Zed: C_I = 3,000.56 + 200 + 100 - 50 + 500 + 300 + 1,000 + 400 + every
    // benefit with a bit (1,700) - 40 + 800, less the award of 400; his
    // zakat deduction is in C_Q only, his bonus PCB in no column, his
    // relief claim in C_N. C_O takes the departure levy from 2020, C_U
    // comes in 2022.
    const QStringList shared { "Employee", "C_I", "C_I_1", "C_J", "C_K", "C_L", "C_M", "C_N", "C_P", "C_Q", "C_R", "C_S" };
    const std::string zed = "E1 7510.56 7510.00 400.00 700.00 600.00 1300.00 -500.00 -440.00 -30.00 -400.00 -20.00";
    struct TCase {
        const char* Key;
        int Year;
        const char* ZakatClaimed;
    };
    const TCase cases[] = {
        { "Tax.CP8D.2016.DP", 2016, "-60.00" },
        { "Tax.CP8D.2019.DP", 2019, "-60.00" },
        { "Tax.CP8D.2020.DP", 2020, "-95.00" },
        { "Tax.CP8D.2022.DP", 2022, "-95.00" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        const IDataProcessorPtr dp = Run(*Seed, QString::fromLatin1(c.Key), c.Year);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        ASSERT_TRUE(main->Locate("Employee", { TVariant(QStringLiteral("E1")) }));
        QStringList zedOnly;
        for (const QString& f : shared)
            zedOnly << (main->FieldByName(f)->Def().DataType == TFieldType::Decimal ? main->FieldByName(f)->AsCurrency().ToString(2)
                                                                                      : main->FieldByName(f)->AsString());
        EXPECT_EQ(zedOnly.join(u' ').toStdString(), zed);
        EXPECT_EQ(main->FieldByName("C_O")->AsCurrency().ToString(2).toStdString(), c.ZakatClaimed);
        const bool u = c.Year >= 2022;
        EXPECT_EQ(main->FieldNames().contains("C_U"), u);
        if (u) {
            EXPECT_EQ(Rows(main, { "Employee", "C_U" }), "E2 -3.50 | E3 0.00 | E1 -27.65");
        }
        EXPECT_EQ(dp->GetTitle(), QString::number(c.Year));
    }
}

TEST_F(CP8DData, CategoryChildrenAndWhoIsListedFrom2016)
{
    // Zed: the June run's C2.KA3 and its two children, relief for three at
    // 2,000. Amy: her own C3.KA1.5, 1.5 children counted as 2. Bob: derived
    // from his record, married with a working spouse and one child who
    // counts: C3.KA1. Cat (EPF and PCB only) and Dan (an award above his
    // pay: C_I of -100) are not listed.
    // A1: everyone paid but a leaver of the year (Dan left in 2016), GHOST
    // too, whose lines count without an employee record; A2: Zed, Cat and
    // GHOST; A3 to A5: Dan in 2016.
    for (const auto& [key, year, counts] : { std::tuple { "Tax.CP8D.2016.DP", 2016, "5 3 1 1 1" }, std::tuple { "Tax.CP8D.2022.DP", 2022, "6 3 0 0 0" } }) {
        SCOPED_TRACE(key);
        const IDataProcessorPtr dp = Run(*Seed, QString::fromLatin1(key), year);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Rows(main, { "Employee", "Name", "C_E", "C_G", "C_H", "C_I" }),
            "E2 Amy 3 2.00 -3000.00 1000.00 | E3 Bob 3 1.00 -2000.00 500.00 | E1 Zed 2 2.00 -6000.00 7510.56");
        EXPECT_EQ(main->FieldByName("C_G")->Def().Scale, 1);
        EXPECT_EQ(main->FieldByName("C_E")->Def().DataType, TFieldType::Integer);
        QStringList fields { "Employee", "Name", "C_E", "C_G", "C_H", "C_I", "C_I_1", "C_J", "C_K", "C_L", "C_M", "C_N", "C_O", "C_P", "C_Q", "C_R",
            "C_S" };
        if (year >= 2022)
            fields << "C_U";
        EXPECT_EQ(main->FieldNames(), fields);
        EXPECT_EQ(Counts(dp), counts);
    }
}

TEST_F(CP8DData, AYearWithoutPayListsNobodyAndStillCountsJoinersAndLeavers)
{
    for (const char* key : { "Tax.CP8D.2016.DP", "Tax.CP8D.DP" }) {
        SCOPED_TRACE(key);
        TPayrollSeed& s = QByteArray(key) == "Tax.CP8D.DP" ? *Base : *Seed;
        const int year = QByteArray(key) == "Tax.CP8D.DP" ? 2013 : 2016;
        s.Db->Execute("UPDATE PT_PROCESS SET PayYear = PayYear + 100 WHERE PayYear = ?", { year });
        const IDataProcessorPtr dp = Run(s, QString::fromLatin1(key), year);
        s.Db->Execute("UPDATE PT_PROCESS SET PayYear = PayYear - 100 WHERE PayYear = ?", { year + 100 });
        EXPECT_EQ(dp->GetDataItems().Get("Main")->RecordCount(), 0);
        EXPECT_EQ(Counts(dp), QByteArray(key) == "Tax.CP8D.DP" ? "0 0 2 2 1" : "0 0 1 1 1");
    }
}

TEST_F(CP8DData, ACategoryWhoseChildrenAreNoNumberStopsTheRunNamingTheEmployee)
{
    Seed->Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C2.KAX' WHERE Code = 'E2'");
    const IDataProcessorPtr dp = Make("Tax.CP8D.2016.DP", 2016);
    try {
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        ADD_FAILURE() << "a category without a number of children was read";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains("E2")) << e.Message().toStdString();
    }
    EXPECT_FALSE(dp->GetDataItems().Contains("Main"));
    Seed->Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C3.KA1.5' WHERE Code = 'E2'");
}

} // namespace
