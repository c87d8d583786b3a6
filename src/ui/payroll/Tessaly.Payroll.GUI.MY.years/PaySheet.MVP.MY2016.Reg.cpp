// The 2016 pay-sheet screens: the presenter of the 2016 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2016 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2016(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2016, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2016Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2016>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2016Forms { QStringLiteral("Payroll.Trans.Opening.2016.Form") };
const TRegistrationUnit kPayrollGUIMY2016Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2016Forms, { TFormClassOf<TfmPayrollTransOpening2016>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2016Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2016Forms { QStringLiteral("Form.Payroll.Calculator.2016") };
const TRegistrationUnit kPayrollCalculator2016Unit([] { TFormClassCatalog::Register(kPayrollCalculator2016Forms, { TFormClassOf<TfmPayrollCalculator2016>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2016Forms); });
} // namespace
