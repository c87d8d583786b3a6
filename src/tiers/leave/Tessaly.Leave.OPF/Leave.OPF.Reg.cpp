// Registers the leave bindings of Leave.OPF.Names.inc in the package's binding
// catalog, one instance per key, and removes the same keys at unload.

#include "Leave.OPF.Reg.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

const std::vector<QString>& LeaveOPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

std::vector<IDataSnapOPFPtr> LeaveBindings()
{
    return {
#define TESSALY_NAME(key, cls, ...) std::make_shared<cls>(__VA_ARGS__),
#include "Leave.OPF.Names.inc"
#undef TESSALY_NAME
    };
}

const TRegistrationUnit kLeaveOPFUnit(
    [] { TDataSnapOPFCatalog::Register(LeaveOPFKeys(), LeaveBindings(), int(LeaveOPFKeys().size()) - 1); },
    [] { TDataSnapOPFCatalog::UnRegister(LeaveOPFKeys(), int(LeaveOPFKeys().size()) - 1); });

} // namespace
