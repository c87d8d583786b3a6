// The framework's commands of the running program, offscreen, each through
// its real dialog or screen: the working date and the period screens that
// open on it, the users, groups and rights screens, backup and restore, a
// password changed, signing off and on, companies closed, made and opened
// again, the printer, the status bar and what the program is.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtGui/QScreen>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableView>

#include "App.Commands.h"
#include "App.Session.h"
#include "App.Settings.h"
#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "Lookup.CheckList.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "Grid.CheckList.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Company.Connection.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.Common.h"
#include "Progress.Window.h"
#include "Report.Printer.h"
#include "Report.Window.h"
#include "Shell.MainWindow.h"
#include "Shell.Office.Dialogs.h"
#include "Shell.Password.h"
#include "Shell.Window.Fixture.h"
#include "Password.h"

namespace {

const char* const kOfficeAdmin = "ADMIN";
const char* const kOfficePassword = "rahsia-123";

// A running program on a company of its own, its first start made.
class ShellOffice : public ShellWindow {
protected:
    void StartProgram(const QString& company, std::vector<TShellLogin> logins = {})
    {
        if (logins.empty())
            logins = { { kOfficeAdmin, "Administrator", kOfficePassword, kOfficePassword } };
        Dialogs = ShellScriptedSignIn(std::move(logins));
        Scripted = std::make_unique<TDialogsOverride>(Dialogs);
        Shell = std::make_unique<TShellApp>(TShellOptions { Dir->filePath(company), Dir->filePath(company + ".ini"), Dir->filePath("default.fdb") });
        Window = Shell->Start();
        ASSERT_TRUE(Window);
        Window->resize(TOffscreenKit::CaptureSize);
        Window->show();
        TOffscreenKit::ProcessEvents();
    }
    void TearDown() override
    {
        if (Window && Window->isVisible())
            Window->close();
        Shell.reset();
        Scripted.reset();
    }
    // Triggers a command as its menu item does, and lets what it left for
    // later run.
    void Run(const QString& command, const QString& caption = QStringLiteral("Command"))
    {
        Window->Trigger(command, caption);
        TOffscreenKit::ProcessEvents();
    }
    // Queues the next sign-ins, the scripted handler taking them in turn.
    void NextSignIns(std::vector<TShellLogin> logins) { ShellQueueSignIns(*Dialogs, std::move(logins)); }
    QWidget* Document(const QString& formId) const { return Window->Documents().Find(formId); }
    void Png(QWidget* w, const QString& name) const { EXPECT_FALSE(TOffscreenKit::SavePng(w, name).isEmpty()) << name.toStdString(); }
    // A dialog answered through its real widgets; the handler fills it and
    // the dialog closes as its OK button closes it.
    void OnDialog(const QString& name, std::function<void(QDialog&)> fill, const QString& png = QString())
    {
        Dialogs->OnDialog(name, [fill, png](QDialog& d) {
            d.resize(d.sizeHint().expandedTo(d.minimumSize()));
            fill(d);
            if (!png.isEmpty()) {
                EXPECT_FALSE(TOffscreenKit::SavePng(&d, png, d.size()).isEmpty()) << png.toStdString();
            }
            d.accept();
            return d.result() == QDialog::Accepted;
        });
    }

    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> Scripted;
    std::unique_ptr<TShellApp> Shell;
    TTessalyMainWindow* Window = nullptr;
};

// The row of a grid whose field holds the value (any case), or -1.
int OfficeRow(TGridView* grid, const QString& field, const QString& value)
{
    for (int row = 0; grid && row < grid->Model()->RowCount(); ++row)
        if (grid->Model()->Value(row, field).AsString().trimmed().compare(value, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

// A record of the list chosen as a click on its row chooses it.
bool OfficeChoose(QWidget* screen, const QString& code)
{
    auto* list = TOffscreenKit::Child<TGridView>(screen, "grdList");
    const int row = OfficeRow(list, QStringLiteral("Code"), code);
    if (row < 0)
        return false;
    list->Table()->setCurrentIndex(list->Model()->index(row, 0));
    TOffscreenKit::ProcessEvents();
    return true;
}

// The holder of the rights screen chosen in its box ("U|code", "G|code").
bool OfficeHolder(QWidget* screen, const QString& key)
{
    auto* box = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    const int at = box ? box->findData(key, Qt::UserRole, Qt::MatchFixedString) : -1;
    if (at < 0)
        return false;
    box->setCurrentIndex(at);
    emit box->activated(at);
    TOffscreenKit::ProcessEvents();
    return true;
}

TVariant OfficeRight(QWidget* screen, const QString& id, const char* field)
{
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    const int row = OfficeRow(grid, QStringLiteral("ID"), id);
    return row < 0 ? TVariant() : grid->Model()->Value(row, QLatin1String(field));
}

void OfficeGrant(QWidget* screen, const QString& id)
{
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    const int row = OfficeRow(grid, QStringLiteral("ID"), id);
    ASSERT_GE(row, 0);
    grid->Model()->SetValue(row, grid->Model()->ColumnOf(QStringLiteral("Granted")), TVariant(true));
}

TEST(ShellWorkingDate, ADateOutsideThePayYearsIsRefused)
{
    const struct {
        const char* Checks;
        TDateTime Date;
        bool Refused;
    } cases[] = {
        { "the month a clerk pays", TDateTime::EncodeDate(2024, 3, 31), false },
        { "the first pay year", TDateTime::EncodeDate(2000, 1, 1), false },
        { "the last pay year", TDateTime::EncodeDate(TPayrollProcessorFactory::LastPayYear, 12, 31), false },
        { "before the pay years", TDateTime::EncodeDate(1999, 12, 31), true },
        { "the year after it", TDateTime::EncodeDate(TPayrollProcessorFactory::LastPayYear + 1, 1, 1), true },
        { "a year a thousand too far", TDateTime::EncodeDate(3103, 3, 15), true },
    };
    for (const auto& c : cases) {
        const QString refusal = TShellWorkingDateDialog::Refusal(c.Date);
        EXPECT_EQ(!refusal.isEmpty(), c.Refused) << c.Checks;
        if (c.Refused) {
            EXPECT_TRUE(refusal.contains("2000") && refusal.contains(QString::number(TPayrollProcessorFactory::LastPayYear))) << refusal.toStdString();
        }
    }
}

TEST_F(ShellOffice, TheWorkingDateIsTheSessionsAndThePeriodScreensOpenOnIt)
{
    StartProgram("working-date.fdb");
    OnDialog(
        "fmWorkingDate", [](QDialog& d) { d.findChild<QDateEdit*>("deWorkingDate")->setDate(QDate(2024, 3, 31)); }, "working-date");
    Run(AppCommandID::WorkingDate);
    EXPECT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_TRUE(Window->windowTitle().contains("31/03/2024")) << Window->windowTitle().toStdString();
    EXPECT_EQ(Window->statusBar()->findChild<QLabel*>("lbStatus2")->text(), "31/03/2024");

    // The month-end wizard, pending payroll, CP39 and Borang A open on
    // March 2024, the yearly wages on 2024.
    // A report's tab is named by its menu item until it runs.
    const struct {
        const char* Command;
        const char* Caption;
        const char* Tab;
        const char* Year;
        const char* Month;
        const char* Png;
    } screens[] = {
        { "{4072B12D-C865-469B-8539-34A248E26D26}", "New Payroll - Final...", "Final Payroll Process", "edYear", "edMonth", "month-end" },
        { "{696E7576-FA68-4DE7-85B3-B4F732610C2D}", "Open Pending Payroll...", nullptr, nullptr, nullptr, "pending" },
        // A monthly return opens on the working month's rows, titled by it.
        { "{BB876471-E79D-4C95-9F17-4497AFB7D4C3}", "Print Income Tax CP 39...", "Income Tax CP 39 - Mar 2024", "edYear", "edMonth", "cp39" },
        { "{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}", "Print EPF Borang A...", "EPF Borang A - Mar 2024", "edYear", "edMonth", "borang-a" },
        { "{0FEA919C-6C54-4F70-83BB-782386350BC5}", "Print Yearly Payroll Report...", "Yearly Payroll Report", "edYear", nullptr, "yearly" },
    };
    for (const auto& s : screens) {
        const auto before = Window->Documents().Documents();
        Run(QString::fromLatin1(s.Command), QString::fromLatin1(s.Caption));
        QWidget* opened = nullptr;
        for (const QString& id : Window->Documents().Documents())
            if (!before.contains(id))
                opened = Window->Documents().Find(id);
        ASSERT_TRUE(opened) << s.Command << ": " << Dialogs->Texts().join(" | ").toStdString();
        if (s.Tab) {
            auto* tab = qobject_cast<QMdiSubWindow*>(opened->parentWidget());
            ASSERT_TRUE(tab) << s.Command;
            EXPECT_EQ(tab->windowTitle(), QLatin1String(s.Tab)) << s.Command;
        }
        Png(Window, QStringLiteral("working-date-%1").arg(QLatin1String(s.Png)));
        if (!s.Year) {
            // The pending items of the working date's month.
            EXPECT_TRUE(opened->windowTitle().contains("(03.2024)")) << opened->windowTitle().toStdString();
            continue;
        }
        auto* year = opened->findChild<QSpinBox*>(QLatin1String(s.Year));
        ASSERT_TRUE(year) << s.Command;
        EXPECT_EQ(year->value(), 2024) << s.Command;
        // The years a period screen takes are the pay years.
        EXPECT_EQ(year->maximum(), TPayrollProcessorFactory::LastPayYear) << s.Command;
        if (!s.Month)
            continue;
        auto* month = opened->findChild<QSpinBox*>(QLatin1String(s.Month));
        ASSERT_TRUE(month) << s.Command;
        EXPECT_EQ(month->value(), 3) << s.Command;
    }
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

// The working date a clerk sets is his in the company from then on: the
// program started again on it opens there, its title and the month-end
// wizard on March 2024.
TEST_F(ShellOffice, TheWorkingDateIsKeptForTheUserInTheCompanyAtTheNextStart)
{
    StartProgram("kept-date.fdb");
    OnDialog("fmWorkingDate", [](QDialog& d) { d.findChild<QDateEdit*>("deWorkingDate")->setDate(QDate(2024, 3, 31)); });
    Run(AppCommandID::WorkingDate);
    ASSERT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2024, 3, 31));
    Window->close();
    Shell.reset();
    Scripted.reset();

    StartProgram("kept-date.fdb", { { kOfficeAdmin, QString(), kOfficePassword, QString() } });
    EXPECT_EQ(TAppSession::WorkingDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_TRUE(Window->windowTitle().contains("31/03/2024")) << Window->windowTitle().toStdString();
    Run(QStringLiteral("{4072B12D-C865-469B-8539-34A248E26D26}"), QStringLiteral("New Payroll - Final..."));
    QWidget* wizard = nullptr;
    for (const QString& id : Window->Documents().Documents())
        if (QWidget* w = Window->Documents().Find(id); w && w->findChild<QSpinBox*>(QStringLiteral("edYear")))
            wizard = w;
    ASSERT_TRUE(wizard) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);
    EXPECT_EQ(wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 3);
}

// The administrator sets up a group and a clerk through the screens; the
// clerk's next sign-in holds what the screens granted.
TEST_F(ShellOffice, UsersGroupsAndRightsAreSetUpThroughTheirScreens)
{
    StartProgram("setup.fdb");
    Run(AppCommandID::UserGroups);
    QWidget* groups = Document("System.Group.Form");
    ASSERT_TRUE(groups) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edCode", "Clerks"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edDescription", "Payroll clerks"));
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnSave"));
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(OfficeChoose(groups, "clerks"));
    Png(Window, "user-groups");

    Run(AppCommandID::Users);
    QWidget* users = Document("System.User.Form");
    ASSERT_TRUE(users);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", "clerk1"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", "Nur Aisyah binti Kamal"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", "mula-2024!"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", "mula-2024!"));
    EXPECT_TRUE(TOffscreenKit::Child<QCheckBox>(users, "cbChangePassword")->isChecked()) << "a new user chooses his own at his first sign-in";
    TOffscreenKit::Child<TGridCheckList>(users, "clGroups")->SetCheckedValues({ TVariant(QStringLiteral("Clerks")) });
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    ASSERT_TRUE(OfficeChoose(users, "CLERK1"));
    EXPECT_EQ(TOffscreenKit::Child<TGridCheckList>(users, "clGroups")->CheckedValues(), std::vector<TVariant> { TVariant(QStringLiteral("Clerks")) });
    Png(Window, "users");
    // Two passwords that differ are refused in the system's words.
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", "satu-2024!"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", "dua-2024!"));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    EXPECT_EQ(Dialogs->Texts(), QStringList { LoadResString(rc_SignInPasswordsDiffer) });
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnCancel"));

    Run(AppCommandID::AccessRights);
    QWidget* rights = Document("System.AccessRight.Form");
    ASSERT_TRUE(rights);
    ASSERT_TRUE(OfficeHolder(rights, "G|Clerks"));
    EXPECT_FALSE(TOffscreenKit::Child<QWidget>(rights, "gbEmployees")->isVisible());
    TOffscreenKit::Child<QLineEdit>(rights, "edFilter")->setText("Payroll");
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnGrantAll"));
    TOffscreenKit::Child<QLineEdit>(rights, "edFilter")->clear();
    OfficeGrant(rights, QString::fromUtf16(ar_Maintain_Employee));
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    EXPECT_EQ(Dialogs->Texts().size(), 1) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(OfficeRight(rights, QString::fromUtf16(ar_Open_Payroll), "Granted").AsBoolean());
    EXPECT_FALSE(OfficeRight(rights, TAppUsers::MaintainRight(), "Granted").AsBoolean());
    // The filter showed "Not Allowed to View Payroll Dashboard": granting all
    // shown left that denial alone.
    EXPECT_FALSE(OfficeRight(rights, QString::fromUtf16(ar_NotAllowedViewPayrollDashboard), "Granted").AsBoolean());
    Png(Window, "access-rights-group");
    ASSERT_TRUE(OfficeHolder(rights, "U|clerk1"));
    EXPECT_TRUE(TOffscreenKit::Child<QWidget>(rights, "gbEmployees")->isVisible());
    EXPECT_FALSE(OfficeRight(rights, QString::fromUtf16(ar_Open_Payroll), "Granted").AsBoolean()) << "his own rights: none yet";
    EXPECT_EQ(OfficeRight(rights, QString::fromUtf16(ar_Open_Payroll), "Through").AsString(), "Clerks");
    EXPECT_EQ(OfficeRight(rights, TAppUsers::MaintainRight(), "Through").AsString(), "");
    Png(Window, "access-rights-user");
    // His employees are chosen beside his rights, once he works with some.
    auto* employees = TOffscreenKit::Child<TLookupCheckList>(rights, "HR_Employee");
    EXPECT_FALSE(employees->isEnabled()) << "every employee";
    TOffscreenKit::Child<QRadioButton>(rights, "rbSomeEmployees")->setChecked(true);
    EXPECT_TRUE(employees->isEnabled());
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnCancel"));

    // His session, as his next sign-in makes it.
    const auto clerk = TDataSnapSession::Open(TPayrollCompanyConnection::Of(*Shell->Company()), QStringLiteral("clerk1"));
    EXPECT_TRUE(TAccessRight(clerk).HasRight(QString::fromUtf16(ar_Open_Payroll)));
    EXPECT_TRUE(TAccessRight(clerk).HasRight(QString::fromUtf16(ar_Maintain_Employee)));
    EXPECT_FALSE(TAccessRight(clerk).HasRight(TAppUsers::MaintainRight()));
    EXPECT_TRUE(TAppUsers::Setting(TPayrollCompanyConnection::Of(*Shell->Company()), QStringLiteral("clerk1")).ChangePassword);
}

// The company backed up holds a trigger of nobody's making: the restored
// copy does not keep it, and the question after the restore names it; the
// company holding it, opened again, loses it then, saying so.
TEST_F(ShellOffice, ABackupIsRestoredIntoANewCompanyThatThenOpens)
{
    StartProgram("backup.fdb");
    TPayrollCompanyConnection::Of(*Shell->Company())->ExecuteDDL("CREATE TRIGGER T_NOTE FOR SY_PROFILE BEFORE UPDATE AS BEGIN END");
    TPayrollCompanyConnection::Of(*Shell->Company())->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Maju Jaya Sdn Bhd'");
    auto texts = std::make_shared<TProgressTextSink>();
    const auto previous = TProgressWindows::SetFactory([texts]() -> std::shared_ptr<IProgressSink> { return texts; });

    const QString backup = Dir->filePath("maju-jaya.fbk");
    Dialogs->AnswerFile(backup);
    Run(AppCommandID::Backup);
    ASSERT_TRUE(QFileInfo::exists(backup)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(QFile::permissions(backup) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(Dialogs->Texts().back().contains(backup)) << Dialogs->Texts().back().toStdString();
    EXPECT_TRUE(texts->Captions.front().contains("Backing up"));
    EXPECT_FALSE(texts->Texts.isEmpty());
    EXPECT_EQ(Dialogs->FilesProposed().back(), QStringLiteral("backup-%1.fbk").arg(TAppSession::WorkingDate().ToDate().toString("yyyy-MM-dd")));

    // Never over the company open now.
    OnDialog("fmRestore", [&](QDialog& d) {
        d.findChild<QLineEdit*>("edBackup")->setText(backup);
        d.findChild<QLineEdit*>("edTarget")->setText(TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName());
    });
    Run(AppCommandID::Restore, QStringLiteral("Restore..."));
    EXPECT_TRUE(Dialogs->Texts().back().contains("never over the one you work in")) << Dialogs->Texts().back().toStdString();
    // The refusal after the command's name, never its key.
    EXPECT_TRUE(Dialogs->Texts().back().startsWith("Restore could not be run: ")) << Dialogs->Texts().back().toStdString();
    EXPECT_FALSE(Dialogs->Texts().back().contains(u'{')) << Dialogs->Texts().back().toStdString();

    const QString copy = Dir->filePath("maju-jaya-copy.fdb");
    OnDialog(
        "fmRestore",
        [&](QDialog& d) {
            d.findChild<QLineEdit*>("edBackup")->setText(backup);
            d.findChild<QLineEdit*>("edTarget")->setText(copy);
        },
        "restore");
    NextSignIns({ { kOfficeAdmin, "", kOfficePassword, "" } });
    Dialogs->Answer(qb_Yes);
    Run(AppCommandID::Restore);
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName(), copy) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Dialogs->Texts().contains(FormatResString(rc_RestoreDoneRemoved, { copy, QStringLiteral("trigger T_NOTE on SY_PROFILE") })))
        << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Window->windowTitle().contains("Syarikat Maju Jaya Sdn Bhd"));
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->Open("SELECT COUNT(*) FROM SY_USER")->Field(0)->AsInteger(), 1);
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->Open("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'T_NOTE'")->Field(0)->AsInteger(), 0);
    EXPECT_TRUE(texts->Captions.back().contains("Restoring"));
    TProgressWindows::SetFactory(previous);

    const QString original = Dir->filePath("backup.fdb");
    NextSignIns({ { kOfficeAdmin, "", kOfficePassword, "" } });
    ASSERT_TRUE(Shell->SwitchCompany(original, false)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Dialogs->Texts().contains(FormatResString(rc_CompanyForeignObjectsRemoved, { original, QStringLiteral("trigger T_NOTE on SY_PROFILE") })))
        << Dialogs->Texts().join(" | ").toStdString();
}

TEST_F(ShellOffice, APasswordIsChangedAndAnotherUserSignsOnAfterTheFirstSignsOff)
{
    StartProgram("log-off.fdb");
    // His own password: the current one asked, a short one refused first.
    auto attempts = std::make_shared<int>(0);
    Dialogs->OnForm(kChangePasswordFormID, [attempts](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TPasswordRequest>(element);
        request->Current = kOfficePassword;
        request->Password = request->Confirmation = ++*attempts == 1 ? QStringLiteral("pendek") : QStringLiteral("baharu-2024!");
        return true;
    });
    Run(AppCommandID::ChangePassword);
    EXPECT_EQ(*attempts, 2);
    EXPECT_EQ(Dialogs->Texts(), QStringList({ FormatResString(rc_SignInShortPassword, { "8" }), FormatResString(rc_PasswordChanged, { "ADMIN" }) }));

    // A clerk without the right to maintain users.
    const auto connection = TPayrollCompanyConnection::Of(*Shell->Company());
    connection->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, 'CLERK1', 'Clerk', ?, 1)",
        { connection->NextValue("SY_USER"), TPasswordHash::Make("kerani-2024!") });
    NextSignIns({ { "clerk1", "", "kerani-2024!", "" } });
    Run(AppCommandID::LogOff);
    EXPECT_EQ(TAppSession::Current()->User(), "CLERK1");
    EXPECT_TRUE(Window->windowTitle().contains("CLERK1"));
    const auto before = Dialogs->Texts().size();
    Run(AppCommandID::Users);
    ASSERT_EQ(Dialogs->Texts().size(), before + 1);
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(TAppUsers::MaintainRight()) }));
    EXPECT_FALSE(Document("System.User.Form"));
    // Nor to restore a backup: told before the dialog asks for anything.
    auto restoreAsked = std::make_shared<bool>(false);
    Dialogs->OnDialog("fmRestore", [restoreAsked](QDialog&) { return *restoreAsked = true, false; });
    Run(AppCommandID::Restore);
    EXPECT_FALSE(*restoreAsked);
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(TAppUsers::RestoreRight()) }));

    // Nobody signing in at a log off ends the program.
    NextSignIns({});
    Run(AppCommandID::LogOff);
    EXPECT_FALSE(Window->isVisible());
}

// A clerk holding Maintain Employee and nothing of loans: the loan commands'
// menu items are offered disabled, saying why; run all the same (a tile, a
// key), each is refused in words before anything of it opens, the report's
// as plainly as the screen's, naming no processor; what he holds opens.
TEST_F(ShellOffice, ACommandWhoseRightTheUserLacksIsRefusedBeforeItsScreenOpens)
{
    StartProgram("rights.fdb");
    const auto connection = TPayrollCompanyConnection::Of(*Shell->Company());
    connection->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, 'CLERK1', 'Clerk', ?, 1)",
        { connection->NextValue("SY_USER"), TPasswordHash::Make("kerani-2024!") });
    connection->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, 'CLERK1', 'AC', ?, 255)",
        { connection->NextValue("SY_USER_RIGHT"), QString::fromUtf16(ar_Maintain_Employee) });
    NextSignIns({ { "clerk1", "", "kerani-2024!", "" } });
    Run(AppCommandID::LogOff);
    ASSERT_EQ(TAppSession::Current()->User(), "CLERK1");

    const auto item = [&](const char16_t* command) -> QAction* {
        for (QAction* a : Window->MenuItems())
            if (a->data().toString().compare(QString::fromUtf16(command), Qt::CaseInsensitive) == 0)
                return a;
        return nullptr;
    };
    const auto noRight = [](const char16_t* right) {
        return FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(right)) });
    };
    EXPECT_EQ(noRight(ar_Maintain_Loan), "You have no right to Maintain Loan");
    for (const char16_t* command : { ar_Maintain_Loan, ar_Print_Loan_Repayment_History }) {
        QAction* action = item(command);
        ASSERT_TRUE(action);
        EXPECT_FALSE(action->isEnabled());
        EXPECT_EQ(action->statusTip(), noRight(command));
    }
    ASSERT_TRUE(item(ar_Maintain_Employee));
    EXPECT_TRUE(item(ar_Maintain_Employee)->isEnabled());
    // The program's own commands of a right are offered so too: the users'
    // screens (Maintain Users, User Groups and Access Rights), a backup
    // and a restore.
    const struct {
        QString Command, Right;
    } own[] = { { AppCommandID::Users, TAppUsers::MaintainRight() }, { AppCommandID::UserGroups, TAppUsers::MaintainRight() },
        { AppCommandID::AccessRights, TAppUsers::MaintainRight() }, { AppCommandID::Backup, TAppUsers::BackupRight() },
        { AppCommandID::Restore, TAppUsers::RestoreRight() } };
    for (const auto& o : own) {
        QAction* action = item(reinterpret_cast<const char16_t*>(o.Command.utf16()));
        ASSERT_TRUE(action) << o.Command.toStdString();
        EXPECT_FALSE(action->isEnabled()) << o.Command.toStdString();
        EXPECT_EQ(action->statusTip(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(o.Right) }));
    }
    QMenu* setup = Window->TopLevelMenu("Setup");
    ASSERT_TRUE(setup);
    setup->adjustSize();
    EXPECT_FALSE(TOffscreenKit::SavePng(setup, QStringLiteral("Shell.Clerk.Menu.Setup"), setup->sizeHint()).isEmpty());
    QMenu* loans = Window->TopLevelMenu("Loan");
    ASSERT_TRUE(loans);
    loans->adjustSize();
    EXPECT_FALSE(TOffscreenKit::SavePng(loans, QStringLiteral("Shell.Clerk.Menu.Loan"), loans->sizeHint()).isEmpty());

    const QStringList before = Window->Documents().Documents();
    const auto told = Dialogs->Texts().size();
    Run(QString::fromUtf16(ar_Maintain_Loan), "Maintain Loan...");
    Run(QString::fromUtf16(ar_Print_Loan_Repayment_History), "Print Loan Repayment History...");
    ASSERT_EQ(Dialogs->Texts().size(), told + 2) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Dialogs->Texts().mid(int(told)), QStringList({ noRight(ar_Maintain_Loan), noRight(ar_Print_Loan_Repayment_History) }));
    EXPECT_EQ(Window->Documents().Documents(), before);
    Png(Window, "Shell.Clerk.Home");
    Run(QString::fromUtf16(ar_Maintain_Employee), "Maintain Employee...");
    EXPECT_EQ(Dialogs->Texts().size(), told + 2) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_GT(Window->Documents().Documents().size(), before.size());
    Png(Window, "Shell.Clerk.Employee");
}

TEST_F(ShellOffice, ACompanyClosedLeadsToTheChoiceOfTheNextAndTheRecentOnesAreOffered)
{
    StartProgram("first.fdb");
    const QString first = TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName();
    // A new company: its first start asks for its administrator.
    const QString second = Dir->filePath("second.fdb");
    OnDialog(
        "fmCompany", [&](QDialog& d) { d.findChild<QLineEdit*>("edCompany")->setText(second); }, "new-company");
    NextSignIns({ { "BOSS", "Tan Ah Kow", "ketua-2024!", "ketua-2024!" } });
    Run(AppCommandID::NewCompany);
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName(), second) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Window->windowTitle().contains("BOSS"));

    // Closed, the choice offers both, the last first; the first is chosen.
    // While it stands the window's timers run on (a clerk may leave it
    // open): none of them reads the company closed.
    OnDialog(
        "fmCompany",
        [&](QDialog& d) {
            QEventLoop waiting;
            QTimer::singleShot(1200, &waiting, &QEventLoop::quit);
            waiting.exec();
            auto* recent = d.findChild<QListWidget*>("lwRecent");
            ASSERT_EQ(recent->count(), 2);
            EXPECT_EQ(recent->item(0)->text(), second);
            recent->setCurrentRow(1);
        },
        "close-company-choice");
    NextSignIns({ { kOfficeAdmin, "", kOfficePassword, "" } });
    Run(AppCommandID::CloseCompany);
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName(), first) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Window->windowTitle().contains("ADMIN"));

    // Leaving the choice ends the program.
    Dialogs->OnDialog("fmCompany", [](QDialog& d) {
        d.findChild<QPushButton*>("btnExit")->click();
        return false;
    });
    Run(AppCommandID::CloseCompany);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(ShellOffice, AboutPrintSetupAndTheStatusBar)
{
    StartProgram("about.fdb");
    QString about;
    OnDialog(
        "fmAbout", [&](QDialog& d) { about = d.findChild<QLabel*>("lbAbout")->text(); }, "about");
    Run(AppCommandID::About);
    EXPECT_TRUE(about.contains("Tessaly") && about.contains("about.fdb") && about.contains("ADMIN")) << about.toStdString();

    TReportPrinter::SetName("Pejabat HP LaserJet");
    OnDialog(
        "fmPrintSetup",
        [](QDialog& d) {
            auto* printers = d.findChild<QComboBox*>("cbPrinter");
            EXPECT_EQ(printers->currentText(), "Pejabat HP LaserJet") << "the printer chosen before stays shown";
            printers->setCurrentIndex(0);
        },
        "print-setup");
    Run(AppCommandID::PrintSetup);
    EXPECT_EQ(TReportPrinter::Name(), "");

    EXPECT_TRUE(Window->statusBar()->isVisible());
    Run(AppCommandID::StatusBar);
    EXPECT_FALSE(Window->statusBar()->isVisible());
    EXPECT_FALSE(TAppSettings::Open(Dir->filePath("about.fdb.ini"))->value("Window/StatusBar").toBool());
    Run(AppCommandID::StatusBar);
    EXPECT_TRUE(Window->statusBar()->isVisible());
}

// A company file another program has open is refused in words that say so
// and where a company several people use goes, never as a file that is no
// company; the company open stays.
TEST_F(ShellOffice, ACompanyFileAnotherProgramHoldsIsToldSo)
{
    StartProgram("own.fdb");
    QTemporaryDir home;
    const QString held = Dir->filePath("held.fdb");
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QStringLiteral(TESSALY_PROGRAM), { held });
    ASSERT_TRUE(other.waitForStarted(10000));
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("company database:") && waited.elapsed() < 60000 && other.state() == QProcess::Running) {
        other.waitForReadyRead(200);
        said += other.readAll();
    }
    ASSERT_TRUE(said.contains("company database:")) << said.toStdString();

    const QString own = TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName();
    OnDialog("fmCompany", [&](QDialog& d) { d.findChild<QLineEdit*>("edCompany")->setText(held); });
    Run(AppCommandID::OpenCompany);
    other.terminate();
    if (!other.waitForFinished(15000))
        other.kill();
    EXPECT_EQ(TPayrollCompanyConnection::Of(*Shell->Company())->DatabaseName(), own);
    ASSERT_FALSE(Dialogs->Texts().isEmpty());
    const QString told = Dialogs->Texts().back();
    EXPECT_EQ(told.toStdString(), FormatResString(rc_CompanyFileInUse, { held }).toStdString());
    EXPECT_FALSE(told.contains("not a Tessaly company")) << told.toStdString();
    const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Error, told);
    Png(box.get(), "Shell.CompanyFileInUse");
}

} // namespace
