#pragma once
// Handlers of server refusals on the client side. A refusal is recognised by
// its code (the name of its message), never by its text, which follows the
// language of the message table; the program registers which handler deals
// with which codes.

#include <QtCore/QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Intf.h"

class IDSCExceptionHandler : public virtual IInterface {
public:
    // Deals with the refusal (tells the user, offers what he can do);
    // answers whether it did.
    virtual bool Handle(const std::exception& error) = 0;
};
using IDSCExceptionHandlerPtr = std::shared_ptr<IDSCExceptionHandler>;
using TDSCExceptionHandlerClass = std::function<IDSCExceptionHandlerPtr()>;

class TDSCExceptionHandlerFactory {
public:
    // A code registered twice raises EDuplicateKey; the earlier codes of the
    // list stay registered.
    static void Register(const std::vector<QString>& codes, const TDSCExceptionHandlerClass& handlerClass);
    static void UnRegister(const std::vector<QString>& codes);
    static bool IsRegistered(const QString& code);

    // The code an error carries (empty: none).
    static QString CodeOf(const std::exception& error);
    // A new handler for the error's code, or nothing.
    static IDSCExceptionHandlerPtr New(const std::exception& error);
};

// Refusals of dates outside the acceptable transaction dates: the user is
// told the refusal as the server worded it, through the notifier the
// application installs (none installed: not handled).
class TDSCExceptionHandler_AllowDate : public TInterfacedObject, public virtual IDSCExceptionHandler {
public:
    using TNotifier = std::function<void(const QString& message)>;
    static void SetNotifier(TNotifier notifier);

    bool Handle(const std::exception& error) override;
};
