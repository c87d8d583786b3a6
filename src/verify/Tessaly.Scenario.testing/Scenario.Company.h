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
// items and tiles run). The start-up registrations are the program's own: a
// program that links the fixture links the program's object libraries
// (tessaly_add_scenario_test does). Nothing else is written: every further
// record comes through the screens' bindings and business objects
// (Scenario.HR.h, Scenario.Payroll.h, and the entry helpers other files add).
//
// The file lives in a temporary folder of its own, removed with the company
// (without forced writes, as every throwaway test database). When
// TESSALY_TEST_SERVER names a Firebird server the company is made through it
// ("server:path", TTestServer), so a scenario program has a ".Server" run.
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
#include <memory>
#include <vector>

#include "App.Clock.h"
#include "DB.Intf.h"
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
    };

    TScenarioCompany();
    explicit TScenarioCompany(const TFirstStart& start);
    ~TScenarioCompany();
    TScenarioCompany(const TScenarioCompany&) = delete;
    TScenarioCompany& operator=(const TScenarioCompany&) = delete;

    const TFirstStart& FirstStart() const { return FStart; }
    const IDBConnectionPtr& Db() const { return FDb; }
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
    // The documents the screens opened, oldest first (closed ones left out).
    std::vector<QWidget*> Documents() const;

private:
    class TDocuments;

    TFirstStart FStart;
    QTemporaryDir FFolder;
    QString FPath;
    TAppClockOverride FClock;
    std::shared_ptr<TScriptedDialogs> FDialogs;
    TDialogsOverride FDialogsScope;
    std::shared_ptr<TDocuments> FDocuments;
    IDBConnectionPtr FDb;
    TDataSnapSessionPtr FSession;
    IDataSnapBrokerPtr FBroker;
    std::shared_ptr<TAppOptionSet> FOptions;
    IAppOptionsPtr FPreviousOptions;
};
