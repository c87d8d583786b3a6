#pragma once
// The rules of the 2008 layout: the main record's rule table (no override
// flags, no tax data: EE is typed or calculated as a whole, and TotalPCB is
// PC + PB + PD) and the rules of its bonus and director-fee rows, which keep
// the payment's item, its PCB item and the totals in step.

#include "Payroll.Item.BO.h"
#include "Payroll.Trans.BO.PS.Rows.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"
#include "Payroll.Trans.BO.PS.Rules.h"

// The generic record rule: the start of an edit rebuilds the cache from the
// thirteen generic details.
class TBO_PS_2008_Rule : public TBO_PS_Rule {};

// TotalPCB := PC + PB + PD.
class TBO_PS_Rule_PC_PB_PD : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// OtherPay := PL + BorneAllowance (the 2008 layout has no compensation).
class TBO_PS_2008_Rule_Calculate_OtherPay : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TRule_PS_2008 : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};

// ---- Bonus and director-fee rows ---------------------------------------------------

// What a bonus row and a fee row differ in: the payment's kind, its PCB
// kind, and the master totals they make.
struct TPSD2008Kind {
    TIntfId Payment;
    TIntfId PCB;
    const char* PaymentTotal; // "BO" or "DT"
    const char* PCBTotal;     // "PB" or "PD"
    bool Bonus;
};
const TPSD2008Kind& PSD2008BonusKind();
const TPSD2008Kind& PSD2008DirectorKind();

// After a cancel: the payment's item takes back the amount and switches
// (the generic steps), its PCB item the PCB amount, then the total. New,
// deleted and cancelled rows keep the cache and the total in step.
class TBO_PSD_Bonus_2008_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Bonus_2008_Rule();

protected:
    explicit TBO_PSD_Bonus_2008_Rule(const TPSD2008Kind& aKind);
    void DoNewBO(IBO& bo) override;
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;

private:
    const TPSD2008Kind& FKind;
};
class TBO_PSD_Director_2008_Rule : public TBO_PSD_Bonus_2008_Rule {
public:
    TBO_PSD_Director_2008_Rule();
};

// A changed amount: the generic step, the remuneration copied into the
// payment's item, a PCB item of 0 made when the row has none, then the
// total and, for a row being entered or edited, Dirty.
class TBO_PSD_Bonus_2008_Rule_Amount : public TBO_PSD_Rule_Amount {
public:
    TBO_PSD_Bonus_2008_Rule_Amount();
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    explicit TBO_PSD_Bonus_2008_Rule_Amount(const TPSD2008Kind& aKind);

private:
    const TPSD2008Kind& FKind;
};
class TBO_PSD_Director_2008_Rule_Amount : public TBO_PSD_Bonus_2008_Rule_Amount {
public:
    TBO_PSD_Director_2008_Rule_Amount();
};

// A changed PCB amount: the PCB item takes it unless the calculator is
// writing (the sheet inside an update), then the PCB total. Not Dirty: the
// PCB of a payment is the user's to type.
class TBO_PSD_Bonus_2008_Rule_PCBAmount : public TRule_Value {
public:
    TBO_PSD_Bonus_2008_Rule_PCBAmount();
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    explicit TBO_PSD_Bonus_2008_Rule_PCBAmount(const TPSD2008Kind& aKind);

private:
    const TPSD2008Kind& FKind;
};
class TBO_PSD_Director_2008_Rule_PCBAmount : public TBO_PSD_Bonus_2008_Rule_PCBAmount {
public:
    TBO_PSD_Director_2008_Rule_PCBAmount();
};

class TRule_PSD_Bonus_2008 : public TRule_PSD_Contrib {
public:
    TRule_PSD_Bonus_2008();
    void Setup(IRules& rules) override;
};
class TRule_PSD_DirectorFee_2008 : public TRule_PSD_Contrib {
public:
    TRule_PSD_DirectorFee_2008();
    void Setup(IRules& rules) override;
};
