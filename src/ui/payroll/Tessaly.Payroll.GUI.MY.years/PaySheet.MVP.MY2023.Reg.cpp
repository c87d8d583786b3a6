// The 2023 pay-sheet screens: the presenter of the 2023 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2023 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2023(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2023, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2023Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2023>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
