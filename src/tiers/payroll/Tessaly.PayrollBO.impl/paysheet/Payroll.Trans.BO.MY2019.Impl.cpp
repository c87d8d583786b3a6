/*
 * Installs the shared base rules and then the sheet's own set; calling
 * TBO_PS_2016Base::CreateRules instead would bring in the 2016 set too.
 */
#include "Payroll.Trans.BO.MY2019.Impl.h"

#include "Payroll.Trans.BO.MY2022.Impl.h"
#include "Payroll.Trans.BO.Rules.MY2019.h"

void TBO_PS_2019::CreateRules(IRules& rules)
{
    CreateBaseRules(rules);
    InstallRuleSet<TRule_PS_2019>(rules);
}

void TBO_PS_2022::CreateRules(IRules& rules)
{
    CreateBaseRules(rules);
    InstallRuleSet<TRule_PS_2022>(rules);
}

void TRule_PS_2022::Setup(IRules& rules) { AddPaySheet2016Rules(rules, std::make_shared<TBO_PS_2019_Rule>()); }
