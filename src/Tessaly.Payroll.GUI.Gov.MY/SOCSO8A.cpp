/*
 * Holds the Borang 8A document and the keyed list of its writer classes. A form fills the header
 * and appends details, then looks up a class by key and creates the writer on the document.
 */
#include "SOCSO8A.h"

namespace SOCSO8A {

namespace {
// The store is built on first use, so a registration that runs during static initialisation finds
// it ready, whatever the order of the source files.
TExportClassStore<TExport_8AClass>& Store()
{
    static TExportClassStore<TExport_8AClass> store(QStringLiteral("Export 8A class (%s) not found"));
    return store;
}
} // namespace

T8A::T8A()
    : FHeader(std::make_unique<T8A_Header>())
{
}

T8A_Detail& T8A::Details(int Index)
{
    if (Index < 0 || Index >= DetailCount())
        throw EArgumentOutOfRange();
    return *FDetails[size_t(Index)];
}

const T8A_Detail& T8A::Details(int Index) const
{
    return const_cast<T8A*>(this)->Details(Index);
}

T8A_Detail& T8A::NewDetail()
{
    FDetails.push_back(std::make_unique<T8A_Detail>());
    return *FDetails.back();
}

TExport_8A::TExport_8A(const T8A& a8A)
    : F8A(a8A)
{
}

void TExport_8ACatalog::Register(const std::vector<QString>& aIDs, const std::vector<TExport_8AClass>& aItems)
{
    TESSALY_ASSERT(aIDs.size() == aItems.size(), "Assertion failure");
    Store().Register(aIDs, aItems);
}

void TExport_8ACatalog::Unregister(const std::vector<QString>& aIDs)
{
    Store().UnRegister(aIDs);
}

TExport_8AClass TExport_8ACatalog::Get(const QString& aID)
{
    return Store().Get(aID);
}

const QHash<QString, TExport_8AClass>& TExport_8ACatalog::GetItems()
{
    return Store().Items();
}

} // namespace SOCSO8A
