// The monthly tax notifications over pay lines written by hand, so every
// figure can be read off here. Contribution bits: 1 EPF, 4 PCB, 8 EA form,
// 64 additional PCB (4, 8 and 64 make a line count for tax).
//
// Who left in March 2024 (resignation date, ResignAttr):
//   N1 Ann  31 Mar, never set: every kind of line of 2024 (and one of
//           December 2023), three children, exempt allowances;
//   N2 Abe   1 Mar, 0: no pay line at all;
//   N3 Cat  15 Mar, 1 (leaves Malaysia): wages, benefits, allowances with an
//           opening balance of the same exempt code;
//   N4 Dan   1 Apr;  N5 Eve 20 Mar, 2 (another mark; branch B2);
//   N6 Fay  29 Feb, 1.
// Who left in December 2024: N7 Gus (exempt allowances of several months
// and an opening balance), N8 Hana (an exempt allowance without a tax bit).
// Who joined: J0 Hal 29 Feb, J1 Jay 1 Mar, J2 Ivy 31 Mar, J3 Kim 1 Apr,
// with allowances, benefits and children on file.
// Who left in March 2014: O1 Oscar (lines of 2013 and 2014), O2 Olga
// (leaves Malaysia), O3 Otto (no pay line, children).

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "Country.Catalog.h"
#include "DP.Catalog.h"
#include "Payroll.Seed.h"
#include "TaxForm.Lines.h"

namespace {

struct TNotifyPerson {
    const char* Code;
    const char* Name;
    const char* Branch;
    TDateTime Join;
    TDateTime Resign;
    int ResignAttr; // -1: never set
};

TDateTime NotifyDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

class TaxNotificationDP : public ::testing::Test, protected TTaxFormLines<TaxNotificationDP> {
protected:
    using TTaxFormLines::Run;
    static void SetUpTestSuite()
    {
        // Lines without an item code carry "----", as the pay run writes
        // them; every entry is of one day.
        NextKey = 7000000;
        Defaults.ItemCode = QStringLiteral("----");
        Defaults.FeeEntryDay = Defaults.EntryDay;
        Seed = new TPayrollSeed();
        const TNotifyPerson people[] = {
            { "N1", "Ann", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 3, 31), -1 },
            { "N2", "Abe", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 3, 1), 0 },
            { "N3", "Cat", "B2", NotifyDay(2010, 1, 4), NotifyDay(2024, 3, 15), 1 },
            { "N4", "Dan", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 4, 1), -1 },
            { "N5", "Eve", "B2", NotifyDay(2010, 1, 4), NotifyDay(2024, 3, 20), 2 },
            { "N6", "Fay", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 2, 29), 1 },
            { "N7", "Gus", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 12, 31), -1 },
            { "N8", "Hana", "B1", NotifyDay(2010, 1, 4), NotifyDay(2024, 12, 5), 0 },
            { "J0", "Hal", "B1", NotifyDay(2024, 2, 29), TDateTime(), -1 },
            { "J1", "Jay", "B1", NotifyDay(2024, 3, 1), TDateTime(), -1 },
            { "J2", "Ivy", "B2", NotifyDay(2024, 3, 31), TDateTime(), -1 },
            { "J3", "Kim", "B1", NotifyDay(2024, 4, 1), TDateTime(), -1 },
            { "O1", "Oscar", "B1", NotifyDay(2010, 1, 4), NotifyDay(2014, 3, 31), 0 },
            { "O2", "Olga", "B1", NotifyDay(2010, 1, 4), NotifyDay(2014, 3, 10), 1 },
            { "O3", "Otto", "B1", NotifyDay(2010, 1, 4), NotifyDay(2014, 3, 5), -1 },
        };
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            e.JoinDate = p.Join;
            e.ResignDate = p.Resign;
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Branch = ?, ResignAttr = ?, Nationality = 'MY' WHERE Code = ?",
                { QString::fromLatin1(p.Name), QString::fromLatin1(p.Branch), p.ResignAttr < 0 ? TVariant() : TVariant(p.ResignAttr), e.Code });
        }
        Seed->Db->Execute("UPDATE HR_EMP SET Nationality = 'SG' WHERE Code = 'N5'");
        Seed->Db->Execute("UPDATE SY_PROFILE SET Country = 'MY'");
        Pay2024();
        Pay2014();
        OnFile();
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }

    static void Pay2024()
    {
        const int64_t jan = Run(2024, 1), feb = Run(2024, 2), mar = Run(2024, 3), mar2 = Run(2024, 3), apr = Run(2024, 4), dec = Run(2023, 12);
        Trans(dec, "WA", "N1", "5000", 4);
        Trans(jan, "WA", "N1", "3000", 4);
        Trans(jan, "WA", "N1", "999", 1); // no tax bit
        Trans(jan, "OT", "N1", "200", 8);
        Trans(jan, "UL", "N1", "-100", 64);
        Trans(mar, "WA", "N1", "3000", 4);
        Trans(mar2, "WA", "N1", "100", 4);
        Trans(apr, "WA", "N1", "3000", 4); // after the month
        Deduction(jan, "N1", "-40", 1, 4);
        Deduction(mar, "N1", "-30", 2, 4); // zakat
        Deduction(mar, "N1", "-25", 1, 1); // no tax bit
        Trans(jan, "PL", "N1", "200", 4);
        Trans(jan, "CO", "N1", "300", 8);
        Entry(mar, "PT_BO", "N1", "1000", 2024, 0);
        Entry(mar, "PT_BO", "N1", "700", 2023, 1); // an arrear of another year
        Entry(mar, "PT_DT", "N1", "500", 2024, 1); // an arrear of the year
        Entry(jan, "PT_DT", "N1", "400", 2022, 0); // no arrear
        Trans(mar, "RC", "N1", "800", 0);
        Allowance(jan, "N1", "1500", 4, "TA.7000");
        Allowance(mar, "N1", "800", 4, "TA.7000"); // the year's cap of 2,000.00 reached
        Allowance(apr, "N1", "900", 4, "TA.7000");
        Trans(mar, "AL", "N1", "300", 4);
        Trans(mar, "AL", "N1", "77", 0);
        for (const auto& [code, amount, bits] : std::initializer_list<std::tuple<const char*, const char*, int>> { { "TB.2000", "150", 4 },
                 { "TB.4500", "30", 8 }, { "TB.5500", "700", 4 }, { "TB.3000", "40", 4 }, { "TB.1000", "250", 4 }, { "TB.1500", "50", 4 },
                 { "TB.6000", "600", 4 }, { "TB.9999", "9", 4 } })
            Trans(mar, "TB", "N1", amount, bits, code);
        Trans(jan, "PC", "N1", "-300", 0);
        Trans(mar, "PA", "N1", "-100", 0);
        Trans(jan, "EW", "N1", "-330", 0);
        Trans(mar, "EA", "N1", "-110", 0);

        Trans(mar, "WA", "N3", "2000", 4);
        Trans(mar, "BO", "N3", "90", 0); // no tax bit, no entry
        Trans(mar, "TB", "N3", "100", 4, "TB.1000");
        Trans(mar, "TB", "N3", "60", 4, "TB.6000");
        Trans(mar, "TB", "N3", "200", 4, "TB.5500");
        Trans(mar, "TB", "N3", "30", 4, "TB.3500");
        Allowance(feb, "N3", "800", 4, "TA.7000");
        Allowance(mar, "N3", "100", 4, "TA.2000");
        Trans(mar, "PC", "N3", "-50", 0);
        Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2024, 'N3', 'AL', 'TA.7000', 1500)",
            { Seed->Db->NextValue("PT_TRANS_OB") });

        Trans(mar, "WA", "N4", "500", 4);
        Trans(mar, "WA", "N5", "1000", 4);
        Trans(feb, "WA", "N6", "500", 4);

        for (const auto& [run, amount] : { std::pair { jan, "1500" }, { mar, "800" }, { apr, "900" } })
            Allowance(run, "N7", amount, 4, "TA.7000");
        Trans(mar, "AL", "N7", "300", 4);
        Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2024, 'N7', 'AL', 'TA.2000', 250)",
            { Seed->Db->NextValue("PT_TRANS_OB") });
        Allowance(mar, "N8", "400", 0, "TA.2000");
    }

    static void Pay2014()
    {
        const int64_t jun13 = Run(2013, 6), jan = Run(2014, 1), mar = Run(2014, 3), apr = Run(2014, 4), dec12 = Run(2012, 12);
        Trans(dec12, "WA", "O1", "999", 4);
        Trans(jun13, "WA", "O1", "4000", 4);
        Deduction(jun13, "O1", "-50", 1, 4);
        Entry(jun13, "PT_BO", "O1", "600", 2013, 1); // an arrear of its own year
        Entry(jun13, "PT_BO", "O1", "200", 2012, 1);
        Trans(jun13, "CP", "O1", "100", 64);
        Trans(jun13, "CP", "O1", "90", 4); // compensation counts on bit 64 alone
        Trans(jun13, "TB", "O1", "70", 4, "TB.6000");
        Trans(jun13, "PC", "O1", "-400", 0);
        Trans(jan, "WA", "O1", "3000", 4);
        Trans(jan, "PL", "O1", "100", 4);
        Trans(jan, "CO", "O1", "50", 4);
        Entry(jan, "PT_DT", "O1", "300", 2014, 0);
        Entry(jan, "PT_BO", "O1", "400", 2013, 1);
        Trans(jan, "AL", "O1", "200", 4);
        for (const auto& [code, amount] :
            std::initializer_list<std::pair<const char*, const char*>> { { "TB.5500", "500" }, { "TB.2000", "20" }, { "TB.1000", "10" }, { "TB.6000", "60" } })
            Trans(jan, "TB", "O1", amount, 4, code);
        Trans(jan, "PC", "O1", "-200", 0);
        Trans(jan, "EW", "O1", "-330", 0);
        Trans(mar, "WA", "O1", "3000", 4);
        Deduction(mar, "O1", "-10", 2, 4);
        Trans(apr, "WA", "O1", "3000", 4);
        Trans(mar, "WA", "O2", "777", 4);
    }

    static void OnFile()
    {
        Child("N1", NotifyDay(2015, 5, 1), "TC.1000"); // under 18: 1
        Child("N1", NotifyDay(2000, 5, 1), "TC.3000"); // any age: 3
        Child("N1", NotifyDay(2015, 5, 1), "TC.1500"); // under 18: 0
        Child("O3", NotifyDay(2005, 1, 1), "TC.1000");
        Child("O3", NotifyDay(1990, 1, 1), "TC.1000");
        Child("O3", NotifyDay(1990, 1, 1), "TC.2000"); // a code the form does not take
        Child("J1", NotifyDay(2010, 1, 1), "TC.1000");
        Child("J1", NotifyDay(2000, 1, 1), "TC.1000");
        Child("J1", NotifyDay(2000, 1, 1), "TC.2000");
        Child("J2", NotifyDay(2020, 1, 1), "TC.3000");

        // Rate, work units, tax code, from, to.
        const std::tuple<const char*, const char*, const char*, const char*, TDateTime, TDateTime> allowances[] = {
            { "J1", "10.004", "1", nullptr, TDateTime(), TDateTime() },
            { "J1", "10.004", "1", "", TDateTime(), TDateTime() },
            { "J1", "33.333", "3", nullptr, NotifyDay(2024, 3, 10), TDateTime() },
            { "J1", "90", "1", nullptr, TDateTime(), NotifyDay(2024, 3, 31) },
            { "J1", "50", "1", "TA.2000", TDateTime(), TDateTime() },
            { "J1", "70", "1", nullptr, NotifyDay(2024, 2, 1), NotifyDay(2024, 4, 30) },
            { "J1", "80", "1", nullptr, NotifyDay(2024, 1, 1), TDateTime() },
            { "J3", "60", "1", nullptr, TDateTime(), TDateTime() },
        };
        for (const auto& [code, rate, units, taxCode, from, to] : allowances)
            Seed->Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, WorkUnit, TaxCode, DateFrom, DateTo) VALUES (?, ?, 'AL', ?, ?, ?, ?, ?)",
                { Seed->Db->NextValue("HR_EMP_AL"), QString::fromLatin1(code), TBcd::Parse(QString::fromLatin1(rate)),
                    TBcd::Parse(QString::fromLatin1(units)), taxCode ? TVariant(QString::fromLatin1(taxCode)) : TVariant(),
                    from.IsNull() ? TVariant() : TVariant(from), to.IsNull() ? TVariant() : TVariant(to) });
        const std::tuple<const char*, const char*, const char*, TDateTime, TDateTime> benefits[] = {
            { "J1", "TB.5500", "1200", TDateTime(), TDateTime() },
            { "J1", "TB.1000", "300", TDateTime(), TDateTime() },
            { "J1", "TB.2000", "99", NotifyDay(2024, 1, 1), NotifyDay(2024, 2, 28) },
            { "J2", "TB.5500", "500", NotifyDay(2024, 3, 31), TDateTime() },
        };
        for (const auto& [code, item, amount, from, to] : benefits)
            Seed->Db->Execute("INSERT INTO HR_EMP_TB (AutoKey, Code, PICode, Amount, DateFrom, DateTo) VALUES (?, ?, ?, ?, ?, ?)",
                { Seed->Db->NextValue("HR_EMP_TB"), QString::fromLatin1(code), QString::fromLatin1(item), Currency::Parse(QString::fromLatin1(amount)),
                    from.IsNull() ? TVariant() : TVariant(from), to.IsNull() ? TVariant() : TVariant(to) });
    }

    static IDataProcessorPtr Make(const char* key, int year, int month, const std::vector<std::pair<const char*, QStringList>>& lists = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
        if (!dp)
            throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        dp->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(month));
        for (const auto& [name, codes] : lists) {
            const IValueListPtr list = TValueList::New();
            for (const auto& c : codes)
                list->Add(TValueString::New(c));
            dp->GetParams().Set(QString::fromLatin1(name), list);
        }
        return dp;
    }
    static IDataProcessorPtr Run(const char* key, int year, int month, const std::vector<std::pair<const char*, QStringList>>& lists = {})
    {
        const IDataProcessorPtr dp = Make(key, year, month, lists);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }
    static IMemDataSetPtr Item(const IDataProcessorPtr& dp, const char* name)
    {
        const IMemDataSetPtr ds = dp->GetDataItems().Get(QString::fromLatin1(name));
        if (!ds)
            throw EDataProcessorError(QStringLiteral("no %1").arg(QString::fromLatin1(name)));
        return ds;
    }
    // A field as a test reads it: amounts with two decimals, nulls as "null".
    static QString Text(const IDS& ds, const QString& field)
    {
        const IDSFieldPtr f = ds.FieldByName(field);
        if (f->IsNull())
            return QStringLiteral("null");
        return f->Def().DataType == TFieldType::Decimal ? f->AsCurrency().ToString(2) : f->AsString();
    }
    // The rows as "field field | field field".
    static QString Rows(const IMemDataSetPtr& ds, const QStringList& fields)
    {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList row;
            for (const QString& f : fields)
                row << Text(*ds, f);
            rows << row.join(u' ');
        }
        ds->First();
        return rows.join(QStringLiteral(" | "));
    }
    static bool Locate(const IMemDataSetPtr& main, const QString& employee)
    {
        for (main->First(); !main->Eof(); main->Next())
            if (main->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
                return true;
        return false;
    }
};

} // namespace

// Who each notification lists for a month: the first and the last day
// count, the next month does not; the mark of leaving the country sends an
// employee to CP21 and off the cessation forms, also when other marks are
// set and never when no mark was ever set; the lists narrow it.
TEST_F(TaxNotificationDP, EachNotificationListsItsEmployeesOfTheMonth)
{
    struct TCase {
        const char* Key;
        int Year;
        std::vector<std::pair<const char*, QStringList>> Lists;
        const char* Expected; // "Main"'s employees in its order
    } cases[] = {
        { "Tax.CP22A.2015.DP", 2024, {}, "N2 N1 N5" },
        { "Tax.CP22B.DP", 2024, {}, "N2 N1 N5" },
        { "Tax.CP22A.2015.DP", 2024, { { "Branch", { "B2" } } }, "N5" },
        { "Tax.CP22B.DP", 2024, { { "Employee", { "N1", "N3", "N5" } }, { "Branch", { "B1" } } }, "N1" },
        { "Tax.CP22A.DP", 2014, {}, "O1 O3" },
        { "Tax.CP22A.DP", 2024, {}, "N2 N1 N5" },
        // Only a leaver with a pay line in a box; his group list is HRGroup.
        { "Tax.CP21.2015.DP", 2024, {}, "N3" },
        { "Tax.CP21.2015.DP", 2024, { { "Branch", { "B1" } } }, "" },
        { "Tax.CP21.2015.DP", 2024, { { "HRGroup", { "----" } } }, "N3" },
        { "Tax.CP22.DP", 2024, {}, "J2 J1" },
        { "Tax.CP22.DP", 2024, { { "Branch", { "B1" } } }, "J1" },
    };
    for (const auto& c : cases) {
        const IDataProcessorPtr dp = Run(c.Key, c.Year, 3, c.Lists);
        const IMemDataSetPtr main = Item(dp, "Main");
        QStringList listed;
        for (main->First(); !main->Eof(); main->Next())
            listed << main->FieldByName(QString::fromLatin1(QByteArray(c.Key) == "Tax.CP22.DP" ? "Code" : "Employee"))->AsString();
        EXPECT_EQ(listed.join(u' '), QString::fromLatin1(c.Expected)) << c.Key << " " << c.Lists.size();
    }
}

// The boxes of the year to March: several runs of a month, nothing of April
// or of the year before; the tax bits, the deduction types, the entries of
// bonuses and director's fees, the benefits on bit 4 alone, compensation
// whatever its bits; deductions and contributions keep their sign; B_6
// loses the exempt part of the allowances of January to March.
TEST_F(TaxNotificationDP, TheCessationBoxesOfTheYearToTheMonth)
{
    const QString shared = "6160.00 200.00 2200.00 800.00 600.00";
    const QString deductions = "-400.00 -30.00 -440.00";
    struct TCase {
        const char* Key;
        QStringList Boxes;
        QString Ann, Abe;
    } cases[] = {
        { "Tax.CP22A.2015.DP", { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "B_11", "B_13", "D_2", "D_3", "D_4" },
            shared + " 150.00 700.00 40.00 300.00 600.00 " + deductions, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00" },
        { "Tax.CP22B.DP", { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "D_2", "D_3", "D_4" },
            shared + " 1450.00 40.00 300.00 " + deductions, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00" },
    };
    for (const auto& c : cases) {
        const IDataProcessorPtr dp = Run(c.Key, 2024, 3);
        const IMemDataSetPtr main = Item(dp, "Main");
        QStringList fields { "Employee", "Name", "9_A", "9_B" };
        fields += c.Boxes;
        EXPECT_EQ(main->FieldNames(), fields) << c.Key;
        ASSERT_TRUE(Locate(main, "N1"));
        QStringList ann;
        for (const QString& box : c.Boxes)
            ann << Text(*main, box);
        EXPECT_EQ(ann.join(u' '), c.Ann) << c.Key;
        // Two children count (units 1 and 3), the third does not.
        EXPECT_EQ(Text(*main, "9_A") + " " + Text(*main, "9_B"), "2 8000.00") << c.Key;
        ASSERT_TRUE(Locate(main, "N2"));
        QStringList abe;
        for (const QString& box : c.Boxes)
            abe << Text(*main, box);
        EXPECT_EQ(abe.join(u' '), c.Abe) << c.Key;
        EXPECT_EQ(Text(*main, "9_A") + " " + Text(*main, "9_B"), "0 0.00") << c.Key;
    }
}

// December takes every month's exemption (and still nothing brought
// forward); an exemption above the allowances leaves B_6 below zero.
TEST_F(TaxNotificationDP, TheExemptAllowancesOfTheMonthsToTheMonth)
{
    // Gus: 1,500 + 800 + 900 exempt up to the cap of 2,000, 300 without a
    // code, and an opening balance of a free code. Hana: an allowance of a
    // free code that counts for no tax, so it is in no box but exempt.
    const IMemDataSetPtr main = Item(Run("Tax.CP22A.2015.DP", 2024, 12), "Main");
    EXPECT_EQ(Rows(main, { "Employee", "B_6" }), "N7 1500.00 | N8 -400.00");
}

// The datasets and their links: "Employee" follows "Main"'s row,
// "Nationality" the employee's nationality, "CompanyCountry" the profile's
// country; "Parameter" holds the request.
TEST_F(TaxNotificationDP, TheCessationDatasetsAndTheirLinks)
{
    for (const char* key : { "Tax.CP22A.2015.DP", "Tax.CP22B.DP" }) {
        const IDataProcessorPtr dp = Run(key, 2024, 3);
        TDataItems& items = dp->GetDataItems();
        EXPECT_EQ(items.Names().mid(0, 5), QStringList({ "Main", "Parameter", "Employee", "Nationality", "CompanyCountry" })) << key;
        const IMemDataSetPtr main = Item(dp, "Main");
        const IMemDataSetPtr employee = Item(dp, "Employee");
        const IMemDataSetPtr nationality = Item(dp, "Nationality");
        ASSERT_TRUE(Locate(main, "N5"));
        EXPECT_EQ(Text(*employee, "Code") + " " + Text(*employee, "Name"), "N5 Eve") << key;
        EXPECT_EQ(Text(*nationality, "Code") + " " + Text(*nationality, "A3"), "SG SGP") << key;
        ASSERT_TRUE(Locate(main, "N1"));
        EXPECT_EQ(Text(*nationality, "A3"), "MYS") << key;
        EXPECT_EQ(Rows(Item(dp, "CompanyCountry"), { "Code", "A3", "Name" }), "MY MYS Malaysia") << key;
        EXPECT_EQ(Rows(Item(dp, "Parameter"), { "Year", "Month" }), "2024 3") << key;
        EXPECT_EQ(dp->GetTitle(), QLocale().monthName(3, QLocale::ShortFormat) + " 2024") << key;
    }
}

// The 2011 layout: the year to the month beside the whole year before, B11,
// C3 and C4 of the year only; an arrear counts by its own box's year; a
// ceased employee without pay lines has a row of zeros; A14 counts the
// children of the two codes the form takes who count for relief.
TEST_F(TaxNotificationDP, TheCessationBoxesOfTheLayoutBefore2015)
{
    const IDataProcessorPtr dp = Run("Tax.CP22A.DP", 2014, 3);
    const IMemDataSetPtr main = Item(dp, "Main");
    const QStringList boxes { "B1_PastYear", "B1", "B2_PastYear", "B2", "B3_PastYear", "B3", "B5_PastYear", "B5", "B6_PastYear", "B6", "B8_PastYear",
        "B8", "B9_PastYear", "B9", "B10_PastYear", "B10", "B11", "C3", "C4" };
    EXPECT_EQ(main->FieldNames(), QStringList({ "Employee", "Name", "A14" }) + boxes);
    EXPECT_EQ(Rows(main, QStringList { "Employee", "A14" } + boxes),
        "O1 0 3950.00 6000.00 0.00 100.00 600.00 350.00 100.00 0.00 0.00 200.00 0.00 500.00 0.00 20.00 0.00 10.00 60.00 -200.00 -330.00"
        " | O3 1 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    ASSERT_TRUE(Locate(main, "O3"));
    EXPECT_EQ(Text(*Item(dp, "Employee"), "Name"), "Otto");
    EXPECT_EQ(Text(*Item(dp, "Nationality"), "A3"), "MYS");
}

// CP21: the boxes to the month with its own benefit grouping, no name and
// no three-letter code; B_6 loses only the exemption that the year's
// allowances add over the opening balance of the same code.
TEST_F(TaxNotificationDP, TheDepartureBoxesAndTheExemptionOverTheOpeningBalances)
{
    const IDataProcessorPtr dp = Run("Tax.CP21.2015.DP", 2024, 3);
    const IMemDataSetPtr main = Item(dp, "Main");
    const QStringList boxes { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "D_2", "D_3", "D_4" };
    EXPECT_EQ(main->FieldNames(), QStringList { "Employee" } + boxes);
    // Allowances 800 (TA.7000) and 100 (TA.2000): with the opening 1,500 of
    // TA.7000 the cap of 2,000 leaves 500 of it, and TA.2000 is free.
    EXPECT_EQ(Rows(main, QStringList { "Employee" } + boxes), "N3 2000.00 0.00 0.00 0.00 300.00 160.00 200.00 30.00 -50.00 0.00 0.00");
    EXPECT_EQ(Item(dp, "Nationality")->FieldNames(), QStringList({ "Code", "Name" }));
    EXPECT_EQ(Text(*Item(dp, "Employee"), "Name"), "Cat");
    EXPECT_EQ(Text(*Item(dp, "Nationality"), "Name"), "Malaysia");
}

// CP22: the employees' own records by name; each allowance rounded to the
// sen before the total; only the allowances without a tax code that are
// undated or start or end in the month; living accommodation apart; every
// new employee has his line of each, zero where he has none (his page
// prints the box's dash, never a blank).
TEST_F(TaxNotificationDP, TheNewEmployeesWithTheirAllowancesBenefitsAndChildren)
{
    const IDataProcessorPtr dp = Run("Tax.CP22.DP", 2024, 3);
    EXPECT_EQ(Rows(Item(dp, "Main"), { "Code", "Name" }), "J2 Ivy | J1 Jay");
    // 10.004 twice gives 20.00, not 20.01; 33.333 x 3 gives 100.00; 90 ends
    // in the month.
    const IMemDataSetPtr allowance = Item(dp, "Allowance");
    allowance->SetMasterLink(nullptr, QString(), QString());
    EXPECT_EQ(Rows(allowance, { "Code", "Amount" }), "J1 210.00 | J2 0.00");
    const IMemDataSetPtr benefit = Item(dp, "TaxBenefit");
    benefit->SetMasterLink(nullptr, QString(), QString());
    EXPECT_EQ(Rows(benefit, { "Code", "Others", "VOLA" }), "J1 300.00 1200.00 | J2 0.00 500.00");
    const IMemDataSetPtr child = Item(dp, "Child");
    child->SetMasterLink(nullptr, QString(), QString());
    // Jay's child of 24 counts for nothing and the code TC.2000 is not the
    // form's.
    EXPECT_EQ(Rows(child, { "Code", "TaxCode" }), "J1 TC.1000 | J2 TC.3000");
    EXPECT_EQ(Item(dp, "Nationality")->FieldNames(), QStringList({ "Code", "A3", "Name" }));
}

// A month that is none stops the run, naming it, and publishes nothing.
TEST_F(TaxNotificationDP, AMonthThatIsNoneIsRefused)
{
    for (const char* key : { "Tax.CP22.DP", "Tax.CP22A.DP", "Tax.CP22A.2015.DP", "Tax.CP22B.DP", "Tax.CP21.2015.DP" }) {
        const IDataProcessorPtr dp = Make(key, 2024, 13);
        try {
            dp->Execute(TDataProcessorBroker::New(Seed->Db));
            ADD_FAILURE() << key;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains("2024/13")) << key << " " << e.Message().toStdString();
        }
        EXPECT_FALSE(dp->GetDataItems().Contains(QStringLiteral("Main"))) << key;
    }
}

// A month in which nobody joined or left: no "Main" row and no detail, but
// the request and the country lists are there.
TEST_F(TaxNotificationDP, AMonthWithoutAnybodyGivesEmptyFormsWithTheirLists)
{
    const int countries = int(TCountryCatalog::GetInstance().ToArray().size());
    for (const char* key : { "Tax.CP22.DP", "Tax.CP22A.DP", "Tax.CP22A.2015.DP", "Tax.CP22B.DP", "Tax.CP21.2015.DP" }) {
        const IDataProcessorPtr dp = Run(key, 2024, 5);
        TDataItems& items = dp->GetDataItems();
        EXPECT_EQ(items.Get("Main")->RecordCount(), 0) << key;
        EXPECT_EQ(items.Get("Parameter")->RecordCount(), 1) << key;
        const IMemDataSetPtr nationality = items.Get("Nationality");
        nationality->SetMasterLink(nullptr, QString(), QString());
        EXPECT_EQ(nationality->RecordCount(), countries) << key;
        if (items.Contains("CompanyCountry")) {
            EXPECT_EQ(items.Get("CompanyCountry")->RecordCount(), 1) << key;
        }
        for (const char* detail : { "Employee", "Child", "Allowance", "TaxBenefit" })
            if (items.Contains(detail)) {
                const IMemDataSetPtr ds = items.Get(detail);
                ds->SetMasterLink(nullptr, QString(), QString());
                EXPECT_EQ(ds->RecordCount(), 0) << key << " " << detail;
            }
    }
}
