// What start-up decides and signing in, on a new company.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "App.OptionPages.h"
#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "DB.TestDatabase.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Package.h"
#include "Password.h"
#include "Payroll.AccessRight.h"
#include "Payroll.App.h"
#include "Payroll.DB.h"
#include "Payroll.Startup.h"

namespace {

class ShellCompany : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Db = TPayrollDB::Create(TTestServer::DatabaseName(Dir->filePath(QStringLiteral("shell.fdb"))));
    }
    static void TearDownTestSuite()
    {
        Db.reset();
        delete Dir;
        Dir = nullptr;
    }
    static inline QTemporaryDir* Dir = nullptr;
    static inline IDBConnectionPtr Db;
};

QString ShellFailureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const EUserError& e) {
        return e.Message();
    }
    return QStringLiteral("(no refusal)");
}

} // namespace

TEST(ShellStartup, DelimitedTextEnclosesEntriesWithBlanksControlsOrCommas)
{
    const struct {
        QStringList Entries;
        const char* Expected;
    } cases[] = {
        { { "A=1", "B=x" }, "A=1,B=x" },
        { { "CompanyName=Acme Sdn Bhd" }, " CompanyName=Acme  Sdn  Bhd " },
        { { "Address1=1,Jalan 2" }, " Address1=1,Jalan  2 " },
        { { "Remark=a\tb", "Email=" }, " Remark=a\tb ,Email=" },
        { { "Remark=line\nbreak" }, " Remark=line\nbreak " },
        { {}, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayrollDelimitedText(c.Entries), QString::fromLatin1(c.Expected)) << c.Entries.join('|').toStdString();
}

TEST(ShellStartup, CompanyIsTheNamedOneElseTheLastElseTheDefault)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("last.fdb");
    QFile(existing).open(QIODevice::WriteOnly);
    const QString fallback = dir.filePath("company.fdb");
    const QString gone = dir.filePath("gone.fdb");
    const QString server = QStringLiteral("dbhost:/data/acme.fdb");
    const struct {
        const char* Name;
        QString CommandLine, Last;
        QString Expected;
        bool Create;
    } cases[] = {
        { "the command line wins", server, existing, server, false },
        { "a named file that is not there is made", gone, existing, gone, true },
        { "else the last company", QString(), existing, existing, false },
        { "a last server is taken as it is", QString(), server, server, false },
        { "a last file that is gone falls to the default", QString(), gone, fallback, true },
        { "nothing known: the default, made", QString(), QString(), fallback, true },
    };
    for (const auto& c : cases) {
        const auto choice = TCompanyChoice::Choose(c.CommandLine, c.Last, fallback);
        EXPECT_EQ(choice.Database, c.Expected) << c.Name;
        EXPECT_EQ(choice.Create, c.Create) << c.Name;
    }
    // A relative name is a file of the current folder.
    const QString here = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(TCompanyChoice::Choose("relative.fdb", QString(), fallback).Database, dir.filePath("relative.fdb"));
    QDir::setCurrent(here);

    const QString ini = dir.filePath("settings.ini");
    EXPECT_EQ(PayrollLastCompany(ini), "");
    PayrollSetLastCompany(existing, ini);
    EXPECT_EQ(PayrollLastCompany(ini), existing);
}

TEST(ShellStartup, ReleasePackageIsTakenFromThePluginDirectoryOnly)
{
    const QString plugins = TPackage::PluginDirectory();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("plugins");
    TPackage::SetPluginDirectory(dir.filePath("plugins"));
    // Beside the program, or in the working folder, it is not looked for.
    QFile(dir.filePath("Tessaly.Release.so")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Tessaly.Release.bpl")).open(QIODevice::WriteOnly);
    EXPECT_EQ(PayrollReleasePackages(), QStringList());
    QFile(dir.filePath("plugins/tessaly.release.so")).open(QIODevice::WriteOnly);
    // The bare name, never the path.
    EXPECT_EQ(PayrollReleasePackages(), QStringList({ "Tessaly.Release.bpl" }));
    TPackage::SetPluginDirectory(plugins);
}

TEST(ShellStartup, OptionSetUpOffersTheGeneralPageWhileItLives)
{
    {
        TSetupOptions_Payroll options;
        const auto* page = TAppOptionPagesFactory::Find("General");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FormID, "Payroll.Option.General");
        EXPECT_EQ(page->PageType, 1);
    }
    EXPECT_FALSE(TAppOptionPagesFactory::Find("General"));
}

TEST_F(ShellCompany, ProfileMetadataCarriesNoSecretAndNoBlob)
{
    Db->Execute("UPDATE SY_PROFILE SET CompanyName = ?, SMTP_URI = ?, GoogleMapsAPIKey = ?, Logo = ?",
        { TVariant(QStringLiteral("Acme Sdn Bhd")), TVariant(QStringLiteral("s1.secret-smtp")), TVariant(QStringLiteral("s1.secret-key")),
            TVariant(QByteArray("\x89PNG", 4)) });
    const auto metadata = PayrollProfileMetadata(TPayrollCompany(Db));
    ASSERT_EQ(metadata.size(), 1u);
    EXPECT_EQ(metadata[0].first, "profile");
    const QString text = metadata[0].second;
    EXPECT_TRUE(text.contains(" CompanyName=Acme  Sdn  Bhd ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Country=MY")) << text.toStdString();
    for (const char* absent : { "secret", "SMTP", "GoogleMaps", "Logo", "URL_", "PNG" })
        EXPECT_FALSE(text.contains(QLatin1String(absent), Qt::CaseInsensitive)) << absent;
}

TEST_F(ShellCompany, FirstUserIsTheAdministratorWithEveryRightButDenials)
{
    ASSERT_FALSE(TAppSignIn::HasUsers(Db));
    const struct {
        const char* Code;
        const char* Password;
    } refused[] = { { "", "longenough" }, { "has space", "longenough" }, { "ABCDEFGHIJKLMNOPQRSTU", "longenough" }, { "ADMIN", "short" } };
    for (const auto& r : refused)
        EXPECT_THROW(TAppSignIn::CreateAdministrator(Db, r.Code, "Admin", r.Password), EUserError) << r.Code << r.Password;
    EXPECT_FALSE(TAppSignIn::HasUsers(Db));

    TAppSignIn::CreateAdministrator(Db, "Admin", "Pentadbir", "rahsia-123");
    EXPECT_THROW(TAppSignIn::CreateAdministrator(Db, "OTHER", "Other", "rahsia-456"), EUserError);
    const auto row = Db->Open("SELECT Code, Name, Passwd FROM SY_USER");
    EXPECT_EQ(row->Field(0)->AsString(), "Admin");
    EXPECT_EQ(row->Field(1)->AsString(), "Pentadbir");
    EXPECT_TRUE(TPasswordHash::IsHash(row->Field(2)->AsString()));
    EXPECT_FALSE(row->Field(2)->AsString().contains("rahsia"));

    const auto session = TAppSignIn::SignIn(Db, "admin", "rahsia-123");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->User(), "Admin");
    EXPECT_FALSE(session->HasAllRights());
    const TAccessRight rights(session);
    EXPECT_TRUE(rights.HasRight(QString::fromUtf16(ar_Maintain_Employee), 128));
    EXPECT_TRUE(rights.HasRight(QString::fromUtf16(ar_Manage_Cloud_Payroll)));
    EXPECT_FALSE(rights.IsDenied(QString::fromUtf16(ar_NotAllowedViewPayrollDashboard)));
}

TEST_F(ShellCompany, SignInRefusesWithOneAnswerForNameAndPassword)
{
    if (!TAppSignIn::HasUsers(Db))
        TAppSignIn::CreateAdministrator(Db, "Admin", "Pentadbir", "rahsia-123");
    // A user kept from before passwords were hashed, and one switched off.
    Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd) VALUES (?, 'OLD', 'Old', 'rahsia-123')", { TVariant(Db->NextValue("SY_USER")) });
    Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, 'GONE', 'Gone', ?, 0)",
        { TVariant(Db->NextValue("SY_USER")), TVariant(TPasswordHash::Make("rahsia-789")) });
    const QString wrong = LoadResString(rc_SignInFailed);
    const struct {
        const char* Code;
        const char* Password;
        QString Expected;
    } cases[] = {
        { "Admin", "rahsia-124", wrong },
        { "Admin", "RAHSIA-123", wrong },
        { "Admin", "", wrong },
        { "Nobody", "rahsia-123", wrong },
        { "OLD", "rahsia-123", wrong },
        { "GONE", "rahsia-789", FormatResString(rc_SignInInactive, { QStringLiteral("GONE") }) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellFailureOf([&] { TAppSignIn::SignIn(Db, c.Code, c.Password); }), c.Expected) << c.Code << " " << c.Password;
    EXPECT_EQ(TAppSignIn::SignIn(Db, " admin ", "rahsia-123")->User(), "Admin");
}
