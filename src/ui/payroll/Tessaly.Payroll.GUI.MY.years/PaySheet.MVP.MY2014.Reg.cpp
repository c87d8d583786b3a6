// The 2014 pay-sheet screens: the presenter of the 2014 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2014 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2014(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2014, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2014Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2014>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
