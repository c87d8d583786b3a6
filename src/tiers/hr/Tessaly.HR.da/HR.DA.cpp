/*
 * Builds the data items that read the HR tables, a new one at each call. Code tables and loans are
 * table items whose key may be left out, while an employee detail is a query with two optional
 * conditions. The order set on each fixes how rows come back.
 */
#include "HR.DA.h"

namespace {

// "(A.<column> = :<column> OR CAST(:<column> AS <type>) IS NULL)": the
// parameter selects when given and lets every row through when null. The
// text is fixed; values are always bound.
ISQLClausePtr HROptionalKey(const QString& column, const QString& castType)
{
    // The column name becomes part of the SQL text, where it cannot be bound, so it is checked as
    // an identifier first.
    const QString c = CheckSQLIdentifier(column);
    return std::make_shared<TSQLTextClause>(QStringLiteral("(A.%1 = :%1 OR CAST(:%1 AS %2) IS NULL)").arg(c, castType));
}

} // namespace

namespace HRDA {

IDataItemPtr TDI_CodeTable::New()
{
    auto item = std::make_shared<TDataTable>(QString(), FTable, QStringLiteral("Code"), QString(), TFieldType::String);
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("Code") });
    return item;
}

IDataItemPtr TDI_EmployeeDetail::New()
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.*").AddFrom(std::make_shared<TSQLTableClause>(FTable + QStringLiteral(" A")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        HROptionalKey(QStringLiteral("Code"), QStringLiteral("VARCHAR(30)")),
        HROptionalKey(QStringLiteral("PICode"), QStringLiteral("VARCHAR(20)")),
    }));
    // AutoKey settles the order among rows of one employee.
    s->AddOrderBy(QStringLiteral("A.Code")).AddOrderBy(QStringLiteral("A.AutoKey"));
    TDBParams params;
    // Both parameters start as null: setting Code alone filters by employee, and setting neither
    // reads the whole table.
    params.Set(QStringLiteral("Code"), TVariant());
    params.Set(QStringLiteral("PICode"), TVariant());
    return std::make_shared<TDataQuery>(QString(), s, params);
}

IDataItemPtr TDI_Loan::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("HR_LO"), QStringLiteral("AutoKey"), QString(), TFieldType::BigInt);
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("DocDate"), QStringLiteral("AutoKey") });
    // ParentKey ties a ledger row to its loan's AutoKey, hence the BigInt key type.
    auto trans = std::make_shared<TDataTable>(
        QStringLiteral("Transaction"), QStringLiteral("HR_LO_TRANS"), QStringLiteral("ParentKey"), QStringLiteral("AutoKey"), TFieldType::BigInt);
    trans->SetOrderBy({ QStringLiteral("TransDate"), QStringLiteral("AutoKey") });
    auto schedule = std::make_shared<TDataTable>(
        QStringLiteral("Schedule"), QStringLiteral("HR_LO_SCHEDULE"), QStringLiteral("ParentKey"), QStringLiteral("AutoKey"), TFieldType::BigInt);
    schedule->SetOrderBy({ QStringLiteral("SchDate"), QStringLiteral("AutoKey") });
    item->Add(trans);
    item->Add(schedule);
    return item;
}

} // namespace HRDA
