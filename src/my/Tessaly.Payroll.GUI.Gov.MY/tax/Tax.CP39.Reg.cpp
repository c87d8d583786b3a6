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

// Each writer under its key.
const TExport_CP39Catalog::TRow kWriters[] = {
    { QStringLiteral("TAX_0_TAX_0"), ExportCP39ClassOf<TExport_LHDN>() },
    { QStringLiteral("PHBMMY_0_TAX_0"), ExportCP39ClassOf<TExport_PHBMMY_Text>() },
    { QStringLiteral("PHBMMY_1_TAX_0"), ExportCP39ClassOf<TExport_PHBMMY_AffinMax_Text>() },
    { QStringLiteral("MFBBMY_0_TAX_0"), ExportCP39ClassOf<TExport_MFBBMY_Text>() },
    { QStringLiteral("ARBKMY_0_TAX_0"), ExportCP39ClassOf<TExport_ARBKMY_NetPayroll>() },
    { QStringLiteral("ARBKMY_1_TAX_0"), ExportCP39ClassOf<TExport_ARBKMY_AutoPayPayroll>() },
    { QStringLiteral("ARBKMY_2_TAX_0"), ExportCP39ClassOf<TExport_ARBKMY_AmAccessBiz_Excel>() },
    { QStringLiteral("CIBBMY_0_TAX_0"), ExportCP39ClassOf<TExport_CIBBMY_ePayroll>() },
    { QStringLiteral("HLBBMY_0_TAX_0"), ExportCP39ClassOf<TExport_HLBBMY_ConnectBIZ>() },
    { QStringLiteral("HLBBMY_1_TAX_0"), ExportCP39ClassOf<TExport_HLBBMY_ConnectFirst>() },
    { QStringLiteral("HLBBMY_2_TAX_0"), ExportCP39ClassOf<TExport_HLBBMY_Text>() },
    { QStringLiteral("HLBBMY_2_TAX_1"), ExportCP39ClassOf<TExport_HLBBMY_CommaDelimited>() },
    { QStringLiteral("HBMBMY_0_TAX_0"), ExportCP39ClassOf<TExport_HBMBMY_Text>() },
    { QStringLiteral("MBBEMY_0_TAX_0"), ExportCP39ClassOf<TExport_MBBEMY_UniversalPayment>() },
    { QStringLiteral("MBBEMY_1_TAX_0"), ExportCP39ClassOf<TExport_MBBEMY_HRPay>() },
    { QStringLiteral("OCBCMY_0_TAX_0"), ExportCP39ClassOf<TExport_OCBCMY_Text>() },
    { QStringLiteral("PBBEMY_0_TAX_0"), ExportCP39ClassOf<TExport_PBBEMY_Text>() },
    { QStringLiteral("PBBEMY_1_TAX_0"), ExportCP39ClassOf<TExport_PBBEMY_Excel>() },
    { QStringLiteral("RHBBMY_0_TAX_0"), ExportCP39ClassOf<TExport_RHBBMY_Text>() },
    { QStringLiteral("RHBBMY_1_TAX_0"), ExportCP39ClassOf<TExport_RHBBMY_BulkPay>() },
    { QStringLiteral("AFBQMY_0_TAX_0"), ExportCP39ClassOf<TExport_AFBQMY_Excel>() },
};

// This object has to stand below kWriters. Objects at namespace scope in one source file are built
// from top to bottom and destroyed in reverse, so the table is complete before the unit exists and
// outlives it. Placed above the table, it could pass on rows that are not yet constructed.
const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

// A new format needs its header included and a row in kWriters, and nothing changes here. Its key
// must differ from the others; as HLBBMY_2_TAX_0 and HLBBMY_2_TAX_1 show, the last digit alone can
// tell two apart.
void RegisterWriters()
{
    TExport_CP39Catalog::Register(kWriters);
}

// Hands back the same table that RegisterWriters passed, so a row added there is also removed.
// Rows left behind would refer to classes of a package that is no longer loaded.
void UnregisterWriters()
{
    TExport_CP39Catalog::Unregister(kWriters);
}

} // namespace CP39
