// Registers the payroll server modules of Payroll.DSM.Names.inc under their
// keys in the package's catalog, and names the payroll data-item package for
// the data items it serves them (Payroll.DA.Names.inc and the pay sheets'
// Payroll.Trans.DA.PaySheet.Names.inc), so the first module that opens loads
// it.

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Payroll.DSM.Reg.h"
#include "Payroll.DSM.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.PaySheet.DSM.h"
#include "Payroll.Processor.DSM.h"
#include "Payroll.Trans.DSM.h"
#include "Payroll.Trans.Tax.DSM.h"
#include "Payroll.YearEnd.DSM.h"

const std::vector<QString>& PayrollDSMKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& PayrollDSMDataItemKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Payroll.DA.Names.inc"
#include "Payroll.Trans.DA.PaySheet.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

// A name the program's tables already give to a package stays with it: only
// the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kPayrollDataAccessUnit(PayrollDSMDataItemKeys, QStringLiteral("Tessaly.Payroll.da.bpl"));

const TRegistrationUnit kPayrollDSMUnit(
    [] {
        TDSPModuleCatalog::Register(PayrollDSMKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "Payroll.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(PayrollDSMKeys()); });

} // namespace
