/*
 * Adds the contribution switch rules; PCB and PA each get the same rule class, built with the
 * other's name.
 */
#include "Payroll.Trans.BO.RuleSets.h"

#include "Payroll.BO.Rules.h"

void AddContribSwitchRules(IRules& rules)
{
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
}
