// Registers the HR data items of HR.DA.Names.inc under their names in the
// package's own data-item catalog, and removes the same names at unload.

#include "HR.DA.Reg.h"
#include "HR.DA.h"
#include "HR.Employee.DA.h"

const std::vector<QString>& HRDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(name, ...) QStringLiteral(name),
#include "HR.DA.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {

const TRegistrationUnit kHRDataItemsUnit(
    [] {
        TDataItemFactoryCatalog::Register(HRDataItemNames(),
            {
#define TESSALY_NAME(name, cls, ...) std::make_shared<cls>(__VA_ARGS__),
#include "HR.DA.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataItemFactoryCatalog::UnRegister(HRDataItemNames()); });

} // namespace
