// Registers the payroll report data processors of Payroll.DP.Names.inc, keys
// with their classes, while the package is loaded.

#include "DP.Catalog.h"
#include "Payroll.DP.h"
#include "Payroll.Yearly.TaxCategory.DP.h"
#include "Payroll.Payslip.DP.h"
#include "Payroll.Cheque.DP.h"
#include "Payroll.Coinage.DP.h"
#include "Payroll.CreditBank.DP.h"
#include "Payroll.Yearly.DP.h"
#include "Payroll.Yearly.MY.DP.h"
#include "Payroll.Yearly.Individual.DP.h"
#include "Payroll.Contrib.Info.DP.h"
#include "Tax.BorangCP39.DP.h"
#include "Tax.BorangCP39.DiscLabel.DP.h"
#include "Tax.BorangCP39A.DP.h"
#include "Tax.PCB2.DP.h"
#include "Tax.Receipt.DP.h"
#include "Tax.CP8.DP.h"
#include "Tax.CP8.Detail.DP.h"
#include "Tax.BorangEA.2005.DP.h"
#include "Tax.BorangEA.2008.DP.h"
#include "Tax.BorangEA.2016.DP.h"
#include "Tax.BorangEA.2019.DP.h"
#include "Tax.BorangEA.2020.DP.h"
#include "Tax.BorangEA.2021.DP.h"
#include "Tax.BorangEA.2022.DP.h"
#include "Tax.CP8D.DP.h"
#include "Tax.CP8D.2016.DP.h"
#include "Tax.CP8D.2022.DP.h"
#include "Tax.CP22.DP.h"
#include "Tax.CP22A.DP.h"
#include "Tax.CP22A_2015.DP.h"
#include "Tax.CP22B.DP.h"
#include "Tax.CP21_2015.DP.h"
#include "HRDF.DP.h"
#include "PTPTN.DP.h"
#include "TabungHaji.DP.h"
#include "Zakat.DP.h"
#include "SOCSO.Borang2.DP.h"
#include "SOCSO.Borang3.DP.h"
#include "EPF.DP.h"
#include "PCB.DP.h"
#include "SOCSO.DP.h"
#include "EPF.BorangA.DiscLabel.DP.h"
#include "EPF.BorangA.DP.h"
#include "EPF.BorangBBCD.DP.h"
#include "SOCSO.LampiranA.DP.h"
#include "SOCSO.Borang8A.DiscLabel.DP.h"
#include "SOCSO.Borang8A.DP.h"
#include "SOCSO.EIS.Contrib.DP.h"
#include "EIS.DP.h"
#include "EIS.Borang1.DP.h"
#include "EIS.Borang2.DP.h"
#include "EIS.Lampiran1.DP.h"
#include "Payroll.Accounting.MY.DP.h"
#include "Tax.eData.Praisi.DP.h"
#include "Tax.LampiranB.DP.h"
#include "Tax.Lampiran2.DP.h"
#include "Payroll.Trans.Opening.MY2009.DP.h"
#include "Tax.BorangEC.2009.DP.h"
#include "Tax.BorangEC.2016.DP.h"
#include "Tax.BorangEC.2019.DP.h"
#include "Tax.BorangEC.2020.DP.h"
#include "Tax.BorangEC.2021.DP.h"
#include "Tax.BorangEC.2022.DP.h"
#include "PendingPayrollListing.DP.h"
#include "Payroll.Yearly.All.PITypes.DP.h"
#include "Payroll.Summary2.DP.h"
#include "WorkUnit.Summary.DP.h"
#include "Tax.EADtl2021.DP.h"
#include "Tax.EADtl2022.DP.h"

namespace {
// The keys, in the order of the rows of Payroll.DP.Names.inc. That list is included twice, here
// for the keys and below for the factories, each time under its own TESSALY_NAME, so the macro is
// undefined after use and can be defined anew. The vector stands before kPayrollDPReg because
// objects of one source file are constructed in order of definition and destroyed in reverse: the
// keys exist both when the unit is constructed and when it is destroyed.
const std::vector<QString> kPayrollDPKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.DP.Names.inc"
#undef TESSALY_NAME
};

// Holds two actions, one that registers and one that unregisters. Both use the same key vector, so
// the keys withdrawn are the ones entered.
const TRegistrationUnit kPayrollDPReg(
    [] {
        // Keys and factories are matched by position: the third row of the .inc gives the third
        // key and the third factory. A row added there extends both lists together; the class it
        // names needs its header among the includes above.
        TDataProcessorCatalog::Register(kPayrollDPKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataProcessorOf<cls>,
#include "Payroll.DP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kPayrollDPKeys); });
} // namespace
