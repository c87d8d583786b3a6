// Registers the leave data items of Leave.DA.Names.inc under their names in
// the package's own data-item catalog, and removes the same names at unload.

#include "Leave.DA.Reg.h"

#include "Leave.DA.App.h"
#include "Leave.DA.Entitle.h"
#include "Leave.DA.h"

const std::vector<QString>& LeaveDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Leave.DA.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {

const TRegistrationUnit kLeaveDataItemsUnit(
    [] {
        TDataItemFactoryCatalog::Register(LeaveDataItemNames(),
            {
#define TESSALY_NAME(name, cls) std::make_shared<cls>(),
#include "Leave.DA.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataItemFactoryCatalog::UnRegister(LeaveDataItemNames()); });

} // namespace
