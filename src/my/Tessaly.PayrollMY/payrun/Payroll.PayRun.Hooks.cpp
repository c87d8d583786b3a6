#include "Payroll.PayRun.Hooks.h"

namespace {
TPayRunHooks::THook& PayRunAfterLoadHook()
{
    static TPayRunHooks::THook hook;
    return hook;
}
} // namespace

void TPayRunHooks::AfterLoad(int64_t prKey)
{
    if (const THook& hook = PayRunAfterLoadHook())
        hook(prKey);
}

void TPayRunHooks::SetAfterLoad(THook hook)
{
    PayRunAfterLoadHook() = std::move(hook);
}
