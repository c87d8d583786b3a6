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

const std::vector<QString> kIDs = {
    QStringLiteral("AFBQMY_0"),
    QStringLiteral("AGOBMY_0"),
    QStringLiteral("ARBKMY_0"),
    QStringLiteral("ARBKMY_1"),
    QStringLiteral("ARBKMY_2"),
    QStringLiteral("ARBKMY_3"),
    QStringLiteral("ARBKMY_4"),
    QStringLiteral("ARBKMY_5"),
    QStringLiteral("BIMBMY_0"),
    QStringLiteral("BKCHMY_0"),
    QStringLiteral("BMMBMY_0"),
    QStringLiteral("BOTKMY_0"),
    QStringLiteral("BSNAMY_0"),
    QStringLiteral("CIBBMY_0"),
    QStringLiteral("CIBBMY_1"),
    QStringLiteral("CITIMY_0"),
    QStringLiteral("HBMBMY_0"),
    QStringLiteral("HBMBMY_1"),
    QStringLiteral("HLBBMY_0"),
    QStringLiteral("HLBBMY_1"),
    QStringLiteral("HLBBMY_2"),
    QStringLiteral("MBBEMY_0"),
    QStringLiteral("MBBEMY_1"),
    QStringLiteral("MBBEMY_2"),
    QStringLiteral("MBBEMY_3"),
    QStringLiteral("MBBEMY_4"),
    QStringLiteral("MFBBMY_0"),
    QStringLiteral("MFBBMY_1"),
    QStringLiteral("MHCBMY_0"),
    QStringLiteral("MSSHMY_0"),
    QStringLiteral("OCBCMY_0"),
    QStringLiteral("PBBEMY_0"),
    QStringLiteral("PBBEMY_1"),
    QStringLiteral("PBBEMY_2"),
    QStringLiteral("PBBEMY_3"),
    QStringLiteral("PBBEMY_4"),
    QStringLiteral("PCBCMY_0"),
    QStringLiteral("PHBMMY_0"),
    QStringLiteral("PHBMMY_1"),
    QStringLiteral("PHBMMY_2"),
    QStringLiteral("PHBMMY_3"),
    QStringLiteral("PHBMMY_4"),
    QStringLiteral("PHBMMY_5"),
    QStringLiteral("RHBBMY_0"),
    QStringLiteral("RHBBMY_1"),
    QStringLiteral("RHBBMY_2"),
    QStringLiteral("RHBBMY_3"),
    QStringLiteral("RHBBMY_4"),
    QStringLiteral("RJHIMY_0"),
    QStringLiteral("SCBLMY_0"),
    QStringLiteral("SCBLMY_1"),
    QStringLiteral("SMBCMY_0"),
    QStringLiteral("UOVBMY_0"),
    QStringLiteral("UOVBMY_1"),
    QStringLiteral("UOVBMY_2"),
};

const TRegistrationUnit kUnit(RegisterWriters, UnregisterWriters);

} // namespace

void RegisterWriters()
{
    TExport_GiroCatalog::Register(kIDs, {
        ExportGiroClassOf<TExport_AFBQMY_BulkPayment>(),
        ExportGiroClassOf<TExport_AGOBMY_BulkPayment>(),
        ExportGiroClassOf<TExport_ARBKMY_AutoPayAPASCII>(),
        ExportGiroClassOf<TExport_ARBKMY_AutoPayPayroll>(),
        ExportGiroClassOf<TExport_ARBKMY_NetSalary>(),
        ExportGiroClassOf<TExport_ARBKMY_BulkPayment>(),
        ExportGiroClassOf<TExport_ARBKMY_AmAccessBizPayroll>(),
        ExportGiroClassOf<TExport_ARBKMY_AmAccessBizBulkTransfer>(),
        ExportGiroClassOf<TExport_BIMBMY_SalaryCredit>(),
        ExportGiroClassOf<TExport_BKCHMY_IGTBPayroll>(),
        ExportGiroClassOf<TExport_BMMBMY_AutoPay>(),
        ExportGiroClassOf<TExport_BOTKMY_GiroEmailNotification>(),
        ExportGiroClassOf<TExport_BSNAMY_Payroll>(),
        ExportGiroClassOf<TExport_CIBBMY_ePayrollPayment>(),
        ExportGiroClassOf<TExport_CIBBMY_BulkPayment>(),
        ExportGiroClassOf<TExport_CITIMY_CitiDirect>(),
        ExportGiroClassOf<TExport_HBMBMY_HubMRI>(),
        ExportGiroClassOf<TExport_HBMBMY_HubACH>(),
        ExportGiroClassOf<TExport_HLBBMY_ePayment>(),
        ExportGiroClassOf<TExport_HLBBMY_ConnectBIZ>(),
        ExportGiroClassOf<TExport_HLBBMY_ConnectFirst>(),
        ExportGiroClassOf<TExport_MBBEMY_AutoCredit>(),
        ExportGiroClassOf<TExport_MBBEMY_HRPay>(),
        ExportGiroClassOf<TExport_MBBEMY_AncillaryPay>(),
        ExportGiroClassOf<TExport_MBBEMY_UniversalPayment>(),
        ExportGiroClassOf<TExport_MBBEMY_BulkPayment>(),
        ExportGiroClassOf<TExport_MFBBMY_BusinessPayrollModule>(),
        ExportGiroClassOf<TExport_MFBBMY_BizSmartBulkPayment>(),
        ExportGiroClassOf<TExport_MHCBMY_Mizuho>(),
        ExportGiroClassOf<TExport_MSSHMY_TopUp>(),
        ExportGiroClassOf<TExport_OCBCMY_EasiGiro>(),
        ExportGiroClassOf<TExport_PBeBank_ECP_BIF>(),
        ExportGiroClassOf<TExport_PBenterprise_ECP_Payment_TXT>(),
        ExportGiroClassOf<TExport_PBeBank_ECP_Payment_Excel_1>(),
        ExportGiroClassOf<TExport_PBeBank_ECP_Payment_Excel_2>(),
        ExportGiroClassOf<TExport_PBenterprise_ECP_Payroll_Excel>(),
        ExportGiroClassOf<TExport_PCBCMY_IBG>(),
        ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_CorporateIBG_Excel>(),
        ExportGiroClassOf<TExport_PHBMMY_AffinMax_CorporateIBG_Excel>(),
        ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_Corporate_Txt>(),
        ExportGiroClassOf<TExport_PHBMMY_Affin_CIB_BulkPayment>(),
        ExportGiroClassOf<TExport_PHBMMY_AffinMax_AutoPay_Excel>(),
        ExportGiroClassOf<TExport_PHBMMY_AffinMax_AutoPay_Txt>(),
        ExportGiroClassOf<TExport_RHBBMY_ConsolidatedBulkPayment>(),
        ExportGiroClassOf<TExport_RHBBMY_AutoCredit>(),
        ExportGiroClassOf<TExport_RHBBMY_SmartPayroll>(),
        ExportGiroClassOf<TExport_RHBBMY_Payroll>(),
        ExportGiroClassOf<TExport_RHBBMY_BulkPay>(),
        ExportGiroClassOf<TExport_RJHIMY_Payment>(),
        ExportGiroClassOf<TExport_SCBLMY_iPayment>(),
        ExportGiroClassOf<TExport_SCBLMY_BulkPayroll>(),
        ExportGiroClassOf<TExport_SMBCMY_Payroll>(),
        ExportGiroClassOf<TExport_UOVBMY_IBG_Without_PaymentAdvice>(),
        ExportGiroClassOf<TExport_UOVBMY_IBG_With_PaymentAdvice>(),
        ExportGiroClassOf<TExport_UOVBMY_InstantTransfer>(),
    });
}

void UnregisterWriters()
{
    TExport_GiroCatalog::Unregister(kIDs);
}

} // namespace Bank_Giro
