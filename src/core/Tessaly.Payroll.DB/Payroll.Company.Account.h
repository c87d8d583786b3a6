#pragma once
// A company on a Firebird server that keeps its own users: what the office's
// administrator runs once ("Tessaly --create-server-account host:/path"), as
// the server's administrator. It creates the company when the server has
// none there, makes the company its own security database's first user the
// office's administrator (his own name and password, the server's admin role
// of that company), records him as the company's administrator with every
// right, and answers the lines the server's databases.conf needs before
// anybody signs in: from then on each user signs in as himself, the server
// checks his password, and no computer keeps a password that opens the
// company as anyone else.
//
// A company the program reached through the one company account of earlier
// builds is brought over the same way: every user of it becomes a server
// user of its own (the administrator with the password given here; the
// others with a password nobody knows, which the administrator replaces
// under Setup, Users, and each user his at his next sign-in), and the
// hashes of the program's own passwords are cleared.

#include <QtCore/QString>
#include <QtCore/QStringList>

struct TServerCompany {
    bool CompanyCreated = false;
    // The company keeps its users on the server already (the server's
    // databases.conf holds its lines): nothing was changed.
    bool AlreadyKept = false;
    // The users made besides the administrator, whose passwords the
    // administrator sets.
    QStringList Users;
    // The lines for the server's databases.conf, and the company's path on
    // the server.
    QString ConfLines;
    QString Path;
};

// database: "host:/path"; a local file is refused (its users are the
// program's). Raises EDBError or EUserError when the server refuses. Every
// login the company holds before (a run cut off part-way, a restored
// backup of a company that kept its users, another tool's) is made anew,
// with every role and grant of a named user gone (TPayrollDB::Open): no
// password but the administrator's given now signs in, and his first
// sign-in follows every user. A run cut off part-way is run again so, and
// finishes what was left (the users, his rights, the lines). A company
// that keeps its users on the server already is answered so (AlreadyKept,
// its lines), unchanged.
TServerCompany MakeServerCompany(const QString& database, const QString& serverAdmin, const QString& serverAdminPassword,
    const QString& administrator, const QString& administratorPassword);
