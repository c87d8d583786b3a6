// The 2015 pay-sheet screens: the presenter of the 2015 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2015 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2015(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2015, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2015Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2015>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
