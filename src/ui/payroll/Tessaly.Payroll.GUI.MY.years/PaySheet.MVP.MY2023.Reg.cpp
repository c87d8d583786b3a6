// The 2023 pay-sheet screens: the presenter of the 2023 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2023 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2023(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2023, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2023Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2023>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2023Forms { QStringLiteral("Payroll.Trans.Opening.2023.Form") };
const TRegistrationUnit kPayrollGUIMY2023Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2023Forms, { TFormClassOf<TfmPayrollTransOpening2023>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2023Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2023Forms { QStringLiteral("Form.Payroll.Calculator.2023") };
const TRegistrationUnit kPayrollCalculator2023Unit([] { TFormClassCatalog::Register(kPayrollCalculator2023Forms, { TFormClassOf<TfmPayrollCalculator2023>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2023Forms); });
} // namespace
