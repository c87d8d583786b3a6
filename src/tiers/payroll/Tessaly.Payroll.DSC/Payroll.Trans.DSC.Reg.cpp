// Makes the transaction and pay-sheet client modules of
// Payroll.Trans.DSC.Names.inc reachable by key; the server package is named
// for their server modules with the master modules' (Payroll.DSC.Reg.cpp).

#include "DataSnap.Catalog.h"
#include "Payroll.PaySheet.DSC.h"
#include "Payroll.Trans.DSC.h"

const std::vector<QString>& PayrollTransDSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

std::vector<TDataSnapClientClass> PayrollTransDSCClasses()
{
    return {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "Payroll.Trans.DSC.Names.inc"
#undef TESSALY_NAME
    };
}

const TRegistrationUnit kPayrollTransDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollTransDSCKeys(), PayrollTransDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollTransDSCKeys()); });

} // namespace
