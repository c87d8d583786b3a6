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

#include "App.Command.h"
#include "DB.Firebird.h"
#include "DataSnap.ProfileRules.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "Payroll.Profile.EF.h"
#include "Payroll.Seed.h"
#include "Screens.Golden.h"
#include "Secret.h"
#include "Widget.Snapshot.h"

namespace {

// A distinctive value, typed once and then searched for in the stored row, the snapshots and the
// dialog texts.
const char kProfilePassword[] = "Pw-7f3kQ!z";

// Share operations recorded, links made up.
class TProfileFakeShares : public IProfileDriveShares {
public:
    bool SignIn() override
    {
        // Recorded before the answer is given, so a refused sign-in shows up in Calls too.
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
        // The company is part of the recorded text, so a test can check which name the form passed
        // along with the folder.
        Calls << "Protected " + path + " " + company;
        return "https://drive.example/s/restricted";
    }
    void DeleteProtectedFolderShare(const QString& path, const QString& company) override { Calls << "Delete " + path + " " + company; }
    // Calls grows for the life of the object; a test clears it between steps to see one step's
    // calls alone.
    QStringList Calls;
    bool SignedIn = true;
};

class ProfileEditorTest : public ::testing::Test {
protected:
    // The application object comes first because widgets need it. The key file's path is put in
    // the environment before the company is created and before any form opens. The database is
    // then shared by all tests of the suite, so what one test saves the next one finds; tests that
    // depend on a column set it themselves or read it with Stored.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        KeyDir = new QTemporaryDir();
        qputenv("TESSALY_SECRET_KEY_FILE", KeyDir->filePath("secret.key").toLocal8Bit());
        Seed = new TPayrollSeed("profile.fdb");
    }
    // The company goes before the directory, whose destructor removes the files in it, and the
    // variable is cleared last.
    static void TearDownTestSuite()
    {
        delete Seed;
        delete KeyDir;
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    // The default argument is evaluated at each call, so it sees the Seed made by SetUpTestSuite
    // and not the null it starts with.
    static IDataSnapBrokerPtr Admin(const IDBConnectionPtr& db = Seed->Db) { return TDataSnapBroker::New(db, TDataSnapSession::Open(db, "ADMIN")); }
    // Builds the session from the given rights instead of opening it from the database, so a test
    // can combine any user name with any rights.
    static IDataSnapBrokerPtr WithRights(const QString& user, QHash<QString, int> rights)
    {
        return TDataSnapBroker::New(Seed->Db, std::make_shared<TDataSnapSession>(user, std::move(rights)));
    }
    // A second connection to the same database file. Firebird shows it only committed changes, so
    // it serves both as another user and as proof that a save was really committed.
    static IDBConnectionPtr OtherConnection() { return TFBDatabase::Open(TDBConnectionParams::FromSettings(Seed->Db->DatabaseName())); }
    // Reads one column of the first profile row past the form. The column name goes into the SQL
    // text as it is, so it must be a literal column name. NULL comes back as a null string, which
    // compares equal to an empty one.
    static QString Stored(const char* column)
    {
        const auto r = Seed->Db->Open(QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(QLatin1String(column)));
        return r->Field(0)->IsNull() ? QString() : r->Field(0)->AsString();
    }
    template <class W>
    static W* Child(QWidget& form, const char* name)
    {
        // Both name and type must match. A miss is reported with the widget's name and gives null.
        W* w = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // setText does not emit editingFinished, which Qt sends only on Enter or loss of focus, so it
    // is emitted by hand to imitate a user leaving the field. City, for example, goes to the
    // widget edCity.
    static void Type(TEF_Payroll_Profile& form, const char* field, const QString& text)
    {
        auto* edit = Child<QLineEdit>(form, (QByteArray("ed") + field).constData());
        edit->setText(text);
        emit edit->editingFinished();
    }

    static QTemporaryDir* KeyDir;
    static TPayrollSeed* Seed;
    // Made anew for each test, so the dialog texts counted in a test are its own.
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    // Must stay below Dialogs: members are initialised in order, and this one takes the pointer.
    // It is also destroyed first, which ends the override while the dialogs still exist.
    TDialogsOverride Scope { Dialogs };
};
QTemporaryDir* ProfileEditorTest::KeyDir = nullptr;
TPayrollSeed* ProfileEditorTest::Seed = nullptr;

TEST_F(ProfileEditorTest, WhatIsTypedOnEveryPageComesBackAndThePasswordNeverShowsInTheClear)
{
    {
        // The first form lives in its own block, so it is gone before the second one reads the
        // record.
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
        // The picture is 40 by 20, twice as wide as high, so a distorted or unscaled display would
        // show in the size check further down.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        // The picture is put straight into the record as PNG bytes, without going through a file
        // dialog.
        form.Binder().Record()->SetFieldValue("Logo", TVariant(png));
        Child<QCheckBox>(form, "cbSMTP_URI_UseTLS")->setChecked(true);
        Child<QCheckBox>(form, "cbMultiApproval")->setChecked(true);
        Child<QComboBox>(form, "cbTimeZone")->setCurrentText("Asia/Kuala_Lumpur");
        // On failure the texts of the dialogs are printed, since they say why the save was
        // refused.
        ASSERT_TRUE(form.Save()) << Dialogs->Texts().join(" | ").toStdString();
        // After the save the form shows the record as read back: the
        // password as the mask.
        EXPECT_EQ(form.Binder().Record()->GetFieldValue("SMTP_URI_Passwd").AsString(), TSecret::Mask);
    }
    TEF_Payroll_Profile back;
    // Opened over another connection, so the values can only come from the committed row.
    back.Open(Admin(OtherConnection()));
    EXPECT_EQ(Child<QLineEdit>(back, "edCompanyName")->text(), "Syarikat Contoh Sdn Bhd");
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
    // 40 by 20 enlarged four times gives 160 by 80.
    EXPECT_EQ(shown.size(), QSize(160, 80));
    // Only the first three characters are compared, so a stored value with trailing zeros, such as
    // 0.50, passes as well.
    EXPECT_EQ(Stored("HRDFRate").toStdString().substr(0, 3), "0.5");

    // The password: masked on screen, never in the record, the stored row,
    // a snapshot or anything the user was told.
    auto* password = Child<QLineEdit>(back, "edSMTP_URI_Passwd");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), TSecret::Mask);
    // The mail settings share one column. Finding the host there while the password is absent
    // shows that the text was written and that the password in it is not in the clear.
    EXPECT_FALSE(Stored("SMTP_URI").contains(kProfilePassword));
    EXPECT_TRUE(Stored("SMTP_URI").contains("smtp.contoh.my"));
    QString snapshot = WidgetTreeText(&back);
    // Each page is also walked by itself, so the search covers the pages that are not in front.
    for (int i = 0; i < back.Pages()->count(); ++i)
        snapshot += WidgetTreeText(back.Pages()->widget(i));
    EXPECT_FALSE(snapshot.contains(kProfilePassword));
    // Even the mask must not appear: the snapshot writes its own marker in place of the field's
    // text.
    EXPECT_FALSE(snapshot.contains(TSecret::Mask));
    EXPECT_TRUE(snapshot.contains("QLineEdit edSMTP_URI_Passwd \"[masked]\"")) << snapshot.toStdString();
    for (const QString& told : Dialogs->Texts())
        EXPECT_FALSE(told.contains(kProfilePassword));

    // Saving again without touching the password keeps the stored one.
    const QString storedURI = Stored("SMTP_URI");
    // Another field is changed so that the save has something to write. If the mask were taken for
    // a new password, or the old one were protected afresh with a different result, the stored
    // text would no longer be identical.
    Type(back, "City", "Klang");
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(Stored("SMTP_URI"), storedURI);
    EXPECT_EQ(Stored("City"), "Klang");
}

TEST_F(ProfileEditorTest, EveryPageAsItLooks)
{
    {
        // The pages' fields and captions, before any record is read.
        TEF_Payroll_Profile bare;
        // No broker is opened here, so the text depends on the form's layout and not on what
        // earlier tests saved.
        EXPECT_TRUE(ScreenMatchesGolden("company-profile.txt", WidgetTreeText(&bare)));
        for (int i = 0; i < bare.Pages()->count(); ++i) {
            // The page's name without its two leading characters, in lower case, becomes part of
            // the golden file's name.
            const QString name = bare.Pages()->widget(i)->objectName().mid(2).toLower();
            EXPECT_TRUE(ScreenMatchesGolden("company-profile-" + name + ".txt", WidgetTreeText(bare.Pages()->widget(i))));
        }
    }
    TEF_Payroll_Profile form;
    form.Open(Admin());
    QTabWidget* pages = form.Pages();
    QStringList captured;
    for (int i = 0; i < pages->count(); ++i) {
        // Hidden pages are left out, so the list compared at the end checks which pages an
        // administrator sees, and in what order.
        if (!pages->isTabVisible(i))
            continue;
        // The page must be in front before the capture, as the picture is taken of the whole form.
        pages->setCurrentIndex(i);
        const QString name = pages->widget(i)->objectName().mid(2).toLower();
        EXPECT_FALSE(TOffscreenKit::SavePng(&form, "company-profile-" + name, QSize(900, 720)).isEmpty()) << name.toStdString();
        captured << name;
    }
    EXPECT_EQ(captured.join(' '), "general epf tax socso hrdf zakat tabunghaji officer dealer emailsettings cloud veskdrive");
}

TEST_F(ProfileEditorTest, TheDrivePageFollowsTheProfileRightNotTheUsersName)
{
    const QString right = QString::fromUtf16(ar_Maintain_Company_Profile);
    // The same two names appear with and without the right, so a form that looked at the name
    // would fail at least one case. The remark's style must follow the same right.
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
        // A new form for each case, so no page visibility carries over from the one before.
        TEF_Payroll_Profile form;
        form.Open(WithRights(c.user, c.rights));
        EXPECT_EQ(form.DrivePageShown(), c.shown) << c.user;
        EXPECT_EQ(form.RemarkMarkup_Enabled(), c.shown) << c.user;
    }
}

TEST_F(ProfileEditorTest, TheDriveSwitchSharesWhatIsMissingAndAsksBeforeUnsharing)
{
    // Starts half shared: one link present, the other NULL. The switch therefore reads as on,
    // while an update is still on offer for the missing link.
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
    // One link was missing, so there is one sign-in and one share; the link already present is not
    // made again.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "Protected /Apps/tessaly-restricted " + Stored("CompanyName") }));
    EXPECT_FALSE(form.UpdateAvailable());
    EXPECT_EQ(form.Binder().Record()->GetFieldValue("URL_Restricted").AsString(), "https://drive.example/s/restricted");

    // Switching off and answering Cancel changes nothing.
    shares->Calls.clear();
    // The answer has to be given beforehand, because the question is asked while setChecked is
    // still running.
    Dialogs->Answer(qb_Cancel);
    Child<QCheckBox>(form, "tgDrive")->setChecked(false);
    EXPECT_TRUE(shares->Calls.isEmpty());
    EXPECT_TRUE(form.DriveOn());
    // Both links are still there: the one set at the start and the one Update added.
    EXPECT_EQ(form.SharedFolders().size(), 2);

    // Answering OK: the restricted share is deleted; the open folder's link
    // is only forgotten (its share stays on the server).
    Dialogs->Answer(qb_OK);
    // Cancel must have put the box back to checked, since setChecked(false) on an unchecked box
    // emits nothing and no question would follow.
    Child<QCheckBox>(form, "tgDrive")->setChecked(false);
    // Two sign-ins but a single delete: nothing is asked of the server for the open folder beyond
    // signing in.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "SignIn", "Delete /Apps/tessaly-restricted " + Stored("CompanyName") }));
    EXPECT_FALSE(form.DriveOn());
    EXPECT_TRUE(form.SharedFolders().isEmpty());
    // The row is checked after a save, which writes the cleared links to the database.
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(Stored("URL_Quarvel"), "");
    EXPECT_EQ(Stored("URL_Restricted"), "");

    // A sign-in that gets no credential changes nothing.
    shares->SignedIn = false;
    shares->Calls.clear();
    form.Update(true);
    // Both links are now missing, so two sign-ins are tried, against one in the first update.
    // Neither is followed by a share call, and no link is set.
    EXPECT_EQ(shares->Calls, QStringList({ "SignIn", "SignIn" }));
    EXPECT_TRUE(form.SharedFolders().isEmpty());
}

TEST_F(ProfileEditorTest, TheRemarkStyleIsShownOnOpeningAndWrittenOnlyByAStyleButton)
{
    {
        TEF_Payroll_Profile form;
        form.Open(Admin());
        // The style is stored through the record first, so the second form has to derive its
        // buttons and font from saved text.
        form.Binder().Record()->SetFieldValue("RemarkMarkup", TVariant("color:#FF0000;font-weight:bold"));
        ASSERT_TRUE(form.Save());
    }
    TEF_Payroll_Profile form;
    form.Open(Admin());
    EXPECT_TRUE(form.Bold_Down());
    EXPECT_FALSE(form.Italic_Down());
    EXPECT_EQ(form.RemarkStyle().Font, QColor("#FF0000"));
    EXPECT_TRUE(Child<QPlainTextEdit>(form, "edRemark")->font().bold());
    // Showing the style must not count as an edit, or merely opening the form would leave it with
    // changes to save.
    EXPECT_FALSE(form.Binder().Record()->Modified());

    Child<QToolButton>(form, "btnItalic")->click();
    // Replaces the colour dialog with a fixed answer; it must be set before the button is clicked.
    form.SetColorChooser([](const QColor&) { return QColor("#FFFF00"); });
    Child<QToolButton>(form, "btnBackgroundColor")->click();
    // The stored colour and bold survive, and the parts come in a fixed order: the background
    // stands first although it was chosen last.
    EXPECT_EQ(form.Binder().Record()->GetFieldValue("RemarkMarkup").AsString(),
        "background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic");
    ASSERT_TRUE(form.Save());
    // Text to style and back must be lossless, including two decorations sharing one property.
    EXPECT_EQ(TRemarkStyle::FromText("background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic;text-decoration:underline line-through").ToText(),
        "background-color:#FFFF00;color:#FF0000;font-weight:bold;font-style:italic;text-decoration:underline line-through");
}

TEST_F(ProfileEditorTest, TwoUsersSavingAtOnceTheSecondIsRefusedAndKeepsHisEdits)
{
    TEF_Payroll_Profile first;
    first.Open(Admin());
    TEF_Payroll_Profile second;
    // Both forms read the row before either saves, so the second holds an outdated copy once the
    // first is written.
    second.Open(Admin(OtherConnection()));

    Type(first, "Phone1", "03-1111 1111");
    ASSERT_TRUE(first.Save());

    Type(second, "Phone1", "03-2222 2222");
    Type(second, "Fax1", "03-3333 3333");
    // The refusal covers the whole record: Fax1 is not written either, although the first user
    // never touched it.
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(second.Binder().ChangedByAnotherUser());
    // Asserted, not just expected, because the next line reads the first text.
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts()[0].startsWith("Another user changed this record")) << Dialogs->Texts()[0].toStdString();
    // The refused form keeps what was typed instead of reloading the row, so the user does not
    // lose his work.
    EXPECT_EQ(Child<QLineEdit>(second, "edPhone1")->text(), "03-2222 2222");
    EXPECT_EQ(Child<QLineEdit>(second, "edFax1")->text(), "03-3333 3333");
    EXPECT_EQ(Stored("Phone1"), "03-1111 1111");
    EXPECT_NE(Stored("Fax1"), "03-3333 3333");
}

TEST_F(ProfileEditorTest, TheCompanyProfileCommandOpensTheFormAsADocument)
{
    // Stands in for the program's window and notes the form asked for. It returns null, and the
    // command must still report Done.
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
    // The key is given in lower case although it was added in upper case, so the lookup must
    // ignore case.
    const TCommandResult result = registry.Execute("{e0653098-62d0-4a0c-9cbb-b0ffa3ab497c}", documents);
    EXPECT_EQ(result.Outcome, TCommandOutcome::Done) << result.Message.toStdString();
    EXPECT_EQ(documents->Opened, QStringList { "Payroll.Profile.Entry" });
    // The package serves that command alone.
    registry.Add(std::make_shared<TCommand_Package>("{6DB0D850-6074-43CC-B561-97DA64FC493B}", "Tessaly.PayrollCommand.bpl"));
    // The package itself is the same, so the outcome shows that it exports nothing under this
    // second key.
    EXPECT_EQ(registry.Execute("{6DB0D850-6074-43CC-B561-97DA64FC493B}", documents).Outcome, TCommandOutcome::ExportAbsent);
    // Without the program's window it says so.
    EXPECT_EQ(registry.Execute("{E0653098-62D0-4A0C-9CBB-B0FFA3AB497C}").Outcome, TCommandOutcome::Failed);
}

} // namespace
