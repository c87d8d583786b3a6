#pragma once
// The views a user reads a table through when the company holds him to some
// employees, or keeps some of the table's columns from him. A view holds
// every row of the table for a reader who is not restricted, and otherwise
// the rows of the employees the company holds him to (SY_USER_HELD: his row
// of kind 'X' says he is restricted, his rows of kind 'E' name his
// employees), each found by the held rows' unique index, whatever their
// number; a line of a master's row (a loan's schedule) by its master's
// employee. A column kept from him reads empty and is no column he can
// write.
//
// On a served company the reader is the server's user (CURRENT_USER): one
// view of a table serves every reader of one shape (the columns kept from
// him; none for a reader restricted only), never one a user. On a company
// file, which guards nothing from whoever opens it, the reader is named in
// the view: a user's views are his own, made as he is first restricted and
// dropped as he no longer is, whatever connection reads them. A change of
// his employees changes rows, never a view.
//
// The views are the program's own objects (TDBOwnObjects, kind "view"), and
// each made again, as a company opens, whose table gained a column or whose
// form is not the company's (a file served since) (Keep).

#include <QtCore/QStringList>

#include "App.AutoCreateView.h"
#include "DB.Intf.h"

class TEmployeeViews {
public:
    // The name the held rows give the user (TFBServerUsers::UserName).
    static QString ReaderName(const QString& code);

    // The tables the views are of: HR_EMP and every table of employees'
    // rows the view maker names (TAutoCreateViewFactory).
    static std::vector<TEmployeeRowsTable> Tables();
    // The view of the table for readers kept from the columns (none: from
    // none) and, on a company file, for the reader named (empty: the
    // server's user); the statement that makes it over the table as it
    // stands.
    static QString Name(const QString& table, const QStringList& withheld, const QString& reader = QString());
    static QString Statement(const IDBConnectionPtr& connection, const TEmployeeRowsTable& table, const QStringList& withheld, const QString& reader);

    // Makes the user's view of the shape unless it stands as the program
    // makes it, in the caller's transaction; answers its name. The table
    // must be one of Tables() or a table of no employee's rows (every row of
    // it shown).
    static QString Make(const IDBConnectionPtr& connection, const QString& table, const QStringList& withheld, const QString& user);
    // Drops the view when it is a user's own (a company file's) that no
    // user's row names any more, in the caller's transaction.
    static void DropUnused(const IDBConnectionPtr& connection, const QString& view);
    // Makes again every view of the program's naming whose text is not what
    // the program makes now (a column added, a company file served since),
    // and every one the users' rows name that is gone, in the caller's
    // transaction, and grants a view that stands what it lacks of what the
    // program grants one made now; answers how many it made. Nothing for a
    // company without the held rows' table.
    static int Keep(const IDBConnectionPtr& connection);
    // The columns the view of the program's keeps, as it says of itself;
    // none of another view.
    static QStringList ShapeOf(const IDBConnectionPtr& connection, const QString& view);
    // Whether the name is one of the views' names.
    static bool IsViewName(const QString& name);
};
