/*
 * Keeps the registered customisation points, their groups, the tables of forms and the rights over
 * scripts in two stores that live as long as the process. Points, groups and form tables share one
 * store and one mutex, and each function that touches them directly locks it for its whole body.
 * Lookups scan the lists from the front, so registration order decides both the order of results
 * and which entry wins. The script lookups are built on the locked ones and take no lock
 * themselves. The rights sit in a second store, keyed by normalised kind.
 */
#include "DIY.Catalog.h"

#include <mutex>

#include "Errors.h"

namespace {

// Vectors of pairs rather than maps, because the listing functions return entries in the order
// they were registered.
struct TDIYCatalogStore {
    std::mutex Lock;
    std::vector<std::pair<QString, TAppDIYPtr>> Items;
    std::vector<std::pair<QString, QString>> Groups; // group, id
    std::vector<std::pair<QString, QString>> FormTables; // form, table
};

// The store is built on the first call, so a module may register during its own static
// initialisation, whatever order the modules load in.
TDIYCatalogStore& DIYStore()
{
    static TDIYCatalogStore store;
    return store;
}

// Used for point IDs only; group names and form IDs are compared exactly.
bool DIYSameID(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void TAppDIYCatalog::Register(const QStringList& ids, const std::vector<TAppDIYPtr>& items)
{
    TESSALY_ASSERT(size_t(ids.size()) == items.size(), "Assertion failure");
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The scan covers entries added earlier in the same call, so a list such as "a", "A"
        // throws on its second ID.
        for (const auto& [id, item] : s.Items)
            if (DIYSameID(id, ids[i]))
                throw EDuplicateKey(ids[i]);
        s.Items.emplace_back(ids[i], items[size_t(i)]);
    }
}

void TAppDIYCatalog::UnRegister(const QStringList& ids)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& id : ids)
        std::erase_if(s.Items, [&](const auto& e) { return DIYSameID(e.first, id); });
}

// Returns a shared pointer, so a caller's point stays valid even if the ID is unregistered
// afterwards.
TAppDIYPtr TAppDIYCatalog::Get(const QString& id)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& [key, item] : s.Items)
        if (DIYSameID(key, id))
            return item;
    return nullptr;
}

QStringList TAppDIYCatalog::IDs()
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    QStringList out;
    for (const auto& e : s.Items)
        out << e.first;
    return out;
}

void TAppDIYGroup::Register(const QStringList& groups, const QStringList& ids)
{
    TESSALY_ASSERT(groups.size() == ids.size(), "Assertion failure");
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (qsizetype i = 0; i < ids.size(); ++i)
        s.Groups.emplace_back(groups[i], ids[i]);
}

void TAppDIYGroup::UnRegister(const QStringList& ids)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& id : ids)
        std::erase_if(s.Groups, [&](const auto& e) { return DIYSameID(e.second, id); });
}

// Groups have no record of their own; they are read off the pairs. With (A, 1), (B, 2), (A, 3)
// this gives A, B, and IDsOf("A") gives 1, 3.
QStringList TAppDIYGroup::Groups()
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    QStringList out;
    for (const auto& e : s.Groups)
        if (!out.contains(e.first))
            out << e.first;
    return out;
}

QStringList TAppDIYGroup::IDsOf(const QString& group)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    QStringList out;
    for (const auto& e : s.Groups)
        if (e.first == group)
            out << e.second;
    return out;
}

// An ID filed under several groups yields the one registered first.
QString TAppDIYGroup::GroupOf(const QString& id)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& e : s.Groups)
        if (DIYSameID(e.second, id))
            return e.first;
    return QString();
}

void TDIYFactoryCatalog::Register(const QStringList& formIds, const QStringList& tables)
{
    TESSALY_ASSERT(formIds.size() == tables.size(), "Assertion failure");
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (qsizetype i = 0; i < formIds.size(); ++i) {
        for (const auto& [form, table] : s.FormTables)
            if (form == formIds[i])
                throw EDuplicateKey(formIds[i]);
        s.FormTables.emplace_back(formIds[i], tables[i]);
    }
}

void TDIYFactoryCatalog::UnRegister(const QStringList& formIds)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& id : formIds)
        std::erase_if(s.FormTables, [&](const auto& e) { return e.first == id; });
}

QString TDIYFactoryCatalog::Get(const QString& formId)
{
    auto& s = DIYStore();
    std::lock_guard guard(s.Lock);
    for (const auto& [form, table] : s.FormTables)
        if (form == formId)
            return table;
    return QString();
}

// Get has released the lock by the time it returns, and the shared pointer keeps the point alive
// during the scan. The mutex is not recursive, so locking it here around Get would deadlock. The
// first script property found is the one returned.
std::shared_ptr<const TDIYProperty_Script> TAppDIYCatalog::ScriptOf(const QString& id)
{
    const TAppDIYPtr item = Get(id);
    if (!item)
        return nullptr;
    for (const auto& property : item->Properties())
        if (auto script = std::dynamic_pointer_cast<const TDIYProperty_Script>(property))
            return script;
    return nullptr;
}

QStringList TAppDIYCatalog::ScriptIDs()
{
    QStringList ids;
    // Works on a copy of the IDs; one unregistered meanwhile gets a null script and is left out.
    for (const QString& id : IDs())
        if (ScriptOf(id))
            ids << id;
    return ids;
}

namespace {
struct TDIYScriptRightsStore {
    QString MaintainAll;
    std::map<QString, QString> Kinds; // upper-case kind: right
};
TDIYScriptRightsStore& DIYScriptRightsStore()
{
    static TDIYScriptRightsStore store;
    return store;
}
} // namespace

void TDIYScriptRights::SetMaintainAll(const QString& right)
{
    DIYScriptRightsStore().MaintainAll = right;
}

void TDIYScriptRights::RegisterKind(const QString& kind, const QString& right)
{
    // Trimming and upper-casing make " leave" and "LEAVE" one key, and the three functions that
    // take a kind must normalise alike. Registering a kind again replaces its right.
    DIYScriptRightsStore().Kinds[kind.trimmed().toUpper()] = right;
}

void TDIYScriptRights::UnRegisterKind(const QString& kind)
{
    DIYScriptRightsStore().Kinds.erase(kind.trimmed().toUpper());
}

QString TDIYScriptRights::MaintainAll()
{
    return DIYScriptRightsStore().MaintainAll;
}

QString TDIYScriptRights::RightOf(const QString& kind)
{
    const auto& kinds = DIYScriptRightsStore().Kinds;
    // Uses find because operator[] would add an empty entry for an unknown kind, which Kinds and
    // Writers would then list.
    const auto it = kinds.find(kind.trimmed().toUpper());
    return it == kinds.end() ? QString() : it->second;
}

std::vector<std::pair<QString, QString>> TDIYScriptRights::Kinds()
{
    const auto& kinds = DIYScriptRightsStore().Kinds;
    return { kinds.begin(), kinds.end() };
}

QStringList TDIYScriptRights::Writers()
{
    QStringList writers;
    if (!MaintainAll().isEmpty())
        writers << MaintainAll();
    // Follows the map's key order, not registration order. With MaintainAll R1 and kinds A: R2, B:
    // R1, C: R2 the result is R1, R2.
    for (const auto& [kind, right] : DIYScriptRightsStore().Kinds)
        if (!writers.contains(right))
            writers << right;
    return writers;
}
