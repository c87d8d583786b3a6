// The package's CP39 writers, registered when the package loads and removed
// when it unloads: the tax authority's file, then the banks' formats.

#include "Tax.CP39.Reg.h"

#include "Package.h"
#include "Tax.CP39.AFBQMY.h"
#include "Tax.CP39.ARBKMY.h"
#include "Tax.CP39.CIBBMY.h"
#include "Tax.CP39.HBMBMY.h"
#include "Tax.CP39.HLBBMY.h"
#include "Tax.CP39.LHDN.h"
#include "Tax.CP39.MBBEMY.h"
#include "Tax.CP39.MFBBMY.h"
#include "Tax.CP39.OCBCMY.h"
#include "Tax.CP39.PBBEMY.h"
#include "Tax.CP39.PHBMMY.h"
#include "Tax.CP39.RHBBMY.h"

namespace CP39 {

namespace {

const std::vector<QString> kIDs = {
    QStringLiteral("TAX_0_TAX_0"),
    QStringLiteral("PHBMMY_0_TAX_0"),
    QStringLiteral("PHBMMY_1_TAX_0"),
    QStringLiteral("MFBBMY_0_TAX_0"),
    QStringLiteral("ARBKMY_0_TAX_0"),
    QStringLiteral("ARBKMY_1_TAX_0"),
    QStringLiteral("ARBKMY_2_TAX_0"),
    QStringLiteral("CIBBMY_0_TAX_0"),
    QStringLiteral("HLBBMY_0_TAX_0"),
    QStringLiteral("HLBBMY_1_TAX_0"),
    QStringLiteral("HLBBMY_2_TAX_0"),
    QStringLiteral("HLBBMY_2_TAX_1"),
    QStringLiteral("HBMBMY_0_TAX_0"),
    QStringLiteral("MBBEMY_0_TAX_0"),
    QStringLiteral("MBBEMY_1_TAX_0"),
    QStringLiteral("OCBCMY_0_TAX_0"),
    QStringLiteral("PBBEMY_0_TAX_0"),
    QStringLiteral("PBBEMY_1_TAX_0"),
    QStringLiteral("RHBBMY_0_TAX_0"),
    QStringLiteral("RHBBMY_1_TAX_0"),
    QStringLiteral("AFBQMY_0_TAX_0"),
};

const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

void RegisterWriters()
{
    TExport_CP39Catalog::Register(kIDs, {
        ExportCP39ClassOf<TExport_LHDN>(),
        ExportCP39ClassOf<TExport_PHBMMY_Text>(),
        ExportCP39ClassOf<TExport_PHBMMY_AffinMax_Text>(),
        ExportCP39ClassOf<TExport_MFBBMY_Text>(),
        ExportCP39ClassOf<TExport_ARBKMY_NetPayroll>(),
        ExportCP39ClassOf<TExport_ARBKMY_AutoPayPayroll>(),
        ExportCP39ClassOf<TExport_ARBKMY_AmAccessBiz_Excel>(),
        ExportCP39ClassOf<TExport_CIBBMY_ePayroll>(),
        ExportCP39ClassOf<TExport_HLBBMY_ConnectBIZ>(),
        ExportCP39ClassOf<TExport_HLBBMY_ConnectFirst>(),
        ExportCP39ClassOf<TExport_HLBBMY_Text>(),
        ExportCP39ClassOf<TExport_HLBBMY_CommaDelimited>(),
        ExportCP39ClassOf<TExport_HBMBMY_Text>(),
        ExportCP39ClassOf<TExport_MBBEMY_UniversalPayment>(),
        ExportCP39ClassOf<TExport_MBBEMY_HRPay>(),
        ExportCP39ClassOf<TExport_OCBCMY_Text>(),
        ExportCP39ClassOf<TExport_PBBEMY_Text>(),
        ExportCP39ClassOf<TExport_PBBEMY_Excel>(),
        ExportCP39ClassOf<TExport_RHBBMY_Text>(),
        ExportCP39ClassOf<TExport_RHBBMY_BulkPay>(),
        ExportCP39ClassOf<TExport_AFBQMY_Excel>(),
    });
}

void UnregisterWriters()
{
    TExport_CP39Catalog::Unregister(kIDs);
}

} // namespace CP39
