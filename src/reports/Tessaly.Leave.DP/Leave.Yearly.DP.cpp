/*
 * Reports one leave type's year per employee: entitlement, days brought forward, twelve monthly
 * sums, total and balance. WriteSteps first works off the queued entitlement calculations, so that
 * Process joins current LV_ENTITLE rows to the applications. The query delivers the months, and a
 * pass over the rows in memory adds total and balance. The title is known only once Process has
 * looked up the type's description.
 */
#include "Leave.Yearly.DP.h"

#include "DataSnap.Connections.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.Reach.h"

namespace {
const QStringList& YearlyEmployeeLists()
{
    static const QStringList lists { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };
    return lists;
}
} // namespace

TDBReach TDP_LeaveYearly::Reach() const
{
    // The upkeep's reach is added because WriteSteps recalculates entitlements as part of the
    // print.
    return TDP_LeaveReport::Reach().Add(PayrollLeaveUpkeepReach());
}

void TDP_LeaveYearly::CreateParams(TDataProcessorParams& params)
{
    TDP_LeaveReport::CreateParams(params);
    AddListParams(params, YearlyEmployeeLists());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
    params.Add(QStringLiteral("LeaveType"), TValueString::New(QString()));
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

QString TDP_LeaveYearly::GetTitle()
{
    return FTitle;
}

void TDP_LeaveYearly::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYear(GetParams().AsInteger(QStringLiteral("Year")));
    // Cleared before the run, so one that fails does not keep the title of the run before.
    FTitle.clear();
    TDP_LeaveReport::DoExecute(broker);
}

void TDP_LeaveYearly::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::DefineTables(broker, connection);
    DefineKeyTables(connection, YearlyEmployeeLists());
    T_Emp = DefineEmployeeTable(connection);
}

void TDP_LeaveYearly::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::WriteSteps(broker, connection);
    // The queue is the company's to work off, whoever prints.
    TLVEntitlementProcessor_DB::Recalculate(*DataSnapUpkeepConnection(connection));
}

void TDP_LeaveYearly::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const QString leaveType = GetParams().AsString(QStringLiteral("LeaveType")).trimmed();
    const TDateTime first = TDateTime::EncodeDate(year, 1, 1), last = TDateTime::EncodeDate(year, 12, 31);
    // With the first of January passed, employees already gone by then are left out: one who
    // resigned on 31 December 2023 is missing from 2024, one who left in March 2024 is not.
    FillEmployees(connection, T_Emp, LeaveEmployeeColumns(), first);

    // Months by posting date: the posting window is the year itself, so a
    // leave posted in December before counts nowhere here.
    QStringList fields { "A.Code AS Employee" };
    for (const char* column : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        fields << QStringLiteral("A.") + QLatin1String(column);
    // An employee without an entitlement row counts as 0, so two days taken give a balance of -2.
    fields << QStringLiteral("COALESCE(C.Days, 0) AS Entitle") << QStringLiteral("COALESCE(C.BFDays, 0) AS BFDays");
    // The ELSE 0 also catches employees with no application at all: the outer join gives them a
    // null PostDate, and their sum is 0, not null.
    for (int m = 1; m <= 12; ++m)
        fields << QStringLiteral("SUM(CASE WHEN EXTRACT(MONTH FROM B.PostDate) = %1 THEN B.LeaveDay ELSE 0 END) AS m%1").arg(m);
    // Placeholders that give Main two decimal columns for the loop below to fill.
    fields << QStringLiteral("CAST(0 AS DECIMAL(18, 8)) AS Total") << QStringLiteral("CAST(0 AS DECIMAL(18, 8)) AS Balance");
    // The conditions on type, period and year stand in the ON clauses; in a WHERE they would drop
    // employees with no leave or no entitlement. A plain column added to the field list has to go
    // into GROUP BY too.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 A LEFT OUTER JOIN V_LV_APP B ON (B.Code = A.Code AND B.LeaveType = ? AND "
                                       "B.PostDate BETWEEN ? AND ?) LEFT OUTER JOIN LV_ENTITLE C ON (C.Code = A.Code AND C.EntitleYear = ? "
                                       "AND C.LeaveType = ?) GROUP BY A.Code, A.Name, A.Branch, A.Department, A.HRGroup, A.Category, "
                                       "A.Project, A.Job, A.Task, C.Days, C.BFDays")
                            .arg(fields.join(QStringLiteral(", ")), T_Emp);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // Bound by position, so the leave type comes twice: first for the applications, last for the
    // entitlement.
    const IDSPtr rows = connection->Open(sql, { leaveType, first, last, year, leaveType });
    main->CopyFrom(*rows);
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // A blank SortBy leaves the rows as the query gave them, and the query sets no order.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));

    for (main->First(); !main->Eof(); main->Next()) {
        TBcd total;
        for (int m = 1; m <= 12; ++m)
            total += LeaveDays(*main->FieldByName(QStringLiteral("m%1").arg(m)));
        // With 14 days entitled, 1.5 brought forward and 5 taken, the balance is 10.5. The sums
        // stay in TBcd, so half days add up exactly.
        const TBcd balance = LeaveDays(*main->FieldByName(QStringLiteral("Entitle"))) + LeaveDays(*main->FieldByName(QStringLiteral("BFDays"))) - total;
        main->Edit();
        main->SetValue(QStringLiteral("Total"), TVariant(total.Rescaled(kLeaveDayScale)));
        main->SetValue(QStringLiteral("Balance"), TVariant(balance.Rescaled(kLeaveDayScale)));
        main->Post();
    }
    main->First();

    const IDSPtr type = connection->Open(QStringLiteral("SELECT Description FROM LV_TYPE WHERE Code = ?"), { leaveType });
    // An unknown type is no error: its description is empty and the title keeps just the year
    // after the space.
    FTitle = QStringLiteral("%1 %2").arg(type->Eof() ? QString() : type->Field(0)->AsString()).arg(year);

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishEmployeeLookups(connection, T_Emp, QStringLiteral("Employee"), true);
    GetDataItems().Add(QStringLiteral("LeaveType"), TTableToMemDS::New(connection, QStringLiteral("LV_TYPE")));
}
