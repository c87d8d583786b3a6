/*
 * Builds the four items that hold fields of their own, passing each base the attributes its kind's
 * visitor gives.
 */
#include "Payroll.Core.MY.h"

TPI_Wages::TPI_Wages(Currency value)
    : TPayrollItem(value, NewItemAttributes<TVisitor_MY_PayrollItemAttr_Wages>())
    , FRate(TBcd::FromCurrency(value))
{
}

// Unlike wages, the rate stays at its default until SetRate.
TPI_Allowance::TPI_Allowance(Currency value)
    : TPayrollItem(value, NewItemAttributes<TVisitor_MY_PayrollItemAttr_Allowance>())
{
}

TPI_Deduction::TPI_Deduction(Currency value)
    : TSignedPayrollItem(value, NewItemAttributes<TVisitor_MY_PayrollItemAttr_Deduction>())
{
}

TPI_Tax_Benefit::TPI_Tax_Benefit(Currency value)
    : TPayrollItem(value, NewItemAttributes<TVisitor_MY_PayrollItemAttr_Tax_Benefit>())
{
}
