/*
 * Mirrors a pay sheet's item rows as payroll items in memory. The record rule empties the cache
 * before an edit and refills it from the layout's loaders; lookups and sums then scan the cache in
 * insertion order. The payroll behind it is built on the first call that needs it, from the run's
 * pay year, and filled by visitors reading the detail datasets, so those details must exist by
 * then.
 */
#include "Payroll.Trans.BO.PS.h"

#include "BO.Catalog.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.Trans.BO.LoadPI.h"

void TBO_PS::AddPayrollItem(const QString& key, const IPayrollItemPtr& item)
{
    FCacheItems.emplace_back(key, item);
    GetPayroll()->GetPayrollItems()->Add(item);
}

void TBO_PS::ClearPayrollItems()
{
    FCacheItems.clear();
    GetPayroll()->GetPayrollItems()->Clear();
}

void TBO_PS::ForEachCacheItem(const std::function<void(const QString& key, const IPayrollItemPtr& item)>& fn)
{
    if (!fn)
        return;
    // A copy: the callback may add or remove entries.
    const auto entries = FCacheItems;
    // Entries the callback removes are still visited, and ones it adds are not.
    for (const auto& [key, item] : entries)
        fn(key, item);
}

IPayrollPtr TBO_PS::GetPayroll() { return GetPayrollMY(); }

IMY_PayrollPtr TBO_PS::GetPayrollMY()
{
    if (!FPayroll) {
        const auto processInfo = Supports<IBO_PSD_ProcessInfo>(Find(QStringLiteral("D_ProcessInfo")));
        if (!processInfo)
            throw Exception(QStringLiteral("The pay sheet has no run information (D_ProcessInfo)"));
        // The field is set before loading starts, so a DoLoadInfo override that calls GetPayroll
        // gets this object instead of building a second one.
        FPayroll = TMY_Payroll_Factory::New(processInfo->GetPayYear(), nullptr, nullptr);
        DoLoadInfo(FPayroll);
    }
    return FPayroll;
}

IPayrollItemPtr TBO_PS::GetPayrollItem(const QString& key)
{
    for (const auto& [k, item] : FCacheItems)
        if (k == key)
            return item;
    return nullptr;
}

IPayrollItemPtr TBO_PS::GetPayrollItem(const QString& key, const TIntfId& intf)
{
    for (const auto& [k, item] : FCacheItems)
        if (k == key && intf.IsSupportedBy(item))
            return item;
    return nullptr;
}

void TBO_PS::RemovePayrollItem(const QString& key)
{
    const IPayrollItemsPtr items = GetPayroll()->GetPayrollItems();
    for (;;) {
        if (items->Count() == 0)
            return;
        // Searched afresh on each pass because erase invalidates the iterator. With entries A-x,
        // B-y, A-z, removing A takes x, then z, and the third pass finds nothing and leaves y.
        const auto at = std::find_if(FCacheItems.begin(), FCacheItems.end(), [&](const auto& e) { return e.first == key; });
        if (at == FCacheItems.end())
            return;
        // The list is updated first, while the cache entry still holds the item to look up.
        const int index = items->IndexOf(at->second);
        if (index >= 0)
            items->Delete(index);
        FCacheItems.erase(at);
    }
}

Currency TBO_PS::SumOf(const TIntfId& intf)
{
    // Stays zero when no item matches. Items of 100 and 50 that support the interface and one of
    // 30 that does not give 150.
    Currency sum;
    for (const auto& [key, item] : FCacheItems)
        if (intf.IsSupportedBy(item))
            sum += item->GetValue();
    return sum;
}

IPI_FactoryPtr TBO_PS::NewPI_Factory() { return std::make_shared<TPI_Factory>(); }

IDSPtr TBO_PS::GetDS(const QString& detail)
{
    const IBOPtr bo = Find(detail);
    if (!bo)
        throw Exception(QStringLiteral("The pay sheet has no detail %1").arg(detail));
    return bo->DataStore()->Rows();
}

void TBO_PS::SetDirty(bool value)
{
    if (IsUpdating())
        return;
    // Writing true sets off the field's Dirty rule, which recalculates the sheet before this call
    // returns.
    SetBoolean(QStringLiteral("Dirty"), value);
}

void TBO_PS::DoLoadInfo(const IMY_PayrollPtr& payroll)
{
    // GetDS raises for an absent detail, so each one named here is required.
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(GetDS(QStringLiteral("D_ProcessInfo"))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(GetDS(QStringLiteral("D_EmpInfo"))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(GetDS(QStringLiteral("D_FixedAL"))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedDeduction>(GetDS(QStringLiteral("D_FixedDE"))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(GetDS(QStringLiteral("D_PT_Info"))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info_Child>(GetDS(QStringLiteral("D_PT_Info_Child"))));
    // The to-date contributions visitor depends on the pay year, hence the factory.
    const auto factory = NewPayrollProcessorFactory_MY(payroll->GetFrequency()->GetPayrollYear());
    payroll->Accept(factory->NewPayroll_LoadInfo_ToDateContrib(GetDS(QStringLiteral("D_ToDateContrib"))));
}

IBOPtr TBO_PS::NewDetailBO(const QString& name, const IDataStorePtr& store)
{
    static const QStringList later { QStringLiteral("Payroll.PaySheet.Director.2009.BO"), QStringLiteral("Payroll.PaySheet.Bonus.2009.BO"),
        QStringLiteral("Payroll.PaySheet.TaxBenefit.BO"), QStringLiteral("Payroll.PaySheet.TaxDeduction.BO") };
    // The choice rests on the class key registered for the detail, not on its name in the sheet.
    const QString key = DataStore()->DetailBOKey(name);
    if (later.contains(key, Qt::CaseInsensitive)) {
        if (auto bo = TBOFactory::New(key, store))
            return bo;
        return std::make_shared<TBO>(store);
    }
    return TBO::NewDetailBO(name, store);
}
