#include "Shell.App.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <dlfcn.h>

#include "App.Command.h"
#include "App.Commands.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.Storage.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Host.Names.h"
#include "Option.Dialog.h"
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
    FWindow.reset();
    if (FSession && TAppSession::Current() == FSession) {
        TAppSession::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
    }
}

namespace {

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
    // The shared storage first: whatever files a document later asks it
    // for the company profile, read when it uploads.
    TAppStorage::SetShare(std::make_shared<TAppShareStorage_Stub>(
        TShareStorageSettings::FromSettings(FOptions.SettingsFile), [this] { return PayrollProfileMetadata(FDb); }));

    for (const QString& name : StartUpPackageNames())
        TPackage(name).Load();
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
    TAppSession::SetCurrent(FSession);
    TAppSession::SetBroker(TDataSnapBroker::New(FDb, FSession));
    // The company's options replace the shipped defaults for every screen
    // and rule of this process.
    FOptionSet = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(FDb));
    TAppOptions::SetCurrent(FOptionSet->Options);

    TCommandRegistry& registry = TCommandRegistry::Application();
    registry.Clear();
    const auto session = FSession;
    TSetupCommands_Payroll(registry, [session](const QString& right) { return TAccessRight(session).HasRight(right); });
    FOptionPages = std::make_unique<TSetupOptions_Payroll>();
    registry.Add(std::make_shared<TCommand_Action>(AppCommandID::Options, [this](TCommandCall&) { ShowOptions(); }), QStringLiteral("Options..."));

    const TShellWindowInfo info { CompanyTitle(), FSession->User(), FSession->WorkingDate().ToDate().toString(QStringLiteral("dd/MM/yyyy")) };
    FWindow = std::make_unique<TTessalyMainWindow>(info, [this](const QString& id) {
        // Commands open their screens as documents of the window.
        const IAppDocumentsPtr documents = std::make_shared<TAppDocuments_MDI>(FWindow->Documents());
        return TCommandRegistry::Application().Execute(id, documents);
    });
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

int TShellApp::Main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Payroll, HR, leave and time attendance for Malaysian employers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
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
    if (const QString problem = DisplayProblem(); !problem.isEmpty()) {
        err << problem << "\n";
        return 2;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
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
