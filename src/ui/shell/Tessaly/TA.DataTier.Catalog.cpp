// The attendance client modules, persistence bindings and business objects:
// their keys, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& TAClientModuleNames()
{
    static const std::vector<QString> names {
        "TA.WorkSession.DSC",
        "TA.WorkCalendar.DSC",
        "TA.WorkLocation.DSC",
        "TA.WorkLogPair.DSC",
        "TA.WorkSummary.DSC",
        "TA.WorkOT.DSC",
    };
    return names;
}

const std::vector<QString>& TABindingNames()
{
    static const std::vector<QString> names {
        "TA.WorkSession.OPF",
        "TA.WorkCalendar.OPF",
        "TA.WorkLocation.OPF",
        "TA.WorkTrans.OPF",
        "TA.WorkSummary.OPF",
        "TA.WorkOT.OPF",
    };
    return names;
}

const std::vector<QString>& TABONames()
{
    static const std::vector<QString> names {
        "TA.WorkSession.BO",
        "TA.WorkCalendar.BO",
        "TA.WorkLocation.BO",
        "TA.WorkLogPair.BO",
        "TA.WorkSummary.BO",
        "TA.WorkOT.BO",
        "TA.WorkOT.Detail.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kTADataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(TAClientModuleNames(), QStringLiteral("Tessaly.TA.DSC.bpl"));
        TDataSnapOPFFactory::Register(TABindingNames(), QStringLiteral("Tessaly.TA.OPF.bpl"));
        TBOFactory::Register(TABONames(), QStringLiteral("Tessaly.TABO.impl.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(TAClientModuleNames());
        TDataSnapOPFFactory::UnRegister(TABindingNames());
        TBOFactory::UnRegister(TABONames());
    });
} // namespace
