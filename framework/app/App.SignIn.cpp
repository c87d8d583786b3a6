#include "App.SignIn.h"

#include <QtCore/QRegularExpression>

#include "App.AutoCreateView.h"
#include "App.Shell.ResStr.h"
#include "App.ServerGrants.h"
#include "App.Users.h"
#include "DB.ServerUsers.h"
#include "DataSnap.AccessRight.h"
#include "DB.Firebird.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Password.h"

bool TAppSignIn::OnServer(const IDBConnectionPtr& connection)
{
    return TFBServerUsers::OwnUsers(connection);
}

bool TAppSignIn::HasUsers(const IDBConnectionPtr& connection)
{
    // The server's users sign in: whoever connected is one.
    if (OnServer(connection))
        return true;
    // Only a password kept as this program's hash signs anybody in; users of
    // an earlier program, or of an import, hold none.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT Passwd FROM SY_USER WHERE Passwd IS NOT NULL")); !ds->Eof(); ds->Next())
        if (TPasswordHash::IsHash(ds->Field(0)->AsString()))
            return true;
    return false;
}

void TAppSignIn::CheckUserCode(const QString& code)
{
    static const QRegularExpression codeShape(QStringLiteral("^[A-Za-z0-9_.-]{1,20}$"));
    if (!codeShape.match(code).hasMatch())
        RaiseResString(rc_SignInBadUserCode, { code });
}

void TAppSignIn::CheckPassword(const QString& password)
{
    if (password.size() < kMinPasswordLength)
        RaiseResString(rc_SignInShortPassword, { QString::number(kMinPasswordLength) });
}

namespace {

void SignInGrantEveryRight(const IDBConnectionPtr& connection, const QString& stored)
{
    // Nobody else can grant the administrator anything: every right known
    // now is granted, denials excepted.
    for (const auto& item : TAccessRightItem_Repository::Instance().Items()) {
        if (item.Denial || item.Rights == 0)
            continue;
        const auto row = connection->Open(QStringLiteral("SELECT AutoKey FROM SY_USER_RIGHT WHERE Code = ? AND ClassType = 'AC' AND ObjectID = ?"),
            { TVariant(stored), TVariant(item.ID) });
        if (row->Eof())
            connection->Execute(QStringLiteral("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, ?)"),
                { TVariant(connection->NextValue(QStringLiteral("SY_USER_RIGHT"))), TVariant(stored), TVariant(item.ID), TVariant(item.Rights) });
        else
            connection->Execute(QStringLiteral("UPDATE SY_USER_RIGHT SET Options = ? WHERE AutoKey = ?"), { TVariant(item.Rights), row->Field(0)->AsVariant() });
    }
}

// The server judges a user's password by a connection of his own to the
// company, closed at once; its refusal is said in the caller's words.
void SignInServerJudges(const IDBConnectionPtr& connection, const QString& user, const QString& password, const TResStr& refused)
{
    TDBConnectionParams as;
    as.Database = connection->DatabaseName();
    as.UserName = user;
    as.Password = password;
    try {
        TFBDatabase::Open(as)->Close();
    } catch (const EDBError& e) {
        if (TFBServerUsers::IsSignInRefusal(e))
            RaiseResString(refused, {});
        throw;
    }
}

// The server user's row of the company: his code as stored; an unknown or
// inactive user is refused.
QString SignInServerUser(const IDBConnectionPtr& connection, const QString& user)
{
    const auto row = connection->Open(QStringLiteral("SELECT Code, IsActive FROM SY_USER WHERE UPPER(Code) = ?"), { TVariant(user) });
    if (row->Eof())
        RaiseResString(rc_SignInFailed, {});
    const QString found = row->Field(0)->AsString().trimmed();
    if (!row->Field(1)->IsNull() && row->Field(1)->AsInteger() == 0)
        RaiseResString(rc_SignInInactive, { found });
    return found;
}

} // namespace

void TAppSignIn::CreateAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& name, const QString& password)
{
    CheckUserCode(code);
    CheckPassword(password);
    // Hashed before the transaction: it takes a noticeable moment.
    const QString hash = TPasswordHash::Make(password);
    auto tx = connection->StartTransaction();
    if (HasUsers(connection))
        RaiseResString(rc_SignInCompanyHasUsers, {});
    // A user of that code kept without a password becomes the administrator.
    const auto found = connection->Open(QStringLiteral("SELECT Code FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(code) });
    const QString stored = found->Eof() ? code : found->Field(0)->AsString();
    if (found->Eof())
        connection->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, ?, ?, ?, 1)"),
            { TVariant(connection->NextValue(QStringLiteral("SY_USER"))), TVariant(code), TVariant(name.isEmpty() ? code : name), TVariant(hash) });
    else
        connection->Execute(QStringLiteral("UPDATE SY_USER SET Name = COALESCE(?, Name), Passwd = ?, IsActive = 1 WHERE Code = ?"),
            { name.isEmpty() ? TVariant() : TVariant(name), TVariant(hash), TVariant(stored) });
    found->Close();
    SignInGrantEveryRight(connection, stored);
    tx->Commit();
}

std::shared_ptr<TDataSnapSession> TAppSignIn::SignIn(const IDataSnapBroker& broker, const QString& code, const QString& password)
{
    return SignIn(TDataSnapConnections::Of(broker), code, password);
}

std::shared_ptr<TDataSnapSession> TAppSignIn::SignIn(const IDBConnectionPtr& connection, const QString& code, const QString& password)
{
    if (OnServer(connection)) {
        // The server judges the password: a connection of that user's own.
        const QString user = TFBServerUsers::UserName(code);
        SignInServerJudges(connection, user, password, rc_SignInRefusedOnServer);
        return TDataSnapSession::Open(connection, SignInServerUser(connection, user));
    }
    const auto row = connection->Open(QStringLiteral("SELECT Code, Passwd, IsActive FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(code.trimmed()) });
    // A name nobody has costs the check of a password as a name that exists
    // does: how long the refusal takes does not tell the names apart.
    if (row->Eof()) {
        TPasswordHash::Verify(QString(), password);
        RaiseResString(rc_SignInFailed, {});
    }
    const QString found = row->Field(0)->AsString();
    const QString stored = row->Field(1)->AsString();
    // A row without a hash refuses like a wrong password: the answer never
    // tells whether a name exists.
    if (!TPasswordHash::Verify(stored, password))
        RaiseResString(rc_SignInFailed, {});
    // Told only to whoever knows the password.
    if (!row->Field(2)->IsNull() && row->Field(2)->AsInteger() == 0)
        RaiseResString(rc_SignInInactive, { found });
    row->Close();
    // A company made before the framework's own rights were registered
    // gives them to its first administrator, before his rights are read.
    TAppUsers::EnsureAdministrator(connection);
    // Views retired while their users read through them go once they can.
    DropRetiredViews(connection);
    return TDataSnapSession::Open(connection, found);
}

void TAppSignIn::MakeServerAdministrator(const IDBConnectionPtr& connection, const QString& code, const QString& name)
{
    CheckUserCode(code);
    auto tx = connection->StartTransaction();
    const auto found = connection->Open(QStringLiteral("SELECT Code FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(code) });
    const bool made = found->Eof();
    const QString stored = made ? code : found->Field(0)->AsString().trimmed();
    found->Close();
    if (made)
        connection->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, ?, ?, 1)"),
            { TVariant(connection->NextValue(QStringLiteral("SY_USER"))), TVariant(code), TVariant(name.isEmpty() ? code : name) });
    else
        connection->Execute(QStringLiteral("UPDATE SY_USER SET IsActive = 1 WHERE Code = ?"), { TVariant(stored) });
    // The server keeps every password now: no hash of the program's stays.
    connection->Execute(QStringLiteral("UPDATE SY_USER SET Passwd = NULL WHERE Passwd IS NOT NULL"));
    SignInGrantEveryRight(connection, stored);
    tx->Commit();
}

std::shared_ptr<TDataSnapSession> TAppSignIn::SignInOnServer(const IDBConnectionPtr& connection)
{
    const QString user = TFBServerUsers::CurrentUser(connection);
    const QString found = SignInServerUser(connection, user);
    if (TFBServerUsers::IsAdministrator(connection)) {
        TAppUsers::EnsureAdministrator(connection);
        DropRetiredViews(connection);
        TAppServerGrants::KeepInStep(connection);
    } else {
        TAppServerGrants::Check(connection, found);
    }
    return TDataSnapSession::Open(connection, found);
}

bool TAppSignIn::MustChangePassword(const IDBConnectionPtr& connection, const QString& code)
{
    return TAppUsers::Setting(connection, code).ChangePassword;
}

void TAppSignIn::ChangePassword(const IDBConnectionPtr& connection, const QString& code, const QString& current, const QString& password)
{
    CheckPassword(password);
    if (password == current)
        RaiseResString(rc_SignInSamePassword, {});
    if (OnServer(connection)) {
        // The server knows the password: the current one is judged by
        // signing in with it.
        const QString user = TFBServerUsers::CurrentUser(connection);
        // The server changes the signed-in user's own password only.
        if (user != TFBServerUsers::UserName(code))
            RaiseResString(rc_SignInOwnPasswordOnly, { code.trimmed() });
        SignInServerJudges(connection, user, current, rc_SignInWrongCurrentPassword);
        auto tx = connection->StartTransaction();
        TAppUsers::PasswordChosen(connection, code);
        TFBServerUsers::ChangeOwnPassword(connection, password);
        tx->Commit();
        TFBDatabase::KeepPassword(connection, password);
        return;
    }
    const QString hash = TPasswordHash::Make(password);
    auto tx = connection->StartTransaction();
    // The user's row is held while its password changes: two changes of it
    // meet here, the second checking what the first committed.
    const auto row = connection->Open(
        QStringLiteral("SELECT Code, Passwd FROM SY_USER WHERE UPPER(Code) = UPPER(?) WITH LOCK"), { TVariant(code.trimmed()) });
    if (row->Eof() || !TPasswordHash::Verify(row->Field(1)->AsString(), current))
        RaiseResString(rc_SignInWrongCurrentPassword, {});
    const QString found = row->Field(0)->AsString().trimmed();
    row->Close();
    connection->Execute(QStringLiteral("UPDATE SY_USER SET Passwd = ? WHERE Code = ?"), { TVariant(hash), TVariant(found) });
    TAppUsers::PasswordChosen(connection, found);
    tx->Commit();
}
