// The 2008 pay-sheet screens: the presenter of the oldest layout (every
// pay year before 2008 takes it too), registered while the package is
// loaded, and its classic page served by form ID. It has no opening-balance
// document.

#include "Form.Catalog.h"
#include "InterfacedClass.Factory.h"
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

const std::vector<QString> kPayrollGUIMY2008Forms {
    QStringLiteral("PaySheet.Classic.Payroll.2008.Form"),
};
const TRegistrationUnit kPayrollGUIMY2008Unit([] { TFormClassCatalog::Register(kPayrollGUIMY2008Forms, { TFormClassOf<TPaySheet_Classic_Payroll_MY2008_fm>() }); },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMY2008Forms); });
} // namespace
