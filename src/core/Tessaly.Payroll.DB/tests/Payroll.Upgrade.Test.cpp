#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "App.SignIn.h"
#include "DB.Firebird.h"
#include "DB.Schema.h"
#include "DB.TestDatabase.h"
#include "Payroll.DB.h"
#include "Payroll.EarlierBuild.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "Payroll.Upgrade.h"
#include "Script.Resource.h"
#include "Secret.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The copies a run makes beside the company (the company's bytes, their
// backup, and the copy the steps run on), each seen as it is made, written
// or put there: the others' read bits of its mode then, as "fdb 0", "fbk 0"
// or "upgrading 0".
class TUpgradeCopiesWatch {
public:
    explicit TUpgradeCopiesWatch(const QDir& folder)
        : FFolder(folder)
        , FFd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        ::inotify_add_watch(FFd, QFile::encodeName(folder.path()).constData(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
        FThread = std::thread([this] { Run(); });
    }
    ~TUpgradeCopiesWatch()
    {
        FStop = true;
        FThread.join();
        ::close(FFd);
    }
    QStringList Seen()
    {
        std::lock_guard lock(FLock);
        QStringList seen = FSeen;
        seen.removeDuplicates();
        seen.sort();
        return seen;
    }

private:
    void Run()
    {
        alignas(inotify_event) char buffer[4096];
        while (!FStop) {
            pollfd p { FFd, POLLIN, 0 };
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t got = ::read(FFd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (!name.endsWith(QLatin1String(".upgrade.fdb")) && !name.endsWith(QLatin1String(".upgrade.fbk"))
                    && !name.endsWith(QLatin1String(".upgrading")))
                    continue;
                struct stat st {};
                if (::stat(QFile::encodeName(FFolder.filePath(name)).constData(), &st) != 0)
                    continue; // gone already
                std::lock_guard lock(FLock);
                FSeen << QStringLiteral("%1 %2").arg(name.section(u'.', -1)).arg(int(st.st_mode & (S_IRGRP | S_IROTH)));
            }
        }
    }

    QDir FFolder;
    int FFd;
    std::atomic<bool> FStop { false };
    std::mutex FLock;
    QStringList FSeen;
    std::thread FThread;
};

// The secrets of these tests are sealed with a key of their own.
class UpgradeSecretKey : public ::testing::Environment {
public:
    void SetUp() override { qputenv("TESSALY_SECRET_KEY_FILE", FDir.filePath("secret.key").toLocal8Bit()); }

private:
    QTemporaryDir FDir;
};
const bool kUpgradeKeyAdded = (::testing::AddGlobalTestEnvironment(new UpgradeSecretKey), true);

std::map<QString, int64_t> UpgradeRowCounts(const IDBConnectionPtr& c)
{
    std::map<QString, int64_t> counts;
    for (const auto& table : TPayrollSchema::Schema().Tables)
        counts[table.Name] = c->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.Name))->Field(0)->AsInt64();
    return counts;
}

QByteArray UpgradeFileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList UpgradeEmployees(const IDBConnectionPtr& c)
{
    QStringList rows;
    for (auto ds = c->Open(QStringLiteral("SELECT Code, Name, Wages, JoinDate FROM HR_EMP ORDER BY Code")); !ds->Eof(); ds->Next())
        rows << QStringLiteral("%1|%2|%3|%4").arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsString());
    return rows;
}

// What the upgrade of a build's company tells of the settings it kept.
QStringList UpgradeNoticeOf(const TEarlierBuild& build)
{
    QStringList lines;
    if (build.OvertimeWithEPF)
        lines << QStringLiteral("Default Overtime counts for EPF; a new company's does not: the EPF Act's wages leave overtime out.");
    if (build.OldCommission || build.OvertimeWithEPF)
        lines << QStringLiteral("Default Commission counts for the HRDF levy; a new company's does not: the levy's wages are basic pay and fixed allowances.");
    if (build.OldCommission)
        lines << QStringLiteral("Default Commission counts for the normal PCB; a new company's does not: a commission is additional remuneration for the "
                                "monthly tax deduction.")
              << QStringLiteral("Default Commission does not count for the additional PCB; a new company's does: a commission is additional "
                                "remuneration for the monthly tax deduction.");
    // Every earlier build made the default overtime by the day.
    lines << QStringLiteral("Default Overtime is paid by the day (its Unit Type is Daily): overtime keyed on it counts days, not hours; a new "
                            "company's is paid by the hour.");
    return lines;
}

// Local files only: a server's file is upgraded in place, so its server run
// leaves these out (tessaly_add_server_run ... LOCAL_ONLY).
class EarlierBuildLocalFileUpgrade : public ::testing::TestWithParam<TEarlierBuild> {};

} // namespace

// A company of an earlier build opens: it is upgraded on a copy to the
// schema a new company has, keeps every row, and its old file stays beside it.
TEST_P(EarlierBuildLocalFileUpgrade, OpensWithTheSchemaAndRowsOfTodaysCompany)
{
    const TEarlierBuild& build = GetParam();
    TPayrollSeed seed;
    for (const char* code : { "E001", "E002", "E003" })
        seed.Employee({ .Code = QString::fromLatin1(code) });
    ShapeAsEarlierBuild(seed.Db, build);
    auto before = UpgradeRowCounts(seed.Db);
    const QStringList employees = UpgradeEmployees(seed.Db);
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(seed.Db), (TSchemaVersion { 130, build.Minor }));
    seed.Db->Close();

    const IDBConnectionPtr c = TPayrollDB::Open(seed.DatabaseName());
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)), QStringList());
    auto after = UpgradeRowCounts(c);
    // Every shipped script is kept, the bonus-wages template under the new
    // employee's GUID, and filed under its kind.
    const auto shipped = build.Minor < 2 ? int64_t(TScriptResource::Index().size()) : 0;
    before.at(QStringLiteral("SY_DIY")) += shipped ? shipped - 1 + (build.LacksBonusScript ? 1 : 0) : 0;
    before.at(QStringLiteral("SY_DIY_OBJECT")) += shipped;
    if (!build.Minor)
        ++before.at(QStringLiteral("SY_REGISTRY"));
    // The notice for the administrator, where its settings differ from a
    // new company's on legal grounds.
    const QStringList notice = UpgradeNoticeOf(build);
    if (!notice.isEmpty())
        ++before.at(QStringLiteral("SY_REGISTRY"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(UpgradeEmployees(c), employees);
    // The secrets are sealed and open to what was kept.
    auto profile = c->Open(QStringLiteral("SELECT GoogleMapsAPIKey, SMTP_URI FROM SY_PROFILE"));
    const QString mapKey = profile->Field(0)->AsString();
    EXPECT_TRUE(TSecret::IsProtected(mapKey)) << mapKey.toStdString();
    EXPECT_EQ(TSecret::Reveal(mapKey), QString::fromLatin1(kEarlierBuildMapKey));
    if (build.NarrowClearSecrets) {
        const QString uri = profile->Field(1)->AsString();
        EXPECT_FALSE(uri.contains(QStringLiteral("pa55word"))) << uri.toStdString();
        EXPECT_TRUE(uri.contains(QStringLiteral("mail.acme.my:587"))) << uri.toStdString();
    }
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?"), { TPayrollDB::NewEmployeeBonusWagesScript })->Field(0)->AsInteger(), 1);
    // The script the leave groups' lines name for an entitled type is there.
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY A JOIN SY_DIY_OBJECT B ON B.GUID = A.GUID WHERE A.GUID = ? AND B.ObjectID = ?"),
                   { "{5E938321-2F20-4E85-8216-2629DCACFC75}", "LV_ENTITLE_PROCESSOR" })
                  ->Field(0)
                  ->AsInteger(),
        1);
    // The default rows keep the bits the build left them, whatever a new
    // company's are: the company may have paid with them by choice.
    const std::pair<const char*, int> keptRows[] = { { "PR_AL", build.NewItemRows ? 191 : 159 }, { "PR_DE", build.NewItemRows ? 143 : 159 },
        { "PR_OT", build.OvertimeWithEPF ? 143 : 142 }, { "PR_CO", build.OldCommission ? 159 : build.OvertimeWithEPF ? 219 : 203 } };
    for (const auto& [table, bits] : keptRows)
        EXPECT_EQ(c->Open(QStringLiteral("SELECT ContribAttr FROM %1 WHERE Code = '----'").arg(QLatin1String(table)))->Field(0)->AsInteger(), bits) << table;
    // What the administrator is told of them, once.
    EXPECT_EQ(TPayrollUpgrade::KeptSettings(c), notice);
    const QString told = TPayrollUpgrade::TakeNotice(c);
    for (const QString& line : notice)
        EXPECT_TRUE(told.contains(line)) << told.toStdString();
    EXPECT_EQ(told.isEmpty(), notice.isEmpty()) << told.toStdString();
    EXPECT_EQ(TPayrollUpgrade::TakeNotice(c), QString());
    c->Close();
    // The old file is kept as it was; no hidden copy stays behind.
    const QString kept = seed.FilePath() + QStringLiteral(".v%1.bak").arg(TSchemaVersion { 130, build.Minor }.Text());
    {
        const IDBConnectionPtr old = TFBDatabase::Open(TTestServer::Throwaway(kept));
        EXPECT_EQ(TPayrollUpgrade::ReadVersion(old), (TSchemaVersion { 130, build.Minor }));
        EXPECT_EQ(UpgradeEmployees(old), employees);
        old->Close();
    }
    EXPECT_EQ(QDir(QFileInfo(seed.FilePath()).path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".company.fdb.")), QStringList());
    // A second open has nothing to do.
    TPayrollDB::Open(seed.DatabaseName())->Close();
    EXPECT_FALSE(QFileInfo::exists(kept + QStringLiteral(".1")));
}

INSTANTIATE_TEST_SUITE_P(PayrollUpgrade, EarlierBuildLocalFileUpgrade, ::testing::ValuesIn(kEarlierBuilds));

// Default rows the user changed keep their bits; a new company's steps
// find nothing to do.
TEST(PayrollUpgrade, TheStepChangesOnlyWhatAnEarlierBuildLeft)
{
    TPayrollSeed seed;
    {
        const auto before = UpgradeRowCounts(seed.Db);
        auto tx = seed.Db->StartTransaction();
        TPayrollUpgrade::Step130_1(seed.Db);
        TPayrollUpgrade::Step130_2(seed.Db);
        TPayrollUpgrade::Step130_3(seed.Db);
        tx->Commit();
        EXPECT_EQ(UpgradeRowCounts(seed.Db), before) << "a new company's";
    }
    const std::pair<const char*, int> changed[] = { { "PR_CO", 143 }, { "PR_OT", 15 }, { "PR_AL", 135 }, { "PR_DE", 0 } };
    for (const auto& [table, bits] : changed)
        seed.Db->Execute(QStringLiteral("UPDATE %1 SET ContribAttr = ? WHERE Code = '----'").arg(QLatin1String(table)), { bits });
    auto before = UpgradeRowCounts(seed.Db);
    {
        auto tx = seed.Db->StartTransaction();
        TPayrollUpgrade::Step130_1(seed.Db);
        TPayrollUpgrade::Step130_2(seed.Db);
        TPayrollUpgrade::Step130_3(seed.Db);
        tx->Commit();
    }
    // Only the notice of them for the administrator.
    ++before.at(QStringLiteral("SY_REGISTRY"));
    EXPECT_EQ(UpgradeRowCounts(seed.Db), before);
    for (const auto& [table, bits] : changed)
        EXPECT_EQ(seed.Db->Open(QStringLiteral("SELECT ContribAttr FROM %1 WHERE Code = '----'").arg(QLatin1String(table)))->Field(0)->AsInteger(), bits)
            << table;
}

// A shipped script the company changed keeps the company's text; one it
// lacks, or lacks under its kind, comes back as shipped.
TEST(PayrollUpgrade, TheShippedScriptsComeBackWithoutTouchingTheCompanysOwn)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    const char* const processor = "{5E938321-2F20-4E85-8216-2629DCACFC75}";
    const char* const carryForward = "{B03AD403-74DE-4358-9875-21887DB58FA8}";
    const char* const rounding = "{EE04828F-DA0D-45F0-BBBC-D170908BAB49}";
    c->Execute(QStringLiteral("UPDATE SY_DIY SET Data = ? WHERE GUID = ?"), { QByteArray("begin EntitleDays := 1; end."), processor });
    c->Execute(QStringLiteral("DELETE FROM SY_DIY_OBJECT WHERE GUID = ?"), { carryForward });
    c->Execute(QStringLiteral("DELETE FROM SY_DIY WHERE GUID = ?"), { carryForward });
    c->Execute(QStringLiteral("DELETE FROM SY_DIY_OBJECT WHERE GUID = ?"), { rounding });
    {
        auto tx = c->StartTransaction();
        TPayrollUpgrade::Step130_2(c);
        tx->Commit();
    }
    const auto text = [&](const char* guid) { return QString::fromUtf8(c->Open(QStringLiteral("SELECT Data FROM SY_DIY WHERE GUID = ?"), { guid })->Field(0)->AsBytes()); };
    const auto filed = [&](const char* guid) {
        return c->Open(QStringLiteral("SELECT ObjectID FROM SY_DIY_OBJECT WHERE GUID = ?"), { guid })->Field(0)->AsString();
    };
    EXPECT_EQ(text(processor), QStringLiteral("begin EntitleDays := 1; end."));
    EXPECT_EQ(text(carryForward), TScriptResource::Text(QStringLiteral("Leave.CalcBF.pas")));
    EXPECT_EQ(filed(carryForward), QStringLiteral("LV_CALC_BF"));
    EXPECT_EQ(filed(rounding), QStringLiteral("PR_ROUNDING"));
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY_OBJECT"))->Field(0)->AsInt64(), int64_t(TScriptResource::Index().size()));
}

namespace {

TUpgradeStep UpgradeScriptStep(int minor, const char* script)
{
    return { { 130, minor }, QStringLiteral("130.%1").arg(minor), QString::fromUtf8(script), {} };
}

QStringList UpgradeTrail(const IDBConnectionPtr& c)
{
    QStringList rows;
    for (auto ds = c->Open(QStringLiteral("SELECT S FROM UP_TRAIL ORDER BY S")); !ds->Eof(); ds->Next())
        rows << ds->Field(0)->AsString();
    return rows;
}

} // namespace

// The runner applies the steps after the database's version in order and
// stops at a failing one, at the version of the last that completed.
TEST(PayrollUpgrade, TheChainStopsAtAFailingStepWithTheLastVersionReached)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    c->ExecuteDDL(QStringLiteral("CREATE TABLE UP_TRAIL (S VARCHAR(20))"));
    TPayrollUpgrade::WriteVersion(c, { 130, 0 });
    bool codeRan = false;
    std::vector<TUpgradeStep> chain {
        UpgradeScriptStep(1, "\xEF\xBB\xBFINSERT INTO UP_TRAIL VALUES ('1');\r\nCOMMIT RETAIN;\r\n"),
        { { 130, 2 }, QStringLiteral("130.2"), QString(), [&](const IDBConnectionPtr& cc) {
             codeRan = true;
             cc->Execute(QStringLiteral("INSERT INTO UP_TRAIL VALUES ('2')"));
         } },
        UpgradeScriptStep(3, "INSERT INTO UP_TRAIL VALUES ('3a');\r\nUPDATE UP_MISSING SET X = 1;\r\n"),
        UpgradeScriptStep(4, "INSERT INTO UP_TRAIL VALUES ('4');"),
    };
    try {
        TPayrollUpgrade::Apply(c, chain);
        FAIL() << "the chain ran past a failing step";
    } catch (const EUpgradeError& e) {
        EXPECT_EQ(e.Reached(), (TSchemaVersion { 130, 2 }));
        EXPECT_TRUE(e.Message().startsWith(FormatResString(rc_UpgradeStepFailed, { "130.3", "130.2", "" }).trimmed())) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("UPDATE UP_MISSING SET X = 1"))) << e.what();
    }
    EXPECT_TRUE(codeRan);
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), (TSchemaVersion { 130, 2 }));
    EXPECT_EQ(UpgradeTrail(c), (QStringList { "1", "2" }));
    // Mended, the chain goes on from where it stopped.
    chain[2] = UpgradeScriptStep(3, "INSERT INTO UP_TRAIL VALUES ('3');");
    EXPECT_EQ(TPayrollUpgrade::Apply(c, chain), (TSchemaVersion { 130, 4 }));
    EXPECT_EQ(UpgradeTrail(c), (QStringList { "1", "2", "3", "4" }));
    // A code step that fails writes nothing of its own and no version.
    chain.push_back({ { 130, 5 }, QStringLiteral("130.5"), QString(), [](const IDBConnectionPtr& cc) {
                         cc->Execute(QStringLiteral("INSERT INTO UP_TRAIL VALUES ('5')"));
                         throw EUserError(QStringLiteral("no"));
                     } });
    EXPECT_THROW(TPayrollUpgrade::Apply(c, chain), EUpgradeError);
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), (TSchemaVersion { 130, 4 }));
    EXPECT_EQ(UpgradeTrail(c).size(), 4);
}

// What runs last runs in the transaction of the last step's version: when
// it fails, so does the step, and the version stays where it was.
TEST(PayrollUpgrade, WhatRunsLastFailsTheLastStepWithIt)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    c->ExecuteDDL(QStringLiteral("CREATE TABLE UP_TRAIL (S VARCHAR(20))"));
    TPayrollUpgrade::WriteVersion(c, { 130, 0 });
    const std::vector<TUpgradeStep> chain { UpgradeScriptStep(1, "INSERT INTO UP_TRAIL VALUES ('1');"),
        { { 130, 2 }, QStringLiteral("130.2"), QString(), [](const IDBConnectionPtr& cc) { cc->Execute(QStringLiteral("INSERT INTO UP_TRAIL VALUES ('2')")); } } };
    QStringList seen;
    EXPECT_THROW(TPayrollUpgrade::Apply(c, chain, {}, [&](const IDBConnectionPtr& cc) {
        seen = UpgradeTrail(cc);
        cc->Execute(QStringLiteral("INSERT INTO UP_TRAIL VALUES ('last')"));
        throw EUserError(QStringLiteral("refused"));
    }),
        EUpgradeError);
    EXPECT_EQ(seen, (QStringList { "1", "2" }));
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), (TSchemaVersion { 130, 1 }));
    EXPECT_EQ(UpgradeTrail(c), QStringList { "1" });
    EXPECT_EQ(TPayrollUpgrade::Apply(c, chain, {}, [](const IDBConnectionPtr& cc) { cc->Execute(QStringLiteral("INSERT INTO UP_TRAIL VALUES ('last')")); }),
        (TSchemaVersion { 130, 2 }));
    EXPECT_EQ(UpgradeTrail(c), (QStringList { "1", "2", "last" }));
}

namespace {

// The program's source of the administrator, for one test.
class TUpgradeAdministratorAsked {
public:
    explicit TUpgradeAdministratorAsked(std::optional<TUpgradeAdministrator> answer)
    {
        TPayrollUpgrade::SetAdministratorSource([this, answer](const QString& database) {
            Asked << database;
            return answer;
        });
    }
    ~TUpgradeAdministratorAsked() { TPayrollUpgrade::SetAdministratorSource({}); }
    QStringList Asked;
};

} // namespace

// A company of an earlier version whose users keep no password of this
// program: the upgrade asks for its administrator before any step runs and
// makes him with its last one, so that the company is never at the new
// version for the first who opens it to claim. Not given one, the company
// is not upgraded and stays as it was; one of this program's users signs
// in already, and nobody is asked. Embedded and through the server.
TEST(PayrollUpgrade, AnEarlierVersionIsUpgradedWithTheAdministratorChosenBeforeItsSteps)
{
    TPayrollSeed seed;
    // The earlier version's users: their passwords are not of this program.
    for (const char* user : { "ADMIN", "CLERK" })
        seed.Db->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, ?, ?, 'old-form', 1)"),
            { seed.Db->NextValue(QStringLiteral("SY_USER")), QString::fromLatin1(user), QString::fromLatin1(user) });
    TPayrollUpgrade::WriteVersion(seed.Db, { 130, 0 });
    const TDBConnectionParams params = TTestServer::Throwaway(seed.DatabaseName());
    seed.Db->Close();
    bool signsInDuringTheStep = true;
    const std::vector<TUpgradeStep> steps { { { 130, 1 }, QStringLiteral("130.1"), QString(), [&](const IDBConnectionPtr& c) {
                                                 signsInDuringTheStep = TAppSignIn::HasUsers(c);
                                             } } };
    {
        TUpgradeAdministratorAsked none { std::nullopt };
        try {
            TPayrollUpgrade::UpgradeFile(params, steps);
            ADD_FAILURE() << "upgraded without an administrator";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_UpgradeNoAdministrator, { params.Database }));
        }
        EXPECT_EQ(none.Asked, QStringList { params.Database });
    }
    const auto version = [&] {
        const IDBConnectionPtr c = TFBDatabase::Open(params);
        const TSchemaVersion v = TPayrollUpgrade::ReadVersion(c);
        const bool users = TAppSignIn::HasUsers(c);
        c->Close();
        return QStringLiteral("%1 %2").arg(v.Text(), users ? QStringLiteral("users") : QStringLiteral("none"));
    };
    EXPECT_EQ(version(), QStringLiteral("130 none"));
    {
        TUpgradeAdministratorAsked admin { TUpgradeAdministrator { QStringLiteral("admin"), QStringLiteral("Siti Aminah"), QStringLiteral("rahsia-123") } };
        TPayrollUpgrade::UpgradeFile(params, steps);
        EXPECT_EQ(admin.Asked, QStringList { params.Database });
    }
    EXPECT_FALSE(signsInDuringTheStep);
    EXPECT_EQ(version(), QStringLiteral("130.1 users"));
    const IDBConnectionPtr c = TFBDatabase::Open(params);
    EXPECT_NO_THROW(TAppSignIn::SignIn(c, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123")));
    EXPECT_THROW(TAppSignIn::SignIn(c, QStringLiteral("CLERK"), QStringLiteral("old-form")), EUserError);
    TPayrollUpgrade::WriteVersion(c, { 130, 0 });
    c->Close();
    // Its users sign in now: the next upgrade asks nobody.
    TUpgradeAdministratorAsked again { std::nullopt };
    TPayrollUpgrade::UpgradeFile(params, steps);
    EXPECT_EQ(again.Asked, QStringList());
    EXPECT_EQ(version(), QStringLiteral("130.1 users"));
}

// A database older than the chain's first step, newer than the program, or
// whose version is no number, is refused naming both versions, before any
// step runs.
TEST(PayrollUpgrade, ADatabaseOutsideTheChainIsRefusedWhole)
{
    TPayrollSeed seed;
    const auto& c = seed.Db;
    const QString newer = TSchemaVersion { TPayrollSchema::Major, TPayrollSchema::Minor + 1 }.Text();
    for (const QString& text : { newer, QStringLiteral("131"), QStringLiteral("0"), QStringLiteral("abc") }) {
        c->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RValue = ? WHERE RName = 'db.version'"), { text.section(u'.', 0, 0) });
        c->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RValue = ? WHERE RName = ?"), { text.section(u'.', 1, 1).isEmpty() ? QStringLiteral("0") : text.section(u'.', 1, 1), TPayrollUpgrade::MinorKey });
        try {
            TPayrollUpgrade::Apply(c);
            ADD_FAILURE() << "upgraded " << text.toStdString();
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_DatabaseVersionNotSupported, { c->DatabaseName(), text, TPayrollUpgrade::Current().Text() }));
        }
        EXPECT_EQ(TPayrollDB::ReadVersion(c), text.section(u'.', 0, 0));
    }
}

// A failing step leaves the company file byte for byte as it was and no
// copy behind; another user attached refuses the upgrade before anything.
TEST(PayrollUpgradeLocalFile, AFileUpgradeThatFailsOrMeetsAnotherUserLeavesTheFileAsItWas)
{
    TPayrollSeed seed;
    TPayrollUpgrade::WriteVersion(seed.Db, { 130, 0 });
    const TDBConnectionParams params = TTestServer::Throwaway(seed.DatabaseName());
    const std::vector<TUpgradeStep> failing { UpgradeScriptStep(1, "UPDATE UP_MISSING SET X = 1;") };

    // Attached through another connection.
    try {
        TPayrollUpgrade::UpgradeFile(params, failing);
        ADD_FAILURE() << "upgraded a file another connection has open";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_UpgradeUsersAttached, { params.Database, "1" }));
    }
    seed.Db->Close();
    const QByteArray hash = UpgradeFileHash(seed.FilePath());
    EXPECT_THROW(TPayrollUpgrade::UpgradeFile(params, failing), EUpgradeError);
    // The step the project ships, failing at its code.
    const std::vector<TUpgradeStep> failingCode { { { 130, 1 }, QStringLiteral("130.1"), QString(),
        [](const IDBConnectionPtr& c) {
            TPayrollUpgrade::Step130_1(c);
            throw EUserError(QStringLiteral("stopped"));
        } } };
    EXPECT_THROW(TPayrollUpgrade::UpgradeFile(params, failingCode), EUpgradeError);
    EXPECT_EQ(UpgradeFileHash(seed.FilePath()), hash);
    const QStringList left = QDir(QFileInfo(seed.FilePath()).path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList { QStringLiteral("company.fdb") });
}

// ---------------------------------------------------------------------------
// The chain's scripts against the schema a new company gets.

#include "DB.Script.h"
#include "Upgrade.Resource.h"

namespace {

// The scripts a step runs without its migration: a script step's own, a
// code step's META and VERSION scripts.
QStringList UpgradeScriptsOfStep(int n)
{
    if (const auto code = TUpgradeResource::CodeStep(n))
        return code->Params;
    return { QString::number(n) };
}

// The columns, tables and views the program's own steps after 130 add
// (130.4: whether a user is asked for a new password, what a served
// company's database holds each user to, the profile without its secrets;
// 130.5: the cloud token among the profile's secrets): the scripts' 130 has
// none of them.
const std::vector<std::pair<QString, QString>> kColumnsOfMinorSteps { { "SY_USER", "ChangePassword" }, { "SY_PROFILE", "CloudToken" } };
const QStringList kRelationsOfMinorSteps { "SY_USER_HELD", "V_SY_PROFILE" };

} // namespace

// The schema of version 79 and the scripts 80 to 130 with the META scripts
// of their code steps give, table by table and column by column, the schema
// of version 130: with the program's own steps after it (130.1: the two
// secret columns widened, and the key series of the tables made; 130.4),
// that of a new company.
TEST(PayrollUpgrade, TheSchemaOf79AndTheScriptsAfterItGiveTheSchemaOf130)
{
    TTestDatabase db;
    const auto& c = db.Connection;
    // 79.META names UTF8 on every text column itself: it meets a database of
    // another default, which step 79 leaves at UTF8.
    c->ExecuteDDL(QStringLiteral("ALTER DATABASE SET DEFAULT CHARACTER SET WIN1252"));
    TDBScript::Run(c, *TUpgradeResource::Script(QStringLiteral("79.META")));
    c->ExecuteDDL(QStringLiteral("ALTER DATABASE SET DEFAULT CHARACTER SET UTF8"));
    c->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES ('db.version', 3, '79', 0)"));
    for (int n = 80; n <= 130; ++n) {
        for (const QString& name : UpgradeScriptsOfStep(n))
            TDBScript::Run(c, *TUpgradeResource::Script(name));
        ASSERT_EQ(TPayrollDB::ReadVersion(c), QString::number(n)) << "after the scripts of " << n;
    }
    // Version 130 declares the secret columns as they were before 130.1;
    // the series of the tables that already had rows are the database's.
    TSchema described = TPayrollSchema::Schema();
    described.Generators.clear();
    for (auto& t : described.Tables) {
        for (auto& col : t.Columns)
            if (t.Name == u"SY_PROFILE" && (col.Name == u"SMTP_URI" || col.Name == u"GoogleMapsAPIKey"))
                col.Length = col.Name == u"SMTP_URI" ? 200 : 64;
        std::erase_if(t.Columns, [&](const auto& col) { return std::ranges::count(kColumnsOfMinorSteps, std::pair { t.Name, col.Name }) > 0; });
    }
    std::erase_if(described.Tables, [](const TSchemaTable& t) { return kRelationsOfMinorSteps.contains(t.Name); });
    std::erase_if(described.Indexes, [](const TSchemaIndex& i) { return kRelationsOfMinorSteps.contains(i.Table); });
    std::erase_if(described.Views, [](const TSchemaView& v) { return kRelationsOfMinorSteps.contains(v.Name); });
    TSchema read = TSchemaReader::Read(c);
    read.Generators.clear();
    EXPECT_EQ(TSchemaReader::Differences(described, read), QStringList());

    for (const TUpgradeStep& step : TPayrollUpgrade::Steps())
        if (step.Version.Minor) {
            auto tx = c->StartTransaction();
            step.Code(c);
            tx->Commit();
        }
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)), QStringList());
}

// Once the steps ran, each key series of the upgraded company follows the
// last key it numbers, wherever the earlier company left it: far ahead
// (where the month end could draw no key), a little ahead, or behind its
// rows (its next key another row's); the company's next rows take the keys
// after their last. Through a server in place, a file on its copy.
TEST(PayrollUpgrade, EachKeySeriesFollowsItsLastKeyOnceTheStepsRan)
{
    TPayrollSeed seed;
    for (const char* code : { "E001", "E002", "E003" })
        seed.Employee({ .Code = QString::fromLatin1(code) });
    TPayrollUpgrade::WriteVersion(seed.Db, { 130, 2 });
    const auto at = [](const IDBConnectionPtr& c, const char* series) {
        return c->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(%1, 0)").arg(QLatin1String(series))))->Field(0)->AsInt64();
    };
    const struct {
        const char* Checks;
        const char* Series;
        int64_t Left; // where the earlier company left it; below 0: that far behind its last key
    } series[] = {
        { "far ahead", "PT_TRANS", 9223372036854775000 },
        { "a little ahead", "SY_DIY", 0 },
        { "behind its rows", "HR_EMP", -2 },
    };
    for (const auto& s : series) {
        const int64_t last = TPayrollDB::HighestKey(seed.Db, QLatin1String(s.Series));
        const int64_t left = s.Left > 0 ? s.Left : s.Left < 0 ? last + s.Left : last + 500;
        seed.Db->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(%1, %2)").arg(QLatin1String(s.Series)).arg(left - at(seed.Db, s.Series))))->Eof();
        ASSERT_EQ(at(seed.Db, s.Series), left) << s.Checks;
    }
    const TDBConnectionParams params = TTestServer::Throwaway(seed.DatabaseName());
    seed.Db->Close();
    TPayrollUpgrade::UpgradeFile(params);
    const IDBConnectionPtr c = TFBDatabase::Open(params);
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
    for (const auto& s : series) {
        const int64_t last = TPayrollDB::HighestKey(c, QLatin1String(s.Series));
        EXPECT_EQ(at(c, s.Series), last) << s.Checks;
        EXPECT_EQ(c->NextValue(QLatin1String(s.Series)), last + 1) << s.Checks;
    }
    c->Close();
}

// A company of an earlier version that other users have open, through the
// server or as a file, is refused before any step, naming how many are
// attached; it stays at its version.
TEST(PayrollUpgrade, AnEarlierVersionOthersHaveOpenIsRefusedWithTheirNumber)
{
    TPayrollSeed seed;
    TPayrollUpgrade::WriteVersion(seed.Db, { 129, 0 });
    const TDBConnectionParams params = TTestServer::Throwaway(seed.DatabaseName());
    const IDBConnectionPtr second = TFBDatabase::Open(params);
    try {
        TPayrollDB::Open(params);
        ADD_FAILURE() << "upgraded a company two others have open";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_UpgradeUsersAttached, { params.Database, "2" }));
    }
    second->Close();
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(seed.Db), (TSchemaVersion { 129, 0 }));
}

// Every copy an upgrade makes beside the company is the owner's alone, from
// the moment it is made, while the run lasts and after (the old file it
// keeps holds the secrets as they were stored), whatever the account's file
// mask; the copies a killed run left
// are removed at the next one, which leaves nothing of its own behind. The
// upgraded company keeps the mode it had.
TEST(PayrollUpgradeLocalFile, EveryCopyIsTheOwnersAloneAndADeadRunsCopiesGo)
{
    TPayrollSeed seed;
    TPayrollUpgrade::WriteVersion(seed.Db, { 130, 0 });
    seed.Db->Close();
    const QString company = seed.FilePath();
    const QDir folder = QFileInfo(company).dir();
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(company, everyone));
    // What a run killed part-way leaves: its restored copy, its backup, and
    // the hidden file of a backup cut short.
    const QStringList dead { folder.filePath(".company.fdb.0123456789abcdef.upgrading"), folder.filePath(".company.fdb.fedcba9876543210.upgrade.fbk"),
        folder.filePath(".company.fdb.fedcba9876543210.upgrade.fbk.0011223344556677.backup") };
    for (const QString& f : dead) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a dead run's copy");
        file.close();
        QFile::setPermissions(f, everyone);
    }
    const auto oldMask = ::umask(022);
    TUpgradeCopiesWatch copies(folder);
    QStringList seenWhileRunning;
    const std::vector<TUpgradeStep> steps { { { 130, 1 }, QStringLiteral("130.1"), QString(), [&](const IDBConnectionPtr& c) {
                                                 TPayrollUpgrade::Step130_1(c);
                                                 for (const QFileInfo& f : folder.entryInfoList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot))
                                                     if (f.fileName() != QLatin1String("company.fdb"))
                                                         seenWhileRunning << QStringLiteral("%1 %2").arg(f.fileName().section(u'.', -1)).arg(
                                                             int(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
                                             } } };
    const QString kept = TPayrollUpgrade::UpgradeFile(TTestServer::Throwaway(seed.DatabaseName()), steps);
    ::umask(oldMask);
    // While it ran: its own copy and its lock, nobody else's, none readable by others.
    seenWhileRunning.sort();
    EXPECT_EQ(seenWhileRunning, (QStringList { "lock 0", "upgrading 0" }));
    // The copy of the company's bytes, its backup, and the copy the steps
    // ran on, from the moment each had its name.
    EXPECT_EQ(copies.Seen(), (QStringList { "fbk 0", "fdb 0", "upgrading 0" }));
    EXPECT_EQ(QFile::permissions(kept) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(company), QFile::permissions(company) | everyone);
    const QStringList left = folder.entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, (QStringList { "company.fdb", QFileInfo(kept).fileName() }));
}
