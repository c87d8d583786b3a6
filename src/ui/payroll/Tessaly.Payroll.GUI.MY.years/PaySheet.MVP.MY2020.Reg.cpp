// The 2020 pay-sheet screens: the presenter of the 2020 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2020 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2020(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2020, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2020Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2020>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2020Forms { QStringLiteral("Payroll.Trans.Opening.2020.Form") };
const TRegistrationUnit kPayrollGUIMY2020Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2020Forms, { TFormClassOf<TfmPayrollTransOpening2020>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2020Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2020Forms { QStringLiteral("Form.Payroll.Calculator.2020") };
const TRegistrationUnit kPayrollCalculator2020Unit([] { TFormClassCatalog::Register(kPayrollCalculator2020Forms, { TFormClassOf<TfmPayrollCalculator2020>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2020Forms); });
} // namespace
