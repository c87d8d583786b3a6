// The refusals of dates outside the acceptable transaction dates, handed on
// the client side to the handler that tells the user: recognised by the
// names of their messages.

#include "DataSnap.ExceptionHandler.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.ResStr.Trans.h"

const std::vector<QString>& AllowDateRefusalCodes()
{
    static const std::vector<QString> codes {
        QString::fromLatin1(rc_DateFromAndDateToCantFallOutsideAcceptableTransactionDate.Name),
        QString::fromLatin1(rc_PayrollTransactionDateNotAcceptable_DeleteIsNotAllowed.Name),
        QString::fromLatin1(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed.Name),
        QString::fromLatin1(rc_PayrollTransactionDateNotAcceptable_InsertIsNotAllowed.Name),
    };
    return codes;
}

namespace {
const TRegistrationUnit kAllowDateHandlerUnit(
    [] { TDSCExceptionHandlerFactory::Register(AllowDateRefusalCodes(), [] { return std::make_shared<TDSCExceptionHandler_AllowDate>(); }); },
    [] { TDSCExceptionHandlerFactory::UnRegister(AllowDateRefusalCodes()); });
} // namespace
