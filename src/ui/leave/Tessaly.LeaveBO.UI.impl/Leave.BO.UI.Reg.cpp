// Registers the leave objects of the entry screens under their keys in the
// package's catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Leave.BO.UI.Impl.h"

namespace {

const std::vector<QString>& LeaveBOUIKeys()
{
    static const std::vector<QString> keys { "LV.LeaveApp.UI.BO", "LV.Calendar.UI.BO" };
    return keys;
}

const TRegistrationUnit kLeaveBOUIRegUnit([] { TBOCatalog::Register(LeaveBOUIKeys(), { &NewBOOf<TBO_LV_App_UI>, &NewBOOf<TBO_LV_Calendar_UI> }); },
    [] { TBOCatalog::UnRegister(LeaveBOUIKeys()); });

} // namespace
