#pragma once
// The session of the user signed in to the open company: who works, on
// which working date, with which rights. The application object sets it
// after the sign-in and clears it when the company closes; menu checks and
// commands read it. Nothing is signed in before that.

#include <functional>
#include <memory>

#include "DB.Intf.h"
#include "DateTime.h"

class TDataSnapSession;
class IDataSnapBroker;
struct TAppOptionSet;

class TAppSession {
public:
    static std::shared_ptr<TDataSnapSession> Current();
    static void SetCurrent(std::shared_ptr<TDataSnapSession> session);
    // The date the screens, wizards and reports open on: the working date of
    // the signed-in user's session, today when nobody is signed in. Every
    // screen asks it here. A session opens on the working date its user
    // last set in the company; without one, on the date the working-date
    // rule gives (the payroll's: the month of the latest pay run), else
    // today.
    static TDateTime WorkingDate();
    // The working date the signed-in user sets (File, Working Date...): his
    // session's from now on, and kept for him in the company (its registry,
    // under "WorkingDate/" and his name) for his next sign-in to it.
    static void SetWorkingDate(const TDateTime& date);
    using TWorkingDateRule = std::function<TDateTime(const IDBConnectionPtr& connection)>;
    // The date a user who kept none opens on; a null date answered is none.
    static void SetWorkingDateRule(TWorkingDateRule rule);
    // The open company's connection with the signed-in session, through
    // which screens read and save records; nothing while no company is open.
    static std::shared_ptr<IDataSnapBroker> Broker();
    static void SetBroker(std::shared_ptr<IDataSnapBroker> broker);
    // A broker over a connection of its own to the open company, with the
    // signed-in session: an import's long transaction stays apart from the
    // screens'. Refused (EUserError) while no company is open.
    static std::shared_ptr<IDataSnapBroker> OwnBroker();

    // The company opened for the user who signed in, as every screen then
    // finds it: his session current, a broker over the connection with it,
    // and the company's options (read from the company) in place of the
    // shipped defaults for the whole process. Answers the options read, for
    // the options dialog to save.
    static std::shared_ptr<TAppOptionSet> Open(const IDBConnectionPtr& connection, std::shared_ptr<TDataSnapSession> session);
    // The company closed: no session and no broker current any more, when
    // the session given is still the current one.
    static void Close(const std::shared_ptr<TDataSnapSession>& session);
};
