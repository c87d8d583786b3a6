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
