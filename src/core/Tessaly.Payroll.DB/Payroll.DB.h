#pragma once
// Company databases: making a new one at the current schema version and
// opening an existing one after checking its version.

#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "DB.Settings.h"

class TPayrollDB {
public:
    // The bonus-wages script a new employee is given; a new company keeps the
    // shipped default (default wages plus default allowances) under it.
    static constexpr const char* NewEmployeeBonusWagesScript = "{434EDE25-23CD-49D5-BEBF-883D19DB2B92}";

    // Creates a new company database: every table, index, view and key series
    // of the current version, the default rows a new company starts with, and
    // the version in the registry. An existing file is refused; a creation
    // that fails part-way leaves no file behind. A company file is its
    // owner's alone (mode 0600); through a server the server makes the file,
    // with a mode of its own.
    static IDBConnectionPtr Create(const TDBConnectionParams& params);
    static IDBConnectionPtr Create(const QString& database) { return Create(TDBConnectionParams::FromSettings(database)); }

    // Opens a company database, first upgrading one of an earlier version
    // (TPayrollUpgrade::UpgradeFile). A database of a later version, or whose
    // version is no number, is refused with a message naming both versions;
    // one whose keys and indexes are not all in use, plainly (CheckKeys).
    // The company is opened without running its database triggers, and
    // what the program does not make is removed before anything else reads
    // or writes it (RemoveForeignObjects, before an upgrade too); removed,
    // when given, is told what went.
    static IDBConnectionPtr Open(const TDBConnectionParams& params, QStringList* removed = nullptr);
    static IDBConnectionPtr Open(const QString& database, QStringList* removed = nullptr)
    {
        return Open(TDBConnectionParams::FromSettings(database), removed);
    }

    // The schema version recorded in the database's registry ("db.version"),
    // empty when it records none.
    static QString ReadVersion(const IDBConnectionPtr& connection);
    // Refuses a database whose major version is not one the program can
    // open or upgrade (1 to the program's).
    static void CheckVersion(const IDBConnectionPtr& connection);
    // Refuses (EUserError) a company whose keys and indexes are not all in
    // use (a restore cut off while it put them in use leaves them inactive,
    // and a database that takes rows its keys refuse is no company), and,
    // with schemaKeys (a company of the program's version), one of whose
    // tables of the schema lacks its key (a restore cut off before its keys
    // were made). One read of the indexes.
    static void CheckKeys(const IDBConnectionPtr& connection, bool schemaKeys);
    // Removes from a company what the program's schema does not make, which
    // would run in it whoever opened it: every trigger (of its tables or of
    // the database: on connecting, on a transaction), procedure, function
    // (a library's too), package and check, and every view besides the
    // schema's and the restricted users' (those SY_VIEW records for them,
    // of the makers' names). A company the program makes holds none. Answers
    // what it removed ("trigger T on HR_EMP"); refuses (EUserError naming
    // them) when the database keeps some (code a kept view still calls).
    // Each drop commits on its own, outside any transaction of the caller's.
    static QStringList RemoveForeignObjects(const IDBConnectionPtr& connection);

    // Adds the shipped default script under NewEmployeeBonusWagesScript,
    // filed under the bonus-wages scripts, in the caller's transaction.
    static void AddBonusWagesScript(const IDBConnectionPtr& connection);
    // Every shipped script a company's records may name (the leave group's
    // policies, processors, carry-forward and amount scripts, the attendance
    // rules, rounding, bonus wages), each filed under its kind, where the
    // company lacks it: a template under its index GUID, the bonus-wages
    // default under NewEmployeeBonusWagesScript (one copy, which every new
    // employee names). A script the company has, changed or not, is kept. In
    // the caller's transaction.
    static void AddShippedScripts(const IDBConnectionPtr& connection);
    // The values of the columns given in the company's profile (its first
    // row); none when it has no row.
    static std::vector<TVariant> ProfileValues(const IDBConnectionPtr& connection, const QStringList& columns);
    // The company's name in its profile, trimmed; empty when none.
    static QString CompanyName(const IDBConnectionPtr& connection);
    // Where a clerk who set no working date opens the company: in the month
    // of its latest pay run, on today when today falls in it, else on the
    // month's last day; no date when the company has paid no run.
    static TDateTime LatestPayRunDate(const IDBConnectionPtr& connection);
};
