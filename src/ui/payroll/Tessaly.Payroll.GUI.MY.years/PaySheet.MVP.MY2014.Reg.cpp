// The 2014 pay-sheet screens: the presenter of the 2014 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2014 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2014(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2014, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2014Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2014>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2014Forms { QStringLiteral("Payroll.Trans.Opening.2014.Form") };
const TRegistrationUnit kPayrollGUIMY2014Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2014Forms, { TFormClassOf<TfmPayrollTransOpening2014>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2014Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2014Forms { QStringLiteral("Form.Payroll.Calculator.2014") };
const TRegistrationUnit kPayrollCalculator2014Unit([] { TFormClassCatalog::Register(kPayrollCalculator2014Forms, { TFormClassOf<TfmPayrollCalculator2014>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2014Forms); });
} // namespace
