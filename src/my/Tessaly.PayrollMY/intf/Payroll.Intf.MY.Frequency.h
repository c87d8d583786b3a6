#pragma once
// The run's frequency item with the Malaysian run options: which kinds of
// item and which statutory amounts the run computes, the code lists and the
// claims it pays.

#include "Payroll.Intf.h"
#include "Payroll.PayRun.Switches.h"

class TClaim;
// The claims a run pays (the claim model of the engine core); the frequency
// item owns them.
using TClaimArray = std::vector<std::shared_ptr<TClaim>>;

// One run of a pay frequency with the Malaysian run options.
class IMY_PayrollFrequencyItem : public virtual IPayrollFrequencyItem {
public:
    // The run switches (TESSALY_PAYRUN_SWITCHES), a new item's as in a new
    // request.
#define TESSALY_DECLARE_FREQUENCY_SWITCH(Name, Field, Default) \
    virtual bool Get##Name() const = 0;                         \
    virtual void Set##Name(bool value) = 0;
    TESSALY_PAYRUN_SWITCHES(TESSALY_DECLARE_FREQUENCY_SWITCH)
#undef TESSALY_DECLARE_FREQUENCY_SWITCH
    virtual TPayRunSwitches GetSwitches() const = 0;
    virtual void SetSwitches(const TPayRunSwitches& switches) = 0;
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
