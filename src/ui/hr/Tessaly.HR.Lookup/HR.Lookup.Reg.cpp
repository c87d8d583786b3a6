// Registers the HR lookup forms and properties of HR.Lookup.LF.Names.inc and
// .LP.Names.inc in the package's catalog, and removes the same keys at unload.

#include "HR.Lookup.h"
#include "Lookup.Catalog.h"

namespace {

const std::vector<QString>& HRLookupFormKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.Lookup.LF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& HRLookupPropKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.Lookup.LP.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kHRLookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(HRLookupFormKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupFormOf<cls>,
#include "HR.Lookup.LF.Names.inc"
#undef TESSALY_NAME
            });
        TLookupCatalog::RegisterLP(HRLookupPropKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupPropOf<cls>,
#include "HR.Lookup.LP.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] {
        TLookupCatalog::UnRegister(HRLookupPropKeys());
        TLookupCatalog::UnRegister(HRLookupFormKeys());
    });

} // namespace
