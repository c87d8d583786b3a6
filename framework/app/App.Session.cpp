#include "App.Session.h"

#include "App.Clock.h"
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

TDateTime TAppSession::WorkingDate()
{
    const auto session = AppCurrentSession();
    return session ? session->WorkingDate() : TAppClock::Today();
}

std::shared_ptr<IDataSnapBroker> TAppSession::Broker()
{
    return AppCurrentBroker();
}

void TAppSession::SetBroker(std::shared_ptr<IDataSnapBroker> broker)
{
    AppCurrentBroker() = std::move(broker);
}
