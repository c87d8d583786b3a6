#pragma once
// The session of the user signed in to the open company: who works, on
// which working date, with which rights. The application object sets it
// after the sign-in and clears it when the company closes; menu checks and
// commands read it. Nothing is signed in before that.

#include <memory>

#include "DateTime.h"

class TDataSnapSession;
class IDataSnapBroker;

class TAppSession {
public:
    static std::shared_ptr<TDataSnapSession> Current();
    static void SetCurrent(std::shared_ptr<TDataSnapSession> session);
    // The date the screens, wizards and reports open on: the working date of
    // the signed-in user's session (today, unless he set another), today
    // when nobody is signed in. Every screen asks it here.
    static TDateTime WorkingDate();
    // The open company's connection with the signed-in session, through
    // which screens read and save records; nothing while no company is open.
    static std::shared_ptr<IDataSnapBroker> Broker();
    static void SetBroker(std::shared_ptr<IDataSnapBroker> broker);
};
