// The package's forms served by form ID.

#include "Form.Catalog.h"
#include "Payroll.Payslip.PF.h"

namespace {
const std::vector<QString> kPayrollGUIForms { "Payroll.Payslip.PF" };

const TRegistrationUnit kPayrollGUIUnit([] { TFormClassCatalog::Register(kPayrollGUIForms, { TFormClassOf<TPF_PayrollPayslip>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIForms); });
} // namespace
