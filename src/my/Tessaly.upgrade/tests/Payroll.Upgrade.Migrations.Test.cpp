/*
 * Checks the upgrade steps one by one, then the upgrade as a whole. The step tests that need data
 * build a TPayrollSeed company, put the columns into the state the step starts from, run the step
 * inside a transaction the test opens itself, and compare what SQL reads back with literal rows.
 * The script-generating steps run through a broker opened on the seed's connection instead of on
 * the connection directly. The last test takes a company back to an earlier build, reopens it so
 * that it upgrades, and compares its April pay with that of a freshly made company.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Payroll.Seed.h"
#include "Payroll.Upgrade.Migrations.h"

namespace {

// One row of the conversion test, which needs no database. The text in checks is what a failing
// case prints.
struct TMobileCase {
    const char* checks;
    const char* stored;
    const char* expected; // empty: the number stays
};
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of the
// type; without it a failure would show the struct as raw bytes.
void PrintTo(const TMobileCase& c, std::ostream* os) { *os << c.checks; }

// Traced: 012-3456789 loses its hyphen, gains a 6 to become 60123456789 (11 digits), then the
// plus. The 011 row reaches 12 digits the same way. 012-34567 would come to 9 digits and
// 0123456789012 to 14, and both are left alone; 03-2345 6789 has an accepted length but does not
// begin with 601.
const TMobileCase kMobiles[] = {
    { "ten local digits with a hyphen", "012-3456789", "+60123456789" },
    { "eleven local digits with blanks and hyphens", "011 - 2345 6789", "+601123456789" },
    { "already 60 in front: keeps its digits, gains the plus", "60123456789", "+60123456789" },
    { "already international", "+60123456789", "+60123456789" },
    { "a fixed line stays", "03-2345 6789", "" },
    { "letters stay", "012-34567ab", "" },
    { "too few digits stay", "012-34567", "" },
    { "too many digits once 6 is added stay", "0123456789012", "" },
    { "empty stays", "", "" },
};

class MobileNumber : public ::testing::TestWithParam<TMobileCase> {};

} // namespace

TEST_P(MobileNumber, BecomesInternationalOnlyWhenItIsAMalaysianMobile)
{
    // A number to be left alone comes back as an empty text, not as the input. QString compares
    // null and empty as equal, so either form passes.
    EXPECT_EQ(TUpgrade_Employee_Mobile::International(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Upgrade108, MobileNumber, ::testing::ValuesIn(kMobiles));

// The step writes through bound values: a stored text that looks like SQL
// stays a text, and only matching rows change.
TEST(Upgrade108, WritesTheNumbersOfTheMatchingEmployeesOnly)
{
    TPayrollSeed seed;
    // E1 gets a number that converts and E2 a text that does not; E3 keeps the seed's blank
    // mobile.
    for (const char* code : { "E1", "E2", "E3" })
        seed.Employee({ .Code = QString::fromLatin1(code) });
    const auto& c = seed.Db;
    c->Execute(QStringLiteral("UPDATE HR_EMP SET Mobile = ? WHERE Code = 'E1'"), { "012-345 6789" });
    c->Execute(QStringLiteral("UPDATE HR_EMP SET Mobile = ? WHERE Code = 'E2'"), { "0'; DELETE FROM HR_EMP; --" });
    auto tx = c->StartTransaction();
    TUpgrade_Employee_Mobile::Execute(c);
    tx->Commit();
    QStringList rows;
    for (auto ds = c->Open(QStringLiteral("SELECT Code, Mobile FROM HR_EMP ORDER BY Code")); !ds->Eof(); ds->Next())
        rows << ds->Field(0)->AsString() + u'=' + ds->Field(1)->AsString();
    // E2's text coming back whole, with the three rows still present, shows that it was not run as
    // SQL.
    EXPECT_EQ(rows, (QStringList { "E1=+60123456789", "E2=0'; DELETE FROM HR_EMP; --", "E3=" }));
}

namespace {

// after88 and after94 both start from the same stored rates; they are not two stages of one chain.
struct TRateCase {
    const char* checks;
    const char* employee;
    const char* employer;
    const char* after88; // "employee|employer"
    const char* after94;
};
void PrintTo(const TRateCase& c, std::ostream* os) { *os << c.checks; }

// In the first row 88 turns 11% and 12% into A, while 94 leaves both because they are under 22.
// Halving starts at 22 itself: 22% gives 11%, without a trailing .0, and 23% gives 11.5%. Each
// side is judged alone, so 21.5% stays beside a 24% that becomes 12%.
const TRateCase kRates[] = {
    { "statutory rates", "11%", "12%", "A|A", "11%|12%" },
    { "above the employer's statutory rate", "11%", "13%", "A|13%", "11%|13%" },
    { "below with blanks", " 9 %", "6%", "A|A", " 9 %|6%" },
    { "A and texts without % stay", "A", "none", "A|none", "A|none" },
    { "22% and more are halved by 94, to the shortest text", "22%", "23%", "22%|23%", "11%|11.5%" },
    { "just under 22 stays", "21.5%", "24%", "21.5%|24%", "21.5%|12%" },
};

class ContributionRates : public ::testing::TestWithParam<TRateCase> {};

QString UpgradeRatesOf(const IDBConnectionPtr& c)
{
    // Reads on the connection that ran the step, so changes not yet committed are seen. There is
    // no Eof test because the caller has already seeded row T.
    auto ds = c->Open(QStringLiteral("SELECT EE_EPFRate, ER_EPFRate FROM PR_CONTRIB WHERE Code = 'T'"));
    return ds->Field(0)->AsString() + u'|' + ds->Field(1)->AsString();
}

} // namespace

TEST_P(ContributionRates, Steps88And94ChangeOnlyThePercentagesTheyName)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    const auto& row = GetParam();
    seed.Contribution(QStringLiteral("T"), 0, 3, QString::fromUtf8(row.employee), QString::fromUtf8(row.employer));
    // Each step on the rates as stored before it.
    {
        auto tx = c->StartTransaction();
        Upgrade88::TUpgrade_Contribution_EPFRate::Execute(c);
        EXPECT_EQ(UpgradeRatesOf(c), QString::fromUtf8(row.after88));
        // Puts the stored rates back, so that 94 below does not start from the A that 88 wrote.
        tx->Rollback();
    }
    auto tx = c->StartTransaction();
    Upgrade94::TUpgrade_Contribution_EPFRate::Execute(c);
    EXPECT_EQ(UpgradeRatesOf(c), QString::fromUtf8(row.after94));
}
INSTANTIATE_TEST_SUITE_P(Upgrade88And94, ContributionRates, ::testing::ValuesIn(kRates));

// Step 82: one child row per whole child the category counts and one for
// the rest; a category without "KA" gets none.
TEST(Upgrade82, ChildrenOfTheTaxCategoryOfEveryRunEmployee)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    int64_t key = 1;
    // std::pair deduces const char* for both halves, so literals of different lengths still form
    // one list type. KA3 should give three rows of rate 1, KA1.5 one row of 1 and one of 0.5.
    for (const auto& [employee, category] : { std::pair { "E1", "C3KA3" }, std::pair { "E2", "C3KA1.5" }, std::pair { "E3", "C1" } }) {
        c->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, 7, ?, ?, '----', 1)"), { key++, employee, category });
    }
    auto tx = c->StartTransaction();
    TUpgrade_PT_Info_Child::Execute(c);
    tx->Commit();
    QStringList rows;
    // Rate descending puts the whole children before the part, which makes the expected order
    // definite for E2.
    for (auto ds = c->Open(QStringLiteral("SELECT Employee, PRKey, TaxCode, Rate, AutoPost, RefKey FROM PT_INFO_CHILD ORDER BY Employee, Rate DESC"));
         !ds->Eof(); ds->Next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsCurrency().ToString(),
                        ds->Field(4)->AsString(), ds->Field(5)->AsString());
    EXPECT_EQ(rows, (QStringList { "E1 7 TC.1000 1 0 0", "E1 7 TC.1000 1 0 0", "E1 7 TC.1000 1 0 0", "E2 7 TC.1000 1 0 0", "E2 7 TC.1000 0.5 0 0" }));
}

// ---------------------------------------------------------------------------
// The steps that generate scripts, over the customisation store's bindings.

#include "App.Clock.h"
#include "DataSnap.Session.h"

namespace {

QString UpgradeDescriptionOf(TPayrollSeed& seed, const QString& guid)
{
    // The left join keeps a script that has no object binding: it shows as its description, a bar
    // and nothing after it. A GUID without a script gives (none), so the two failures can be told
    // apart.
    auto ds = seed.Db->Open(QStringLiteral("SELECT d.Description, o.ObjectID FROM SY_DIY d LEFT JOIN SY_DIY_OBJECT o ON o.GUID = d.GUID WHERE d.GUID = ?"),
        { guid });
    return ds->Eof() ? QStringLiteral("(none)") : ds->Field(0)->AsString() + u'|' + ds->Field(1)->AsString();
}

} // namespace

TEST(Upgrade85, OldLeaveScriptsBecomeGeneratedScriptsAndPolicyDataWins)
{
    // Declared before the seed, so it is in place while the company is built and, as locals go in
    // reverse order, is released after it.
    TAppClockOverride clock(TDateTime::EncodeDateTime(2024, 5, 2, 10, 30, 0));
    TPayrollSeed seed;
    const auto& c = seed.Db;
    // The step's input: the column its META script drops afterwards.
    c->ExecuteDDL(QStringLiteral("ALTER TABLE LV_GROUP_DTL ADD EntitlePolicyData BLOB SUB_TYPE 0"));
    const QStringList types { "AL", "UL", "MC", "T/O" };
    // Updates every leave group's row of the type. Empty data is bound as a null value, not as an
    // empty blob.
    const auto setRow = [&](const QString& type, const char* policy, const char* bf, const char* amount, const QByteArray& data) {
        c->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET GetEntitlePolicy = ?, CalcBF = ?, CalcAmount = ?, EntitlePolicyData = ? WHERE LeaveType = ?"),
            { policy, bf, amount, data.isEmpty() ? TVariant() : TVariant(data), type });
    };
    // AL has both a policy GUID and readable bands, and the bands must win. MC has data that is
    // not JSON, so its GUID must decide. UL has a GUID the step does not know and no data, and
    // must keep it.
    setRow("AL", "{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}", "{B03AD403-74DE-4358-9875-21887DB58FA8}", "{071681B0-49FF-434B-A65E-E43C58F57836}",
        R"({"EntitlePolicy":[{"YearFrom":1,"YearTo":3,"Days":10.5},{"YearFrom":4,"YearTo":99,"Days":14}]})");
    setRow("MC", "{2EE0720F-E676-4696-AB08-45B6F6D493B9}", "", "{04D830F1-4578-4C99-9E61-8B15BF66B70A}", "not json");
    setRow("UL", "{11111111-2222-3333-4444-555555555555}", "", "", "");
    const auto broker = TDataSnapBroker::New(c, TDataSnapSession::Open(c, "ADMIN"));
    auto tx = c->StartTransaction();
    TUpgrade_LeaveGroup::Execute(broker);
    tx->Commit();
    const auto column = [&](const char* col, const char* type) {
        // A column name cannot be a bound parameter, so it goes into the text; the leave type is
        // bound.
        return seed.Value(QStringLiteral("SELECT %1 FROM LV_GROUP_DTL WHERE LeaveType = ?").arg(QLatin1String(col)), { type }).AsString();
    };
    // Only the beginning and the end are compared; what the step puts between them is left open.
    EXPECT_TRUE(UpgradeDescriptionOf(seed, column("GetEntitlePolicy", "AL")).startsWith(QStringLiteral("System Generated Script ")));
    EXPECT_TRUE(UpgradeDescriptionOf(seed, column("GetEntitlePolicy", "AL")).endsWith(QStringLiteral("|LV_ENTITLE_POLICY")));
    EXPECT_EQ(UpgradeDescriptionOf(seed, column("CalcBF", "AL")), QStringLiteral("Carry Forward Leave Balance From Last Year|LV_CALC_BF"));
    EXPECT_EQ(UpgradeDescriptionOf(seed, column("CalcAmount", "AL")), QStringLiteral("Based On Employee Default Wages|LV_CALC_AMOUNT"));
    EXPECT_EQ(UpgradeDescriptionOf(seed, column("GetEntitlePolicy", "MC")),
        QStringLiteral("Medical Leave - 14 Days For 1-2 Years, 22 Days For 5 Years And Above|LV_ENTITLE_POLICY"));
    EXPECT_EQ(UpgradeDescriptionOf(seed, column("CalcAmount", "MC")), QStringLiteral("Based on Employee Default Wages and Default Allowance|LV_CALC_AMOUNT"));
    EXPECT_EQ(column("GetEntitlePolicy", "UL"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    // The data's bands are the script's.
    const QString script = seed.Value("SELECT Data FROM SY_DIY WHERE GUID = ?", { column("GetEntitlePolicy", "AL") }).AsString();
    EXPECT_TRUE(script.contains(QStringLiteral("10.5"))) << script.toStdString();
}

TEST(Upgrade122, TheFirstWorkOTCodesWithTheirFiveRules)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    // The step's input: no work-OT codes yet, and no overtime code HW15.
    c->Execute("UPDATE HR_EMP SET WorkOT = '----'");
    c->Execute("DELETE FROM TA_OT_DTL");
    c->Execute("DELETE FROM TA_OT");
    const auto broker = TDataSnapBroker::New(c, TDataSnapSession::Open(c, "ADMIN"));
    // Counted before the step because the seeded company may already hold rule scripts; the last
    // check looks at the increase.
    const int64_t shipped = seed.Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'TA_OT_RULE'");
    auto tx = c->StartTransaction();
    TUpgrade_WorkOT::Execute(broker);
    tx->Commit();
    QStringList masters;
    for (auto ds = c->Open("SELECT Code, Description, IsDefault FROM TA_OT ORDER BY Code"); !ds->Eof(); ds->Next())
        masters << ds->Field(0)->AsString() + u'|' + ds->Field(1)->AsString() + u'|' + ds->Field(2)->AsString();
    EXPECT_EQ(masters, (QStringList { "----|Default Work OT|1", "Office Work|Office Work|0" }));
    QStringList rules;
    // The inner join also tests the link: a rule whose OTRule has no script would drop out of the
    // list and fail the comparison.
    for (auto ds = c->Open("SELECT t.DayType, t.OTPeriod, t.Session, t.MinOT, t.OT1, t.OT2, t.OT3, d.Description FROM TA_OT_DTL t "
                           "JOIN SY_DIY d ON d.GUID = t.OTRule WHERE t.Code = 'Office Work' ORDER BY t.AutoKey");
         !ds->Eof(); ds->Next()) {
        QStringList v;
        // Blank fields still take their place between the bars, so HW15|||Clock Time means OT2 and
        // OT3 are empty.
        for (int i = 0; i < ds->FieldCount(); ++i)
            v << ds->Field(i)->AsString();
        rules << v.join(u'|');
    }
    EXPECT_EQ(rules, (QStringList { "3|2|----|15|HW15|||Clock Time", "3|3|----|15|HW15|HW15|HW15|Tier", "3|4|----|15|HW15|||Clock Time",
                         "1|1||15|HW15|HW15||Clock Time", "2|1||15|HW15|HW15|HW15|Tier" }));
    // Five new bindings for two descriptions: each rule gets a script of its own, even where three
    // of them are Clock Time.
    EXPECT_EQ(seed.Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'TA_OT_RULE'"), shipped + 5);
}

// ---------------------------------------------------------------------------
// A company of each earlier build upgraded and paid: the same April as a
// company made new with the same data.

#include "DB.Firebird.h"
#include "Payroll.DB.h"
#include "Payroll.EarlierBuild.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Upgrade.h"

namespace {

// Points the key file setting into a temporary directory before the first test runs, so the tests
// do not use a key file set for the machine. The directory lives as long as this object, which
// GoogleTest owns once it is added.
class UpgradeSecretKeyFile : public ::testing::Environment {
public:
    void SetUp() override { qputenv("TESSALY_SECRET_KEY_FILE", FDir.filePath("secret.key").toLocal8Bit()); }

private:
    QTemporaryDir FDir;
};
// The initialiser runs before main, early enough for RUN_ALL_TESTS to see the environment; the
// comma expression merely gives the constant a value.
const bool kUpgradeRunKeyAdded = (::testing::AddGlobalTestEnvironment(new UpgradeSecretKeyFile), true);

// Both companies are filled by this one function, so a difference in pay cannot come from
// different input.
void UpgradeRunSeed(TPayrollSeed& seed)
{
    seed.Employee({ .Code = QStringLiteral("E001"), .Wages = Currency::FromUnits(4200) });
    seed.Employee({ .Code = QStringLiteral("E002"), .Wages = Currency::FromUnits(2800), .MaritalStatus = QStringLiteral("M") });
    seed.FixedAllowance(QStringLiteral("E001"), QStringLiteral("----"), Currency::FromUnits(300), 1 | 2 | 4 | 8 | 16 | 128);
}

class EarlierBuildPays : public ::testing::TestWithParam<TEarlierBuild> {};

} // namespace

TEST_P(EarlierBuildPays, AnUpgradedCompanyPaysAprilAsANewOne)
{
    const TEarlierBuild& build = GetParam();
    TPayrollSeed old;
    UpgradeRunSeed(old);
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    if (build.RunsPayroll)
        DirectRunPay(old.Db, run);
    // March is paid first, by the present code, and only then is the database taken back to the
    // earlier build's shape.
    ShapeAsEarlierBuild(old.Db, build);
    // The upgrade happens on opening, so the connection has to be closed and the same database
    // opened again.
    old.Db->Close();
    const IDBConnectionPtr upgraded = TPayrollDB::Open(old.DatabaseName());
    // Stops here when the version is not current; pay figures from a half-upgraded company would
    // only mislead.
    ASSERT_EQ(TPayrollUpgrade::ReadVersion(upgraded), TPayrollUpgrade::Current());

    TPayrollSeed fresh;
    UpgradeRunSeed(fresh);
    // The new company gets a March run exactly when the old one did, so April starts from the same
    // history.
    if (build.RunsPayroll)
        DirectRunPay(fresh.Db, run);
    run.Month = 4;
    const QStringList expected = DirectRunLines(fresh.Db, DirectRunPay(fresh.Db, run));
    // Two empty lists would compare equal, so the new company must have produced lines first.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(DirectRunLines(upgraded, DirectRunPay(upgraded, run)), expected);
    upgraded->Close();
}

INSTANTIATE_TEST_SUITE_P(PayrollUpgrade, EarlierBuildPays, ::testing::ValuesIn(kEarlierBuilds));
