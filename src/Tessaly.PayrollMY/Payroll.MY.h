#pragma once
// The base of the Malaysian payroll objects of the statute years, its
// information object, the item catalog that maps the pay-item type codes
// stored with a pay run to item classes, and the reading of EPF rate texts.

#include "Catalog.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Payroll.h"

class TMY_PayrollInfo : public TPayrollInfo, public virtual IMY_PayrollInfo {
public:
    Currency GetRE_Normal_EPF() const override { return FRE_Normal_EPF; }
    Currency GetRE_Normal_PCB() const override { return FRE_Normal_PCB; }
    void SetRE_Normal_EPF(Currency value) override { FRE_Normal_EPF = value; }
    void SetRE_Normal_PCB(Currency value) override { FRE_Normal_PCB = value; }

private:
    Currency FRE_Normal_EPF;
    Currency FRE_Normal_PCB;
};

using IPayrollItemCatalog = ICatalog<QString, TPayrollItemClass>;
using IPayrollItemCatalogPtr = std::shared_ptr<IPayrollItemCatalog>;

// The Malaysian payroll: the operations of IMY_Payroll belong to the statute
// year's class; this base only adds the information object.
class TMY_Payroll : public TPayroll, public virtual IMY_Payroll {
public:
    // The attribute and the frequency item may be absent (a recalculation
    // creates its payroll so and loads both later).
    TMY_Payroll(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);

    IPayrollInfoPtr GetPayrollInfo() const override { return FPayrollInfo; }

    // The 31 pay-item type codes ("WA", "EE", ...) with their classes. Codes
    // are exact; an unknown code is the catalog's EKeyNotFound.
    static IPayrollItemCatalogPtr GetPayrollItemCatalog();

    // Rebuilds a pay item from a stored row: the class of the type code, the
    // absolute amount, then the row's ContribAttr into the item's attributes
    // (when it has any) and its PICode into its code (when it has one).
    static IPayrollItemPtr NewPayrollItem(const QString& piType, Currency amount, int contribAttr, const QString& piCode);

    // An EPF rate as the user types it: nothing for an empty text, a
    // percentage (IValuePercent) for a number followed by "%", otherwise a
    // fixed amount (IValueCurrency). A malformed number is EConvertError.
    static IValuePtr GetEPFValue(const QString& text);

    // The EPF amount of a rate set on the employee: for a percentage, the
    // contribution of the pay year's EPF calculator at that rate on the amount;
    // for a fixed amount, the share (a percentage) of that amount; otherwise
    // (no rate) 0. A fixed amount needs a share.
    static Currency CalcEPFValue(int payYear, const IValuePtr& rate, Currency amount, const IValuePercentPtr& share);

private:
    IMY_PayrollInfoPtr FPayrollInfo;
};
