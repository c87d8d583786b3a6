// Names the leave data-item package for the data items it serves
// (Leave.DA.Names.inc), which the leave server modules read, so the first
// module that opens loads it; removes the same names at unload.

#include "DataAccess.Catalog.h"
#include "Leave.DSM.Reg.h"

const std::vector<QString>& LeaveDSMDataItemKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Leave.DA.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

// A name the program's own tables already give to a package stays with it:
// only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kLeaveDataAccessUnit(LeaveDSMDataItemKeys, QStringLiteral("Tessaly.Leave.da.bpl"));

} // namespace
