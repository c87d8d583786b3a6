// The 2010 pay-sheet screens: the presenter of the 2010 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2010 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2010(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2010, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2010Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2010>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2010Forms { QStringLiteral("Payroll.Trans.Opening.2010.Form") };
const TRegistrationUnit kPayrollGUIMY2010Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2010Forms, { TFormClassOf<TfmPayrollTransOpening2010>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2010Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2010Forms { QStringLiteral("Form.Payroll.Calculator.2010") };
const TRegistrationUnit kPayrollCalculator2010Unit([] { TFormClassCatalog::Register(kPayrollCalculator2010Forms, { TFormClassOf<TfmPayrollCalculator2010>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2010Forms); });
} // namespace
