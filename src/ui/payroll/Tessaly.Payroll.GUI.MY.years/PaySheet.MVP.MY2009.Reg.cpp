// The 2009 pay-sheet screens: the presenter of the 2009 layout, registered
// while the package is loaded, and the pages the layouts of 2009 on share
// by form ID: the classic page of 2009 to 2017, the EPF and PCB pages of
// 2009 to 2011, the bonus and director pages.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "InterfacedClass.Factory.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"
#include "Employee.Contrib.MY.fm.h"
#include "Bonus.Director.Payroll.MY2009.fm.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Trans.Opening.MY.fm.h"

class TPaySheetPresenter_2009 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2009(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2009, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2009Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2009>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2009Forms {
    QStringLiteral("Payroll.Trans.Opening.2009.Form"),
    QStringLiteral("PaySheet.Classic.Payroll.2009.Form"),
    QStringLiteral("Employee.EPF.2009.Form"),
    QStringLiteral("Employee.PCB.2009.Form"),
    QStringLiteral("Bonus.Payroll.2009.Form"),
    QStringLiteral("Director.Payroll.2009.Form"),
};
const TRegistrationUnit kPayrollGUIMY2009Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2009Forms, { TFormClassOf<TfmPayrollTransOpening>(),
                                    TFormClassOf<TPaySheet_Classic_Payroll_MY2009_fm>(),
                                    TFormClassOf<TEmployee_EPF_MY2009_fm>(),
                                    TFormClassOf<TEmployee_PCB_MY2009_fm>(),
                                    TFormClassOf<TBonus_Payroll_MY2009_fm>(),
                                    TFormClassOf<TDirector_Payroll_MY2009_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2009Forms); });
// The year's PCB calculator.
const std::vector<QString> kPayrollCalculator2009Forms { QStringLiteral("Form.Payroll.Calculator.2009") };
const TRegistrationUnit kPayrollCalculator2009Unit([] { TFormClassCatalog::Register(kPayrollCalculator2009Forms, { TFormClassOf<TfmPayrollCalculator2009>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollCalculator2009Forms); });
} // namespace
