// Registers the leave lookup forms and properties in the package's catalog,
// and removes the same keys at unload.

#include "Leave.Lookup.h"
#include "Lookup.Catalog.h"

namespace {

const std::vector<QString>& LeaveLookupFormKeys()
{
    static const std::vector<QString> keys { "Calendar.LF", "LeaveGroup.LF", "LeaveType.LF" };
    return keys;
}

const std::vector<QString>& LeaveLookupPropKeys()
{
    static const std::vector<QString> keys { "Calendar.LP", "LeaveGroup.LP", "LeaveType.LP", "LeaveType.UL.LP", "LeaveType.PL.LP",
        "Employee.LeaveType.LP", "Script.LP.LeaveEntitlement.Policy", "Script.LP.LeaveEntitlement.Processor", "Script.LP.LeaveCalcAmount",
        "Script.LP.LeaveCalcBF" };
    return keys;
}

const TRegistrationUnit kLeaveLookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(LeaveLookupFormKeys(),
            { &NewLookupFormOf<TLF_HR_Calendar>, &NewLookupFormOf<TLF_LV_Group>, &NewLookupFormOf<TLF_LV_Type> });
        TLookupCatalog::RegisterLP(LeaveLookupPropKeys(),
            { &NewLookupPropOf<TLP_HR_Calendar>, &NewLookupPropOf<TLP_LV_Group>, &NewLookupPropOf<TLP_LV_Type>, &NewLookupPropOf<TLP_LV_Type_UL>,
                &NewLookupPropOf<TLP_LV_Type_PL>, &NewLookupPropOf<TLP_Employee_LV_Type>, &NewLookupPropOf<TLP_Script_LeaveEntitlementPolicy>,
                &NewLookupPropOf<TLP_Script_LeaveEntitlementProcessor>, &NewLookupPropOf<TLP_Script_LeaveCalcAmount>,
                &NewLookupPropOf<TLP_Script_LeaveCalcBF> });
    },
    [] {
        TLookupCatalog::UnRegister(LeaveLookupPropKeys());
        TLookupCatalog::UnRegister(LeaveLookupFormKeys());
    });

} // namespace
