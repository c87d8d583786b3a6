// The package's Borang A writers, registered when the package loads and
// removed when it unloads, in the order of the agency's and the banks' formats.

#include "EPFA.Reg.h"

#include "EPFA.AFBQMY.h"
#include "EPFA.ARBKMY.h"
#include "EPFA.CIBBMY.h"
#include "EPFA.HBMBMY.h"
#include "EPFA.HLBBMY.h"
#include "EPFA.KWSP.h"
#include "EPFA.MBBEMY.h"
#include "EPFA.MFBBMY.h"
#include "EPFA.OCBCMY.h"
#include "EPFA.PBBEMY.h"
#include "EPFA.PHBMMY.h"
#include "EPFA.RHBBMY.h"
#include "EPFA.UOVBMY.h"
#include "Package.h"

namespace EPFA {

namespace {

const std::vector<QString> kIDs = {
    QStringLiteral("EPF_0_EPF_0"),
    QStringLiteral("EPF_0_EPF_1"),
    QStringLiteral("PHBMMY_0_EPF_0"),
    QStringLiteral("PHBMMY_1_EPF_0"),
    QStringLiteral("MFBBMY_0_EPF_0"),
    QStringLiteral("ARBKMY_0_EPF_0"),
    QStringLiteral("ARBKMY_1_EPF_0"),
    QStringLiteral("ARBKMY_2_EPF_0"),
    QStringLiteral("CIBBMY_0_EPF_0"),
    QStringLiteral("HLBBMY_0_EPF_0"),
    QStringLiteral("HLBBMY_1_EPF_0"),
    QStringLiteral("HLBBMY_2_EPF_0"),
    QStringLiteral("HBMBMY_0_EPF_0"),
    QStringLiteral("MBBEMY_0_EPF_0"),
    QStringLiteral("MBBEMY_1_EPF_0"),
    QStringLiteral("OCBCMY_0_EPF_0"),
    QStringLiteral("PBBEMY_0_EPF_0"),
    QStringLiteral("PBBEMY_1_EPF_0"),
    QStringLiteral("RHBBMY_0_EPF_0"),
    QStringLiteral("RHBBMY_0_EPF_1"),
    QStringLiteral("RHBBMY_1_EPF_0"),
    QStringLiteral("UOVBMY_0_EPF_0"),
    QStringLiteral("AFBQMY_0_EPF_0"),
};

const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

void RegisterWriters()
{
    TExport_ACatalog::Register(kIDs, {
        ExportAClassOf<TExport_KWSP>(),
        ExportAClassOf<TExport_KWSP_CSV>(),
        ExportAClassOf<TExport_PHBMMY_Text>(),
        ExportAClassOf<TExport_PHBMMY_AffinMax_EPF_Text>(),
        ExportAClassOf<TExport_MFBBMY_Text>(),
        ExportAClassOf<TExport_ARBKMY_NetPayroll>(),
        ExportAClassOf<TExport_ARBKMY_AutoPayPayroll>(),
        ExportAClassOf<TExport_ARBKMY_AmAccessBiz_Excel>(),
        ExportAClassOf<TExport_CIBBMY_Text>(),
        ExportAClassOf<TExport_HLBBMY_ConnectBIZ>(),
        ExportAClassOf<TExport_HLBBMY_ConnectFirst>(),
        ExportAClassOf<TExport_HLBBMY_ePayment>(),
        ExportAClassOf<TExport_HBMBMY_Text>(),
        ExportAClassOf<TExport_MBBEMY_UniversalPayment>(),
        ExportAClassOf<TExport_MBBEMY_HRPay>(),
        ExportAClassOf<TExport_OCBCMY_Text>(),
        ExportAClassOf<TExport_PBBEMY_Text>(),
        ExportAClassOf<TExport_PBBEMY_Excel>(),
        ExportAClassOf<TExport_RHBBMY_Reflex_Excel>(),
        ExportAClassOf<TExport_RHBBMY_Reflex_Text>(),
        ExportAClassOf<TExport_RHBBMY_BulkPay>(),
        ExportAClassOf<TExport_UOVBMY_Text>(),
        ExportAClassOf<TExport_AFBQMY_Excel>(),
    });
}

void UnregisterWriters()
{
    TExport_ACatalog::Unregister(kIDs);
}

} // namespace EPFA
