/*
 * Maps refusal codes to functions that make handlers, and passes date refusals on to an installed
 * notifier. New takes the code from the error and makes the handler registered for it; the table
 * and the notifier are shared by the whole program.
 */
#include "DataSnap.ExceptionHandler.h"

#include <map>

#include "DataSnap.FieldRules.h"
#include "Errors.h"

namespace {
std::map<QString, TDSCExceptionHandlerClass>& ExceptionHandlers()
{
    // Built on the first call, so code running during static initialisation can already register.
    static std::map<QString, TDSCExceptionHandlerClass> handlers;
    return handlers;
}

TDSCExceptionHandler_AllowDate::TNotifier& AllowDateNotifier()
{
    static TDSCExceptionHandler_AllowDate::TNotifier notifier;
    return notifier;
}
} // namespace

void TDSCExceptionHandlerFactory::Register(const std::vector<QString>& codes, const TDSCExceptionHandlerClass& handlerClass)
{
    for (const auto& code : codes) {
        // Tested first because emplace would silently keep the earlier handler.
        if (ExceptionHandlers().count(code))
            throw EDuplicateKey(code);
        ExceptionHandlers().emplace(code, handlerClass);
    }
}

void TDSCExceptionHandlerFactory::UnRegister(const std::vector<QString>& codes)
{
    for (const auto& code : codes)
        ExceptionHandlers().erase(code);
}

bool TDSCExceptionHandlerFactory::IsRegistered(const QString& code)
{
    return ExceptionHandlers().count(code) != 0;
}

QString TDSCExceptionHandlerFactory::CodeOf(const std::exception& error)
{
    // The code is recognised by exception class, so an error of another class gives an empty code
    // and New returns null.
    if (const auto* allowDate = dynamic_cast<const EAllowDate*>(&error))
        return allowDate->Code();
    return {};
}

IDSCExceptionHandlerPtr TDSCExceptionHandlerFactory::New(const std::exception& error)
{
    const QString code = CodeOf(error);
    if (code.isEmpty())
        return nullptr;
    const auto it = ExceptionHandlers().find(code);
    return it == ExceptionHandlers().end() ? nullptr : it->second();
}

void TDSCExceptionHandler_AllowDate::SetNotifier(TNotifier notifier)
{
    AllowDateNotifier() = std::move(notifier);
}

bool TDSCExceptionHandler_AllowDate::Handle(const std::exception& error)
{
    const auto* refusal = dynamic_cast<const EAllowDate*>(&error);
    // The notifier is tested before the call because calling an empty std::function throws.
    if (!refusal || !AllowDateNotifier())
        return false;
    AllowDateNotifier()(refusal->Message());
    return true;
}
