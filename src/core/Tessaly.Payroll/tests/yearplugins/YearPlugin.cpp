// A stand-in statute-year plug-in: its entry "New" answers a factory that
// records the plug-in's own year and the year it was asked for.

#include "Package.h"
#include "YearPlugin.Intf.h"

namespace {

class TTestYearFactory : public TInterfacedObjectEx, public virtual ITestYearFactory {
public:
    explicit TTestYearFactory(int requestedYear)
        : FRequestedYear(requestedYear)
    {
    }
    int PluginYear() const override { return TEST_PLUGIN_YEAR; }
    int RequestedYear() const override { return FRequestedYear; }

private:
    int FRequestedYear;
};

} // namespace

TESSALY_EXPORT_C void New(int year, IPayrollProcessorFactoryPtr& result)
{
    auto factory = std::make_shared<TTestYearFactory>(year);
    AttachPackageController(factory);
    result = factory;
}
