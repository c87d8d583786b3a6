// Borang EC of every layout over pay runs written by hand. The forms of 2016
// on get the same lines each year (two runs, March and June), so their
// boxes can be set side by side:
//
//   Zed (E1): every kind of line the boxes read, with and without the tax
//     bits, a zakat deduction entry and a general one, benefits in kind
//     (living accommodation among them), the leave passage and share
//     options, zakat and the departure levy claimed as tax deductions, a
//     relief claimed (TD.1000), PCB of a bonus (PB, in no box of these
//     forms), EPF, SOCSO and EIS, an exempt allowance (TA.7000) and an
//     exempt compensation; the June run recorded the tax category C2.KA3
//     with two children.
//   Amy (E2): wages and EIS only; her record holds the category C3.KA1.5.
//   Bob (E3): no pay lines, an EC record of the year; no category anywhere,
//     married, spouse working, two children on file of whom one counts.
//   Cat (E4): nothing at all.
//   GHOST (no employee record): PCB.
//   Eve (E5): allowances of twenty tax codes in 2021, of seventeen and an
//     exempt compensation in 2022; single, no category anywhere, no
//     children.
//   Zed is also paid twenty years before each form year.
//
// 2010 (the 2009 layout): Zed's wages, an exempt parking allowance
// (TA.2000), a director's fee of the year and a bonus of 2009 not marked as
// an arrear with the EPF and PCB paid on them, arrears of 2009 (bonus) and
// 2008 (director's fee) with theirs, a bonus marked as an arrear of 2011,
// the leave passage, benefits in kind, PCB, EPF and an exempt compensation,
// and an EC record; Cat's wages and seven bonus arrears (2001 to 2007); Bob
// an arrear only.
//
// The codes sort E1 .. E4, the names Amy, Bob, Cat, Zed.

#include <gtest/gtest.h>

#include "DB.FieldDefs.h"
#include "DP.Catalog.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.TaxCodes.h"
#include "Payroll.Seed.h"
#include "TaxForm.Lines.h"
#include "Payroll.Tax.BorangEC.h"

namespace {

constexpr int kECYears[] = { 2016, 2019, 2020, 2021, 2022 };

struct TECPerson {
    const char* Code;
    const char* Name;
    const char* Branch;
    const char* Category; // HR_EMP.TaxCategory; nullptr: none
    const char* Marital;
};
constexpr TECPerson kECPeople[] = {
    { "E1", "Zed", "B1", "C1", "S" },
    { "E2", "Amy", "B2", "C3.KA1.5", "M" },
    { "E3", "Bob", "B1", nullptr, "M" },
    { "E4", "Cat", "B2", "C1", "S" },
    { "E5", "Eve", "B2", nullptr, "S" },
};

class BorangECDP : public ::testing::Test, protected TTaxFormLines<BorangECDP> {
protected:
    using TTaxFormLines::Run;
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        for (const auto& p : kECPeople) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Branch = ?, TaxCategory = ?, MaritalStatus = ?, SpouseWorking = 1 WHERE Code = ?",
                { QString::fromLatin1(p.Name), QString::fromLatin1(p.Branch), p.Category ? TVariant(QString::fromLatin1(p.Category)) : TVariant(),
                    QString::fromLatin1(p.Marital), e.Code });
        }
        // Bob's children: one under 18 who counts in full, one whose category
        // is not given and who counts for nothing.
        Child("E3", TDateTime::EncodeDate(2015, 1, 1), "TC.1000");
        Child("E3", TDateTime::EncodeDate(2016, 1, 1), "");
        for (const int year : kECYears)
            PayYear(year);
        PayYear2010();
        // Eve's allowances: every code the model knows and two it does not,
        // 10 each.
        std::vector<QByteArray> codes { c_TaxAllowances.begin(), c_TaxAllowances.end() };
        codes.insert(codes.end(), { "TA.X1", "TA.X2" });
        const int64_t y2021 = Run(2021, 9), y2022 = Run(2022, 9);
        for (size_t i = 0; i < codes.size(); ++i)
            Allowance(y2021, "E5", "10", 4, codes[i].constData());
        for (size_t i = 0; i < 17; ++i)
            Allowance(y2022, "E5", "10", 4, codes[i].constData());
        Trans(y2022, "XC", "E5", "-250", 0);
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }

    static void PayYear(int year)
    {
        const int64_t m = Run(year, 3), j = Run(year, 6), before = Run(year - 20, 12);
        Trans(before, "WA", "E1", "5000", 4);

        Trans(m, "WA", "E1", "3000", 4);
        Trans(m, "WA", "E1", "999", 1); // EPF only: no tax bit
        Trans(m, "PL", "E1", "200", 4);
        Trans(j, "OT", "E1", "100", 64);
        Trans(j, "UL", "E1", "-50", 8);
        Deduction(m, "E1", "-40", 1, 4);
        Deduction(m, "E1", "-25", 1, 1); // no tax bit
        Deduction(j, "E1", "-30", 2, 1); // zakat: C_3 only, whatever its bits
        Trans(m, "DT", "E1", "500", 4);
        Trans(m, "CO", "E1", "300", 8);
        Trans(j, "BO", "E1", "1000", 64);
        Allowance(m, "E1", "400", 4, "TA.7000");
        Trans(m, "AL", "E1", "77", 0);
        Trans(m, "TB", "E1", "600", 4, "TB.6000");
        Trans(m, "TB", "E1", "250", 4, "TB.1000");
        Trans(j, "TB", "E1", "150", 4, "TB.4000");
        Trans(j, "TB", "E1", "700", 4, "TB.5500");
        Trans(j, "TB", "E1", "90", 1, "TB.5000"); // no tax bit
        Trans(j, "TB", "E1", "45", 4, "TB.9999"); // no box's code
        Trans(j, "RC", "E1", "800", 0);
        Trans(j, "XC", "E1", "-900", 0);
        Trans(m, "PC", "E1", "-300", 0);
        Trans(j, "PA", "E1", "-100", 0);
        Trans(j, "PB", "E1", "-55", 0);
        Trans(m, "TP", "E1", "-20", 0);
        Trans(m, "TD", "E1", "-60", 0, "ZAKAT");
        Trans(j, "TD", "E1", "-35", 0, "DEPARTURE.LEVY");
        Trans(m, "TD", "E1", "-500", 0, "TD.1000"); // a relief: in no box
        Trans(m, "EW", "E1", "-330", 0);
        Trans(j, "EA", "E1", "-110", 0);
        Trans(m, "SE", "E1", "-19.75", 0);
        Trans(m, "IE", "E1", "-7.90", 0);
        Trans(m, "ER", "E1", "-390", 0); // the employer's EPF: in no box
        Info(m, "E1", nullptr, 0);
        Info(j, "E1", "C2.KA3", 2);

        Trans(m, "WA", "E2", "1000", 4);
        Trans(m, "IE", "E2", "-3.50", 0);

        Trans(m, "PC", "GHOST", "-999", 0);

        // Bob's record: one box, the children, a text, a field no layout has
        // and an empty value.
        StoredForm("E3", year, { { "B_1_a", "1234.50" }, { "A_8", "3" }, { "A_3", "Pengarah" }, { "ZZ_9", "1" }, { "HD_1", "" } });
    }

    static void PayYear2010()
    {
        const int64_t j = Run(2010, 1), f = Run(2010, 2);
        Trans(j, "WA", "E1", "3000", 4);
        Allowance(j, "E1", "300", 4, "TA.2000");
        // A director's fee of the year and a bonus of 2009 not marked as an
        // arrear, with the EPF and PCB paid on them.
        const int64_t dt = Entry(f, "PT_DT", "E1", "500", 2010, 0);
        Trans(f, "ED", "E1", "-55", 0, nullptr, dt);
        Trans(f, "PD", "E1", "-50", 0, nullptr, dt);
        const int64_t bo = Entry(f, "PT_BO", "E1", "1000", 2009, 0);
        Trans(f, "EB", "E1", "-110", 0, nullptr, bo);
        Trans(f, "PB", "E1", "-150", 0, nullptr, bo);
        // Arrears of 2009 (bonus) and 2008 (director's fee).
        const int64_t aBo = Entry(f, "PT_BO", "E1", "800", 2009, 1);
        Trans(f, "EB", "E1", "-88", 0, nullptr, aBo);
        Trans(f, "PB", "E1", "-80", 0, nullptr, aBo);
        const int64_t aDt = Entry(j, "PT_DT", "E1", "600", 2008, 1);
        Trans(j, "ED", "E1", "-66", 0, nullptr, aDt);
        Trans(j, "PD", "E1", "-60", 0, nullptr, aDt);
        // A bonus marked as an arrear of a later year counts nowhere.
        const int64_t later = Entry(f, "PT_BO", "E1", "700", 2011, 1);
        Trans(f, "PB", "E1", "-70", 0, nullptr, later);
        Trans(j, "TB", "E1", "150", 4, "TB.4000");
        Trans(j, "TB", "E1", "70", 4, "TB.5500");
        Trans(j, "XC", "E1", "-2000", 0);
        Trans(j, "PC", "E1", "-200", 0);
        Trans(f, "PA", "E1", "-50", 0);
        Trans(j, "EW", "E1", "-330", 0);
        StoredForm("E1", 2010, { { "HD_1", "S-001" }, { "C_2", "-12.00" } });

        Trans(j, "WA", "E4", "1000", 4);
        for (int y = 2001; y <= 2007; ++y)
            Entry(f, "PT_BO", "E4", QByteArray::number(y - 2000).constData(), y, 1);

        Entry(j, "PT_BO", "E3", "250", 2009, 1);
    }

    static void StoredForm(const char* employee, int year, const std::vector<std::pair<QString, QString>>& entries)
    {
        TPayrollCatalogXML catalog;
        catalog.Year = year;
        catalog.Entries = entries;
        StoredBytes(employee, year, catalog.Save());
    }
    static void StoredBytes(const char* employee, int year, const QByteArray& bytes)
    {
        Seed->Db->Execute("DELETE FROM PT_EC WHERE Employee = ? AND ECYear = ?", { QString::fromLatin1(employee), year });
        Seed->Db->Execute("INSERT INTO PT_EC (TransKey, ECYear, Employee, ECInfo) VALUES (?, ?, ?, ?)",
            { ++NextKey, year, QString::fromLatin1(employee), TVariant(bytes) });
    }

    static IDataProcessorPtr Make(const QString& key, int year)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(QStringLiteral("%1 is not served").arg(key));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        return dp;
    }
    static IDataProcessorPtr Run(const QString& key, int year, const std::vector<std::pair<const char*, IValuePtr>>& params = {})
    {
        const IDataProcessorPtr dp = Make(key, year);
        for (const auto& [name, value] : params)
            dp->GetParams().Set(QString::fromLatin1(name), value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }
    static QString ECKey(int year) { return QStringLiteral("Tax.BorangEC.%1.DP").arg(year); }

};

TEST_F(BorangECDP, ZedsBoxesByFormYear)
{
    // B_1_a: wages, paid leave, overtime, unpaid leave, the general
    // deduction with a tax bit, director's fee, commission, bonus, the
    // allowances with a tax bit, share options and the taxable compensation
    // (6,810) less the exempt allowance of 400. B_2_2: the benefits in kind
    // with living accommodation. The boxes every form shares, then the zakat
    // box and D_2, which differ.
    const QStringList shared { "B_1_a", "B_2_2", "B_3", "C_1", "C_2", "C_3", "D_1" };
    const std::string sharedSums = "6410.00 950.00 150.00 -400.00 -20.00 -30.00 -440.00";
    struct TCase {
        int Year;
        const char* Zakat;
        const char* Rest; // zakat box, D_2
    };
    const TCase cases[] = {
        { 2016, "C_4_b", "-60.00 -19.75" },
        { 2019, "C_4_b", "-60.00 -19.75" },
        { 2020, "C_4_b", "-95.00 -19.75" },
        { 2021, "C_5_b", "-95.00 -19.75" },
        { 2022, "C_5_b", "-95.00 -27.65" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        const IDataProcessorPtr dp = Run(ECKey(c.Year), c.Year, { { "Employee", Codes({ "E1" }) } });
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Rows(main, QStringList { "Employee" } + shared), "E1 " + sharedSums);
        EXPECT_EQ(Rows(main, { QString::fromLatin1(c.Zakat), "D_2" }), c.Rest);
        // The exempt allowance, then the exempt compensation shown positive.
        EXPECT_EQ(Rows(main, { "E_1_1", "E_1_2", "E_2_1", "E_2_2", "E_3_1", "E_3_2" }),
            "TA.7000 400.00 Employment Loss Compensation 900.00 null null");
        EXPECT_EQ(dp->GetTitle(), QString::number(c.Year));
    }
}

TEST_F(BorangECDP, MainHasTheLayoutOfTheYearAndTheDatasetsTheirOrder)
{
    struct TCase {
        int Key;
        int Year;
        int Fields;
        QStringList Items;
    };
    const QStringList since2016 { "Main", "Parameter", "Employee", "ExemptedAllowance", "Profile" };
    const TCase cases[] = {
        { 2009, 2010, 90, { "Main", "Employee", "ExemptedAllowance", "Parameter", "Profile" } },
        { 2016, 2018, 69, since2016 },
        { 2020, 2020, 69, since2016 },
        { 2022, 2024, 70, since2016 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        const IDataProcessorPtr dp = Run(ECKey(c.Key), c.Year);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        QStringList layout { "Employee", "Name" };
        TBorangECFactory::New(c.Year)->ForEach([&](const TECField& f) { layout << f.Name; });
        EXPECT_EQ(main->FieldNames(), layout);
        EXPECT_EQ(main->FieldCount(), c.Fields + 2);
        EXPECT_EQ(dp->GetDataItems().Names(), c.Items);
        EXPECT_EQ(dp->GetDataItems().Get("Parameter")->FieldByName("Year")->AsInteger(), c.Year);

        // Every exempt allowance item of the year, used or not.
        const IMemDataSetPtr allowances = dp->GetDataItems().Get("ExemptedAllowance");
        const IXMLTaxitemsTypePtr items = TMY_Payroll_TaxItem::GetTaxAllowanceXML(c.Year);
        ASSERT_GT(items->Count(), 0);
        ASSERT_EQ(allowances->RecordCount(), items->Count());
        allowances->First();
        EXPECT_EQ(allowances->FieldByName("Code")->AsString(), items->Get_Taxitem(0)->Get_Id());
        EXPECT_EQ(allowances->FieldByName("Alias")->AsString(), items->Get_Taxitem(0)->Get_Alias());
        EXPECT_EQ(allowances->FieldByName("MaxValue")->AsCurrency(), items->Get_Taxitem(0)->Get_Maxvalue());
    }
}

TEST_F(BorangECDP, RecordsOfThePaidAndOfTheStoredInNameOrder)
{
    const IDataProcessorPtr dp = Run(ECKey(2022), 2022, { { "Employee", Codes({ "E1", "E2", "E3", "E4" }) } });
    // Cat has neither lines nor a record; GHOST is nobody's employee; Bob
    // has only his record: his boxes are 0, his record's B_1_a, A_8 and A_3
    // override, its nameless ZZ_9 is left out and its empty HD_1 sets
    // nothing. An employee without a record keeps every
    // field of the record alone null.
    EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "Name", "B_1_a", "A_8", "D_1", "D_2", "A_3", "HD_1", "B_1_b_3" }),
        "E2 Amy 1000.00 2.00 0.00 -3.50 null null null | E3 Bob 1234.50 3.00 0.00 0.00 Pengarah null null | "
        "E1 Zed 6410.00 2.00 -440.00 -27.65 null null null");
    // Amy has no SOCSO: in 2021 her D_2 is 0.
    EXPECT_EQ(Rows(Run(ECKey(2021), 2021, { { "Employee", Codes({ "E2" }) } })->GetDataItems().Get("Main"), { "Employee", "D_2" }), "E2 0.00");

    // "Employee" follows "Main" and holds every chosen employee.
    const IMemDataSetPtr employee = dp->GetDataItems().Get("Employee");
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    main->First();
    main->Next();
    EXPECT_EQ(Rows(employee, { "Code" }), "E3");
    main->Next();
    EXPECT_EQ(Rows(employee, { "Code" }), "E1");

    // Two lists narrow together.
    EXPECT_EQ(Rows(Run(ECKey(2021), 2021, { { "Branch", Codes({ "B1" }) }, { "Employee", Codes({ "E2", "E3" }) } })->GetDataItems().Get("Main"),
                  { "Employee" }),
        "E3");
}

TEST_F(BorangECDP, ChildrenChildReliefAndReliefClaims)
{
    // Zed: the June run's category C2.KA3 and its two children. Amy: her own
    // category, 1.5 children counted as 2. Bob: derived from his record,
    // married with a working spouse and one child who counts: C3.KA1 (his
    // EC record's A_8 of 3 overrides the count, not the relief). Eve (paid
    // in 2022 only): single without children, C1. Relief per child 2,000;
    // Zed's TD.1000 of 500 is his one claimed relief.
    struct TCase {
        int Year;
        const char* ChildRelief;
        const char* Claims;
        const char* Eve;
    };
    for (const TCase& c : { TCase { 2019, "C_5", "C_4_a", "" }, TCase { 2022, "C_6", "C_5_a", "E5 0.00 0.00 0.00 | " } }) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(Rows(Run(ECKey(c.Year), c.Year, { { "Employee", Codes({ "E1", "E2", "E3", "E5" }) } })->GetDataItems().Get("Main"),
                      { "Employee", "A_8", c.ChildRelief, c.Claims }),
            std::string("E2 2.00 -3000.00 0.00 | E3 3.00 -2000.00 0.00 | ") + c.Eve + "E1 2.00 -6000.00 -500.00");
    }
}

TEST_F(BorangECDP, ExemptLinesAreCutAfterSeventeenButAllLeaveTheSalary)
{
    // Eve: twenty allowances of tax codes known and unknown in 2021, and
    // seventeen with an exempt compensation in 2022. The lines follow the
    // rows of the exemption service; its rows past the seventeenth are not
    // listed but still leave B_1_a, and the compensation takes the line after
    // the last listed.
    struct TCase {
        int Year;
        int Rows;
        const char* Compensation;
    };
    for (const TCase& c : { TCase { 2021, 20, nullptr }, TCase { 2022, 17, "250.00" } }) {
        SCOPED_TRACE(c.Year);
        const IMemDataSetPtr exemptions = TTaxExemptionDB::GetAsMemDS(Seed->Db, c.Year, QStringLiteral("HR_EMP"));
        QStringList lines;
        Currency allowable;
        for (exemptions->First(); !exemptions->Eof(); exemptions->Next()) {
            if (exemptions->FieldByName("Employee")->AsString() != QLatin1String("E5"))
                continue;
            if (lines.size() < 17)
                lines << Row(*exemptions, { "Code", "TotalAllowable" });
            allowable += exemptions->FieldByName("TotalAllowable")->AsCurrency();
        }
        ASSERT_EQ(lines.size(), 17);
        if (c.Compensation)
            lines << QStringLiteral("Employment Loss Compensation %1").arg(QLatin1String(c.Compensation));
        while (lines.size() < 18)
            lines << QStringLiteral("null null");

        const IMemDataSetPtr main = Run(ECKey(c.Year), c.Year, { { "Employee", Codes({ "E5" }) } })->GetDataItems().Get("Main");
        ASSERT_EQ(main->RecordCount(), 1);
        QStringList shown;
        for (int n = 1; n <= 18; ++n)
            shown << Row(*main, { QStringLiteral("E_%1_1").arg(n), QStringLiteral("E_%1_2").arg(n) });
        EXPECT_EQ(shown, lines);
        EXPECT_EQ(main->FieldByName("B_1_a")->AsCurrency(), Currency::FromUnits(10 * c.Rows) - allowable);
    }
}

TEST_F(BorangECDP, The2009LayoutCountsPaymentsOfTheYearAndListsArrears)
{
    const IDataProcessorPtr dp = Run(ECKey(2009), 2010);
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    // Bob has only an arrear: no row.
    EXPECT_EQ(Rows(main, { "Employee", "Name" }), "E4 Cat | E1 Zed");

    // B_1_a: wages, the allowance, the director's fee of the year and the
    // bonus not marked as an arrear (4,800) less the exempt 300; not the
    // arrears nor the bonus of 2011. C_1 and D_1 take the PCB and EPF paid on
    // those two payments beside the months' own, not those of the arrears.
    // The record overrides C_2 and sets HD_1.
    const QStringList boxes { "B_1_a", "B_2_2", "B_3_1", "C_1", "C_2", "C_3", "D_1", "HD_1" };
    EXPECT_EQ(Rows(main, QStringList { "Employee" } + boxes),
        "E4 1000.00 0.00 0.00 0.00 0.00 0.00 0.00 null | E1 4500.00 70.00 150.00 -450.00 -12.00 0.00 -495.00 S-001");

    // The exempt allowance and the compensation on the F lines; Zed's
    // arrears, the director's fee before the bonus, with the EPF and PCB
    // paid on each, on the E lines.
    ASSERT_TRUE(main->Locate(QStringLiteral("Employee"), { TVariant(QStringLiteral("E1")) }));
    EXPECT_EQ(Row(*main, { "F_1_1", "F_1_2", "F_2_1", "F_2_2", "F_3_1", "F_3_2" }),
        "TA.2000 300.00 Employment Loss Compensation 2000.00 null null");
    QStringList arrears;
    for (int n = 1; n <= 3; ++n)
        arrears << Row(*main, { QStringLiteral("E_%1_1").arg(n), QStringLiteral("E_%1_2").arg(n), QStringLiteral("E_%1_3").arg(n),
                                  QStringLiteral("E_%1_4").arg(n), QStringLiteral("E_%1_5").arg(n) });
    EXPECT_EQ(arrears.join(QStringLiteral(" | ")), "2008 Director Fees 600.00 -66.00 -60.00 | 2009 Bonus 800.00 -88.00 -80.00 | null null null null null");

    // Cat's seven arrears: the six earliest are shown.
    main->First();
    EXPECT_EQ(main->FieldByName("E_1_1")->AsInteger(), 2001);
    EXPECT_EQ(main->FieldByName("E_6_1")->AsInteger(), 2006);
    EXPECT_EQ(main->FieldByName("E_6_3")->AsCurrency(), Currency::FromUnits(6));
}

TEST_F(BorangECDP, ARunOfAYearOfAnotherLayoutIsRefused)
{
    // The boxes of one layout do not fit another's fields; nothing is
    // published.
    for (const auto& [key, year] :
        { std::pair { 2009, 2016 }, std::pair { 2016, 2015 }, std::pair { 2016, 2021 }, std::pair { 2020, 2021 }, std::pair { 2021, 2020 } }) {
        SCOPED_TRACE(year);
        const IDataProcessorPtr dp = Make(ECKey(key), year);
        EXPECT_THROW(dp->Execute(TDataProcessorBroker::New(Seed->Db)), EDataProcessorError);
        EXPECT_FALSE(dp->GetDataItems().Contains("Main"));
    }
}

TEST_F(BorangECDP, ARecordThatIsNoDocumentStopsTheRunNamingTheEmployee)
{
    StoredBytes("E3", 2019, "<Catalog Year=\"2019\"><Item Name=\"B_1_a\"");
    const IDataProcessorPtr dp = Make(ECKey(2019), 2019);
    try {
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        ADD_FAILURE() << "a malformed EC record was read";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains("E3")) << e.Message().toStdString();
    }
    EXPECT_FALSE(dp->GetDataItems().Contains("Main"));

    // A malformed amount is no figure to print either.
    StoredForm("E3", 2019, { { "B_1_a", "1234.50" }, { "D_1", "abc" } });
    try {
        Make(ECKey(2019), 2019)->Execute(TDataProcessorBroker::New(Seed->Db));
        ADD_FAILURE() << "a malformed amount was passed over";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains("E3") && e.Message().contains("D_1") && e.Message().contains("\"abc\"")) << e.Message().toStdString();
    }
    StoredForm("E3", 2019, { { "B_1_a", "1234.50" }, { "A_8", "3" }, { "A_3", "Pengarah" } });
}

} // namespace

// The particulars the company holds fill the boxes the form stores, in
// each layout's numbering: the department by its description, the job, the
// staff number, the identity and the dates of who joined or left within the
// year; an entry the clerk stored still wins (Bob's job title).
TEST_F(BorangECDP, TheCompanysParticularsFillTheStoredBoxes)
{
    Seed->Db->Execute("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'KEW', 'Kewangan', 0, 1, 0)",
        { Seed->Db->NextValue(QStringLiteral("HR_DEPARTMENT")) });
    Seed->Db->Execute("UPDATE HR_EMP SET Department = 'KEW', JobTitle = 'Kerani', NewIC = '900101-14-5678', OldIC = 'A1234567', EPFNo = '1234', "
                      "SOCSONo = 'S99', JoinDate = ?, ResignDate = ? WHERE Code = 'E2'",
        { TDateTime::EncodeDate(2021, 4, 1), TDateTime::EncodeDate(2021, 12, 31) });
    Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ?, ResignDate = ? WHERE Code = 'E3'", { TDateTime::EncodeDate(2019, 1, 1), TDateTime::EncodeDate(2021, 6, 30) });
    Seed->Db->Execute("UPDATE HR_EMP SET JobTitle = 'Pemandu', JoinDate = ? WHERE Code = 'E4'", { TDateTime::EncodeDate(2010, 5, 3) });
    struct TCase {
        int Year;
        const char* Key;
        QStringList Boxes;
        const char* Amy; // nullptr: not paid that year
        const char* Bob;
        const char* Cat;
    } const cases[] = {
        { 2021, "Tax.BorangEC.2021.DP", { "A_1", "A_2", "A_3", "A_4", "A_5", "A_6", "A_7", "A_9_a", "A_9_b" },
            "Amy Kewangan Kerani E2 900101-14-5678 1234 S99 2021-04-01 null", "Bob null Pengarah E3 null null null null 2021-06-30", nullptr },
        { 2010, "Tax.BorangEC.2009.DP", { "A_2", "A_3", "A_4", "A_5", "A_6", "A_7", "A_8_a", "A_8_b" }, nullptr, nullptr,
            "null Pemandu E4 null null null 2010-05-03 null" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        const IDataProcessorPtr dp = Run(QLatin1String(c.Key), c.Year);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        for (const auto& [code, expected] : { std::pair { "E2", c.Amy }, std::pair { "E3", c.Bob }, std::pair { "E4", c.Cat } }) {
            if (!expected)
                continue;
            bool found = false;
            for (main->First(); !main->Eof() && !found; main->Next())
                if (main->FieldByName("Employee")->AsString() == QLatin1String(code)) {
                    found = true;
                    EXPECT_EQ(Row(*main, c.Boxes).toStdString(), std::string(expected));
                }
            EXPECT_TRUE(found) << code;
        }
    }
    Seed->Db->Execute("UPDATE HR_EMP SET Department = '----', JobTitle = NULL, NewIC = NULL, OldIC = NULL, EPFNo = NULL, SOCSONo = NULL, JoinDate = NULL, "
                      "ResignDate = NULL WHERE Code IN ('E2', 'E3', 'E4')");
    Seed->Db->Execute("DELETE FROM HR_DEPARTMENT WHERE Code = 'KEW'");
}
