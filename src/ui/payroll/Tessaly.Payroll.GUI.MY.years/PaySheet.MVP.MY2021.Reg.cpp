// The 2021 pay-sheet screens: the presenter of the 2021 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2021 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2021(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2021, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2021Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2021>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
