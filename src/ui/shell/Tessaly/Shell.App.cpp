#include "Shell.App.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <QtCore/QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include <QtCore/QTimer>

#include "App.Backup.h"
#include "App.Command.h"
#include "App.Commands.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.Settings.h"
#include "App.Shell.ResStr.h"
#include "App.Storage.h"
#include "App.Users.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "DB.Settings.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Host.Names.h"
#include "Option.Dialog.h"
#include "Options.h"
#include "DB.ServerUsers.h"
#include "Payroll.Company.Account.h"
#include "Payroll.Company.Start.h"
#include "Package.h"
#include "Payroll.App.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Setup.Commands.h"
#include "Payroll.Startup.h"
#include "Progress.Window.h"
#include "Report.Printer.h"
#include "Shell.Company.h"
#include "Shell.MainWindow.h"
#include "Shell.Office.Dialogs.h"
#include "Shell.Password.h"
#include "Shell.SignIn.h"

TShellApp::TShellApp(TShellOptions options)
    : FOptions(std::move(options))
{
}

TShellApp::~TShellApp()
{
    PayrollSetUpgradeAdministratorSource({});
    TAppDocuments::SetCurrent(nullptr);
    FWindow.reset();
    TAppSession::Close(FSession);
}

namespace {

// A line of the answers, typed or piped: every answer is read the one way
// (a reader of its own would take the lines after its own with it).
QString ShellReadLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

// A line typed at the terminal without showing it.
QString ShellReadHidden()
{
    termios saved {};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= tcflag_t(~ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const QString line = ShellReadLine();
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return line;
}

// Whether the X server of the display answers this user. Asked through the
// X library Qt's own X11 platform uses, loaded only for the question; when
// it is missing, Qt's platform cannot load either and says so itself.
bool ShellXDisplayAnswers(const QByteArray& display)
{
    void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return true;
    using TConnect = void* (*)(const char*, int*);
    using TError = int (*)(void*);
    using TDisconnect = void (*)(void*);
    const auto connect = reinterpret_cast<TConnect>(::dlsym(library, "xcb_connect"));
    const auto error = reinterpret_cast<TError>(::dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<TDisconnect>(::dlsym(library, "xcb_disconnect"));
    bool answers = true;
    if (connect && error && disconnect) {
        // A failed connection is still an object to let go.
        void* connection = connect(display.constData(), nullptr);
        answers = connection && error(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    ::dlclose(library);
    return answers;
}

} // namespace

namespace {

// The pipe a signal handler writes to: what a handler may do is write.
int gShellSignalPipe[2] = { -1, -1 };
std::atomic<bool> gShellSignalled { false };

void ShellOnSignal(int)
{
    const char byte = 1;
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(gShellSignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void TShellApp::EndOnSignals()
{
    if (gShellSignalPipe[0] < 0) {
        if (::pipe2(gShellSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        auto* notifier = new QSocketNotifier(gShellSignalPipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
            char bytes[16];
            while (::read(gShellSignalPipe[0], bytes, sizeof bytes) > 0) {
            }
            gShellSignalled = true;
            // Every event loop ends, a modal dialog's too.
            QCoreApplication::exit(0);
        });
    }
    struct sigaction action {};
    action.sa_handler = ShellOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
}

bool TShellApp::Signalled()
{
    return gShellSignalled;
}

int TShellApp::Exec(TTessalyMainWindow* window)
{
    window->show();
    if (gShellSignalled)
        return 0;
    return QApplication::exec();
}

QString TShellApp::DisplayProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() && display.isEmpty() && !wayland)
        return LoadResString(rc_ShellNoDisplay);
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && !wayland);
    if (x11 && !ShellXDisplayAnswers(display))
        return FormatResString(rc_ShellDisplayUnreachable, { QString::fromLocal8Bit(display) });
    return QString();
}

namespace {

// The company as the title names it: the profile's name, else the file's.
QString ShellCompanyTitle(const TPayrollCompanyPtr& company, const QString& database)
{
    if (company && company->Connected())
        if (const QString name = company->Name(); !name.isEmpty())
            return name;
    TDBConnectionParams p;
    p.Database = database;
    return QFileInfo(p.IsEmbedded() ? database : database.mid(database.indexOf(u':') + 1)).completeBaseName();
}

void ShellTell(TQuestionKind kind, const QString& text)
{
    if (const auto dialogs = TDialogs::Current())
        dialogs->ShowMessage(kind, text);
}

// What the open took out of a company that held code of its own is told
// once, by name.
void ShellTellRemoved(const TPayrollCompany& company, const QStringList& removed)
{
    if (!removed.isEmpty())
        ShellTell(TQuestionKind::Warning, FormatResString(rc_CompanyForeignObjectsRemoved, { company.Database(), removed.join(QStringLiteral(", ")) }));
}

} // namespace

QString TShellApp::CompanyTitle() const
{
    return ShellCompanyTitle(FCompany, FDatabase);
}

TShellWindowInfo TShellApp::WindowInfo() const
{
    return { CompanyTitle(), FSession ? FSession->User() : QString(),
        FSession ? FSession->WorkingDate().ToDate().toString(TDisplayFormat::Date()) : QString(),
        TAppSettings::Open(FOptions.SettingsFile)->value(QStringLiteral("Window/StatusBar"), true).toBool() };
}

TTessalyMainWindow* TShellApp::Start()
{
    NameApplication();
    // A settings file that holds the database account's password is its
    // owner's alone.
    const QString settings = FOptions.SettingsFile.isEmpty() ? TDBConnectionParams::SettingsFilePath() : FOptions.SettingsFile;
    if (TDBConnectionParams::SecureSettingsFile(settings))
        QTextStream(stderr) << "The settings file " << settings << " holds a password and others could read it: it is now readable by you only."
                            << Qt::endl;
    // The shared storage first: whatever files a document later asks it
    // for the company profile, read when it uploads.
    TAppStorage::SetShare(std::make_shared<TAppShareStorage_Stub>(
        TShareStorageSettings::FromSettings(FOptions.SettingsFile), [this] { return FCompany ? PayrollProfileMetadata(*FCompany) : TStorageMetadata(); }));

    // What restores and backups killed part-way left (hidden databases, a
    // shadow not set free, a backup's hidden file) goes before any company
    // opens.
    try {
        TAppBackup::RemoveInterruptedCopies();
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << Qt::endl;
    }
    LoadStartUpPackages();
    for (const QString& name : PayrollReleasePackages())
        TPackage(name).Load();

    // A company of an earlier version whose users keep no password of this
    // program is upgraded only with the administrator chosen for it here,
    // who then signs in first.
    PayrollSetUpgradeAdministratorSource([this](const QString& database) {
        auto admin = TShellSignIn::UpgradeAdministrator(ShellCompanyTitle(nullptr, database));
        FUpgradeAdministrator = admin ? admin->Code : QString();
        return admin;
    });
    const TCompanyChoice choice = TCompanyChoice::Choose(FOptions.Company, PayrollLastCompany(FOptions.SettingsFile),
        FOptions.DefaultCompany.isEmpty() ? PayrollDefaultCompanyPath() : FOptions.DefaultCompany);
    // A company on a server that keeps its own users is opened by its user,
    // as he signs in.
    const bool asUser = !choice.Create && TShellSignIn::SignsInAsUser(choice.Database);
    TShellSignIn::TServed served;
    QStringList removed;
    if (asUser) {
        served = TShellSignIn::RunOnServer(choice.Database, ShellCompanyTitle(nullptr, choice.Database), QString(), &removed);
        if (!served.Company) {
            FDatabase = choice.Database;
            return nullptr;
        }
    }
    TPayrollCompanyPtr company = asUser ? served.Company : choice.Create ? TPayrollCompany::Create(choice.Database) : TPayrollCompany::Open(choice.Database, &removed);
    ShellTellRemoved(*company, removed);
    // The engine, loaded now, may have put its own handlers in place.
    if (gShellSignalPipe[0] >= 0)
        EndOnSignals();
    PayrollSetLastCompany(company->Database(), FOptions.SettingsFile);
    QTextStream(stdout) << (choice.Create ? "Created" : "Opened") << " company database: " << company->Database() << " (version "
                        << company->Version() << ")" << Qt::endl;

    auto session = asUser ? served.Session : TShellSignIn::Run(*company, ShellCompanyTitle(company, choice.Database), std::exchange(FUpgradeAdministrator, QString()));
    if (!session) {
        // Nothing of the company stays open.
        FCompany = company;
        FDatabase = choice.Database;
        return nullptr;
    }
    Enter(company, choice.Database, session);
    // The start-up dashboard runs once the loop is idle, after the window
    // has shown.
    TCommandRegistry::Application().Execute(PayrollCommand::StartUpDashboard);
    return FWindow.get();
}

void TShellApp::Enter(TPayrollCompanyPtr company, QString database, std::shared_ptr<TDataSnapSession> session)
{
    FCompany = std::move(company);
    FDatabase = std::move(database);
    FSession = std::move(session);
    // Known now, while the connection stands: a log off asks nothing of a
    // connection the server may have ended since.
    FOnServer = FCompany->OnServer();
    // The company's options replace the shipped defaults for every screen
    // and rule of this process.
    FOptionSet = FCompany->Enter(FSession);

    TCommandRegistry& registry = TCommandRegistry::Application();
    registry.Clear();
    TSetupCommands_Payroll(registry, SessionHoldsRight(FSession));
    if (!FOptionPages)
        FOptionPages = std::make_unique<TSetupOptions_Payroll>();
    RegisterShellCommands(registry);

    if (FWindow) {
        FWindow->Reset(WindowInfo());
        TellUpgradeNotice();
        return;
    }
    FWindow = std::make_unique<TTessalyMainWindow>(WindowInfo(), [this](const QString& id) {
        // Commands open their screens as documents of the window.
        const IAppDocumentsPtr documents = std::make_shared<TAppDocuments_MDI>(FWindow->Documents());
        return TCommandRegistry::Application().Execute(id, documents);
    });
    FWindow->OnStatusBarChanged = [this](bool shown) { TAppSettings::Open(FOptions.SettingsFile)->setValue(QStringLiteral("Window/StatusBar"), shown); };
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(FWindow->Documents()));
    // The title follows the company's name once the profile is saved: read
    // again only when the session's writes have changed the profile, and
    // never under a modal dialog, whose work may hold the connection.
    delete FWindow->findChild<QTimer*>(QStringLiteral("ProfileFollower"), Qt::FindDirectChildrenOnly);
    auto* follow = new QTimer(FWindow.get());
    follow->setObjectName(QStringLiteral("ProfileFollower"));
    follow->setInterval(500);
    QObject::connect(follow, &QTimer::timeout, FWindow.get(), [this, seen = FCompany->ProfileChangeCount()]() mutable {
        // No company between one closed and the next opened, nor one whose
        // connection the server ended.
        if (!FCompany || !FCompany->Connected() || QApplication::activeModalWidget())
            return;
        // The first to find the connection ended tells it, once.
        TDialogs::Guard([&] {
            if (FCompany->ProfileChangedSince(seen))
                FWindow->SetCompany(CompanyTitle());
        });
    });
    follow->start();
    TellUpgradeNotice();
}

void TShellApp::TellUpgradeNotice()
{
    // Once the window stands, over it.
    Later([this] {
        if (FCompany && FSession)
            PayrollTellUpgradeNotice(*FCompany, FSession);
    });
}

void TShellApp::Later(std::function<void()> action)
{
    QTimer::singleShot(0, FWindow.get(), [action = std::move(action)] { TDialogs::Guard(action); });
}

bool TShellApp::LogOff()
{
    if (!FWindow->CloseDocuments())
        return false;
    TAppSession::Close(FSession);
    if (FOnServer) {
        // The next user connects as himself; a connection the server ended
        // is let go without a word to it.
        const QString title = FWindow->Info().Company;
        FCompany->Close();
        FCompany.reset();
        auto served = TShellSignIn::RunOnServer(FDatabase, title);
        if (!served.Company) {
            FSession.reset();
            FWindow->close();
            return true;
        }
        Enter(served.Company, FDatabase, served.Session);
        return true;
    }
    // A company file whose connection was ended (the database shut down)
    // is opened again for the next user.
    if (!FCompany->Connected()) {
        FCompany->Close();
        FCompany = TPayrollCompany::Open(FDatabase);
    }
    auto session = TShellSignIn::Run(*FCompany, FWindow->Info().Company);
    if (!session) {
        FSession.reset();
        FWindow->close();
        return true;
    }
    Enter(FCompany, FDatabase, session);
    return true;
}

bool TShellApp::SwitchCompany(const QString& database, bool create)
{
    if (FWindow && !FWindow->CloseDocuments())
        return false;
    TPayrollCompanyPtr company;
    std::shared_ptr<TDataSnapSession> session;
    const bool asUser = !create && TShellSignIn::SignsInAsUser(database);
    QStringList removed;
    try {
        if (asUser) {
            auto served = TShellSignIn::RunOnServer(database, ShellCompanyTitle(nullptr, database), QString(), &removed);
            if (!served.Company)
                return false;
            company = served.Company;
            session = served.Session;
        } else {
            company = create ? TPayrollCompany::Create(database) : TPayrollCompany::Open(database, &removed);
        }
        ShellTellRemoved(*company, removed);
    } catch (const std::exception& e) {
        FUpgradeAdministrator.clear();
        ShellTell(TQuestionKind::Error, QString::fromUtf8(e.what()));
        return false;
    }
    const QString opened = company->Database();
    if (!asUser)
        session = TShellSignIn::Run(*company, ShellCompanyTitle(company, opened), std::exchange(FUpgradeAdministrator, QString()));
    if (!session) {
        company->Close();
        return false;
    }
    TAppSession::Close(FSession);
    if (FCompany && FCompany != company)
        FCompany->Close();
    PayrollSetLastCompany(opened, FOptions.SettingsFile);
    Enter(company, opened, session);
    return true;
}

bool TShellApp::CloseCompany()
{
    if (!FWindow->CloseDocuments())
        return false;
    TAppSession::Close(FSession);
    FSession.reset();
    if (FCompany)
        FCompany->Close();
    FCompany.reset();
    // The title follows a company no longer: its follower goes with it.
    delete FWindow->findChild<QTimer*>(QStringLiteral("ProfileFollower"), Qt::FindDirectChildrenOnly);
    FDatabase.clear();
    FWindow->SetInfo(WindowInfo());
    const auto dialogs = TDialogs::Current();
    for (;;) {
        TShellCompanyDialog dialog(TCompanyDialogKind::Choose, PayrollRecentCompanies(FOptions.SettingsFile), FWindow.get());
        const TCompanyPick pick = dialogs && dialogs->ShowDialog(dialog) ? dialog.Pick() : TCompanyPick { QString(), false, true };
        if (pick.Exit || pick.Database.isEmpty()) {
            FWindow->close();
            return true;
        }
        if (SwitchCompany(pick.Database, pick.Create))
            return true;
    }
}

void TShellApp::SetWorkingDate(const TDateTime& date)
{
    // Kept for the user in the company, for his next sign-in to it.
    TAppSession::SetWorkingDate(date);
    FWindow->SetInfo(WindowInfo());
    // The document in front shows the new date's month at once; the others
    // as they come to the front.
    FWindow->Documents().CheckActive();
}

void TShellApp::RegisterShellCommands(TCommandRegistry& registry)
{
    using namespace AppCommandID;
    const auto add = [&registry](const QString& id, const QString& caption, std::function<void()> run) {
        registry.Add(std::make_shared<TCommand_Action>(id, [run = std::move(run)](TCommandCall&) { run(); }), caption);
    };
    // A command of a right the signed-in user must hold: refused without
    // it, and its menu item greyed (the menu asks the registry).
    const auto guarded = [this, &registry](const QString& id, const QString& caption, const QString& right, std::function<void(TCommandCall&)> run) {
        registry.Add(std::make_shared<TCommand_Right>(std::make_shared<TCommand_Action>(id, std::move(run)), right,
                         [this](const QString& held) { return FSession && TAccessRight(FSession).HasRight(held); }),
            caption);
    };
    const auto dialogs = [] { return TDialogs::Current(); };
    add(Options, QStringLiteral("Options..."), [this] { ShowOptions(); });
    add(NewCompany, QStringLiteral("New Company..."), [this, dialogs] {
        TShellCompanyDialog dialog(TCompanyDialogKind::New, {}, FWindow.get());
        if (dialogs() && dialogs()->ShowDialog(dialog))
            Later([this, pick = dialog.Pick()] { SwitchCompany(pick.Database, true); });
    });
    add(OpenCompany, QStringLiteral("Open Company..."), [this, dialogs] {
        TShellCompanyDialog dialog(TCompanyDialogKind::Open, PayrollRecentCompanies(FOptions.SettingsFile), FWindow.get());
        if (dialogs() && dialogs()->ShowDialog(dialog))
            Later([this, pick = dialog.Pick()] { SwitchCompany(pick.Database, false); });
    });
    add(AppCommandID::CloseCompany, QStringLiteral("Close Company"), [this] { Later([this] { this->CloseCompany(); }); });
    add(AppCommandID::LogOff, QStringLiteral("Log Off"), [this] { Later([this] { this->LogOff(); }); });
    add(WorkingDate, QStringLiteral("Working Date..."), [this, dialogs] {
        TShellWorkingDateDialog dialog(FSession->WorkingDate(), FWindow.get());
        if (dialogs() && dialogs()->ShowDialog(dialog))
            SetWorkingDate(dialog.Date());
    });
    add(ChangePassword, QStringLiteral("Change Password..."), [this] { TShellPassword::Change(*FCompany, FSession->User(), false); });
    guarded(Backup, QStringLiteral("Backup..."), TAppUsers::BackupRight(), [this, dialogs](TCommandCall&) {
        if (!dialogs())
            return;
        const QString file = dialogs()->ChooseSaveFile(LoadResString(rc_BackupTitle), QStringLiteral("Company backup (*.fbk)|*.fbk"),
            ShellBackupFileName(FDatabase, FSession->WorkingDate().ToDate()));
        if (file.isEmpty())
            return;
        const auto progress = TProgressWindows::New(FWindow.get());
        const qint64 size = TAppBackup::Backup(*TAppSession::Broker(), file, *progress);
        dialogs()->ShowMessage(TQuestionKind::Information, FormatResString(rc_BackupDone, { file, TAppBackup::SizeText(size) }));
    });
    guarded(Restore, QStringLiteral("Restore..."), TAppUsers::RestoreRight(), [this, dialogs](TCommandCall&) {
        if (!dialogs())
            return;
        TShellRestoreDialog dialog(CompanyTitle(), FWindow.get());
        if (!dialogs()->ShowDialog(dialog))
            return;
        const QString target = dialog.TargetEdit()->text().trimmed();
        const auto progress = TProgressWindows::New(FWindow.get());
        const QStringList removed
            = TAppBackup::Restore(*TAppSession::Broker(), dialog.BackupEdit()->text().trimmed(), target, *progress, &PayrollCheckRestored);
        const QString done = removed.isEmpty() ? FormatResString(rc_RestoreDone, { target })
                                               : FormatResString(rc_RestoreDoneRemoved, { target, removed.join(QStringLiteral(", ")) });
        if (dialogs()->Ask(TQuestionKind::Confirmation, done, qb_Yes | qb_No) == qb_Yes)
            Later([this, target] { SwitchCompany(target, false); });
    });
    add(PrintSetup, QStringLiteral("Print Setup..."), [this, dialogs] {
        TShellPrintSetupDialog dialog(FWindow.get());
        if (dialogs() && dialogs()->ShowDialog(dialog))
            TReportPrinter::SetName(dialog.Printer());
    });
    add(About, QStringLiteral("About Tessaly..."), [this, dialogs] {
        TShellAboutDialog dialog(CompanyTitle(), FDatabase, FCompany->Version(), FSession->User(), FWindow.get());
        if (dialogs())
            dialogs()->ShowDialog(dialog);
    });
    // The screens of users, groups and rights: only for the right's holders.
    for (const auto& [id, caption, form] : { std::tuple { Users, QStringLiteral("Users..."), QStringLiteral("System.User.Form") },
             std::tuple { UserGroups, QStringLiteral("User Groups..."), QStringLiteral("System.Group.Form") },
             std::tuple { AccessRights, QStringLiteral("Access Rights..."), QStringLiteral("System.AccessRight.Form") } })
        guarded(id, caption, TAppUsers::MaintainRight(), [form](TCommandCall& call) {
            if (const auto documents = Supports<IAppDocuments>(call.App))
                documents->OpenDocument(form);
        });
}

TAppOptionsDialog* TShellApp::ShowOptions()
{
    // Window-modal and not waited for: the event loop goes on, and the
    // dialog saves on OK by itself.
    auto* dialog = new TAppOptionsDialog(TAppSession::Broker(), FOptionSet, FWindow.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(640, 420);
    dialog->open();
    return dialog;
}

int TShellApp::CreateServerAccount(const QString& database, QTextStream& out, QTextStream& err)
{
    const QString adminUser = qEnvironmentVariableIsEmpty("TESSALY_DB_ADMIN_USER") ? QStringLiteral("SYSDBA") : qEnvironmentVariable("TESSALY_DB_ADMIN_USER");
    QString adminPassword = qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD");
    if (adminPassword.isEmpty()) {
        out << "Password of the server's administrator " << adminUser << ": " << Qt::flush;
        adminPassword = ShellReadHidden();
        out << Qt::endl;
    }
    // The office's administrator: his own name and password on the server.
    QString administrator = qEnvironmentVariable("TESSALY_ADMINISTRATOR");
    if (administrator.isEmpty()) {
        out << "Your user name in the company (the office's administrator): " << Qt::flush;
        administrator = ShellReadLine().trimmed();
    }
    QString password = qEnvironmentVariable("TESSALY_ADMINISTRATOR_PASSWORD");
    if (password.isEmpty()) {
        out << "Your password: " << Qt::flush;
        password = ShellReadHidden();
        out << Qt::endl << "The same password again: " << Qt::flush;
        const QString again = ShellReadHidden();
        out << Qt::endl;
        if (again != password) {
            err << LoadResString(rc_SignInPasswordsDiffer) << Qt::endl;
            return 1;
        }
    }
    try {
        const TServerCompany made = MakeServerCompany(database, adminUser, adminPassword, administrator, password);
        if (made.AlreadyKept) {
            out << database << " keeps its own users on the server already: nothing was changed. Its administrator makes and changes its users "
                << "under Setup, Users. The server's databases.conf holds these lines for it (on Debian /etc/firebird/3.0/databases.conf):" << Qt::endl
                << Qt::endl << made.ConfLines << Qt::endl;
            return 0;
        }
        if (made.CompanyCreated)
            out << "Created the company database " << database << "." << Qt::endl;
        out << "The company keeps its own users on the server: " << TFBServerUsers::UserName(administrator)
            << " is its administrator and signs in with his own password." << Qt::endl;
        if (!made.Users.isEmpty())
            out << "Its other users (" << made.Users.join(QStringLiteral(", ")) << ") sign in once the administrator has set each one's "
                << "password under Setup, Users; each then chooses his own." << Qt::endl;
        out << Qt::endl << "Now add these lines to the server's databases.conf (on Debian /etc/firebird/3.0/databases.conf); the server reads "
            << "them at the next connection, and from then on nobody signs in to the company but its own users:" << Qt::endl
            << Qt::endl << made.ConfLines << Qt::endl
            << "No computer keeps a password for the company: remove Database/UserName and Database/Password from the settings "
            << "files of the office's computers, if an earlier build put them there." << Qt::endl;
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
        return 1;
    }
}

void TShellApp::NameApplication()
{
    // The name of its folders and settings, and the one its windows and
    // message boxes are titled with.
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tessaly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
}

int TShellApp::Main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Payroll, HR, leave and time attendance for Malaysian employers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption account(QStringLiteral("create-server-account"),
        QStringLiteral("As the Firebird server's administrator (TESSALY_DB_ADMIN_USER, by default SYSDBA, and TESSALY_DB_ADMIN_PASSWORD, else "
                       "asked here), make the company on the server (host:/path; created when the server has none there) keep its own users, "
                       "you its administrator (TESSALY_ADMINISTRATOR and TESSALY_ADMINISTRATOR_PASSWORD, else asked), and print the lines "
                       "the server's databases.conf needs."),
        QStringLiteral("host:/path"));
    parser.addOption(account);
    parser.addPositionalArgument(QStringLiteral("company"),
        QStringLiteral("Company database: a file path (opened in-process) or host:/path on a Firebird server. "
                       "Without one, the company opened last, else ~/.local/share/tessaly/company.fdb."));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n";
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "Tessaly " << TESSALY_VERSION << "\n";
        return 0;
    }
    if (parser.isSet(account))
        return CreateServerAccount(parser.value(account), out, err);
    if (const QString problem = DisplayProblem(); !problem.isEmpty()) {
        err << problem << "\n";
        return 2;
    }

    QApplication app(argc, argv);
    NameApplication();
    TDialogs::SetCurrent(std::make_shared<TShellDialogs>());
    EndOnSignals();
    try {
        TShellApp shell({ parser.positionalArguments().value(0), QString(), QString() });
        TTessalyMainWindow* window = shell.Start();
        if (!window)
            return Signalled() ? 0 : 1;
        window->resize(1280, 800);
        QApplication::setWindowIcon(window->windowIcon());
        return Exec(window);
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
        if (auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Error, QString::fromUtf8(e.what()));
        return 1;
    }
}
