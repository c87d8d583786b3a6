// Registers the leave bindings in the package's binding catalog, one
// instance per key, and removes the same keys at unload.

#include "Leave.OPF.Reg.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

const std::vector<QString>& LeaveOPFKeys()
{
    static const std::vector<QString> keys {
        "LV.LeaveType.OPF",
        "LV.LeaveGroup.OPF",
        "LV.Calendar.OPF",
        "LV.LeaveApp.OPF",
        "LV.LeaveApp.Batch.OPF",
        "LV.Entitle.OPF",
        "LV.Delete.LeaveEntitle.OPF",
    };
    return keys;
}

namespace {

std::vector<IDataSnapOPFPtr> LeaveBindings()
{
    const auto plain = [](const char* bo, const char* dsc) {
        return std::make_shared<TKeyedDataSnapOPF>(QString::fromLatin1(bo), QString::fromLatin1(dsc));
    };
    return {
        plain("LV.LeaveType.BO", "LV.LeaveType.DSC"),
        std::make_shared<TKeyedDataSnapOPF>(QStringLiteral("LV.LeaveGroup.BO"), QStringLiteral("LV.LeaveGroup.DSC"),
            std::vector<std::pair<QString, QString>> { { QStringLiteral("LeaveGroupDetail"), QStringLiteral("LV.LeaveGroup.Detail.BO") } }),
        std::make_shared<TKeyedDataSnapOPF>(QStringLiteral("LV.Calendar.BO"), QStringLiteral("LV.Calendar.DSC"),
            std::vector<std::pair<QString, QString>> { { QStringLiteral("CalendarDays"), QStringLiteral("LV.Calendar.Days.BO") } }),
        plain("LV.LeaveApp.BO", "LV.LeaveApp.DSC"),
        plain("LV.LeaveApp.Batch.BO", "LV.LeaveApp.Batch.DSC"),
        plain("LV.LeaveEntitle.BO", "LV.LeaveEntitle.DSC"),
        plain("LV.Delete.LeaveEntitle.BO", "LV.Delete.LeaveEntitle.DSC"),
    };
}

const TRegistrationUnit kLeaveOPFUnit(
    [] { TDataSnapOPFCatalog::Register(LeaveOPFKeys(), LeaveBindings(), int(LeaveOPFKeys().size()) - 1); },
    [] { TDataSnapOPFCatalog::UnRegister(LeaveOPFKeys(), int(LeaveOPFKeys().size()) - 1); });

} // namespace
