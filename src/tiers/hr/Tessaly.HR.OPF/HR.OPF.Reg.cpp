// Registers the HR bindings of HR.OPF.Names.inc in the package's binding
// catalog, one instance per key, and removes the same keys at unload.

#include "HR.OPF.Reg.h"

#include "HR.Employee.OPF.h"

const std::vector<QString>& HROPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kHROPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
#define TESSALY_NAME(key, cls, ...) std::make_shared<cls>(__VA_ARGS__),
#include "HR.OPF.Names.inc"
#undef TESSALY_NAME
        };
        TDataSnapOPFCatalog::Register(HROPFKeys(), bindings, int(bindings.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(HROPFKeys(), int(HROPFKeys().size()) - 1); });

} // namespace
