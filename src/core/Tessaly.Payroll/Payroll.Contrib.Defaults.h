#pragma once
// The statutory bases a new pay item of each kind counts for, as the bits of
// its ContribAttr: the one list that a new company's default codes
// (PayItemDefaultRowContrib, below) and contribution group, a new pay-item
// code or contribution group made on its screen, an employee's new fixed
// item and the default contribution set take their choices from, so that an
// item a clerk enters on any screen is paid by the same rule.
//
// A new item counts for every base but the additional PCB, with these
// exceptions: a deduction counts neither for the overtime base nor for the
// HRDF levy; overtime counts for none of EPF, the overtime base and the
// levy; leave does not count for the overtime base; a commission is
// additional remuneration (the additional PCB, not the normal) outside the
// overtime base and the levy; a bonus and a director's fee are additional
// remuneration counting for nothing else but EPF on a bonus (the EPF Act's
// wages leave directors' fees out). Every kind is reported on the EA form.

namespace PayrollContribBit {
inline constexpr int EPF = 1;
inline constexpr int SOCSO = 2;
inline constexpr int PCB = 4;
inline constexpr int EA = 8;
inline constexpr int HRDF = 16;
inline constexpr int OT = 32;
inline constexpr int PCBAdditional = 64;
inline constexpr int EIS = 128;
} // namespace PayrollContribBit

enum class TPayItemKind { Wages, Allowance, Deduction, Overtime, Commission, Bonus, Director, PaidLeave, UnpaidLeave };

// The bits a new item of the kind takes.
constexpr int PayItemDefaultContrib(TPayItemKind kind)
{
    using namespace PayrollContribBit;
    constexpr int every = EPF | SOCSO | PCB | EA | HRDF | OT | EIS;
    switch (kind) {
    case TPayItemKind::Wages:
    case TPayItemKind::Allowance: return every;
    case TPayItemKind::Deduction: return every & ~(OT | HRDF);
    case TPayItemKind::Overtime: return every & ~(EPF | OT | HRDF);
    case TPayItemKind::Commission: return (every & ~(PCB | OT | HRDF)) | PCBAdditional;
    case TPayItemKind::Bonus: return EPF | EA | PCBAdditional;
    case TPayItemKind::Director: return EA | PCBAdditional;
    case TPayItemKind::PaidLeave:
    case TPayItemKind::UnpaidLeave: return every & ~OT;
    }
    return 0;
}

// The bits of a kind's default row ("----", the code a new company holds
// of each kind before the clerk makes his own): a new item's, but for the
// default allowance, which stays outside the overtime base, and the default
// deduction, which counts for the HRDF levy (159 each), as every company the
// upgrade steps bring to this version holds them. The default overtime
// bears no EPF and the default commission neither the levy nor the normal
// PCB here too: the EPF Act's wages leave overtime out, the levy's wages
// are basic pay and fixed allowances. An upgrade keeps an older company's
// rows as they stand and tells its administrator where they differ
// (TPayrollUpgrade::Step130_3).
constexpr int PayItemDefaultRowContrib(TPayItemKind kind)
{
    using namespace PayrollContribBit;
    switch (kind) {
    case TPayItemKind::Allowance: return PayItemDefaultContrib(kind) & ~OT;
    case TPayItemKind::Deduction: return PayItemDefaultContrib(kind) | HRDF;
    default: return PayItemDefaultContrib(kind);
    }
}
