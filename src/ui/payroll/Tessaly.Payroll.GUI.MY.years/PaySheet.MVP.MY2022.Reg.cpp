// The 2022 pay-sheet screens: the presenter of the 2022 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2022 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2022(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2022, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2022Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2022>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
