// The joint SOCSO and EIS writer, registered when the package loads and
// removed when it unloads.

#include "Package.h"
#include "SOCSOEIS.PERKESO.h"

namespace {

using namespace SOCSOEIS;

const TExport_SOCSOEISCatalog::TRow kWriters[] = {
    { QStringLiteral("SOCSOEIS_0_SOCSOEIS_0"), ExportSOCSOEISClassOf<TExport_PERKESO_Text>() },
};

const TRegistrationUnit kUnit([] { TExport_SOCSOEISCatalog::Register(kWriters); }, [] { TExport_SOCSOEISCatalog::Unregister(kWriters); });

} // namespace
