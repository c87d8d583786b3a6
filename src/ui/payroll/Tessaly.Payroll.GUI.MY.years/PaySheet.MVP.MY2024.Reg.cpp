// The 2024 pay-sheet screens: the presenter of the 2024 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2024 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2024(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2024, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2024Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2024>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2024Forms { QStringLiteral("Payroll.Trans.Opening.2024.Form") };
const TRegistrationUnit kPayrollGUIMY2024Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2024Forms, { TFormClassOf<TfmPayrollTransOpening2024>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2024Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2024Forms { QStringLiteral("Form.Payroll.Calculator.2024") };
const TRegistrationUnit kPayrollCalculator2024Unit([] { TFormClassCatalog::Register(kPayrollCalculator2024Forms, { TFormClassOf<TfmPayrollCalculator2024>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2024Forms); });
} // namespace
