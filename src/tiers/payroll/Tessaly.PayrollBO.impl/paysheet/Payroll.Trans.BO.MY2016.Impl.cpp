/*
 * Puts the 2016 rule set over the 2009 base rules, supplies the layout's loaders and fills the
 * sheet's automatic-relief rows when a payroll's information is loaded.
 */
#include "Payroll.Trans.BO.MY2016.Impl.h"

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.Trans.BO.MY2016.Rows.h"
#include "Payroll.Trans.BO.Rules.MY2016.h"

ILoad_PI_FactoryPtr TBO_PS_2016Base::NewLoad_PI_Factory() { return std::make_shared<TLoad_PI_Factory_2016>(); }

// Names the base class outright: a virtual call would land in CreateRules again and recurse
// without end.
void TBO_PS_2016Base::CreateBaseRules(IRules& rules) { TBO_PS_2009Base::CreateRules(rules); }

void TBO_PS_2016Base::CreateRules(IRules& rules)
{
    CreateBaseRules(rules);
    InstallRuleSet<TRule_PS_2016>(rules);
}

void TBO_PS_2016Base::DoLoadInfo(const IMY_PayrollPtr& payroll)
{
    TBO_PS_2009Base::DoLoadInfo(payroll);
    const auto factory = NewPayrollProcessorFactory_MY(payroll->GetFrequency()->GetPayrollYear());
    payroll->Accept(factory->NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(GetDS(QStringLiteral("D_ToDate_AutoTrans_TaxDeduction"))));
}
