#include "Payroll.Company.Account.h"

#include <QtCore/QRandomGenerator>

#include "DB.Firebird.h"
#include "Errors.h"
#include "Payroll.DB.h"

namespace {

QString CompanyAccountPassword()
{
    static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < 24; ++i)
        password += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))]);
    return password;
}

} // namespace

TCompanyAccount MakeServerCompanyAccount(const QString& database, const QString& adminUser, const QString& adminPassword)
{
    TDBConnectionParams admin = TDBConnectionParams::FromSettings(database);
    if (admin.IsEmbedded())
        throw EUserError(QStringLiteral("%1 is a company file opened directly: it needs no server account.").arg(database));
    TCompanyAccount made;
    made.Account = admin.UserName;
    made.Password = CompanyAccountPassword();
    admin.UserName = adminUser;
    admin.Password = adminPassword;
    try {
        TFBDatabase::Open(admin)->Close();
    } catch (const EDBError& e) {
        // Only a company that is not there is made; any other refusal (a
        // wrong password) stands.
        if (!e.EngineText().contains(QLatin1String("No such file or directory")))
            throw;
        TPayrollDB::Create(admin)->Close();
        made.CompanyCreated = true;
    }
    TFBDatabase::MakeCompanyAccount(admin, made.Account, made.Password);
    TDBConnectionParams::StoreAccount(made.Account, made.Password);
    return made;
}
