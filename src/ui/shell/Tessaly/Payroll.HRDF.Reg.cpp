// Start-up registration: the HRDF processor that computes the pending months'
// levies, reporting each month to the progress sink it is given.

#include "Package.h"
#include "Payroll.MY.HRDF.UI.h"

namespace {
const TRegistrationUnit kHRDFUnit([] { THRDFProcessorFactory::Register<THRDFProcessorUI>(); }, [] { THRDFProcessorFactory::UnRegister(); });
} // namespace
