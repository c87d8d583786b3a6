// The 2019 pay-sheet screens: the presenter of the 2019 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2019 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2019(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2019, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2019Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2019>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
