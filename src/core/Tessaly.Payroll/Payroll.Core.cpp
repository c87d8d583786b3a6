#include "Payroll.Core.h"

#include "Bcd.h"

TPayrollItem::TPayrollItem(Currency value, IPayrollItemAttributesPtr attributes)
    : FAttributes(std::move(attributes))
{
    SetValue(value);
}

Currency TPayrollItem::TruncValue(Currency value)
{
    static const TProcessor_Bcd_RoundTruncate kToSen(18, 2);
    return kToSen.Process(value);
}

void TPayrollItem::SetValue(Currency value)
{
    FValue = TruncValue(value);
}

IPayrollItemPtr TPayrollItemClass::Create(Currency value) const
{
    TESSALY_ASSERT(FMake, "No pay-item class");
    return FMake(value);
}

int TPayrollItemClass::GetSign() const
{
    TESSALY_ASSERT(FSign, "No pay-item class");
    return FSign();
}

bool TPayrollItemClass::operator==(const TPayrollItemClass& o) const
{
    if (!FType || !o.FType)
        return FType == o.FType;
    return *FType == *o.FType;
}

IPayrollItemsPtr TPayrollItems::Find(const TIntfId& intf) const
{
    auto result = std::make_shared<TPayrollItems>();
    for (const auto& item : Items())
        if (intf.IsSupportedBy(item))
            result->Add(item);
    return result;
}

IPayrollItemPtr TPayrollItems::GetItem(int index) const
{
    const IInterfacePtr element = Get(index);
    IPayrollItem* item = FPayItems[size_t(index)];
    if (!item)
        throw EIntfCastError();
    // Shares the element's ownership: the same object as the cast would give.
    return IPayrollItemPtr(element, item);
}

namespace {
IPayrollItem* PayItemOf(const IInterfacePtr& element)
{
    return element ? IntfCastOf<IPayrollItem>(element.get()) : nullptr;
}
} // namespace

void TPayrollItems::Put(int index, const IInterfacePtr& item)
{
    TInterfaceList::Put(index, item);
    FPayItems[size_t(index)] = PayItemOf(item);
}

void TPayrollItems::Clear()
{
    TInterfaceList::Clear();
    FPayItems.clear();
}

void TPayrollItems::Delete(int index)
{
    TInterfaceList::Delete(index);
    FPayItems.erase(FPayItems.begin() + index);
}

void TPayrollItems::Exchange(int index1, int index2)
{
    TInterfaceList::Exchange(index1, index2);
    std::swap(FPayItems[size_t(index1)], FPayItems[size_t(index2)]);
}

int TPayrollItems::Add(const IInterfacePtr& item)
{
    IPayrollItem* payItem = PayItemOf(item);
    const int index = TInterfaceList::Add(item);
    FPayItems.push_back(payItem);
    return index;
}

void TPayrollItems::Insert(int index, const IInterfacePtr& item)
{
    IPayrollItem* payItem = PayItemOf(item);
    TInterfaceList::Insert(index, item);
    FPayItems.insert(FPayItems.begin() + index, payItem);
}

int TPayrollItems::Remove(const IInterfacePtr& item)
{
    const int index = TInterfaceList::Remove(item);
    if (index >= 0)
        FPayItems.erase(FPayItems.begin() + index);
    return index;
}

Currency TPayrollItems::SumOf(const IEnumerablePtr<Currency>& values) const
{
    Currency sum;
    if (values)
        for (Currency v : Iterate(values))
            sum += v;
    return sum;
}

TChild::TChild(TDateTime dob, QString taxCode, Currency rate, int64_t refKey)
    : FDOB(dob)
    , FRate(rate)
    , FRefKey(refKey)
    , FTaxCode(std::move(taxCode))
{
}

IChildPtr TChild::New(TDateTime dob, const QString& taxCode, Currency rate, int64_t refKey)
{
    return std::make_shared<TChild>(dob, taxCode, rate, refKey);
}

TPayroll::TPayroll(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency)
    : FAdjustment(TValueCurrency::New())
    , FPayrollItems(TPayrollItems::New())
    , FPayrollAttr(std::move(attribute))
    , FFrequency(std::move(frequency))
{
}

void TPayroll::Accept(const IInterfacePtr& visitor)
{
    VisitorOf<IVisitor_Payroll>(visitor)->VisitPayroll(Self<IPayroll>(this));
}

Currency TPayroll::GetGrossPay() const
{
    Currency sum;
    for (int i = 0; i < FPayrollItems->Count(); ++i) {
        const IPayrollItemPtr item = FPayrollItems->GetItem(i);
        if (item->IncludeInPay() && item->Sign() > 0)
            sum += item->GetValue();
    }
    return sum;
}

Currency TPayroll::GetGrossDeduct() const
{
    Currency sum;
    for (int i = 0; i < FPayrollItems->Count(); ++i) {
        const IPayrollItemPtr item = FPayrollItems->GetItem(i);
        if (item->IncludeInPay() && item->Sign() < 0)
            sum += item->GetValue();
    }
    return sum;
}

Currency TPayroll::GetGrossNetPay() const
{
    return GetGrossPay() - GetGrossDeduct();
}

Currency TPayroll::GetNetPay() const
{
    return GetGrossNetPay() + FAdjustment->GetValue();
}

IPayrollInfoPtr TPayroll::GetPayrollInfo() const
{
    throw EAbstractError();
}
