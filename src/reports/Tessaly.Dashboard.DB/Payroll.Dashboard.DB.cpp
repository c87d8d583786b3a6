#include "Payroll.Dashboard.DB.h"

#include "DataAccess.Items.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "SQL.Clauses.h"
#include "Values.h"

const std::array<TPRFigureSource, kPRFigureCount>& PRFigureSources()
{
    static const std::array<TPRFigureSource, kPRFigureCount> sources { {
        { TPRFigure::Wage, "Wage", { "WA" }, false, true },
        { TPRFigure::Claim, "Claim", { "CL" }, false, true },
        { TPRFigure::Overtime, "Overtime", { "OT" }, false, true },
        { TPRFigure::Allowance, "Allowance", { "AL" }, false, true },
        { TPRFigure::Commission, "Commission", { "CO" }, false, true },
        { TPRFigure::EmployeeEPF, "EmployeeEPF", { "EE" }, true, false },
        { TPRFigure::EmployeeSOCSO, "EmployeeSOCSO", { "SE" }, true, false },
        { TPRFigure::EmployeeEIS, "EmployeeEIS", { "IE" }, true, false },
        { TPRFigure::EmployerEPF, "EmployerEPF", { "ER" }, true, false },
        { TPRFigure::EmployerSOCSO, "EmployerSOCSO", { "SR" }, true, false },
        { TPRFigure::EmployerEIS, "EmployerEIS", { "IR" }, true, false },
        { TPRFigure::Tax, "Tax", { "PC", "PA", "PB", "PD" }, true, false },
        { TPRFigure::HRDF, "HRDF", {}, true, false },
    } };
    return sources;
}

const TPRFigureSource& PRFigureSource(TPRFigure figure)
{
    const TPRFigureSource& s = PRFigureSources()[size_t(figure)];
    TESSALY_ASSERT(s.Figure == figure, "The payroll dashboard's figures are listed in their order");
    return s;
}

namespace {
const QString kPeriod = QStringLiteral("A.PayYear * 100 + A.PayMonth");

ISQLClausePtr PayRunItems()
{
    return std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TSQLOperand(QStringLiteral("B.PRKey"))));
}

ISQLClausePtr ItemTypes(const std::vector<QString>& types)
{
    TESSALY_ASSERT(!types.empty(), "A payroll dashboard figure is summed over at least one item type");
    if (types.size() == 1)
        return std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(types.front()));
    return std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), QStringList(types.begin(), types.end()));
}

QString AmountOf(const TPRFigureSource& source)
{
    return source.Negated ? QStringLiteral("-B.Amount") : QStringLiteral("B.Amount");
}

IDSPtr Run(const IDBConnectionPtr& connection, const QString& name, const ISQLSelectClausePtr& select)
{
    return TDataAccess::Open(connection, std::make_shared<TDataQuery>(name, select));
}

// The sum of a figure over the pay runs the conditions choose, grouped by
// the one column that they fix.
Currency Sum(const IDBConnectionPtr& connection, const TPRFigureSource& source, const QString& groupColumn,
    std::initializer_list<ISQLClausePtr> conditions)
{
    if (source.PITypes.empty())
        return Currency();
    auto select = TSQLSelectClause::New();
    select->AddField(groupColumn);
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(TSQLOperand(AmountOf(source))), QStringLiteral("Amount"));
    select->AddFrom(PayRunItems());
    auto where = std::make_shared<TSQLAndBooleanExpr>(conditions);
    where->Add(ItemTypes(source.PITypes));
    select->SetWhere(where);
    select->AddGroupBy(groupColumn);
    const IDSPtr rows = Run(connection, QStringLiteral("Dashboard.Payroll.Sum"), select);
    if (rows->Eof())
        return Currency();
    const IDSFieldPtr amount = rows->FieldByName(QStringLiteral("Amount"));
    return amount->IsNull() ? Currency() : amount->AsCurrency();
}

// The drill-down of a figure: per employee (and code) one column a period,
// the sum of the amounts whose condition holds.
IMemDataSetPtr DrillDown(const IDBConnectionPtr& connection, const TPRFigureSource& source,
    const std::vector<std::pair<QString, ISQLClausePtr>>& columns, std::initializer_list<ISQLClausePtr> conditions)
{
    if (source.PITypes.empty())
        return nullptr;
    QStringList keys { QStringLiteral("B.Employee") };
    if (source.ByCode)
        keys << QStringLiteral("B.PICode");
    keys << QStringLiteral("C.Name") << QStringLiteral("C.Branch") << QStringLiteral("C.Department") << QStringLiteral("C.HRGroup")
         << QStringLiteral("C.Category");
    auto select = TSQLSelectClause::New();
    for (const QString& k : keys)
        select->AddField(k);
    for (const auto& [name, when] : columns)
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(
                             TSQLOperand(std::make_shared<TSQLSimpleCaseClause>(when, TSQLOperand(AmountOf(source)), TSQLOperand(QStringLiteral("0"))))),
            name);
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(PayRunItems(), std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP C")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), TSQLOperand(QStringLiteral("C.Code")))));
    auto where = std::make_shared<TSQLAndBooleanExpr>(conditions);
    where->Add(ItemTypes(source.PITypes));
    select->SetWhere(where);
    for (const QString& k : keys)
        select->AddGroupBy(k);
    // A steady order for the grid: by employee, then code.
    select->AddOrderBy(QStringLiteral("B.Employee"));
    if (source.ByCode)
        select->AddOrderBy(QStringLiteral("B.PICode"));
    const IDSPtr rows = Run(connection, QStringLiteral("Dashboard.Payroll.DrillDown"), select);
    auto out = TMemDataSet::New();
    out->CopyFrom(*rows);
    return out;
}

int PeriodOf(TDateTime date)
{
    return date.Year() * 100 + date.Month();
}
} // namespace

TDashboardDataProvider_PR::TDashboardDataProvider_PR(IDBConnectionPtr connection)
    : FConn(std::move(connection))
{
    TESSALY_ASSERT(FConn, "The payroll dashboard reads a company connection");
}

TDashboardDataProvider_PR::TDashboardDataProvider_PR(const IDataSnapBroker& broker)
    : TDashboardDataProvider_PR(DataSnapReadConnection(broker))
{
}

Currency TDashboardDataProvider_PR::MonthSum(TPRFigure figure, int year, int month) const
{
    return Sum(FConn, PRFigureSource(figure), QStringLiteral("A.PayMonth"),
        { std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)) });
}

Currency TDashboardDataProvider_PR::YearToDateSum(TPRFigure figure, int year, int lastMonth) const
{
    return Sum(FConn, PRFigureSource(figure), QStringLiteral("A.PayYear"),
        { std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(lastMonth)) });
}

std::unique_ptr<TDashboardData_PR> TDashboardDataProvider_PR::GetData(TDateTime date)
{
    auto data = std::make_unique<TDashboardData_PR>();
    data->DisplayFormat = QStringLiteral(",0;-,0;-");
    data->LDisplayFormat = QStringLiteral("[,0];[-,0];[-]");
    data->Year = date.Year();
    data->Month = date.Month();
    const TDateTime lastMonth = date.AddMonths(-1);
    data->LM_Year = lastMonth.Year();
    data->LM_Month = lastMonth.Month();
    data->LY = data->Year - 1;
    for (const TPRFigureSource& s : PRFigureSources()) {
        data->CY_MTD[s.Figure] = MonthSum(s.Figure, data->Year, data->Month);
        data->LM_MTD[s.Figure] = MonthSum(s.Figure, data->LM_Year, data->LM_Month);
        data->CY_YTD[s.Figure] = YearToDateSum(s.Figure, data->Year, data->Month);
        data->LY_YTD[s.Figure] = YearToDateSum(s.Figure, data->LY, data->Month);
    }
    return data;
}

std::unique_ptr<TDashboardData_PR_MTD> TDashboardDataProvider_PR::GetMTD(TPRFigure figure, TDateTime date)
{
    auto data = std::make_unique<TDashboardData_PR_MTD>();
    int* periods[] = { &data->M1, &data->M2, &data->M3, &data->M4 };
    for (int i = 0; i < 4; ++i)
        *periods[i] = PeriodOf(date.AddMonths(-i));
    std::vector<std::pair<QString, ISQLClausePtr>> columns;
    for (int i = 0; i < 4; ++i)
        columns.emplace_back(QStringLiteral("M%1").arg(i + 1), std::make_shared<TSQLEqualsPredicate>(kPeriod, TValueInteger::New(*periods[i])));
    data->DataSet = DrillDown(FConn, PRFigureSource(figure), columns,
        { std::make_shared<TSQLLessThanOrEqualsPredicate>(kPeriod, TValueInteger::New(data->M1)),
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(kPeriod, TValueInteger::New(data->M4)) });
    return data;
}

std::unique_ptr<TDashboardData_PR_YTD> TDashboardDataProvider_PR::GetYTD(TPRFigure figure, TDateTime date)
{
    auto data = std::make_unique<TDashboardData_PR_YTD>();
    data->Y1 = date.Year();
    data->M1 = date.Month();
    data->Y2 = data->Y1 - 1;
    const std::vector<std::pair<QString, ISQLClausePtr>> columns {
        { QStringLiteral("Y1"), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(data->Y1)) },
        { QStringLiteral("Y2"), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(data->Y2)) },
    };
    data->DataSet = DrillDown(FConn, PRFigureSource(figure), columns,
        { std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(data->M1)),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(data->Y1)),
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(data->Y2)) });
    return data;
}

TDateTime TDashboardDataProvider_PR::LatestPayRunEnd(const IDBConnectionPtr& connection)
{
    auto select = TSQLSelectClause::New();
    select->AddField(std::make_shared<TSQLField_Aggregate_Max>(TSQLOperand(QStringLiteral("DateTo"))), QStringLiteral("DateTo"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS")));
    const IDSPtr rows = Run(connection, QStringLiteral("Dashboard.Payroll.LatestRun"), select);
    if (rows->Eof() || rows->FieldByName(QStringLiteral("DateTo"))->IsNull())
        return TDateTime();
    return rows->FieldByName(QStringLiteral("DateTo"))->AsDate();
}

TDateTime TDashboardDataProvider_PR::LatestPayRunEnd(const IDataSnapBroker& broker)
{
    return LatestPayRunEnd(DataSnapReadConnection(broker));
}
