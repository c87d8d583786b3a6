// Registers the attendance bindings of TA.OPF.Names.inc in the package's
// binding catalog, one instance per key, and removes the same keys at unload.
// The calendar and the locations are opened for one employee and a date range
// ("Employee", "DateFrom", "DateTo"), a session or an overtime code by "Code".

#include "TA.OPF.Reg.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

const std::vector<QString>& TAOPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

std::vector<IDataSnapOPFPtr> TABindings()
{
    return {
#define TESSALY_NAME(key, cls, ...) std::make_shared<cls>(__VA_ARGS__),
#include "TA.OPF.Names.inc"
#undef TESSALY_NAME
    };
}

const TRegistrationUnit kTAOPFUnit([] { TDataSnapOPFCatalog::Register(TAOPFKeys(), TABindings(), int(TAOPFKeys().size()) - 1); },
    [] { TDataSnapOPFCatalog::UnRegister(TAOPFKeys(), int(TAOPFKeys().size()) - 1); });

} // namespace
