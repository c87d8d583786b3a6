/*
 * Builds the queries behind four leave data items; each New returns a freshly built item. Groups
 * and calendars are master tables that carry a detail table joined on the string field Code, while
 * the types are a plain filterable table. The yearly deletion item is a parameterised select
 * instead.
 */
#include "Leave.DA.h"

IDataItemPtr TDI_LeaveType::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("LV_TYPE"));
    item->SetFilterFields({ QStringLiteral("Code"), QStringLiteral("IsUnpaid"), QStringLiteral("IsActive"), QStringLiteral("IsDefault") });
    item->SetOrderBy({ QStringLiteral("AutoKey") });
    return item;
}

IDataItemPtr TDI_LeaveGroup::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("LV_GROUP"));
    item->SetOrderBy({ QStringLiteral("Code") });
    auto lines = std::make_shared<TDataTable>(
        QStringLiteral("LeaveGroupDetail"), QStringLiteral("LV_GROUP_DTL"), QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String);
    lines->SetOrderBy({ QStringLiteral("AutoKey") });
    item->Add(lines);
    return item;
}

IDataItemPtr TDI_LeaveCalendar::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("LV_CALENDAR"));
    item->SetOrderBy({ QStringLiteral("Code") });
    // CalDay puts the days in date order, and AutoKey settles the order of two rows with the same
    // date.
    auto days = std::make_shared<TDataTable>(
        QStringLiteral("CalendarDays"), QStringLiteral("LV_CALENDAR_DAYS"), QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String);
    days->SetOrderBy({ QStringLiteral("CalDay"), QStringLiteral("AutoKey") });
    item->Add(days);
    return item;
}

IDataItemPtr TDI_Delete_LeaveEntitle::New()
{
    auto s = TSQLSelectClause::New();
    // Distinct folds the year's rows into one: three rows of 2014 give a single 2014.
    s->SetDistinct(true);
    s->AddField("EntitleYear").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_ENTITLE")));
    s->SetWhere(std::make_shared<TSQLTextClause>(QStringLiteral("EntitleYear = :Year")));
    TDBParams params;
    // Year is declared here with a null value, which equals no EntitleYear, so rows come back only
    // once a year is supplied.
    params.Set(QStringLiteral("Year"), TVariant());
    return std::make_shared<TDataQuery>(QString(), s, params);
}
