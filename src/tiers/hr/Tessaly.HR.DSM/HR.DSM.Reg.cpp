// Registers the HR server modules of HR.DSM.Names.inc under their keys in the
// package's catalog, and names the HR data-item package for the data items it
// serves (HR.DA.Names.inc), so the first module that opens loads it.

#include "DataAccess.Catalog.h"
#include "HR.DSM.Reg.h"
#include "HR.DSM.h"
#include "HR.Employee.CheckField.DSM.h"
#include "HR.Employee.DSM.h"
#include "HR.Loan.DSM.h"

const std::vector<QString>& HRDSMKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& HRDSMDataItemKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(name, ...) QStringLiteral(name),
#include "HR.DA.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

// A name the program's own tables already give to a package stays with it:
// only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kHRDataAccessUnit(HRDSMDataItemKeys, QStringLiteral("Tessaly.HR.da.bpl"));

const TRegistrationUnit kHRDSMRegUnit(
    [] {
        TDSPModuleCatalog::Register(HRDSMKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "HR.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(HRDSMKeys()); });

} // namespace
