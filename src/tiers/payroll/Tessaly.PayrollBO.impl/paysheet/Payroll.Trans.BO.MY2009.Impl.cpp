/*
 * Fills a pay sheet's tax details from a calculated payroll and supplies the sheet's factories and
 * rules. Loading sends visitors through the payroll one after another, each holding the detail
 * data set it works on.
 */
#include "Payroll.Trans.BO.MY2009.Impl.h"

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.Trans.BO.MY2009.LoadPI.h"
#include "Payroll.Trans.BO.Rules.MY2009.h"

void TBO_PS_2009Base::DoLoadInfo(const IMY_PayrollPtr& payroll)
{
    TBO_PS::DoLoadInfo(payroll);
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit>(GetDS(QStringLiteral("D_FixedTB"))));
    // The year comes from the payroll's own frequency, which must be set by now. This class also
    // serves later layouts, so a payroll of 2012 gets the visitors made for 2012, not those of
    // 2009.
    const auto factory = NewPayrollProcessorFactory_MY(payroll->GetFrequency()->GetPayrollYear());
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Remuneration(GetDS(QStringLiteral("D_YTD_Tax"))));
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Tax_Deduction(GetDS(QStringLiteral("D_YTD_Tax_Deduction"))));
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Opening_Balance(GetDS(QStringLiteral("D_YTD_Opening_Balance"))));
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Allowance_TaxCode(GetDS(QStringLiteral("D_YTD_Allowance_TaxCode"))));
    payroll->Accept(factory->NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(GetDS(QStringLiteral("D_ToDate_Allowance_TaxCode"))));
    payroll->Accept(factory->NewPayroll_LoadInfo_ToDate_Remuneration(GetDS(QStringLiteral("D_ToDate_Remuneration"))));
}

IPI_FactoryPtr TBO_PS_2009Base::NewPI_Factory() { return std::make_shared<TPI_Factory_2009>(); }

// The loaders are chosen by the layout, unlike the item factory, which the shared base supplies.
ILoad_PI_FactoryPtr TBO_PS_2009::NewLoad_PI_Factory() { return std::make_shared<TLoad_PI_Factory_2009>(); }

void TBO_PS_2009::CreateRules(IRules& rules)
{
    TBO_PS_2009Base::CreateRules(rules);
    InstallRuleSet<TRule_PS_2009>(rules);
}
