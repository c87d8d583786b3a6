// The 2015 pay-sheet screens: the presenter of the 2015 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2015 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2015(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2015, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2015Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2015>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2015Forms { QStringLiteral("Payroll.Trans.Opening.2015.Form") };
const TRegistrationUnit kPayrollGUIMY2015Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2015Forms, { TFormClassOf<TfmPayrollTransOpening2015>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2015Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2015Forms { QStringLiteral("Form.Payroll.Calculator.2015") };
const TRegistrationUnit kPayrollCalculator2015Unit([] { TFormClassCatalog::Register(kPayrollCalculator2015Forms, { TFormClassOf<TfmPayrollCalculator2015>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2015Forms); });
} // namespace
