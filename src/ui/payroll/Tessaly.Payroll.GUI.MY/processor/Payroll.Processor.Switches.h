#pragma once
// A pay-run request's switches by member of the one list
// (TESSALY_PAYRUN_SWITCHES), for the screens that offer a subset of it.

#include "BO.h"
#include "Payroll.PayRun.Switches.h"

inline bool PayRunSwitchOn(const IBO& request, TPayRunSwitchMember member)
{
    const TVariant value = request.GetFieldValue(QLatin1String(PayRunSwitchField(member)));
    return !value.IsNull() && value.AsBoolean();
}

inline void SetPayRunSwitch(IBO& request, TPayRunSwitchMember member, bool on)
{
    request.SetFieldValue(QLatin1String(PayRunSwitchField(member)), TVariant(on));
}

// Each kind of item, the fixed ones, then the pending.
template <class F>
void ForEachItemKind(F&& f)
{
    for (const TPayRunSwitchMember kind : PayRunFixedKinds)
        f(kind);
    for (const TPayRunSwitchMember kind : PayRunPendingKinds)
        f(kind);
}

// Every kind of item off: an ad hoc run computes only what its item dialog
// turns on.
inline void SwitchItemKindsOff(IBO& request)
{
    ForEachItemKind([&](TPayRunSwitchMember kind) { SetPayRunSwitch(request, kind, false); });
}
