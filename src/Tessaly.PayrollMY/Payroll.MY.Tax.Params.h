#pragma once
// The automatic tax-deduction items a payroll of 2009 and later years keeps
// for the current month: one amount per relief code and attribute (the two
// automatic deductions of "TD.8000" differ by their attribute, 1 and 2).

#include <vector>

#include "Currency.h"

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
