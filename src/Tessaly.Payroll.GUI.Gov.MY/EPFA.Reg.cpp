// The package's Borang A writers, registered when the package loads and
// removed when it unloads. The banks' writers join this list as they come.

#include "EPFA.KWSP.h"
#include "Package.h"

namespace {

using namespace EPFA;

const std::vector<QString> kIDs = {
    QStringLiteral("EPF_0_EPF_0"),
    QStringLiteral("EPF_0_EPF_1"),
};

const TRegistrationUnit kUnit(
    [] {
        TExport_ACatalog::Register(kIDs, {
            ExportAClassOf<TExport_KWSP>(),
            ExportAClassOf<TExport_KWSP_CSV>(),
        });
    },
    [] { TExport_ACatalog::Unregister(kIDs); });

} // namespace
