// The joint SOCSO and EIS writer, registered when the package loads and
// removed when it unloads.

#include "Package.h"
#include "SOCSOEIS.PERKESO.h"

namespace {

using namespace SOCSOEIS;

const std::vector<QString> kIDs = { QStringLiteral("SOCSOEIS_0_SOCSOEIS_0") };

const TRegistrationUnit kUnit(
    [] { TExport_SOCSOEISCatalog::Register(kIDs, { ExportSOCSOEISClassOf<TExport_PERKESO_Text>() }); },
    [] { TExport_SOCSOEISCatalog::Unregister(kIDs); });

} // namespace
