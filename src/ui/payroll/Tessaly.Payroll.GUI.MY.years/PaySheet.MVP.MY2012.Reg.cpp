// The 2012 pay-sheet screens: the presenter of the 2012 layout, registered
// while the package is loaded, and the EPF and PCB pages of the layouts of
// 2012 on, served by form ID.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "Employee.Contrib.MY.fm.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2012 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2012(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2012, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2012Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2012>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2012Forms {
    QStringLiteral("Payroll.Trans.Opening.2012.Form"),
    QStringLiteral("Employee.EPF.2012.Form"),
    QStringLiteral("Employee.PCB.2012.Form"),
};
const TRegistrationUnit kPayrollGUIMY2012Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2012Forms, { TFormClassOf<TfmPayrollTransOpening2012>(),
                                    TFormClassOf<TEmployee_EPF_MY2012_fm>(),
                                    TFormClassOf<TEmployee_PCB_MY2012_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2012Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2012Forms { QStringLiteral("Form.Payroll.Calculator.2012") };
const TRegistrationUnit kPayrollCalculator2012Unit([] { TFormClassCatalog::Register(kPayrollCalculator2012Forms, { TFormClassOf<TfmPayrollCalculator2012>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2012Forms); });
} // namespace
