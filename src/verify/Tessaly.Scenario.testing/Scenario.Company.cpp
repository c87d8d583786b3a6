#include "Scenario.Company.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "App.Command.h"
#include "App.OptionStore.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "DB.TestDatabase.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.DB.h"
#include "Payroll.Setup.Commands.h"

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
        FForms.emplace_back(form);
        form->resize(TOffscreenKit::CaptureSize);
        form->show();
        return form;
    }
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
        for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
            delete it->data();
        FForms.clear();
    }

private:
    std::vector<QPointer<QWidget>> FForms;
};

TScenarioCompany::TScenarioCompany()
    : TScenarioCompany(TFirstStart {})
{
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
    FSession = TAppSignIn::SignIn(FDb, FStart.User, FStart.Password);
    FPreviousOptions = TAppOptions::Current();
    FOptions = TAppSession::Open(FDb, FSession);
    FBroker = TAppSession::Broker();
    TCommandRegistry& commands = TCommandRegistry::Application();
    commands.Clear();
    TSetupCommands_Payroll(commands, SessionHoldsRight(FSession));
    TAppDocuments::SetCurrent(FDocuments);
}

TScenarioCompany::~TScenarioCompany()
{
    if (TAppDocuments::Current() == FDocuments)
        TAppDocuments::SetCurrent(nullptr);
    FDocuments->CloseAll();
    TCommandRegistry::Application().Clear();
    TOffscreenKit::ProcessEvents();
    TAppSession::Close(FSession);
    TAppOptions::SetCurrent(FPreviousOptions);
    FBroker.reset();
    FSession.reset();
    if (FDb && FDb->Connected())
        FDb->Close();
}

QString TScenarioCompany::DatabaseName() const
{
    return TTestServer::DatabaseName(FPath);
}

std::vector<QWidget*> TScenarioCompany::Documents() const
{
    return FDocuments->Forms();
}
