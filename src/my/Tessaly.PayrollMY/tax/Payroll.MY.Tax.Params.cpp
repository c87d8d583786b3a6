/*
 * Keeps one amount per pair of ID and attribute; Add merges equal pairs, so a lookup has at most
 * one match.
 */
#include "Payroll.MY.Tax.Params.h"

void TTaxDeductionItems::Add(const QString& id, Currency value, int attr)
{
    for (auto& item : FItems)
        if (item.ID() == id && item.Attr() == attr) {
            item.AddValue(value);
            return;
        }
    FItems.emplace_back(id, value, attr);
}

// The pointer refers into the vector, so an Add that appends may invalidate it.
const TTaxDeductionItem* TTaxDeductionItems::GetItem(const QString& id, int attr) const
{
    for (const auto& item : FItems)
        if (item.ID() == id && item.Attr() == attr)
            return &item;
    return nullptr;
}

Currency TTaxDeductionItems::GetValueOf(const QString& id, int attr) const
{
    const TTaxDeductionItem* item = GetItem(id, attr);
    return item ? item->Value() : Currency();
}
