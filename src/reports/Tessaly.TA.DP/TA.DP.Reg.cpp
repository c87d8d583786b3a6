// Registers the attendance report data processors of TA.DP.Names.inc, keys with
// their classes, while the package is loaded.

#include "DP.Catalog.h"
#include "TA.DP.h"
#include "TA.Summary.DP.h"
#include "TA.Transaction.DP.h"
#include "TA.WorkSchedule.Summary.DP.h"

namespace {

const std::vector<QString> kTADPKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.DP.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kTADPReg(
    [] {
        TDataProcessorCatalog::Register(kTADPKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataProcessorOf<cls>,
#include "TA.DP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kTADPKeys); });

} // namespace
