/*
 * Works out each employee's working days, leave and attendance rate for a period by filling
 * temporary tables and pivoting them into one row per employee. Process first finds the employment
 * window, then counts the days of each kind inside it, and sums leave separately by type. Each
 * statement reads tables filled by earlier ones, so their order matters, and DefineTables must
 * have set the table names. The sorted leave-type codes fix the numbered columns shared by the
 * query, the header row and the totals. Columns selected as zero are filled at the end by exact
 * arithmetic on the loaded rows.
 */
#include "Leave.Attendance.DP.h"
#include "Payroll.WorkTables.h"

namespace {

// The same names create the parameters and the key tables, so the two stay in step.
const QStringList& AttendanceLists()
{
    static const QStringList lists { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };
    return lists;
}

// Sums B.Days over the rows carrying one mark and counts the other rows as 0. With rows P 2, R 8
// and W 31, the mark "P" gives 2. The mark goes into the statement as text, so pass only fixed
// letters such as those used below.
ISQLClausePtr AttendanceSumOfDayType(const char* dayType)
{
    // The kinds of day are this processor's own one-letter marks.
    return std::make_shared<TSQLField_Aggregate_Sum>(ISQLClausePtr(std::make_shared<TSQLSimpleCaseClause>(
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.DayType"), QStringLiteral("'%1'").arg(QLatin1String(dayType))),
        TSQLOperand(QStringLiteral("B.Days")), TSQLOperand(QStringLiteral("0")))));
}

// Placeholder for a column that Process computes later or that no leave type uses. The cast gives
// it eight decimals; a bare 0 would be an integer column, with no room for half days or the rate.
ISQLClausePtr AttendanceZero()
{
    return std::make_shared<TSQLTextClause>(QStringLiteral("CAST(0 AS DECIMAL(18, 8))"));
}

} // namespace

TDBReach TDP_LeaveAttendance::Reach() const
{
    return TDP_LeaveReport::Reach().Reads({ QStringLiteral("LV_APP"), QStringLiteral("V_LV_APP"), QStringLiteral("TA_CALENDAR") });
}

void TDP_LeaveAttendance::CreateParams(TDataProcessorParams& params)
{
    TDP_LeaveReport::CreateParams(params);
    AddListParams(params, AttendanceLists());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
    params.Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("Lookups"), TValueBoolean::New(true));
}

QString TDP_LeaveAttendance::GetTitle()
{
    return QStringLiteral("%1 till %2").arg(DPShortDate(GetParams().AsDate(QStringLiteral("DateFrom"))),
        DPShortDate(GetParams().AsDate(QStringLiteral("DateTo"))));
}

void TDP_LeaveAttendance::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckPeriod(GetParams().AsDate(QStringLiteral("DateFrom")), GetParams().AsDate(QStringLiteral("DateTo")));
    TDP_LeaveReport::DoExecute(broker);
}

void TDP_LeaveAttendance::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::DefineTables(broker, connection);
    DefineKeyTables(connection, AttendanceLists());
    T_Emp = DefineEmployeeTable(connection);
    T_Date = TempTable().Take(connection, PayrollWork::LeaveDates);
    T_DayType = TempTable().Take(connection, PayrollWork::LeaveDayTypes);
    T_LeaveApp = TempTable().Take(connection, PayrollWork::LeaveApplications);
}

void TDP_LeaveAttendance::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::Process(broker, connection);
    const TDateTime from = GetParams().AsDate(QStringLiteral("DateFrom")).DateOnly();
    const TDateTime to = GetParams().AsDate(QStringLiteral("DateTo")).DateOnly();

    // Employees, less those who resigned before the period.
    const QStringList columns = LeaveEmployeeColumns() + QStringList { "JoinDate", "ResignDate" };
    // JoinDate and ResignDate are copied along because the window statement reads them from this
    // work table.
    FillEmployees(connection, T_Emp, columns, from);

    // Each employee's window: his employment inside the period, or none
    // (both ends empty) when he was not employed at any time in it.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, DateFrom, DateTo) SELECT Code, "
                                       "MAXVALUE(COALESCE(JoinDate, CAST(? AS DATE)), CAST(? AS DATE)), "
                                       "MINVALUE(COALESCE(ResignDate, CAST(? AS DATE)), CAST(? AS DATE)) FROM %2")
                            .arg(T_Date, T_Emp),
        { from, from, to, to });
    // For March, an employee who joined on 11 March has the window 11 to 31 March, which is 21
    // days. One who joins on 5 April would have 5 April to 31 March, which the day count below
    // would turn into -4. With both ends NULL, no calendar day matches and the count falls back to
    // 0.
    connection->Execute(QStringLiteral("UPDATE %1 SET DateFrom = NULL, DateTo = NULL WHERE DateFrom > DateTo").arg(T_Date));

    // Rest days (1) and public holidays (2) of the calendar inside the
    // window; the special-rate rest days stay working days.
    const std::pair<const char*, int> kinds[] = { { "R", 1 }, { "P", 2 } };
    // The calendar conditions stand in the ON part and COUNT takes a calendar column, so an
    // employee without matching days still gets a row with 0. In a WHERE they would drop him, and
    // COUNT(*) would give 1.
    for (const auto& [mark, dayType] : kinds)
        connection->Execute(QStringLiteral("INSERT INTO %1 (Code, DayType, Days) SELECT A.Code, '%2', COUNT(C.AutoKey) FROM %3 A "
                                           "INNER JOIN %4 B ON A.Code = B.Code LEFT OUTER JOIN TA_CALENDAR C ON (A.Code = C.Employee "
                                           "AND C.DayType = %5 AND C.CalDate BETWEEN B.DateFrom AND B.DateTo) GROUP BY A.Code")
                                .arg(T_DayType, QLatin1String(mark), T_Emp, T_Date)
                                .arg(dayType));
    // The anchor the leave rows join, so no day count is multiplied by the
    // number of leave types.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, DayType, Days) SELECT A.Code, 'L', 0 FROM %2 A INNER JOIN %3 B ON A.Code = B.Code")
                            .arg(T_DayType, T_Emp, T_Date));
    // The window's days, both ends counted.
    connection->Execute(
        QStringLiteral("INSERT INTO %1 (Code, DayType, Days) SELECT Code, 'W', COALESCE(DateTo - DateFrom + 1, 0) FROM %2").arg(T_DayType, T_Date));
    // Leave by its posting date inside the whole period (also after the
    // resignation), half days included.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, LeaveCode, Days) SELECT A.Code, B.LeaveType, SUM(B.LeaveDay) FROM %2 A "
                                       "INNER JOIN V_LV_APP B ON (A.Code = B.Code AND B.PostDate BETWEEN ? AND ?) "
                                       "WHERE B.LeaveType IS NOT NULL GROUP BY A.Code, B.LeaveType")
                            .arg(T_LeaveApp, T_Date),
        { from, to });

    // Every leave type gets a column, in the order of the codes.
    const IMemDataSetPtr leaveType = TTableToMemDS::New(connection, QStringLiteral("LV_TYPE"));
    // The sort settles the numbering: C1 is the lowest code, and column n belongs to codes[n - 1]
    // everywhere below.
    leaveType->Sort(QStringLiteral("Code"));
    QStringList codes;
    for (leaveType->First(); !leaveType->Eof(); leaveType->Next())
        codes << leaveType->FieldByName(QStringLiteral("Code"))->AsString();
    // The loop leaves the set at its end, and it is published later, so it is moved back to the
    // first row.
    leaveType->First();

    // Holds a single row in which C1, C2 and so on contain leave-type codes. The fields of the
    // same names in Main contain days.
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (int i = 1; i <= kHeaderColumns; ++i)
        header->AddField(LeaveTextField(QStringLiteral("C%1").arg(i), 20));
    // The row stays open while the loop below fills in the codes and is posted after it.
    header->Append();

    // The days are summed by employee alone and his texts joined after:
    // grouped by all nine columns, the engine sorted every day-type row with
    // the employee's texts at their full width.
    auto sums = TSQLSelectClause::New();
    sums->AddField(QStringLiteral("B.Code"), QStringLiteral("Code"));
    sums->AddField(AttendanceSumOfDayType("P"), QStringLiteral("PH"));
    sums->AddField(AttendanceSumOfDayType("R"), QStringLiteral("RD"));
    sums->AddField(AttendanceSumOfDayType("W"), QStringLiteral("WD"));
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code"), QStringLiteral("Employee"));
    for (const char* column : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        select->AddField(QStringLiteral("A.") + QLatin1String(column), QLatin1String(column));
    select->AddField(QStringLiteral("X.PH"), QStringLiteral("PH"));
    select->AddField(QStringLiteral("X.RD"), QStringLiteral("RD"));
    select->AddField(AttendanceZero(), QStringLiteral("NWDTotal"));
    int used = 0;
    // Each code adds a sum to the inner query and a column to the outer one, and only the header
    // stops at its limit. With 32 codes Main has C1 to C32, while the header names C1 to C30 and
    // ColUsed is 30.
    for (int n = 1; n <= codes.size(); ++n) {
        // The code is bound: a code is data, never statement text.
        sums->AddField(std::make_shared<TSQLField_Aggregate_Sum>(ISQLClausePtr(std::make_shared<TSQLSimpleCaseClause>(
                           std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.LeaveCode"), TValueString::New(codes[n - 1])),
                           TSQLOperand(QStringLiteral("C.Days")), TSQLOperand(QStringLiteral("0"))))),
            QStringLiteral("C%1").arg(n));
        select->AddField(QStringLiteral("X.C%1").arg(n), QStringLiteral("C%1").arg(n));
        if (used < kHeaderColumns) {
            header->SetValue(QStringLiteral("C%1").arg(n), TVariant(codes[n - 1]));
            ++used;
        }
    }
    // The parameter may already be present, in which case its value is replaced instead of being
    // added a second time.
    if (GetParams().Contains(QStringLiteral("ColUsed")))
        GetParams().Set(QStringLiteral("ColUsed"), TValueInteger::New(used));
    else
        GetParams().Add(QStringLiteral("ColUsed"), TValueInteger::New(used));
    // Fills up the numbered columns so that C1 to C30 exist in Main whatever the number of leave
    // types. With 12 codes, C13 to C30 are zero; with 30 or more the loop does nothing.
    for (int n = int(codes.size()) + 1; n <= kHeaderColumns; ++n)
        select->AddField(AttendanceZero(), QStringLiteral("C%1").arg(n));
    select->AddField(AttendanceZero(), QStringLiteral("LVTotal"));
    select->AddField(QStringLiteral("X.WD"), QStringLiteral("WD"));
    select->AddField(AttendanceZero(), QStringLiteral("Attended"));
    select->AddField(AttendanceZero(), QStringLiteral("Rate"));
    header->Post();
    header->First();

    // Leave rows attach only to the 'L' row. With P 2, R 8, W 31, L 0 and two leave types, the
    // join gives five rows and PH stays 2; without the mark in the condition each day row would
    // appear twice and PH would be 4. It must be a left join, or the P, R and W rows would vanish.
    sums->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_DayType }),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_LeaveApp }),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Code"), QStringLiteral("C.Code")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.DayType"), QStringLiteral("'L'")) })));
    sums->AddGroupBy(QStringLiteral("B.Code"));
    // The inner join loses nobody: every employee in the work table has a window row, and each
    // window row produced an 'L' and a 'W' row.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Emp }),
        std::make_shared<TLeaveDerivedTable>(sums, QStringLiteral("X")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("X.Code"))));
    select->AddOrderBy(QStringLiteral("A.Code"));
    const IMemDataSetPtr main = LeaveOpenToMemDS(connection, QStringLiteral("Main"), select);

    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // A blank SortBy leaves the rows in the employee code order of the query.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));

    // The totals, exact: the rate keeps eight decimals until it is shown.
    for (main->First(); !main->Eof(); main->Next()) {
        // Reads from the current row of main, so the values hold only for the employee the loop
        // stands on.
        const auto days = [&](const QString& field) { return LeaveDays(*main->FieldByName(field)); };
        const TBcd nonWorking = days(QStringLiteral("PH")) + days(QStringLiteral("RD"));
        TBcd leave;
        // Runs over all codes, including those beyond the header's columns, so LVTotal covers them
        // too.
        for (int n = 1; n <= codes.size(); ++n)
            leave += days(QStringLiteral("C%1").arg(n));
        // WD arrives as all days of the window and is overwritten below with the working days, so
        // it has to be read before the row is edited. With 31 days, 2 public holidays and 8 rest
        // days, 21 remain; 2.5 days of leave give 18.5 attended and a rate of about 88.0952.
        const TBcd worked = days(QStringLiteral("WD")) - nonWorking;
        const TBcd attended = worked - leave;
        // Without working days the rate is 0, which also avoids a division by zero. Leave counts
        // by posting date even outside the window, so Attended can be negative: 0 working days and
        // 1 day of leave give -1.
        const TBcd rate = worked.Sign() > 0 ? TBcd::FromExact(Exact(attended) * Exact(100) / Exact(worked), kLeaveDayScale) : TBcd();
        main->Edit();
        main->SetValue(QStringLiteral("NWDTotal"), TVariant(nonWorking.Rescaled(kLeaveDayScale)));
        main->SetValue(QStringLiteral("LVTotal"), TVariant(leave.Rescaled(kLeaveDayScale)));
        main->SetValue(QStringLiteral("WD"), TVariant(worked.Rescaled(kLeaveDayScale)));
        main->SetValue(QStringLiteral("Attended"), TVariant(attended.Rescaled(kLeaveDayScale)));
        main->SetValue(QStringLiteral("Rate"), TVariant(rate.Rescaled(kLeaveDayScale)));
        main->Post();
    }
    main->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    if (GetParams().AsBoolean(QStringLiteral("Lookups")))
        PublishEmployeeLookups(connection, T_Emp, QStringLiteral("Employee"), true);
    else
        PublishParams();
    // Published with or without the lookups, because a reader needs it to tell which leave type a
    // numbered column of Main stands for.
    GetDataItems().Add(QStringLiteral("Header"), header);
    GetDataItems().Add(QStringLiteral("LeaveType"), leaveType);
}
