// Registers the attendance lookup forms and properties of
// TA.Lookup.LF.Names.inc and .LP.Names.inc in the package's catalog; at unload
// the forms and then the properties are removed.

#include "Lookup.Catalog.h"
#include "TA.Lookup.h"

namespace {

const std::vector<QString>& TALookupFormKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.Lookup.LF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& TALookupPropKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.Lookup.LP.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kTALookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(TALookupFormKeys(), {
#define TESSALY_NAME(key, cls) &NewLookupFormOf<cls>,
#include "TA.Lookup.LF.Names.inc"
#undef TESSALY_NAME
            });
        TLookupCatalog::RegisterLP(TALookupPropKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupPropOf<cls>,
#include "TA.Lookup.LP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] {
        TLookupCatalog::UnRegister(TALookupFormKeys());
        TLookupCatalog::UnRegister(TALookupPropKeys());
    });

} // namespace
