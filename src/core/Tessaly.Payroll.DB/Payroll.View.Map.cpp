#include "Payroll.View.Map.h"

#include "Package.h"

namespace {
const QString kEmployeeTable = QStringLiteral("HR_EMP");

bool IsEmployeeTable(const QString& objectId)
{
    return objectId.trimmed().compare(kEmployeeTable, Qt::CaseInsensitive) == 0;
}

// The tables whose employee column is "Code".
const QStringList kViewCodeTables { "HR_EMP_AL", "HR_EMP_CHILD", "HR_EMP_CL", "HR_EMP_DE", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_TB", "LV_APP",
    "V_LV_APP", "LV_ENTITLE", "HR_LO" };
} // namespace

const QStringList& TPayroll_AutoCreateView::FilteredTables()
{
    static const QStringList tables = QStringList { "PT_WA", "PT_AL", "PT_OT", "PT_CO", "V_PT_CL", "PT_PL", "PT_BO", "PT_DT", "PT_AD", "PT_LO", "PT_DE",
                                          "PT_TP", "PT_UL", "PT_TB", "PT_TD", "PT_EA", "PT_EC", "PT_CL", "PT_CP", "PT_EP", "PT_SO", "PT_PC", "PT_INFO",
                                          "PT_INFO_CHILD", "PT_TRANS", "PT_TRANS_OB", "LV_ENTITLE_CALC", "TA_CALENDAR", "TA_LOCATION", "TA_LOG_PAIR",
                                          "TA_SUMMARY", "TA_TRANS" }
        + kViewCodeTables;
    return tables;
}

QString TPayroll_AutoCreateView::EmployeeColumn(const QString& table)
{
    return kViewCodeTables.contains(table.toUpper()) ? QStringLiteral("Code") : QStringLiteral("Employee");
}

TPayroll_AutoCreateView::TPayroll_AutoCreateView(QStringList tables)
    : FTables(std::move(tables))
{
}

void TPayroll_AutoCreateView::CreateViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName,
    const ISQLClausePtr& whereCondition)
{
    if (!IsEmployeeTable(objectId))
        return;
    CreateEmployeeViews(broker, userName, EmployeeTables(), whereCondition);
}

std::vector<TEmployeeRowsTable> TPayroll_AutoCreateView::EmployeeTables() const
{
    std::vector<TEmployeeRowsTable> tables;
    for (const QString& table : FTables)
        tables.push_back({ table, EmployeeColumn(table) });
    return tables;
}

void TPayroll_AutoCreateView::DropViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName)
{
    if (IsEmployeeTable(objectId))
        DropEmployeeViews(broker, userName);
}

namespace {
const TRegistrationUnit kPayrollViewMapUnit([] { TAutoCreateViewFactory::Register([] { return std::make_shared<TPayroll_AutoCreateView>(); }); },
    [] { TAutoCreateViewFactory::UnRegister(); });
} // namespace
