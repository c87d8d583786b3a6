/*
 * Holds the options of one pay run and hands them back as they were set, without computing
 * anything. Callers fill it through the setters before the run reads it; the switches sit together
 * in one structure, while the code lists, the claims and the EPF option are separate fields.
 */
#pragma once
// The run of a pay frequency with the Malaysian run options: which kinds of
// items the run computes, the allowance and deduction codes it includes, the
// claims it pays and the EPF option.

#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Frequency.h"

class TMY_PayrollFrequencyItem : public TPayrollFrequencyItem, public virtual IMY_PayrollFrequencyItem {
public:
    static IMY_PayrollFrequencyItemPtr New() { return std::make_shared<TMY_PayrollFrequencyItem>(); }

// Makes one getter and setter for each entry of TESSALY_PAYRUN_SWITCHES. Name must also be a
// member of TPayRunSwitches; Field and Default are not used here.
#define TESSALY_SWITCH_ACCESSORS(Name, Field, Default)             \
    bool Get##Name() const override { return FSwitches.Name; }      \
    void Set##Name(bool value) override { FSwitches.Name = value; }
    TESSALY_PAYRUN_SWITCHES(TESSALY_SWITCH_ACCESSORS)
#undef TESSALY_SWITCH_ACCESSORS
    TPayRunSwitches GetSwitches() const override { return FSwitches; }
    // Replaces all switches at once, including those set one by one before.
    void SetSwitches(const TPayRunSwitches& switches) override { FSwitches = switches; }

    // The getters answer copies, so a changed list takes effect only when it is set again.
    QStringList GetAllowances() const override { return FAllowances; }
    QStringList GetDeductions() const override { return FDeductions; }
    QStringList GetFixedAllowances() const override { return FFixedAllowances; }
    QStringList GetFixedDeductions() const override { return FFixedDeductions; }
    TClaimArray GetClaimTrans() const override { return FClaimTrans; }
    int GetEPFOption() const override { return FEPFOption; }
    // Derived from the list itself, so setting an empty list turns the answer to false.
    bool HasAllowances() const override { return !FAllowances.isEmpty(); }
    bool HasDeductions() const override { return !FDeductions.isEmpty(); }
    bool HasFixedAllowances() const override { return !FFixedAllowances.isEmpty(); }
    bool HasFixedDeductions() const override { return !FFixedDeductions.isEmpty(); }
    // The lists are kept as copies.
    void SetAllowances(const QStringList& codes) override { FAllowances = codes; }
    void SetDeductions(const QStringList& codes) override { FDeductions = codes; }
    void SetFixedAllowances(const QStringList& codes) override { FFixedAllowances = codes; }
    void SetFixedDeductions(const QStringList& codes) override { FFixedDeductions = codes; }
    void SetClaimTrans(const TClaimArray& claims) override { FClaimTrans = claims; }
    void SetEPFOption(int value) override { FEPFOption = value; }

private:
    // A new item starts from the shared defaults, not with every switch off.
    TPayRunSwitches FSwitches = PayRunSwitchDefaults;
    QStringList FAllowances;
    QStringList FDeductions;
    QStringList FFixedAllowances;
    QStringList FFixedDeductions;
    TClaimArray FClaimTrans;
    int FEPFOption = 0;
};
