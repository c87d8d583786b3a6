// The company profile editor on a throwaway company: what is typed on every
// page comes back after a save; the mail password is stored protected and
// never shown, logged or captured in the clear; the Drive page follows a
// right, not a name; two users saving at once; the remark's style; the
// command that opens the form in the program.

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <QtCore/QDate>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include "App.Command.h"
#include "App.ResStr.h"
#include "DB.Firebird.h"
#include "DataSnap.ProfileRules.h"
#include "DataSnap.ResStr.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Lookup.Edit.h"
#include "Net.Loopback.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Profile.Drive.h"
#include "Payroll.Profile.EF.h"
#include "Payroll.Seed.h"
#include "Screens.Golden.h"
#include "Secret.h"
#include "Widget.Snapshot.h"

namespace {

// Searched for in the stored row, the snapshots and the messages, so it is a text that would not
// turn up there by chance.
const char kProfilePassword[] = "Pw-7f3kQ!z";

// Share operations recorded, links made up.
class TProfileFakeShares : public IProfileDriveShares {
public:
    // The attempt is recorded even when SignedIn is false, so a test can see that a sign-in was
    // tried and nothing followed it.
    bool SignIn() override
    {
        Calls << "SignIn";
        return SignedIn;
    }
    QString CreateFolderShare(const QString& path) override
    {
        Calls << "Open " + path;
        return "https://drive.example/s/open";
    }
    QString CreateProtectedFolderShare(const QString& path, const QString& company) override
    {
        Calls << "Protected " + path + " " + company;
        return "https://drive.example/s/restricted";
    }
    void DeleteProtectedFolderShare(const QString& path, const QString& company) override { Calls << "Delete " + path + " " + company; }
    // One list for all operations, so a test compares their order as well as their arguments.
    QStringList Calls;
    bool SignedIn = true;
};

class ProfileEditorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        KeyDir = new QTemporaryDir();
        qputenv("TESSALY_SECRET_KEY_FILE", KeyDir->filePath("secret.key").toLocal8Bit());
        Seed = new TPayrollSeed("profile.fdb");
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        delete KeyDir;
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    // The default argument is evaluated at each call, so Seed is read after SetUpTestSuite has set
    // it.
    static IDataSnapBrokerPtr Admin(const IDBConnectionPtr& db = Seed->Db) { return TDataSnapBroker::New(db, TDataSnapSession::Open(db, "ADMIN")); }
    // The session is built from the given name and rights and not opened from the database, so a
    // test can pair any name with any rights.
    static IDataSnapBrokerPtr WithRights(const QString& user, QHash<QString, int> rights)
    {
        return TDataSnapBroker::New(Seed->Db, std::make_shared<TDataSnapSession>(user, std::move(rights)));
    }
    static IDBConnectionPtr OtherConnection() { return TFBDatabase::Open(TDBConnectionParams::FromSettings(Seed->Db->DatabaseName())); }
    // NULL and an empty text both come back empty. A test that must tell them apart has to read
    // the field itself.
    static QString Stored(const char* column)
    {
        const auto r = Seed->Db->Open(QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(QLatin1String(column)));
        return r->Field(0)->IsNull() ? QString() : r->Field(0)->AsString();
    }
    // The search goes through all levels below the form, pages included. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value; callers use the pointer unchecked,
    // so a wrong name is reported here first.
    template <class W>
    static W* Child(QWidget& form, const char* name)
    {
        W* w = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // The edits are named "ed" and the field, so "City" finds edCity. editingFinished is emitted
    // by hand because setText does not do so.
    static void Type(TEF_Payroll_Profile& form, const char* field, const QString& text)
    {
        auto* edit = Child<QLineEdit>(form, (QByteArray("ed") + field).constData());
        edit->setText(text);
        emit edit->editingFinished();
    }

    static QTemporaryDir* KeyDir;
    static TPayrollSeed* Seed;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};
QTemporaryDir* ProfileEditorTest::KeyDir = nullptr;
TPayrollSeed* ProfileEditorTest::Seed = nullptr;

TEST_F(ProfileEditorTest, WhatIsTypedOnEveryPageComesBackAndThePasswordNeverShowsInTheClear)
{
    {
        // The form lives in its own block, so it is gone before the second one opens and cannot
        // lend it any values.
        TEF_Payroll_Profile form;
        form.Open(Admin());
        const struct {
            const char* field;
            const char* text;
        } typed[] = {
            { "CompanyName", "Syarikat Contoh Sdn Bhd" }, { "BRN2", "202001012345" }, { "City", "Shah Alam" },
            { "EPF_EmployerNo", "012345678" }, { "Tax_EmployerNo", "E 1234567-08" }, { "SOC_EmployerNo_201407", "E1234567890Z" },
            { "HRDFRate", "0.5" }, { "ZAKAT_EmployerNo", "Z-88" }, { "TH_EmployerNo", "TH-77" }, { "Officer_Name", "Aminah binti Ali" },
            { "DealerCompany", "Rakan Niaga" }, { "SMTP_URI_Host", "smtp.contoh.my" }, { "SMTP_URI_Port", "587" },
            { "SMTP_URI_UserName", "gaji@contoh.my" }, { "SMTP_URI_Passwd", kProfilePassword },
        };
        for (const auto& t : typed)
            Type(form, t.field, QString::fromUtf8(t.text));
        // The picture is made in memory and put straight into the record as PNG bytes; the load
        // button has a test of its own.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        form.Binder().Record()->SetFieldValue("Logo", TVariant(png));
        Child<QCheckBox>(form, "cbSMTP_URI_UseTLS")->setChecked(true);
        Child<QCheckBox>(form, "cbMultiApproval")->setChecked(true);
        Child<QComboBox>(form, "cbTimeZone")->setCurrentText("Asia/Kuala_Lumpur");
        // On failure the messages the user was shown are printed, as they hold the reason for the
        // refusal.
        ASSERT_TRUE(form.Save()) << Dialogs->Texts().join(" | ").toStdString();
        // After the save the form shows the record as read back: the
        // password as the mask.
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("SMTP_URI_Passwd").AsString(), TSecret::Mask);
    }
    TEF_Payroll_Profile back;
    // Opened over another connection, so the values come from the database and not from anything
    // the first form kept.
    back.Open(Admin(OtherConnection()));
    EXPECT_EQ(Child<QLineEdit>(back, "edCompanyName")->text(), "Syarikat Contoh Sdn Bhd");
    // The leading zero must survive, which it would not if the number were ever held as an
    // integer.
    EXPECT_EQ(Child<QLineEdit>(back, "edEPF_EmployerNo")->text(), "012345678");
    EXPECT_EQ(Child<QLineEdit>(back, "edSOC_EmployerNo_201407")->text(), "E1234567890Z");
    EXPECT_EQ(Child<QLineEdit>(back, "edOfficer_Name")->text(), "Aminah binti Ali");
    EXPECT_EQ(Child<QLineEdit>(back, "edSMTP_URI_Host")->text(), "smtp.contoh.my");
    EXPECT_EQ(Child<QLineEdit>(back, "edSMTP_URI_Port")->text(), "587");
    EXPECT_TRUE(Child<QCheckBox>(back, "cbSMTP_URI_UseTLS")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(back, "cbMultiApproval")->isChecked());
    EXPECT_EQ(Child<QComboBox>(back, "cbTimeZone")->currentText(), "Asia/Kuala_Lumpur");
    // The logo fills its box in proportion: twice as wide as high.
    const QPixmap shown = Child<QLabel>(back, "imLogo")->pixmap();
    // The 40 by 20 picture is enlarged four times, until it is 160 wide and 80 high.
    EXPECT_EQ(shown.size(), QSize(160, 80));
    // Only the first three characters are compared, as the column may return the rate with further
    // zeros.
    EXPECT_EQ(Stored("HRDFRate").toStdString().substr(0, 3), "0.5");

    // The password: masked on screen, never in the record, the stored row,
    // a snapshot or anything the user was told.
    auto* password = Child<QLineEdit>(back, "edSMTP_URI_Passwd");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), TSecret::Mask);
    // Host and password share this one column: the host can be read in it, the password cannot.
    EXPECT_FALSE(Stored("SMTP_URI").contains(kProfilePassword));
    EXPECT_TRUE(Stored("SMTP_URI").contains("smtp.contoh.my"));
    // The pages are added one by one, so that those behind the current tab are searched too.
    QString snapshot = WidgetTreeText(&back);
    for (int i = 0; i < back.Pages()->count(); ++i)
        snapshot += WidgetTreeText(back.Pages()->widget(i));
    EXPECT_FALSE(snapshot.contains(kProfilePassword));
    // Even the mask is kept out of the snapshot; the edit appears there as [masked].
    EXPECT_FALSE(snapshot.contains(TSecret::Mask));
    EXPECT_TRUE(snapshot.contains("QLineEdit edSMTP_URI_Passwd \"[masked]\"")) << snapshot.toStdString();
    for (const QString& told : Dialogs->Texts())
        EXPECT_FALSE(told.contains(kProfilePassword));

    // Saving again without touching the password keeps the stored one.
    const QString storedURI = Stored("SMTP_URI");
    // The password edit still holds the mask during this save. If the mask were taken for a new
    // password, or the old one sealed afresh, the stored text would change.
    Type(back, "City", "Klang");
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(Stored("SMTP_URI"), storedURI);
    EXPECT_EQ(Stored("City"), "Klang");
}

// A user who may not change the profile sees it read only from the start,
// and is told why: nothing takes typing that Save could not keep.
// A map key sealed on another computer of the office: the profile opens as
// usual, the key reads as empty, the user is told once which key file to
// copy from which computer, and saving keeps the stored key.
TEST_F(ProfileEditorTest, ASecretSealedElsewhereIsToldOnceAndBlocksNothing)
{
    // Seals a text under a key file in a temporary directory, then puts the suite's key file back.
    // Directory and key are gone when the lambda returns, so nothing later in the test can open
    // the result.
    const QString sealedElsewhere = [] {
        QTemporaryDir other;
        const QByteArray here = qgetenv("TESSALY_SECRET_KEY_FILE");
        qputenv("TESSALY_SECRET_KEY_FILE", other.filePath("other.key").toLocal8Bit());
        const QString sealed = TSecret::Protect("AIzaSy-from-the-other-computer");
        qputenv("TESSALY_SECRET_KEY_FILE", here);
        return sealed;
    }();
    Seed->Db->Execute("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ?, City = 'Ipoh'", { sealedElsewhere });
    // Any earlier row of this name goes first, so exactly one row says which computer sealed the
    // secrets.
    Seed->Db->Execute("DELETE FROM SY_REGISTRY WHERE RName = ?", { QString::fromLatin1(kSecretComputerRegistryName) });
    Seed->Db->Execute("INSERT INTO SY_REGISTRY (RType, RValue, RName, RowVer) VALUES (1, 'PAYROLL-PC1', ?, 0)", { QString::fromLatin1(kSecretComputerRegistryName) });
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        // The whole list is compared, so one message and no second. It names the field, the
        // computer from the registry row and this computer's key file, whose path is read after
        // the suite's setting was put back.
        EXPECT_EQ(Dialogs->Texts(), QStringList { FormatResString(rc_SecretSealedElsewhere, { "GoogleMapsAPIKey", "PAYROLL-PC1", TSecret::KeyFilePath() }) });
        EXPECT_EQ(Child<QLineEdit>(form, "edCity")->text(), "Ipoh");
        EXPECT_TRUE(Child<QLineEdit>(form, "edGoogleMapsAPIKey")->text().isEmpty());
        Type(form, "City", "Taiping");
        ASSERT_TRUE(form.Save()) << Dialogs->Texts().join(" | ").toStdString();
        // Still the one message from opening: saving does not repeat it.
        EXPECT_EQ(Dialogs->Texts().size(), 1);
    }
    EXPECT_EQ(Stored("City"), "Taiping");
    // The edit was empty during the save, yet the stored text is the same to the last character: a
    // key that could not be read is not overwritten with nothing.
    EXPECT_EQ(Stored("GoogleMapsAPIKey"), sealedElsewhere);
    // The company is shared by the suite. If the key stayed, later forms would report it on
    // opening and upset the tests that count messages.
    Seed->Db->Execute("UPDATE SY_PROFILE SET GoogleMapsAPIKey = NULL");
}

TEST_F(ProfileEditorTest, AUserWithoutTheRightSeesTheProfileReadOnly)
{
    TEF_Payroll_Profile form;
    // The user has a right, only not the one for the profile, so the form must look for that right
    // and not for just any.
    form.Open(WithRights("CLERK", { { QString::fromUtf16(ar_Maintain_Employee), 1 } }));
    EXPECT_FALSE(Child<QPushButton>(form, "btnSave")->isEnabled());
    for (const char* name : { "edCompanyName", "edCity", "edEPF_EmployerNo", "edSMTP_URI_Host" })
        EXPECT_TRUE(Child<QLineEdit>(form, name)->isReadOnly()) << name;
    EXPECT_TRUE(Child<QPlainTextEdit>(form, "edRemark")->isReadOnly());
    // Combo boxes and check boxes have no read-only state in Qt, so they are disabled, while the
    // edits stay enabled and their text can still be selected.
    EXPECT_FALSE(Child<QComboBox>(form, "cbTimeZone")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(form, "cbSMTP_URI_UseTLS")->isEnabled());
    // isHidden is asked because the form is never shown: isVisible would be false for every child
    // of it, whatever the form had decided.
    EXPECT_FALSE(Child<QLabel>(form, "lbReadOnly")->isHidden());
    EXPECT_EQ(Child<QLabel>(form, "lbReadOnly")->text(), LoadResString(rc_ProfileReadOnly));
    EXPECT_FALSE(form.Binder().HasChanges());
    // Closing asks nothing, as the empty message list confirms; opening read only must not count
    // as a change.
    EXPECT_TRUE(form.CanClose());
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&form, "company-profile-read-only", QSize(900, 720)).isEmpty());

    // The same form for an administrator, to show that the state follows from the session and is
    // not fixed.
    TEF_Payroll_Profile admin;
    admin.Open(Admin());
    EXPECT_FALSE(Child<QLineEdit>(admin, "edCity")->isReadOnly());
    EXPECT_TRUE(Child<QLabel>(admin, "lbReadOnly")->isHidden());
}

TEST_F(ProfileEditorTest, EveryPageAsItLooks)
{
    {
        // The pages' fields and captions, before any record is read.
        TEF_Payroll_Profile bare;
        // Compared before Open, so the golden texts do not depend on what other tests have stored
        // in the company.
        EXPECT_TRUE(ScreenMatchesGolden("company-profile.txt", WidgetTreeText(&bare)));
        for (int i = 0; i < bare.Pages()->count(); ++i) {
            // Drops the two-letter prefix of the page's object name; the rest in lower case names
            // the golden file.
            const QString name = bare.Pages()->widget(i)->objectName().mid(2).toLower();
            EXPECT_TRUE(ScreenMatchesGolden("company-profile-" + name + ".txt", WidgetTreeText(bare.Pages()->widget(i))));
        }
    }
    TEF_Payroll_Profile form;
    form.Open(Admin());
    QTabWidget* pages = form.Pages();
    QStringList captured;
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        // The page has to be the current one, or the picture would show another.
        pages->setCurrentIndex(i);
        const QString name = pages->widget(i)->objectName().mid(2).toLower();
        EXPECT_FALSE(TOffscreenKit::SavePng(&form, "company-profile-" + name, QSize(900, 720)).isEmpty()) << name.toStdString();
        captured << name;
    }
    // Names and order of the visible pages: a page added, hidden, renamed or moved fails here.
    EXPECT_EQ(captured.join(' '), "general epf tax socso hrdf zakat tabunghaji officer dealer emailsettings cloud veskdrive");
}

TEST_F(ProfileEditorTest, TheDrivePageFollowsTheProfileRightNotTheUsersName)
{
    const QString right = QString::fromUtf16(ar_Maintain_Company_Profile);
    // Each name is tried with and without the right where that matters: ADMIN without it does not
    // see the page, KERANI with it does.
    const struct {
        const char* user;
        QHash<QString, int> rights;
        bool shown;
    } cases[] = {
        { "ADMIN", {}, false }, // the name alone gives nothing
        { "admin", {}, false },
        { "KERANI", { { right, 1 } }, true },
        { "ADMIN", { { right, 1 } }, true },
    };
    for (const auto& c : cases) {
        TEF_Payroll_Profile form;
        form.Open(WithRights(c.user, c.rights));
        EXPECT_EQ(form.DrivePageShown(), c.shown) << c.user;
        // The remark's style follows the same right as the page.
        EXPECT_EQ(form.RemarkMarkup_Enabled(), c.shown) << c.user;
    }
}

TEST_F(ProfileEditorTest, TheDriveSwitchSharesWhatIsMissingAndAsksBeforeUnsharing)
{
    // One link is there and the other missing, so the switch counts as on while an update still
    // has exactly one folder to share.
    Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = 'https://drive.example/s/already', URL_Restricted = NULL");
    TEF_Payroll_Profile form;
    form.Open(Admin());
    auto shares = std::make_shared<TProfileFakeShares>();
    form.SetDriveShares(shares);
    EXPECT_TRUE(form.DriveOn());
    EXPECT_TRUE(form.UpdateAvailable());
    EXPECT_EQ(form.SharedFolders(), QStringList { "URL_Quarvel" });

    // Update shares the restricted folder only.
    form.Update(true);
    // One sign-in and one share: the folder that already has a link is left alone.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "Protected /Apps/tessaly-restricted " + Stored("CompanyName") }));
    EXPECT_FALSE(form.UpdateAvailable());
    // The new link is in the record only; it reaches the table with the Save further down.
    EXPECT_EQ(form.Binder().Record()->GetFieldValue("URL_Restricted").AsString(), "https://drive.example/s/restricted");

    // Switching off and answering Cancel changes nothing.
    shares->Calls.clear();
    // The answer is queued first, because the question is asked and answered inside setChecked.
    Dialogs->Answer(qb_Cancel);
    Child<QCheckBox>(form, "tgDrive")->setChecked(false);
    // Not even a sign-in is tried, so the question comes before any contact with the server.
    EXPECT_TRUE(shares->Calls.isEmpty());
    EXPECT_TRUE(form.DriveOn());
    EXPECT_EQ(form.SharedFolders().size(), 2);

    // Answering OK: the restricted share is deleted; the open folder's link
    // is only forgotten (its share stays on the server).
    Dialogs->Answer(qb_OK);
    // setChecked signals only a change. That this call has an effect shows that the box was ticked
    // again after the Cancel above.
    Child<QCheckBox>(form, "tgDrive")->setChecked(false);
    // There is a sign-in for each folder handled, two here, but only the restricted one is
    // followed by a delete.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "SignIn", "Delete /Apps/tessaly-restricted " + Stored("CompanyName") }));
    EXPECT_FALSE(form.DriveOn());
    EXPECT_TRUE(form.SharedFolders().isEmpty());
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(Stored("URL_Quarvel"), "");
    EXPECT_EQ(Stored("URL_Restricted"), "");

    // A sign-in that gets no credential changes nothing.
    shares->SignedIn = false;
    shares->Calls.clear();
    form.Update(true);
    // Both links are missing, so both folders are tried: the failed sign-in for the first does not
    // stop the second, and neither is followed by a share.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "SignIn" }));
    EXPECT_TRUE(form.SharedFolders().isEmpty());
}

// The Drive page over the share server's web API (a loopback server): the
// browser sign-in polled until done, the open and the protected share made,
// the protected link kept sealed, unsharing deleting the protected share
// only, and the sign-in revoked when the form goes.
TEST_F(ProfileEditorTest, TheDriveSharesThroughTheShareServerAndRevokesItsSignIn)
{
    // With both links missing, one update has to make the open and the protected share.
    Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = NULL, URL_Restricted = NULL");
    // The loopback server returns this name as the label of the share it lists, which is how
    // unsharing finds the share to delete.
    const QByteArray company = Stored("CompanyName").toUtf8();
    int polls = 0;
    // Captured by reference: the port is known only once the server exists, and the handler reads
    // it later, when a request comes in.
    quint16 port = 0;
    TLoopbackHttpServer server([&](const TLoopbackHttpServer::TRequest& r) -> TLoopbackHttpServer::TReply {
        const QUrlQuery form(QString::fromUtf8(r.Body));
        if (r.Target == "/index.php/login/v2")
            return TLoopbackHttpServer::Json(R"({"poll":{"token":"t-1","endpoint":"http://127.0.0.1:)" + QByteArray::number(port)
                + R"(/login/v2/poll"},"login":"https://drive.example/login/v2/flow/1"})");
        // The first poll is answered 404, meaning not signed in yet, and the second with the
        // credential, so the sign-in takes exactly two.
        if (r.Target.startsWith("/login/v2/poll"))
            return ++polls < 2 ? TLoopbackHttpServer::TReply { 404, "Not Found", {}, {} }
                               : TLoopbackHttpServer::Json(R"({"server":"http://127.0.0.1:)" + QByteArray::number(port)
                                   + R"(","loginName":"hr","appPassword":"app-Pw-1"})");
        // The opening shared by the replies below; each adds its data and the closing brackets.
        const QByteArray ok = R"({"ocs":{"meta":{"statuscode":200,"message":"OK"},"data":)";
        // Both shares are made with a POST to the same address. Only the protected one sends a
        // password field, and the link in the reply tells them apart.
        if (r.Verb == "POST")
            return TLoopbackHttpServer::Json(ok + (form.hasQueryItem("password") ? R"({"url":"https://drive.example/s/Rest"}}})" : R"({"url":"https://drive.example/s/Open"}}})"));
        // Id 7 under the company's label must come back as the last part of the DELETE request.
        if (r.Verb == "GET")
            return TLoopbackHttpServer::Json(ok + R"([{"id":"7","share_type":3,"label":")" + company + R"(","password":"x"}]}})");
        return TLoopbackHttpServer::Json(ok + "[]}}");
    });
    port = server.Port();
    TProfileDriveSettings settings;
    settings.Server = QStringLiteral("127.0.0.1:%1").arg(server.Port());
    settings.Scheme = QStringLiteral("http");
    settings.LinkKey = QString(1519, u'k');
    QUrl shownLogin;
    // Takes the place of the browser window: keeps the login address and polls up to five times
    // without waiting. The second poll succeeds, so the limit is reached only if polling is
    // broken.
    auto shares = std::make_shared<TProfileDriveShares>(settings, [&](const QUrl& login, const std::function<bool()>& poll) {
        shownLogin = login;
        for (int i = 0; i < 5; ++i)
            if (poll())
                return true;
        return false;
    });
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        form.SetDriveShares(shares);
        // Gives up the test's own reference, so that the shares object ends with the form and its
        // revoking request falls inside the block.
        shares.reset();
        form.Update(true);
        EXPECT_EQ(shownLogin.toString(), "https://drive.example/login/v2/flow/1");
        EXPECT_EQ(form.SharedFolders(), QStringList({ "URL_Quarvel", "URL_Restricted" }));
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("URL_Quarvel").AsString(), "https://drive.example/s/Open");
        const QString restricted = form.Binder().Record()->GetFieldValue("URL_Restricted").AsString();
        // The record holds the restricted link sealed; the host name would show if it were stored
        // as it came.
        EXPECT_FALSE(restricted.contains("drive.example"));
        // Opened with the same key, the sealed text gives back both the link and the password made
        // for it.
        const TNextCloudShare opened = TNextCloud::OpenProtectedShareLink(restricted, settings.LinkKey);
        EXPECT_EQ(opened.Url, "https://drive.example/s/Rest");
        EXPECT_GE(opened.Password.size(), 20);
        ASSERT_TRUE(form.Save());

        // Queued before Update(false), which asks before it unshares.
        Dialogs->Answer(qb_OK);
        form.Update(false);
        EXPECT_TRUE(form.SharedFolders().isEmpty());
        EXPECT_FALSE(form.DriveOn());
    }
    // Read after the form is gone, so the last request of the list, the revoking one, is included.
    const auto requests = server.Requests();
    QStringList seen;
    // Keeps the verb and the path and cuts the target at the question mark; without one the whole
    // target stays.
    for (const auto& r : requests)
        seen << QString::fromLatin1(r.Verb + ' ' + r.Target.left(r.Target.indexOf('?') < 0 ? r.Target.size() : r.Target.indexOf('?')));
    // One login and two polls serve the whole life of the form: two shares, then the lookup and
    // the delete of number 7. The unsharing does not sign in again, nothing is deleted for the
    // open folder, and the last request revokes the credential.
    EXPECT_EQ(seen.join(" | "), "POST /index.php/login/v2 | POST /login/v2/poll | POST /login/v2/poll"
                                " | POST /ocs/v2.php/apps/files_sharing/api/v1/shares | POST /ocs/v2.php/apps/files_sharing/api/v1/shares"
                                " | GET /ocs/v2.php/apps/files_sharing/api/v1/shares | DELETE /ocs/v2.php/apps/files_sharing/api/v1/shares/7"
                                " | DELETE /ocs/v2.php/core/apppassword");
    for (const QString& told : Dialogs->Texts())
        EXPECT_FALSE(told.contains("app-Pw-1"));
}

// A share server that refuses leaves the links and the list as they were,
// and says why.
TEST_F(ProfileEditorTest, ARefusedShareChangesNothing)
{
    Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = NULL, URL_Restricted = NULL");
    // Filled in once the server runs and read by the handler through the reference.
    quint16 port = 0;
    TLoopbackHttpServer server([&](const TLoopbackHttpServer::TRequest& r) {
        if (r.Target == "/index.php/login/v2")
            return TLoopbackHttpServer::Json(R"({"poll":{"token":"t","endpoint":"http://127.0.0.1:)" + QByteArray::number(port)
                + R"(/poll"},"login":"https://drive.example/flow"})");
        if (r.Target == "/poll")
            return TLoopbackHttpServer::Json(R"({"server":"http://127.0.0.1:)" + QByteArray::number(port) + R"(","loginName":"hr","appPassword":"p"})");
        // Anything after the sign-in is refused, with the reason in the body's message; that text
        // must reach the user.
        return TLoopbackHttpServer::Json(R"({"ocs":{"meta":{"statuscode":404,"message":"Wrong path"},"data":[]}})");
    });
    port = server.Port();
    TProfileDriveSettings settings;
    settings.Server = QStringLiteral("127.0.0.1:%1").arg(server.Port());
    settings.Scheme = QStringLiteral("http");
    settings.LinkKey = QStringLiteral("key");
    // The sign-in succeeds at the first poll, so one call is enough and the refusal can only come
    // from the share itself.
    auto shares = std::make_shared<TProfileDriveShares>(settings, [](const QUrl&, const std::function<bool()>& poll) { return poll(); });
    TEF_Payroll_Profile form;
    form.Open(Admin());
    form.SetDriveShares(shares);
    // Both links are missing, so the switch starts off and ticking it is a change that starts the
    // sharing.
    Child<QCheckBox>(form, "tgDrive")->setChecked(true);
    // Two folders were to be shared, but the user is told once and not once per folder.
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts()[0].contains("Wrong path")) << Dialogs->Texts()[0].toStdString();
    EXPECT_TRUE(form.SharedFolders().isEmpty());
    // The switch does not stay on for folders that were not shared.
    EXPECT_FALSE(form.DriveOn());
    EXPECT_TRUE(form.Binder().Record()->IsNull("URL_Quarvel"));
}

// A poll waits for the server in an event loop of its own, longer than the
// poll interval: the window never starts a second poll inside it, so the
// credential the server hands out once is never taken by an inner poll and
// lost to the outer one; the answers' order is kept and the window closes on
// the first true.
TEST_F(ProfileEditorTest, TheSignInWindowPollsOneAtATime)
{
    const struct {
        const char* name;
        // Each list goes on beyond the poll that should be the last, so one poll too many shows up
        // as a wrong count and does not read past the end.
        std::vector<char> answers; // per poll: 'n' not yet, 'y' signed in, 'x' raises
        bool signedIn;
        bool raises;
        int polls;
    } cases[] = {
        { "signed in at the third poll", { 'n', 'n', 'y', 'n' }, true, false, 3 },
        { "the flow fails at the second poll", { 'n', 'x', 'y' }, false, true, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList opened;
        // The last argument is the poll interval in milliseconds. The opener only notes the
        // address, so no browser starts.
        const auto window = TProfileDriveShares::BrowserWindow(nullptr, [&](const QUrl& url) { opened << url.toString(); }, 10);
        int depth = 0, deepest = 0, polls = 0;
        bool result = false, raised = false;
        try {
            result = window(QUrl(QStringLiteral("https://drive.example/flow")), [&] {
                // Counts the polls running inside one another. A timer that fired during the wait
                // below would raise it to 2, and deepest would keep that.
                ++depth;
                deepest = std::max(deepest, depth);
                // The answer is taken before the wait, so a poll started inside this one would use
                // up the next answer, just as it would take a credential handed out once.
                const char answer = c.answers[size_t(polls++)];
                // The server takes five intervals to answer.
                QEventLoop wait;
                QTimer::singleShot(50, &wait, &QEventLoop::quit);
                wait.exec();
                // Lowered before the throw below, so the count is right on that path as well.
                --depth;
                if (answer == 'x')
                    throw ECloudDriveError(QStringLiteral("The sign-in expired."));
                return answer == 'y';
            });
        } catch (const ECloudDriveError&) {
            // An error raised inside a poll has to come out of the window's call to whoever opened
            // it, and not be lost in the event loop.
            raised = true;
        }
        EXPECT_EQ(opened, QStringList { "https://drive.example/flow" });
        EXPECT_EQ(deepest, 1);
        EXPECT_EQ(polls, c.polls);
        EXPECT_EQ(result, c.signedIn);
        EXPECT_EQ(raised, c.raises);
    }
}

TEST_F(ProfileEditorTest, TheRegistrationNumbersComeFromTheUpdaterAndOnlyWithTheRight)
{
    Seed->Db->Execute("UPDATE SY_PROFILE SET BRN = '123456-A', BRN2 = NULL");
    TEF_Payroll_Profile form;
    form.Open(Admin());
    QStringList asked;
    // The updater reads this through a reference: empty means the user gave up, and filling it in
    // later changes what the second click receives.
    std::optional<TSSM_RegNo> answer;
    form.SetRegNoUpdater([&](const QString& company, const QString& oldNo) {
        asked << company + " / " + oldNo;
        return answer;
    });
    // Given up: nothing changes.
    Child<QPushButton>(form, "btnRegNoLookup")->click();
    // The updater is given the company's name and its old number, and was called exactly once.
    EXPECT_EQ(asked, QStringList { Stored("CompanyName") + " / 123456-A" });
    EXPECT_TRUE(form.Binder().Record()->IsNull("BRN2"));
    answer = TSSM_RegNo { "123456-A", "201901000005" };
    Child<QPushButton>(form, "btnRegNoLookup")->click();
    EXPECT_EQ(Child<QLineEdit>(form, "edBRN2")->text(), "201901000005");
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(Stored("BRN2"), "201901000005");
    // The old number stays beside the new one and is not replaced by it.
    EXPECT_EQ(Stored("BRN"), "123456-A");

    TEF_Payroll_Profile viewer;
    // No rights at all, where the administrator above had them.
    viewer.Open(WithRights("KERANI", {}));
    bool called = false;
    viewer.SetRegNoUpdater([&](const QString&, const QString&) {
        called = true;
        return answer;
    });
    EXPECT_FALSE(Child<QPushButton>(viewer, "btnRegNoLookup")->isEnabled());
    // Calls the method past the disabled button: the right is checked there too, so the updater is
    // still not called.
    viewer.LookupRegistrationNumber();
    EXPECT_FALSE(called);
}

TEST(RegistrationNumber, TheNewFormIsTwelveDigitsOfYearKindAndSerial)
{
    // Worked out from today's date, so that case stays a year to come however late the test runs.
    const int nextYear = QDate::currentDate().year() + 1;
    const struct {
        QString Typed;
        bool Valid;
    } cases[] = {
        { "201901000005", true }, { "2019-01-000005", true }, { " 1965 03 123456 ", true },
        { "20190100005", false },                                   // eleven digits
        { "2019010000051", false },                                 // thirteen
        { "20190100000A", false },                                  // a letter
        { "189901000005", false },                                  // before the registry's years
        { QString::number(nextYear) + "01000005", false },          // a year to come
        { "201900000005", false }, { "201907000005", false },       // no such kind of entity
        { "", false },
    };
    // CheckNewNo returns the problem as text, so an empty answer means the number is accepted.
    // Spaces and dashes are dropped before counting: 2019-01-000005 has twelve digits. The two
    // digits after the year are the kind: 01 and 03 pass, 00 and 07 do not.
    for (const auto& c : cases)
        EXPECT_EQ(TSSM_RegNo_Updater_Single::CheckNewNo(c.Typed).isEmpty(), c.Valid) << c.Typed.toStdString();
    EXPECT_EQ(TSSM_RegNo_Updater_Single::NewNoDigits("2019-01 000005"), "201901000005");
}

// The updater's window keeps a number that is not one and hands back the
// numbers once it is.
TEST(RegistrationNumber, TheWindowRefusesAWrongNumberAndHandsBackAGoodOne)
{
    // A plain TEST has no fixture to start the application, which the window needs.
    TOffscreenKit::App();
    QStringList problems;
    // Posted before Execute is called, because Execute does not return until the window closes;
    // the lambda runs once the window's own event loop has started.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Ten digits, so OK must leave the window open with the problem shown; the second try
        // below works in that same window.
        dialog->findChild<QLineEdit*>("edNewNo")->setText("2019 01 0000");
        ok->click();
        problems << dialog->findChild<QLabel*>("lbProblem")->text();
        // Typed with blanks and a small letter to show that the old number is trimmed and put in
        // capitals.
        dialog->findChild<QLineEdit*>("edOldNo")->setText(" 123456-a ");
        dialog->findChild<QLineEdit*>("edNewNo")->setText("2019-01-000005");
        ok->click();
    });
    const auto numbers = TSSM_RegNo_Updater_Single::Execute("Contoh Sdn Bhd", "123456-A");
    ASSERT_TRUE(numbers);
    // The problem is read while the window is still open, after the first OK only.
    EXPECT_EQ(problems, QStringList { "The new registration number has twelve digits." });
    EXPECT_EQ(numbers->OldNo, "123456-A");
    EXPECT_EQ(numbers->NewNo, "201901000005");
}

TEST_F(ProfileEditorTest, TheLogoIsLoadedFromAPictureFileAndCleared)
{
    QTemporaryDir dir;
    QImage picture(30, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString jpeg = dir.filePath("logo.jpg");
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    // Its name says PNG but its content is plain text, so the refusal has to come from reading the
    // file and not from its extension.
    QFile notPicture(dir.filePath("logo.png"));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture at all");
    notPicture.close();
    QFile in(jpeg);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = in.readAll();

    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        QString chosen = jpeg;
        // The chooser returns the variable's value at each click, so the test picks another file
        // by assigning to it.
        form.SetLogoChooser([&] { return chosen; });
        Child<QPushButton>(form, "btnLogoLoad")->click();
        // Kept as the file has it; shown in proportion: half as wide as high.
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("Logo").AsBytes(), jpegBytes);
        // The 30 by 60 picture is limited by the height of 80 and so becomes 40 wide.
        EXPECT_EQ(Child<QLabel>(form, "imLogo")->pixmap().size(), QSize(40, 80));
        // A file that is no picture is refused and the logo stays.
        chosen = notPicture.fileName();
        Child<QPushButton>(form, "btnLogoLoad")->click();
        // The first, good file caused no message, so this one belongs to the refused file.
        ASSERT_EQ(Dialogs->Texts().size(), 1);
        EXPECT_TRUE(Dialogs->Texts()[0].contains("not a picture"));
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("Logo").AsBytes(), jpegBytes);
        // Choosing nothing changes nothing.
        chosen.clear();
        Child<QPushButton>(form, "btnLogoLoad")->click();
        ASSERT_TRUE(form.Save());
    }
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("Logo").AsBytes(), jpegBytes);
        Child<QPushButton>(form, "btnLogoClear")->click();
        EXPECT_TRUE(Child<QLabel>(form, "imLogo")->pixmap().isNull());
        ASSERT_TRUE(form.Save());
    }
    const auto r = Seed->Db->Open(QStringLiteral("SELECT Logo FROM SY_PROFILE"));
    // Read directly and not through Stored, which would return an empty string for NULL as well:
    // clearing must store NULL, not a picture of no bytes.
    EXPECT_TRUE(r->Field(0)->IsNull());

    // Without the right, loading and clearing are both disabled.
    TEF_Payroll_Profile viewer;
    viewer.Open(WithRights("KERANI", {}));
    EXPECT_FALSE(Child<QPushButton>(viewer, "btnLogoLoad")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(viewer, "btnLogoClear")->isEnabled());
}

TEST_F(ProfileEditorTest, TheIndustryCodeIsChosenFromTheClassification)
{
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        TLookupEdit* sic = form.IndustryCode();
        ASSERT_TRUE(sic->Lookup());
        // SetValue takes the code; the title comes from the lookup and the record receives only
        // the code.
        EXPECT_TRUE(sic->SetValue("62"));
        EXPECT_EQ(sic->DisplayText(), "Computer programming, consultancy and related activities");
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("SIC").AsString(), "62");
        ASSERT_TRUE(form.Save());
    }
    EXPECT_EQ(Stored("SIC"), "62");
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        EXPECT_EQ(form.IndustryCode()->Value(), "62");
        // Showing the stored code must not count as an edit, or just opening the profile would
        // leave changes to save.
        EXPECT_FALSE(form.Binder().Record()->Modified());
        // A finer code of the classification may be typed.
        EXPECT_TRUE(form.IndustryCode()->SetValue("62010"));
        ASSERT_TRUE(form.Save());
    }
    EXPECT_EQ(Stored("SIC"), "62010");
    TEF_Payroll_Profile viewer;
    viewer.Open(WithRights("KERANI", {}));
    // The viewer sees the code that was typed but cannot change it.
    EXPECT_EQ(viewer.IndustryCode()->Value(), "62010");
    EXPECT_FALSE(viewer.IndustryCode()->isEnabled());
}

TEST_F(ProfileEditorTest, TheRemarkStyleIsShownOnOpeningAndWrittenOnlyByAStyleButton)
{
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        // The style is written into the record directly, so the next opening has to work out the
        // state of the buttons from the text alone.
        form.Binder().Record()->SetFieldValue("RemarkMarkup", TVariant("color:#FF0000;font-weight:bold"));
        ASSERT_TRUE(form.Save());
    }
    TEF_Payroll_Profile form;
    form.Open(Admin());
    EXPECT_TRUE(form.Bold_Down());
    EXPECT_FALSE(form.Italic_Down());
    EXPECT_EQ(form.RemarkStyle().Font, QColor("#FF0000"));
    EXPECT_TRUE(Child<QPlainTextEdit>(form, "edRemark")->font().bold());
    // Pressing the buttons to match the text must not write the text back.
    EXPECT_FALSE(form.Binder().Record()->Modified());

    Child<QToolButton>(form, "btnItalic")->click();
    // Replaces the colour dialog, which would otherwise wait for a user.
    form.SetColorChooser([](const QColor&) { return QColor("#FFFF00"); });
    Child<QToolButton>(form, "btnBackgroundColor")->click();
    // The text has a fixed order, whatever the order of the clicks: the background comes first
    // although it was chosen after italic, and the colour and weight already stored are kept.
    EXPECT_EQ(form.Binder().Record()->GetFieldValue("RemarkMarkup").AsString(),
        "background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic");
    ASSERT_TRUE(form.Save());
    // Read and written again, the full style is unchanged, with both decorations kept in the one
    // property.
    EXPECT_EQ(TRemarkStyle::FromText("background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic;text-decoration:underline line-through").ToText(),
        "background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic;text-decoration:underline line-through");
}

TEST_F(ProfileEditorTest, TwoUsersSavingAtOnceTheSecondIsRefusedAndKeepsHisEdits)
{
    TEF_Payroll_Profile first;
    first.Open(Admin());
    TEF_Payroll_Profile second;
    // Both forms are open before the first save, so the second holds a row version that save makes
    // out of date.
    second.Open(Admin(OtherConnection()));

    Type(first, "Phone1", "03-1111 1111");
    ASSERT_TRUE(first.Save());

    Type(second, "Phone1", "03-2222 2222");
    // Also a field the first user left alone; it is refused with the rest and must not appear in
    // the table.
    Type(second, "Fax1", "03-3333 3333");
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(second.Binder().ChangedByAnotherUser());
    // One message for the whole refused save, although two fields were changed.
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts()[0].startsWith("Another user changed this record")) << Dialogs->Texts()[0].toStdString();
    EXPECT_EQ(Child<QLineEdit>(second, "edPhone1")->text(), "03-2222 2222");
    EXPECT_EQ(Child<QLineEdit>(second, "edFax1")->text(), "03-3333 3333");
    EXPECT_EQ(Stored("Phone1"), "03-1111 1111");
    EXPECT_NE(Stored("Fax1"), "03-3333 3333");
}

TEST_F(ProfileEditorTest, TheCompanyProfileCommandOpensTheFormAsADocument)
{
    // Notes which form is asked for and opens none. The command still counts as done with a null
    // window returned, so its outcome does not depend on one.
    class TRecordedDocuments : public TInterfacedObject, public virtual IAppDocuments {
    public:
        QWidget* OpenDocument(const QString& formId) override
        {
            Opened << formId;
            return nullptr;
        }
        QStringList Opened;
    };
    TCommandRegistry registry;
    registry.Add(std::make_shared<TCommand_Package>("{E0653098-62D0-4A0C-9CBB-B0FFA3AB497C}", "Tessaly.PayrollCommand.bpl"));
    const auto documents = std::make_shared<TRecordedDocuments>();
    // The id is given in small letters though it was added in capitals, so the registry must
    // compare ids without regard to case.
    const TCommandResult result = registry.Execute("{e0653098-62d0-4a0c-9cbb-b0ffa3ab497c}", documents);
    EXPECT_EQ(result.Outcome, TCommandOutcome::Done) << result.Message.toStdString();
    EXPECT_EQ(documents->Opened, QStringList { "Payroll.Profile.Entry" });
    // A command of another package is not among its exports.
    registry.Add(std::make_shared<TCommand_Package>("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}", "Tessaly.PayrollCommand.bpl"));
    EXPECT_EQ(registry.Execute("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}", documents).Outcome, TCommandOutcome::ExportAbsent);
    // Without the program's window it says so.
    EXPECT_EQ(registry.Execute("{E0653098-62D0-4A0C-9CBB-B0FFA3AB497C}").Outcome, TCommandOutcome::Failed);
}

} // namespace
