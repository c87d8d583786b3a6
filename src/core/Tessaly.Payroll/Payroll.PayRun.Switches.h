#pragma once
// The switches of a pay run: which kinds of item and which statutory amounts
// a run computes. This list is their one source: the fields of the pay-run
// request and its data item, the accessors of its business object
// (generator/generate.py of Tessaly.PayrollBO reads the list), the server
// module's reading of a request and the options of the Malaysian frequency
// item all come from it.
//
// F(name, field of the request, value in a new request), in the order of
// the request's interface IBO_PayrollProcessor. A new switch goes last.

#define TESSALY_PAYRUN_SWITCHES(F)                             \
    F(CalcAdvanceDeduct, FreqCalcAdvanceDeduct, true)          \
    F(CalcAdvancePaid, FreqCalcAdvancePaid, true)              \
    F(CalcTaxCP38, FreqCalcTaxCP38, true)                      \
    F(CalcDeduction, FreqCalcDeduction, true)                  \
    F(CalcAllowance, FreqCalcAllowance, true)                  \
    F(CalcFixedDeduction, FreqCalcFixedDeduction, true)        \
    F(CalcFixedAllowance, FreqCalcFixedAllowance, true)        \
    F(CalcDirector, FreqCalcDirector, true)                    \
    F(CalcLoan, FreqCalcLoan, true)                            \
    F(CalcUnpaidLeave, FreqCalcUnpaidLeave, true)              \
    F(CalcBonus, FreqCalcBonus, true)                          \
    F(CalcCommission, FreqCalcCommission, true)                \
    F(CalcPaidLeave, FreqCalcPaidLeave, true)                  \
    F(CalcClaim, FreqCalcClaim, true)                          \
    F(CalcCompensation, FreqCalcCompensation, true)            \
    F(CalcEIS, FreqCalcEIS, true)                              \
    F(CalcOT, FreqCalcOT, true)                                \
    F(CalcWages, FreqCalcWages, true)                          \
    F(CalcFixedWages, FreqCalcFixedWages, true)                \
    F(CalcSOCSO, FreqCalcSOCSO, true)                          \
    F(CalcPCB, FreqCalcPCB, true)                              \
    F(CalcEPF, FreqCalcEPF, true)                              \
    F(CalcFixedTaxBenefit, FreqCalcFixedTaxBenefit, true)      \
    F(CalcOTAmount, FreqCalcOTAmount, false)                   \
    F(CalcPaidLeaveAmount, FreqCalcPaidLeaveAmount, false)     \
    F(CalcTaxBenefit, FreqCalcTaxBenefit, true)                \
    F(CalcTaxDeduction, FreqCalcTaxDeduction, true)            \
    F(CalcUnpaidLeaveAmount, FreqCalcUnpaidLeaveAmount, false)

// A value of every switch, each off unless set: a request that does not
// carry a switch leaves it off.
struct TPayRunSwitches {
#define TESSALY_PAYRUN_SWITCH_MEMBER(Name, Field, Default) bool Name = false;
    TESSALY_PAYRUN_SWITCHES(TESSALY_PAYRUN_SWITCH_MEMBER)
#undef TESSALY_PAYRUN_SWITCH_MEMBER

    bool operator==(const TPayRunSwitches&) const = default;
};

// The switches of a new request.
#define TESSALY_PAYRUN_SWITCH_DEFAULT(Name, Field, Default) Default,
inline constexpr TPayRunSwitches PayRunSwitchDefaults { TESSALY_PAYRUN_SWITCHES(TESSALY_PAYRUN_SWITCH_DEFAULT) };
#undef TESSALY_PAYRUN_SWITCH_DEFAULT

// A switch for code that goes through all of them: its request field, its
// value in a new request and its member.
struct TPayRunSwitch {
    const char* Field;
    bool Default;
    bool TPayRunSwitches::*Member;
};

#define TESSALY_PAYRUN_SWITCH_ROW(Name, Field, Default) { #Field, Default, &TPayRunSwitches::Name },
inline constexpr TPayRunSwitch PayRunSwitches[] = { TESSALY_PAYRUN_SWITCHES(TESSALY_PAYRUN_SWITCH_ROW) };
#undef TESSALY_PAYRUN_SWITCH_ROW

// The request field of a switch.
constexpr const char* PayRunSwitchField(bool TPayRunSwitches::*member)
{
    for (const TPayRunSwitch& s : PayRunSwitches)
        if (s.Member == member)
            return s.Field;
    return nullptr;
}

// What the screens of a run offer, each a subset of the list by member, in
// the order a screen shows it. A screen takes its subset from here, so a
// switch it offers is a switch of the list and no screen keeps a list of
// its own.
using TPayRunSwitchMember = bool TPayRunSwitches::*;

// The kinds of item a run takes: the fixed items, then the pending kinds.
// An ad hoc run starts with all of them off; its item dialog turns on its
// own.
inline constexpr TPayRunSwitchMember PayRunFixedKinds[] = { &TPayRunSwitches::CalcFixedWages, &TPayRunSwitches::CalcFixedAllowance,
    &TPayRunSwitches::CalcFixedDeduction, &TPayRunSwitches::CalcFixedTaxBenefit };
inline constexpr TPayRunSwitchMember PayRunPendingKinds[] = { &TPayRunSwitches::CalcAllowance, &TPayRunSwitches::CalcDeduction,
    &TPayRunSwitches::CalcWages, &TPayRunSwitches::CalcPaidLeave, &TPayRunSwitches::CalcUnpaidLeave, &TPayRunSwitches::CalcBonus,
    &TPayRunSwitches::CalcDirector, &TPayRunSwitches::CalcAdvancePaid, &TPayRunSwitches::CalcOT, &TPayRunSwitches::CalcCommission,
    &TPayRunSwitches::CalcClaim, &TPayRunSwitches::CalcTaxCP38, &TPayRunSwitches::CalcLoan, &TPayRunSwitches::CalcCompensation,
    &TPayRunSwitches::CalcAdvanceDeduct, &TPayRunSwitches::CalcTaxBenefit, &TPayRunSwitches::CalcTaxDeduction };

// "Monthly Fixed Allowance / Pending Payroll" offers every kind of item, in
// the lists' order above. "Bonus / Allowance" offers these pending kinds.
inline constexpr TPayRunSwitchMember PayRunBonusAllowanceKinds[] = { &TPayRunSwitches::CalcAllowance, &TPayRunSwitches::CalcDeduction,
    &TPayRunSwitches::CalcWages, &TPayRunSwitches::CalcPaidLeave, &TPayRunSwitches::CalcTaxCP38, &TPayRunSwitches::CalcOT,
    &TPayRunSwitches::CalcBonus, &TPayRunSwitches::CalcUnpaidLeave, &TPayRunSwitches::CalcCommission, &TPayRunSwitches::CalcDirector,
    &TPayRunSwitches::CalcLoan, &TPayRunSwitches::CalcCompensation };

// The kinds of which one alone makes an ad hoc run worth running: every kind
// of item but the tax benefit (fixed or pending) and the optional tax relief.
inline constexpr TPayRunSwitchMember PayRunKindsThatMakeARun[] = { &TPayRunSwitches::CalcFixedWages, &TPayRunSwitches::CalcFixedAllowance,
    &TPayRunSwitches::CalcFixedDeduction, &TPayRunSwitches::CalcAllowance, &TPayRunSwitches::CalcDeduction, &TPayRunSwitches::CalcWages,
    &TPayRunSwitches::CalcPaidLeave, &TPayRunSwitches::CalcUnpaidLeave, &TPayRunSwitches::CalcBonus, &TPayRunSwitches::CalcDirector,
    &TPayRunSwitches::CalcAdvancePaid, &TPayRunSwitches::CalcOT, &TPayRunSwitches::CalcCommission, &TPayRunSwitches::CalcClaim,
    &TPayRunSwitches::CalcTaxCP38, &TPayRunSwitches::CalcLoan, &TPayRunSwitches::CalcCompensation, &TPayRunSwitches::CalcAdvanceDeduct };
