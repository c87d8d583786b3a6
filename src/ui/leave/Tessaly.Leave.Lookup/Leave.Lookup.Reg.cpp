// Registers the leave lookup forms and properties of Leave.Lookup.LF.Names.inc
// and .LP.Names.inc in the package's catalog, and removes the same keys at
// unload.

#include "Leave.Lookup.h"
#include "Lookup.Catalog.h"

namespace {

// The included list is expanded with a macro that keeps the key and drops the class.
const std::vector<QString>& LeaveLookupFormKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.Lookup.LF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& LeaveLookupPropKeys()
{
    // Built once, so unload passes the same keys that load registered.
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.Lookup.LP.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kLeaveLookupRegUnit(
    [] {
        // Keys and makers are matched by position. Both come from expanding the same list, so an
        // entry added there lands at the same index in each.
        TLookupCatalog::RegisterLF(LeaveLookupFormKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupFormOf<cls>,
#include "Leave.Lookup.LF.Names.inc"
#undef TESSALY_NAME
            });
        TLookupCatalog::RegisterLP(LeaveLookupPropKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupPropOf<cls>,
#include "Leave.Lookup.LP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] {
        // Properties are removed before forms, the reverse of the order in which they were
        // registered.
        TLookupCatalog::UnRegister(LeaveLookupPropKeys());
        TLookupCatalog::UnRegister(LeaveLookupFormKeys());
    });

} // namespace
