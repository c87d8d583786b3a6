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
        // Only a company that is not there is made; any other refusal (a
        // wrong password; a company the server already reads as its own
        // security database, which knows no server administrator) stands.
        if (!e.EngineText().contains(QLatin1String("No such file or directory")))
            throw;
        c = TPayrollDB::Create(admin);
        made.CompanyCreated = true;
    }
    if (TFBServerUsers::OwnUsers(c))
        throw EUserError(QStringLiteral("%1 keeps its users on the server already: its administrator makes them under Setup, Users.").arg(database));
    QStringList users;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT Code FROM SY_USER ORDER BY Code")); !ds->Eof(); ds->Next())
        users << ds->Field(0)->AsString().trimmed();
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
