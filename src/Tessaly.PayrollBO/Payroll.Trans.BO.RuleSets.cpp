/*
 * Fills the rule containers of pay-item kinds. One helper serves kinds with contribution switches;
 * the loan and CP38 sets run the base set-up first, then add one common pair of rules.
 */
#include "Payroll.Trans.BO.RuleSets.h"

#include "Payroll.BO.Rules.h"

void AddContribSwitchRules(IRules& rules)
{
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    // Each rule is registered under one switch and given the other's name, so the two lines must
    // stay mirrored.
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
}

namespace {
void SetupKeyedAmountItem(IRules& rules)
{
    rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}
} // namespace

void TRule_Loan::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    SetupKeyedAmountItem(rules);
}

void TRule_CP38::Setup(IRules& rules)
{
    TRule_PayrollItem::Setup(rules);
    SetupKeyedAmountItem(rules);
}
