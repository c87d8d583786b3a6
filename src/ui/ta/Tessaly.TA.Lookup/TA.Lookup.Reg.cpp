// Registers the attendance lookup forms and properties in the package's
// catalog; at unload the forms and then the properties are removed.

#include "Lookup.Catalog.h"
#include "TA.Lookup.h"

namespace {

const std::vector<QString>& TALookupFormKeys()
{
    static const std::vector<QString> keys { "WorkSession.LF", "WorkOT.LF", "ActionCode.LF" };
    return keys;
}

const std::vector<QString>& TALookupPropKeys()
{
    static const std::vector<QString> keys { "WorkSession.LP", "WorkOT.LP", "Script.LP.OTRule", "Script.LP.LeaveRule", "Script.LP.AttendanceReward",
        "ActionCode.LP" };
    return keys;
}

const TRegistrationUnit kTALookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(TALookupFormKeys(), { &NewLookupFormOf<TLF_TA_Session>, &NewLookupFormOf<TLF_TA_OT>, &NewLookupFormOf<TLF_TA_ActionCode> });
        TLookupCatalog::RegisterLP(TALookupPropKeys(),
            { &NewLookupPropOf<TLP_TA_Session>, &NewLookupPropOf<TLP_TA_OT>, &NewLookupPropOf<TLP_Script_OTRule>, &NewLookupPropOf<TLP_Script_LeaveRule>,
                &NewLookupPropOf<TLP_Script_AttendanceReward>, &NewLookupPropOf<TLP_TA_ActionCode> });
    },
    [] {
        TLookupCatalog::UnRegister(TALookupFormKeys());
        TLookupCatalog::UnRegister(TALookupPropKeys());
    });

} // namespace
