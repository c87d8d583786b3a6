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

// Each writer under its key.
const TExport_ACatalog::TRow kWriters[] = {
    { QStringLiteral("EPF_0_EPF_0"), ExportAClassOf<TExport_KWSP>() },
    { QStringLiteral("EPF_0_EPF_1"), ExportAClassOf<TExport_KWSP_CSV>() },
    { QStringLiteral("PHBMMY_0_EPF_0"), ExportAClassOf<TExport_PHBMMY_Text>() },
    { QStringLiteral("PHBMMY_1_EPF_0"), ExportAClassOf<TExport_PHBMMY_AffinMax_EPF_Text>() },
    { QStringLiteral("MFBBMY_0_EPF_0"), ExportAClassOf<TExport_MFBBMY_Text>() },
    { QStringLiteral("ARBKMY_0_EPF_0"), ExportAClassOf<TExport_ARBKMY_NetPayroll>() },
    { QStringLiteral("ARBKMY_1_EPF_0"), ExportAClassOf<TExport_ARBKMY_AutoPayPayroll>() },
    { QStringLiteral("ARBKMY_2_EPF_0"), ExportAClassOf<TExport_ARBKMY_AmAccessBiz_Excel>() },
    { QStringLiteral("CIBBMY_0_EPF_0"), ExportAClassOf<TExport_CIBBMY_Text>() },
    { QStringLiteral("HLBBMY_0_EPF_0"), ExportAClassOf<TExport_HLBBMY_ConnectBIZ>() },
    { QStringLiteral("HLBBMY_1_EPF_0"), ExportAClassOf<TExport_HLBBMY_ConnectFirst>() },
    { QStringLiteral("HLBBMY_2_EPF_0"), ExportAClassOf<TExport_HLBBMY_ePayment>() },
    { QStringLiteral("HBMBMY_0_EPF_0"), ExportAClassOf<TExport_HBMBMY_Text>() },
    { QStringLiteral("MBBEMY_0_EPF_0"), ExportAClassOf<TExport_MBBEMY_UniversalPayment>() },
    { QStringLiteral("MBBEMY_1_EPF_0"), ExportAClassOf<TExport_MBBEMY_HRPay>() },
    { QStringLiteral("OCBCMY_0_EPF_0"), ExportAClassOf<TExport_OCBCMY_Text>() },
    { QStringLiteral("PBBEMY_0_EPF_0"), ExportAClassOf<TExport_PBBEMY_Text>() },
    { QStringLiteral("PBBEMY_1_EPF_0"), ExportAClassOf<TExport_PBBEMY_Excel>() },
    { QStringLiteral("RHBBMY_0_EPF_0"), ExportAClassOf<TExport_RHBBMY_Reflex_Excel>() },
    { QStringLiteral("RHBBMY_0_EPF_1"), ExportAClassOf<TExport_RHBBMY_Reflex_Text>() },
    { QStringLiteral("RHBBMY_1_EPF_0"), ExportAClassOf<TExport_RHBBMY_BulkPay>() },
    { QStringLiteral("UOVBMY_0_EPF_0"), ExportAClassOf<TExport_UOVBMY_Text>() },
    { QStringLiteral("AFBQMY_0_EPF_0"), ExportAClassOf<TExport_AFBQMY_Excel>() },
};

// Objects in one source file that need run-time initialization are set up in order of definition
// and destroyed in reverse. Standing after kWriters, this object finds the table filled when it is
// created, and the table outlives it. It is used only for what its construction and destruction
// bring about.
const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

// Passes the whole table to the catalog, so a new writer needs its header included and one row
// added above, with no change here.
void RegisterWriters()
{
    TExport_ACatalog::Register(kWriters);
}

// Uses the same table as RegisterWriters, so the rows taken out are the rows put in. Strings made
// with QStringLiteral refer to data inside the package's own binary, and copies of them still do,
// so entries must leave the catalog before the package is unloaded.
void UnregisterWriters()
{
    TExport_ACatalog::Unregister(kWriters);
}

} // namespace EPFA
