/*
 * Gives a user views of the employee-bound tables that hold only the employees he is permitted to
 * see. Both operations act only when the object is the employee table, and each does its work in
 * one transaction. Creating replaces the view of each table in turn, and SY_VIEW records which
 * view serves which user and table. Dropping follows those records, not the table list, so it also
 * reaches views of tables no longer listed. The factory hands out the class through the unit at
 * the end.
 */
#include "Payroll.View.Map.h"

#include "Package.h"

namespace {
const QString kEmployeeTable = QStringLiteral("HR_EMP");

bool IsEmployeeTable(const QString& objectId)
{
    // Spaces around the name and its case do not count: " hr_emp " matches, "HR_EMP_AL" does not.
    return objectId.trimmed().compare(kEmployeeTable, Qt::CaseInsensitive) == 0;
}

// The tables whose employee column is "Code".
const QStringList kViewCodeTables { "HR_EMP_AL", "HR_EMP_CHILD", "HR_EMP_CL", "HR_EMP_DE", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_TB", "LV_APP",
    "V_LV_APP", "LV_ENTITLE" };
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
    // The lookup ignores the table's case: "lv_app" gives Code, "PT_WA" gives Employee. A new
    // table keyed by Code must go into kViewCodeTables, or its view filters on the wrong column.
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
    // Without a condition the text stays empty, and the views admit every employee in HR_EMP.
    // Literals are written in, as a view's definition takes no bound parameters.
    const QString permitted = whereCondition ? QStringLiteral(" WHERE ") + SQLWithLiterals(whereCondition) : QString();
    auto tx = broker->StartTransaction();
    for (const QString& table : FTables) {
        CheckSQLIdentifier(table);
        int64_t key = 0;
        QString earlier;
        auto row = broker->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND ObjectID = ? AND FilterKey = 0"),
            { userName, table });
        // No row leaves key at 0, which later chooses the insert; a row with a blank view name
        // keeps its key and is only updated.
        if (!row->Eof()) {
            key = row->Field(0)->AsInt64();
            earlier = row->Field(1)->AsString().trimmed();
        }
        row->Close();
        if (!earlier.isEmpty())
            DropUserView(broker, earlier);

        const QString view = TUniqueName::New(QStringLiteral("V_"));
        // One arg call fills all four places, so a "%1" inside the condition's text is not taken
        // for a marker.
        broker->Execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE %3 IN (SELECT Code FROM HR_EMP%4)")
                            .arg(CheckSQLIdentifier(view), table, EmployeeColumn(table), permitted));
        if (key == 0)
            broker->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) "
                                           "VALUES (?, ?, 0, ?, ?, 0, 0)"),
                { broker->NextValue(QStringLiteral("SY_VIEW")), userName, view, table });
        else
            broker->Execute(QStringLiteral("UPDATE SY_VIEW SET ViewName = ? WHERE AutoKey = ?"), { view, key });
    }
    tx->Commit();
}

void TPayroll_AutoCreateView::DropViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName)
{
    if (!IsEmployeeTable(objectId))
        return;
    auto tx = broker->StartTransaction();
    std::vector<std::pair<int64_t, QString>> recorded;
    auto rows = broker->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0 ORDER BY AutoKey"), { userName });
    // Read to the end first, as the loop below deletes these same rows.
    for (; !rows->Eof(); rows->Next())
        recorded.emplace_back(rows->Field(0)->AsInt64(), rows->Field(1)->AsString().trimmed());
    rows->Close();
    for (const auto& [key, view] : recorded) {
        DropUserView(broker, view);
        broker->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { key });
    }
    tx->Commit();
}

namespace {
const TRegistrationUnit kPayrollViewMapUnit([] { TAutoCreateViewFactory::Register([] { return std::make_shared<TPayroll_AutoCreateView>(); }); },
    [] { TAutoCreateViewFactory::UnRegister(); });
} // namespace
