#pragma once
// A company made the way the program makes one on its first start, for the
// scenario tests: what a clerk meets, never a company the test seed wrote.
//
// Making one runs what the program runs, in its order (Shell.App.cpp): the
// start-up packages (LoadStartUpPackages), a new company database
// (TPayrollDB::Create: the schema, the rows a new company starts with, the
// version), the first administrator as the first-start dialog makes him
// (TAppSignIn::CreateAdministrator), his sign-in (TAppSignIn::SignIn), the
// company opened for him as every screen finds it (TAppSession::Open: his
// session current, a broker with it, the company's options) and the
// program's command table for him (TSetupCommands_Payroll: what the menu
// items and tiles run) and what an upgrade left to tell him
// (PayrollTellUpgradeNotice). The start-up registrations are the program's own: a
// program that links the fixture links the program's object libraries
// (tessaly_add_scenario_test does). Nothing else is written: every further
// record comes through the screens' bindings and business objects
// (Scenario.HR.h, Scenario.Payroll.h, and the entry helpers other files add).
//
// The file lives in a temporary folder of its own, removed with the company
// (without forced writes, as every throwaway test database). When
// TESSALY_TEST_SERVER names a Firebird server the company is made through it
// ("server:path", TTestServer), so a scenario program has a ".Server" run;
// there it keeps its own users on the server, as an office's company does
// once its administrator made it so (--create-server-account): every
// sign-in connects as the user himself, whom the database holds to his
// rights.
//
// While the company lives it is the process's company: today is pinned to
// the date given (the session's working date follows the clock); every
// question and message of the screens goes to the company's scripted
// dialogs (Dialogs(): queue answers before a step, read what was told after
// it; the change history that saving an employee's changes proposes is taken
// with OK, as proposed); the documents the screens open (a pay run's
// document, a command's screen) are kept by the company, shown at the
// capture size, and closed with it. One company at a time.

#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "App.Clock.h"
#include "DB.Connection.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"

struct TAppOptionSet;
class QWidget;

class TScenarioCompany {
public:
    // What the clerk types at the first start, and the day he works on.
    struct TFirstStart {
        QString User = QStringLiteral("ADMIN");
        QString Name = QStringLiteral("Administrator");
        QString Password = QStringLiteral("rahsia-123");
        TDateTime Today = TDateTime::EncodeDate(2024, 3, 15);
        // Through the test run's server, whether the company keeps its own
        // users there (false: the harness's account opens it for everyone,
        // as before a company kept its users).
        bool OwnUsers = true;
    };

    // A company that another program made: the database of that name
    // opened by this one, its user signed in, as a second program of the
    // office opens the company it shares through a server. The company is
    // the other program's: closing this one leaves it as it is.
    struct TOtherProgram {
        QString Database;
        QString User;
        QString Password;
        TDateTime Today = TDateTime::EncodeDate(2024, 3, 15);
        bool OwnUsers = true;
    };

    // A company an earlier build made and this program opens: made as the
    // first start makes one, then left as that build left it (Shape writes
    // what it wrote differently), closed, and opened again as the program
    // opens a company, which upgrades it (TPayrollDB::Open); the
    // administrator then signs in.
    struct TUpgradedStart {
        TFirstStart Start;
        std::function<void(const IDBConnectionPtr&)> Shape;
    };

    TScenarioCompany();
    explicit TScenarioCompany(const TFirstStart& start);
    explicit TScenarioCompany(const TOtherProgram& program);
    explicit TScenarioCompany(const TUpgradedStart& upgraded);
    ~TScenarioCompany();
    TScenarioCompany(const TScenarioCompany&) = delete;
    TScenarioCompany& operator=(const TScenarioCompany&) = delete;

    const TFirstStart& FirstStart() const { return FStart; }
    // Whether the company keeps its own users on the server.
    bool Served() const { return FServed; }
    const IDBConnectionPtr& Db() const { return FDb; }
    // A connection for the test's own checks of what the company holds,
    // whoever is signed in: on the server run the administrator's own (the
    // signed-in user's reaches what his rights give only), else Db().
    IDBConnectionPtr Reader() const;
    // The administrator's session and the broker the screens reach the
    // company through.
    const TDataSnapSessionPtr& Session() const { return FSession; }
    const IDataSnapBrokerPtr& Broker() const { return FBroker; }
    // The company's options as the program read them at the sign-in.
    const std::shared_ptr<TAppOptionSet>& Options() const { return FOptions; }
    // The database's name for a connection ("server:path" through a server)
    // and the file on this machine.
    QString DatabaseName() const;
    const QString& FilePath() const { return FPath; }

    TScriptedDialogs& Dialogs() const { return *FDialogs; }
    // Another user signs in to the company's program, as after File, Log
    // Off: his session current, the command table his. A user asked to
    // choose a password of his own chooses newPassword (refused when none
    // is given), as the sign-in's password form makes him. Raises what the
    // sign-in refuses.
    void SignIn(const QString& user, const QString& password, const QString& newPassword = QString());
    // The documents the screens opened, oldest first (closed ones left out).
    std::vector<QWidget*> Documents() const;
    // The administrator's own program on the company beside the user
    // signed in here: his sign-in over his connection (Reader()), and the
    // broker his screens save through. What he saves there reaches this
    // program only through the company.
    IDataSnapBrokerPtr AdministratorsProgram() const;

private:
    class TDocuments;
    void Enter(TDataSnapSessionPtr session);
    // Through the test run's server: the company made to keep its own
    // users, its administrator the first start's; each sign-in connects as
    // the user (Db() is then his connection).
    void Serve();
    static IDBConnectionPtr OpenAs(const QString& database, const QString& user, const QString& password);
    TDataSnapSessionPtr SignInTo(const QString& database, const QString& user, const QString& password);

    TFirstStart FStart;
    QTemporaryDir FFolder;
    QString FPath;
    TAppClockOverride FClock;
    std::shared_ptr<TScriptedDialogs> FDialogs;
    TDialogsOverride FDialogsScope;
    std::shared_ptr<TDocuments> FDocuments;
    QString FConf;
    bool FServed = false;
    IDBConnectionPtr FDb;
    mutable IDBConnectionPtr FReader;
    TDataSnapSessionPtr FSession;
    IDataSnapBrokerPtr FBroker;
    std::shared_ptr<TAppOptionSet> FOptions;
    IAppOptionsPtr FPreviousOptions;
};
