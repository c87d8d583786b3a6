// The 2011 pay-sheet screens: the presenter of the 2011 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2011 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2011(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2011, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2011Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2011>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2011Forms { QStringLiteral("Payroll.Trans.Opening.2011.Form") };
const TRegistrationUnit kPayrollGUIMY2011Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2011Forms, { TFormClassOf<TfmPayrollTransOpening2011>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2011Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2011Forms { QStringLiteral("Form.Payroll.Calculator.2011") };
const TRegistrationUnit kPayrollCalculator2011Unit([] { TFormClassCatalog::Register(kPayrollCalculator2011Forms, { TFormClassOf<TfmPayrollCalculator2011>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2011Forms); });
} // namespace
