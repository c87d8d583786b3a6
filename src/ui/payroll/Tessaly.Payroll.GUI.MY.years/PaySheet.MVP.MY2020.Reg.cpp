// The 2020 pay-sheet screens: the presenter of the 2020 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2020 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2020(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2020, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2020Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2020>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
