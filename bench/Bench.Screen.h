#pragma once
// What the screen benchmarks share: the company's administrator made and
// signed in, on a working date, the session and broker the screens read
// through, every question answered by script.

#include <memory>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"

class TBenchScreenSession {
public:
    TBenchScreenSession(const IDBConnectionPtr& db, TDateTime workingDate)
        : FQuiet(std::make_shared<TScriptedDialogs>())
    {
        TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        session->SetWorkingDate(workingDate);
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(db, session));
    }
    ~TBenchScreenSession()
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    TBenchScreenSession(const TBenchScreenSession&) = delete;
    TBenchScreenSession& operator=(const TBenchScreenSession&) = delete;

private:
    TDialogsOverride FQuiet;
};
