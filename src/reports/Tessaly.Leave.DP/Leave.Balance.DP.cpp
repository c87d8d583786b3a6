#include "Leave.Balance.DP.h"

#include "App.Clock.h"
#include "DataSnap.Connections.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.Reach.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.WorkTables.h"

namespace {

const QStringList& BalanceEmployeeLists()
{
    static const QStringList lists { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };
    return lists;
}

ISQLClausePtr BalanceZero()
{
    return std::make_shared<TSQLTextClause>(QStringLiteral("CAST(0 AS DECIMAL(18, 8))"));
}

} // namespace

// --- TDP_Leave_Balance ---------------------------------------------------------------------

TDBReach TDP_Leave_Balance::Reach() const
{
    return TDP_LeaveReport::Reach().Add(PayrollLeaveUpkeepReach());
}

void TDP_Leave_Balance::CreateParams(TDataProcessorParams& params)
{
    TDP_LeaveReport::CreateParams(params);
    AddListParams(params, BalanceEmployeeLists());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
    params.Add(QStringLiteral("LeaveType"), TValueList::New());
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

QString TDP_Leave_Balance::GetTitle()
{
    if (!FTitle.isEmpty())
        return FTitle;
    return FormatResString(rc_LeaveBalance, { GetParams().AsInteger(QStringLiteral("Year")) });
}

void TDP_Leave_Balance::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYear(GetParams().AsInteger(QStringLiteral("Year")));
    FTitle.clear();
    TDP_LeaveReport::DoExecute(broker);
}

void TDP_Leave_Balance::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::DefineTables(broker, connection);
    DefineKeyTables(connection, BalanceEmployeeLists() + QStringList { "LeaveType" });
    T_Emp = DefineEmployeeTable(connection);
    T_LeaveSummary = TempTable().Take(connection, PayrollWork::LeaveSummary);
}

ISQLClausePtr TDP_Leave_Balance::ChosenLeaveTypes(const QString& alias) const
{
    // Only a type with an entitlement has a balance: time off or unpaid
    // leave would read as an entitled type overdrawn.
    return std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(alias + QStringLiteral(".IsActive"), TValueInteger::New(1)),
        std::make_shared<TSQLEqualsPredicate>(alias + QStringLiteral(".IsEntitle"), TValueInteger::New(1)) });
}

void TDP_Leave_Balance::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::WriteSteps(broker, connection);
    // The limit first: a report refused writes nothing, not even the queued
    // entitlements.
    auto count = TSQLSelectClause::New();
    count->AddField(std::make_shared<TSQLField_Aggregate_Count>(TSQLOperand(QStringLiteral("L.Code"))), QStringLiteral("N"));
    count->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE L")));
    count->SetWhere(ChosenLeaveTypes(QStringLiteral("L")));
    AddSQLFilter(count, QStringLiteral("LeaveType"), QStringLiteral("K"), QStringLiteral("L.Code"));
    if (connection->Open(count)->Field(0)->AsInteger() > kMaxLeaveTypes)
        throw EDataProcessorError(FormatResString(rc_ExceededLimitOfLeaveTypes, { kMaxLeaveTypes }));
    // The queue is the company's to work off, whoever prints.
    TLVEntitlementProcessor_DB::Recalculate(*DataSnapUpkeepConnection(connection));
}

void TDP_Leave_Balance::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_LeaveReport::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const TDateTime first = TDateTime::EncodeDate(year, 1, 1), last = TDateTime::EncodeDate(year, 12, 31);

    // Employees, less those who resigned before the year.
    FillEmployees(connection, T_Emp, LeaveEmployeeColumns(), first);

    // Every employee with every chosen active leave type, whatever his
    // group, with the year's entitled and brought-forward days (LV_ENTITLE
    // holds one row per year, employee and type) and the days taken by
    // posting date in the year; a pair without any has 0. One set statement
    // over the pairs: no row per kind of figure is written and summed again.
    auto pairs = TSQLSelectClause::New();
    pairs->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("L.Code"));
    for (const char* f : { "COALESCE(E.Days, 0)", "COALESCE(E.BFDays, 0)", "COALESCE(T.Taken, 0)",
             "COALESCE(E.Days, 0) + COALESCE(E.BFDays, 0) - COALESCE(T.Taken, 0)" })
        pairs->AddField(QLatin1String(f));
    const auto on = [](const char* left, const char* right) {
        return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), QString::fromLatin1(right));
    };
    auto taken = TSQLSelectClause::New();
    taken->AddField(QStringLiteral("Code")).AddField(QStringLiteral("LeaveType"));
    taken->AddField(std::make_shared<TSQLField_Aggregate_Sum>(TSQLOperand(QStringLiteral("LeaveDay"))), QStringLiteral("Taken"));
    taken->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP")));
    taken->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("PostDate"), TValueDate::New(first), TValueDate::New(last)));
    taken->AddGroupBy(QStringLiteral("Code")).AddGroupBy(QStringLiteral("LeaveType"));
    auto typesAndEmployees = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE L")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Emp }), std::make_shared<TSQLTextClause>(QStringLiteral("1 = 1")));
    auto withEntitlement = std::make_shared<TSQLLeftOuterJoinClause>(typesAndEmployees, std::make_shared<TSQLTableClause>(QStringLiteral("LV_ENTITLE E")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("E.EntitleYear"), TValueInteger::New(year)), on("E.Code", "A.Code"),
            on("E.LeaveType", "L.Code") }));
    pairs->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(withEntitlement,
        std::make_shared<TLeaveDerivedTable>(taken, QStringLiteral("T")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { on("T.Code", "A.Code"), on("T.LeaveType", "L.Code") })));
    pairs->SetWhere(ChosenLeaveTypes(QStringLiteral("L")));
    AddSQLFilter(pairs, QStringLiteral("LeaveType"), QStringLiteral("K"), QStringLiteral("L.Code"));
    auto insertPairs = std::make_shared<TSQLInsertClause>(T_LeaveSummary);
    for (const char* column : { "Code", "LeaveType", "Entitle", "BFDays", "Taken", "Balance" })
        insertPairs->AddColumn(QLatin1String(column));
    insertPairs->SetSelect(pairs);
    connection->Execute(insertPairs);

    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (int i = 1; i <= kColumns; ++i)
        header->AddField(LeaveTextField(QStringLiteral("C%1").arg(i), 100));
    header->Append();

    // The column groups in the order of the leave-type codes.
    QStringList codes;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT LeaveType FROM %1 ORDER BY LeaveType").arg(T_LeaveSummary)); !ds->Eof(); ds->Next())
        codes << ds->Field(0)->AsString();

    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code"), QStringLiteral("Employee"));
    for (const char* column : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        select->AddField(QStringLiteral("A.") + QLatin1String(column), QLatin1String(column));
    // Each leave type's four figures from its own row of the summary (one
    // per employee and type): the summary joined once per type on the
    // employee and the type's code, bound.
    const char* const figures[] = { "Entitle", "BFDays", "Taken", "Balance" };
    ISQLClausePtr from = std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Emp });
    int column = 0;
    for (int i = 1; i <= codes.size(); ++i) {
        const QString alias = QStringLiteral("B%1").arg(i);
        for (const char* f : figures) {
            ++column;
            header->SetValue(QStringLiteral("C%1").arg(column), TVariant(codes[i - 1] + QLatin1String(f)));
            select->AddField(QStringLiteral("%1.%2").arg(alias, QLatin1String(f)), QStringLiteral("C%1").arg(column));
        }
        // Every employee has a row of every reported type: an employee
        // without one (none when no type is reported) is left out.
        from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("%s ") + alias, QStringList { T_LeaveSummary }),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLEqualsPredicate>(alias + QStringLiteral(".Code"), QStringLiteral("A.Code")),
                std::make_shared<TSQLEqualsPredicate>(alias + QStringLiteral(".LeaveType"), TValueString::New(codes[i - 1])) }));
    }
    if (GetParams().Contains(QStringLiteral("ColUsed")))
        GetParams().Set(QStringLiteral("ColUsed"), TValueInteger::New(column));
    else
        GetParams().Add(QStringLiteral("ColUsed"), TValueInteger::New(column));
    for (int c = column + 1; c <= kColumns; ++c)
        select->AddField(BalanceZero(), QStringLiteral("C%1").arg(c));
    header->Post();
    header->First();
    select->AddFrom(from);
    if (codes.isEmpty())
        select->SetWhere(std::make_shared<TSQLTextClause>(QStringLiteral("1 = 0")));
    const IMemDataSetPtr main = LeaveOpenToMemDS(connection, QStringLiteral("Main"), select);
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    // One leave type chosen: the title names it.
    const QStringList chosen = GetParams().AsCodes(QStringLiteral("LeaveType"));
    if (chosen.size() == 1) {
        const IDSPtr type = connection->Open(QStringLiteral("SELECT Description FROM LV_TYPE WHERE Code = ?"), { chosen.first() });
        if (!type->Eof())
            FTitle = QStringLiteral("%1 %2").arg(type->Field(0)->AsString()).arg(year);
    }

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishEmployeeLookups(connection, T_Emp, QStringLiteral("Employee"), true);
    GetDataItems().Add(QStringLiteral("Header"), header);
    const IMemDataSetPtr types = TTableToMemDS::New(connection, QStringLiteral("LV_TYPE"));
    GetDataItems().Add(QStringLiteral("LeaveType"), types);
    // What a reader reads over each figure: the leave type's description and
    // the figure, as the printed report heads its columns ("Annual Leave
    // Entitled"); "Header" keeps the codes the data's users read.
    const IMemDataSetPtr captions = TMemDataSet::New(QStringLiteral("Caption"));
    for (int i = 1; i <= kColumns; ++i)
        captions->AddField(LeaveTextField(QStringLiteral("C%1").arg(i), 100));
    captions->Append();
    static const char* const labels[] = { "Entitled", "Brought Forward", "Taken", "Balance" };
    for (int i = 1; i <= codes.size(); ++i) {
        QString description = codes[i - 1];
        for (types->First(); !types->Eof(); types->Next())
            if (types->FieldByName(QStringLiteral("Code"))->AsString().compare(codes[i - 1], Qt::CaseInsensitive) == 0
                && !types->FieldByName(QStringLiteral("Description"))->AsString().trimmed().isEmpty())
                description = types->FieldByName(QStringLiteral("Description"))->AsString().trimmed();
        for (int f = 0; f < 4; ++f)
            captions->SetValue(QStringLiteral("C%1").arg(4 * (i - 1) + f + 1), TVariant(QStringLiteral("%1 %2").arg(description, QLatin1String(labels[f]))));
    }
    types->First();
    captions->Post();
    captions->First();
    GetDataItems().Add(QStringLiteral("Caption"), captions);
}

// --- TDP_Leave_Balance2 ---------------------------------------------------------------------

TDBReach TDP_Leave_Balance2::Reach() const
{
    return PayrollLeaveUpkeepReach();
}

void TDP_Leave_Balance2::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("AllEmployee"), TValueBoolean::New(true));
    params.Add(QStringLiteral("T_Emp"), TValueString::New(QString()));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_Leave_Balance2::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // The types, the entitlements (BFDays, Days) and the applications (YTD,
    // Taken) of each employee.
    T_Leave = TempTable().Take(connection, PayrollWork::LeaveBalances);
    T_Entitle = TempTable().Take(connection, PayrollWork::LeaveBalances);
    T_LeaveApp = TempTable().Take(connection, PayrollWork::LeaveBalances);
}

void TDP_Leave_Balance2::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::WriteSteps(broker, connection);
    // The queue is the company's to work off, whoever prints; the balance
    // reads what it wrote, inside a caller's run (a payslip) too.
    TLVEntitlementProcessor_DB::Recalculate(*DataSnapUpkeepConnection(connection));
    RenewSnapshot(connection);
}

void TDP_Leave_Balance2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));

    // The caller's employees whenever it names its table (the payslip always
    // does, and links the rows on Employee, so its print is the same either
    // way); a name this connection never issued is refused.
    // A statement of the builder: a user restricted to some employees reads
    // HR_EMP through his view.
    const QString employees = TempTableParam(connection, GetParams().AsString(QStringLiteral("T_Emp")));
    const auto on = [](const char* left, const char* right) {
        return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), TSQLOperand(QLatin1String(right)));
    };
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), on("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), on("B.LeaveType", "C.Code"));
    if (!employees.isEmpty())
        from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(employees + QStringLiteral(" D")), on("D.Code", "A.Code"));
    auto pairs = TSQLSelectClause::New();
    pairs->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("B.LeaveType")).AddFrom(from);
    pairs->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.IsEntitle"), SQLParam(TVariant(1))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.IsActive"), SQLParam(TVariant(1))) }));
    const auto insertPairs = std::make_shared<TSQLInsertClause>(T_Leave);
    insertPairs->AddColumn(QStringLiteral("Code")).AddColumn(QStringLiteral("LeaveType"));
    insertPairs->SetSelect(pairs);
    connection->Execute(insertPairs);

    // The month at whose end the balance is taken; the payslip relies on the
    // current month standing in for a month or year not given.
    const TDateTime monthStart = year > 0 && month >= 1 && month <= 12
        ? TDateTime::EncodeDate(year, month, 1)
        : TDateTime::EncodeDate(TAppClock::Today().Year(), TAppClock::Today().Month(), 1);
    const TDateTime monthEnd = monthStart.AddMonths(1).AddDays(-1);
    const TDateTime yearStart = TDateTime::EncodeDate(monthStart.Year(), 1, 1);

    // Unpaid leave has no entitlement, and is listed with what was taken of
    // it in the year (its days beside the pay it took away).
    ISQLClausePtr unpaidFrom = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP B")), on("A.Code", "B.Code"));
    unpaidFrom = std::make_shared<TSQLInnerJoinClause>(unpaidFrom, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), on("B.LeaveType", "C.Code"));
    if (!employees.isEmpty())
        unpaidFrom = std::make_shared<TSQLInnerJoinClause>(unpaidFrom, std::make_shared<TSQLTableClause>(employees + QStringLiteral(" D")), on("D.Code", "A.Code"));
    auto unpaid = TSQLSelectClause::New();
    unpaid->SetDistinct(true);
    unpaid->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("B.LeaveType")).AddFrom(unpaidFrom);
    unpaid->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.IsUnpaid"), SQLParam(TVariant(1))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.IsEntitle"), SQLParam(TVariant(0))),
        std::make_shared<TSQLBetweenPredicate>(QStringLiteral("B.PostDate"), SQLParam(TVariant(yearStart)), SQLParam(TVariant(monthEnd))) }));
    const auto insertUnpaid = std::make_shared<TSQLInsertClause>(T_Leave);
    insertUnpaid->AddColumn(QStringLiteral("Code")).AddColumn(QStringLiteral("LeaveType"));
    insertUnpaid->SetSelect(unpaid);
    connection->Execute(insertUnpaid);

    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, LeaveType, BFDays, Days) SELECT A.Code, A.LeaveType, COALESCE(B.BFDays, 0), "
                                       "COALESCE(B.Days, 0) FROM %2 A LEFT OUTER JOIN LV_ENTITLE B ON (A.Code = B.Code AND "
                                       "A.LeaveType = B.LeaveType AND B.EntitleYear = ?)")
                            .arg(T_Entitle, T_Leave),
        { year });
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, LeaveType, YTD, Taken) SELECT A.Code, A.LeaveType, COALESCE(SUM(B.LeaveDay), 0), "
                                       "COALESCE(SUM(CASE WHEN B.PostDate BETWEEN CAST(? AS DATE) AND CAST(? AS DATE) THEN B.LeaveDay ELSE 0 END), 0) "
                                       "FROM %2 A LEFT OUTER JOIN V_LV_APP B ON (A.Code = B.Code AND A.LeaveType = B.LeaveType AND "
                                       "B.PostDate BETWEEN ? AND ?) GROUP BY A.Code, A.LeaveType")
                            .arg(T_LeaveApp, T_Leave),
        { monthStart, monthEnd, yearStart, monthEnd });

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // A type without entitlement (unpaid leave) has nothing entitled,
    // brought forward or left: those stand empty.
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT A.Code AS Employee, A.LeaveType, C.Description, "
                                                        "CASE WHEN C.IsEntitle = 1 THEN A.Days END AS Entitle, "
                                                        "CASE WHEN C.IsEntitle = 1 THEN A.BFDays END AS BFDays, B.YTD, B.Taken, "
                                                        "CASE WHEN C.IsEntitle = 1 THEN A.Days + A.BFDays - B.YTD END AS Balance FROM %1 A INNER JOIN %2 B ON "
                                                        "(A.Code = B.Code AND A.LeaveType = B.LeaveType) INNER JOIN LV_TYPE C ON A.LeaveType = C.Code")
                                             .arg(T_Entitle, T_LeaveApp));
    main->CopyFrom(*rows);
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
}
