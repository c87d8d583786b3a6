/*
 * Runs a whole payroll company inside a test: it creates or opens a database, signs a user in,
 * opens the application session and fills the command registry. The constructors differ in how
 * they come by the database, but all of them end in Enter, which SignIn uses again when the user
 * changes. With FServed set, each user has a database connection of his own; otherwise one
 * connection stays and only the session changes. Session, options, documents and commands are
 * application-wide, so one company can be open at a time, and the destructor takes them down in
 * order.
 */
#include "Scenario.Company.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "App.Command.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.Company.Account.h"
#include "Payroll.DB.h"
#include "Payroll.Setup.Commands.h"
#include "Payroll.Startup.h"

// The documents of the company's program: the forms a command or a screen
// opens as documents, kept until the company closes (the program's window
// keeps them as its document windows).
class TScenarioCompany::TDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    ~TDocuments() override { CloseAll(); }
    QWidget* OpenDocument(const QString& formId) override
    {
        QWidget* form = TFormFactoryCatalog::New(formId, nullptr);
        if (!form)
            throw EUserError(QStringLiteral("No package of this build serves the form %1").arg(formId));
        return AddDocument(formId, form);
    }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        // The list holds a QPointer, so a form that is deleted elsewhere turns into a null entry
        // here instead of a dangling pointer.
        FForms.emplace_back(form);
        form->resize(TOffscreenKit::CaptureSize);
        form->show();
        return form;
    }
    // Null entries are skipped but not removed: after opening A, B and C and deleting B, the
    // result is A and C, while the list keeps three entries until CloseAll.
    std::vector<QWidget*> Forms() const
    {
        std::vector<QWidget*> open;
        for (const auto& f : FForms)
            if (f)
                open.push_back(f.data());
        return open;
    }
    void CloseAll()
    {
        // The newest form goes first, so a form opened from another is deleted before it. Entries
        // already null are harmless, since deleting a null pointer does nothing.
        for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
            delete it->data();
        FForms.clear();
    }

private:
    std::vector<QPointer<QWidget>> FForms;
};

namespace {

// Through the test run's server a company keeps its own users, as an
// office's served company does: each user signs in to it as himself.
bool ScenarioServed()
{
    // Both settings are needed: with only one of them the company runs unserved.
    return !TTestServer::ConfFolder().isEmpty() && !TTestServer::AdminPassword().isEmpty();
}

} // namespace

TScenarioCompany::TScenarioCompany()
    : TScenarioCompany(TFirstStart {})
{
}

// Leaves FDb null, so a SignInTo must follow before the database is used again. FPath must be set
// beforehand, because DatabaseName would otherwise ask the connection that has just been released.
void TScenarioCompany::Serve()
{
    // The office administrator's command (--create-server-account), as he
    // runs it once with nobody in the company.
    FDb->Close();
    FDb.reset();
    const TServerCompany made = MakeServerCompany(DatabaseName(), TTestServer::AdminUser(), TTestServer::AdminPassword(), FStart.User, FStart.Password);
    // The returned name is kept so that the destructor can remove the file.
    FConf = TTestServer::AddConf(TFBServerUsers::Alias(made.Path), made.ConfLines.toUtf8());
}

IDBConnectionPtr TScenarioCompany::OpenAs(const QString& database, const QString& user, const QString& password)
{
    // As the sign-in opens a served company (TShellSignIn::RunOnServer).
    TDBConnectionParams params = TTestServer::Throwaway(database);
    params.UserName = TFBServerUsers::UserName(user);
    params.Password = password;
    params.Role = TFBServerUsers::AdminRole();
    try {
        return TPayrollDB::Open(params);
    } catch (const EDBError& e) {
        // Only an error recognised as a refused sign-in becomes the user's message; other database
        // errors pass on unchanged.
        if (TFBServerUsers::IsSignInRefusal(e))
            RaiseResString(rc_SignInRefusedOnServer, {});
        throw;
    }
}

// A served company's FDb belongs to whoever signed in last, so reading goes through a second
// connection under the starting user. It is opened on first use and again if it was closed.
// Unserved, the result is FDb itself, and closing it would close the company's own connection.
IDBConnectionPtr TScenarioCompany::Reader() const
{
    if (!FServed)
        return FDb;
    if (!FReader || !FReader->Connected())
        FReader = OpenAs(DatabaseName(), FStart.User, FStart.Password);
    return FReader;
}

// Builds a separate session and broker for the starting user, leaving FSession and the
// application's current session as they are.
IDataSnapBrokerPtr TScenarioCompany::AdministratorsProgram() const
{
    const IDBConnectionPtr connection = Reader();
    const TDataSnapSessionPtr session = FServed ? TAppSignIn::SignInOnServer(connection) : TAppSignIn::SignIn(connection, FStart.User, FStart.Password);
    return TDataSnapBroker::New(connection, session);
}

TDataSnapSessionPtr TScenarioCompany::SignInTo(const QString& database, const QString& user, const QString& password)
{
    if (!FServed)
        return TAppSignIn::SignIn(FDb, user, password);
    // FDb is null right after Serve, but still open when a later SignIn changes the user.
    if (FDb && FDb->Connected())
        FDb->Close();
    FDb = OpenAs(database, user, password);
    return TAppSignIn::SignInOnServer(FDb);
}

TScenarioCompany::TScenarioCompany(const TFirstStart& start)
    : FStart(start)
    , FClock(start.Today)
    , FDialogs(std::make_shared<TScriptedDialogs>())
    , FDialogsScope(FDialogs)
    , FDocuments(std::make_shared<TDocuments>())
{
    TESSALY_ASSERT(!TAppSession::Current(), "a scenario company is made while another company is open");
    if (!FFolder.isValid())
        throw EUserError(QStringLiteral("No temporary folder for the company"));
    TOffscreenKit::App();
    // The clerk takes the employee's change history as the dialog proposes it.
    FDialogs->OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [](const IInterfacePtr&) { return true; });
    FPath = FFolder.filePath(QStringLiteral("company.fdb"));

    // The program's first start, step by step (Shell.App.cpp).
    LoadStartUpPackages();
    FDb = TPayrollDB::Create(TTestServer::Throwaway(DatabaseName()));
    TAppSignIn::CreateAdministrator(FDb, FStart.User, FStart.Name, FStart.Password);
    // A request for own users counts only when the test server is configured; without it the
    // company is quietly opened unserved.
    FServed = FStart.OwnUsers && ScenarioServed();
    if (FServed)
        Serve();
    // Taken before Enter opens the session, so the destructor can put back the options that were
    // current before this company.
    FPreviousOptions = TAppOptions::Current();
    Enter(SignInTo(DatabaseName(), FStart.User, FStart.Password));
    TAppDocuments::SetCurrent(FDocuments);
}

// Opens a database that another program already has. FPath stays empty here, so DatabaseName asks
// the connection, and no database is created in the temporary folder.
TScenarioCompany::TScenarioCompany(const TOtherProgram& program)
    : FStart { program.User, program.User, program.Password, program.Today, program.OwnUsers }
    , FClock(program.Today)
    , FDialogs(std::make_shared<TScriptedDialogs>())
    , FDialogsScope(FDialogs)
    , FDocuments(std::make_shared<TDocuments>())
{
    TESSALY_ASSERT(!TAppSession::Current(), "a scenario company is opened while another company is open");
    TOffscreenKit::App();
    FDialogs->OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [](const IInterfacePtr&) { return true; });
    LoadStartUpPackages();
    FServed = program.OwnUsers && ScenarioServed();
    FDb = FServed ? OpenAs(program.Database, program.User, program.Password) : TPayrollDB::Open(TTestServer::Throwaway(program.Database));
    FPreviousOptions = TAppOptions::Current();
    Enter(FServed ? TAppSignIn::SignInOnServer(FDb) : TAppSignIn::SignIn(FDb, program.User, program.Password));
    TAppDocuments::SetCurrent(FDocuments);
}

TScenarioCompany::TScenarioCompany(const TUpgradedStart& upgraded)
    : FStart(upgraded.Start)
    , FClock(upgraded.Start.Today)
    , FDialogs(std::make_shared<TScriptedDialogs>())
    , FDialogsScope(FDialogs)
    , FDocuments(std::make_shared<TDocuments>())
{
    TESSALY_ASSERT(!TAppSession::Current(), "a scenario company is made while another company is open");
    if (!FFolder.isValid())
        throw EUserError(QStringLiteral("No temporary folder for the company"));
    TOffscreenKit::App();
    FDialogs->OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [](const IInterfacePtr&) { return true; });
    FPath = FFolder.filePath(QStringLiteral("company.fdb"));
    LoadStartUpPackages();
    FDb = TPayrollDB::Create(TTestServer::Throwaway(DatabaseName()));
    TAppSignIn::CreateAdministrator(FDb, FStart.User, FStart.Name, FStart.Password);
    // Shape alters the database while the creating connection is still open. It is optional;
    // without it the new database is simply closed and reopened.
    if (upgraded.Shape)
        upgraded.Shape(FDb);
    FDb->Close();
    // The program's start on it (Shell.App.cpp): opened, and so upgraded.
    FDb = TPayrollDB::Open(TTestServer::Throwaway(DatabaseName()));
    FServed = FStart.OwnUsers && ScenarioServed();
    if (FServed)
        Serve();
    FPreviousOptions = TAppOptions::Current();
    Enter(SignInTo(DatabaseName(), FStart.User, FStart.Password));
    TAppDocuments::SetCurrent(FDocuments);
}

// Every sign-in ends here, with FDb already open for the session's user. The registry is shared by
// the application, so it is cleared before the commands are added again under the new user's
// rights; otherwise the previous user's commands would remain.
void TScenarioCompany::Enter(TDataSnapSessionPtr session)
{
    FSession = std::move(session);
    FOptions = TAppSession::Open(FDb, FSession);
    FBroker = TAppSession::Broker();
    TCommandRegistry& commands = TCommandRegistry::Application();
    commands.Clear();
    TSetupCommands_Payroll(commands, SessionHoldsRight(FSession));
    PayrollTellUpgradeNotice(TPayrollCompany(FDb), FSession);
}

void TScenarioCompany::SignIn(const QString& user, const QString& password, const QString& newPassword)
{
    // Documents close and pending events run while the old session still stands, so that nothing
    // of the old user's forms is left working after it.
    FDocuments->CloseAll();
    TOffscreenKit::ProcessEvents();
    TAppSession::Close(FSession);
    TDataSnapSessionPtr session = SignInTo(DatabaseName(), user, password);
    // The new password matters only if the user must change his; then an empty one is an error.
    // The change comes before Enter, so the session is not opened for him with the old password
    // still due.
    if (TAppSignIn::MustChangePassword(FDb, session->User())) {
        if (newPassword.isEmpty())
            throw EUserError(QStringLiteral("%1 is asked to choose a password of his own").arg(session->User()));
        TAppSignIn::ChangePassword(FDb, session->User(), password, newPassword);
    }
    Enter(std::move(session));
}

TScenarioCompany::~TScenarioCompany()
{
    // Another document holder that has been set meanwhile is left in place.
    if (TAppDocuments::Current() == FDocuments)
        TAppDocuments::SetCurrent(nullptr);
    FDocuments->CloseAll();
    TCommandRegistry::Application().Clear();
    TOffscreenKit::ProcessEvents();
    TAppSession::Close(FSession);
    TAppOptions::SetCurrent(FPreviousOptions);
    // The broker and the session are released before the connection they work on is closed.
    FBroker.reset();
    FSession.reset();
    if (FDb && FDb->Connected())
        FDb->Close();
    if (FReader && FReader->Connected())
        FReader->Close();
    if (!FConf.isEmpty())
        QFile::remove(FConf);
}

QString TScenarioCompany::DatabaseName() const
{
    // Returned by value, so the name stays valid in SignInTo after the connection it was read from
    // is closed and replaced.
    return FPath.isEmpty() ? FDb->DatabaseName() : TTestServer::DatabaseName(FPath);
}

std::vector<QWidget*> TScenarioCompany::Documents() const
{
    return FDocuments->Forms();
}
