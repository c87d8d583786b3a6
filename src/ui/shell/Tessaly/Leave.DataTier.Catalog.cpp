// The leave client modules, persistence bindings and business objects: their
// keys, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveClientModuleNames()
{
    static const std::vector<QString> names {
        "LV.LeaveType.DSC",
        "LV.LeaveApp.DSC",
        "LV.LeaveEntitle.DSC",
        "LV.LeaveBalance.DSC",
        "LV.LeaveGroup.DSC",
        "LV.Calendar.DSC",
        "LV.Delete.LeaveEntitle.DSC",
        "LV.LeaveApp.Batch.DSC",
    };
    return names;
}

const std::vector<QString>& LeaveBindingNames()
{
    static const std::vector<QString> names {
        "LV.LeaveType.OPF",
        "LV.LeaveGroup.OPF",
        "LV.Calendar.OPF",
        "LV.LeaveApp.OPF",
        "LV.LeaveApp.Batch.OPF",
        "LV.Entitle.OPF",
        "LV.Delete.LeaveEntitle.OPF",
    };
    return names;
}

const std::vector<QString>& LeaveBONames()
{
    static const std::vector<QString> names {
        "LV.LeaveType.BO",
        "LV.LeaveApp.BO",
        "LV.Calendar.BO",
        "LV.Calendar.Days.BO",
        "LV.LeaveEntitle.BO",
        "LV.Balance.BO",
        "LV.LeaveGroup.BO",
        "LV.LeaveGroup.Detail.BO",
        "LV.Delete.LeaveEntitle.BO",
        "LV.LeaveApp.Batch.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kLeaveDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(LeaveClientModuleNames(), QStringLiteral("Tessaly.Leave.DSC.bpl"));
        TDataSnapOPFFactory::Register(LeaveBindingNames(), QStringLiteral("Tessaly.Leave.OPF.bpl"));
        TBOFactory::Register(LeaveBONames(), QStringLiteral("Tessaly.LeaveBO.impl.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(LeaveClientModuleNames());
        TDataSnapOPFFactory::UnRegister(LeaveBindingNames());
        TBOFactory::UnRegister(LeaveBONames());
    });
} // namespace
