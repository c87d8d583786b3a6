#pragma once
// The rules of a pay sheet's main record: the record rule that rebuilds the
// item cache when the sheet goes into edit and checks and finalises it before
// its changes are sent, and the value rules of the totals (gross pay, gross
// deduction, gross-net and net pay; a total typed on the main record written
// into its detail; the net-pay adjustment; the refusals of the loan and
// advance-deduction totals; the recalculation a set Dirty or TaxDirty starts).
// Each layout's rule set attaches them to its fields.

#include "BO.Rules.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

class TBO_PS_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
    void DoBeforeEdit(IBO& bo) override;
    // The layout's own checks before the changes are sent; none here.
    virtual void Validate(IBO& bo) {}

    // Puts the items of every row of the detail into the sheet's cache, each
    // under its row's "GUID", through the layout's loaders. A detail the
    // sheet lacks adds nothing.
    void DoRefresh(const QString& detail, IBO& bo);
};

// Gross pay, gross deduction, gross-net and net pay from the main record's
// totals, then the payment method's net-pay rounding (the adjustment takes
// the difference).
class TBO_PS_Rule_Value : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static void CalculateTotals(IBO& bo);
};

// The totals again, under names of their own.
class TBO_PS_Rule_PS : public TBO_PS_Rule_Value {};
class TBO_PS_Rule_OtherPay : public TBO_PS_Rule_Value {};
class TBO_PS_Rule_IE : public TBO_PS_Rule_Value {};

// A total typed on the main record replaces the rows of its detail by one
// row of that amount (none for 0); a change that comes from the detail's own
// rows (the detail inside an update) is left alone. Then the totals.
class TBO_PS_Rule_PI : public TBO_PS_Rule_Value {
public:
    explicit TBO_PS_Rule_PI(QString id)
        : FID(std::move(id))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    const QString& ID() const { return FID; }

private:
    QString FID;
};

// A statutory total typed on the main record goes into the one row of its
// detail (which stays in edit), then the totals.
class TBO_PS_Rule_Statutory : public TBO_PS_Rule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    virtual QString DetailName() const = 0;
};
class TBO_PS_Rule_EE : public TBO_PS_Rule_Statutory {
protected:
    QString DetailName() const override { return QStringLiteral("D_EE"); }
};
class TBO_PS_Rule_ER : public TBO_PS_Rule_Statutory {
protected:
    QString DetailName() const override { return QStringLiteral("D_ER"); }
};
class TBO_PS_Rule_SE : public TBO_PS_Rule_Statutory {
protected:
    QString DetailName() const override { return QStringLiteral("D_SE"); }
};
class TBO_PS_Rule_SR : public TBO_PS_Rule_Statutory {
protected:
    QString DetailName() const override { return QStringLiteral("D_SR"); }
};
class TBO_PS_Rule_PC : public TBO_PS_Rule_Statutory {
protected:
    QString DetailName() const override { return QStringLiteral("D_PC"); }
};

// A typed adjustment: NP := GN + AJ.
class TBO_PS_Rule_AJ : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The advance deducted is the sum of the advance-deduct rows only: a value
// typed on the main record is refused before it is taken; the rows' own
// rules (writing inside an update or as a rule's write) set it freely.
class TBO_PS_Rule_AD : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// A loan total cannot be typed while a loan row was posted by the loan module.
class TBO_PS_Rule_LO : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Dirty (items changed) copies itself into TaxDirty and, when set, has the
// pay-sheet calculator of the pay year recompute the sheet; TaxDirty alone
// recomputes when Dirty is not set. The calculator writes inside an update
// and clears both flags; a pay year no calculator serves raises.
class TBO_PS_Rule_Dirty : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static void Recalculate(IBO_PS& sheet);
};
class TBO_PS_Rule_TaxDirty : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
