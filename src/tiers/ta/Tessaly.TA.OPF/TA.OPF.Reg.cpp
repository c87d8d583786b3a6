// Registers the attendance bindings in the package's binding catalog, one
// instance per key, and removes the same keys at unload. The calendar and
// the locations are opened for one employee and a date range ("Employee",
// "DateFrom", "DateTo"), a session or an overtime code by "Code".

#include "TA.OPF.Reg.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

const std::vector<QString>& TAOPFKeys()
{
    static const std::vector<QString> keys {
        "TA.WorkSession.OPF",
        "TA.WorkCalendar.OPF",
        "TA.WorkLocation.OPF",
        "TA.WorkTrans.OPF",
        "TA.WorkSummary.OPF",
        "TA.WorkOT.OPF",
    };
    return keys;
}

namespace {

std::vector<IDataSnapOPFPtr> TABindings()
{
    const auto plain = [](const char* bo, const char* dsc) {
        return std::make_shared<TKeyedDataSnapOPF>(QString::fromLatin1(bo), QString::fromLatin1(dsc));
    };
    return {
        plain("TA.WorkSession.BO", "TA.WorkSession.DSC"),
        plain("TA.WorkCalendar.BO", "TA.WorkCalendar.DSC"),
        plain("TA.WorkLocation.BO", "TA.WorkLocation.DSC"),
        // The clock-log pairs of a day.
        plain("TA.WorkLogPair.BO", "TA.WorkLogPair.DSC"),
        plain("TA.WorkSummary.BO", "TA.WorkSummary.DSC"),
        std::make_shared<TKeyedDataSnapOPF>(QStringLiteral("TA.WorkOT.BO"), QStringLiteral("TA.WorkOT.DSC"),
            std::vector<std::pair<QString, QString>> { { QStringLiteral("WorkOTDetail"), QStringLiteral("TA.WorkOT.Detail.BO") } }),
    };
}

const TRegistrationUnit kTAOPFUnit([] { TDataSnapOPFCatalog::Register(TAOPFKeys(), TABindings(), int(TAOPFKeys().size()) - 1); },
    [] { TDataSnapOPFCatalog::UnRegister(TAOPFKeys(), int(TAOPFKeys().size()) - 1); });

} // namespace
