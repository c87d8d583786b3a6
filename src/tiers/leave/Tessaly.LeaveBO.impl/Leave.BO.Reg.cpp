// Registers the leave business objects under their keys in the package's
// catalog, in the one order of the key list, and removes the same keys at
// unload.

#include "Leave.BO.Reg.h"

#include "Leave.BO.Impl.h"

const std::vector<QString>& LeaveBOKeys()
{
    static const std::vector<QString> keys {
        "LV.LeaveType.BO",
        "LV.LeaveApp.BO",
        "LV.Calendar.BO",
        "LV.Calendar.Days.BO",
        "LV.LeaveEntitle.BO",
        "LV.Balance.BO",
        "LV.LeaveGroup.BO",
        "LV.LeaveGroup.Detail.BO",
        "LV.Delete.LeaveEntitle.BO",
        "LV.LeaveApp.Batch.BO",
    };
    return keys;
}

TLeaveBOClasses LeaveSetupBOClasses()
{
    return {
        { "LV.LeaveType.BO", &NewBOOf<TBO_LV_Type> },
        { "LV.Calendar.BO", &NewBOOf<TBO_LV_Calendar> },
        { "LV.Calendar.Days.BO", &NewBOOf<TBO_LV_Calendar_Days> },
        { "LV.LeaveEntitle.BO", &NewBOOf<TBO_LV_Entitle> },
        { "LV.Balance.BO", &NewBOOf<TBO_LV_Balance> },
        { "LV.LeaveGroup.BO", &NewBOOf<TBO_LV_Group> },
        { "LV.LeaveGroup.Detail.BO", &NewBOOf<TBO_LV_Group_Detail> },
        { "LV.Delete.LeaveEntitle.BO", &NewBOOf<TBO_Delete_LeaveEntitle> },
    };
}

TLeaveBOClasses LeaveAppBOClasses()
{
    return {
        { "LV.LeaveApp.BO", &NewBOOf<TBO_LV_App> },
        { "LV.LeaveApp.Batch.BO", &NewBOOf<TBO_LV_App_Batch> },
    };
}

namespace {

const TOrderedKeysUnit<TBOClass> kLeaveBORegUnit(LeaveBOKeys, { LeaveSetupBOClasses, LeaveAppBOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);

} // namespace
