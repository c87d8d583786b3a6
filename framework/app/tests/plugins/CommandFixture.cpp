// A package implementing two commands: one that records its call and one
// that raises.

#include <stdexcept>

#include "App.Command.h"

namespace {
int gCalls = 0;
}

TESSALY_EXPORT_C void Command_11111111222233334444555555555555(TCommandCall& call)
{
    ++gCalls;
    call.Guid += QStringLiteral(" ran");
}

TESSALY_EXPORT_C void Command_11111111222233334444666666666666(TCommandCall&)
{
    throw std::runtime_error("the ledger is locked");
}

TESSALY_EXPORT_C int CommandFixtureCalls()
{
    return gCalls;
}
