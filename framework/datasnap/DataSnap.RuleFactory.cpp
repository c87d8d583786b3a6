/*
 * Keeps a process-wide list of rule factories by module key, through which rules are plugged into
 * a module from outside. Register and UnRegister change the list under a mutex; AddRules asks the
 * factories of one key, in the order they were registered, to add their rules.
 */
#include "DataSnap.RuleFactory.h"

#include <mutex>

namespace {

struct TDSPRuleFactoryEntry {
    QString Key;
    IDSPRulesFactoryPtr Factory;
};

std::mutex& DSPRuleFactoryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<TDSPRuleFactoryEntry>& DSPRuleFactories()
{
    static std::vector<TDSPRuleFactoryEntry> entries;
    return entries;
}

} // namespace

void TDSPRuleFactory::Register(const QString& moduleKey, const IDSPRulesFactoryPtr& factory)
{
    TESSALY_ASSERT(factory != nullptr, "Rule factory without an object");
    std::lock_guard guard(DSPRuleFactoryLock());
    // Stored in upper case, as AddRules looks it up, so the case of a module key does not matter.
    DSPRuleFactories().push_back({ moduleKey.toUpper(), factory });
}

void TDSPRuleFactory::UnRegister(const IDSPRulesFactoryPtr& factory)
{
    std::lock_guard guard(DSPRuleFactoryLock());
    auto& entries = DSPRuleFactories();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const TDSPRuleFactoryEntry& e) { return e.Factory == factory; }),
        entries.end());
}

void TDSPRuleFactory::AddRules(const QString& moduleKey, IDSPRules& rules)
{
    // Matches are copied under the lock and called after its release, so a factory may itself
    // register or unregister without a deadlock.
    std::vector<IDSPRulesFactoryPtr> factories;
    {
        const QString key = moduleKey.toUpper();
        std::lock_guard guard(DSPRuleFactoryLock());
        for (const auto& e : DSPRuleFactories())
            if (e.Key == key)
                factories.push_back(e.Factory);
    }
    for (const auto& f : factories)
        f->New(moduleKey, [&rules](const TDSPRulePtr& rule, int position) {
            // The rule list only appends: a position inside it is not offered.
            TESSALY_ASSERT(position == -1, "A plugged rule can only be added after the module's own");
            rules.Add(rule);
        });
}
