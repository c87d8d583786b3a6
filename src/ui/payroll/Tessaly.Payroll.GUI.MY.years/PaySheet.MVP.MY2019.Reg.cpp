// The 2019 pay-sheet screens: the presenter of the 2019 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2019 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2019(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2019, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2019Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2019>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2019Forms { QStringLiteral("Payroll.Trans.Opening.2019.Form") };
const TRegistrationUnit kPayrollGUIMY2019Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2019Forms, { TFormClassOf<TfmPayrollTransOpening2019>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2019Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2019Forms { QStringLiteral("Form.Payroll.Calculator.2019") };
const TRegistrationUnit kPayrollCalculator2019Unit([] { TFormClassCatalog::Register(kPayrollCalculator2019Forms, { TFormClassOf<TfmPayrollCalculator2019>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2019Forms); });
} // namespace
