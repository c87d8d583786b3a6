/*
 * Works out the figures of the leave dashboard from a company connection.
 * TDashboardDataProvider_LV::GetData picks two leading leave types, reads the calendar year's
 * leave once into LeaveApps, and has FillWindow derive the month and the year from that list
 * together with head counts queried from HR_EMP. Attendance is a separate path for a single date:
 * employees are put into the groups of an analysis table and each head is divided between leave
 * and work. Statements are built from clause objects and opened through OpenLeaveQuery, while the
 * summary and rate functions work on plain values without a connection.
 */
#include "Leave.Dashboard.DB.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>

#include "DataAccess.Items.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "SQL.Clauses.h"
#include "Values.h"

TDashboardData_LV::TDashboardData_LV(int year, int month, TDateTime date)
    : Date(date)
    , Year(year)
    , Month(month)
{
    // Both windows are whole periods and do not stop at the given date: for 10 April the month
    // runs from the 1st to the 30th and the year to 31 December.
    MTD.DateFrom = TDateTime::EncodeDate(year, month, 1);
    MTD.DateTo = TDateTime::EndOfMonth(year, month).DateOnly();
    YTD.DateFrom = TDateTime::EncodeDate(year, 1, 1);
    YTD.DateTo = TDateTime::EncodeDate(year, 12, 31);
}

// Days add up per matching record, but an employee is counted once per call, however many records
// or types he has. A type listed twice would add its days twice, so the callers pass distinct
// codes.
TLeaveSummary LeaveAppSummary(const TLeaveDashboardApps& apps, TDateTime from, TDateTime to, const QStringList& types)
{
    TLeaveSummary out;
    QSet<QString> employees;
    for (const TLeaveDashboardApp& a : apps) {
        // Both ends belong to the period.
        if (a.LeaveDate < from || a.LeaveDate > to)
            continue;
        for (const QString& type : types) {
            if (type != a.LeaveType)
                continue;
            out.Days += a.LeaveDay;
            if (!employees.contains(a.Employee)) {
                employees.insert(a.Employee);
                ++out.Employees;
            }
        }
    }
    return out;
}

int TurnoverRate(int resigned, int totalEE)
{
    // Whole percent, cut off and not rounded: 2 resigned of 30 gives 200 / 30 = 6. The product is
    // taken in 64 bits so that it cannot overflow, and no employees gives 0 instead of a division
    // by zero.
    return totalEE > 0 ? int(int64_t(resigned) * 100 / totalEE) : 0;
}

int AbsenceRate(const TBcd& days, int calendarDays, int totalEE)
{
    if (totalEE <= 0 || calendarDays <= 0)
        return 0;
    // Leave days as a share of all employee days, cut to a whole percent: 45 days in a 30-day
    // month with 20 employees is 45 / 600, or 7.5, shown as 7. Calendar days are used, so weekends
    // and holidays are in the divisor.
    return int((days.ToExact() / Exact(int64_t(calendarDays) * totalEE) * Exact(100)).ToInt64(TRoundingMode::TowardZero));
}

namespace {
IDSPtr OpenLeaveQuery(const IDBConnectionPtr& connection, const QString& name, const ISQLSelectClausePtr& select)
{
    return TDataAccess::Open(connection, std::make_shared<TDataQuery>(name, select));
}

// A plain select on one relation; conditions, order or a join are added by the caller.
ISQLSelectClausePtr Select(const QStringList& fields, const QString& relation)
{
    auto select = TSQLSelectClause::New();
    for (const QString& f : fields)
        select->AddField(f);
    select->AddFrom(std::make_shared<TSQLTableClause>(relation));
    return select;
}

// Reads the rows to their end, so the data set cannot be used again afterwards. The select must
// carry a Code field.
QStringList Codes(const IDSPtr& rows)
{
    QStringList out;
    for (; !rows->Eof(); rows->Next())
        out << rows->FieldByName(QStringLiteral("Code"))->AsString();
    return out;
}

// On file on the date: joined by then (or no join date) and not resigned
// before it (an employee who resigns on the date still counts).
std::vector<ISQLClausePtr> OnFile(TDateTime date)
{
    return {
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("JoinDate")),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("JoinDate"), TValueDate::New(date)) }),
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("ResignDate")),
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("ResignDate"), TValueDate::New(date)) }),
    };
}

int Count(const IDBConnectionPtr& connection, const std::vector<ISQLClausePtr>& conditions)
{
    auto select = TSQLSelectClause::New();
    select->AddField(std::make_shared<TSQLField_Aggregate_Count>(TSQLOperand(QStringLiteral("AutoKey"))), QStringLiteral("Total"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    // The conditions are joined by AND; a caller that needs an OR passes it as one clause, as
    // OnFile does.
    for (const ISQLClausePtr& c : conditions)
        where->Add(c);
    select->SetWhere(where);
    const IDSPtr rows = OpenLeaveQuery(connection, QStringLiteral("Dashboard.Leave.Count"), select);
    return rows->Eof() ? 0 : rows->FieldByName(QStringLiteral("Total"))->AsInteger();
}

// The active head count on the date, of one gender when one is given.
int HeadCount(const IDBConnectionPtr& connection, TDateTime date, const QString& gender = QString())
{
    std::vector<ISQLClausePtr> conditions;
    // No gender means no condition at all, so employees stored with neither M nor F are in the
    // total but in neither of the two gender counts.
    if (!gender.isEmpty())
        conditions.push_back(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Gender"), TValueString::New(gender)));
    for (const ISQLClausePtr& c : OnFile(date))
        conditions.push_back(c);
    conditions.push_back(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), TValueInteger::New(1)));
    return Count(connection, conditions);
}

// Employees whose date column falls in [from, to], active or not.
int Movements(const IDBConnectionPtr& connection, const QString& column, TDateTime from, TDateTime to)
{
    // A null date satisfies neither comparison in SQL, so employees without the date are not
    // counted.
    return Count(connection, { std::make_shared<TSQLGreaterThanOrEqualsPredicate>(column, TValueDate::New(from)),
                                 std::make_shared<TSQLLessThanOrEqualsPredicate>(column, TValueDate::New(to)) });
}

// Fills one window from its own dates, which must be set before the call. The leave list may cover
// more than the window, because LeaveAppSummary cuts it to the dates.
void FillWindow(const IDBConnectionPtr& connection, TLVWindow& w, const TLeaveDashboardApps& apps, const QString& lt0, const QString& lt1,
    const QStringList& others)
{
    // Heads are counted as of the window's last day, so someone who resigned earlier in the window
    // is in EEResigned but not in TotalEE, the divisor of both rates.
    w.TotalEE = HeadCount(connection, w.DateTo);
    w.MaleEE = HeadCount(connection, w.DateTo, QStringLiteral("M"));
    w.FemaleEE = HeadCount(connection, w.DateTo, QStringLiteral("F"));
    w.EEJoined = Movements(connection, QStringLiteral("JoinDate"), w.DateFrom, w.DateTo);
    w.EEResigned = Movements(connection, QStringLiteral("ResignDate"), w.DateFrom, w.DateTo);
    w.EEConfirmed = Movements(connection, QStringLiteral("ConfirmDate"), w.DateFrom, w.DateTo);
    w.EETurnover = TurnoverRate(w.EEResigned, w.TotalEE);
    const TLeaveSummary s0 = LeaveAppSummary(apps, w.DateFrom, w.DateTo, { lt0 });
    const TLeaveSummary s1 = LeaveAppSummary(apps, w.DateFrom, w.DateTo, { lt1 });
    // An employee with leave in several of the three classes is counted in each, so the three
    // employee figures cannot be added up to a number of people. The days can, and are for the
    // absence rate.
    const TLeaveSummary so = LeaveAppSummary(apps, w.DateFrom, w.DateTo, others);
    w.LT0_TotalDays = s0.Days;
    w.LT0_TotalEE = s0.Employees;
    w.LT1_TotalDays = s1.Days;
    w.LT1_TotalEE = s1.Employees;
    w.LTOther_TotalDays = so.Days;
    w.LTOther_TotalEE = so.Employees;
    // Plus one because both ends count: 1 to 30 April is 29 days apart but 30 days long.
    const int calendarDays = int(w.DateTo.Days() - w.DateFrom.Days() + 1);
    w.EEAbsent = AbsenceRate(s0.Days + s1.Days + so.Days, calendarDays, w.TotalEE);
}
} // namespace

TDashboardDataProvider_LV::TDashboardDataProvider_LV(IDBConnectionPtr connection)
    : FConn(std::move(connection))
{
    // Tests the member, since the parameter has already been moved from.
    TESSALY_ASSERT(FConn, "The leave dashboard reads a company connection");
}

// Delegates, so a connection obtained from a broker passes the same test.
TDashboardDataProvider_LV::TDashboardDataProvider_LV(const IDataSnapBroker& broker)
    : TDashboardDataProvider_LV(DataSnapReadConnection(broker))
{
}

std::unique_ptr<TDashboardData_LV> TDashboardDataProvider_LV::GetData(TDateTime date)
{
    // The time of day is dropped first, so that the date kept in the result is a plain day.
    date = date.DateOnly();
    auto data = std::make_unique<TDashboardData_LV>(date.Year(), date.Month(), date);
    data->DayDisplayFormat = QStringLiteral(",0.0;-,0.0;0");

    auto entitled = Select({ QStringLiteral("Code") }, QStringLiteral("LV_TYPE"));
    entitled->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsEntitle"), TValueInteger::New(1)));
    // The order decides which types become LT0 and LT1: the two entitled ones with the lowest
    // AutoKey.
    entitled->AddOrderBy(QStringLiteral("AutoKey"));
    const QStringList first = Codes(OpenLeaveQuery(FConn, QStringLiteral("Dashboard.Leave.EntitledTypes"), entitled));
    // value() gives an empty text when the index is out of range, so a company with fewer than two
    // entitled types gets empty codes here, not a failure.
    data->LT0 = first.value(0);
    data->LT1 = first.value(1);

    auto other = Select({ QStringLiteral("Code") }, QStringLiteral("LV_TYPE"));
    QStringList chosen;
    for (const QString& c : { data->LT0, data->LT1 })
        if (!c.isEmpty())
            chosen << c;
    // With no entitled type there is nothing to leave out, and an IN predicate over an empty list
    // is not valid SQL; the query then takes every leave type.
    if (!chosen.isEmpty())
        other->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), chosen, true));
    const QStringList others = Codes(OpenLeaveQuery(FConn, QStringLiteral("Dashboard.Leave.OtherTypes"), other));

    auto days = Select({ QStringLiteral("A.Code"), QStringLiteral("A.LeaveDate"), QStringLiteral("A.Description"), QStringLiteral("A.LeaveType"),
                           QStringLiteral("A.LeaveDay"), QStringLiteral("B.Name"), QStringLiteral("B.Branch"), QStringLiteral("B.Department"),
                           QStringLiteral("B.Category"), QStringLiteral("B.HRGroup") },
        QStringLiteral("V_LV_APP A"));
    // Replaces the simple table that Select put at position 0. The inner join supplies the
    // employee's name and groups, and drops leave whose code has no row in HR_EMP.
    days->SetFrom(0, std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP A")),
                         std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP B")),
                         std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TSQLOperand(QStringLiteral("B.Code")))));
    // The whole year is read, including leave dated after the given day, because the year window
    // reaches to 31 December.
    days->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("A.LeaveDate"), TValueDate::New(data->YTD.DateFrom)),
        std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.LeaveDate"), TValueDate::New(data->YTD.DateTo)) }));
    // A steady order for the lists the drill-down shows.
    days->AddOrderBy(QStringLiteral("A.LeaveDate"));
    // Code settles the order among employees who are on leave on the same day.
    days->AddOrderBy(QStringLiteral("A.Code"));
    for (const IDSPtr rows = OpenLeaveQuery(FConn, QStringLiteral("Dashboard.Leave.Days"), days); !rows->Eof(); rows->Next()) {
        const auto text = [&](const char* f) { return rows->FieldByName(QLatin1String(f))->AsString(); };
        TLeaveDashboardApp a;
        a.Employee = text("Code");
        a.Name = text("Name");
        a.Branch = text("Branch");
        a.Department = text("Department");
        a.Category = text("Category");
        a.HRGroup = text("HRGroup");
        a.LeaveDate = rows->FieldByName(QStringLiteral("LeaveDate"))->AsDate();
        a.Description = text("Description");
        a.LeaveType = text("LeaveType");
        a.LeaveDay = rows->FieldByName(QStringLiteral("LeaveDay"))->AsBcd();
        data->LeaveApps.push_back(std::move(a));
    }

    // Needs the finished list. The month lies within the year, so the one query above serves both
    // windows.
    FillWindow(FConn, data->MTD, data->LeaveApps, data->LT0, data->LT1, others);
    FillWindow(FConn, data->YTD, data->LeaveApps, data->LT0, data->LT1, others);
    return data;
}

std::vector<TAttendance> TDashboardDataProvider_LV::GetAttendanceBranch(TDateTime date, const QString& lt0, const QString& lt1)
{
    // The temporary object names the table and the HR_EMP field to group by; the calculation
    // itself is TDataProvider_Attendance::GetData.
    return TDataProvider_Attendance_Branch().GetData(FConn, date, lt0, lt1);
}

std::vector<TAttendance> TDashboardDataProvider_LV::GetAttendanceDepartment(TDateTime date, const QString& lt0, const QString& lt1)
{
    return TDataProvider_Attendance_Department().GetData(FConn, date, lt0, lt1);
}

std::vector<TAttendance> TDataProvider_Attendance::GetData(const IDBConnectionPtr& connection, TDateTime date, const QString& lt0,
    const QString& lt1) const
{
    date = date.DateOnly();
    std::vector<TAttendance> groups;
    // Holds positions and not pointers, since the vector may move its elements while it grows. The
    // positions stay valid because groups is not reordered later.
    QHash<QString, size_t> groupAt;
    for (const IDSPtr rows = OpenLeaveQuery(connection, QStringLiteral("Dashboard.Attendance.Groups"),
             Select({ QStringLiteral("Code"), QStringLiteral("Description") }, GetAnalysisTable()));
         !rows->Eof(); rows->Next()) {
        TAttendance g;
        g.AnalysisCode = rows->FieldByName(QStringLiteral("Code"))->AsString();
        g.AnalysisDesc = rows->FieldByName(QStringLiteral("Description"))->AsString();
        groupAt.insert(g.AnalysisCode, groups.size());
        groups.push_back(std::move(g));
    }

    struct TEmployeeLeaveSummary {
        QString Code, AnalysisCode;
        Exact LT0, LT1, LTOther;
    };
    std::vector<TEmployeeLeaveSummary> employees;
    QHash<QString, size_t> employeeAt;
    auto present = Select({ QStringLiteral("Code"), GetAnalysisField() }, QStringLiteral("HR_EMP"));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    // Chosen by join and resign dates alone; IsActive is not tested here, unlike in HeadCount, so
    // the two numbers of employees can differ.
    for (const ISQLClausePtr& c : OnFile(date))
        where->Add(c);
    present->SetWhere(where);
    for (const IDSPtr rows = OpenLeaveQuery(connection, QStringLiteral("Dashboard.Attendance.Employees"), present); !rows->Eof(); rows->Next()) {
        // Two forms of the code are kept on purpose: the key is the code as stored, matched with
        // the code of the leave view, while the trimmed one in the record is matched with the
        // trimmed clock entries.
        employeeAt.insert(rows->FieldByName(QStringLiteral("Code"))->AsString(), employees.size());
        employees.push_back({ rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed(), rows->FieldByName(GetAnalysisField())->AsString(), Exact(),
            Exact(), Exact() });
    }

    auto leave = Select({ QStringLiteral("Code"), QStringLiteral("LeaveType"), QStringLiteral("LeaveDay") }, QStringLiteral("V_LV_APP"));
    leave->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("LeaveDate"), TValueDate::New(date)));
    for (const IDSPtr rows = OpenLeaveQuery(connection, QStringLiteral("Dashboard.Attendance.Leave"), leave); !rows->Eof(); rows->Next()) {
        const auto at = employeeAt.constFind(rows->FieldByName(QStringLiteral("Code"))->AsString());
        // Leave of someone not on file on the date is passed over.
        if (at == employeeAt.constEnd())
            continue;
        TEmployeeLeaveSummary& e = employees[*at];
        const QString type = rows->FieldByName(QStringLiteral("LeaveType"))->AsString();
        // Several records on one day add up, for instance two half days of different types. The
        // sums are kept exact so that the later division brings in no rounding.
        const Exact day = rows->FieldByName(QStringLiteral("LeaveDay"))->AsBcd().ToExact();
        (type == lt0 ? e.LT0 : type == lt1 ? e.LT1 : e.LTOther) += day;
    }

    // At work are those who clocked that day: a day without clock records
    // shows nobody at work, never the whole roll.
    QSet<QString> clocked;
    auto pairs = Select({ QStringLiteral("Employee") }, QStringLiteral("TA_LOG_PAIR"));
    // A pair row with neither key does not count as having clocked.
    pairs->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransDate"), TValueDate::New(date)),
        std::make_shared<TSQLTextClause>(QStringLiteral("(InKey IS NOT NULL OR OutKey IS NOT NULL)")) }));
    for (const IDSPtr rows = OpenLeaveQuery(connection, QStringLiteral("Dashboard.Attendance.Clocked"), pairs); !rows->Eof(); rows->Next())
        clocked.insert(rows->FieldByName(QStringLiteral("Employee"))->AsString().trimmed());

    // Each employee is one head: more than a day of leave is shared out in
    // proportion, less leaves the rest at work when he clocked.
    for (const TEmployeeLeaveSummary& e : employees) {
        // An employee without a group code, or with one the analysis table lacks, appears in no
        // group, so the groups together may hold fewer heads than the roll.
        const auto at = groupAt.constFind(e.AnalysisCode);
        if (e.AnalysisCode.isEmpty() || at == groupAt.constEnd())
            continue;
        TAttendance& g = groups[*at];
        const Exact total = e.LT0 + e.LT1 + e.LTOther;
        // One day of LT0 and half a day of LT1 make 1.5, shared out as 2/3 and 1/3, so the
        // employee still weighs one head.
        if (total > Exact(1)) {
            g.LT0 += e.LT0 / total;
            g.LT1 += e.LT1 / total;
            g.LTOther += e.LTOther / total;
        } else {
            g.LT0 += e.LT0;
            g.LT1 += e.LT1;
            g.LTOther += e.LTOther;
            // Half a day of leave with a clock record gives 0.5 leave and 0.5 working; without one
            // the other half is counted nowhere. A full day of leave adds nothing to Working even
            // when he clocked.
            if (clocked.contains(e.Code))
                g.Working += Exact(1) - total;
        }
    }
    std::vector<TAttendance> out;
    // Groups with nobody on leave or at work are left out of the result.
    for (TAttendance& g : groups)
        if (g.TotalEmployee() > 0)
            out.push_back(std::move(g));
    // Least leave first. The stable sort keeps groups with equal leave in the order in which the
    // analysis table gave them.
    std::stable_sort(out.begin(), out.end(), [](const TAttendance& a, const TAttendance& b) { return a.LeaveTotal() < b.LeaveTotal(); });
    return out;
}
