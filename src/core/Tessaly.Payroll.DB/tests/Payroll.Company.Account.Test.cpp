// The company account on a server, made as the server's administrator: the
// program then signs in as it, reads and writes every table of a company the
// administrator created, and its password is kept in a settings file only
// its owner reads. Through the server CI starts; opened directly a company
// needs no account.

#include <gtest/gtest.h>

#include <memory>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "Payroll.Company.Account.h"
#include "Payroll.DB.h"

namespace {

// Environment variables set for a scope and given back when it ends.
class TAccountEnv {
public:
    void Set(const char* name, const QString& value)
    {
        FSaved.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
        qputenv(name, value.toLocal8Bit());
    }
    ~TAccountEnv()
    {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            const auto& [name, wasSet, value] = *it;
            wasSet ? qputenv(name, value) : qunsetenv(name);
        }
    }

private:
    std::vector<std::tuple<const char*, bool, QByteArray>> FSaved;
};

TEST(CompanyAccount, TheAdministratorMakesItAndTheProgramSignsInAsIt)
{
    QTemporaryDir folder, config;
    TAccountEnv env;
    // The user's settings file of this run: the folder's, never the real one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    const std::shared_ptr<void> restore(nullptr, [](void*) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    // A local company file needs none.
    EXPECT_THROW(MakeServerCompanyAccount(folder.filePath("local.fdb"), "SYSDBA", "x"), EUserError);
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "an account on a server: the .Server run";
    const QString adminUser = qEnvironmentVariable("TESSALY_DB_ADMIN_USER"), adminPassword = qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD");
    ASSERT_FALSE(adminPassword.isEmpty()) << "the test server names its administrator (scripts/fbserver.sh)";
    const QString company = TTestServer::DatabaseName(folder.filePath("acme.fdb"));
    // The account from the settings: a name of its own, so the run's own
    // account is left alone; no password yet.
    env.Set("TESSALY_DB_USER", "TSY_ACCOUNT_TEST");
    env.Set("TESSALY_DB_PASSWORD", QString());
    try {
        TFBDatabase::Open(TDBConnectionParams::FromSettings(company));
        ADD_FAILURE() << "signed in without a password";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains("--create-server-account")) << e.what();
    }

    // A wrong administrator's password makes nothing.
    EXPECT_THROW(MakeServerCompanyAccount(company, adminUser, adminPassword + "x"), EDBError);
    EXPECT_FALSE(QFile::exists(folder.filePath("acme.fdb")));

    const TCompanyAccount made = MakeServerCompanyAccount(company, adminUser, adminPassword);
    EXPECT_TRUE(made.CompanyCreated);
    EXPECT_EQ(made.Account, "TSY_ACCOUNT_TEST");
    EXPECT_EQ(made.Password.size(), 24);
    const QString settings = TDBConnectionParams::SettingsFilePath();
    EXPECT_TRUE(settings.startsWith(config.path())) << settings.toStdString();
    EXPECT_EQ(QFile::permissions(settings) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Signed in as the account with the settings' password (the environment
    // no longer names one): the administrator's company reads and writes.
    qunsetenv("TESSALY_DB_PASSWORD");
    const TDBConnectionParams asAccount = TDBConnectionParams::FromSettings(company);
    EXPECT_EQ(asAccount.Password, made.Password);
    auto c = TPayrollDB::Open(asAccount);
    c->Execute("UPDATE SY_PROFILE SET CompanyName = ?", { "Acme Sdn Bhd" });
    EXPECT_EQ(c->Open("SELECT CompanyName FROM SY_PROFILE")->Field(0)->AsString(), "Acme Sdn Bhd");
    EXPECT_GT(c->NextValue("HR_EMP"), 0);
    c->Close();

    // Made again: a new password, the old one no longer opens.
    const TCompanyAccount again = MakeServerCompanyAccount(company, adminUser, adminPassword);
    EXPECT_FALSE(again.CompanyCreated);
    EXPECT_NE(again.Password, made.Password);
    TDBConnectionParams old = asAccount;
    EXPECT_THROW(TFBDatabase::Open(old), EDBError);
    TFBDatabase::Open(TDBConnectionParams::FromSettings(company))->Close();
    QFile::remove(settings);
}

// A settings file others may read is made its owner's; the answer says
// whether it held a password, which start-up then tells.
TEST(CompanyAccount, ASettingsFileWithAPasswordIsItsOwnersAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Tessaly.ini");
    const auto write = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    };
    write("[Company]\nLast=/data/acme.fdb\n");
    EXPECT_FALSE(TDBConnectionParams::SecureSettingsFile(path));
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    write("[Database]\nUserName=TESSALY\nPassword=secret\n");
    EXPECT_TRUE(TDBConnectionParams::SecureSettingsFile(path));
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(TDBConnectionParams::SecureSettingsFile(path));
}

} // namespace
