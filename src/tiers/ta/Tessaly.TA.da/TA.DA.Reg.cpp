// Registers the attendance data items under their keys in the package's own
// data-item catalog, and removes the same keys at unload.

#include "TA.DA.Reg.h"

#include "DataAccess.Catalog.h"
#include "TA.DA.h"

const std::vector<QString>& TADataItemNames()
{
    static const std::vector<QString> names {
        "TA.WorkSession.DI",
        "TA.WorkCalendar.DI",
        "TA.WorkLocation.DI",
        "TA.WorkLogPair.DI",
        "TA.WorkSummary.DI",
        "TA.WorkOT.DI",
    };
    return names;
}

namespace {

std::vector<std::pair<QString, IDataItemFactoryPtr>> TADataItems()
{
    return {
        { "TA.WorkSession.DI", std::make_shared<TDI_TA_CodeTable>(QStringLiteral("TA_SESSION")) },
        { "TA.WorkCalendar.DI", std::make_shared<TDI_TA_EmployeeDates>(QStringLiteral("TA_CALENDAR")) },
        { "TA.WorkLocation.DI", std::make_shared<TDI_TA_EmployeeDates>(QStringLiteral("TA_LOCATION")) },
        { "TA.WorkLogPair.DI", std::make_shared<TDI_TA_KeyedTable>(QStringLiteral("TA_LOG_PAIR")) },
        { "TA.WorkSummary.DI", std::make_shared<TDI_TA_KeyedTable>(QStringLiteral("TA_SUMMARY")) },
        { "TA.WorkOT.DI", std::make_shared<TDI_TA_CodeTable>(QStringLiteral("TA_OT"), true) },
    };
}

const TOrderedKeysUnit<IDataItemFactoryPtr> kTADataItemsUnit(TADataItemNames, { TADataItems },
    &TDataItemFactoryCatalog::Register, &TDataItemFactoryCatalog::UnRegister);

} // namespace
