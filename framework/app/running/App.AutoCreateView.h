#pragma once
// The tables of employees' rows, as the registered maker names them: the
// program reads them through its views of them for a user restricted to some
// employees (App.EmployeeViews.h). The views earlier builds made for each
// user alone (TUniqueName) are retired and dropped as he is pointed at the
// views of his shape.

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

// Drops a view a SY_VIEW row names for a user, when the name is one earlier
// builds gave the views they made for each user ("V_" and sixteen
// hexadecimal digits, TUniqueName) and such a view exists. Any other name (a view the program itself reads, such as
// V_LV_APP or V_PT_CL, or a table) is left alone: the row is the caller's to
// remove.
//
// The user's own program may be reading through the view at that moment,
// and the database would keep a drop waiting for it: so the view is retired
// in the caller's transaction (a SY_VIEW row of FilterKey -1 names it,
// which no session reads) and dropped by DropRetiredViews, once nobody reads
// through it.
void DropUserView(const IDBConnectionPtr& connection, const QString& name);
// Retires the view of the name the same way, whatever its name (the
// caller's own view of the program's, App.EmployeeViews.h).
void RetireView(const IDBConnectionPtr& connection, const QString& name);
// The views of the makers' names that SY_VIEW records for users (FilterKey
// 0) or as retired (-1), as the rows name them: the views of a company's own
// making besides its schema's. None without SY_VIEW.
QStringList RecordedUserViews(const IDBConnectionPtr& connection);
// Drops every retired view nobody reads through now, each in a transaction
// of its own that waits for nothing, and answers how many are left. Outside
// any transaction of the caller's only (inside one it drops nothing).
int DropRetiredViews(const IDBConnectionPtr& connection);
