// The leave client modules, persistence bindings and business objects: their
// keys, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& LeaveBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& LeaveBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.BO.Names.inc"
#undef TESSALY_NAME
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
