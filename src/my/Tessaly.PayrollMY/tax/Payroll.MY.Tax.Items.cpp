/*
 * Accumulates amounts per ID in the order the IDs first arrive, using a linear search. Every
 * addition ends in Add by ID, which merges into a matching item or creates one of its own, so IDs
 * stay unique without regard to case and no item object is shared with a source list.
 */
#include "Payroll.MY.Tax.Items.h"

void TTaxItems::Add(const QString& id, Currency value)
{
    ITaxItemPtr item = GetItems(id);
    if (!item) {
        // Starts at zero because the amount is added below for new and found items alike.
        item = std::make_shared<TTaxItem>(id, Currency());
        FList.push_back(item);
    }
    item->AddValue(value);
}

bool TTaxItems::Add(const ITaxItemPtr& item)
{
    if (!item)
        return false;
    Add(item->GetID(), item->GetValue());
    return true;
}

void TTaxItems::Add(const std::vector<ITaxItemsPtr>& lists)
{
    for (const auto& list : lists) {
        if (!list)
            continue;
        // Read the count once: adding a list to itself doubles it, once.
        const int count = list->Count();
        for (int i = 0; i < count; ++i)
            Add(list->GetItems(i));
    }
}

ITaxItemPtr TTaxItems::GetItems(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FList[size_t(index)];
}

// Returns the list's own item, so AddValue on it changes the list.
ITaxItemPtr TTaxItems::GetItems(const QString& id) const
{
    for (const auto& item : FList)
        if (item->GetID().compare(id, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

Currency TTaxItems::GetValueOf(const QString& id) const
{
    const ITaxItemPtr item = GetItems(id);
    return item ? item->GetValue() : Currency();
}

void TTaxItems::MoveTo(const ITaxItemsPtr& destination)
{
    // Without this test the list would double itself and then be emptied.
    if (destination.get() == this)
        return; // moving a list into itself leaves it as it is
    destination->Add(std::vector<ITaxItemsPtr> { Self<ITaxItems>(this) });
    Clear();
}

Currency TTaxItems::TotalValue() const
{
    Currency sum;
    for (const auto& item : FList)
        sum += item->GetValue();
    return sum;
}
