// Registers the leave report data processors of Leave.DP.Names.inc, keys with
// their classes, while the package is loaded.

#include "DP.Catalog.h"
#include "Leave.Application.DP.h"
#include "Leave.Attendance.DP.h"
#include "Leave.Balance.DP.h"
#include "Leave.DP.h"
#include "Leave.Entitlement.DP.h"
#include "Leave.Inquiry.DP.h"
#include "Leave.Yearly.DP.h"

namespace {

const std::vector<QString> kLeaveDPKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.DP.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kLeaveDPReg(
    [] {
        TDataProcessorCatalog::Register(kLeaveDPKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataProcessorOf<cls>,
#include "Leave.DP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kLeaveDPKeys); });

} // namespace
