#pragma once
// Company databases: making a new one at the current schema version and
// opening an existing one after checking its version.

#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "DB.Settings.h"
#include "Payroll.Shipped.Scripts.h"

class TPayrollDB {
public:
    // The bonus-wages script a new employee is given; a new company keeps the
    // shipped default (default wages plus default allowances) under it.
    static constexpr const char* NewEmployeeBonusWagesScript = kShippedBonusWagesScript;
    // The unit of a new company's default overtime: keyed in hours.
    static constexpr const char* DefaultOvertimeUnit = "H";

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
    // judged from the engine's catalogue before any of its rows is read
    // (RemoveTableCode); what the program does not make is removed before
    // anything else reads or writes it (RemoveForeignObjects, before an
    // upgrade too), a key series standing beyond any key a company numbers
    // is set back (KeepKeySeries), and the runs' work tables are kept
    // (KeepWorkTables); removed, when given, is told what went.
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
    // The first look at a company not judged yet, before any row of it is
    // read (the registry's version, the users, anything): from the engine's
    // catalogue alone, what its tables hold that would run code of the
    // database's own as a row is read or written (TSchemaTables: a computed
    // column, a domain of its own, a check or a default, an index on an
    // expression) is removed and answered ("computed column HR_EMP.BONUS");
    // a column of the schema computed by an expression, or a table of the
    // schema that is none (a view), refuses the company (EUserError naming
    // company, the name it is known by). Nothing of a database without the
    // registry's table is changed (no company: its version check refuses
    // it). Each change commits on its own.
    static QStringList RemoveTableCode(const IDBConnectionPtr& connection, const QString& company);
    // Removes from a company what the program's schema does not make, which
    // would run in it whoever opened it: every trigger (of its tables or of
    // the database: on connecting, on a transaction), procedure, function
    // (a library's too), package and check, and every view besides the
    // schema's and the restricted users' (those SY_VIEW records for them,
    // of the makers' names); of the program's own triggers and procedures
    // (TDBOwnObjects), those the company keeps stay when they are exactly
    // what the program makes, and one it makes or made but the company does
    // not keep goes unnamed; and every grant to PUBLIC or to a role, and
    // every role of its own, which would give a user what his rights do not
    // (a company that keeps its users keeps the server's own grants on its
    // view of them); and where the company does not keep its users on the
    // server (a restored copy, a file), every grant to a named user and
    // every role granted to one, but what the maker of an object holds on
    // it (the database's owner on the engine's own): whoever signed in
    // under that name would hold it. A company the program makes holds
    // none. Answers what it removed ("trigger T on HR_EMP", "grant SELECT
    // on HR_EMP to PUBLIC", "role RDB$ADMIN granted to user MALLORY", a
    // user's grants on more than a few objects counted: "41 grants to user
    // CLERK2"); refuses (EUserError naming company, the connection's
    // database when empty, and them) when the database keeps some (code a
    // kept view still calls). Each drop commits on its own, outside any
    // transaction of the caller's.
    static QStringList RemoveForeignObjects(const IDBConnectionPtr& connection, const QString& company = QString());
    // Each key series of the schema set where its next key follows the
    // highest key it numbers (its table's, and that of the pay-run lines
    // mirroring them): every one (exact: a restored or upgraded company,
    // which nobody else has open), or only those standing beyond any key a
    // company numbers (KeyBound: a series a backup set far ahead, which the
    // month end could not draw from; a user the company does not let read
    // its series leaves them to an administrator's open). A table whose
    // rows hold such keys refuses the company (EUserError naming company
    // and the table). Answers the series set back from beyond the bound,
    // each named.
    static QStringList KeepKeySeries(const IDBConnectionPtr& connection, const QString& company, bool exact);
    // The runs' work tables as the program declares them (PayrollWorkTables,
    // TWorkTables::Keep), made or made again by one who may make tables (an
    // embedded company's opener, a served company's administrator), every
    // other table named "T_..." dropped; answers the dropped tables that
    // were no earlier build's work tables ("table T_X"). A served company's
    // other user whose company lacks them, or holds them otherwise, is
    // refused (EUserError naming company: its administrator opens it first);
    // one whose tables another user's program holds is refused too.
    static QStringList KeepWorkTables(const IDBConnectionPtr& connection, const QString& company);
    static constexpr int64_t KeyBound = int64_t(1) << 62;
    // The highest key a series of the schema numbers, 0 when none.
    static int64_t HighestKey(const IDBConnectionPtr& connection, const QString& series);
    // File, Restore's check of the company a backup makes, before it takes
    // its name (TAppBackup::TCompanyCheck; company: that name): the tables
    // judged from the catalogue first (RemoveTableCode), what the program
    // does not make removed (RemoveForeignObjects), the logins a served
    // company's backup carries (RemoveLogins), every key series set to its
    // last key (KeepKeySeries). Answers what went; nothing of a backup
    // without the registry's table (no company's, which the restore
    // refuses).
    static QStringList CheckRestored(const IDBConnectionPtr& connection, const QString& company);
    // Of a company that does not keep its users on the server (a restored
    // copy, one its account making is making anew), every login its table
    // of the server's users holds (which would sign in with its old
    // password once the server reads the company as its own security
    // database) and the record that its users were followed
    // (TFBServerUsers::FollowedRecord), in one transaction. Answers the
    // logins named ("logins BOSS, CLERK2", "42 logins"), none for a
    // company that holds none. Nothing of a company that keeps its users.
    static QStringList RemoveLogins(const IDBConnectionPtr& connection);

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
