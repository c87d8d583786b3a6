// The 2021 pay-sheet screens: the presenter of the 2021 layout, registered
// while the package is loaded, and its opening-balance form served by form
// ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2021 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2021(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2021, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2021Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2021>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2021Forms { QStringLiteral("Payroll.Trans.Opening.2021.Form") };
const TRegistrationUnit kPayrollGUIMY2021Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2021Forms, { TFormClassOf<TfmPayrollTransOpening2021>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2021Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2021Forms { QStringLiteral("Form.Payroll.Calculator.2021") };
const TRegistrationUnit kPayrollCalculator2021Unit([] { TFormClassCatalog::Register(kPayrollCalculator2021Forms, { TFormClassOf<TfmPayrollCalculator2021>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2021Forms); });
} // namespace
