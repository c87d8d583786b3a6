// The 2009 pay-sheet screens: the presenter of the 2009 layout, registered
// while the package is loaded, and the classic page of its era served by
// form ID.

#include "InterfacedClass.Factory.h"
#include "Form.Catalog.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2009 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2009(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2009, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2009Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2009>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2009Forms { QStringLiteral("PaySheet.Classic.Payroll.2009.Form") };
const TRegistrationUnit kPayrollGUIMY2009Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2009Forms, { TFormClassOf<TPaySheet_Classic_Payroll_MY2009_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2009Forms); });
} // namespace
