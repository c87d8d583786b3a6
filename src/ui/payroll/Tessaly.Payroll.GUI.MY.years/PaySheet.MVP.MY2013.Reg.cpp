// The 2013 pay-sheet screens: the presenter of the 2013 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2013 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2013(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2013, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2013Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2013>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2013Forms { QStringLiteral("Payroll.Trans.Opening.2013.Form") };
const TRegistrationUnit kPayrollGUIMY2013Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2013Forms, { TFormClassOf<TfmPayrollTransOpening2013>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2013Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2013Forms { QStringLiteral("Form.Payroll.Calculator.2013") };
const TRegistrationUnit kPayrollCalculator2013Unit([] { TFormClassCatalog::Register(kPayrollCalculator2013Forms, { TFormClassOf<TfmPayrollCalculator2013>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2013Forms); });
} // namespace
