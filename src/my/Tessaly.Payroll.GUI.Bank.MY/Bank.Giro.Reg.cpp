// The package's salary-credit writers, registered when the package loads and
// removed when it unloads, in the order of the banks' codes and, within a
// bank, of its formats.

#include "Bank.Giro.Reg.h"

#include "Bank.Giro.AFBQMY.h"
#include "Bank.Giro.AGOBMY.h"
#include "Bank.Giro.ARBKMY.h"
#include "Bank.Giro.BIMBMY.h"
#include "Bank.Giro.BKCHMY.h"
#include "Bank.Giro.BMMBMY.h"
#include "Bank.Giro.BOTKMY.h"
#include "Bank.Giro.BSNAMY.h"
#include "Bank.Giro.CIBBMY.h"
#include "Bank.Giro.CITIMY.h"
#include "Bank.Giro.HBMBMY.h"
#include "Bank.Giro.HLBBMY.h"
#include "Bank.Giro.MBBEMY.h"
#include "Bank.Giro.MFBBMY.h"
#include "Bank.Giro.MHCBMY.h"
#include "Bank.Giro.MSSHMY.h"
#include "Bank.Giro.OCBCMY.h"
#include "Bank.Giro.PBBEMY.h"
#include "Bank.Giro.PCBCMY.h"
#include "Bank.Giro.PHBMMY.h"
#include "Bank.Giro.RHBBMY.h"
#include "Bank.Giro.RJHIMY.h"
#include "Bank.Giro.SCBLMY.h"
#include "Bank.Giro.SMBCMY.h"
#include "Bank.Giro.UOVBMY.h"
#include "Package.h"

namespace Bank_Giro {

namespace {

// Each writer under its key.
const TExport_GiroCatalog::TRow kWriters[] = {
    { QStringLiteral("AFBQMY_0"), ExportGiroClassOf<TExport_AFBQMY_BulkPayment>() },
    { QStringLiteral("AGOBMY_0"), ExportGiroClassOf<TExport_AGOBMY_BulkPayment>() },
    { QStringLiteral("ARBKMY_0"), ExportGiroClassOf<TExport_ARBKMY_AutoPayAPASCII>() },
    { QStringLiteral("ARBKMY_1"), ExportGiroClassOf<TExport_ARBKMY_AutoPayPayroll>() },
    { QStringLiteral("ARBKMY_2"), ExportGiroClassOf<TExport_ARBKMY_NetSalary>() },
    { QStringLiteral("ARBKMY_3"), ExportGiroClassOf<TExport_ARBKMY_BulkPayment>() },
    { QStringLiteral("ARBKMY_4"), ExportGiroClassOf<TExport_ARBKMY_AmAccessBizPayroll>() },
    { QStringLiteral("ARBKMY_5"), ExportGiroClassOf<TExport_ARBKMY_AmAccessBizBulkTransfer>() },
    { QStringLiteral("BIMBMY_0"), ExportGiroClassOf<TExport_BIMBMY_SalaryCredit>() },
    { QStringLiteral("BKCHMY_0"), ExportGiroClassOf<TExport_BKCHMY_IGTBPayroll>() },
    { QStringLiteral("BMMBMY_0"), ExportGiroClassOf<TExport_BMMBMY_AutoPay>() },
    { QStringLiteral("BOTKMY_0"), ExportGiroClassOf<TExport_BOTKMY_GiroEmailNotification>() },
    { QStringLiteral("BSNAMY_0"), ExportGiroClassOf<TExport_BSNAMY_Payroll>() },
    { QStringLiteral("CIBBMY_0"), ExportGiroClassOf<TExport_CIBBMY_ePayrollPayment>() },
    { QStringLiteral("CIBBMY_1"), ExportGiroClassOf<TExport_CIBBMY_BulkPayment>() },
    { QStringLiteral("CITIMY_0"), ExportGiroClassOf<TExport_CITIMY_CitiDirect>() },
    { QStringLiteral("HBMBMY_0"), ExportGiroClassOf<TExport_HBMBMY_HubMRI>() },
    { QStringLiteral("HBMBMY_1"), ExportGiroClassOf<TExport_HBMBMY_HubACH>() },
    { QStringLiteral("HLBBMY_0"), ExportGiroClassOf<TExport_HLBBMY_ePayment>() },
    { QStringLiteral("HLBBMY_1"), ExportGiroClassOf<TExport_HLBBMY_ConnectBIZ>() },
    { QStringLiteral("HLBBMY_2"), ExportGiroClassOf<TExport_HLBBMY_ConnectFirst>() },
    { QStringLiteral("MBBEMY_0"), ExportGiroClassOf<TExport_MBBEMY_AutoCredit>() },
    { QStringLiteral("MBBEMY_1"), ExportGiroClassOf<TExport_MBBEMY_HRPay>() },
    { QStringLiteral("MBBEMY_2"), ExportGiroClassOf<TExport_MBBEMY_AncillaryPay>() },
    { QStringLiteral("MBBEMY_3"), ExportGiroClassOf<TExport_MBBEMY_UniversalPayment>() },
    { QStringLiteral("MBBEMY_4"), ExportGiroClassOf<TExport_MBBEMY_BulkPayment>() },
    { QStringLiteral("MFBBMY_0"), ExportGiroClassOf<TExport_MFBBMY_BusinessPayrollModule>() },
    { QStringLiteral("MFBBMY_1"), ExportGiroClassOf<TExport_MFBBMY_BizSmartBulkPayment>() },
    { QStringLiteral("MHCBMY_0"), ExportGiroClassOf<TExport_MHCBMY_Mizuho>() },
    { QStringLiteral("MSSHMY_0"), ExportGiroClassOf<TExport_MSSHMY_TopUp>() },
    { QStringLiteral("OCBCMY_0"), ExportGiroClassOf<TExport_OCBCMY_EasiGiro>() },
    { QStringLiteral("PBBEMY_0"), ExportGiroClassOf<TExport_PBeBank_ECP_BIF>() },
    { QStringLiteral("PBBEMY_1"), ExportGiroClassOf<TExport_PBenterprise_ECP_Payment_TXT>() },
    { QStringLiteral("PBBEMY_2"), ExportGiroClassOf<TExport_PBeBank_ECP_Payment_Excel_1>() },
    { QStringLiteral("PBBEMY_3"), ExportGiroClassOf<TExport_PBeBank_ECP_Payment_Excel_2>() },
    { QStringLiteral("PBBEMY_4"), ExportGiroClassOf<TExport_PBenterprise_ECP_Payroll_Excel>() },
    { QStringLiteral("PCBCMY_0"), ExportGiroClassOf<TExport_PCBCMY_IBG>() },
    { QStringLiteral("PHBMMY_0"), ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_CorporateIBG_Excel>() },
    { QStringLiteral("PHBMMY_1"), ExportGiroClassOf<TExport_PHBMMY_AffinMax_CorporateIBG_Excel>() },
    { QStringLiteral("PHBMMY_2"), ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_Corporate_Txt>() },
    { QStringLiteral("PHBMMY_3"), ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_BulkPayment>() },
    { QStringLiteral("PHBMMY_4"), ExportGiroClassOf<TExport_PHBMMY_AffinMax_AutoPay_Excel>() },
    { QStringLiteral("PHBMMY_5"), ExportGiroClassOf<TExport_PHBMMY_AffinMax_AutoPay_Txt>() },
    { QStringLiteral("RHBBMY_0"), ExportGiroClassOf<TExport_RHBBMY_ConsolidatedBulkPayment>() },
    { QStringLiteral("RHBBMY_1"), ExportGiroClassOf<TExport_RHBBMY_AutoCredit>() },
    { QStringLiteral("RHBBMY_2"), ExportGiroClassOf<TExport_RHBBMY_SmartPayroll>() },
    { QStringLiteral("RHBBMY_3"), ExportGiroClassOf<TExport_RHBBMY_Payroll>() },
    { QStringLiteral("RHBBMY_4"), ExportGiroClassOf<TExport_RHBBMY_BulkPay>() },
    { QStringLiteral("RJHIMY_0"), ExportGiroClassOf<TExport_RJHIMY_Payment>() },
    { QStringLiteral("SCBLMY_0"), ExportGiroClassOf<TExport_SCBLMY_iPayment>() },
    { QStringLiteral("SCBLMY_1"), ExportGiroClassOf<TExport_SCBLMY_BulkPayroll>() },
    { QStringLiteral("SMBCMY_0"), ExportGiroClassOf<TExport_SMBCMY_Payroll>() },
    { QStringLiteral("UOVBMY_0"), ExportGiroClassOf<TExport_UOVBMY_IBG_Without_PaymentAdvice>() },
    { QStringLiteral("UOVBMY_1"), ExportGiroClassOf<TExport_UOVBMY_IBG_With_PaymentAdvice>() },
    { QStringLiteral("UOVBMY_2"), ExportGiroClassOf<TExport_UOVBMY_InstantTransfer>() },
};

// Constructed during static initialisation, after kWriters because it stands below the table in
// the same source, and destroyed before it for the same reason. Keep that order: with kUnit above
// the table, a call to RegisterWriters made while kUnit is being constructed could meet rows that
// are not built yet, and a call to UnregisterWriters at its destruction could meet rows already
// gone. The object is not used by name here; it exists for what its construction and destruction
// bring about.
const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

// Hands the whole table to the catalogue in one call, so a new format needs its header included
// above and one row in kWriters, with no change here. A row's key is the bank's code, an
// underscore and a number that starts at 0 within the bank, as in ARBKMY_0 to ARBKMY_5. Each key
// stands in the table once, and a new format for a bank takes the next free number.
void RegisterWriters()
{
    // The array is passed as a whole, so its length follows from the rows and there is no separate
    // count to keep in step.
    TExport_GiroCatalog::Register(kWriters);
}

// The counterpart of RegisterWriters. Both functions have external linkage and are declared in the
// header, while the table they share stays private to this source, so a caller can add or remove
// the set but not a single row.
void UnregisterWriters()
{
    // Passing the same array as at registration keeps the two lists from drifting apart: a row
    // added to kWriters is covered by both calls.
    TExport_GiroCatalog::Unregister(kWriters);
}

} // namespace Bank_Giro
