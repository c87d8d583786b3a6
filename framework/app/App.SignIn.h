#pragma once
// Signing in to a company: users are the rows of SY_USER, each with its
// password kept as a salted slow hash (TPasswordHash) in Passwd. Nothing is
// built in: a company without any user who holds such a hash (a new one, or
// one of an earlier program, whose users keep no hash of ours) asks, at its
// first start or as it is upgraded (TPayrollUpgrade), for the
// administrator's name and password and keeps them as its first user, who
// is granted every right registered at that moment (denials excepted).
//
// A wrong name and a wrong password get the same answer after the same
// work (one slow hash checked), so neither the answer nor the time it takes
// tells which names exist. A user whose row keeps no hash (made before
// passwords were kept so, or by an import) cannot sign in until the
// administrator sets a password. A password the administrator set may ask
// the user to choose his own at his next sign-in (MustChangePassword).
//
// A company on a Firebird server that keeps its own users
// (TFBServerUsers::OwnUsers) checks no password of its own: each user
// connects to it as himself and the server checks his password, so its
// SY_USER rows keep no hash. Signing in is then the connection's
// (SignInOnServer), and a password changed is the server's.

#include <QtCore/QString>
#include <memory>

#include "DB.Intf.h"

class TDataSnapSession;
class IDataSnapBroker;

class TAppSignIn {
public:
    static constexpr int kMinPasswordLength = 8;

    // The rules every user name and password keep, the first user's and
    // those the administrator sets alike: EUserError when one is broken.
    static void CheckUserCode(const QString& code);
    static void CheckPassword(const QString& password);

    // Whether the company has a user who can sign in (holds a hash).
    static bool HasUsers(const IDBConnectionPtr& connection);
    // Makes the first user of a company that has none who can sign in, in
    // one transaction; a user of that code kept without a hash becomes it.
    // Refuses (EUserError) a company that already has such a user, a code that is
    // empty, longer than 20 characters or not made of letters, digits, '_',
    // '-' and '.', and a password shorter than kMinPasswordLength.
    static void CreateAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& name, const QString& password);
    // The session of a user whose password matches; EUserError otherwise
    // (an unknown or inactive user, a wrong password). Codes compare
    // without case, passwords exactly.
    static std::shared_ptr<TDataSnapSession> SignIn(const IDBConnectionPtr& connection, const QString& code, const QString& password);
    // The same on the broker's company (another user's password typed on a
    // screen, to grant a right once).
    static std::shared_ptr<TDataSnapSession> SignIn(const IDataSnapBroker& broker, const QString& code, const QString& password);
    // Whether the company keeps its users on the server (each connects as
    // himself).
    static bool OnServer(const IDBConnectionPtr& connection);
    // The session of the user the connection signed in as, to a company
    // that keeps its users on the server: EUserError for one the company
    // does not know or made inactive. An administrator's sign-in brings
    // every user's server grants into step; anybody else's checks his own.
    static std::shared_ptr<TDataSnapSession> SignInOnServer(const IDBConnectionPtr& connection);
    // The administrator of a company about to keep its users on the server,
    // in one transaction: his row (made, or the user of that code made
    // active) with every right, and every hash of the company's users
    // cleared (the server keeps the passwords from now on).
    static void MakeServerAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& name = QString());

    // Whether the user is to choose a new password before he works.
    static bool MustChangePassword(const IDBConnectionPtr& connection, const QString& code);
    // The user's own change, in one transaction: the current password must
    // match and the new one keep the rules and differ from it; the request
    // to change it is then met. EUserError otherwise, nothing written.
    static void ChangePassword(const IDBConnectionPtr& connection, const QString& code, const QString& current, const QString& password);
};
