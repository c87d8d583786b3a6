/*
 * Holds the document that the Borang A writers read, works out its contribution month, and keeps
 * the catalogue of writers by key in one shared store.
 */
#include "EPFA.h"

namespace EPFA {

namespace {
TExportClassStore<TExport_AClass>& Store()
{
    // Built on first use, so it exists even for registrations made during static initialisation.
    static TExportClassStore<TExport_AClass> store(QStringLiteral("Export A class (%s) not found"));
    return store;
}
} // namespace

TA::TA()
    : FHeader(std::make_unique<TA_Header>())
{
}

TA_Detail& TA::Details(int Index)
{
    if (Index < 0 || Index >= DetailCount())
        throw EArgumentOutOfRange();
    return *FDetails[size_t(Index)];
}

const TA_Detail& TA::Details(int Index) const
{
    return const_cast<TA*>(this)->Details(Index);
}

TA_Detail& TA::NewDetail()
{
    // The list owns each detail through its own pointer, so growing the list does not move details
    // already handed out.
    FDetails.push_back(std::make_unique<TA_Detail>());
    return *FDetails.back();
}

void ContributionMonth(const TA_Header& header, int& year, int& month)
{
    // Checked first, so year and month are left unchanged when this throws.
    if (header.Month < 1 || header.Month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1 is not a month of the year").arg(header.Month));
    // The result is the month after the header's: 12/2024 gives 1/2025, while 1/2024 gives 2/2024.
    year = header.Month == 12 ? header.Year + 1 : header.Year;
    month = header.Month == 12 ? 1 : header.Month + 1;
}

TExport_A::TExport_A(const TA& aA)
    : FA(aA)
{
}

void TExport_ACatalog::Register(const std::vector<QString>& aIDs, const std::vector<TExport_AClass>& aItems)
{
    TESSALY_ASSERT(aIDs.size() == aItems.size(), "Assertion failure");
    Store().Register(aIDs, aItems);
}

void TExport_ACatalog::UnRegister(const std::vector<QString>& aIDs)
{
    Store().UnRegister(aIDs);
}

TExport_AClass TExport_ACatalog::Get(const QString& aID)
{
    return Store().Get(aID);
}

const QHash<QString, TExport_AClass>& TExport_ACatalog::GetItems()
{
    return Store().Items();
}

} // namespace EPFA
