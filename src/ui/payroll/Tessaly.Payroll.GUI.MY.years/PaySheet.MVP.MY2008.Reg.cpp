// The 2008 pay-sheet screens: the presenter of the 2008 layout, registered
// while the package is loaded, and the classic page of its era served by
// form ID.

#include "InterfacedClass.Factory.h"
#include "Form.Catalog.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2008 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2008(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2008, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2008Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2008>(); }, [] { TInterfacedClassFactory::UnRegister(); });

const std::vector<QString> kPayrollGUIMY2008Forms { QStringLiteral("PaySheet.Classic.Payroll.2008.Form") };
const TRegistrationUnit kPayrollGUIMY2008Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2008Forms, { TFormClassOf<TPaySheet_Classic_Payroll_MY2008_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2008Forms); });
} // namespace
