#include "Payroll.Company.Account.h"

#include <QtCore/QRandomGenerator>

#include "App.SignIn.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "DB.ServerUsers.h"
#include "Errors.h"
#include "Payroll.DB.h"

namespace {

// A password nobody is told: the user's is set by the administrator.
QString ServerCompanyUnknownPassword()
{
    static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < 32; ++i)
        password += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))]);
    return password;
}

} // namespace

TServerCompany MakeServerCompany(const QString& database, const QString& serverAdmin, const QString& serverAdminPassword,
    const QString& administrator, const QString& administratorPassword)
{
    TDBConnectionParams admin = TDBConnectionParams::FromSettings(database);
    if (admin.IsEmbedded())
        throw EUserError(QStringLiteral("%1 is a company file opened directly: its users are the program's, and it needs no server users.").arg(database));
    TAppSignIn::CheckUserCode(administrator);
    TAppSignIn::CheckPassword(administratorPassword);
    admin.UserName = serverAdmin;
    admin.Password = serverAdminPassword;
    admin.Role.clear();
    TServerCompany made;
    made.Path = database.mid(database.indexOf(u':') + 1);
    made.ConfLines = TFBServerUsers::ConfLines(made.Path);
    IDBConnectionPtr c;
    try {
        c = TPayrollDB::Open(admin);
    } catch (const EDBError& e) {
        // A company the server reads as its own security database knows no
        // server administrator: one the server itself signs in is refused
        // there only because the company keeps its users already.
        if (TFBServerUsers::IsSignInRefusal(e) && TFBServerUsers::ServerSignsIn(admin)) {
            made.AlreadyKept = true;
            return made;
        }
        // Only a company that is not there is made; any other refusal (a
        // wrong password) stands.
        if (!e.EngineText().contains(QLatin1String("No such file or directory")))
            throw;
        c = TPayrollDB::Create(admin);
        made.CompanyCreated = true;
    }
    if (TFBServerUsers::OwnUsers(c)) {
        c->Close();
        made.AlreadyKept = true;
        return made;
    }
    QStringList users;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT Code FROM SY_USER ORDER BY Code")); !ds->Eof(); ds->Next())
        users << ds->Field(0)->AsString().trimmed();
    // A run cut off part-way is finished. The server makes its users' table
    // and the view over it as the first user goes in: a table left without
    // its view is no list it can go on from, and goes. Every login the
    // company holds goes too, whoever put it there (a cut-off run, a
    // backup of a company that kept its users, another tool), with the
    // record that its users were followed: each user is made anew, so no
    // password but the one given here signs in, and the administrator's
    // sign-in follows every user. (The open took away every role and grant
    // of a named user.)
    const auto has = [&](const QString& relation) {
        return c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { TVariant(relation) })->Field(0)->AsInteger() > 0;
    };
    if (has(TFBServerUsers::UsersTable()) && !has(TFBServerUsers::UsersView()))
        c->ExecuteDDL(QStringLiteral("DROP TABLE %1").arg(TFBServerUsers::UsersTable()));
    TPayrollDB::RemoveLogins(c);
    TAppSignIn::MakeServerAdministrator(c, administrator);
    // The users go into the company's own list while the server still signs
    // its administrator in from its own.
    TFBServerUsers::AddThroughService(admin, administrator, administratorPassword, true);
    for (const QString& user : users) {
        if (user.compare(administrator, Qt::CaseInsensitive) == 0)
            continue;
        TFBServerUsers::AddThroughService(admin, user, ServerCompanyUnknownPassword(), false);
        made.Users << user;
    }
    if (!made.Users.isEmpty()) {
        auto tx = c->StartTransaction();
        for (const QString& user : made.Users) {
            TUserSetting setting = TAppUsers::Setting(c, user);
            setting.ChangePassword = true;
            TAppUsers::WriteSetting(c, user, setting);
        }
        tx->Commit();
    }
    c->Close();
    return made;
}
