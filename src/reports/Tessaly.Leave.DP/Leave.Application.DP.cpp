/*
 * Collects the leave applications posted between two dates of one calendar year, with that year's
 * entitlements, for the employees picked by the list parameters. DoExecute refuses an unusable
 * period before the base class starts work. DefineTables sets up the employee work table that
 * Process fills and joins in its queries, so it has to run first. WriteSteps recalculates queued
 * entitlements, and Process shows current figures only if that has already happened. The employee,
 * leave type and entitlement sets are then linked as details of the main rows.
 */
#include "Leave.Application.DP.h"

#include "DataSnap.Connections.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.Reach.h"
#include "Payroll.Schema.h"

namespace {
// CreateParams and DefineTables share these names, so each list offered as a parameter also has
// its key table.
const QStringList& ApplicationEmployeeLists()
{
    static const QStringList lists { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };
    return lists;
}
// The main query takes its employee texts from the work table filled with these columns, so each B
// column it selects must be named here.
const QStringList& ApplicationEmployeeColumns()
{
    static const QStringList columns { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
    return columns;
}
} // namespace

TDBReach TDP_LeaveApplication::Reach() const
{
    return TDP_LeaveReport::Reach().Add(PayrollLeaveUpkeepReach());
}

void TDP_LeaveApplication::CreateParams(TDataProcessorParams& params)
{
    TDP_LeaveReport::CreateParams(params);
    params.Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
    AddListParams(params, ApplicationEmployeeLists());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
}

QString TDP_LeaveApplication::GetTitle()
{
    return QStringLiteral("%1 till %2").arg(DPShortDate(GetParams().AsDate(QStringLiteral("DateFrom"))),
        DPShortDate(GetParams().AsDate(QStringLiteral("DateTo"))));
}

void TDP_LeaveApplication::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    const TDateTime from = GetParams().AsDate(QStringLiteral("DateFrom")), to = GetParams().AsDate(QStringLiteral("DateTo"));
    // Both checks come before the base call, so a refused period starts none of the base class's
    // work.
    CheckPeriod(from, to);
    // Entitlements are read for the year of the start date alone, so leave after a year end would
    // stand against the wrong year. 28 December 2023 to 3 January 2024 is refused, while 1 January
    // to 31 December 2024 passes.
    if (from.Year() != to.Year())
        throw EDataProcessorError(QStringLiteral("Date from and date to must be same calendar year"));
    TDP_LeaveReport::DoExecute(broker);
}

void TDP_LeaveApplication::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::DefineTables(broker, connection);
    DefineKeyTables(connection, ApplicationEmployeeLists());
    T_Emp = DefineEmployeeTable(connection);
}

void TDP_LeaveApplication::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::WriteSteps(broker, connection);
    // The queue is the company's to work off, whoever prints.
    TLVEntitlementProcessor_DB::Recalculate(*DataSnapUpkeepConnection(connection));
}

void TDP_LeaveApplication::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::Process(broker, connection);
    // The time of day is dropped so that the query gets whole dates, and BETWEEN includes both
    // ends.
    const TDateTime from = GetParams().AsDate(QStringLiteral("DateFrom")).DateOnly();
    const TDateTime to = GetParams().AsDate(QStringLiteral("DateTo")).DateOnly();
    // Resigned and inactive employees stay: their leave was taken.
    FillEmployees(connection, T_Emp, ApplicationEmployeeColumns());

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // PostDate decides which rows come in, not LeaveDate: leave taken on 30 January but posted on
    // 2 February belongs to a February report. The inner join limits the rows to the chosen
    // employees, and one without applications gets no row.
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT B.Code AS Employee, B.Name, B.Branch, B.Department, B.HRGroup, B.Category, B.Project, "
                                                        "B.Job, B.Task, A.DocKey, A.LeaveDate, A.PostDate, A.Description, A.LeaveType, A.LeaveDay, "
                                                        "A.TimeInMinute FROM V_LV_APP A INNER JOIN %1 B ON A.Code = B.Code "
                                                        "WHERE A.PostDate BETWEEN ? AND ?")
                                             .arg(T_Emp),
        { from, to });
    main->CopyFrom(*rows);
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // The requested fields are checked against the columns of main, so the rows must be loaded
    // first. SortBy "Branch" sorts by Branch;LeaveType;LeaveDate, and a blank one by
    // Employee;LeaveType;LeaveDate.
    const QString first = sortBy.trimmed().isEmpty() ? QStringLiteral("Employee") : CheckedFieldList(*main, sortBy, QStringLiteral("SortBy"));
    main->Sort(first + QStringLiteral(";LeaveType;LeaveDate"));
    main->First();

    const IMemDataSetPtr entitle = TMemDataSet::New(QStringLiteral("LeaveEntitle"));
    const IDSPtr rights = connection->Open(QStringLiteral("SELECT A.Code AS Employee, A.LeaveType, A.Days, A.BFDays FROM LV_ENTITLE A "
                                                          "INNER JOIN %1 B ON A.Code = B.Code WHERE A.EntitleYear = ?")
                                               .arg(T_Emp),
        { from.Year() });
    entitle->CopyFrom(*rights);
    entitle->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), T_Emp);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    const IMemDataSetPtr leaveType = TTableToMemDS::New(connection, QStringLiteral("LV_TYPE"));
    LinkDetail(leaveType, source, QStringLiteral("LeaveType"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("LeaveType"), leaveType);
    // The main row supplies only the employee, while the detail key also names the leave type, so
    // the link covers the employee's entitlements of every type and not just the type of the
    // current application.
    LinkDetail(entitle, source, QStringLiteral("Employee"), QStringLiteral("Employee;LeaveType"));
    GetDataItems().Add(QStringLiteral("LeaveEntitle"), entitle);
    PublishParams();
}
