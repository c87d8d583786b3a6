// The employee listing, the bank list and the code-table listings, made by
// key through the real plug-in: who is listed (all, a code list, a caller's
// table), the age and the category derived for those without one, the
// details each employee's row shows, and the registration of every key.

#include "HR.DP.Fixture.h"

#include <set>
#include <typeinfo>

#include "DB.TempTable.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Bank.h"
#include "Payroll.WorkTables.h"

namespace {

class EmployeeListing : public HRReportTest {
protected:
    static void SetUpTestSuite()
    {
        HRReportTest::SetUpTestSuite();
        auto hr = Hr();
        using P = THRReportSeed::TPerson;
        hr.Employee(P { .Code = "E01", .DOB = D(1990, 8, 15) });
        hr.Employee(P { .Code = "E02", .DOB = TDateTime(), .MaritalStatus = "M", .SpouseWorking = TVariant(1), .Nationality = "XX", .Bank = "EOBBMY" });
        hr.Child("E02", "First", D(2012, 4, 1), "TC.1000");
        hr.Child("E02", "Second", D(2016, 9, 1), "TC.1000");
        hr.Employee(P { .Code = "E03", .DOB = D(2024, 9, 1), .MaritalStatus = "M", .Bank = "MBBEMY" });
        hr.Child("E03", "Only", D(2020, 1, 1), "TC.1000", "0.5");
        hr.Employee(P { .Code = "E04", .MaritalStatus = "M", .TaxCategory = TVariant("C1"), .SpouseWorking = TVariant(1) });
        hr.Child("E04", "Kept", D(2015, 1, 1), "TC.1000");
        hr.Employee(P { .Code = "E05", .DOB = D(1964, 7, 31), .MaritalStatus = "M", .SpouseWorking = TVariant(2), .Active = false });
        hr.Child("E05", "Grown", D(1995, 1, 1), "TC.1000");
        Seed().FixedAllowance("E01", "TRANSPORT", Currency::FromUnits(150), 0);
        Seed().FixedAllowance("E03", "PHONE", Currency::FromUnits(80), 0);
        Seed().FixedAllowance("E03", "MEAL", Currency::FromUnits(200), 0);
        hr.History("E01", D(2023, 5, 1), "PROMOTION", "Second");
        hr.History("E01", D(2021, 5, 1), "PROMOTION", "First");
        hr.History("E01", D(2023, 5, 1), "TRANSFER", "Same day, later");
        hr.Manager("E01", TVariant(), TVariant());
        hr.Manager("E03", TVariant("HQ"), TVariant("ACC"));
        hr.Claim("E03", "MEDICAL", M("1200"), M("100"));
        hr.TaxBenefit("E03", "CAR", M("300"));
    }
};

// Age in whole years of calendar months (the day ignored); the category
// derived from the children only where none is stored, in today's year.
TEST_F(EmployeeListing, EveryEmployeeWithAgeAndCategory)
{
    const auto dp = Run("HR.Employee.DP");
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(int64_t(main->RecordCount()), Seed().Count("SELECT COUNT(*) FROM HR_EMP"));
    struct TCase {
        const char* Code;
        int Age;
        const char* Category;
    };
    const TCase cases[] = {
        { "E01", 34, "C1" },     // born 15 August 1990, listed 1 August 2024
        { "E02", 0, "C3.KA2" },  // no date of birth; spouse works, two children
        { "E03", 0, "C2.KA0.5" }, // born in a later month; a half share of a child
        { "E04", 39, "C1" },     // stored, although married with a child
        { "E05", 60, "C2.K" },   // inactive; spouse's 2 is not working; child over 18
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(main->Locate("Code", { TVariant(c.Code) })) << c.Code;
        EXPECT_EQ(main->FieldByName("Age")->AsInteger(), c.Age) << c.Code;
        EXPECT_EQ(main->FieldByName("TaxCategory")->AsString(), QString::fromLatin1(c.Category)) << c.Code;
    }
    // Every column of the table is there, and the stored rows are untouched.
    for (const TFieldDef& d : Seed().Db->GetFieldDefs("HR_EMP"))
        EXPECT_TRUE(main->FindField(d.Name)) << d.Name.toStdString();
    EXPECT_EQ(Seed().Count("SELECT COUNT(*) FROM HR_EMP WHERE TaxCategory IS NULL AND Code IN ('E01', 'E02', 'E03', 'E05')"), 4);
}

TEST_F(EmployeeListing, CodeListOrCallersTable)
{
    // Rows come as the database gives them.
    EXPECT_EQ(Column(Run("HR.Employee.DP", { { "Code", Codes({ "E03", "E01", "NOBODY" }) } })->GetDataItems().Get("Main"), "Code", true), "E01,E03");

    // The caller's table wins over the list.
    TTempTable callers;
    const QString table = callers.Take(Seed().Db, PayrollWork::CodeKeys);
    Seed().Db->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(table), { TVariant("E05") });
    const auto dp = Run("HR.Employee.DP", { { "Code", Codes({ "E01" }) }, { "T_Emp", TValueString::New(table) } });
    EXPECT_EQ(Column(dp->GetDataItems().Get("Main"), "Code"), "E05");
    dp->GetDataItems().Get("Main")->First();
    EXPECT_EQ(Column(dp->GetDataItems().Get("Child"), "Name"), "Grown");
    callers.ReleaseAll();

    // A table name no run of this connection holds never reaches a statement.
    for (const char* name : { "HR_EMP", "T_NOT_OURS", "T_KEYS_CODE_16", "HR_EMP; DELETE FROM HR_EMP" })
        EXPECT_THROW(Run("HR.Employee.DP", { { "T_Emp", TValueString::New(name) } }), EDataProcessorError) << name;
}

TEST_F(EmployeeListing, DetailsFollowTheEmployee)
{
    const auto dp = Run("HR.Employee.DP", { { "Code", Codes({ "E01", "E02", "E03" }) } });
    const TDataItems& items = dp->GetDataItems();
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Allowance", "Deduction", "Child", "History", "Manager", "Claim", "TaxBenefit", "Bank",
                                 "Nationality", "Profile" }));
    const IMemDataSetPtr main = items.Get("Main");
    // Without its details the listing is "Main" alone, the same rows.
    const auto alone = Run("HR.Employee.DP", { { "Code", Codes({ "E01", "E02", "E03" }) }, { "Details", TValueBoolean::New(false) } });
    EXPECT_EQ(alone->GetDataItems().Names(), (QStringList { "Main", "Profile" }));
    EXPECT_EQ(Column(alone->GetDataItems().Get("Main"), "Code"), Column(main, "Code"));
    main->First();
    struct TCase {
        const char* Code;
        const char* Allowances;
        const char* History;
        const char* Branch;
        const char* Department;
        const char* Bank;
        const char* Country;
    };
    const TCase cases[] = {
        { "E01", "TRANSPORT", "First,Second,Same day, later", "<<All Branches>>", "<<All Departments>>", "", "Malaysia" },
        // A bank that no longer exists still has its name; an unknown country none.
        { "E02", "", "", "", "", "EON Bank Berhad", "" },
        { "E03", "MEAL,PHONE", "", "HQ", "ACC", "Malayan Banking Berhad", "Malaysia" },
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(main->Locate("Code", { TVariant(c.Code) })) << c.Code;
        EXPECT_EQ(Column(items.Get("Allowance"), "PICode", true), QString::fromLatin1(c.Allowances)) << c.Code;
        EXPECT_EQ(Column(items.Get("History"), "Description"), QString::fromLatin1(c.History)) << c.Code;
        EXPECT_EQ(Column(items.Get("Manager"), "Branch"), QString::fromLatin1(c.Branch)) << c.Code;
        EXPECT_EQ(Column(items.Get("Manager"), "Department"), QString::fromLatin1(c.Department)) << c.Code;
        EXPECT_EQ(Column(items.Get("Bank"), "Name"), QString::fromLatin1(c.Bank)) << c.Code;
        EXPECT_EQ(Column(items.Get("Nationality"), "Name"), QString::fromLatin1(c.Country)) << c.Code;
    }
    ASSERT_TRUE(main->Locate("Code", { TVariant("E03") }));
    EXPECT_EQ(Column(items.Get("Claim"), "MonthlyLimit"), "100");
    EXPECT_EQ(Column(items.Get("TaxBenefit"), "Amount"), "300");
    EXPECT_EQ(Column(items.Get("Child"), "Name"), "Only");
}

// A user without "Show Employee Wages" lists every employee with the same
// record but his wages, and none of pay's own rows: fixed allowances,
// deductions, history (the employee's screen shows him none of them).
TEST_F(EmployeeListing, TheWagesAndPaysOwnRowsAreListedForTheWagesRightAlone)
{
    Seed().Db->Execute(QStringLiteral("UPDATE HR_EMP SET Wages = 2750 WHERE Code = 'E01'"));
    const QString wages = QString::fromUtf16(ar_ShowEmployeeWages);
    const auto with = Run("HR.Employee.DP", { { "Code", Codes({ "E01", "E03" }) } });
    const auto without = Run("HR.Employee.DP", { { "Code", Codes({ "E01", "E03" }) } }, [&](const QString& right) { return right != wages; });
    const IMemDataSetPtr all = with->GetDataItems().Get("Main"), kept = without->GetDataItems().Get("Main");
    ASSERT_TRUE(all->Locate("Code", { TVariant("E01") }));
    ASSERT_TRUE(kept->Locate("Code", { TVariant("E01") }));
    EXPECT_EQ(all->FieldByName("Wages")->AsString(), "2750");
    EXPECT_TRUE(kept->FieldByName("Wages")->IsNull());
    EXPECT_EQ(kept->FieldByName("Name")->AsString(), all->FieldByName("Name")->AsString());
    EXPECT_EQ(kept->FieldByName("NewIC")->AsString(), all->FieldByName("NewIC")->AsString());
    EXPECT_EQ(Column(kept, "Code"), Column(all, "Code"));
    // Each employee's details as his row shows them, with the right and
    // without.
    for (const char* code : { "E01", "E03" }) {
        ASSERT_TRUE(all->Locate("Code", { TVariant(code) }));
        ASSERT_TRUE(kept->Locate("Code", { TVariant(code) }));
        for (const auto& [item, field] : { std::pair { "Allowance", "PICode" }, { "Deduction", "PICode" }, { "History", "Description" } }) {
            EXPECT_EQ(Column(without->GetDataItems().Get(item), field), QString()) << code << " " << item;
            EXPECT_TRUE(without->GetDataItems().Get(item)->FindField(QLatin1String(field))) << item << ": its fields stay for the template";
        }
        // What is not pay's is listed for him as for everyone.
        for (const auto& [item, field] : { std::pair { "Claim", "MonthlyLimit" }, { "Child", "Name" }, { "TaxBenefit", "Amount" } })
            EXPECT_EQ(Column(without->GetDataItems().Get(item), field), Column(with->GetDataItems().Get(item), field)) << code << " " << item;
    }
    ASSERT_TRUE(all->Locate("Code", { TVariant("E01") }));
    EXPECT_EQ(Column(with->GetDataItems().Get("Allowance"), "PICode"), "TRANSPORT");
    EXPECT_EQ(Column(with->GetDataItems().Get("History"), "Description"), "First,Second,Same day, later");
    Seed().Db->Execute(QStringLiteral("UPDATE HR_EMP SET Wages = NULL WHERE Code = 'E01'"));
}

TEST(HRBankList, ListsEveryBankObsoleteOnesToo)
{
    TPayrollSeed seed;
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("HR.Bank.DP");
    ASSERT_TRUE(dp);
    dp->Execute(TDataProcessorBroker::New(seed.Db));
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const auto banks = TBankCatalog::Banks();
    ASSERT_EQ(main->RecordCount(), int(banks.size()));
    ASSERT_TRUE(std::any_of(banks.begin(), banks.end(), [](const TBankCatalog::TBank& b) { return b.Obsolete; }));
    main->First();
    for (const auto& b : banks) {
        EXPECT_EQ(main->FieldByName("Code")->AsString(), b.Code);
        EXPECT_EQ(main->FieldByName("Alias")->AsString(), b.Alias);
        EXPECT_EQ(main->FieldByName("Name")->AsString(), b.Name);
        main->Next();
    }
}

class CodeTableListing : public HRReportTest {};

TEST_F(CodeTableListing, EachKeyListsItsTable)
{
    const std::pair<const char*, const char*> tables[] = { { "HR.Branch.DP", "HR_BRANCH" }, { "HR.Department.DP", "HR_DEPARTMENT" },
        { "HR.Group.DP", "HR_GROUP" }, { "HR.Category.DP", "HR_CATEGORY" }, { "HR.Project.DP", "HR_PROJECT" }, { "HR.Job.DP", "HR_JOB" },
        { "HR.Task.DP", "HR_TASK" }, { "HR.Race.DP", "HR_RACE" }, { "HR.History.Type.DP", "HR_HISTORY_TYPE" } };
    for (const auto& [key, table] : tables) {
        SCOPED_TRACE(key);
        Hr().Code(QLatin1String(table), "ZZ-OLD", QStringLiteral("Retired ") + QLatin1String(table), false);
        Hr().Code(QLatin1String(table), "AA-NEW", QStringLiteral("Current ") + QLatin1String(table));
        const IMemDataSetPtr all = Run(QLatin1String(key))->GetDataItems().Get("Main");
        EXPECT_EQ(int64_t(all->RecordCount()), Seed().Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        for (const char* field : { "Code", "Description", "IsActive", "IsDefault" })
            EXPECT_TRUE(all->FindField(QLatin1String(field))) << field;
        const IMemDataSetPtr chosen = Run(QLatin1String(key), { { "Code", Codes({ "ZZ-OLD", "AA-NEW" }) } })->GetDataItems().Get("Main");
        EXPECT_EQ(Column(chosen, "Description"), QStringLiteral("Current %1,Retired %1").arg(QLatin1String(table)));
        EXPECT_EQ(Column(chosen, "IsActive"), "1,0");
    }
}

// The package serves every key the program names for it, each with a
// processor of its own kind; a key outside the table is not.
TEST(HRDataProcessorRegistration, EveryKeyIsServedByThePlugin)
{
    ASSERT_EQ(HRDataProcessorNames().size(), 15u);
    std::set<std::string> kinds;
    for (const QString& key : HRDataProcessorNames()) {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        ASSERT_TRUE(dp) << key.toStdString();
        auto& object = *dp;
        kinds.insert(typeid(object).name());
    }
    EXPECT_EQ(kinds.size(), 15u);
    EXPECT_FALSE(TDataProcessorFactoryCatalog::New("HR.Employee.dp"));
    EXPECT_FALSE(TDataProcessorFactoryCatalog::New("HR.Leave.DP"));
}

} // namespace
