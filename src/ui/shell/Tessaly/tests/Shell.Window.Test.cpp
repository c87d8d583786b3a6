// The program's start-up to its main window, offscreen, with a scripted
// sign-in: the window, its menu and tiles, and what each of them does.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>

#include "App.Command.h"
#include "App.ResStr.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.Settings.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Option.Dialog.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Company.Connection.h"
#include "Payroll.DB.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "App.Clock.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Upgrade.h"
#include "Payroll.AppCommands.h"
#include "Payroll.Menu.XML.h"
#include "Payroll.Setup.Commands.h"
#include "Shell.App.h"
#include "Shell.MainWindow.h"
#include "Shell.Office.Dialogs.h"
#include "Shell.Password.h"
#include "Shell.SignIn.h"
#include "App.Commands.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"
#include "Report.Window.h"
#include "UI.Icons.h"
#include "Shell.Window.Fixture.h"

namespace {

// A draw of the window with a menu of its bar open over it.
QImage ShellWindowWithMenuOpen(TTessalyMainWindow* window, QMenu* menu, QAction* title)
{
    QImage image = TOffscreenKit::Capture(window);
    const QRect at = window->menuBar()->actionGeometry(title);
    menu->popup(window->menuBar()->mapToGlobal(at.bottomLeft()));
    TOffscreenKit::ProcessEvents();
    const QImage popup = menu->grab().toImage();
    QPainter p(&image);
    p.drawImage(window->mapFromGlobal(menu->pos()), popup);
    p.end();
    menu->hide();
    return image;
}

} // namespace

// Message boxes (an import's refusal among them) are titled with the
// program's name, never its lower-case file name.
TEST(ShellWindowTitle, TheProgramsWindowsAreTitledWithItsName)
{
    TShellApp::NameApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Tessaly"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("tessaly"));
    // The main window's own title leaves the name to the display name the
    // window system adds, and names what is open: nothing blank between
    // dashes with no company.
    const struct {
        TShellWindowInfo Info;
        const char* Title;
        const char* Checks;
    } titles[] = {
        { { "Syarikat Maju Jaya", "ADMIN", "31/03/2024" }, "Syarikat Maju Jaya - ADMIN - 31/03/2024", "a company open" },
        { { "", "", "" }, "", "no company: the display name alone" },
        { { "", "ADMIN", "" }, "ADMIN", "a user before any company" },
    };
    for (const auto& t : titles)
        EXPECT_EQ(TTessalyMainWindow::WindowTitleOf(t.Info), QLatin1String(t.Title)) << t.Checks;
}

TEST_F(ShellWindow, FirstStartMakesTheAdministratorAndShowsTheWindowWithOnlyTheStartUpPackages)
{
    auto asked = std::make_shared<int>(0);
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-124" }, { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } }, asked);
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options());
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    // Twice as the first user: the two passwords differed the first time.
    EXPECT_EQ(*asked, 200);
    EXPECT_EQ(dialogs->Texts(), QStringList({ LoadResString(rc_SignInPasswordsDiffer) }));
    EXPECT_EQ(TAppSession::Current(), shell.Session());
    EXPECT_EQ(window->windowTitle(), TTessalyMainWindow::WindowTitleOf({ "acme", "ADMIN", shell.Session()->WorkingDate().ToDate().toString("dd/MM/yyyy") }));
    EXPECT_TRUE(window->windowTitle().contains("acme") && window->windowTitle().contains("ADMIN"));

    // The window appears with the start-up packages loaded, and no other.
    QStringList expected;
    for (const QString& name : StartUpPackageNames())
        expected << QFileInfo(TPackage(name).ModulePath()).fileName();
    QStringList loaded = TPackage::LoadedPackages();
    std::cout << "Loaded when the window appears: " << loaded.join(", ").toStdString() << std::endl;
    loaded.sort();
    expected.sort();
    EXPECT_EQ(loaded, expected);

    window->resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, "main-window").isEmpty());
    QMenu* payroll = window->TopLevelMenu("Payroll");
    ASSERT_TRUE(payroll);
    const QImage menuOpen = ShellWindowWithMenuOpen(window, payroll, payroll->menuAction());
    EXPECT_FALSE(TOffscreenKit::IsBlank(menuOpen));
    ASSERT_TRUE(menuOpen.save(TOffscreenKit::ScreenshotDirectory() + "/main-window-payroll-menu.png"));
    QWidget* home = window->HomeTiles().front()->window() == window ? window->Documents().Find("Shell.Home") : nullptr;
    ASSERT_TRUE(home);
    EXPECT_FALSE(TOffscreenKit::SavePng(home, "home-tiles", home->size()).isEmpty());
}

// What this build leaves out, and says so: the platform's calculator, the
// card reader's hardware, and the EIS form the year end brings.
const QStringList kShellNotInThisBuild { "{1B26CE25-A289-4F39-B1FA-141D3FFAE8E3}", "{B54A2545-CD87-4B63-A40D-7F88A4EC0249}" };

TEST_F(ShellWindow, EveryMenuItemAndTileOpensItsScreenOrSaysItIsNotInThisBuild)
{
    // A day of the newest statute year: no screen has a year to warn of.
    const TAppClockOverride today(TDateTime::EncodeDate(TPayrollProcessorFactory::LastYear, 3, 15));
    auto dialogs = ShellScriptedSignIn({ { "admin", "", "rahsia-123", "" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options());
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->show();
    TOffscreenKit::ProcessEvents();

    // The window's own commands change the window and tell nothing; the
    // dialogs of the framework's commands, cancelled, tell nothing either;
    // signing off and closing the company are tried on their own.
    const QStringList ownCommands { AppCommandID::Home, AppCommandID::StatusBar, AppCommandID::CascadeWindows, AppCommandID::TileWindows,
        AppCommandID::CloseAllWindows };
    const QStringList dialogCommands { AppCommandID::NewCompany, AppCommandID::OpenCompany, AppCommandID::WorkingDate, AppCommandID::Backup,
        AppCommandID::Restore, AppCommandID::PrintSetup, AppCommandID::ChangePassword, AppCommandID::About };
    const QStringList leaving { AppCommandID::LogOff, AppCommandID::CloseCompany };
    const QStringList setupScreens { AppCommandID::Users, AppCommandID::UserGroups, AppCommandID::AccessRights };
    // The HR documents' commands open their screens.
    QStringList hrDocuments;
    for (const auto& entry : PayrollCommandTable())
        if (entry.PackageFileName && QLatin1String(entry.PackageFileName) == QLatin1String("Tessaly.HRCommand.bpl") && entry.Kind == TCommandKind::FormSet)
            hrDocuments << NormalizedCommandGuid(QLatin1String(entry.Guid));
    int hrOpened = 0;
    // The payroll command package's prints and screens whose forms the
    // build serves open them too.
    const QStringList payrollScreens { "{8FE67F1E-889A-4148-AB85-88F77E3CD04F}", "{9EC55DB9-935E-4F42-A1CF-4812C12D9FE7}",
        "{CFAC8FE7-EB90-4428-9632-7E625132CCF3}", "{287B9BB3-EA68-43FD-8653-7685554DC762}", "{A9AA5867-BDF6-4DEB-A464-1009091AEF5A}",
        "{38778203-D1D0-4266-BDB0-068E9457C40D}", "{84700F90-5A23-4B79-821A-813335507BA6}", "{9B70018E-EDC8-4F49-8F5B-7F0BFD87A5D3}",
        "{4072B12D-C865-469B-8539-34A248E26D26}" };
    QStringList payrollOpened;
    QAction* exit = nullptr;
    int items = 0;
    for (QAction* item : window->MenuItems()) {
        const QString id = item->data().toString();
        if (id == AppCommandID::Exit) {
            exit = item;
            continue;
        }
        if (leaving.contains(id))
            continue;
        const auto before = dialogs->Texts().size();
        const auto asked = dialogs->FilesAsked().size();
        const int documents = window->Documents().Documents().size();
        EXPECT_NO_THROW(item->trigger()) << item->text().toStdString();
        if (id == AppCommandID::StatusBar) {
            // Hidden, then shown again: the later windows keep theirs.
            EXPECT_FALSE(window->statusBar()->isVisible());
            item->trigger();
            EXPECT_TRUE(window->statusBar()->isVisible());
        }
        TOffscreenKit::ProcessEvents();
        const QStringList told = dialogs->Texts().mid(before);
        if (dialogs->FilesAsked().size() > asked)
            // A migration asks for its source first; cancelled, it tells nothing.
            EXPECT_TRUE(told.isEmpty()) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
        else if (ownCommands.contains(id) || dialogCommands.contains(id))
            EXPECT_TRUE(told.isEmpty()) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
        else if (setupScreens.contains(id)) {
            EXPECT_EQ(window->Documents().Documents().size(), documents + 1) << item->text().toStdString();
            EXPECT_TRUE(told.isEmpty()) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
        }
        else if (id == AppCommandID::Options) {
            // The options dialog, with the page "General" from its package.
            auto* options = window->findChild<TAppOptionsDialog*>();
            ASSERT_TRUE(options) << told.join(" | ").toStdString();
            EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
            EXPECT_TRUE(options->Page("General"));
            options->close();
            TOffscreenKit::ProcessEvents();
        }
        else if (hrDocuments.contains(NormalizedCommandGuid(id))) {
            EXPECT_EQ(window->Documents().Documents().size(), documents + 1) << item->text().toStdString();
            EXPECT_TRUE(told.isEmpty()) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
            ++hrOpened;
        } else if (payrollScreens.contains(NormalizedCommandGuid(id))) {
            EXPECT_EQ(window->Documents().Documents().size(), documents + 1) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
            EXPECT_TRUE(told.isEmpty()) << item->text().toStdString() << ": " << told.join(" | ").toStdString();
            payrollOpened << item->text();
        } else if (window->Documents().Documents().size() == documents) {
            EXPECT_TRUE(told.size() == 1 && told[0].contains(item->text().remove("...")) && told[0].contains("not in this build"))
                << item->text().toStdString() << ": " << told.join(" | ").toStdString();
            EXPECT_TRUE(kShellNotInThisBuild.contains(NormalizedCommandGuid(id))) << item->text().toStdString() << " is not in this build";
        }
        ++items;
    }
    EXPECT_EQ(hrDocuments.size(), 11);
    EXPECT_EQ(hrOpened, 11) << "every HR document of the menu opens its screen";
    EXPECT_EQ(payrollOpened.size(), payrollScreens.size()) << payrollOpened.join(", ").toStdString();
    // Every item of the menu document is on the bar (Exit comes last).
    EXPECT_EQ(static_cast<size_t>(items) + 1 + leaving.size(), MenubarItems(*window->MenuDocument()).size());
    for (QToolButton* tile : window->HomeTiles()) {
        const auto before = dialogs->Texts().size();
        const int documents = window->Documents().Documents().size();
        EXPECT_NO_THROW(tile->click()) << tile->text().toStdString();
        TOffscreenKit::ProcessEvents();
        const QStringList told = dialogs->Texts().mid(before);
        if (window->Documents().Documents().size() > documents)
            EXPECT_TRUE(told.isEmpty()) << tile->text().toStdString() << ": " << told.join(" | ").toStdString(); // a screen opened (the payslip)
        else
            EXPECT_TRUE(told.size() == 1 && told[0].contains(tile->text()) && told[0].contains("not in this build"))
                << tile->text().toStdString() << ": " << told.join(" | ").toStdString();
    }
    EXPECT_EQ(window->HomeTiles().size(), 13);

    // A command that raises is told, not thrown into the event loop.
    TCommandRegistry::Application().Add(std::make_shared<TCommand_Action>("{0B6A3C1E-0000-4000-8000-00000000F00D}", [](TCommandCall&) {
        throw EUserError(QStringLiteral("the disk is full"));
    }));
    const auto before = dialogs->Texts().size();
    window->Trigger("{0B6A3C1E-0000-4000-8000-00000000F00D}", "Broken...");
    ASSERT_EQ(dialogs->Texts().size(), before + 1);
    EXPECT_TRUE(dialogs->Texts().back().contains("Broken") && dialogs->Texts().back().contains("the disk is full")) << dialogs->Texts().back().toStdString();
    TCommandRegistry::Application().Remove("{0B6A3C1E-0000-4000-8000-00000000F00D}");

    ASSERT_TRUE(exit);
    exit->trigger();
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShellWindow, TheCompanyProfileAndTheGeneralOptionsOpenFromTheRunningProgram)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options("profile.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->show();
    TPayrollCompanyConnection::Of(*shell.Company())->Execute("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd'");

    window->Trigger(AppCommandID::CompanyProfile, "Company Profile...");
    TOffscreenKit::ProcessEvents();
    QWidget* profile = window->Documents().Find("Payroll.Profile.Entry");
    ASSERT_TRUE(profile) << dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(profile->objectName(), "EF_Payroll_Profile");
    EXPECT_EQ(profile->findChild<QLineEdit*>("edCompanyName")->text(), "Acme Sdn Bhd");

    // The administrator the first start made holds the profile's right: the
    // form can be changed and saved, and Save is in sight on an office
    // laptop's screen as on the program's own window size.
    auto* save = profile->findChild<QPushButton*>("btnSave");
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(profile->findChild<QLineEdit*>("edCity")->isReadOnly());
    EXPECT_FALSE(profile->findChild<QLabel*>("lbReadOnly")->isVisible());
    for (const QSize size : { QSize(1280, 800), QSize(1366, 768) }) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        TOffscreenKit::ProcessEvents();
        const QRect inWindow(save->mapTo(window, QPoint(0, 0)), save->size());
        EXPECT_TRUE(save->isVisible());
        EXPECT_TRUE(window->rect().contains(inWindow)) << inWindow.y() << "+" << inWindow.height() << " of " << window->height();
        EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("company-profile-in-window-%1x%2").arg(size.width()).arg(size.height()), size)
                         .isEmpty());
    }
    auto* city = profile->findChild<QLineEdit*>("edCity");
    city->setText("Shah Alam");
    emit city->editingFinished();
    auto* name = profile->findChild<QLineEdit*>("edCompanyName");
    name->setText("Maju Jaya Sdn Bhd");
    emit name->editingFinished();
    save->click();
    EXPECT_EQ(TPayrollCompanyConnection::Of(*shell.Company())->Open("SELECT City FROM SY_PROFILE")->Field(0)->AsString(), "Shah Alam");
    // The title and the status bar follow the name saved, without a restart.
    QElapsedTimer waited;
    waited.start();
    while (!window->windowTitle().contains("Maju Jaya Sdn Bhd") && waited.elapsed() < 5000)
        TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(window->windowTitle().contains("Maju Jaya Sdn Bhd")) << window->windowTitle().toStdString();
    EXPECT_EQ(window->Info().Company, "Maju Jaya Sdn Bhd");

    // Typing not saved is asked about before the screen or the program
    // closes: Cancel keeps both, No drops the typing.
    city->setText("Klang");
    emit city->editingFinished();
    dialogs->Answer(qb_Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->Documents().Find("Payroll.Profile.Entry"));
    dialogs->Answer(qb_No);
    EXPECT_TRUE(profile->parentWidget()->close());
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(window->Documents().Find("Payroll.Profile.Entry"));
    EXPECT_EQ(TPayrollCompanyConnection::Of(*shell.Company())->Open("SELECT City FROM SY_PROFILE")->Field(0)->AsString(), "Shah Alam");
    EXPECT_EQ(dialogs->Texts(), QStringList({ LoadResString(rc_ProfileSaveChanges), LoadResString(rc_ProfileSaveChanges) }));
    window->resize(TOffscreenKit::CaptureSize);

    // Options, "General": what OK saves is in effect at once and in the
    // company database.
    window->Trigger(AppCommandID::Options, "Options...");
    TOffscreenKit::ProcessEvents();
    auto* options = window->findChild<TAppOptionsDialog*>();
    ASSERT_TRUE(options);
    QWidget* general = options->Page("General");
    ASSERT_TRUE(general);
    general->findChild<QComboBox*>("cbDayDisplayFormat")->setCurrentIndex(general->findChild<QComboBox*>("cbDayDisplayFormat")->findData("0.0"));
    options->accept();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(TAppOptions::Current()->GetDisplayFormat("DayDisplayFormat"), "0.0");
    EXPECT_EQ(TAppOptionStore::Load(TPayrollCompanyConnection::Of(*shell.Company())).Options->GetDisplayFormat("DayDisplayFormat"), "0.0");
    EXPECT_EQ(dialogs->Texts().size(), 2) << dialogs->Texts().join(" | ").toStdString();
}

// The home page's tiles in groups under their headings, each with the icon
// theme's picture, over much of the page; every menu item that names an
// image shows one.
TEST_F(ShellWindow, TheHomePageGroupsItsTilesWithRealIcons)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options("home.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    TOffscreenKit::Capture(window);
    QWidget* home = window->Documents().Find("Shell.Home");
    ASSERT_TRUE(home);
    QStringList headings;
    QRect covered;
    for (QGroupBox* group : home->findChildren<QGroupBox*>("Tessaly.Home.Group")) {
        headings << group->title();
        covered |= QRect(group->mapTo(home, QPoint()), group->size());
        EXPECT_FALSE(group->findChildren<QToolButton*>().isEmpty()) << group->title().toStdString();
    }
    EXPECT_EQ(headings, QStringList({ "Employees and Pay Runs", "Payslips and Reports", "Statutory Contributions and Tax", "Dashboards" }));
    EXPECT_GE(covered.width(), home->width() * 9 / 10);
    EXPECT_GE(covered.bottom(), home->height() / 2) << "the tiles take the page, not its top third";
    for (QToolButton* tile : window->HomeTiles()) {
        const QImage icon = tile->icon().pixmap(64, 64).toImage();
        EXPECT_FALSE(TOffscreenKit::IsBlank(icon)) << tile->text().toStdString();
    }
    const auto tree = TAppCommandsFactory::New();
    for (QToolButton* tile : window->HomeTiles()) {
        // A dashboard's command is also an item of the View menu, without an image.
        const auto node = tree->GetCommands(tile->objectName()) ? tree->GetCommands(tile->objectName()) : tree->Find(tile->objectName());
        ASSERT_TRUE(node) << tile->text().toStdString();
        EXPECT_FALSE(TUIIcons::ThemeIcon(node->ImageName()).isNull()) << tile->text().toStdString() << " " << node->ImageName().toStdString();
    }
    int withImage = 0;
    for (const auto& item : MenubarItems(*window->MenuDocument()))
        if (!item->Image.isEmpty()) {
            ++withImage;
            EXPECT_FALSE(TUIIcons::ThemeIcon(item->Image).isNull()) << item->Caption().toStdString() << " " << item->Image.toStdString();
        }
    EXPECT_GT(withImage, 10);
    for (QAction* action : window->MenuItems())
        if (action->text() == "Print Pay Slip...") {
            EXPECT_FALSE(action->icon().isNull());
        }
    for (const QSize size : { QSize(1280, 800), QSize(1366, 768) })
        EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("home-%1x%2").arg(size.width()).arg(size.height()), size).isEmpty());
}

// The payslip as the program opens it for the first user, over a company
// with a run: the report window fits the main window at the program's size
// and on an office laptop's, its buttons in sight and the page with most of
// the height.
TEST_F(ShellWindow, ThePayslipWindowFitsTheProgramsWindow)
{
    // As the program's start-up registers it.
    THRDFProcessorFactory::Register<THRDFProcessorUI>();
    TPayrollSeed seed;
    QStringList codes;
    for (const char* code : { "E001", "E002" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        seed.Employee(e);
        codes << e.Code;
    }
    seed.Db->Execute("UPDATE HR_EMP SET Name = 'Nur Afifah binti Yusof' WHERE Code = 'E001'");
    seed.Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Maju Jaya Sdn Bhd'");
    TDirectRun run;
    run.Employees = codes;
    run.Description = QStringLiteral("March 2024");
    DirectRunPay(seed.Db, run);

    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    // The seed's company as the seed reaches it: through the test server
    // when one runs, which then holds the file.
    TShellApp shell({ seed.DatabaseName(), Dir->filePath("payslip.ini"), Dir->filePath("default.fdb") });
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->show();
    window->Trigger("{AB6996A3-C43B-4D03-884D-55078D590692}", "Payslip");
    TOffscreenKit::ProcessEvents();
    auto* report = window->findChild<TReportWindow*>();
    ASSERT_TRUE(report) << dialogs->Texts().join(" | ").toStdString();
    report->findChild<QPushButton*>("btnPreview")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(dialogs->Texts().isEmpty()) << dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(report->Preview()->PageCount(), 2);
    for (const QSize size : { QSize(1280, 800), QSize(1366, 768) }) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        TOffscreenKit::Capture(window, size);
        for (const char* name : { "btnPreview", "btnPrint", "btnBatchExport" }) {
            auto* button = report->findChild<QPushButton*>(name);
            ASSERT_TRUE(button) << name;
            EXPECT_TRUE(button->isVisible() && window->rect().contains(QRect(button->mapTo(window, QPoint()), button->size()))) << name;
        }
        EXPECT_GE(report->Preview()->height(), report->height() * 55 / 100);
        EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("payslip-in-window-%1x%2").arg(size.width()).arg(size.height()), size).isEmpty());
    }
    window->close();
    THRDFProcessorFactory::UnRegister();
}

// After Window > Close All, screens open as before: document tabs filling
// the area, with the program's icon; Home keeps the whole area too.
TEST_F(ShellWindow, AfterCloseAllScreensOpenAsDocumentTabsAgain)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options("tabs.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    TOffscreenKit::ProcessEvents();
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    const auto fills = [&](const QString& id) {
        QWidget* form = window->Documents().Find(id);
        auto* sub = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
        if (!sub)
            return ::testing::AssertionFailure() << id.toStdString() << " is not open";
        if (!sub->isMaximized() || sub->size() != area->viewport()->size())
            return ::testing::AssertionFailure() << id.toStdString() << " is " << sub->width() << "x" << sub->height() << " of "
                                                 << area->viewport()->width() << "x" << area->viewport()->height();
        if (sub->windowIcon().cacheKey() != window->windowIcon().cacheKey() || window->windowIcon().isNull())
            return ::testing::AssertionFailure() << id.toStdString() << " has another icon than the program's";
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(fills("Shell.Home"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window->Trigger(AppCommandID::CompanyProfile, "Company Profile...");
        TOffscreenKit::ProcessEvents();
        EXPECT_TRUE(fills("Payroll.Profile.Entry"));
        window->Trigger(AppCommandID::CloseAllWindows, "Close All");
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(window->Documents().Documents(), QStringList { "Shell.Home" });
        EXPECT_TRUE(fills("Shell.Home"));
    }
    window->Trigger(AppCommandID::CompanyProfile, "Company Profile...");
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(TOffscreenKit::SavePng(window, "profile-after-close-all").isEmpty());
    // A message box carries the program's name as it is written.
    EXPECT_EQ(TWidgetDialogs::NewMessageBox(TQuestionKind::Information, "Saved.")->windowTitle(), "Tessaly");
    window->close();
}

// Window > Tile and Cascade set the documents side by side, or one over the
// other, within the program's window as it stands: the window keeps its
// size whatever the documents would need; tiled, they share the area
// without scrolling where their least sizes fit in it. Close All brings
// the tabs back.
TEST_F(ShellWindow, TileAndCascadeKeepTheWindowsSizeAndCloseAllBringsTheTabsBack)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options("tile.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    TOffscreenKit::ProcessEvents();
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    window->Trigger(AppCommandID::CompanyProfile, "Company Profile...");
    window->Trigger("{AB6996A3-C43B-4D03-884D-55078D590692}", "Print Pay Slip...");
    window->Trigger("{533B1B19-8F34-407C-8AD0-E680EE982896}", "Print Payroll Summary...");
    TOffscreenKit::ProcessEvents();
    ASSERT_EQ(area->subWindowList().size(), 4) << dialogs->Texts().join(" | ").toStdString();
    for (const auto& [command, caption] : { std::pair { AppCommandID::TileWindows, "Tile" }, std::pair { AppCommandID::CascadeWindows, "Cascade" } }) {
        SCOPED_TRACE(caption);
        window->Trigger(command, QLatin1String(caption));
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(window->size(), TOffscreenKit::CaptureSize);
        EXPECT_EQ(area->viewMode(), QMdiArea::SubWindowView);
        for (QMdiSubWindow* sub : area->subWindowList()) {
            EXPECT_FALSE(sub->isMaximized()) << sub->windowTitle().toStdString();
            EXPECT_TRUE(sub->isVisible()) << sub->windowTitle().toStdString();
        }
        if (command == AppCommandID::TileWindows) {
            // Side by side within the area, none over another and none
            // beyond its edge: the area needs no scrolling. The report
            // windows, too wide to share a row, take a row each; the home
            // page and the profile share one.
            const QList<QMdiSubWindow*> subs = area->subWindowList();
            for (QMdiSubWindow* sub : subs) {
                EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry())) << sub->windowTitle().toStdString();
                EXPECT_GE(sub->width(), sub->minimumSizeHint().width()) << sub->windowTitle().toStdString();
                EXPECT_GE(sub->height(), sub->minimumSizeHint().height()) << sub->windowTitle().toStdString();
                for (QMdiSubWindow* other : subs)
                    if (other != sub) {
                        EXPECT_FALSE(sub->geometry().intersects(other->geometry())) << sub->windowTitle().toStdString();
                    }
            }
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(area->verticalScrollBar()->isVisible());
            const auto titled = [&](const char* title) {
                for (QMdiSubWindow* sub : subs)
                    if (sub->windowTitle() == QLatin1String(title))
                        return sub->geometry();
                return QRect();
            };
            EXPECT_EQ(titled("Home").top(), titled("Company Profile").top());
            EXPECT_EQ(titled("Home").width() + titled("Company Profile").width(), area->viewport()->width());
            EXPECT_EQ(titled("Pay Slip").width(), area->viewport()->width());
        }
        EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("window-%1").arg(QString::fromLatin1(caption).toLower())).isEmpty());
    }
    window->Trigger(AppCommandID::CloseAllWindows, "Close All");
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(window->size(), TOffscreenKit::CaptureSize);
    EXPECT_EQ(area->viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(window->Documents().Documents(), QStringList { "Shell.Home" });
    QWidget* home = window->Documents().Find(QStringLiteral("Shell.Home"));
    auto* sub = home ? qobject_cast<QMdiSubWindow*>(home->parentWidget()) : nullptr;
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), area->viewport()->size());
    window->close();
}

// The working date is typed as the clerk types a date, the calendar
// untouched; a date outside the pay years is not taken. The dialog says
// the date is kept, as it is, for his next sign-in.
TEST_F(ShellWindow, TheWorkingDateIsTypedIntoItsBox)
{
    TOffscreenKit::App();
    {
        TShellWorkingDateDialog dialog(TDateTime::EncodeDate(2026, 12, 12));
        const QString prompt = dialog.findChild<QLabel*>(QStringLiteral("lbPrompt"))->text();
        EXPECT_TRUE(prompt.contains(QLatin1String("kept for your next sign-in"))) << prompt.toStdString();
        EXPECT_FALSE(prompt.contains(QLatin1String("log off"))) << prompt.toStdString();
    }
    for (const auto& [keys, taken] : { std::pair { "31/03/2024", QDate(2024, 3, 31) }, std::pair { "31032024", QDate(2024, 3, 31) },
             std::pair { "31/12/0000", QDate(2026, 12, 12) } }) {
        SCOPED_TRACE(keys);
        TShellWorkingDateDialog dialog(TDateTime::EncodeDate(2026, 12, 12));
        dialog.show();
        QDateEdit* box = dialog.DateEdit();
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, QLatin1String(keys));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(dialog.Date().ToDate(), taken);
        if (taken == QDate(2024, 3, 31)) {
            EXPECT_EQ(box->text(), "31/03/2024");
        }
    }
}

// File, Working Date... moves the document in front to the new date's month
// at once (Open Pending Payroll, of the working month), and the one behind
// as its tab is chosen (New Payroll's month-end wizard).
TEST_F(ShellWindow, TheWorkingDateMovesTheDocumentsOfItsMonth)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    const TAppClockOverride clock(TDateTime::EncodeDate(2024, 6, 14));
    TShellApp shell(Options("workingdate.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    TOffscreenKit::ProcessEvents();
    window->Trigger(QString::fromUtf16(ar_New_Payroll), "New Payroll...");
    window->Trigger(QString::fromUtf16(ar_Open_Pending_Payroll), "Open Pending Payroll...");
    TOffscreenKit::ProcessEvents();
    QWidget* pending = window->Documents().Find("Payroll.Pending.Form");
    QWidget* newPayroll = window->Documents().Find("Form.Payroll.Processor");
    ASSERT_TRUE(pending && newPayroll);
    auto* title = pending->findChild<QLabel*>("lbTitle");
    auto* month = newPayroll->findChild<QSpinBox*>("edMonth");
    ASSERT_TRUE(title && month);
    EXPECT_EQ(title->text(), " Pending Payroll - Jun 2024");
    dialogs->OnDialog("fmWorkingDate", [](QDialog& d) {
        d.findChild<QDateEdit*>()->setDate(QDate(2024, 7, 31));
        return true;
    });
    window->Trigger(AppCommandID::WorkingDate, "Working Date...");
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(title->text(), " Pending Payroll - Jul 2024");
    EXPECT_EQ(month->value(), 6) << "behind, until its tab is chosen";
    window->Documents().Activate("Form.Payroll.Processor");
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(month->value(), 7);
    window->close();
}

// Closing the program's window ends the program, whatever window was left
// standing elsewhere (a report window the window manager closed but never
// destroyed, a preview gone behind).
TEST_F(ShellWindow, ClosingTheWindowEndsTheProgramWhateverElseStands)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "Administrator", "rahsia-123", "rahsia-123" } });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(Options("exit.fdb"));
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    QWidget stray;
    stray.setWindowTitle("Pay Slip");
    stray.show();
    QTimer::singleShot(100, window, [window] { window->close(); });
    // Were the loop to stand, this ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(TShellApp::Exec(window), 0);
    EXPECT_FALSE(window->isVisible());
}

// The program as a clerk's desktop ends it: a TERM at the sign-in, with the
// company open and its database engine loaded, ends it by itself, at once
// and with exit code 0.
TEST_F(ShellWindow, ATermSignalEndsTheProgramCleanly)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TESSALY_PROGRAM), { home.filePath("term.fdb") });
    ASSERT_TRUE(program.waitForStarted(10000));
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("company database:") && waited.elapsed() < 60000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        out += program.readAll();
    }
    ASSERT_TRUE(out.contains("company database:")) << out.toStdString();
    // The sign-in is up: a modal dialog's loop runs.
    QThread::msleep(1500);
    program.terminate();
    const bool ended = program.waitForFinished(15000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the program stood after TERM: " << (out + program.readAll()).toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << (out + program.readAll()).toStdString();
}

TEST_F(ShellWindow, SignInIsRefusedAskedAgainAndMayBeCancelled)
{
    {
        // Two wrong passwords, then the right one.
        auto dialogs = ShellScriptedSignIn({ { "ADMIN", "", "wrong-one", "" }, { "nobody", "", "rahsia-123", "" }, { "Admin", "", "rahsia-123", "" } });
        TDialogsOverride scripted(dialogs);
        TShellApp shell(Options());
        ASSERT_TRUE(shell.Start());
        EXPECT_EQ(dialogs->Texts(), QStringList({ LoadResString(rc_SignInFailed), LoadResString(rc_SignInFailed) }));
    }
    {
        // Three wrong passwords: the last refusal says the program closes.
        auto dialogs = ShellScriptedSignIn({ { "ADMIN", "", "wrong-one", "" }, { "ADMIN", "", "wrong-two", "" }, { "ADMIN", "", "wrong-three", "" } });
        TDialogsOverride scripted(dialogs);
        TShellApp shell(Options());
        EXPECT_FALSE(shell.Start());
        EXPECT_FALSE(TAppSession::Current());
        EXPECT_EQ(dialogs->Texts(), QStringList({ LoadResString(rc_SignInFailed), LoadResString(rc_SignInFailed),
                                        FormatResString(rc_SignInGivingUp, { LoadResString(rc_SignInFailed), "3" }) }));
    }
    {
        auto dialogs = ShellScriptedSignIn({});
        TDialogsOverride scripted(dialogs);
        TShellApp shell(Options());
        EXPECT_FALSE(shell.Start());
    }
}

// A company whose users keep no password of this program (one upgraded from
// an earlier version) asks at its first start for the administrator; the
// old user of that name becomes him, with his old rights raised to every
// right, and the other users still cannot sign in.
TEST_F(ShellWindow, ACompanyWhoseUsersKeepNoPasswordAsksForTheAdministrator)
{
    // A settings file of its own: the company is nobody's last one.
    const TShellOptions options { Dir->filePath("upgraded.fdb"), Dir->filePath("upgraded.ini"), Dir->filePath("default.fdb") };
    {
        const IDBConnectionPtr c = TPayrollDB::Create(options.Company);
        for (const char* user : { "ADMIN", "CLERK" })
            c->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, ?, ?, 1)"),
                { c->NextValue(QStringLiteral("SY_USER")), QString::fromLatin1(user), QString::fromLatin1(user) });
        c->Execute(QStringLiteral("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, 'ADMIN', 'AC', ?, 1)"),
            { c->NextValue(QStringLiteral("SY_USER_RIGHT")), QString::fromUtf16(ar_Maintain_Employee) });
        c->Close();
    }
    auto asked = std::make_shared<int>(0);
    auto dialogs = ShellScriptedSignIn({ { "admin", "", "rahsia-123", "rahsia-123" } }, asked);
    TDialogsOverride scripted(dialogs);
    TShellApp shell(options);
    ASSERT_TRUE(shell.Start());
    EXPECT_EQ(*asked, 100);
    EXPECT_EQ(shell.Session()->User(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(TAccessRight(shell.Session()).HasRight(QString::fromUtf16(ar_Maintain_Employee), 128));
    const IDBConnectionPtr c = TPayrollDB::Open(options.Company);
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_USER"))->Field(0)->AsInteger(), 2);
    EXPECT_EQ(c->Open(QStringLiteral("SELECT COUNT(*) FROM SY_USER_RIGHT WHERE Code = 'ADMIN' AND ObjectID = ?"), { QString::fromUtf16(ar_Maintain_Employee) })
                  ->Field(0)
                  ->AsInteger(),
        1);
    EXPECT_THROW(TAppSignIn::SignIn(c, QStringLiteral("CLERK"), QStringLiteral("rahsia-123")), EUserError);
    c->Close();
}

// A company of an earlier version whose users keep no password of this
// program: before it is upgraded the program asks for its administrator,
// saying why; the upgrade makes him, and he signs in first, his name already
// in the form. Asked and cancelled, the company is not upgraded, and the
// program says so. Its default overtime kept its EPF: once the window
// stands, the administrator is told so, once.
TEST_F(ShellWindow, AnEarlierVersionAsksForItsAdministratorBeforeItIsUpgraded)
{
    const TShellOptions options { Dir->filePath("earlier.fdb"), Dir->filePath("earlier.ini"), Dir->filePath("default.fdb") };
    {
        const IDBConnectionPtr c = TPayrollDB::Create(options.Company);
        for (const char* user : { "ADMIN", "CLERK" })
            c->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, ?, ?, 'old-form', 1)"),
                { c->NextValue(QStringLiteral("SY_USER")), QString::fromLatin1(user), QString::fromLatin1(user) });
        c->Execute(QStringLiteral("UPDATE PR_OT SET ContribAttr = 143 WHERE Code = '----'"));
        TPayrollUpgrade::WriteVersion(c, { 130, 0 });
        c->Close();
    }
    const auto version = [&] {
        const IDBConnectionPtr c = TFBDatabase::Open(TDBConnectionParams::FromSettings(options.Company));
        const QString v = TPayrollUpgrade::ReadVersion(c).Text();
        c->Close();
        return v;
    };
    QStringList forms;
    const auto form = [&](const TSignInRequest& r) {
        forms << (r.Upgrade ? QStringLiteral("upgrade") : r.FirstUser ? QStringLiteral("first start") : QStringLiteral("sign in ") + r.UserCode);
    };
    {
        auto dialogs = std::make_shared<TScriptedDialogs>();
        dialogs->OnForm(kSignInFormID, [&](const IInterfacePtr& element) {
            form(*std::dynamic_pointer_cast<TSignInRequest>(element));
            return false;
        });
        TDialogsOverride scripted(dialogs);
        TShellApp shell(options);
        try {
            shell.Start();
            ADD_FAILURE() << "started without the administrator";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_UpgradeNoAdministrator, { options.Company }));
        }
    }
    EXPECT_EQ(forms, QStringList { "upgrade" });
    EXPECT_EQ(version(), QStringLiteral("130"));

    forms.clear();
    auto dialogs = std::make_shared<TScriptedDialogs>();
    dialogs->OnForm(kSignInFormID, [&](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        form(*request);
        if (request->Upgrade) {
            request->UserCode = QStringLiteral("ADMIN");
            request->UserName = QStringLiteral("Siti Aminah binti Hassan");
            TShellSignInDialog shown(*request);
            shown.adjustSize();
            EXPECT_EQ(shown.findChild<QLabel*>("lbPrompt")->text(), LoadResString(rc_SignInUpgradePrompt));
            EXPECT_FALSE(TOffscreenKit::SavePng(&shown, "upgrade-administrator", shown.size()).isEmpty());
            request->Confirmation = QStringLiteral("rahsia-123");
        } else {
            // The sign-in that follows, his name in it.
            TShellSignInDialog shown(*request);
            shown.adjustSize();
            EXPECT_FALSE(TOffscreenKit::SavePng(&shown, "upgraded-sign-in", shown.size()).isEmpty());
        }
        request->Password = QStringLiteral("rahsia-123");
        return true;
    });
    TDialogsOverride scripted(dialogs);
    TShellApp shell(options);
    TTessalyMainWindow* window = shell.Start();
    ASSERT_TRUE(window);
    EXPECT_EQ(forms, (QStringList { "upgrade", "sign in ADMIN" }));
    EXPECT_EQ(version(), TPayrollUpgrade::Current().Text());
    EXPECT_EQ(shell.Session()->User(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(TAccessRight(shell.Session()).HasRight(TAppUsers::MaintainRight()));
    EXPECT_THROW(TAppSignIn::SignIn(TPayrollCompanyConnection::Of(*shell.Company()), QStringLiteral("CLERK"), QStringLiteral("old-form")), EUserError);
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(TOffscreenKit::SavePng(window, "upgraded-company-window").isEmpty());
    const auto notices = [&] { return dialogs->Texts().filter(QStringLiteral("Default Overtime counts for EPF")); };
    ASSERT_EQ(notices().size(), 1) << dialogs->Texts().join(u'|').toStdString();
    {
        const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Information, notices().front());
        box->adjustSize();
        EXPECT_FALSE(TOffscreenKit::SavePng(box.get(), "upgraded-company-notice", box->size()).isEmpty());
    }
    ASSERT_TRUE(shell.LogOff());
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(notices().size(), 1) << "told once";
    window->close();
}

// The first start's form shows the password rules and a confirmation field
// before anything is typed, keeps the names typed when it is asked again, and
// the sign-in form is the plain one; both drawn at their own size.
TEST_F(ShellWindow, TheSignInFormsShowTheirRulesAndKeepWhatWasTyped)
{
    TSignInRequest first;
    first.Company = QStringLiteral("Syarikat Maju Jaya Sdn Bhd");
    first.FirstUser = true;
    first.UserCode = QStringLiteral("ADMIN");
    first.UserName = QStringLiteral("Siti Aminah binti Hassan");
    TShellSignInDialog form(first);
    EXPECT_EQ(form.findChild<QLineEdit*>("edFullName")->text(), first.UserName);
    EXPECT_TRUE(form.findChild<QLineEdit*>("edConfirmPassword"));
    EXPECT_EQ(form.findChild<QLabel*>("lbPasswordRules")->text(), FormatResString(rc_SignInPasswordRules, { "8" }));
    form.findChild<QLineEdit*>("edPassword")->setText("rahsia-123");
    form.findChild<QLineEdit*>("edConfirmPassword")->setText("rahsia-124");
    TSignInRequest typed;
    form.Apply(typed);
    EXPECT_EQ(typed.UserName, first.UserName);
    EXPECT_EQ(typed.Confirmation, "rahsia-124");
    form.adjustSize();
    EXPECT_FALSE(TOffscreenKit::SavePng(&form, "first-start", form.size()).isEmpty());

    TSignInRequest again = first;
    again.FirstUser = false;
    TShellSignInDialog signIn(again);
    EXPECT_FALSE(signIn.findChild<QLineEdit*>("edFullName"));
    EXPECT_FALSE(signIn.findChild<QLabel*>("lbPasswordRules"));
    signIn.adjustSize();
    EXPECT_FALSE(TOffscreenKit::SavePng(&signIn, "sign-in", signIn.size()).isEmpty());

    // Asked again after a refusal, the names typed stay.
    std::vector<QString> shown;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    dialogs->OnForm(kSignInFormID, [&](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        shown.push_back(request->UserCode + "/" + request->UserName);
        if (shown.size() > 1)
            return false;
        request->UserCode = "BOSS";
        request->UserName = "Tan Ah Kow";
        request->Password = "short";
        request->Confirmation = "short";
        return true;
    });
    TDialogsOverride scripted(dialogs);
    // A settings file of its own: the company it makes is nobody's last one.
    TShellApp shell({ Dir->filePath("fresh.fdb"), Dir->filePath("fresh.ini"), Dir->filePath("default.fdb") });
    EXPECT_FALSE(shell.Start());
    EXPECT_EQ(shown, (std::vector<QString> { "/", "BOSS/Tan Ah Kow" }));
    EXPECT_EQ(dialogs->Texts(), QStringList { FormatResString(rc_SignInShortPassword, { "8" }) });
}

// The sign-in, upgrade and password forms the program shows are as wide as
// their titles on the window's bar, as every other dialog is.
TEST_F(ShellWindow, TheSignInAndPasswordFormsHoldTheirTitles)
{
    TShellDialogs dialogs;
    const auto widthShown = [&](const QString& formId, const IInterfacePtr& request) {
        int width = -1, title = -1;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                width = dialog->minimumWidth();
                title = TWidgetDialogs::TitleWidth(*dialog);
                dialog->reject();
            }
        });
        EXPECT_FALSE(dialogs.ShowForm(formId, request));
        EXPECT_GT(title, 0);
        return std::pair { width, title };
    };
    auto signIn = std::make_shared<TSignInRequest>();
    signIn->Company = QStringLiteral("Syarikat Perniagaan dan Perkhidmatan Maju Jaya Bersatu Sdn Bhd");
    auto upgrade = std::make_shared<TSignInRequest>(*signIn);
    upgrade->FirstUser = true;
    upgrade->Upgrade = true;
    auto password = std::make_shared<TPasswordRequest>();
    password->User = QStringLiteral("Siti Aminah binti Hassan (SITI.AMINAH)");
    password->Required = true;
    for (const auto& [name, formId, request] : { std::tuple { "sign-in", kSignInFormID, IInterfacePtr(signIn) },
             std::tuple { "upgrade", kSignInFormID, IInterfacePtr(upgrade) }, std::tuple { "password", kChangePasswordFormID, IInterfacePtr(password) } }) {
        SCOPED_TRACE(name);
        const auto [width, title] = widthShown(formId, request);
        EXPECT_GE(width, std::min(title, QApplication::primaryScreen()->availableGeometry().width() - 40));
    }
}

// What a restore killed part-way left (its hidden folder, found by its
// record beside the settings file) goes as the program starts, before any
// company opens; a restore still running, whose record is held, is left
// alone.
TEST_F(ShellWindow, TheStartRemovesWhatARestoreKilledPartWayLeft)
{
    TAppSettings::SetFile(Dir->filePath("restores/Tessaly.ini"));
    const QDir records(Dir->filePath("restores/restoring"));
    ASSERT_TRUE(records.mkpath("."));
    const auto restore = [&](const char* record, const char* name) {
        const QString hidden = Dir->filePath(QStringLiteral(".%1.0123456789abcdef.restoring").arg(QLatin1String(name)));
        EXPECT_TRUE(QDir().mkpath(hidden));
        QFile half(QDir(hidden).filePath(QLatin1String(name)));
        EXPECT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(QByteArray(4096, 'x'));
        QFile file(records.filePath(QLatin1String(record)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hidden.toUtf8());
        return hidden;
    };
    const QString killed = restore("00000000000000aa", "killed.fdb");
    const QString running = restore("00000000000000bb", "running.fdb");
    const int held = ::open(QFile::encodeName(records.filePath("00000000000000bb")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    {
        auto dialogs = ShellScriptedSignIn({ { "ADMIN", "", "rahsia-123", "rahsia-123" } });
        TDialogsOverride scripted(dialogs);
        TShellApp shell({ Dir->filePath("restores.fdb"), Dir->filePath("restores.ini"), Dir->filePath("default.fdb") });
        EXPECT_TRUE(shell.Start());
    }
    ::close(held);
    TAppSettings::SetFile(QString());
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_EQ(records.entryList(QDir::Files), QStringList { "00000000000000bb" });
}

TEST_F(ShellWindow, WithoutACompanyNamedTheLastOneOpens)
{
    auto dialogs = ShellScriptedSignIn({ { "ADMIN", "", "rahsia-123", "" } });
    TDialogsOverride scripted(dialogs);
    TShellOptions options = Options();
    options.Company.clear();
    TShellApp shell(options);
    ASSERT_TRUE(shell.Start());
    EXPECT_EQ(TPayrollCompanyConnection::Of(*shell.Company())->DatabaseName(), Dir->filePath("acme.fdb"));
}

TEST(ShellDisplay, NeedsAPlatformOrADisplayThatAnswers)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    const auto set = [](const char* name, const char* value) { value ? qputenv(name, value) : qunsetenv(name); };
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        QString problem;
    } cases[] = {
        { nullptr, nullptr, nullptr, LoadResString(rc_ShellNoDisplay) },
        // No X server listens there: a message, not Qt's abort.
        { nullptr, ":7391", nullptr, FormatResString(rc_ShellDisplayUnreachable, { ":7391" }) },
        { "xcb", ":7391.0", nullptr, FormatResString(rc_ShellDisplayUnreachable, { ":7391.0" }) },
        { "offscreen", nullptr, nullptr, QString() },
        { "offscreen", ":7391", nullptr, QString() },
        { nullptr, nullptr, "wayland-0", QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform ? c.platform : "-") + " " + (c.display ? c.display : "-"));
        set("QT_QPA_PLATFORM", c.platform);
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(TShellApp::DisplayProblem(), c.problem);
    }
    const auto restore = [](const char* name, const QByteArray& value) { value.isNull() ? qunsetenv(name) : qputenv(name, value); };
    restore("QT_QPA_PLATFORM", platform);
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
}

TEST(ShellCommands, EveryMenuItemAndTileNamesACommandOfTheTableOrOfTheFramework)
{
    QSet<QString> table;
    for (const auto& e : PayrollCommandTable())
        table.insert(NormalizedCommandGuid(QString::fromLatin1(e.Guid)));
    auto system = TXMLMenubar::New();
    TSystemMenuXML::New(*system);
    QSet<QString> framework;
    for (const auto& item : MenubarItems(*system))
        framework.insert(NormalizedCommandGuid(item->CommandID()));

    auto bar = TXMLMenubar::New();
    TPayrollMenuXML::New(*bar);
    for (const auto& item : MenubarItems(*bar)) {
        const QString id = NormalizedCommandGuid(item->CommandID());
        EXPECT_TRUE(table.contains(id) || framework.contains(id)) << item->Caption().toStdString() << " " << id.toStdString();
    }
    const auto tree = TAppCommands_Payroll::New();
    int tiles = 0;
    for (const auto& node : tree->Items()) {
        if (node->HomeScreenHidden || node->HomeScreenCaption().isEmpty())
            continue;
        const auto& children = node->Items();
        for (const auto& tile : children.empty() ? std::vector<TAppCommandPtr> { node } : children) {
            EXPECT_TRUE(table.contains(NormalizedCommandGuid(tile->CommandID()))) << tile->HomeScreenCaption().toStdString();
            ++tiles;
        }
    }
    EXPECT_EQ(tiles, 13);
}
