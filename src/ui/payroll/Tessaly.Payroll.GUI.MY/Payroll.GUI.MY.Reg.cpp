// The package's forms served by form ID.

#include "Form.Catalog.h"
#include "Payroll.Payslip.DF.h"

namespace {
const std::vector<QString> kPayrollGUIMYForms { "Payroll.Payslip.DF" };

const TRegistrationUnit kPayrollGUIMYUnit([] { TFormClassCatalog::Register(kPayrollGUIMYForms, { TFormClassOf<TDF_PayrollPayslip>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMYForms); });
} // namespace
