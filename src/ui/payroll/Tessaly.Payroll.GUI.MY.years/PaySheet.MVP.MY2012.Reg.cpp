// The 2012 pay-sheet screens: the presenter of the 2012 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2012 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2012(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2012, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2012Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2012>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
