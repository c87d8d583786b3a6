// Registers the attendance business objects under their keys in the
// package's catalog, and removes the same keys at unload.

#include "TA.BO.Reg.h"

#include "BO.Catalog.h"
#include "TA.BO.Impl.h"
#include "TA.BO.Location.h"

const std::vector<QString>& TABOKeys()
{
    static const std::vector<QString> keys {
        "TA.WorkSession.BO",
        "TA.WorkCalendar.BO",
        "TA.WorkLocation.BO",
        "TA.WorkLogPair.BO",
        "TA.WorkSummary.BO",
        "TA.WorkOT.BO",
        "TA.WorkOT.Detail.BO",
    };
    return keys;
}

namespace {

std::vector<std::pair<QString, TBOClass>> TABOClasses()
{
    return {
        { "TA.WorkSession.BO", &NewBOOf<TBO_TA_Session> },
        { "TA.WorkCalendar.BO", &NewBOOf<TBO_TA_Calendar> },
        { "TA.WorkLocation.BO", &NewBOOf<TBO_TA_Location> },
        { "TA.WorkLogPair.BO", &NewBOOf<TBO_TA_Log_Pair> },
        { "TA.WorkSummary.BO", &NewBOOf<TBO_TA_Summary> },
        { "TA.WorkOT.BO", &NewBOOf<TBO_TA_OT> },
        { "TA.WorkOT.Detail.BO", &NewBOOf<TBO_TA_OT_Detail> },
    };
}

const TOrderedKeysUnit<TBOClass> kTABORegUnit(TABOKeys, { TABOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);

} // namespace
