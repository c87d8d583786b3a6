// The 2010 pay-sheet screens: the presenter of the 2010 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2010 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2010(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2010, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2010Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2010>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
