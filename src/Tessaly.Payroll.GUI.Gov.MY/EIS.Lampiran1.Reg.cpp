// The package's EIS Lampiran 1 writers, registered when the package loads and
// removed when it unloads. The banks' writers join this list as they come.

#include "EIS.Lampiran1.PERKESO.h"
#include "Package.h"

namespace {

using namespace EIS_Lampiran1;

const std::vector<QString> kIDs = {
    QStringLiteral("EIS_0_EIS_0"),
    QStringLiteral("EIS_0_EIS_1"),
};

const TRegistrationUnit kUnit(
    [] {
        TExport_Lampiran1Catalog::Register(kIDs, {
            ExportLampiran1ClassOf<TExport_PERKESO_Text>(),
            ExportLampiran1ClassOf<TExport_PERKESO_Excel>(),
        });
    },
    [] { TExport_Lampiran1Catalog::Unregister(kIDs); });

} // namespace
