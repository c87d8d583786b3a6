// The 2017 pay-sheet screens: the presenter of the 2017 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2017 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2017(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2017, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2017Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2017>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2017Forms { QStringLiteral("Payroll.Trans.Opening.2017.Form") };
const TRegistrationUnit kPayrollGUIMY2017Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2017Forms, { TFormClassOf<TfmPayrollTransOpening2017>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2017Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2017Forms { QStringLiteral("Form.Payroll.Calculator.2017") };
const TRegistrationUnit kPayrollCalculator2017Unit([] { TFormClassCatalog::Register(kPayrollCalculator2017Forms, { TFormClassOf<TfmPayrollCalculator2017>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2017Forms); });
} // namespace
