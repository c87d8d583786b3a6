// The 2016 pay-sheet screens: the presenter of the 2016 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2016 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2016(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2016, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2016Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2016>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
