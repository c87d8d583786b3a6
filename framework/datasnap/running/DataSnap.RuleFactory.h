#pragma once
// Rules that another package adds to a server module it does not own: a
// package registers a rule factory under the module's key while it is
// loaded, and the module asks every factory of its key each time it composes
// its rules, after its own. So a delete check of customisation objects that
// payroll needs lives with payroll, not with the module that stores them.

#include <functional>

#include "DataSnap.Rules.h"

// Hands one rule to the module: the rule and the position to insert it at
// (-1: after the others).
using TDSPAddRule = std::function<void(const TDSPRulePtr& rule, int position)>;

class IDSPRulesFactory : public virtual IInterface {
public:
    // Adds the factory's rules for the module of that key.
    virtual void New(const QString& moduleKey, const TDSPAddRule& add) = 0;
};
using IDSPRulesFactoryPtr = std::shared_ptr<IDSPRulesFactory>;

class TDSPRuleFactory {
public:
    // Keys match without regard to case; a factory may serve several keys.
    static void Register(const QString& moduleKey, const IDSPRulesFactoryPtr& factory);
    // Removes the factory from every key it was registered under.
    static void UnRegister(const IDSPRulesFactoryPtr& factory);
    // Asks every factory of the key, in registration order.
    static void AddRules(const QString& moduleKey, IDSPRules& rules);
};
