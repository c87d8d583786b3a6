// The pay-run SQL loaders: their ids, registered against the loader package.

#include "Host.Names.h"
#include "Payroll.Loader.SQL.h"

const std::vector<QString>& PayrollLoaderSQLMYNames()
{
    static const std::vector<QString> names {
        "Payroll.Loader.SQL.MY.Employee",
        "Payroll.Loader.SQL.MY.Allowance",
        "Payroll.Loader.SQL.MY.Deduction",
        "Payroll.Loader.SQL.MY.Child",
        "Payroll.Loader.SQL.MY.Pending",
        "Payroll.Loader.SQL.MY.Previous.Trans",
        "Payroll.Loader.SQL.MY.Overtime",
        "Payroll.Loader.SQL.MY.Overtime.Script",
        "Payroll.Loader.SQL.MY.UnpaidLeave",
        "Payroll.Loader.SQL.MY.UnpaidLeave.Script",
        "Payroll.Loader.SQL.MY.YTD.Tax",
        "Payroll.Loader.SQL.MY.YTD.Tax.Deduction",
        "Payroll.Loader.SQL.MY.YTD.Allowance.TaxCode",
        "Payroll.Loader.SQL.MY.Opening.Balance",
        "Payroll.Loader.SQL.MY.SingleEmp.Employee",
        "Payroll.Loader.SQL.MY.SingleEmp.Child",
        "Payroll.Loader.SQL.MY.SingleEmp.Opening.Balance",
        "Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Tax",
        "Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Tax.Deduction",
        "Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Allowance.TaxCode",
        "Payroll.Loader.SQL.MY.SingleEmp.PT.Info",
        "Payroll.Loader.SQL.MY.Previous.Trans.Allowance.TaxCode",
        "Payroll.Loader.SQL.MY.SingleEmp.Arrear.Bonus",
        "Payroll.Loader.SQL.MY.SingleEmp.Arrear.Director",
        "Payroll.Loader.SQL.MY.Previous.AutoTrans.TaxDeduction",
        "Payroll.Loader.SQL.MY.Employee.MonthEnd",
        "Payroll.Loader.SQL.MY.TaxBenefit",
        "Payroll.Loader.SQL.MY.PaidLeave",
        "Payroll.Loader.SQL.MY.PaidLeave.Script",
        "Payroll.Loader.SQL.MY.Allowance.Master",
        "Payroll.Loader.SQL.MY.Employee.SameMonthProcess",
        "Payroll.Loader.SQL.MY.ToDate.Remuneration",
        "Payroll.Loader.SQL.MY.TMS.ErrorRecords",
    };
    return names;
}

namespace {
const TRegistrationUnit kUnit(
    [] { TPayroll_Loader_SQL_FactoryCatalog::Register(PayrollLoaderSQLMYNames(), QStringLiteral("Tessaly.Payroll.Loader.MY.bpl")); },
    [] { TPayroll_Loader_SQL_FactoryCatalog::UnRegister(PayrollLoaderSQLMYNames()); });
} // namespace
