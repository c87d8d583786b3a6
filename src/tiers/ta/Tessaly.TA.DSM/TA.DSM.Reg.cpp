// Registers the attendance server modules under their keys in the package's
// catalog and removes the same keys at unload.

#include "TA.DSM.Reg.h"

#include "DataSnap.Catalog.h"
#include "TA.DSM.h"

const std::vector<QString>& TADSMKeys()
{
    static const std::vector<QString> keys {
        "TA.WorkSession.DSM",
        "TA.WorkCalendar.DSM",
        "TA.WorkLocation.DSM",
        "TA.WorkLogPair.DSM",
        "TA.WorkSummary.DSM",
        "TA.WorkOT.DSM",
    };
    return keys;
}

namespace {

std::vector<std::pair<QString, TDSPModuleClass>> TADSMClasses()
{
    return {
        { "TA.WorkSession.DSM", &NewDSPModuleOf<TDSM_WorkSession> },
        { "TA.WorkCalendar.DSM", &NewDSPModuleOf<TDSM_WorkCalendar> },
        { "TA.WorkLocation.DSM", &NewDSPModuleOf<TDSM_WorkLocation> },
        { "TA.WorkLogPair.DSM", &NewDSPModuleOf<TDSM_WorkLogPair> },
        { "TA.WorkSummary.DSM", &NewDSPModuleOf<TDSM_WorkSummary> },
        { "TA.WorkOT.DSM", &NewDSPModuleOf<TDSM_WorkOT> },
    };
}

const TOrderedKeysUnit<TDSPModuleClass> kTADSMRegUnit(TADSMKeys, { TADSMClasses }, &TDSPModuleCatalog::Register, &TDSPModuleCatalog::UnRegister);

} // namespace
