#pragma once
// Views that restrict a user to part of the data. When a user may see only
// some employees, the application asks the registered view maker to create,
// for that user, views over the tables that hold employees' rows, showing only
// the rows of the permitted employees, and to drop them again.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "DB.Connection.h"
#include "SQL.Intf.h"

// A table of employees' rows and its column that names the employee; or
// the lines of such a table's rows: the master table, its key and its
// column that names the employee, and the lines' column holding the
// master's key.
struct TEmployeeRowsTable {
    QString Table;
    QString EmployeeColumn;
    QString MasterTable;
    QString MasterKey;
    QString MasterLink;

    bool IsLines() const { return !MasterTable.isEmpty(); }
};

class TAutoCreateView {
public:
    virtual ~TAutoCreateView() = default;
    // objectId names the restricted table; whereCondition selects its
    // permitted rows.
    virtual void CreateViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName,
        const ISQLClausePtr& whereCondition)
        = 0;
    virtual void DropViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName) = 0;
    // The tables of employees' rows it makes views over, with their
    // employee's column (HR_EMP's own view aside).
    virtual std::vector<TEmployeeRowsTable> EmployeeTables() const { return {}; }
};
using TAutoCreateViewPtr = std::shared_ptr<TAutoCreateView>;

class TAutoCreateViewFactory {
public:
    using TClass = std::function<TAutoCreateViewPtr()>;
    // Registering replaces the earlier maker.
    static void Register(TClass viewClass);
    static void UnRegister();
    // A new view maker, or nothing when none is registered.
    static TAutoCreateViewPtr New();
};

class TUniqueName {
public:
    // The prefix followed by sixteen upper-case hexadecimal digits, unique
    // for practical purposes; a plain SQL identifier when the prefix is one.
    static QString New(const QString& prefix);
    // Whether the name has that form: the prefix (case as given) and sixteen
    // upper-case hexadecimal digits, nothing more.
    static bool IsUnique(const QString& name, const QString& prefix);
};

// Drops a view a SY_VIEW row names for a user, when the name is one the view
// makers give ("V_" and sixteen hexadecimal digits, TUniqueName) and such a
// view exists. Any other name (a view the program itself reads, such as
// V_LV_APP or V_PT_CL, or a table) is left alone: the row is the caller's to
// remove.
//
// The user's own program may be reading through the view at that moment,
// and the database would keep a drop waiting for it: so the view is retired
// in the caller's transaction (a SY_VIEW row of FilterKey -1 names it,
// which no session reads) and dropped by DropRetiredViews, once nobody reads
// through it.
void DropUserView(const IDBConnectionPtr& connection, const QString& name);
// The views of the makers' names that SY_VIEW records for users (FilterKey
// 0) or as retired (-1), as the rows name them: the views of a company's own
// making besides its schema's. None without SY_VIEW.
QStringList RecordedUserViews(const IDBConnectionPtr& connection);
// Drops every retired view nobody reads through now, each in a transaction
// of its own that waits for nothing, and answers how many are left. Outside
// any transaction of the caller's only (inside one it drops nothing).
int DropRetiredViews(const IDBConnectionPtr& connection);

// Makes the user's views over the tables given, each showing the rows of
// the employees of HR_EMP that permitted selects (every employee without
// one), recorded in SY_VIEW per user and table (FilterKey 0): a table's
// earlier view is dropped (DropUserView) and its row pointed at the new
// one. One transaction: a failure leaves the earlier set in force. Made
// outside a transaction of the caller's, the views retired go at once
// (DropRetiredViews) unless someone still reads through them.
void CreateEmployeeViews(const IDBConnectionPtr& connection, const QString& userName, const std::vector<TEmployeeRowsTable>& tables,
    const ISQLClausePtr& permitted);
// Removes every SY_VIEW row of the user (FilterKey 0) and drops the views
// they name (DropUserView), in one transaction; the retired ones as above.
void DropEmployeeViews(const IDBConnectionPtr& connection, const QString& userName);

// The text of a rendered condition with each value written in place as an
// SQL literal (text quoted with its quotes doubled, numbers as digits, dates
// as timestamps), for a definition such as a view, which cannot carry bound
// values. A value of another kind raises ESQLError.
QString SQLWithLiterals(const ISQLClausePtr& clause);
