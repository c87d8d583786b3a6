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

// Each writer under its key.
const TExport_8ACatalog::TRow kWriters[] = {
    { QStringLiteral("SOCSO_0_SOCSO_0"), Export8AClassOf<TExport_PERKESO>() },
    { QStringLiteral("SOCSO_0_SOCSO_1"), Export8AClassOf<TExport_PERKESO_201407>() },
    { QStringLiteral("PHBMMY_0_SOCSO_0"), Export8AClassOf<TExport_PHBMMY_201407>() },
    { QStringLiteral("PHBMMY_1_SOCSO_0"), Export8AClassOf<TExport_PHBMMY_AffinMax_SOCSO_Text>() },
    { QStringLiteral("MFBBMY_0_SOCSO_0"), Export8AClassOf<TExport_MFBBMY_12A>() },
    { QStringLiteral("MFBBMY_0_SOCSO_1"), Export8AClassOf<TExport_MFBBMY_8A>() },
    { QStringLiteral("ARBKMY_0_SOCSO_0"), Export8AClassOf<TExport_ARBKMY_NetPayroll>() },
    { QStringLiteral("ARBKMY_1_SOCSO_0"), Export8AClassOf<TExport_ARBKMY_AutoPay>() },
    { QStringLiteral("ARBKMY_2_SOCSO_0"), Export8AClassOf<TExport_ARBKMY_AmAccessBiz_Excel>() },
    { QStringLiteral("CIBBMY_0_SOCSO_0"), Export8AClassOf<TExport_CIBBMY_201407>() },
    { QStringLiteral("CIBBMY_0_SOCSO_1"), Export8AClassOf<TExport_CIBBMY_Text>() },
    { QStringLiteral("HLBBMY_0_SOCSO_0"), Export8AClassOf<TExport_HLBBMY_ConnectBIZ>() },
    { QStringLiteral("HLBBMY_1_SOCSO_0"), Export8AClassOf<TExport_HLBBMY_ConnectFirst>() },
    { QStringLiteral("HLBBMY_2_SOCSO_0"), Export8AClassOf<TExport_HLBBMY_ePayment>() },
    { QStringLiteral("HBMBMY_0_SOCSO_0"), Export8AClassOf<TExport_HBMBMY_201407>() },
    { QStringLiteral("MBBEMY_0_SOCSO_0"), Export8AClassOf<TExport_MBBEMY_UniversalPayment>() },
    { QStringLiteral("MBBEMY_1_SOCSO_0"), Export8AClassOf<TExport_MBBEMY_HRPay>() },
    { QStringLiteral("OCBCMY_0_SOCSO_0"), Export8AClassOf<TExport_OCBCMY_Text>() },
    { QStringLiteral("PBBEMY_0_SOCSO_0"), Export8AClassOf<TExport_PBBEMY_201407>() },
    { QStringLiteral("PBBEMY_1_SOCSO_0"), Export8AClassOf<TExport_PBBEMY_Excel>() },
    { QStringLiteral("RHBBMY_0_SOCSO_0"), Export8AClassOf<TExport_RHBBMY_Reflex_Excel>() },
    { QStringLiteral("RHBBMY_0_SOCSO_1"), Export8AClassOf<TExport_RHBBMY_Reflex_Text1>() },
    { QStringLiteral("RHBBMY_0_SOCSO_2"), Export8AClassOf<TExport_RHBBMY_Reflex_Text2>() },
    { QStringLiteral("RHBBMY_1_SOCSO_0"), Export8AClassOf<TExport_RHBBMY_BulkPay>() },
    { QStringLiteral("UOVBMY_0_SOCSO_0"), Export8AClassOf<TExport_UOVBMY_Text>() },
    { QStringLiteral("AFBQMY_0_SOCSO_0"), Export8AClassOf<TExport_AFBQMY_Excel>() },
};

// Must stay below kWriters. Objects at namespace scope in one file are initialised from top to
// bottom and destroyed in reverse, so the table's rows exist before this unit is built and outlive
// it. Placed above the table, the unit could hand the catalog rows whose keys are not yet
// constructed. The two functions are defined further down, but SOCSO8A.Reg.h has already declared
// them.
const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

// Passes the whole table, so a new writer needs its header included and a row in kWriters, and no
// change here. The key picks the class: "RHBBMY_0_SOCSO_1" stands for TExport_RHBBMY_Reflex_Text1,
// so each row needs a key of its own.
void RegisterWriters()
{
    TExport_8ACatalog::Register(kWriters);
}

// Takes the same table as RegisterWriters, so the rows removed are the rows added. Their class
// references stand for code of this package, so they must leave the catalog before that code is
// unloaded.
void UnregisterWriters()
{
    TExport_8ACatalog::Unregister(kWriters);
}

} // namespace SOCSO8A
