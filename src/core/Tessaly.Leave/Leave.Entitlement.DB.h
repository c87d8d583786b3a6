#pragma once
// Yearly leave entitlement against the company database: the loader that
// reads one record per employee and leave type with this year's and last
// year's figures, the calculator that runs the leave group's scripts, the
// row maker and the writer of LV_ENTITLE, and the two runs: a whole year
// (Process) and the queue of recalculations LV_ENTITLE_CALC (Recalculate).
//
// A run is one transaction: a script that fails on any employee leaves the
// year's LV_ENTITLE rows and its queue as they were. Runs of one year are
// serialised: a second run of a year that another connection is running
// waits for it and is then refused with a message saying so, never with the
// unique index of LV_ENTITLE.

#include <QtCore/QHash>
#include <functional>
#include <map>
#include <memory>

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "Leave.Entitlement.h"
#include "ResourceString.h"
#include "Script.Provider.h"

class TScripter;

// Reads the records of a year. Four set queries per run (employees with
// their group's leave types, this year's and last year's LV_ENTITLE, last
// year's leave taken), joined in memory by employee and leave type.
class TLVEntitlementLoader {
public:
    // aEmployees empty: for this year and later years the active employees
    // not resigned before the year starts; for a year before today's, every
    // employee employed at some time in that year (a whole-year run of a past
    // year then keeps the entitlements of those who have left since).
    // Otherwise exactly the employees named. Leave types flagged unpaid are
    // never loaded. Records come in the order employee code, leave type.
    // Through a broker, its read connection: a user restricted to some
    // employees loads his own only (another's code loads nothing).
    static std::vector<TLVEntitlement> Execute(IDBConnection& aConnection, int32_t aYear, const QStringList& aEmployees);
    static std::vector<TLVEntitlement> Execute(const IDataSnapBrokerPtr& aBroker, int32_t aYear, const QStringList& aEmployees);
};

// Why the entitlement of an employee named for a calculation is not
// calculated, or only in part.
struct TLVEntitlementGap {
    enum TKind {
        NotActive,    // not an active employee of the year (or no such code)
        NoLeaveGroup, // no leave group, or one the company lacks
        NoScript,     // entitled leave types whose line names no policy or no entitlement script
    };
    QString Employee;
    TKind Kind = NotActive;
    QString LeaveGroup;
    QStringList LeaveTypes; // NoScript: the types, in code order
};

class TLVEntitlementGaps {
public:
    // The gaps of the employees named, in their order, for the year: an
    // employee inactive, or resigned before the year starts, is not
    // active; one without a group (or of a group with no entitled leave
    // type) has no group; the entitled types of his group whose line lacks
    // a script are named. Employees without a gap are left out. Through a
    // broker, a restricted user's employee outside his view is not active.
    static std::vector<TLVEntitlementGap> Find(IDBConnection& aConnection, int32_t aYear, const QStringList& aEmployees);
    static std::vector<TLVEntitlementGap> Find(const IDataSnapBrokerPtr& aBroker, int32_t aYear, const QStringList& aEmployees);
};

// The script stored under a GUID; the calculator asks once per GUID.
using TLVScriptSourceFunc = std::function<TScriptSource(const QString& guid)>;

// Visitor that computes a record's entitled days (the group line's
// processor script, with its policy script imported as the unit
// "EntitlePolicy") and, when the run carries balances forward, its
// carried-forward days (the carry-forward script). Each script is read once
// and each combination of scripts compiled once per calculator, however
// many records use it. A script that fails raises its engine's message; a
// line naming a script the company lacks raises the words that name its
// group, its leave type and what the script computes.
class TLVEntitlement_Calculator : public TInterfacedObject, public virtual IVisitor<TLVEntitlement> {
public:
    // Scripts read from SY_DIY through the connection (inside its
    // transaction when one is active).
    TLVEntitlement_Calculator(const IDataSnapBrokerPtr& aBroker, int32_t aYear, bool aCalcBF);
    TLVEntitlement_Calculator(const IDBConnectionPtr& aConnection, int32_t aYear, bool aCalcBF);
    // Scripts from elsewhere (a screen's unsaved script, a benchmark).
    TLVEntitlement_Calculator(TLVScriptSourceFunc aSource, int32_t aYear, bool aCalcBF);
    ~TLVEntitlement_Calculator() override;

    void Visit(TLVEntitlement& item) override;

private:
    const TScriptSource& Source(const TLVEntitlement& item, const QString& guid, const TResStr& purpose);
    TScripter& Scripter(const QString& key);

    TLVScriptSourceFunc FSource;
    int32_t FYear;
    bool FCalcBF;
    QHash<QString, TScriptSource> FSources;
    std::map<QString, std::unique_ptr<TScripter>> FScripters;
};

// Visitor that turns a record into the row to write, unless its calculated
// days and carried-forward days are both 0.
class TLVEntitlement_CreateTran : public TInterfacedObject, public virtual IVisitor<TLVEntitlement> {
public:
    TLVEntitlement_CreateTran(int32_t aYear, std::function<void(TLVEntitlementTran)> aAdd);
    void Visit(TLVEntitlement& item) override;

private:
    int32_t FYear;
    std::function<void(TLVEntitlementTran)> FAdd;
};

// Inserts the rows into LV_ENTITLE with keys from one block of the series
// "LV_ENTITLE", numbered in list order; each row gets its key.
class TLVEntitlementTran_Insert {
public:
    static void Execute(IDBConnection& aConnection, std::vector<TLVEntitlementTran>& aTrans);
};

class TLVEntitlementProcessor_DB {
public:
    // The whole year of aProcessor: every LV_ENTITLE row of the year is
    // replaced by the rows its employees' scripts give (whichever employees
    // the processor names), and the queue entries of the year that were
    // there when the run started are removed. aWritten, when given, runs
    // inside the run's transaction once the new rows are written, before the
    // run commits: a reader on the run's connection then sees them at once,
    // without first sweeping away the rows the run replaced (which a reader
    // after the commit has to do); what it raises undoes the run.
    //
    // Through a broker, a user restricted to some employees runs the year of
    // his employees: only their rows of the year are replaced (by the rows
    // their scripts give) and only their queue entries removed; no other
    // employee's row is read or written, whether the run processes the year
    // or overwrites it.
    static void Process(IDBConnection& aConnection, const TLVEntitlementProcessor& aProcessor, const std::function<void()>& aWritten = {});
    static void Process(const IDataSnapBrokerPtr& aBroker, const TLVEntitlementProcessor& aProcessor, const std::function<void()>& aWritten = {});
    // Deletes the rows of the year: every employee's, or those of the
    // employees of aEmployeeView (the view of HR_EMP of a user restricted
    // to some) only.
    static void DeleteYear(IDBConnection& aConnection, int32_t aYear, const QString& aEmployeeView);
    // Whether the year has rows (of the user's employees, for a restricted
    // user): the first one found along the index answers (a count, or a
    // read in the table's order, would first sweep away every row the last
    // run replaced).
    static bool Processed(const IDataSnapBrokerPtr& aBroker, int32_t aYear);

    // Works off the queue read when it starts, oldest year first, each year
    // in a transaction of its own: a year that already has rows gets its
    // queued employees' rows rewritten (their stored carried-forward days
    // kept), a year without rows a whole-year run. An error stops the loop
    // with the earlier years committed; entries queued while it runs stay for
    // the next time. The queue is the company's upkeep: every employee's
    // entries are worked off, whoever sets the work off.
    static void Recalculate(IDBConnection& aConnection);
    static void Recalculate(const IDataSnapBrokerPtr& aBroker);
};
