// The 2022 pay-sheet screens: the presenter of the 2022 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2022 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2022(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2022, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2022Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2022>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2022Forms { QStringLiteral("Payroll.Trans.Opening.2022.Form") };
const TRegistrationUnit kPayrollGUIMY2022Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2022Forms, { TFormClassOf<TfmPayrollTransOpening2022>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2022Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2022Forms { QStringLiteral("Form.Payroll.Calculator.2022") };
const TRegistrationUnit kPayrollCalculator2022Unit([] { TFormClassCatalog::Register(kPayrollCalculator2022Forms, { TFormClassOf<TfmPayrollCalculator2022>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2022Forms); });
} // namespace
