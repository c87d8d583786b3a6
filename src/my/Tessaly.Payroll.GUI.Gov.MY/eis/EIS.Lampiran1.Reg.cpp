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

// Each writer under its key.
const TExport_Lampiran1Catalog::TRow kWriters[] = {
    { QStringLiteral("EIS_0_EIS_0"), ExportLampiran1ClassOf<TExport_PERKESO_Text>() },
    { QStringLiteral("EIS_0_EIS_1"), ExportLampiran1ClassOf<TExport_PERKESO_Excel>() },
    { QStringLiteral("PHBMMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_PHBBMY_Text>() },
    { QStringLiteral("PHBMMY_1_EIS_0"), ExportLampiran1ClassOf<TExport_PHBBMY_AffinMax_Text>() },
    { QStringLiteral("MFBBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_MFBBMY_Text>() },
    { QStringLiteral("ARBKMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_ARBKMY_NetPayroll>() },
    { QStringLiteral("ARBKMY_1_EIS_0"), ExportLampiran1ClassOf<TExport_ARBKMY_AutoPay>() },
    { QStringLiteral("ARBKMY_2_EIS_0"), ExportLampiran1ClassOf<TExport_ARBKMY_AmAccessBiz_Excel>() },
    { QStringLiteral("CIBBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_CIBBMY_Text>() },
    { QStringLiteral("HLBBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_HLBBMY_ConnectBIZ>() },
    { QStringLiteral("HLBBMY_1_EIS_0"), ExportLampiran1ClassOf<TExport_HLBBMY_ConnectFirst>() },
    { QStringLiteral("HBMBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_HBMBMY_Text>() },
    { QStringLiteral("MBBEMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_MBBEMY_UniversalPayment>() },
    { QStringLiteral("OCBCMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_OCBCMY_Text>() },
    { QStringLiteral("PBBEMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_PBBEMY_Text>() },
    { QStringLiteral("PBBEMY_0_EIS_1"), ExportLampiran1ClassOf<TExport_PBBEMY_Excel>() },
    { QStringLiteral("RHBBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_RHBBMY_Excel>() },
    { QStringLiteral("AFBQMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_AFBQMY_Excel>() },
    { QStringLiteral("UOVBMY_0_EIS_0"), ExportLampiran1ClassOf<TExport_UOVBMY_Text>() },
};

// This object has to stay below kWriters. Namespace-scope objects in one source file are
// initialised in the order of their definition and destroyed in reverse, so the table exists
// before the unit is constructed and outlives it.
const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

// Hands the whole table to the catalog in one call, so a new writer needs its header included and
// a row in kWriters, but no change here.
void RegisterWriters()
{
    // The key alone selects the class and does not tell the file type: "EIS_0_EIS_0" leads to a
    // text writer, while "RHBBMY_0_EIS_0" leads to a workbook writer.
    TExport_Lampiran1Catalog::Register(kWriters);
}

// The counterpart of RegisterWriters, given to kUnit together with it.
void UnregisterWriters()
{
    // Passing the same table keeps both calls in step: a row added for registration is also
    // covered by removal.
    TExport_Lampiran1Catalog::Unregister(kWriters);
}

} // namespace EIS_Lampiran1
