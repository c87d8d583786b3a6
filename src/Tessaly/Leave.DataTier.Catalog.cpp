// The leave client modules and persistence bindings: their keys, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveClientModuleNames()
{
    static const std::vector<QString> names { "LV.LeaveGroup.DSC", "LV.Calendar.DSC" };
    return names;
}

const std::vector<QString>& LeaveBindingNames()
{
    static const std::vector<QString> names { "LV.LeaveGroup.OPF", "LV.Calendar.OPF" };
    return names;
}

namespace {
const TRegistrationUnit kLeaveDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(LeaveClientModuleNames(), QStringLiteral("Tessaly.Leave.DSC.bpl"));
        TDataSnapOPFFactory::Register(LeaveBindingNames(), QStringLiteral("Tessaly.Leave.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(LeaveClientModuleNames());
        TDataSnapOPFFactory::UnRegister(LeaveBindingNames());
    });
} // namespace
