/*
 * Holds the process-wide table of report keys and the rights that guard them, and decides from it
 * whether a session may run a key. Registration fills three containers behind one mutex, and
 * RightOf and IsNested look them up under the same mutex. MayRun joins the two answers, and Check
 * turns a refusal into an exception.
 */
#include "DataSnap.ProcessorRights.h"

#include <map>
#include <mutex>
#include <set>

#include "DataSnap.ResStr.h"

namespace {
struct TReportRightsStore {
    std::mutex Lock;
    std::map<QString, QString> Own;
    std::map<QString, QString> Families;
    std::set<QString> Nested;
};
TReportRightsStore& ReportRightsStore()
{
    // Built on the first call, so a registration made during static initialisation finds the store
    // ready.
    static TReportRightsStore store;
    return store;
}
} // namespace

void TDataProcessorRights::Register(const QString& key, const QString& rightID)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    s.Own[key] = rightID;
}

void TDataProcessorRights::RegisterFamily(const QString& prefix, const QString& rightID)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    s.Families[prefix] = rightID;
}

void TDataProcessorRights::RegisterNested(const QString& key)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    s.Nested.insert(key);
}

void TDataProcessorRights::UnRegister(const QString& keyOrPrefix)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    s.Own.erase(keyOrPrefix);
    s.Families.erase(keyOrPrefix);
    s.Nested.erase(keyOrPrefix);
}

QString TDataProcessorRights::RightOf(const QString& key)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    // An own entry ends the search even when its right is empty, so such a key is refused although
    // a family would match.
    if (const auto it = s.Own.find(key); it != s.Own.end())
        return it->second;
    // With "Tax." and "Tax.BorangEA." registered, a key starting with "Tax.BorangEA." matches
    // both, and the second wins by 13 characters to 4.
    QString best, right;
    for (const auto& [prefix, id] : s.Families)
        if (key.startsWith(prefix) && prefix.size() > best.size()) {
            best = prefix;
            right = id;
        }
    return right;
}

bool TDataProcessorRights::IsNested(const QString& key)
{
    auto& s = ReportRightsStore();
    std::lock_guard g(s.Lock);
    return s.Nested.count(key) != 0;
}

bool TDataProcessorRights::MayRun(const QString& key, const TAccessRight& access)
{
    // IsNested and RightOf each take the lock, which is not recursive, so neither may be called
    // with it held.
    if (IsNested(key))
        return true;
    const QString right = RightOf(key);
    return !right.isEmpty() && access.HasRight(right);
}

void TDataProcessorRights::Check(const QString& key, const TAccessRight& access)
{
    if (MayRun(key, access))
        return;
    // The refusal names the right, as the menus do, never the processor.
    const QString right = RightOf(key);
    if (right.isEmpty())
        throw EDataProcessorAccessDenied(QStringLiteral("The report %1 is guarded by no right: it runs for nobody").arg(key));
    throw EDataProcessorAccessDenied(FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }));
}
