/*
 * Creates one temporary payroll company for a whole test program and gives the suites bindings,
 * option overrides and date pins to work on it. AddTestCompany registers the company with the test
 * runner, whose SetUp call builds database, clock, session and broker in that order and then makes
 * the company current. Suites reach it through Current() until TearDown releases everything in
 * reverse. The override classes save the earlier value on a change and put it back in their
 * destructors.
 */
#include "Payroll.TestCase.Database.h"

#include "DIY.Scripts.h"
#include "Host.Names.h"
#include "Payroll.Schema.h"
#include "SQL.Clauses.h"
#include "Script.Resource.h"

const char* const TTestCompany::RoundingScript = "{EE04828F-DA0D-45F0-BBBC-D170908BAB49}";
const char* const TTestCompany::AnnualLeavePolicy = "{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}";
const char* const TTestCompany::MedicalLeavePolicy = "{2EE0720F-E676-4696-AB08-45B6F6D493B9}";
const char* const TTestCompany::EntitlementProcessor = "{5E938321-2F20-4E85-8216-2629DCACFC75}";
const char* const TTestCompany::LeaveAmountScript = "{071681B0-49FF-434B-A65E-E43C58F57836}";

namespace {

// Holds the current company, or null when none is set up. It returns a reference to the pointer so
// that callers can assign through it.
TTestCompany*& TestCompanyInstance()
{
    static TTestCompany* company = nullptr;
    return company;
}

// The registry entry that marks a throwaway company of this harness.
const QString kThrowawayMark = QStringLiteral("test.throwaway");

} // namespace

// Only the date is stored here. The database waits for SetUp, so constructing a company during
// static initialisation touches no file.
TTestCompany::TTestCompany(TDateTime today)
    : FToday(today)
{
}

// Matters only when TearDown did not run; after it this company is no longer the current one.
TTestCompany::~TTestCompany()
{
    if (TestCompanyInstance() == this)
        TestCompanyInstance() = FPrevious;
}

void TTestCompany::SetUp()
{
    // A new file in a new temporary folder: TPayrollDB::Create refuses one
    // that exists, so no company that exists is ever opened here.
    // The customisation catalogs, as the program loads them at start-up:
    // their delete checks guard the company's scripts here too.
    LoadStartUpPackages();
    FSeed = std::make_unique<TPayrollSeed>(QStringLiteral("testcase.fdb"));
    // The clock is pinned before the session opens, so a date read through the clock while opening
    // is already the test date.
    FClock = std::make_unique<TAppClockOverride>(FToday);
    FSession = TDataSnapSession::Open(FSeed->Db, QStringLiteral("ADMIN"));
    FSession->SetWorkingDate(FToday);
    FBroker = TDataSnapBroker::New(FSeed->Db, FSession);

    const IDBConnectionPtr& db = FSeed->Db;
    auto t = db->StartTransaction();
    // RequireThrowaway looks for this row before a suite may change a database.
    db->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, 1, '1', 0)"), { kThrowawayMark });
    // The allowance masters employer-borne SOCSO and EIS are paid under.
    FSeed->Allowance(QStringLiteral("SOCSO"), 2, 4);
    FSeed->Allowance(QStringLiteral("EIS"), 3, 4);
    FSeed->Frequency(QStringLiteral("HALF"), { { 1, 1, 15, 50 } });
    // The default wages type counts for the overtime-rate base as well, as
    // every wages type made new does; a new company's default row does not.
    db->Execute(QStringLiteral("UPDATE HR_WA SET ContribAttr = BIN_OR(ContribAttr, 32) WHERE Code = '----'"));
    t->Commit();

    // Made current last: if a step above throws, Current() never hands out a half-built company.
    FPrevious = TestCompanyInstance();
    TestCompanyInstance() = this;
}

void TTestCompany::TearDown()
{
    // The earlier company becomes current again before the members go. They are then released
    // against the order of SetUp, since the broker was built on the session and the database.
    if (TestCompanyInstance() == this)
        TestCompanyInstance() = FPrevious;
    FPrevious = nullptr;
    FBroker.reset();
    FSession.reset();
    FClock.reset();
    FSeed.reset();
}

TTestCompany& TTestCompany::Current()
{
    TESSALY_ASSERT(TestCompanyInstance() != nullptr, "The program's test company is not set up");
    return *TestCompanyInstance();
}

// Gives null before SetUp and after TearDown, where Seed() asserts instead.
IDBConnectionPtr TTestCompany::Db() const
{
    return FSeed ? FSeed->Db : nullptr;
}

QString TTestCompany::FilePath() const
{
    return FSeed ? FSeed->FilePath() : QString();
}

TPayrollSeed& TTestCompany::Seed() const
{
    TESSALY_ASSERT(FSeed != nullptr, "The program's test company is not set up");
    return *FSeed;
}

QString TTestCompany::DatabaseName() const
{
    return FSeed ? FSeed->DatabaseName() : QString();
}

void TTestCompany::RequireThrowaway(const IDBConnectionPtr& connection)
{
    // Only the presence of the row counts; its value is not compared.
    const IDSPtr mark = connection->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { kThrowawayMark });
    if (mark->Eof())
        throw EUserError(QStringLiteral("%1 is not a throwaway test company: the suites do not change it").arg(connection->DatabaseName()));
}

std::map<QString, int64_t> TTestCompany::RowCounts(const IDBConnectionPtr& connection)
{
    std::map<QString, int64_t> counts;
    // A table name cannot be a bound parameter, so it is checked as an identifier before it enters
    // the SQL text.
    for (const auto& table : TPayrollSchema::Schema().Tables)
        counts[table.Name] = connection->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(CheckSQLIdentifier(table.Name)))->Field(0)->AsInt64();
    return counts;
}

TTestCompany& AddTestCompany(TDateTime today)
{
    // Every unit of a program names the one company it shares.
    static TTestCompany* company = nullptr;
    // The first caller fixes the date; a later call with another date fails the assertion instead
    // of being ignored.
    if (company) {
        TESSALY_ASSERT(today == company->Today(), "one test company per program, pinned to one date");
        return *company;
    }
    // The test runner takes ownership of a registered environment and deletes it, so nothing here
    // may.
    company = new TTestCompany(today);
    ::testing::AddGlobalTestEnvironment(company);
    return *company;
}

TPinnedDate::TPinnedDate(const TDataSnapSessionPtr& session, TDateTime date)
    : FClock(date)
    , FSession(session)
    , FWorkingDate(session ? session->WorkingDate() : TDateTime())
{
    // The session may be null; then only the clock is pinned.
    if (FSession)
        FSession->SetWorkingDate(date);
}

TPinnedDate::~TPinnedDate()
{
    if (FSession)
        FSession->SetWorkingDate(FWorkingDate);
}

TOptionsOverride::TOptionsOverride(IAppOptionsPtr options)
    : FOptions(std::move(options))
{
}

TOptionsOverride::~TOptionsOverride()
{
    // Undone newest first, because a key may be changed twice. From 2 to 4 to 6 the saved values
    // are 2 and 4; running backwards ends on 2, running forwards would leave 4.
    for (auto it = FRestore.rbegin(); it != FRestore.rend(); ++it)
        (*it)();
}

void TOptionsOverride::SetRoundingPrecision(const QString& key, int precision)
{
    // The old value is read when the lambda is made, so this must come before the setter.
    FRestore.push_back([o = FOptions, key, was = FOptions->GetRoundingPrecision(key)] { o->SetRoundingPrecision(key, was); });
    FOptions->SetRoundingPrecision(key, precision);
}

void TOptionsOverride::SetDisplayFormat(const QString& key, const QString& format)
{
    FRestore.push_back([o = FOptions, key, was = FOptions->GetDisplayFormat(key)] { o->SetDisplayFormat(key, was); });
    FOptions->SetDisplayFormat(key, format);
}

void TOptionsOverride::SetText(const QString& key, const QString& value)
{
    FRestore.push_back([o = FOptions, key, was = FOptions->GetText(key)] { o->SetText(key, was); });
    FOptions->SetText(key, value);
}

IBOBindingPtr TTestCase_OPF::NewBinding(const QString& key)
{
    IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, GetBroker(), key);
    if (!binding)
        throw EUserError(QStringLiteral("No binding is registered under %1").arg(key));
    return binding;
}

IBOBindingPtr TTestCase_OPF::NewMultiBinding(const QString& key)
{
    // The Multi class lets a caller append several records and store them with one Save.
    IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, GetBroker(), key);
    if (!binding)
        throw EUserError(QStringLiteral("No binding is registered under %1").arg(key));
    return binding;
}

IBOPtr TTestCase_OPF::OpenByCode(const IBOBindingPtr& binding, const QString& code)
{
    // Cleared first, so that parameters left from an earlier load on the same binding do not
    // affect this one.
    binding->Params() = TDBParams();
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    IBOPtr bo = binding->Load();
    // The code is compared as well as the filled state, and exactly: a record coded "test.01" does
    // not answer for "Test.01".
    if (!bo->IsFilled() || bo->GetFieldValue(QStringLiteral("Code")).AsString() != code)
        throw EUserError(QStringLiteral("No record of the code %1").arg(code));
    return bo;
}
