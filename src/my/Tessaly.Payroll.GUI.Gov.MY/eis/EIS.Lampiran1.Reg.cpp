// The package's EIS Lampiran 1 writers, registered when the package loads and
// removed when it unloads, in the order of the agency's and the banks' formats.

#include "EIS.Lampiran1.Reg.h"

#include "EIS.Lampiran1.AFBQMY.h"
#include "EIS.Lampiran1.ARBKMY.h"
#include "EIS.Lampiran1.CIBBMY.h"
#include "EIS.Lampiran1.HBMBMY.h"
#include "EIS.Lampiran1.HLBBMY.h"
#include "EIS.Lampiran1.MBBEMY.h"
#include "EIS.Lampiran1.MFBBMY.h"
#include "EIS.Lampiran1.OCBCMY.h"
#include "EIS.Lampiran1.PBBEMY.h"
#include "EIS.Lampiran1.PERKESO.h"
#include "EIS.Lampiran1.PHBMMY.h"
#include "EIS.Lampiran1.RHBBMY.h"
#include "EIS.Lampiran1.UOVBMY.h"
#include "Package.h"

namespace EIS_Lampiran1 {

namespace {

const std::vector<QString> kIDs = {
    QStringLiteral("EIS_0_EIS_0"),
    QStringLiteral("EIS_0_EIS_1"),
    QStringLiteral("PHBMMY_0_EIS_0"),
    QStringLiteral("PHBMMY_1_EIS_0"),
    QStringLiteral("MFBBMY_0_EIS_0"),
    QStringLiteral("ARBKMY_0_EIS_0"),
    QStringLiteral("ARBKMY_1_EIS_0"),
    QStringLiteral("ARBKMY_2_EIS_0"),
    QStringLiteral("CIBBMY_0_EIS_0"),
    QStringLiteral("HLBBMY_0_EIS_0"),
    QStringLiteral("HLBBMY_1_EIS_0"),
    QStringLiteral("HBMBMY_0_EIS_0"),
    QStringLiteral("MBBEMY_0_EIS_0"),
    QStringLiteral("OCBCMY_0_EIS_0"),
    QStringLiteral("PBBEMY_0_EIS_0"),
    QStringLiteral("PBBEMY_0_EIS_1"),
    QStringLiteral("RHBBMY_0_EIS_0"),
    QStringLiteral("AFBQMY_0_EIS_0"),
    QStringLiteral("UOVBMY_0_EIS_0"),
};

const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

void RegisterWriters()
{
    TExport_Lampiran1Catalog::Register(kIDs, {
        ExportLampiran1ClassOf<TExport_PERKESO_Text>(),
        ExportLampiran1ClassOf<TExport_PERKESO_Excel>(),
        ExportLampiran1ClassOf<TExport_PHBBMY_Text>(),
        ExportLampiran1ClassOf<TExport_PHBBMY_AffinMax_Text>(),
        ExportLampiran1ClassOf<TExport_MFBBMY_Text>(),
        ExportLampiran1ClassOf<TExport_ARBKMY_NetPayroll>(),
        ExportLampiran1ClassOf<TExport_ARBKMY_AutoPay>(),
        ExportLampiran1ClassOf<TExport_ARBKMY_AmAccessBiz_Excel>(),
        ExportLampiran1ClassOf<TExport_CIBBMY_Text>(),
        ExportLampiran1ClassOf<TExport_HLBBMY_ConnectBIZ>(),
        ExportLampiran1ClassOf<TExport_HLBBMY_ConnectFirst>(),
        ExportLampiran1ClassOf<TExport_HBMBMY_Text>(),
        ExportLampiran1ClassOf<TExport_MBBEMY_UniversalPayment>(),
        ExportLampiran1ClassOf<TExport_OCBCMY_Text>(),
        ExportLampiran1ClassOf<TExport_PBBEMY_Text>(),
        ExportLampiran1ClassOf<TExport_PBBEMY_Excel>(),
        ExportLampiran1ClassOf<TExport_RHBBMY_Excel>(),
        ExportLampiran1ClassOf<TExport_AFBQMY_Excel>(),
        ExportLampiran1ClassOf<TExport_UOVBMY_Text>(),
    });
}

void UnregisterWriters()
{
    TExport_Lampiran1Catalog::Unregister(kIDs);
}

} // namespace EIS_Lampiran1
