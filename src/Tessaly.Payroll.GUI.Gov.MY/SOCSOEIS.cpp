/*
 * Holds the joint SOCSO and EIS return and the catalog of its writer classes. The catalog's calls
 * all go to one shared store, which a lookup by key reads after the writers have registered.
 */
#include "SOCSOEIS.h"

namespace SOCSOEIS {

namespace {
TExportClassStore<TExport_SOCSOEISClass>& Store()
{
    static TExportClassStore<TExport_SOCSOEISClass> store(QStringLiteral("Export SOCSOEIS class (%s) not found"));
    return store;
}
} // namespace

TSOCSOEIS::TSOCSOEIS()
    : FHeader(std::make_unique<TSOCSOEIS_Header>())
{
}

TSOCSOEIS_Detail& TSOCSOEIS::GetDetails(int Index)
{
    if (Index < 0 || Index >= DetailCount())
        throw EArgumentOutOfRange();
    return *FDetails[size_t(Index)];
}

const TSOCSOEIS_Detail& TSOCSOEIS::GetDetails(int Index) const
{
    // Dropping const only shares the range check: the other overload changes nothing, and the
    // caller gets a const reference back.
    return const_cast<TSOCSOEIS*>(this)->GetDetails(Index);
}

TSOCSOEIS_Detail& TSOCSOEIS::NewDetail()
{
    FDetails.push_back(std::make_unique<TSOCSOEIS_Detail>());
    return *FDetails.back();
}

TExport_SOCSOEIS::TExport_SOCSOEIS(const TSOCSOEIS& aSOCSOEIS)
    : FSOCSOEIS(aSOCSOEIS)
{
}

void TExport_SOCSOEISCatalog::Register(const std::vector<QString>& aIDs, const std::vector<TExport_SOCSOEISClass>& aItems)
{
    // The lengths are compared before the store is touched, so two keys with one class leave the
    // catalog as it was.
    TESSALY_ASSERT(aIDs.size() == aItems.size(), "Assertion failure");
    Store().Register(aIDs, aItems);
}

void TExport_SOCSOEISCatalog::Unregister(const std::vector<QString>& aIDs)
{
    Store().UnRegister(aIDs);
}

TExport_SOCSOEISClass TExport_SOCSOEISCatalog::Get(const QString& aID)
{
    return Store().Get(aID);
}

const QHash<QString, TExport_SOCSOEISClass>& TExport_SOCSOEISCatalog::GetItems()
{
    return Store().Items();
}

} // namespace SOCSOEIS
