// A stand-in for the 2008 statute-year plug-in whose entry answers a factory
// that is not a Malaysian one.

#include "Package.h"
#include "Payroll.Intf.h"

namespace {

class TForeignYearFactory : public TInterfacedObjectEx, public virtual IPayrollProcessorFactory {};

} // namespace

TESSALY_EXPORT_C void New(int year, IPayrollProcessorFactoryPtr& result)
{
    auto factory = std::make_shared<TForeignYearFactory>();
    AttachPackageController(factory);
    result = factory;
}
