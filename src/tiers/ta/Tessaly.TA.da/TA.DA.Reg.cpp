// Registers the attendance data items of TA.DA.Names.inc under their names in
// the package's own data-item catalog, and removes the same names at unload.

#include "TA.DA.Reg.h"

#include "DataAccess.Catalog.h"
#include "TA.DA.h"

const std::vector<QString>& TADataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(name, ...) QStringLiteral(name),
#include "TA.DA.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {

const TRegistrationUnit kTADataItemsUnit(
    [] {
        TDataItemFactoryCatalog::Register(TADataItemNames(),
            {
#define TESSALY_NAME(name, cls, ...) std::make_shared<cls>(__VA_ARGS__),
#include "TA.DA.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataItemFactoryCatalog::UnRegister(TADataItemNames()); });

} // namespace
