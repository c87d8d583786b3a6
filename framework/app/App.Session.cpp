#include "App.Session.h"

#include "App.OptionStore.h"
#include "DataSnap.Session.h"

namespace {

std::shared_ptr<TDataSnapSession>& AppCurrentSession()
{
    static std::shared_ptr<TDataSnapSession> session;
    return session;
}

std::shared_ptr<IDataSnapBroker>& AppCurrentBroker()
{
    static std::shared_ptr<IDataSnapBroker> broker;
    return broker;
}

} // namespace

std::shared_ptr<TDataSnapSession> TAppSession::Current()
{
    return AppCurrentSession();
}

void TAppSession::SetCurrent(std::shared_ptr<TDataSnapSession> session)
{
    AppCurrentSession() = std::move(session);
}

std::shared_ptr<IDataSnapBroker> TAppSession::Broker()
{
    return AppCurrentBroker();
}

void TAppSession::SetBroker(std::shared_ptr<IDataSnapBroker> broker)
{
    AppCurrentBroker() = std::move(broker);
}

std::shared_ptr<TAppOptionSet> TAppSession::Open(const IDBConnectionPtr& connection, std::shared_ptr<TDataSnapSession> session)
{
    SetBroker(TDataSnapBroker::New(connection, session));
    SetCurrent(std::move(session));
    auto options = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(connection));
    TAppOptions::SetCurrent(options->Options);
    return options;
}

void TAppSession::Close(const std::shared_ptr<TDataSnapSession>& session)
{
    if (!session || Current() != session)
        return;
    SetCurrent(nullptr);
    SetBroker(nullptr);
}
