/*
 * Holds the process's current session, broker and working-date rule in function-local statics,
 * which the TAppSession methods read and replace. Open sets the broker first, then gives the
 * session its working date, makes it current and loads the company's options. Close empties the
 * session and the broker; the rule and the options stay as they were.
 */
#include "App.Session.h"

#include "App.Clock.h"
#include "App.OptionStore.h"
#include "DataSnap.Connections.h"
#include "DB.Firebird.h"
#include "DB.Registry.h"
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

TAppSession::TWorkingDateRule& AppWorkingDateRule()
{
    static TAppSession::TWorkingDateRule rule;
    return rule;
}

QString AppWorkingDateKey(const TDataSnapSession& session)
{
    // Upper case makes one key of every spelling of the name: "anna" and "Anna" both give
    // "WorkingDate/ANNA".
    return QStringLiteral("WorkingDate/") + session.User().toUpper();
}

// The working date the user kept in the company, else the rule's.
TDateTime AppOpeningWorkingDate(const IDBConnectionPtr& connection, const TDataSnapSession& session)
{
    // Text that is no ISO date, an empty one included, parses to an invalid date and falls through
    // to the rule.
    const QDate kept = QDate::fromString(TDBRegistry(connection).Get(AppWorkingDateKey(session)), Qt::ISODate);
    if (kept.isValid())
        return TDateTime::FromDate(kept);
    return AppWorkingDateRule() ? AppWorkingDateRule()(connection) : TDateTime();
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

void TAppSession::SetWorkingDate(const TDateTime& date)
{
    const auto session = AppCurrentSession();
    if (!session)
        return;
    session->SetWorkingDate(date);
    // A null date is kept as empty text, which the next opening reads as no date kept. Without a
    // broker the date changes for this session only.
    if (const auto broker = AppCurrentBroker())
        TDBRegistry(TDataSnapConnections::Of(*broker)).Set(AppWorkingDateKey(*session), date.IsNull() ? QString() : date.ToDate().toString(Qt::ISODate));
}

void TAppSession::SetWorkingDateRule(TWorkingDateRule rule)
{
    AppWorkingDateRule() = std::move(rule);
}

std::shared_ptr<IDataSnapBroker> TAppSession::Broker()
{
    return AppCurrentBroker();
}

void TAppSession::SetBroker(std::shared_ptr<IDataSnapBroker> broker)
{
    AppCurrentBroker() = std::move(broker);
}

std::shared_ptr<IDataSnapBroker> TAppSession::OwnBroker()
{
    const std::shared_ptr<IDataSnapBroker> app = Broker();
    if (!app)
        throw EUserError(QStringLiteral("No company is open."));
    return TDataSnapBroker::New(TFBDatabase::Open(TFBDatabase::ParamsOf(TDataSnapConnections::Of(*app))), app->GetSession());
}

std::shared_ptr<TAppOptionSet> TAppSession::Open(const IDBConnectionPtr& connection, std::shared_ptr<TDataSnapSession> session)
{
    SetBroker(TDataSnapBroker::New(connection, session));
    // A session that already has a working date keeps it.
    if (session && !session->HasWorkingDate())
        session->SetWorkingDate(AppOpeningWorkingDate(connection, *session));
    SetCurrent(std::move(session));
    auto options = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(connection));
    TAppOptions::SetCurrent(options->Options);
    return options;
}

void TAppSession::Close(const std::shared_ptr<TDataSnapSession>& session)
{
    // Closing a session that has been replaced does nothing: if B was opened after A, closing A
    // leaves B and its broker current.
    if (!session || Current() != session)
        return;
    SetCurrent(nullptr);
    SetBroker(nullptr);
}
