#pragma once
// The cloud synchronisation item of the main menu is for users who may
// manage some of the cloud data: a user holding none of the four cloud
// rights does not see it (the separator after it stays). The check runs
// each time the main menu is built, so a change of user shows at the next
// build.

#include <functional>
#include <memory>

#include "App.Menu.XML.h"

class TDataSnapSession;

class TAccessRight_Cloud_Controller : public TInterfacedObject, public virtual IXMLMenubarVisitor {
public:
    using TSessionFn = std::function<std::shared_ptr<TDataSnapSession>()>;
    // The session asked: the signed-in user's unless a test names another.
    explicit TAccessRight_Cloud_Controller(TSessionFn session = TSessionFn());
    void VisitMenubar(IXMLMenubarType& bar) override;

private:
    TSessionFn FSession;
};
