// The 2013 pay-sheet screens: the presenter of the 2013 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2013 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2013(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2013, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2013Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2013>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
