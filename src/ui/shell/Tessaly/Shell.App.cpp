#include "Shell.App.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <dlfcn.h>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "App.Command.h"
#include "App.Commands.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.Storage.h"
#include "DataSnap.Session.h"
#include "DB.Settings.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Host.Names.h"
#include "Option.Dialog.h"
#include "Payroll.Company.Account.h"
#include "Package.h"
#include "Payroll.App.h"
#include "Payroll.DB.h"
#include "Payroll.Setup.Commands.h"
#include "Payroll.Startup.h"
#include "Shell.MainWindow.h"
#include "Shell.SignIn.h"

TShellApp::TShellApp(TShellOptions options)
    : FOptions(std::move(options))
{
}

TShellApp::~TShellApp()
{
    TAppDocuments::SetCurrent(nullptr);
    FWindow.reset();
    TAppSession::Close(FSession);
}

namespace {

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
    std::string line;
    std::getline(std::cin, line);
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return QString::fromLocal8Bit(line.c_str());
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

QString TShellApp::CompanyTitle() const
{
    if (FDb) {
        const auto row = FDb->Open(QStringLiteral("SELECT FIRST 1 CompanyName FROM SY_PROFILE ORDER BY AutoKey"));
        if (!row->Eof() && !row->Field(0)->AsString().trimmed().isEmpty())
            return row->Field(0)->AsString().trimmed();
    }
    return QFileInfo(FDatabase).completeBaseName();
}

TTessalyMainWindow* TShellApp::Start()
{
    // A settings file that holds the database account's password is its
    // owner's alone.
    const QString settings = FOptions.SettingsFile.isEmpty() ? TDBConnectionParams::SettingsFilePath() : FOptions.SettingsFile;
    if (TDBConnectionParams::SecureSettingsFile(settings))
        QTextStream(stderr) << "The settings file " << settings << " holds a password and others could read it: it is now readable by you only."
                            << Qt::endl;
    // The shared storage first: whatever files a document later asks it
    // for the company profile, read when it uploads.
    TAppStorage::SetShare(std::make_shared<TAppShareStorage_Stub>(
        TShareStorageSettings::FromSettings(FOptions.SettingsFile), [this] { return PayrollProfileMetadata(FDb); }));

    LoadStartUpPackages();
    for (const QString& name : PayrollReleasePackages())
        TPackage(name).Load();

    const TCompanyChoice choice = TCompanyChoice::Choose(FOptions.Company, PayrollLastCompany(FOptions.SettingsFile),
        FOptions.DefaultCompany.isEmpty() ? PayrollDefaultCompanyPath() : FOptions.DefaultCompany);
    FDatabase = choice.Database;
    FDb = choice.Create ? TPayrollDB::Create(choice.Database) : TPayrollDB::Open(choice.Database);
    PayrollSetLastCompany(FDb->DatabaseName(), FOptions.SettingsFile);
    QTextStream(stdout) << (choice.Create ? "Created" : "Opened") << " company database: " << FDb->DatabaseName() << " (version "
                        << TPayrollDB::ReadVersion(FDb) << ")" << Qt::endl;

    FSession = TShellSignIn::Run(FDb, CompanyTitle());
    if (!FSession)
        return nullptr;
    // The company's options replace the shipped defaults for every screen
    // and rule of this process.
    FOptionSet = TAppSession::Open(FDb, FSession);

    TCommandRegistry& registry = TCommandRegistry::Application();
    registry.Clear();
    TSetupCommands_Payroll(registry, SessionHoldsRight(FSession));
    FOptionPages = std::make_unique<TSetupOptions_Payroll>();
    registry.Add(std::make_shared<TCommand_Action>(AppCommandID::Options, [this](TCommandCall&) { ShowOptions(); }), QStringLiteral("Options..."));

    const TShellWindowInfo info { CompanyTitle(), FSession->User(), FSession->WorkingDate().ToDate().toString(QStringLiteral("dd/MM/yyyy")) };
    FWindow = std::make_unique<TTessalyMainWindow>(info, [this](const QString& id) {
        // Commands open their screens as documents of the window.
        const IAppDocumentsPtr documents = std::make_shared<TAppDocuments_MDI>(FWindow->Documents());
        return TCommandRegistry::Application().Execute(id, documents);
    });
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(FWindow->Documents()));
    // The start-up dashboard runs once the loop is idle, after the window
    // has shown.
    registry.Execute(PayrollCommand::StartUpDashboard);
    return FWindow.get();
}

TAppOptionsDialog* TShellApp::ShowOptions()
{
    // Window-modal and not waited for: the event loop goes on, and the
    // dialog saves on OK by itself.
    auto* dialog = new TAppOptionsDialog(FDb, FOptionSet, FWindow.get());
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
    try {
        const TCompanyAccount made = MakeServerCompanyAccount(database, adminUser, adminPassword);
        if (made.CompanyCreated)
            out << "Created the company database " << database << "." << Qt::endl;
        out << "The company account " << made.Account << " signs in to " << database << "; its name and password are in "
            << TDBConnectionParams::SettingsFilePath() << " (readable by you only). On every other computer of the office, put the same "
            << "Database/UserName and Database/Password there (or in TESSALY_DB_USER and TESSALY_DB_PASSWORD)." << Qt::endl;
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
                       "asked here), make the company account the program signs in with for the company on the server (host:/path; created when "
                       "the server has none there) and keep its name and password in this user's settings file."),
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
    try {
        TShellApp shell({ parser.positionalArguments().value(0), QString(), QString() });
        TTessalyMainWindow* window = shell.Start();
        if (!window)
            return 1;
        window->resize(1280, 800);
        window->show();
        return app.exec();
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
        if (auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Error, QString::fromUtf8(e.what()));
        return 1;
    }
}
