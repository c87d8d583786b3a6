#pragma once
// The run's frequency item with the Malaysian run options: which kinds of
// item and which statutory amounts the run computes, the code lists and the
// claims it pays.

#include "Payroll.Intf.h"

class TClaim;
// The claims a run pays (the claim model of the engine core); the frequency
// item owns them.
using TClaimArray = std::vector<std::shared_ptr<TClaim>>;

// The run options: name, default.
#define TESSALY_MY_FREQUENCY_SWITCHES(F) \
    F(CalcEPF, true)                     \
    F(CalcPCB, true)                     \
    F(CalcSOCSO, true)                   \
    F(CalcEIS, true)                     \
    F(CalcAdvancePaid, true)             \
    F(CalcAdvanceDeduct, true)           \
    F(CalcBonus, true)                   \
    F(CalcClaim, true)                   \
    F(CalcCommission, true)              \
    F(CalcDirector, true)                \
    F(CalcFixedWages, true)              \
    F(CalcWages, true)                   \
    F(CalcLoan, true)                    \
    F(CalcOT, true)                      \
    F(CalcOTAmount, false)               \
    F(CalcPaidLeave, true)               \
    F(CalcPaidLeaveAmount, false)        \
    F(CalcUnpaidLeave, true)             \
    F(CalcUnpaidLeaveAmount, false)      \
    F(CalcTaxCP38, true)                 \
    F(CalcAllowance, true)               \
    F(CalcFixedAllowance, true)          \
    F(CalcDeduction, true)               \
    F(CalcFixedDeduction, true)          \
    F(CalcCompensation, true)            \
    F(CalcTaxBenefit, true)              \
    F(CalcFixedTaxBenefit, true)         \
    F(CalcTaxDeduction, true)

// One run of a pay frequency with the Malaysian run options.
class IMY_PayrollFrequencyItem : public virtual IPayrollFrequencyItem {
public:
#define TESSALY_DECLARE_FREQUENCY_SWITCH(Name, Default) \
    virtual bool Get##Name() const = 0;                  \
    virtual void Set##Name(bool value) = 0;
    TESSALY_MY_FREQUENCY_SWITCHES(TESSALY_DECLARE_FREQUENCY_SWITCH)
#undef TESSALY_DECLARE_FREQUENCY_SWITCH
    virtual QStringList GetAllowances() const = 0;
    virtual QStringList GetDeductions() const = 0;
    virtual QStringList GetFixedAllowances() const = 0;
    virtual QStringList GetFixedDeductions() const = 0;
    virtual TClaimArray GetClaimTrans() const = 0;
    // 1 with month-to-date balancing, 2 without.
    virtual int GetEPFOption() const = 0;
    virtual bool HasAllowances() const = 0;
    virtual bool HasDeductions() const = 0;
    virtual bool HasFixedAllowances() const = 0;
    virtual bool HasFixedDeductions() const = 0;
    virtual void SetAllowances(const QStringList& codes) = 0;
    virtual void SetDeductions(const QStringList& codes) = 0;
    virtual void SetFixedAllowances(const QStringList& codes) = 0;
    virtual void SetFixedDeductions(const QStringList& codes) = 0;
    // From then on the item holds the claims.
    virtual void SetClaimTrans(const TClaimArray& claims) = 0;
    virtual void SetEPFOption(int value) = 0;
};
using IMY_PayrollFrequencyItemPtr = std::shared_ptr<IMY_PayrollFrequencyItem>;
