#pragma once
// The main-record rules every pay sheet from the 2009 layout on shares: the
// record rule that rebuilds the item cache from every item detail when an
// edit starts or is cancelled, the flags that record a statutory total typed
// by hand, other pay with compensation, the EPF and PCB sums of the 2009
// layout, and the rule set of the 2009 and 2012 layouts.

#include "Payroll.Item.BO.h"
#include "Payroll.Trans.BO.PS.Rules.h"

class TBO_PS_2009Base_Rule : public TBO_PS_Rule {
public:
    void DoBeforeEdit(IBO& bo) override;
    // Cache and payroll follow the rows and totals the cancel restored.
    void DoAfterCancel(IBO& bo) override;

private:
    void Rebuild(IBO& bo);
};

// A statutory total typed by hand (not written inside an update, as the
// calculator writes) sets its override flag in the information row.
class TBO_PS_2009Base_Rule_Contribution : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    // The flag of the information row ("OverrideEW" ...).
    virtual QString GetFieldName() const = 0;
    // What a hand entry does besides; nothing here.
    virtual void DoOverride(IBO& bo, Currency value) {}
};

class TBO_PS_2009Base_Rule_EW : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideEW"); }
    void DoOverride(IBO& bo, Currency value) override;
};
class TBO_PS_2009Base_Rule_EA : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideEA"); }
    void DoOverride(IBO& bo, Currency value) override;
};
class TBO_PS_2009Base_Rule_ER : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideER"); }
};
class TBO_PS_2009Base_Rule_SE : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideSE"); }
    void DoOverride(IBO& bo, Currency value) override;
};
class TBO_PS_2009Base_Rule_SR : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideSR"); }
};
class TBO_PS_2009Base_Rule_PC : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverridePC"); }
};
class TBO_PS_2009Base_Rule_PA : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverridePA"); }
};
class TBO_PS_2009Base_Rule_IE : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideIE"); }
    void DoOverride(IBO& bo, Currency value) override;
};
class TBO_PS_2009Base_Rule_IR : public TBO_PS_2009Base_Rule_Contribution {
protected:
    QString GetFieldName() const override { return QStringLiteral("OverrideIR"); }
};

// OtherPay := PL + CP + BorneAllowance.
class TBO_PS_Rule_Calculate_OtherPay : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// EE := EW + EA + EB + ED, on every change of a part (inside an update too).
class TBO_PS_2009_Rule_EW_EA : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_PS_2009_Rule_EB_ED : public TBO_PS_2009_Rule_EW_EA {};

// TotalPCB := PC + PA + PB + PD, on every change of a part.
class TBO_PS_2009_Rule_PC_PA : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_PS_2009_Rule_PB_PD : public TBO_PS_2009_Rule_PC_PA {};

// The main record's rules of the 2009 and 2012 layouts.
class TRule_PS_2009 : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};
