// Names the attendance data-item package for the data items it serves
// (TA.DA.Names.inc), which the attendance server modules read, so the first
// module that opens loads it; removes the same names at unload.

#include "DataAccess.Catalog.h"
#include "TA.DSM.Reg.h"

const std::vector<QString>& TADSMDataItemKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(name, ...) QStringLiteral(name),
#include "TA.DA.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TSharedNamesUnit<TDataAccessFactory> kTADataAccessUnit(TADSMDataItemKeys, QStringLiteral("Tessaly.TA.da.bpl"));
} // namespace
