// The package's Borang 8A writers, registered when the package loads and
// removed when it unloads, in the order of the agency's and the banks' formats.

#include "SOCSO8A.Reg.h"

#include "Package.h"
#include "SOCSO8A.AFBQMY.h"
#include "SOCSO8A.ARBKMY.h"
#include "SOCSO8A.CIBBMY.h"
#include "SOCSO8A.HBMBMY.h"
#include "SOCSO8A.HLBBMY.h"
#include "SOCSO8A.MBBEMY.h"
#include "SOCSO8A.MFBBMY.h"
#include "SOCSO8A.OCBCMY.h"
#include "SOCSO8A.PBBEMY.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSO8A.PHBMMY.h"
#include "SOCSO8A.RHBBMY.h"
#include "SOCSO8A.UOVBMY.h"

namespace SOCSO8A {

namespace {

const std::vector<QString> kIDs = {
    QStringLiteral("SOCSO_0_SOCSO_0"),
    QStringLiteral("SOCSO_0_SOCSO_1"),
    QStringLiteral("PHBMMY_0_SOCSO_0"),
    QStringLiteral("PHBMMY_1_SOCSO_0"),
    QStringLiteral("MFBBMY_0_SOCSO_0"),
    QStringLiteral("MFBBMY_0_SOCSO_1"),
    QStringLiteral("ARBKMY_0_SOCSO_0"),
    QStringLiteral("ARBKMY_1_SOCSO_0"),
    QStringLiteral("ARBKMY_2_SOCSO_0"),
    QStringLiteral("CIBBMY_0_SOCSO_0"),
    QStringLiteral("CIBBMY_0_SOCSO_1"),
    QStringLiteral("HLBBMY_0_SOCSO_0"),
    QStringLiteral("HLBBMY_1_SOCSO_0"),
    QStringLiteral("HLBBMY_2_SOCSO_0"),
    QStringLiteral("HBMBMY_0_SOCSO_0"),
    QStringLiteral("MBBEMY_0_SOCSO_0"),
    QStringLiteral("MBBEMY_1_SOCSO_0"),
    QStringLiteral("OCBCMY_0_SOCSO_0"),
    QStringLiteral("PBBEMY_0_SOCSO_0"),
    QStringLiteral("PBBEMY_1_SOCSO_0"),
    QStringLiteral("RHBBMY_0_SOCSO_0"),
    QStringLiteral("RHBBMY_0_SOCSO_1"),
    QStringLiteral("RHBBMY_0_SOCSO_2"),
    QStringLiteral("RHBBMY_1_SOCSO_0"),
    QStringLiteral("UOVBMY_0_SOCSO_0"),
    QStringLiteral("AFBQMY_0_SOCSO_0"),
};

const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

void RegisterWriters()
{
    TExport_8ACatalog::Register(kIDs, {
        Export8AClassOf<TExport_PERKESO>(),
        Export8AClassOf<TExport_PERKESO_201407>(),
        Export8AClassOf<TExport_PHBMMY_201407>(),
        Export8AClassOf<TExport_PHBMMY_AffinMax_SOCSO_Text>(),
        Export8AClassOf<TExport_MFBBMY_12A>(),
        Export8AClassOf<TExport_MFBBMY_8A>(),
        Export8AClassOf<TExport_ARBKMY_NetPayroll>(),
        Export8AClassOf<TExport_ARBKMY_AutoPay>(),
        Export8AClassOf<TExport_ARBKMY_AmAccessBiz_Excel>(),
        Export8AClassOf<TExport_CIBBMY_201407>(),
        Export8AClassOf<TExport_CIBBMY_Text>(),
        Export8AClassOf<TExport_HLBBMY_ConnectBIZ>(),
        Export8AClassOf<TExport_HLBBMY_ConnectFirst>(),
        Export8AClassOf<TExport_HLBBMY_ePayment>(),
        Export8AClassOf<TExport_HBMBMY_201407>(),
        Export8AClassOf<TExport_MBBEMY_UniversalPayment>(),
        Export8AClassOf<TExport_MBBEMY_HRPay>(),
        Export8AClassOf<TExport_OCBCMY_Text>(),
        Export8AClassOf<TExport_PBBEMY_201407>(),
        Export8AClassOf<TExport_PBBEMY_Excel>(),
        Export8AClassOf<TExport_RHBBMY_Reflex_Excel>(),
        Export8AClassOf<TExport_RHBBMY_Reflex_Text1>(),
        Export8AClassOf<TExport_RHBBMY_Reflex_Text2>(),
        Export8AClassOf<TExport_RHBBMY_BulkPay>(),
        Export8AClassOf<TExport_UOVBMY_Text>(),
        Export8AClassOf<TExport_AFBQMY_Excel>(),
    });
}

void UnregisterWriters()
{
    TExport_8ACatalog::Unregister(kIDs);
}

} // namespace SOCSO8A
