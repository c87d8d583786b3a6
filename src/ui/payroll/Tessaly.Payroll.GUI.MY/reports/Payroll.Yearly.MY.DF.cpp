#include "Payroll.Yearly.MY.DF.h"

#include "Payroll.ResStr.PayRun.h"

TDF_PayrollYearly_CP38::TDF_PayrollYearly_CP38(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly CP38"))
{
}

TDF_PayrollYearly_TaxBenefit::TDF_PayrollYearly_TaxBenefit(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Tax Benefit"))
{
}

TDF_PayrollYearly_TaxDeduction::TDF_PayrollYearly_TaxDeduction(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, LoadResString(rc_PayrollYearlyOptionalTaxRelief))
{
}

TDF_PayrollYearly_PCB::TDF_PayrollYearly_PCB(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly PCB"))
{
}

TDF_PayrollYearly_EPFEmployee::TDF_PayrollYearly_EPFEmployee(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employee EPF"))
{
}

TDF_PayrollYearly_EPFEmployer::TDF_PayrollYearly_EPFEmployer(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employer EPF"))
{
}

TDF_PayrollYearly_SOCSOEmployee::TDF_PayrollYearly_SOCSOEmployee(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employee SOCSO"))
{
}

TDF_PayrollYearly_SOCSOEmployer::TDF_PayrollYearly_SOCSOEmployer(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employer SOCSO"))
{
}

TDF_PayrollYearly_EISEmployee::TDF_PayrollYearly_EISEmployee(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employee EIS"))
{
}

TDF_PayrollYearly_EISEmployer::TDF_PayrollYearly_EISEmployer(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly Employer EIS"))
{
}

TDF_PayrollYearly_HRDF::TDF_PayrollYearly_HRDF(QWidget* owner)
    : TDF_PayrollYearlyCommon(owner, QStringLiteral("Payroll Yearly HRDF"))
{
}
