// Registers the loaders under their ids in the package's own catalog, in the
// order of the ids.

#include "InterfacedClass.Catalog.h"
#include "Payroll.Loader.SQL.MY.h"

namespace {
const std::vector<TInterfacedClass>& Classes()
{
    static const std::vector<TInterfacedClass> classes {
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Employee>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Allowance>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Deduction>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Child>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Pending>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Previous_Trans>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Overtime>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Overtime_Script>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_UnpaidLeave>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_UnpaidLeave_Script>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_YTD_Tax>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_YTD_Tax_Deduction>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_YTD_Allowance_TaxCode>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Opening_Balance>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Employee>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Child>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Opening_Balance>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax_Deduction>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Allowance_TaxCode>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_PT_Info>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Previous_Trans_Allowance_TaxCode>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Arrear_Bonus>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_SingleEmp_Arrear_Director>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Previous_AutoTrans_TaxDeduction>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Employee_MonthEnd>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_TaxBenefit>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_PaidLeave>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_PaidLeave_Script>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Allowance_Master>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_Employee_SameMonthProcess>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_ToDate_Remuneration>(),
        TInterfacedClassOf<TMY_Payroll_Loader_SQL_TMS_ErrorRecords>(),
    };
    return classes;
}

const TRegistrationUnit kUnit([] { TInterfacedClassCatalog::Register(PayrollLoaderSQLMYIds(), Classes()); },
    [] { TInterfacedClassCatalog::UnRegister(PayrollLoaderSQLMYIds()); });
} // namespace
