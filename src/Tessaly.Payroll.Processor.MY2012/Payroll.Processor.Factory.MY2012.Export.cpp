// The plain export of the 2012 statute-year plug-in: the loader calls New with
// the pay year it was asked for, which may be later than 2012.

#include "Package.h"
#include "Payroll.Processor.AddOn.h"
#include "Payroll.Processor.Factory.MY2012.h"

TESSALY_EXPORT_C void New(int year, IPayrollProcessorFactoryPtr& result)
{
    auto factory = std::make_shared<TPayrollProcessorFactory_MY2012>(year);
    AttachPackageController(factory);
    result = factory;
}

static_assert(std::is_same_v<decltype(&New), TNewPayrollProcessorFactoryExport>);
