// The 2011 pay-sheet screens: the presenter of the 2011 layout, registered
// while the package is loaded.

#include "InterfacedClass.Factory.h"
#include "PaySheet.MVP.MY.h"

class TPaySheetPresenter_2011 final : public TPaySheetPresenter_MY {
public:
    TPaySheetPresenter_2011(int64_t payrollKey, const QString& code)
        : TPaySheetPresenter_MY(2011, payrollKey, code)
    {
    }
};

namespace {
const TRegistrationUnit kPaySheetMY2011Unit([] { TInterfacedClassFactory::Register<TPaySheetPresenter_2011>(); }, [] { TInterfacedClassFactory::UnRegister(); });
} // namespace
