// Registers the HR report data processors of HR.DP.Names.inc, keys with
// their classes, while the package is loaded.

#include "DP.Catalog.h"
#include "HR.DP.h"
#include "HR.HistoryListing.DP.h"
#include "HR.Loan.DP.h"

namespace {

const std::vector<QString> kHRDPKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.DP.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kHRDPReg(
    [] {
        TDataProcessorCatalog::Register(kHRDPKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataProcessorOf<cls>,
#include "HR.DP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kHRDPKeys); });

} // namespace
