// The package's Borang 8A writers, registered when the package loads and
// removed when it unloads. The banks' writers join this list as they come.

#include "Package.h"
#include "SOCSO8A.PERKESO.h"

namespace {

using namespace SOCSO8A;

const std::vector<QString> kIDs = {
    QStringLiteral("SOCSO_0_SOCSO_0"),
    QStringLiteral("SOCSO_0_SOCSO_1"),
};

const TRegistrationUnit kUnit(
    [] {
        TExport_8ACatalog::Register(kIDs, {
            Export8AClassOf<TExport_PERKESO>(),
            Export8AClassOf<TExport_PERKESO_201407>(),
        });
    },
    [] { TExport_8ACatalog::Unregister(kIDs); });

} // namespace
