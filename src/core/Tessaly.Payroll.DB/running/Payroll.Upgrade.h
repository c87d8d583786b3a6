#pragma once
// Bringing a company database of an earlier schema up to the program's.
//
// A company records its schema version as "db.version" (the major version)
// and, from this program's own steps on, "db.version.minor" in SY_REGISTRY;
// a database without the minor row is at minor 0. The chain is one step per
// version, in increasing order: the upgrade script of every version from 2 to
// 130 that has no code step, the code steps (the charset conversion of 79,
// the file properties of 84, and the data migrations of the plug-in
// Tessaly.upgrade), and the program's own steps 130.1 to 130.5. Each step ends by
// recording its own version, so a chain that stops at a failing step leaves
// the database at the last step that completed.
//
// A company file is upgraded on a copy (UpgradeFile): the engine's backup
// restored under a hidden name beside it, the steps run there, the copy
// opened again at the new version; only then is the original kept as
// "<company>.v<old>.bak" and the copy given the company's name. A failing
// step removes the copy and leaves the original untouched.
//
// A company of an earlier version whose users keep no password of this
// program (the earlier version's passwords do not carry over) would belong
// to whoever opened it first after its upgrade. So, where the program can
// ask (SetAdministratorSource), the upgrade asks for its administrator
// before any step runs and makes him in the transaction of its last step,
// on the copy before it takes the company's name (through a server, in
// place): the company is never at the new version without him. Not asked,
// or asked and not given, the company is not upgraded and stays as it was.

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

#include "DB.Intf.h"
#include "DB.Script.h"
#include "DB.Settings.h"
#include "Errors.h"
#include "Payroll.Upgrade.Administrator.h"

struct TSchemaVersion {
    int Major = 0;
    int Minor = 0;

    QString Text() const { return Minor ? QStringLiteral("%1.%2").arg(Major).arg(Minor) : QString::number(Major); }
    auto operator<=>(const TSchemaVersion&) const = default;
};

// What a step works on: the open database and the parameters it was opened
// with (the file's properties are set through the engine's services).
struct TUpgradeRun {
    IDBConnectionPtr Connection;
    TDBConnectionParams Params;
    TDBScript::TObserver Observer;
};

struct TUpgradeStep {
    TSchemaVersion Version; // the version the step brings the database to
    QString Name;
    // A script step's text, which ends by recording its version.
    QString Script;
    // Code that runs in the transaction the runner records the version in.
    std::function<void(const IDBConnectionPtr&)> Code;
    // A routine that does its work in transactions of its own and records
    // the version itself (the code steps of the chain).
    std::function<void(const TUpgradeRun&)> Routine {};
};

// A code step of Tessaly.upgrade, exported as Upgrade_<n>: runs its scripts
// (names) and its migration on the open database, recording the version.
using TUpgradeExport = bool (*)(const IDBConnectionPtr& connection, const QStringList& names, const TDBScript::TObserver& observer);

// A step that failed: the step, its statement (a script step's), and the
// version the database was left at.
class EUpgradeError : public EUserError {
public:
    EUpgradeError(const QString& message, TSchemaVersion reached, QString step, QString detail)
        : EUserError(message), FReached(reached), FStep(std::move(step)), FDetail(std::move(detail))
    {
    }
    TSchemaVersion Reached() const { return FReached; }
    // The step's name and what failed in it (the engine's message and statement).
    const QString& Step() const { return FStep; }
    const QString& Detail() const { return FDetail; }

private:
    TSchemaVersion FReached;
    QString FStep;
    QString FDetail;
};

class TPayrollUpgrade {
public:
    static constexpr const char* MinorKey = "db.version.minor";

    // The version the database records; 0.0 when it records none.
    static TSchemaVersion ReadVersion(const IDBConnectionPtr& connection);
    // Records the version, in the caller's transaction when one is active.
    static void WriteVersion(const IDBConnectionPtr& connection, TSchemaVersion version);

    // The steps this build carries.
    static const std::vector<TUpgradeStep>& Steps();
    // The version the program works with.
    static TSchemaVersion Current();

    // Whether the database is older than the chain's end and the chain can
    // bring it there; a database older than the chain's first step, or newer
    // than the program, raises the message naming both versions.
    static bool Needed(const IDBConnectionPtr& connection, const std::vector<TUpgradeStep>& steps = Steps());

    // Runs the steps after the database's version on the open connection
    // (opened with params); returns the version reached. Raises
    // EUpgradeError at a failing step. lastly, when given, runs in the
    // transaction that records the last step's version (a step of this
    // program's, or a script's) and fails that step when it raises.
    static TSchemaVersion Apply(const IDBConnectionPtr& connection, const std::vector<TUpgradeStep>& steps = Steps(), const TDBConnectionParams& params = {},
        const std::function<void(const IDBConnectionPtr&)>& lastly = {});

    // Where an upgrade asks for the administrator of a company whose users
    // keep no password of this program (above); process-wide, none by
    // default (tools and tests: such a company then asks at its first start,
    // as a new one does).
    static void SetAdministratorSource(TUpgradeAdministratorSource source);

    // Upgrades the company file the parameters name on a copy (above). A
    // database other users have open through the server is refused with
    // their number. Once the steps ran, each key series is set to the last
    // key it numbers (TPayrollDB::KeepKeySeries). Returns the name the old
    // file is kept under.
    static QString UpgradeFile(const TDBConnectionParams& params, const std::vector<TUpgradeStep>& steps = Steps());

    // The program's own step 130.1: the secret columns widened and their
    // clear values sealed, the new employee's bonus-wages script added where
    // it is missing; the passwords of users that hold no hash of this
    // program removed (the first start asks for the administrator's), and
    // every key series of the schema made where a step left it out, each
    // standing at least at the highest key it numbers (its table's, and that
    // of the pay-run lines mirroring them).
    static void Step130_1(const IDBConnectionPtr& connection);
    // Step 130.2: the shipped scripts a company's records may name, where
    // the company lacks them (TPayrollDB::AddShippedScripts).
    static void Step130_2(const IDBConnectionPtr& connection);
    // Step 130.3: no step changes how a company is paid. The default rows'
    // contribution settings stay as they stand (a company may have chosen
    // them, and an upgrade cannot tell); where one differs from a new
    // company's on legal grounds, or the default overtime is paid by the
    // day (KeptSettings), the company keeps a notice (NoticeKey in
    // SY_REGISTRY) for its administrator's next sign-in.
    static void Step130_3(const IDBConnectionPtr& connection);
    // Step 130.4: what a served company's database holds each user to
    // (SY_USER_HELD), and whether a user is asked for a new password as a
    // column of his own (SY_USER.ChangePassword), out of his setting.
    static void Step130_4(const IDBConnectionPtr& connection);
    // Step 130.5: the cloud token out of the registry into the profile's
    // secret column (SY_PROFILE.CloudToken).
    static void Step130_5(const IDBConnectionPtr& connection);

    static constexpr const char* NoticeKey = "upgrade.notice.contrib";
    // The default rows' contribution settings that differ from a new
    // company's on legal grounds, as they stand, and the default overtime
    // paid by the day: a sentence each, saying what and why. None when
    // they are a new company's.
    static QStringList KeptSettings(const IDBConnectionPtr& connection);
    // The notice an upgrade left, taken once: the kept settings as they
    // stand now and the screens where they are changed, the company's record
    // of the notice removed in the same transaction. Empty when no upgrade
    // left one, or nothing differs any more.
    static QString TakeNotice(const IDBConnectionPtr& connection);
};
