// Registers the pay-run server modules (the run request, the run headers,
// removing and computing again, the year's receipts and balances) under their keys in the package's catalog,
// and names the payroll data-item package for the data items they read.

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Payroll.DSM.Reg.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.Processor.DSM.h"
#include "Payroll.YearEnd.DSM.h"

// The catalog takes this list twice, once to register and once to remove. Its order matters,
// because PayrollPayRunDSMClasses gives the classes by position: the 4th key,
// "Payroll.Delete.DSM", stands for the 4th class, TDSM_Delete_Payroll.
const std::vector<QString>& PayrollPayRunDSMKeys()
{
    // A static inside the function is built on the first call, so the registration objects below
    // find it filled even while the program's globals are still being constructed.
    static const std::vector<QString> keys {
        "Payroll.Processor.DSM",
        "Payroll.Process.DSM",
        "Payroll.Process.Default.DSM",
        "Payroll.Delete.DSM",
        "Payroll.Delete.Single.Employee.DSM",
        "Payroll.Reset.Single.Employee.DSM",
        "Tax.Receipt.DSM",
        "Payroll.Trans.Opening.DSM",
        "Payroll.Trans.DSM",
        "Payroll.LastProcess.DSM",
        "Payroll.HRDF.DSM",
        "Payroll.Process.Employee.DSM",
        "Payroll.Trans.Opening.Employee.DSM",
        "Payroll.Pending.Count.DSM",
        "Payroll.Pending.Day.DSM",
        "Payroll.Processor.Employee.DSM",
        "Payroll.Process.Before.DSM",
        "Payroll.Process.Year.DSM",
        "Payroll.Process.Period.DSM",
        "Payroll.Year.Count.DSM",
    };
    return keys;
}

// These keys are not the module keys with another ending. The two delete modules and the reset
// module have no data item here, and "Payroll.Info.DI" has no module of that name, so 20 modules
// face 18 data items.
const std::vector<QString>& PayrollPayRunDataItemKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Processor.DI",
        "Payroll.Process.DI",
        "Payroll.Process.Default.DI",
        "Payroll.Info.DI",
        "Tax.Receipt.DI",
        "Payroll.Trans.Opening.DI",
        "Payroll.Trans.DI",
        "Payroll.LastProcess.DI",
        "Payroll.HRDF.DI",
        "Payroll.Process.Employee.DI",
        "Payroll.Trans.Opening.Employee.DI",
        "Payroll.Pending.Count.DI",
        "Payroll.Pending.Day.DI",
        "Payroll.Processor.Employee.DI",
        "Payroll.Process.Before.DI",
        "Payroll.Process.Year.DI",
        "Payroll.Process.Period.DI",
        "Payroll.Year.Count.DI",
    };
    return keys;
}

namespace {

// A module added here needs its key at the same position in PayrollPayRunDSMKeys. An entry put
// into one list only would shift the pairing of those behind it.
std::vector<TDSPModuleClass> PayrollPayRunDSMClasses()
{
    return {
        &NewDSPModuleOf<TDSM_PayrollProcessor>,
        &NewDSPModuleOf<TDSM_Process>,
        &NewDSPModuleOf<TDSM_Process_Default>,
        &NewDSPModuleOf<TDSM_Delete_Payroll>,
        &NewDSPModuleOf<TDSM_Delete_Single_Employee>,
        &NewDSPModuleOf<TDSM_Reset_Single_Employee>,
        &NewDSPModuleOf<TDSM_Tax_Receipt>,
        &NewDSPModuleOf<TDSM_OpeningPayrollTrans>,
        &NewDSPModuleOf<TDSM_Payroll_Trans>,
        &NewDSPModuleOf<TDSM_LastProcess>,
        &NewDSPModuleOf<TDSM_HRDF>,
        &NewDSPModuleOf<TDSM_ProcessEmployee>,
        &NewDSPModuleOf<TDSM_OpeningEmployee>,
        &NewDSPModuleOf<TDSM_PendingCount>,
        &NewDSPModuleOf<TDSM_PendingDay>,
        &NewDSPModuleOf<TDSM_ProcessorEmployee>,
        &NewDSPModuleOf<TDSM_ProcessBefore>,
        &NewDSPModuleOf<TDSM_ProcessYear>,
        &NewDSPModuleOf<TDSM_ProcessPeriod>,
        &NewDSPModuleOf<TDSM_YearCount>,
    };
}

// Defined before the module unit, so it is constructed first and destroyed last: the data-item
// names outlast the module registrations.
const TSharedNamesUnit<TDataAccessFactory> kPayrollPayRunDataAccessUnit(PayrollPayRunDataItemKeys, QStringLiteral("Tessaly.Payroll.da.bpl"));

// The second callback takes only the keys, the same list the first registered.
const TRegistrationUnit kPayrollPayRunDSMUnit([] { TDSPModuleCatalog::Register(PayrollPayRunDSMKeys(), PayrollPayRunDSMClasses()); },
    [] { TDSPModuleCatalog::UnRegister(PayrollPayRunDSMKeys()); });

} // namespace
