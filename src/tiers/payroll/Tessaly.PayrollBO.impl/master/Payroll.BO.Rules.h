#pragma once
// Field rules that the payroll business objects share: rates rounded to the
// company's precision, work units shown in their format, normal and
// additional PCB excluding each other, display texts of allowance tax codes
// and bank codes, the contribution-attribute bits kept behind their Boolean
// views, and what a deduction's type implies.

#include <QtCore/QString>

#include "BO.Rules.h"

// A rate is kept at the company's rounding precision ("Rate.RoundingPrecision",
// a power of ten: -2 keeps two decimals) and shown in "RateDisplayFormat".
class TBO_Rule_Rate : public TBO_Rule_BcdField {
public:
    explicit TBO_Rule_Rate(QString bcdField);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    virtual QString GetDisplayFormat() const;

private:
    QString FBcdField;
};

// A work unit shown in "WorkUnitDisplayFormat".
class TBO_Rule_WorkUnit : public TBO_Rule_BcdField {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    virtual QString GetDisplayFormat() const;
};

// Ticking PCB clears PA and ticking PA clears PCB; unticking changes nothing
// else. Inside an update bracket (a rule or a loader setting several
// fields at once) it does nothing.
class TBO_Rule_PC_PA : public TRule_Value {
public:
    explicit TBO_Rule_PC_PA(QString relationField);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    QString FRelationField;
};

// An allowance's tax code shown as the name of this calendar year's
// tax-exempt allowance item with that id; a code the year lacks is shown as
// stored.
class TBO_Allowance_Rule_TaxCode : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    // The alias of the year's item with exactly this id (false: none). The
    // year's list is read once and kept, so a screen repainting a column of
    // codes does not read the catalogue again.
    static bool AliasOf(int year, const QString& id, QString& alias);
};

// A bank code shown as the bank's alias; a code the bank list lacks is shown
// as it is.
class TBO_Rule_Bank : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// Sets the eight contribution switches of a record (prefix + "EPF", "SOCSO",
// "PCB", "PA", "EA", "HRDF", "OT", "EIS") to the bits of a ContribAttr: how
// a new record takes its kind's defaults (PayItemDefaultContrib).
void SetContribSwitches(IBO& bo, int bits, const QString& prefix = QString());

// The contribution-attribute bits change only through their Boolean views:
// a direct change of the field is refused.
class TBO_Rule_DisableEdit_ContribAttr : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// A zakat deduction counts as income ("DeductionAttr" 1), any other none;
// only a general deduction may count for the statutory computations, so any
// other type turns the eight switches off.
class TBO_Deduction_Rule_DeductionType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
