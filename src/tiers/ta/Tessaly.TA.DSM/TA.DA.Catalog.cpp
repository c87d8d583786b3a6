// Names the attendance data-item package for the data items the attendance
// server modules read, so the first module that opens loads it; removes the
// same names at unload.

#include "DataAccess.Catalog.h"
#include "TA.DSM.Reg.h"

const std::vector<QString>& TADSMDataItemKeys()
{
    static const std::vector<QString> keys {
        "TA.WorkSession.DI",
        "TA.WorkCalendar.DI",
        "TA.WorkLocation.DI",
        "TA.WorkLogPair.DI",
        "TA.WorkSummary.DI",
        "TA.WorkOT.DI",
    };
    return keys;
}

namespace {

const TSharedNamesUnit<TDataAccessFactory> kTADataAccessUnit(TADSMDataItemKeys, QStringLiteral("Tessaly.TA.da.bpl"));

} // namespace
