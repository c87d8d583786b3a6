// Registers the payroll lookup forms and properties of
// Payroll.Lookup.LF.Names.inc and .LP.Names.inc in the package's catalog, and
// removes the same keys at unload.

#include "Lookup.Catalog.h"
#include "Payroll.Lookup.h"

namespace {

// Built on the first call and returned by reference afterwards. The keys come out in the order of
// the .inc file, which is also the order of the factories registered with them.
const std::vector<QString>& PayrollLookupFormKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Lookup.LF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& PayrollLookupPropKeys()
{
    // An unserved name expands to nothing here and in the factory list below, so both lists keep
    // the same length and key n still belongs to factory n.
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#define TESSALY_NAME_UNSERVED(key)
#include "Payroll.Lookup.LP.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kPayrollLookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(PayrollLookupFormKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupFormOf<cls>,
#include "Payroll.Lookup.LF.Names.inc"
#undef TESSALY_NAME
            });
        TLookupCatalog::RegisterLP(PayrollLookupPropKeys(),
            {
#define TESSALY_NAME(key, cls) &NewLookupPropOf<cls>,
#define TESSALY_NAME_UNSERVED(key)
#include "Payroll.Lookup.LP.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
    },
    [] {
        // The same key lists serve removal, taken in reverse order of registration: properties
        // first, then forms.
        TLookupCatalog::UnRegister(PayrollLookupPropKeys());
        TLookupCatalog::UnRegister(PayrollLookupFormKeys());
    });

} // namespace
