// The company profile through its binding: who may change it, the remark's
// style, and its two secrets, stored protected with the key of a key file
// of the test's own, shown to the client as the rules say.

#include <gtest/gtest.h>

#include <QtCore/QSysInfo>

#include "DataSnap.AccessRight.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "App.ResStr.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.ProfileRules.h"
#include "Payroll.Seed.h"
#include "Secret.h"

namespace {

class ProfileModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FKeyDir.isValid());
        FKeyFile = FKeyDir.filePath("secret.key");
        FSavedKeyFile = qgetenv("TESSALY_SECRET_KEY_FILE");
        FHadKeyFile = qEnvironmentVariableIsSet("TESSALY_SECRET_KEY_FILE");
        qputenv("TESSALY_SECRET_KEY_FILE", FKeyFile.toLocal8Bit());
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    void TearDown() override
    {
        if (FHadKeyFile)
            qputenv("TESSALY_SECRET_KEY_FILE", FSavedKeyFile);
        else
            qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    IBOPFPtr Profile(IDataSnapBrokerPtr broker = nullptr)
    {
        auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, broker ? broker : Broker, "Payroll.Profile.OPF");
        if (!pf)
            throw EUserError("no profile binding");
        pf->Open();
        return pf;
    }
    QString Stored(const char* column)
    {
        auto r = Db->Open(QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(QLatin1String(column)));
        return r->Field(0)->AsString();
    }
    static QString Text(const IBOPFPtr& pf, const char* field) { return pf->Records()->FieldByName(QString::fromLatin1(field))->AsString(); }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
    QTemporaryDir FKeyDir;
    QString FKeyFile;
    QByteArray FSavedKeyFile;
    bool FHadKeyFile = false;
};

// The mail server is edited as its parts; the password the user typed is
// stored protected and never read back, a password left as read is kept,
// and an empty one removes it.
TEST_F(ProfileModuleTest, MailServerPasswordIsStoredProtectedAndNeverReadBack)
{
    auto pf = Profile();
    auto rows = pf->Records();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("SMTP_URI_Port")->DataType(), TFieldType::Integer);
    EXPECT_EQ(rows->FieldByName("SMTP_URI_UseTLS")->DataType(), TFieldType::Boolean);
    EXPECT_EQ(Text(pf, "SMTP_URI_Passwd"), "");

    const QString password = "pa:ss@w/rd 1";
    rows->SetValue("SMTP_URI_Host", "smtp.example.com.my");
    rows->SetValue("SMTP_URI_Port", 587);
    rows->SetValue("SMTP_URI_UserName", "payroll@example.com.my");
    rows->SetValue("SMTP_URI_Passwd", password);
    rows->SetValue("SMTP_URI_UseTLS", true);
    rows->SetValue("SMTP_URI_SenderName", "Payroll & HR = Team");
    rows->Post();
    pf->Save();
    // The client holds the mask now, never the typed text.
    EXPECT_EQ(Text(pf, "SMTP_URI_Passwd"), TSecret::Mask);
    const QString uri = Stored("SMTP_URI");
    EXPECT_FALSE(uri.contains("pa:ss")) << uri.toStdString();
    // Nor the URI as stored, its password sealed.
    EXPECT_EQ(Text(pf, "SMTP_URI"), "");
    EXPECT_EQ(Text(Profile(), "SMTP_URI"), "");
    const TSMTPSettings stored = TSMTPSettings::Parse(uri);
    EXPECT_TRUE(TSecret::IsProtected(stored.Password));
    EXPECT_EQ(stored.ClearPassword(), password);

    auto again = Profile();
    const std::pair<const char*, const char*> parts[] = { { "SMTP_URI_Host", "smtp.example.com.my" }, { "SMTP_URI_Port", "587" },
        { "SMTP_URI_UserName", "payroll@example.com.my" }, { "SMTP_URI_Passwd", TSecret::Mask }, { "SMTP_URI_UseTLS", "True" },
        { "SMTP_URI_SenderName", "Payroll & HR = Team" } };
    for (const auto& [field, value] : parts)
        EXPECT_EQ(Text(again, field), QString::fromLatin1(value)) << field;

    // Another part changed, the mask left as read: the same stored password.
    again->Records()->SetValue("SMTP_URI_Host", "mail.example.com.my");
    again->Records()->Post();
    again->Save();
    EXPECT_EQ(TSMTPSettings::Parse(Stored("SMTP_URI")).Password, stored.Password);
    EXPECT_EQ(TSMTPSettings::Parse(Stored("SMTP_URI")).Host, "mail.example.com.my");

    // Emptied: no password any more.
    again->Records()->SetValue("SMTP_URI_Passwd", "");
    again->Records()->Post();
    again->Save();
    EXPECT_EQ(TSMTPSettings::Parse(Stored("SMTP_URI")).Password, "");
    EXPECT_EQ(Text(Profile(), "SMTP_URI_Passwd"), "");
}

// The URI is written from its parts only; a kept password found in the
// clear is protected at the next write; a port that is none is refused.
TEST_F(ProfileModuleTest, MailServerUriIsWrittenFromItsPartsOnly)
{
    Db->Execute("UPDATE SY_PROFILE SET SMTP_URI = 'smtp://clerk:plain@old.example.com:25'");
    auto pf = Profile();
    EXPECT_EQ(Text(pf, "SMTP_URI_Passwd"), TSecret::Mask);
    pf->Records()->SetValue("SMTP_URI", "smtp://clerk:other@evil.example.com");
    pf->Records()->Post();
    try {
        pf->Save();
        ADD_FAILURE() << "the URI was written directly";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_SMTPURIWrittenFromParts, { "SMTP_URI" }));
    }
    EXPECT_EQ(Stored("SMTP_URI"), "smtp://clerk:plain@old.example.com:25");

    auto fresh = Profile();
    fresh->Records()->SetValue("SMTP_URI_Port", 70000);
    fresh->Records()->Post();
    try {
        fresh->Save();
        ADD_FAILURE() << "port 70000 taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_SMTPPortInvalid, { 70000 }));
    }
    fresh->Records()->SetValue("SMTP_URI_Port", 465);
    fresh->Records()->Post();
    fresh->Save();
    const TSMTPSettings s = TSMTPSettings::Parse(Stored("SMTP_URI"));
    EXPECT_EQ(s.Port, 465);
    EXPECT_EQ(s.Host, "old.example.com");
    EXPECT_TRUE(TSecret::IsProtected(s.Password));
    EXPECT_EQ(s.ClearPassword(), "plain");
}

// The settings survive their URI form whatever their characters.
TEST_F(ProfileModuleTest, MailServerSettingsRoundTripThroughTheUri)
{
    const TSMTPSettings cases[] = {
        { "smtp.gmail.com", 587, "someone@company.com.my", "s1.abc-_", true, "Payroll Department" },
        { "10.0.0.5", 0, "", "", false, "" },
        { "mail.example.com", 25, "user:name", "", false, "A&B=C?D#E%F/G" },
        { "", 0, "", "", false, QString::fromUtf8("Jabatan Gaji 薪资") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Host.toStdString() + " " + c.SenderName.toStdString());
        const QString uri = c.ToURI();
        const TSMTPSettings back = TSMTPSettings::Parse(uri);
        EXPECT_EQ(back.Host, c.Host) << uri.toStdString();
        EXPECT_EQ(back.Port, c.Port);
        EXPECT_EQ(back.UserName, c.UserName);
        EXPECT_EQ(back.Password, c.Password);
        EXPECT_EQ(back.UseTLS, c.UseTLS);
        EXPECT_EQ(back.SenderName, c.SenderName);
    }
    EXPECT_EQ(TSMTPSettings().ToURI(), "");
    EXPECT_TRUE(TSMTPSettings::Parse("smtps://host.example.com").UseTLS);
}

// The map key reads in the clear and is stored protected; one that does not
// open refuses the read instead of being handed on; one too long for its
// column is refused with the longest that fits.
TEST_F(ProfileModuleTest, ServiceKeyIsStoredProtected)
{
    const QString key = "AIzaSyD-9tSrke72PouQMnMX-a7eZSW0jkFMBWY";
    auto pf = Profile();
    pf->Records()->SetValue("GoogleMapsAPIKey", key);
    pf->Records()->Post();
    pf->Save();
    const QString stored = Stored("GoogleMapsAPIKey");
    EXPECT_TRUE(TSecret::IsProtected(stored));
    EXPECT_FALSE(stored.contains(key));
    EXPECT_EQ(Text(pf, "GoogleMapsAPIKey"), key); // what the client typed stays
    EXPECT_EQ(Text(Profile(), "GoogleMapsAPIKey"), key);

    // Another field changed: the stored key stays as it was.
    auto other = Profile();
    other->Records()->SetValue("CompanyName", "Syarikat Contoh Sdn Bhd");
    other->Records()->Post();
    other->Save();
    EXPECT_EQ(Stored("GoogleMapsAPIKey"), stored);

    int width = 0;
    for (const auto& def : Db->GetFieldDefs("SY_PROFILE"))
        if (def.Name.compare("GoogleMapsAPIKey", Qt::CaseInsensitive) == 0)
            width = def.Size;
    int longest = 0;
    while (TSecret::ProtectedLength(longest + 1) <= width)
        ++longest;
    ASSERT_GE(longest, 60); // room for the keys the service issues
    auto tooLong = Profile();
    tooLong->Records()->SetValue("GoogleMapsAPIKey", QString(longest + 1, u'k'));
    tooLong->Records()->Post();
    try {
        tooLong->Save();
        ADD_FAILURE() << "a key too long taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ServiceKeyTooLong, { "GoogleMapsAPIKey", longest }));
    }
    tooLong->Records()->SetValue("GoogleMapsAPIKey", QString(longest, u'k'));
    tooLong->Records()->Post();
    tooLong->Save();
    EXPECT_EQ(Text(Profile(), "GoogleMapsAPIKey"), QString(longest, u'k'));

    // Emptied: nothing stored.
    tooLong->Records()->SetValue("GoogleMapsAPIKey", "");
    tooLong->Records()->Post();
    tooLong->Save();
    EXPECT_TRUE(Db->Open("SELECT GoogleMapsAPIKey FROM SY_PROFILE")->Field(0)->IsNull());

    // Stored values that do not open here never block the record: the key
    // reads as null, the notice says why, nothing is passed on as stored,
    // and the stored value stays when the record is saved again.
    Db->Execute("DELETE FROM SY_REGISTRY WHERE RName = ?", { QString::fromLatin1(kSecretComputerRegistryName) });
    const struct {
        const char* name;
        QString stored;
        QString why;
    } cases[] = {
        { "kept in the clear", key, LoadResString(rc_SecretNotProtected) },
        { "changed", stored.left(stored.size() - 2) + (stored.endsWith("AA") ? "BB" : "AA"), FormatResString(rc_SecretDoesNotOpen, { FKeyFile }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db->Execute("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ?", { c.stored });
        auto read = Profile();
        EXPECT_TRUE(read->Records()->FieldByName("GoogleMapsAPIKey")->IsNull());
        EXPECT_EQ(Text(read, TDSPRule_APIKey::NoticeField), FormatResString(rc_SecretUnavailableHere, { "GoogleMapsAPIKey", c.why }));
        EXPECT_FALSE(Text(read, TDSPRule_APIKey::NoticeField).contains(key));
        EXPECT_FALSE(Text(read, "CompanyName").isEmpty());
        read->Records()->SetValue("CompanyName", "Syarikat Baru");
        read->Records()->Post();
        read->Save();
        EXPECT_EQ(Stored("GoogleMapsAPIKey"), c.stored);
    }
    // Sealed on another computer of the office: the notice names it and the
    // key file to copy from there.
    Db->Execute("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ?", { stored });
    Db->Execute("UPDATE SY_REGISTRY SET RValue = 'PAYROLL-PC1' WHERE RName = ?", { QString::fromLatin1(kSecretComputerRegistryName) });
    if (Db->Open("SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = ?", { QString::fromLatin1(kSecretComputerRegistryName) })->Field(0)->AsInteger() == 0)
        Db->Execute("INSERT INTO SY_REGISTRY (RType, RValue, RName, RowVer) VALUES (1, 'PAYROLL-PC1', ?, 0)", { QString::fromLatin1(kSecretComputerRegistryName) });
    QFile::remove(FKeyFile);
    auto elsewhere = Profile();
    EXPECT_TRUE(elsewhere->Records()->FieldByName("GoogleMapsAPIKey")->IsNull());
    EXPECT_EQ(Text(elsewhere, TDSPRule_APIKey::NoticeField), FormatResString(rc_SecretSealedElsewhere, { "GoogleMapsAPIKey", "PAYROLL-PC1", FKeyFile }));
    // A key typed here is this computer's: the registry names it.
    elsewhere->Records()->SetValue("GoogleMapsAPIKey", key);
    elsewhere->Records()->Post();
    elsewhere->Save();
    EXPECT_EQ(Db->Open("SELECT RValue FROM SY_REGISTRY WHERE RName = ?", { QString::fromLatin1(kSecretComputerRegistryName) })->Field(0)->AsString(),
        QSysInfo::machineHostName());
    EXPECT_EQ(Text(Profile(), "GoogleMapsAPIKey"), key);
    EXPECT_TRUE(Text(Profile(), TDSPRule_APIKey::NoticeField).isEmpty());
}

TEST_F(ProfileModuleTest, RemarkStyleIsKeptBesideThePlainRemark)
{
    const struct {
        const char* typed;
        const char* written; // nullptr: refused
    } cases[] = {
        { "font-weight:bold", "font-weight:bold" },
        { " COLOR : #ff0000 ; background-color:#00ff00;", "background-color:#00FF00;color:#FF0000" },
        { "text-decoration:line-through underline;font-style:italic", "font-style:italic;text-decoration:underline line-through" },
        { "text-decoration:none", "text-decoration:none" },
        { "", "" },
        { "color:red", nullptr },
        { "color:#FF0000;color:#00FF00", nullptr },
        { "font-weight:bold;background:url(http://x)", nullptr },
        { "color:#FF0000\"><script>", nullptr },
        { "text-decoration:underline none", nullptr },
        { "font-weight", nullptr },
    };
    auto pf = Profile();
    EXPECT_EQ(Text(pf, "RemarkMarkup"), "");
    pf->Records()->SetValue("Remark", "Closed on Fridays");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = Text(Profile(), "RemarkMarkup");
        pf->Records()->SetValue("RemarkMarkup", QString::fromLatin1(c.typed));
        pf->Records()->Post();
        if (!c.written) {
            try {
                pf->Save();
                ADD_FAILURE() << "taken";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message(), FormatResString(rc_RemarkMarkupInvalid, { QString::fromLatin1(c.typed) }));
            }
            EXPECT_EQ(Text(Profile(), "RemarkMarkup"), before);
            pf = Profile();
            continue;
        }
        pf->Save();
        EXPECT_EQ(Text(pf, "RemarkMarkup"), QString::fromLatin1(c.written));
        EXPECT_EQ(Text(Profile(), "RemarkMarkup"), QString::fromLatin1(c.written));
    }
    EXPECT_EQ(Stored("Remark"), "Closed on Fridays");
    EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM SY_REGISTRY WHERE RName = 'Profile.RemarkMarkup'"), 1);
}

// Without the company-profile right nothing is written; reading stays open.
// The mail server and the map key are the profile keeper's: a user without
// the right reads the profile without them (nor the URI as stored, which no
// reader gets), and sends none of them back.
TEST_F(ProfileModuleTest, ItsSecretsGoOnlyToTheProfileKeeper)
{
    auto pf = Profile();
    pf->Records()->SetValue("SMTP_URI_Host", "smtp.example.com.my");
    pf->Records()->SetValue("SMTP_URI_Passwd", "rahsia-mel");
    pf->Records()->SetValue("GoogleMapsAPIKey", "AIzaKEY-123");
    pf->Records()->Post();
    pf->Save();
    const auto nobody = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> {}));
    const auto read = Profile(nobody);
    ASSERT_EQ(read->Records()->RecordCount(), 1);
    EXPECT_TRUE(read->Records()->FindField("CompanyName"));
    for (const char* withheld : { "SMTP_URI_Host", "SMTP_URI_UserName", "SMTP_URI_Passwd", "GoogleMapsAPIKey", "SecretNotice" })
        EXPECT_FALSE(read->Records()->FindField(QLatin1String(withheld))) << withheld;
    EXPECT_TRUE(read->Records()->FieldByName("SMTP_URI")->IsNull());
    EXPECT_EQ(Text(Profile(), "GoogleMapsAPIKey"), "AIzaKEY-123");
    EXPECT_TRUE(Profile()->Records()->FieldByName("SMTP_URI")->IsNull());
}

TEST_F(ProfileModuleTest, ProfileWritesNeedTheRight)
{
    const QString right = QString::fromUtf16(ar_Maintain_Company_Profile);
    for (int granted : { 0, 1 }) {
        SCOPED_TRACE(granted);
        auto session = std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { right, granted } });
        auto pf = Profile(TDataSnapBroker::New(Db, session));
        pf->Records()->SetValue("CompanyName", QStringLiteral("Name %1").arg(granted));
        pf->Records()->Post();
        if (granted) {
            pf->Save();
            EXPECT_EQ(Stored("CompanyName"), "Name 1");
            continue;
        }
        try {
            pf->Save();
            ADD_FAILURE() << "written without the right";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }));
        }
        EXPECT_NE(Stored("CompanyName"), "Name 0");
    }
}

} // namespace
