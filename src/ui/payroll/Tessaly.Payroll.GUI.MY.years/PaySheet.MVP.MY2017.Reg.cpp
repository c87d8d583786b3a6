// The 2017 pay-sheet screens: the presenter of the 2017 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2017 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2017(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2017, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2017Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2017>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
