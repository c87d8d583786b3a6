#include "App.Session.h"

#include "DataSnap.Session.h"

namespace {

std::shared_ptr<TDataSnapSession>& AppCurrentSession()
{
    static std::shared_ptr<TDataSnapSession> session;
    return session;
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
