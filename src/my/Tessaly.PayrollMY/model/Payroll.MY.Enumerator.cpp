/*
 * Adds up what an enumerable yields and holds the longer acceptance tests of the pay-item
 * enumerators. The base class's MoveNext calls Accepts for each item in list order and CurrentOf
 * only for an accepted one.
 */
#include "Payroll.MY.Enumerator.h"

Currency SumSignValue(const IPayrollItemEnumerablePtr& items)
{
    Currency sum;
    for (const IPayrollItemPtr& item : Iterate(items))
        sum += item->GetSignValue();
    return sum;
}

Currency SumOf(const IEnumerablePtr<Currency>& values)
{
    Currency sum;
    for (Currency v : Iterate(values))
        sum += v;
    return sum;
}

bool TEnumerator_HasContrib_PCB_Normal::Accepts(const IPayrollItemPtr& item)
{
    const auto a = AttributesOf(item);
    if (!a || !a->GetHasPCB_Normal() || !a->GetContribToPCB_Normal())
        return false;
    // One matching kind is enough to reject the item; an empty list excludes nothing.
    for (const TIntfId& kind : FExcluded)
        if (kind.IsSupportedBy(item))
            return false;
    return true;
}

bool TEnumerator_SumSignValue_PICode::Accepts(const IPayrollItemPtr& item)
{
    if (!FKind.IsSupportedBy(item))
        return false;
    const auto coded = Supports<IPICode>(item);
    return coded && coded->GetCode().compare(FCode, Qt::CaseInsensitive) == 0;
}

// GetEnumerator clones the enumerator together with FSeen, so without the clearing a new walk
// would leave out codes met earlier.
void TEnumerator_DistinctPICode::Reset()
{
    TEnumerator_PayrollItems::Reset();
    FSeen.clear();
}

bool TEnumerator_DistinctPICode::Accepts(const IPayrollItemPtr& item)
{
    if (!FKind.IsSupportedBy(item))
        return false;
    const auto coded = Supports<IPICode>(item);
    if (!coded)
        return false;
    const QString key = coded->GetCode().toCaseFolded();
    if (FSeen.contains(key))
        return false;
    FSeen << key;
    return true;
}

QString TEnumerator_DistinctPICode::CurrentOf(const IPayrollItemPtr& item) const
{
    // Accepts has already established that the item has a code.
    return IntfCast<IPICode>(item)->GetCode();
}
