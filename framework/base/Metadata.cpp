/*
 * Maps type ids to class functions in a vector searched from the front, which is what keeps the
 * registration order for TypeIds. One non-recursive mutex guards the vector, so IsRegistered and
 * CreateMetadata reach it through Find and must not hold the lock themselves.
 */
#include "Metadata.h"

#include <algorithm>

#include "Errors.h"

namespace {

QString MetadataTypeIdText(const QUuid& aTypeId)
{
    return aTypeId.toString(QUuid::WithBraces).toUpper();
}

} // namespace

TMetadataTypeFactory& TMetadataTypeFactory::Instance()
{
    static TMetadataTypeFactory factory;
    return factory;
}

TMetadataTypeFactory& TMetadataTypeFactory::Register(const QUuid& aTypeId, TMetadataTypeClass aClass)
{
    TESSALY_ASSERT(!aTypeId.isNull() && aClass, "A metadata type needs an id and a class");
    // The duplicate search and the insertion share one hold of the lock, so two threads cannot
    // both register the same id.
    std::lock_guard g(FLock);
    for (const auto& [id, cls] : FTypes)
        if (id == aTypeId)
            throw EDuplicateKey(MetadataTypeIdText(aTypeId));
    FTypes.emplace_back(aTypeId, aClass);
    return *this;
}

TMetadataTypeFactory& TMetadataTypeFactory::UnRegister(const QUuid& aTypeId)
{
    std::lock_guard g(FLock);
    FTypes.erase(std::remove_if(FTypes.begin(), FTypes.end(), [&](const auto& t) { return t.first == aTypeId; }), FTypes.end());
    return *this;
}

bool TMetadataTypeFactory::IsRegistered(const QUuid& aTypeId) const
{
    return Find(aTypeId) != nullptr;
}

TMetadataTypeClass TMetadataTypeFactory::Find(const QUuid& aTypeId) const
{
    std::lock_guard g(FLock);
    for (const auto& [id, cls] : FTypes)
        if (id == aTypeId)
            return cls;
    return nullptr;
}

IMetadataPtr TMetadataTypeFactory::CreateMetadata(const QUuid& aTypeId) const
{
    // Find has released the lock when it returns, so the type class below runs unlocked and may
    // itself call the factory without deadlock.
    const TMetadataTypeClass cls = Find(aTypeId);
    if (!cls)
        throw EKeyNotFound(MetadataTypeIdText(aTypeId));
    // The type object is a temporary, destroyed once its metadata has been made.
    return cls()->CreateMetadata();
}

std::vector<QUuid> TMetadataTypeFactory::TypeIds() const
{
    std::lock_guard g(FLock);
    std::vector<QUuid> ids;
    ids.reserve(FTypes.size());
    for (const auto& t : FTypes)
        ids.push_back(t.first);
    return ids;
}
