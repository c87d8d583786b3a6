#include "TA.DA.h"

IDataItemPtr TDI_TA_CodeTable::New()
{
    auto item = std::make_shared<TDataTable>(QString(), FTable, QStringLiteral("Code"), QString(), TFieldType::String);
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("Code") });
    if (FWithOTDetail) {
        auto rows = std::make_shared<TDataTable>(
            QStringLiteral("WorkOTDetail"), QStringLiteral("TA_OT_DTL"), QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String);
        rows->SetOrderBy({ QStringLiteral("AutoKey") });
        item->Add(rows);
    }
    return item;
}

IDataItemPtr TDI_TA_EmployeeDates::New()
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.*").AddFrom(std::make_shared<TSQLTableClause>(CheckSQLIdentifier(FTable) + QStringLiteral(" A")));
    // The range's ends are date-times (the last moment of a day): compared
    // as time stamps, never cut to a date. The rows are found by the
    // employee's index alone ("+ 0" keeps the date's index out): a year's
    // range of the date index is every employee's year, so joining it in
    // read the whole table for each employee (a wizard writing a thousand
    // calendars in one transaction read ever more of it per calendar).
    s->SetWhere(std::make_shared<TSQLTextClause>(QStringLiteral(
        "A.Employee = :Employee AND A.CalDate + 0 >= CAST(:DateFrom AS TIMESTAMP) AND A.CalDate + 0 <= CAST(:DateTo AS TIMESTAMP)")));
    s->AddOrderBy(QStringLiteral("A.CalDate")).AddOrderBy(QStringLiteral("A.AutoKey"));
    TDBParams params;
    params.Set(QStringLiteral("Employee"), TVariant());
    params.Set(QStringLiteral("DateFrom"), TVariant());
    params.Set(QStringLiteral("DateTo"), TVariant());
    return std::make_shared<TDataQuery>(QString(), s, params);
}

IDataItemPtr TDI_TA_KeyedTable::New()
{
    auto item = std::make_shared<TDataTable>(QString(), FTable, QStringLiteral("AutoKey"), QString(), TFieldType::BigInt);
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("AutoKey") });
    return item;
}
