// Registers the payroll transaction listings of Payroll.Trans.DP.Names.inc,
// keys with their classes, while the package is loaded.

#include "DP.Catalog.h"
#include "Payroll.Trans.DP.h"

namespace {
const std::vector<QString> kPayrollTransDPKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.DP.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kPayrollTransDPReg(
    [] {
        TDataProcessorCatalog::Register(kPayrollTransDPKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataProcessorOf<cls>,
#include "Payroll.Trans.DP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kPayrollTransDPKeys); });
} // namespace
