// A stand-in statute-year plug-in whose start-up registration fails, so that
// the module is present but does not load.

#include "Package.h"
#include "YearPlugin.Intf.h"

namespace {
const TRegistrationUnit kReg([] { throw EDuplicateKey(QStringLiteral("Test.Year")); }, nullptr);
} // namespace

TESSALY_EXPORT_C void New(int year, IPayrollProcessorFactoryPtr& result)
{
    result.reset();
}
