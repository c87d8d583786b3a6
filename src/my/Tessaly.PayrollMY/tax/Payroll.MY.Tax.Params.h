#pragma once
// The fixed tax parameters of a statute year, and the automatic tax-deduction
// items a payroll of 2009 and later years keeps for the current month: one
// amount per relief code and attribute (the two automatic deductions of
// "TD.8000" differ by their attribute, 1 and 2).

#include <vector>

#include "Currency.h"
#include "Intf.h"

// The reliefs, rates and limits of the monthly tax deduction that are plain
// numbers of a statute year. Rates are fractions (0.30 is 30 %).
class IPayroll_MY_TaxParams : public virtual IInterface {
public:
    // Relief per child.
    virtual Currency GetChildRelief() const = 0;
    // Rate on the part of a wage above the last band of the deduction schedule.
    virtual Currency GetScheduleExcessRate() const = 0;
    // Tax-exempt compensation for loss of employment per completed year of service.
    virtual Currency GetCompensationExemption() const = 0;
    virtual Currency GetIndividualRelief() const = 0;
    // The yearly cap divided by 12, to four decimals.
    virtual Currency GetEPFReliefMonthly() const = 0;
    virtual Currency GetEPFReliefYearly() const = 0;
    // The additional relief of a disabled individual when disabled, else 0.
    virtual Currency GetDisabledRelief(bool disabled) const = 0;
    // The additional relief for a disabled spouse when spouseDisabled, else 0.
    virtual Currency GetDisabledSpouseRelief(bool spouseDisabled) const = 0;
    // 0 when noSpouseRelief (callers pass it unless the tax category is 2),
    // else the spouse relief.
    virtual Currency GetSpouseRelief(bool noSpouseRelief) const = 0;
    virtual Currency GetNonResidentRate() const = 0;
    // A computed monthly deduction below this becomes 0.
    virtual Currency GetMinimumSTD() const = 0;
    // A net deduction of the schedule method below this becomes 0.
    virtual Currency GetMinimumNetSTD() const = 0;
};
using IPayroll_MY_TaxParamsPtr = std::shared_ptr<IPayroll_MY_TaxParams>;

class TTaxDeductionItem {
public:
    TTaxDeductionItem(QString id, Currency value, int attr)
        : FID(std::move(id))
        , FValue(value)
        , FAttr(attr)
    {
    }
    const QString& ID() const { return FID; }
    Currency Value() const { return FValue; }
    int Attr() const { return FAttr; }
    void AddValue(Currency value) { FValue += value; }

private:
    QString FID;
    Currency FValue;
    int FAttr;
};

class TTaxDeductionItems {
public:
    // Adds to the item of that ID and attribute, appending it when absent. IDs
    // compare exactly (case matters).
    void Add(const QString& id, Currency value, int attr);
    // The first item of that ID and attribute, or nothing.
    const TTaxDeductionItem* GetItem(const QString& id, int attr) const;
    // Its value, or 0.
    Currency GetValueOf(const QString& id, int attr) const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<TTaxDeductionItem> FItems;
};
