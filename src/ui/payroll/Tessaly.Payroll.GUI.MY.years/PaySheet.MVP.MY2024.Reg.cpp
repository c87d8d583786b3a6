// The 2024 pay-sheet screens: the presenter of the 2024 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2024 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2024(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2024, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2024Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2024>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
