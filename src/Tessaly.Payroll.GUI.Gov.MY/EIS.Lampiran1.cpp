/*
 * Holds the schedule document that the EIS writers read, and a catalogue that maps string keys to
 * functions creating those writers. The catalogue's calls all go to one shared store.
 */
#include "EIS.Lampiran1.h"

namespace EIS_Lampiran1 {

namespace {
TExportClassStore<TExport_Lampiran1Class>& Store()
{
    // Created on first use, so registrations that run during static initialisation in other source
    // files find it ready.
    static TExportClassStore<TExport_Lampiran1Class> store(QStringLiteral("Export Lampiran1 class (%s) not found"));
    return store;
}
} // namespace

TLampiran1::TLampiran1()
    : FHeader(std::make_unique<TLampiran1_Header>())
{
}

TLampiran1_Detail& TLampiran1::GetDetails(int Index)
{
    // The vector's own indexing does no range check, so it is done here; the const overload relies
    // on it too.
    if (Index < 0 || Index >= DetailCount())
        throw EArgumentOutOfRange();
    return *FDetails[size_t(Index)];
}

const TLampiran1_Detail& TLampiran1::GetDetails(int Index) const
{
    return const_cast<TLampiran1*>(this)->GetDetails(Index);
}

TLampiran1_Detail& TLampiran1::NewDetail()
{
    // Each detail is allocated separately, so references handed out earlier stay valid as the list
    // grows.
    FDetails.push_back(std::make_unique<TLampiran1_Detail>());
    return *FDetails.back();
}

TExport_Lampiran1::TExport_Lampiran1(const TLampiran1& aLampiran1)
    : FLampiran1(aLampiran1)
{
}

void TExport_Lampiran1Catalog::Register(const std::vector<QString>& aIDs, const std::vector<TExport_Lampiran1Class>& aItems)
{
    TESSALY_ASSERT(aIDs.size() == aItems.size(), "Assertion failure");
    Store().Register(aIDs, aItems);
}

void TExport_Lampiran1Catalog::Unregister(const std::vector<QString>& aIDs)
{
    Store().UnRegister(aIDs);
}

TExport_Lampiran1Class TExport_Lampiran1Catalog::Get(const QString& aID)
{
    return Store().Get(aID);
}

const QHash<QString, TExport_Lampiran1Class>& TExport_Lampiran1Catalog::GetItems()
{
    return Store().Items();
}

} // namespace EIS_Lampiran1
