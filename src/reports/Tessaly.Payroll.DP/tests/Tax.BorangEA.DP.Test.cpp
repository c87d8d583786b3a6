// Borang EA of the forms of 2016 on over pay runs written by hand. Every
// form year gets the same lines, so the boxes of the years can be set side
// by side; each year has two runs (March and June):
//
//   Zed (E1): every kind of line the boxes read, with and without the tax
//     bits, a zakat deduction entry and a general one, benefits in kind,
//     living accommodation and share options, zakat and the departure levy
//     claimed as tax deductions, a relief claimed (TD.1000), PCB of bonus
//     (PB, in no box), EPF, SOCSO
//     and EIS, an exempt allowance (TA.7000); both runs computed his PCB,
//     and the June run recorded the tax category C2.KA3 with two children.
//   Amy (E2): wages and EIS only; her record holds the category C3.KA1.5.
//   Bob (E3): no pay lines, an EA record for the year; no category anywhere,
//     married, spouse working, two children on file of whom one counts.
//   Cat (E4): nothing at all.
//   GHOST (no employee record): PCB.
//   Zed is also paid ten years before each form year.
//
// The codes sort E1 .. E4, the names Amy, Bob, Cat, Zed.
//
// The e-Data Praisi lists and the Lampiran B appendix of the same years
// read the same runs.

#include <gtest/gtest.h>

#include "DB.FieldDefs.h"
#include "DP.Catalog.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.Seed.h"
#include "TaxForm.Lines.h"
#include "Payroll.Tax.BorangEA.h"

namespace {

constexpr int kEAYears[] = { 2016, 2019, 2020, 2021, 2022 };

struct TEAPerson {
    const char* Code;
    const char* Name;
    const char* Branch;
    const char* Category; // HR_EMP.TaxCategory; nullptr: none
    const char* Marital;
};
constexpr TEAPerson kEAPeople[] = {
    { "E1", "Zed", "B1", "C1", "S" },
    { "E2", "Amy", "B2", "C3.KA1.5", "M" },
    { "E3", "Bob", "B1", nullptr, "M" },
    { "E4", "Cat", "B2", "C1", "S" },
};

class BorangEADP : public ::testing::Test, protected TTaxFormLines<BorangEADP> {
protected:
    using TTaxFormLines::Run;
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        for (const auto& p : kEAPeople) {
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
        for (const int year : kEAYears)
            PayYear(year);
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }

    static void PayYear(int year)
    {
        const int64_t m = EveryLineKindOfAYear(year, "3000");

        Trans(m, "PC", "GHOST", "-999", 0);

        // Bob's record: one box, a text, a field no layout has, and an
        // empty value.
        StoredForm("E3", year, { { "B_1_a", "1234.50" }, { "FT_2", "Pengarah" }, { "ZZ_9", "1" }, { "HD_1", "" } });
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
        Seed->Db->Execute("DELETE FROM PT_EA WHERE Employee = ? AND EAYear = ?", { QString::fromLatin1(employee), year });
        Seed->Db->Execute("INSERT INTO PT_EA (TransKey, EAYear, Employee, EAInfo) VALUES (?, ?, ?, ?)",
            { ++NextKey, year, QString::fromLatin1(employee), TVariant(bytes) });
    }

    static IDataProcessorPtr Run(const QString& key, int year, const std::vector<std::pair<const char*, IValuePtr>>& params = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(QStringLiteral("%1 is not served").arg(key));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        for (const auto& [name, value] : params)
            dp->GetParams().Set(QString::fromLatin1(name), value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }
    static QString EAKey(int year) { return QStringLiteral("Tax.BorangEA.%1.DP").arg(year); }

};

TEST_F(BorangEADP, ZedsBoxesByFormYear)
{
    // The boxes every form shares, then the zakat box and E_2, which differ.
    const QStringList shared { "B_1_a", "B_1_b", "B_1_c_2", "B_1_e", "B_3_2", "B_4_2", "B_6", "D_1", "D_2", "D_3", "E_1_2", "F_1" };
    const std::string sharedSums = "3210.00 1800.00 0.00 600.00 400.00 700.00 800.00 -400.00 -20.00 -30.00 -440.00 1300.00";
    struct TCase {
        int Year;
        const char* Zakat;
        const char* Rest; // zakat box, E_2
    };
    const TCase cases[] = {
        { 2016, "D_4_b", "-60.00 -19.75" },
        { 2019, "D_4_b", "-60.00 -19.75" },
        { 2020, "D_4_b", "-95.00 -19.75" },
        { 2021, "D_5_b", "-95.00 -19.75" },
        { 2022, "D_5_b", "-95.00 -27.65" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        const IDataProcessorPtr dp = Run(EAKey(c.Year), c.Year, { { "Employee", Codes({ "E1" }) } });
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Rows(main, QStringList { "Employee" } + shared), "E1 " + sharedSums);
        EXPECT_EQ(Rows(main, { QString::fromLatin1(c.Zakat), "E_2" }), c.Rest);
        EXPECT_EQ(dp->GetTitle(), QString::number(c.Year));
    }
}

TEST_F(BorangEADP, MainHasTheLayoutOfTheYearAfterEmployeeAndName)
{
    for (const auto& [key, year, count] : { std::tuple { 2019, 2019, 51 }, std::tuple { 2022, 2024, 52 }, std::tuple { 2016, 2018, 51 } }) {
        SCOPED_TRACE(year);
        const IMemDataSetPtr main = Run(EAKey(key), year)->GetDataItems().Get("Main");
        QStringList layout { "Employee", "Name" };
        TBorangEAFactory::New(year)->ForEach([&](const TEAField& f) { layout << f.Name; });
        EXPECT_EQ(main->FieldNames(), layout);
        EXPECT_EQ(main->FieldCount(), count + 2);
    }
}

TEST_F(BorangEADP, RecordsOfThePaidAndOfTheStoredInNameOrder)
{
    const IDataProcessorPtr dp = Run(EAKey(2022), 2022);
    // Cat has neither lines nor a record; GHOST is nobody's employee; Bob
    // has only his record, whose B_1_a and FT_2 override, whose nameless
    // ZZ_9 is left out and whose empty HD_1 sets nothing.
    EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "Name", "B_1_a", "D_1", "E_2", "FT_2", "HD_1" }),
        "E2 Amy 1000.00 0.00 -3.50 null null | E3 Bob 1234.50 0.00 0.00 Pengarah null | E1 Zed 3210.00 -400.00 -27.65 null null");
    // Amy has no SOCSO: in 2021 her E_2 is 0.
    EXPECT_EQ(Rows(Run(EAKey(2021), 2021, { { "Employee", Codes({ "E2" }) } })->GetDataItems().Get("Main"), { "Employee", "E_2" }), "E2 0.00");

    // "Employee" follows "Main".
    const IMemDataSetPtr employee = dp->GetDataItems().Get("Employee");
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    main->First();
    main->Next();
    EXPECT_EQ(employee->FieldByName("Code")->AsString(), "E3");
    main->Next();
    EXPECT_EQ(employee->FieldByName("Code")->AsString(), "E1");
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Employee", "Profile" }));
    EXPECT_EQ(dp->GetDataItems().Get("Parameter")->FieldByName("Year")->AsInteger(), 2022);
}

TEST_F(BorangEADP, ChildrenChildReliefExemptionsAndReliefClaims)
{
    // Zed: the June run's category C2.KA3 and its two children. Amy: her own
    // category, 1.5 children counted as 2. Bob: derived from his record,
    // married with a working spouse and one child who counts: C3.KA1.
    // Relief per child 2,000; Zed's TD.1000 of 500 is his one claimed relief; his
    // exempt allowance of 400 moves from B_1_c_2 to F_1.
    for (const int year : { 2020, 2021 }) {
        SCOPED_TRACE(year);
        const bool l2021 = year >= 2021;
        const IDataProcessorPtr dp = Run(EAKey(year), year);
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "A_8", l2021 ? "D_6" : "D_5", l2021 ? "D_5_a" : "D_4_a", "B_1_c_2", "F_1" }),
            "E2 2.00 -3000.00 0.00 0.00 0.00 | E3 1.00 -2000.00 0.00 0.00 0.00 | E1 2.00 -6000.00 -500.00 0.00 1300.00");
    }
}

// B.1(c) and B.3 name what their amounts are, in the words of the year's
// entries: the taxable allowances (one without the tax bits is in no box),
// the benefits in kind; a stored entry replaces the words.
TEST_F(BorangEADP, TheAllowancesAndBenefitsBoxesNameTheirItems)
{
    const int64_t september = Run(2019, 9);
    const TDateTime day = TDateTime::EncodeDate(2019, 9, 20);
    const auto entry = [&](const char* table, const char* type, const char* code, const char* description, const char* amount, int bits) {
        const int64_t key = Trans(september, type, "E2", amount, bits, code);
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                         "Description, Amount, ContribAttr) VALUES (?, ?, ?, ?, 1, 'E2', '----', '----', '----', ?, ?, ?, ?)")
                              .arg(QLatin1String(table)),
            { key, day, day, day, QString::fromLatin1(code), QString::fromLatin1(description), Currency::Parse(QString::fromLatin1(amount)), bits });
    };
    entry("PT_AL", "AL", "MEAL", "Meal Allowance", "200", 4);
    entry("PT_AL", "AL", "TRAVEL", "Travel Allowance", "150", 4);
    entry("PT_AL", "AL", "MEAL", "Meal Allowance", "200", 4);
    entry("PT_AL", "AL", "UNIFORM", "Uniform Allowance", "80", 0);
    entry("PT_TB", "TB", "TB.1000", "Motorcar provided", "300", 4);
    struct TCleanUp {
        TPayrollSeed& Seed;
        int64_t Run;
        ~TCleanUp()
        {
            for (const char* table : { "PT_AL", "PT_TB" })
                Seed.Db->Execute(QStringLiteral("DELETE FROM %1 WHERE TransKey IN (SELECT TransKey FROM PT_TRANS WHERE PRKey = ?)").arg(QLatin1String(table)),
                    { Run });
            Seed.Db->Execute("DELETE FROM PT_TRANS WHERE PRKey = ?", { Run });
            Seed.Db->Execute("DELETE FROM PT_PROCESS WHERE PRKey = ?", { Run });
            Seed.Db->Execute("DELETE FROM PT_EA WHERE Employee = 'E2' AND EAYear = 2019");
        }
    } cleanUp { *Seed, september };
    const auto amy = [&] {
        return Rows(Run(EAKey(2019), 2019, { { "Employee", Codes({ "E2" }) } })->GetDataItems().Get("Main"), { "B_1_c_1", "B_1_c_2", "B_3_1", "B_3_2" });
    };
    EXPECT_EQ(amy(), "Meal Allowance, Travel Allowance 550.00 Motorcar provided 300.00");
    // What the clerk types in Customize stands.
    StoredForm("E2", 2019, { { "B_1_c_1", "Meal and travel claims" } });
    EXPECT_EQ(amy(), "Meal and travel claims 550.00 Motorcar provided 300.00");
}

TEST_F(BorangEADP, SelectionListsNarrowTheEmployees)
{
    struct TCase {
        const char* List;
        QStringList Codes;
        const char* Employees;
    };
    const TCase cases[] = {
        { "Branch", { "B1" }, "E3 | E1" },
        { "Branch", { "B2" }, "E2" },
        { "Employee", { "E2", "E4" }, "E2" },
        { "Group", { "NOGROUP" }, "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.List);
        EXPECT_EQ(Rows(Run(EAKey(2021), 2021, { { c.List, Codes(c.Codes) } })->GetDataItems().Get("Main"), { "Employee" }),
            c.Employees);
    }
    // Two lists narrow together.
    EXPECT_EQ(Rows(Run(EAKey(2021), 2021, { { "Branch", Codes({ "B1" }) }, { "Employee", Codes({ "E2", "E3" }) } })->GetDataItems().Get("Main"),
                  { "Employee" }),
        "E3");
}

TEST_F(BorangEADP, ARunOfAYearOfAnotherLayoutIsRefused)
{
    // The 2016 boxes do not fit the 2021 layout, nor the 2021 ones the 2016
    // layout; nothing is published.
    for (const auto& [key, year] : { std::pair { 2016, 2021 }, std::pair { 2022, 2020 }, std::pair { 2021, 2010 } }) {
        SCOPED_TRACE(year);
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(EAKey(key));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        EXPECT_THROW(dp->Execute(TDataProcessorBroker::New(Seed->Db)), EDataProcessorError);
        EXPECT_FALSE(dp->GetDataItems().Contains("Main"));
    }
}

TEST_F(BorangEADP, AStoredFormThatIsNoDocumentStopsTheRunNamingTheEmployee)
{
    // A document that declares an outside entity: the reader resolves none
    // and refuses the document, so the file named never reaches a field.
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE Catalog [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                                "<Catalog Year=\"2019\"><Item Name=\"FT_2\" Value=\"&x;\"/></Catalog>";
    StoredBytes("E3", 2019, external);
    try {
        Run(EAKey(2019), 2019, { { "Employee", Codes({ "E3" }) } });
        ADD_FAILURE() << "a stored form declaring an outside entity was read";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains("E3")) << e.Message().toStdString();
    }

    StoredBytes("E3", 2019, "<Catalog Year=\"2019\"><Item Name=\"B_1_a\"");
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(EAKey(2019));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2019));
    try {
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        ADD_FAILURE() << "a malformed stored form was read";
    } catch (const EDataProcessorError& e) {
        EXPECT_TRUE(e.Message().contains("E3")) << e.Message().toStdString();
    }
    EXPECT_FALSE(dp->GetDataItems().Contains("Main"));
    StoredForm("E3", 2019, { { "B_1_a", "1234.50" } });
}

// A box whose stored value it cannot hold stops the run, naming the
// employee, the box and the value, instead of printing the computed figure.
TEST_F(BorangEADP, AStoredValueItsBoxCannotHoldStopsTheRunNamingEmployeeBoxAndValue)
{
    const struct {
        const char* box;
        QString value;
    } cases[] = {
        { "D_1", "abc" },
        { "B_1_a", "12.345.6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        StoredForm("E3", 2019, { { "B_1_a", "1234.50" }, { QString::fromLatin1(c.box), c.value } });
        try {
            Run(EAKey(2019), 2019, { { "Employee", Codes({ "E3" }) } });
            ADD_FAILURE() << "a value the box cannot hold was passed over";
        } catch (const EDataProcessorError& e) {
            for (const QString& part : { QStringLiteral("E3"), QString::fromLatin1(c.box), c.value })
                EXPECT_TRUE(e.Message().contains(part)) << e.Message().toStdString();
        }
    }
    StoredForm("E3", 2019, { { "B_1_a", "1234.50" } });
}

// ---- e-Data Praisi --------------------------------------------------------

QString PraisiKey(int member) { return QStringLiteral("Tax.eData.Praisi.%1.DP").arg(member); }

// Zed's gross is his pay, allowance, benefits, fee, commission and bonus
// that count for tax (7,150), less his general deduction (40), plus the
// taxable compensation (800), less the exempt allowance (400), which goes
// to C12 beside the exempt compensation (900). Amy has only her wages.
// Bob has no pay lines and Cat nothing: neither is listed, nor is GHOST.
TEST_F(BorangEADP, PraisiColumnsByMember)
{
    const QStringList fields { "Employee", "C4", "C6", "C7", "C8", "C8_1", "C9", "C10", "C11", "C12", "C13", "C15", "C16", "C17", "C18", "C19" };
    const std::string shared = "E2 1 0 0.00 1000.00 1000.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 | "
                               "E1 2 2 -6000.00 7510.00 7510.00 400.00 700.00 600.00 1300.00 -500.00 -440.00 -30.00 -400.00 -20.00 0.00";
    struct TCase {
        int Member, Year;
        const char* Rest; // C14 and C20 of Amy, then of Zed
        bool Donation;
    };
    const TCase cases[] = {
        { 2017, 2019, "0.00 0.00 | -60.00 -19.75", false },
        { 2019, 2019, "0.00 0.00 | -60.00 -19.75", false },
        { 2020, 2020, "0.00 0.00 | -95.00 -19.75", false },
        { 2021, 2021, "0.00 0.00 | -95.00 -19.75", true },
        { 2022, 2022, "0.00 -3.50 | -95.00 -27.65", true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Member);
        const IDataProcessorPtr dp = Run(PraisiKey(c.Member), c.Year);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Rows(main, fields), shared);
        EXPECT_EQ(Rows(main, { "C14", "C20" }), c.Rest);
        EXPECT_EQ(main->FindField(QStringLiteral("C21")) != nullptr, c.Donation);
        if (c.Donation) {
            EXPECT_EQ(Rows(main, { "C21" }), "null | null");
        }
        EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Employee", "Profile" }));
        EXPECT_EQ(dp->GetTitle(), QString());
    }
    // The 2016 layout: no category or children, every relief in C10.
    const IDataProcessorPtr dp = Run(PraisiKey(2016), 2016);
    EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "Name", "C4", "C4_1", "C5", "C6", "C7", "C8", "C9", "C10", "C11" }),
        "E2 Amy 1000.00 1000.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 | "
        "E1 Zed 7510.00 7510.00 1300.00 -400.00 -20.00 -30.00 -440.00 -500.00 -19.75");
    EXPECT_EQ(dp->GetTitle(), "2016");
    EXPECT_EQ(Rows(Run(PraisiKey(2017), 0)->GetDataItems().Get("Main"), { "Employee" }), "");
}

// A year of its own: gross with cents, reliefs of two codes, an employee
// with only lines that do not count for tax, and one whose exempt allowance
// takes his whole gross.
TEST_F(BorangEADP, PraisiListsOnlyThoseWithGrossAndCutsTheCents)
{
    const int64_t run = Run(2018, 5);
    Trans(run, "WA", "E2", "12345.67", 4);
    Trans(run, "TD", "E2", "-300", 0, "TD.6500");
    Trans(run, "TD", "E2", "-200", 0, "TD.1000");
    Info(run, "E2", nullptr, 0); // the run computed her PCB, so her reliefs count
    Trans(run, "EW", "E4", "-100", 1);
    Trans(run, "PC", "E4", "-50", 0);
    Allowance(run, "E1", "400", 4, "TA.7000");
    Trans(run, "PC", "E1", "-10", 0);

    EXPECT_EQ(Rows(Run(PraisiKey(2017), 2018)->GetDataItems().Get("Main"), { "Employee", "C8", "C8_1", "C12", "C13", "C17", "C19" }),
        "E2 12345.67 12345.00 0.00 -500.00 0.00 -300.00");
    EXPECT_EQ(Rows(Run(PraisiKey(2016), 2018)->GetDataItems().Get("Main"), { "Employee", "C4", "C4_1", "C6", "C10" }),
        "E2 12345.67 12345.00 0.00 -500.00");
}

// ---- Lampiran B -----------------------------------------------------------

// Zed's months of 2019 by the class of each line: normal (PCB bit, or the
// EA bit alone), additional (additional-PCB bit without the PCB bit), and
// lines with neither counted nowhere; his exempt allowance leaves March's
// normal allowance, his relief claim is March's TP1.
TEST_F(BorangEADP, LampiranBMonthsOfAnEmployee)
{
    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2019);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Payroll", "Parameter", "Profile" }));
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    // Amy and Bob have no tax category in the year.
    EXPECT_EQ(Rows(main, { "Code", "Name", "TaxCategory", "Children", "TC_1000" }), "E1 Zed 2 2.00 2");
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    EXPECT_EQ(payroll->RecordCount(), 12);
    const QStringList normal { "Month", "N_Wages", "N_Allowance", "N_TaxExemptAllowance", "N_Overtime", "N_Commission", "N_PaidLeave", "N_Director",
        "N_Bonus", "N_Deduction", "N_UnpaidLeave", "TaxBenefit_BIK", "TaxBenefit_VOLA", "TaxBenefit_ESOS" };
    const QStringList additional { "A_Wages", "A_Allowance", "A_Overtime", "A_Commission", "A_PaidLeave", "A_Director", "A_Bonus", "A_Compensation",
        "A_Deduction", "A_UnpaidLeave", "A_TaxExemptCompensation", "GrossRemuneration" };
    const QStringList deducted { "N_EPF", "A_EPF", "SOCSO", "EIS", "TP1", "Zakat", "PCB", "CP38" };
    const std::string rows = Rows(payroll, normal);
    EXPECT_EQ(QString::fromStdString(rows).split(" | ").mid(1, 2).join(" | ").toStdString(),
        "2 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 | "
        "3 3000.00 0.00 400.00 0.00 300.00 200.00 500.00 0.00 -40.00 0.00 250.00 0.00 600.00");
    EXPECT_EQ(QString::fromStdString(rows).split(" | ").at(5).toStdString(), "6 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 -50.00 150.00 700.00 0.00");
    const QStringList additionalRows = QString::fromStdString(Rows(payroll, additional)).split(" | ");
    EXPECT_EQ(additionalRows.at(2).toStdString(), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 4810.00");
    EXPECT_EQ(additionalRows.at(5).toStdString(), "0.00 0.00 100.00 0.00 0.00 0.00 1000.00 800.00 0.00 0.00 900.00 2700.00");
    const QStringList deductedRows = QString::fromStdString(Rows(payroll, deducted)).split(" | ");
    EXPECT_EQ(deductedRows.at(2).toStdString(), "-330.00 0.00 -19.75 -7.90 -500.00 0.00 -300.00 -20.00");
    EXPECT_EQ(deductedRows.at(5).toStdString(), "0.00 -110.00 0.00 0.00 0.00 -30.00 -100.00 0.00");
    EXPECT_EQ(dp->GetTitle(), "2019");
}

// Who is listed: PCB deducted in some month, else a month that reached the
// minimum; never one without a tax category in the year.
TEST_F(BorangEADP, LampiranBListsThoseWithPCBOrTheMinimum)
{
    const int64_t run = Run(2023, 2);
    Trans(run, "WA", "E2", "2000", 4);
    Info(run, "E2", "C1", 0);
    Trans(run, "WA", "E3", "500", 4);
    Info(run, "E3", "C3.KA2", 2);
    Trans(run, "WA", "E4", "100", 4);
    Trans(run, "PC", "E4", "-10", 0);
    Info(run, "E4", "C1", 0);
    Seed->Db->Execute("UPDATE HR_EMP SET NewIC = '', Passport = 'A1234567', Disabled = 1 WHERE Code = 'E4'");

    struct TCase {
        const char* Minimum;
        const char* Listed;
    };
    const TCase cases[] = {
        { "1000", "E2 1 0.00 0 | E4 1 0.00 0" },
        { "0", "E2 1 0.00 0 | E3 3 2.00 2 | E4 1 0.00 0" },
        { "999999", "E4 1 0.00 0" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Minimum);
        const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2023,
            { { "MinRemunerationPerMonth", TValueCurrency::New(Currency::Parse(QString::fromLatin1(c.Minimum))) } });
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Code", "TaxCategory", "Children", "TC_1000" }), c.Listed);
    }
    // Cat: no identity card, so her passport; "Payroll" follows "Main".
    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2023);
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    ASSERT_TRUE(main->Locate(QStringLiteral("Code"), { TVariant("E4") }));
    EXPECT_EQ(main->FieldByName("ICNo")->AsString(), "A1234567");
    EXPECT_TRUE(main->FieldByName("Disabled")->AsBoolean());
    EXPECT_FALSE(main->FieldByName("SpouseDisabled")->AsBoolean());
    EXPECT_EQ(payroll->RecordCount(), 12);
    EXPECT_EQ(payroll->FieldByName("Employee")->AsString(), "E4");
    QStringList months;
    for (payroll->First(); !payroll->Eof(); payroll->Next())
        months << payroll->FieldByName("Month")->AsString() + "=" + payroll->FieldByName("GrossRemuneration")->AsCurrency().ToString(2);
    EXPECT_EQ(months.join(' ').toStdString(), "1=0.00 2=100.00 3=0.00 4=0.00 5=0.00 6=0.00 7=0.00 8=0.00 9=0.00 10=0.00 11=0.00 12=0.00");
    // No pay runs in the year: nothing at all.
    EXPECT_EQ(Run(QStringLiteral("Tax.LampiranB.2019.DP"), 0)->GetDataItems().Get("Main")->RecordCount(), 0);
}

// An employee's category and children are those of his latest month with a
// category, counted in that month's run alone: Amy's May has no category,
// so April's; Bob's latest is April, though March counted more children.
TEST_F(BorangEADP, LampiranBTakesTheCategoryAndChildrenOfTheLatestMonthWithOne)
{
    const int64_t mar = Run(2026, 3), apr = Run(2026, 4), may = Run(2026, 5);
    for (const int64_t run : { mar, apr, may })
        for (const char* e : { "E2", "E3" })
            Trans(run, "PC", e, "-10", 0);
    Info(mar, "E2", "C3.KA2", 2);
    Info(apr, "E2", "C2.KA1", 1);
    Info(may, "E2", nullptr, 0);
    Info(mar, "E3", "C3.KA3", 3);
    Info(apr, "E3", "C1", 0);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2026);
    EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Code", "TaxCategory", "Children", "TC_1000" }), "E2 2 1.00 1 | E3 1 0.00 0");
}

// Several employees' months read at once: each line lands in its own
// employee's month and kind; one whose lines carry no class bits has no
// record and is not listed, even at a minimum of nothing.
TEST_F(BorangEADP, LampiranBMonthsOfSeveralEmployees)
{
    const int64_t mar = Run(2024, 3), apr = Run(2024, 4);
    Trans(mar, "WA", "E1", "3000", 4);
    Trans(mar, "PC", "E1", "-200", 0);
    Trans(mar, "EW", "E1", "-330", 0);
    Trans(apr, "WA", "E1", "3100", 4);
    Trans(mar, "WA", "E2", "1500", 64);
    Deduction(mar, "E2", "-30", 2, 4); // zakat
    Deduction(mar, "E2", "-20", 1, 4);
    Trans(mar, "TB", "E3", "600", 4, "TB.5500");
    Trans(mar, "TB", "E3", "70", 1, "TB.5500"); // no benefit bit
    Trans(mar, "SE", "E3", "-15", 0);
    Trans(apr, "WA", "E3", "800", 8); // EA only
    Trans(mar, "WA", "E4", "999", 1); // no class bit
    for (const char* e : { "E1", "E2", "E3", "E4" })
        for (const int64_t run : { mar, apr })
            Info(run, e, "C1", 0);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2024, { { "MinRemunerationPerMonth", TValueCurrency::New(Currency()) } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    const QStringList fields { "Employee", "Month", "N_Wages", "A_Wages", "N_Deduction", "TaxBenefit_VOLA", "GrossRemuneration", "N_EPF", "SOCSO", "Zakat",
        "PCB" };
    QStringList months;
    for (main->First(); !main->Eof(); main->Next())
        for (payroll->First(); !payroll->Eof(); payroll->Next())
            if (const int m = payroll->FieldByName("Month")->AsInteger(); m == 3 || m == 4)
                months << Row(*payroll, fields);
    // "Main" by name: Amy (E2), Bob (E3), Zed (E1).
    EXPECT_EQ(months.join(QStringLiteral("\n")).toStdString(),
        "E2 3 0.00 1500.00 -20.00 0.00 1480.00 0.00 0.00 -30.00 0.00\n"
        "E2 4 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
        "E3 3 0.00 0.00 0.00 600.00 600.00 0.00 -15.00 0.00 0.00\n"
        "E3 4 800.00 0.00 0.00 0.00 800.00 0.00 0.00 0.00 0.00\n"
        "E1 3 3000.00 0.00 0.00 0.00 3000.00 -330.00 0.00 0.00 -200.00\n"
        "E1 4 3100.00 0.00 0.00 0.00 3100.00 0.00 0.00 0.00 0.00");
}

// One kind's lines of a month that differ in what tells other kinds apart
// (type, benefit code, class bits) add up into the kind's one amount; a
// deduction without its entry counts nowhere.
TEST_F(BorangEADP, LampiranBLinesOfOneKindAddUp)
{
    const int64_t may = Run(2025, 5);
    Trans(may, "WA", "E1", "1000", 4);
    Trans(may, "WA", "E1", "200", 12); // PCB and EA bits: normal
    Trans(may, "WA", "E1", "30", 8);   // EA only: normal too
    Trans(may, "PC", "E1", "-100", 0);
    Trans(may, "PA", "E1", "-20", 4);
    Trans(may, "TB", "E1", "300", 4, "TB.1000");
    Trans(may, "TB", "E1", "40", 8, "TB.1500");
    Trans(may, "SE", "E1", "-10", 0);
    Trans(may, "SE", "E1", "-5", 4);
    Deduction(may, "E1", "-60", 1, 4);
    Trans(may, "DE", "E1", "-7", 4); // no deduction entry
    Info(may, "E1", "C1", 0);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.LampiranB.2019.DP"), 2025, { { "MinRemunerationPerMonth", TValueCurrency::New(Currency()) } });
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    ASSERT_TRUE(payroll->Locate(QStringLiteral("Employee;Month"), { TVariant("E1"), TVariant(5) }));
    EXPECT_EQ(Row(*payroll, { "N_Wages", "TaxBenefit_BIK", "N_Deduction", "SOCSO", "PCB", "GrossRemuneration" }).toStdString(),
        "1230.00 340.00 -60.00 -15.00 -120.00 1510.00");
}

// Zed's Lampiran 2 of 2019: one item row per kind of taxable line (zakat
// deductions apart, CP38 and compensation whatever their bits), then the
// audit rows; openings he has none of are left out, the exempt allowance
// leaves the normal gross, and the month facts fill only months with a
// category.
TEST_F(BorangEADP, Lampiran2RowsOfAnEmployee)
{
    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2019);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Payroll", "Detail", "ChartAccount", "Parameter", "Profile" }));
    EXPECT_EQ(dp->GetTitle(), "2019");
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(Rows(main, { "Code", "Name", "SpouseWorking", "TC_1000", "TC_2000_2500", "Children" }), "E1 Zed False 2 0 2");
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    const QStringList rows = QString::fromStdString(Rows(payroll, { "PISeq", "PICode", "m3", "m6", "Total" })).split(" | ");
    EXPECT_EQ(rows.join(" | ").toStdString(),
        "2 null 400.00 0.00 400.00 | 5 null 200.00 0.00 200.00 | 6 null 500.00 0.00 500.00 | 7 null 0.00 1000.00 1000.00 | "
        "8 null 0.00 800.00 800.00 | 9 null -40.00 0.00 -40.00 | 10 null -20.00 0.00 -20.00 | 11 null 0.00 -50.00 -50.00 | "
        "31 null -500.00 0.00 -500.00 | 32 null -60.00 0.00 -60.00 | 33 null 0.00 -35.00 -35.00 | "
        "41 null 4810.00 800.00 5610.00 | 42 null -330.00 0.00 -330.00 | 43 null 4480.00 800.00 5280.00 | 44 null -300.00 0.00 -300.00 | "
        "45 null 400.00 0.00 400.00 | 46 null 0.00 1900.00 1900.00 | 47 null 0.00 -110.00 -110.00 | 48 null 0.00 1790.00 1790.00 | "
        "49 null 0.00 -100.00 -100.00 | 50 null 0.00 0.00 0.00 | 51 null 0.00 900.00 null | 52 null 0.00 -30.00 -30.00 | "
        "53 null -300.00 -100.00 null | 101 null null 2.00 null | 102 null null 3.00 null | 111 null null 0.00 null | "
        "112 null null 0.00 null | 113 null null 0.00 null | 114 null null 0.00 null");
    ASSERT_TRUE(payroll->Locate(QStringLiteral("PISeq"), { TVariant(8) }));
    EXPECT_EQ(payroll->FieldByName("Description")->AsString(), "Employment Loss Compensation");
    ASSERT_TRUE(payroll->Locate(QStringLiteral("PISeq"), { TVariant(43) }));
    EXPECT_EQ(payroll->FieldByName("Description")->AsString(), "Net Remuneration Normal");

    // The breakdown follows its audit row: each relief with a code (the EPF
    // relief too) and its adjustment on row 31; the exemption's and the
    // reliefs' openings stay at zero though rows 27 and 28 are gone.
    const IMemDataSetPtr detail = dp->GetDataItems().Get("Detail");
    ASSERT_TRUE(payroll->Locate(QStringLiteral("PISeq"), { TVariant(31) }));
    EXPECT_EQ(Rows(detail, { "PICode", "IsAdj", "m3", "Total" }),
        "EPF False 0.00 0.00 | EPF True 0.00 0.00 | TD.1000 False -500.00 -500.00 | TD.1000 True 0.00 0.00");
    const QString relief = detail->FieldByName("Description")->AsString();
    detail->Next();
    EXPECT_EQ(detail->FieldByName("Description")->AsString(), relief + " (Adjustment)");
    ASSERT_TRUE(payroll->Locate(QStringLiteral("PISeq"), { TVariant(45) }));
    EXPECT_EQ(Rows(detail, { "PICode", "m3", "Total" }), "TA.7000 400.00 400.00");
    detail->SetMasterLink(nullptr, QString(), QString());
    EXPECT_EQ(Rows(detail, { "PISeq", "PICode" }), "27 TA.7000 | 28 EPF | 28 TD.1000 | 31 EPF | 31 EPF | 31 TD.1000 | 31 TD.1000 | 45 TA.7000 | 50 TA.7000");
}

// A new company's one department "----" is no department: the listing and
// the file show none; a department of the company's own shows its code.
TEST_F(BorangEADP, Lampiran2ShowsADefaultDepartmentAsNone)
{
    const auto department = [&] {
        const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2019);
        return Rows(dp->GetDataItems().Get("Main"), { "Code", "Department" });
    };
    EXPECT_EQ(department(), "E1 ");
    Seed->Db->Execute("UPDATE HR_EMP SET Department = 'FIN' WHERE Code = 'E1'");
    const std::string own = department();
    Seed->Db->Execute("UPDATE HR_EMP SET Department = '----' WHERE Code = 'E1'");
    EXPECT_EQ(own, "E1 FIN");
}

// A year of its own: openings declared for the year eat the EPF relief
// limit before the months do; the latest month decides the spouse and
// the latest month with children the children; a passport stands in for an
// empty identity card; the chart lists the codes used on taxable lines.
TEST_F(BorangEADP, Lampiran2OpeningsEPFLimitAndEmployees)
{
    const int64_t feb = Run(2017, 2), mar = Run(2017, 3);
    const auto opening = [](const char* type, const char* code, const char* amount) {
        Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2017, 'E1', ?, ?, ?)",
            { Seed->Db->NextValue("PT_TRANS_OB"), QString::fromLatin1(type), QString::fromLatin1(code), Currency::Parse(QString::fromLatin1(amount)) });
    };
    // 6,000.00 of relief in 2017: 5,800.00 declared leaves 200.00.
    opening("WP", "", "15000");
    opening("AP", "", "5000");
    opening("EW", "", "5000");
    opening("EA", "", "800");
    opening("PC", "", "1000");
    opening("ZA", "", "50");
    opening("TD", "DEPARTURE.LEVY", "20");
    opening("TD", "OTHER", "99");
    Seed->Allowance(QStringLiteral("HOUSE"), 0, 4);
    Trans(feb, "WA", "E1", "3000", 4);
    Trans(feb, "AL", "E1", "250", 4, "HOUSE");
    Trans(feb, "AL", "E1", "70", 1, "HOUSE"); // no tax bit: in no sum
    Trans(feb, "BO", "E1", "500", 4 | 64); // both PCB bits: of no kind
    Trans(feb, "BO", "E1", "400", 64);
    Trans(feb, "TB", "E1", "600", 4, "TB.6000");
    Trans(feb, "EW", "E1", "-330", 0);
    Trans(feb, "EA", "E1", "-110", 0);
    Info(feb, "E1", "C1", 0);
    Trans(mar, "WA", "E1", "1000", 4);
    Trans(mar, "EW", "E1", "-100", 0);
    Info(mar, "E1", nullptr, 0);

    Trans(feb, "WA", "E2", "100", 4);
    Info(feb, "E2", "C3.KA2", 2);
    Info(mar, "E2", "C1", 0);
    Info(feb, "E3", "C3.KA1", 1);
    Info(feb, "E4", "C1", 0);
    Seed->Db->Execute("UPDATE HR_EMP SET NewIC = '', Passport = 'A1234567', Disabled = 1 WHERE Code = 'E4'");
    // Paid, but no category anywhere in the year: item rows, no audit rows.
    Trans(feb, "PL", "GHOST", "10", 4);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2017);
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(Rows(main, { "Code", "ICNo", "SpouseWorking", "TC_1000", "Children" }),
        "E2 null False 2 2 | E3 null True 1 1 | E4 A1234567 False 0 0 | E1 null False 0 0");

    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    ASSERT_TRUE(main->Locate(QStringLiteral("Code"), { TVariant("E1") }));
    EXPECT_EQ(Rows(payroll, { "PISeq", "m1", "m2", "m3", "Total" }),
        "7 0.00 900.00 0.00 900.00 | "
        "21 20000.00 null null 20000.00 | 22 -5800.00 null null -5800.00 | 23 14200.00 null null 14200.00 | 24 -50.00 null null -50.00 | "
        "25 -20.00 null null -20.00 | 26 -1000.00 null null -1000.00 | "
        "41 0.00 3850.00 1000.00 4850.00 | 42 0.00 -330.00 -100.00 -430.00 | 43 0.00 3650.00 1000.00 4650.00 | 44 0.00 0.00 0.00 0.00 | "
        "45 0.00 0.00 0.00 0.00 | 46 0.00 400.00 0.00 400.00 | 47 0.00 -110.00 0.00 -110.00 | 48 0.00 400.00 0.00 400.00 | "
        "49 0.00 0.00 0.00 0.00 | 50 0.00 0.00 0.00 0.00 | 53 0.00 0.00 0.00 null | 101 null 1.00 null null | 102 null 0.00 null null | "
        "111 null 0.00 null null | 112 null 0.00 null null | 113 null 0.00 null null | 114 null 0.00 null null");
    // Cat's disability; Amy without openings has none of rows 21-28.
    ASSERT_TRUE(main->Locate(QStringLiteral("Code"), { TVariant("E4") }));
    EXPECT_NE(Rows(payroll, { "PISeq", "m2" }).find("| 113 1.00 |"), std::string::npos);
    ASSERT_TRUE(main->Locate(QStringLiteral("Code"), { TVariant("E2") }));
    EXPECT_EQ(Rows(payroll, { "PISeq" }).substr(0, 7), "41 | 42");
    // The one without a category keeps his item row, under no "Main" row.
    payroll->SetMasterLink(nullptr, QString(), QString());
    EXPECT_TRUE(payroll->Locate(QStringLiteral("Employee;PISeq"), { TVariant("GHOST"), TVariant(5) }));
    EXPECT_FALSE(payroll->Locate(QStringLiteral("Employee;PISeq"), { TVariant("GHOST"), TVariant(41) }));

    const IMemDataSetPtr chart = dp->GetDataItems().Get("ChartAccount");
    const QStringList lines = QString::fromStdString(Rows(chart, { "Code", "Description", "Category", "PCB" })).split(" | ");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), "HOUSE HOUSE Earning True");
    EXPECT_EQ(lines[1].toStdString(), "TB.6000 Tax Benefit - ESOS Earning True");
}

// The deductions' item rows and the chart's codes come with the month sums
// of the year, read once for every employee: the finer sums of one
// employee, code and entry description (other bits, another entry type)
// add up into one row; zakat and untaxed lines stay out of both. The chart
// lists a deduction's code once for each entry type it was used under, the
// codes in their setup's order, and no code its setup lacks.
TEST_F(BorangEADP, Lampiran2DeductionRowsAndChartFromTheMonthSums)
{
    const int64_t mar = Run(2027, 3), apr = Run(2027, 4);
    for (const char* code : { "UNION", "LOAN" })
        Seed->Db->Execute("INSERT INTO PR_DE (AutoKey, Code, Description) VALUES (?, ?, ?)",
            { Seed->Db->NextValue("PR_DE"), QString::fromLatin1(code), QStringLiteral("%1 setup").arg(QLatin1String(code)) });
    Seed->Allowance(QStringLiteral("MEAL"), 0, 4);
    Seed->Allowance(QStringLiteral("CAR"), 0, 4);
    Deduction(mar, "E1", "-100", 1, 4, "LOAN");
    Deduction(mar, "E1", "-50", 3, 12, "LOAN");
    Deduction(mar, "E1", "-7", 1, 0, "LOAN"); // untaxed
    Deduction(mar, "E1", "-30", 2, 4, "UNION"); // zakat: row 52 only
    Deduction(apr, "E1", "-20", 1, 64, "LOAN");
    Seed->Db->Execute("UPDATE PT_DE SET Description = 'Car loan' WHERE Code = 'LOAN' AND Amount = 20");
    Deduction(mar, "E2", "-10", 1, 4, "UNION");
    Allowance(mar, "E2", "300", 4, nullptr, "MEAL");
    Allowance(mar, "E1", "200", 8, nullptr, "CAR");
    Allowance(mar, "E1", "60", 4, nullptr, "NOSETUP");
    Allowance(apr, "E2", "80", 1, nullptr, "NOSETUP"); // untaxed
    for (const char* e : { "E1", "E2" })
        Info(mar, e, "C1", 0);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2027);
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    QStringList rows;
    for (const char* e : { "E1", "E2" }) {
        ASSERT_TRUE(main->Locate(QStringLiteral("Code"), { TVariant(QString::fromLatin1(e)) }));
        for (payroll->First(); !payroll->Eof(); payroll->Next())
            if (const int seq = payroll->FieldByName("PISeq")->AsInteger(); seq == 9 || seq == 52)
                rows << Row(*payroll, { "Employee", "PISeq", "PICode", "Description", "m3", "m4", "Total" });
    }
    EXPECT_EQ(rows.join(QStringLiteral(" | ")).toStdString(),
        "E1 9 LOAN null -150.00 0.00 -150.00 | E1 9 LOAN Car loan 0.00 -20.00 -20.00 | E1 52 null Zakat From Deduction -30.00 0.00 -30.00 | "
        "E2 9 UNION null -10.00 0.00 -10.00");
    EXPECT_EQ(Rows(dp->GetDataItems().Get("ChartAccount"), { "Code", "Description", "Category" }),
        "CAR CAR Earning | MEAL MEAL Earning | LOAN LOAN setup Deduction | LOAN LOAN setup Deduction | UNION UNION setup Deduction");
}

// The year's lines are added up line by line, whatever order they come in:
// two runs of one month add into it (an item row's months and the PCB
// alike), an employee's lines in runs between another's and those of one
// without a category each go to their own employee, and the item rows of a
// fixed description are in the employees' order, not the order they were
// first paid in.
TEST_F(BorangEADP, Lampiran2AddsEveryLineOfTheYearIntoItsEmployeesMonth)
{
    const int64_t mar = Run(2028, 3), marAgain = Run(2028, 3), apr = Run(2028, 4);
    Trans(mar, "PL", "E2", "100", 4);
    Trans(mar, "WA", "E2", "1000", 4);
    Trans(mar, "PL", "GHOST", "5", 4);
    Trans(mar, "PC", "E1", "-3");
    Trans(marAgain, "PL", "E1", "30", 4);
    Trans(marAgain, "PC", "E1", "-12");
    Trans(marAgain, "PL", "E2", "7", 4);
    Trans(marAgain, "PL", "E1", "20", 4);
    Trans(apr, "PL", "E1", "40", 64);
    Trans(apr, "WA", "E1", "500", 4);
    Trans(apr, "PC", "E1", "-8");
    Info(mar, "E2", "C1", 0);
    Info(marAgain, "E1", "C1", 0);

    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2028);
    const IMemDataSetPtr payroll = dp->GetDataItems().Get("Payroll");
    payroll->SetMasterLink(nullptr, QString(), QString());
    QStringList paidLeave;
    for (payroll->First(); !payroll->Eof(); payroll->Next())
        if (payroll->FieldByName("PISeq")->AsInteger() == 5)
            paidLeave << Row(*payroll, { "Employee", "m3", "m4", "Total" });
    EXPECT_EQ(paidLeave.join(QStringLiteral(" | ")).toStdString(), "E1 50.00 40.00 90.00 | E2 107.00 0.00 107.00 | GHOST 5.00 0.00 5.00");
    const auto audit = [&](const char* employee, int piSeq) {
        EXPECT_TRUE(payroll->Locate(QStringLiteral("Employee;PISeq"), { TVariant(QString::fromLatin1(employee)), TVariant(piSeq) })) << employee << piSeq;
        return Row(*payroll, { "m3", "m4" }).toStdString();
    };
    EXPECT_EQ(audit("E1", 41), "50.00 500.00");
    EXPECT_EQ(audit("E1", 46), "0.00 40.00");
    EXPECT_EQ(audit("E1", 44), "-15.00 -8.00");
    EXPECT_EQ(audit("E2", 41), "1107.00 0.00");
    EXPECT_EQ(audit("E2", 44), "0.00 0.00");
}

// Up to 2008 (and the default year 0) the statute year has no tax parameters,
// so no EPF relief limit: the run stops.
TEST_F(BorangEADP, Lampiran2OfAYearWithoutRulesStops)
{
    for (const int year : { 0, 2008 }) {
        SCOPED_TRACE(year);
        try {
            Run(QStringLiteral("Tax.Lampiran2.DP"), year);
            ADD_FAILURE() << "ran";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("Not supported"), std::string::npos) << e.what();
        }
    }
    // A year without pay runs: nothing, and an empty chart.
    const IDataProcessorPtr dp = Run(QStringLiteral("Tax.Lampiran2.DP"), 2030);
    for (const char* item : { "Main", "Payroll", "Detail", "ChartAccount" })
        EXPECT_EQ(dp->GetDataItems().Get(QString::fromLatin1(item))->RecordCount(), 0) << item;
}

} // namespace
