// Makes the pay-run client modules reachable by key, and names the server
// package for the server modules they name.

#include "DataSnap.Catalog.h"
#include "Payroll.DSC.Reg.h"
#include "Payroll.Processor.DSC.h"

// Names the server modules the pay-run clients ask for, so each entry has to match the text a
// client's DefaultServiceName returns, such as "Payroll.HRDF.DSM" for TDataSnapClient_HRDF. Order
// carries no meaning here, because the whole list is registered under one package.
const std::vector<QString>& PayrollPayRunDSMServiceNames()
{
    static const std::vector<QString> keys {
        "Payroll.Processor.DSM",
        "Payroll.Process.DSM",
        "Payroll.Process.Default.DSM",
        "Payroll.LastProcess.DSM",
        "Payroll.Trans.DSM",
        "Payroll.Delete.DSM",
        "Payroll.Delete.Single.Employee.DSM",
        "Payroll.Reset.Single.Employee.DSM",
        "Tax.Receipt.DSM",
        "Payroll.Trans.Opening.DSM",
        "Payroll.HRDF.DSM",
    };
    return keys;
}

const std::vector<QString>& PayrollPayRunDSCKeys()
{
    // Built on the first call, so a registration that runs during static initialization finds the
    // list filled, whichever source file is initialized first.
    static const std::vector<QString> keys {
        "Payroll.Processor.DSC",
        "Payroll.Process.DSC",
        "Payroll.Process.Default.DSC",
        "Payroll.LastProcess.DSC",
        "Payroll.Trans.DSC",
        "Payroll.Delete.DSC",
        "Payroll.Delete.Single.Employee.DSC",
        "Payroll.Reset.Single.Employee.DSC",
        "Tax.Receipt.DSC",
        "Payroll.Trans.Opening.DSC",
        "Payroll.HRDF.DSC",
    };
    return keys;
}

namespace {

// Must stay in step with PayrollPayRunDSCKeys, entry for entry: the fifth key,
// "Payroll.Trans.DSC", belongs to the fifth class, TDataSnapClient_Payroll_Trans. Nothing but
// position ties them together.
std::vector<TDataSnapClientClass> PayrollPayRunDSCClasses()
{
    return {
        &NewDataSnapClientOf<TDataSnapClient_PayrollProcessor>,
        &NewDataSnapClientOf<TDataSnapClient_Process>,
        &NewDataSnapClientOf<TDataSnapClient_Process_Default>,
        &NewDataSnapClientOf<TDataSnapClient_LastProcess>,
        &NewDataSnapClientOf<TDataSnapClient_Payroll_Trans>,
        &NewDataSnapClientOf<TDataSnapClient_Delete_Payroll>,
        &NewDataSnapClientOf<TDataSnapClient_Delete_Single_Employee>,
        &NewDataSnapClientOf<TDataSnapClient_Reset_Single_Employee>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Receipt>,
        &NewDataSnapClientOf<TDataSnapClient_OpeningPayrollTrans>,
        &NewDataSnapClientOf<TDataSnapClient_HRDF>,
    };
}

// Stands above the client unit because objects in one source file are initialized from top to
// bottom, so the server names are handed over first.
const TRegistrationUnit kPayrollPayRunDSMNamesUnit(
    [] { TDSPModuleFactory::Register(PayrollPayRunDSMServiceNames(), QStringLiteral("Tessaly.Payroll.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(PayrollPayRunDSMServiceNames()); });

const TRegistrationUnit kPayrollPayRunDSCUnit([] { TDataSnapClientCatalog::Register(PayrollPayRunDSCKeys(), PayrollPayRunDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollPayRunDSCKeys()); });

} // namespace
