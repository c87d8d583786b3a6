// The 2018 pay-sheet screens: the presenter of the 2018 layout, registered
// while the package is loaded, and the classic and information pages of
// the layouts of 2018 on, served by form ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"
#include "Payroll.Info.MY2018.fm.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2018 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2018(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2018, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2018Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2018>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2018Forms {
    QStringLiteral("Payroll.Trans.Opening.2018.Form"),
    QStringLiteral("PaySheet.Classic.Payroll.2018.Form"),
    QStringLiteral("Payroll.Info.2018.Form"),
};
const TRegistrationUnit kPayrollGUIMY2018Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2018Forms, { TFormClassOf<TfmPayrollTransOpening2018>(),
                                    TFormClassOf<TPaySheet_Classic_Payroll_MY2018_fm>(),
                                    TFormClassOf<TPayroll_Info_MY2018_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2018Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2018Forms { QStringLiteral("Form.Payroll.Calculator.2018") };
const TRegistrationUnit kPayrollCalculator2018Unit([] { TFormClassCatalog::Register(kPayrollCalculator2018Forms, { TFormClassOf<TfmPayrollCalculator2018>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2018Forms); });
} // namespace
