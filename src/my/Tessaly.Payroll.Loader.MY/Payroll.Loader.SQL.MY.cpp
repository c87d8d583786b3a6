/*
 * Builds the SELECT statements that feed a Malaysian payroll run, as trees of SQL clauses; nothing
 * is executed here. Each loader's New takes its arguments by position, mostly a table of employee
 * codes followed by a year and month or a date range, and returns the tree for its caller to
 * render. Small helpers at the top wrap the clause classes, and shared builders supply the joins
 * that several loaders need. Aliases such as B, C and R tie these pieces together: a condition
 * written in a loader must use the alias that the shared builder gave the table.
 */
#include "Payroll.Loader.SQL.MY.h"

#include "SQL.Clauses.h"

namespace {

// The text goes in as table name and alias together. Callers pass names fixed in this unit; a
// table named by an argument goes through Placed.
ISQLClausePtr Rel(const QString& relation)
{
    return std::make_shared<TSQLTableClause>(relation);
}

// A table handed in by the caller (checked as an identifier) under an alias.
ISQLClausePtr Placed(const QString& pattern, const QString& table)
{
    // The table name is handed over apart from the pattern and takes the place of its %s, so "%s
    // A" gives the table the alias A.
    return std::make_shared<TSQLTableClause>(pattern, QStringList { table });
}

// Joins of more than two tables are nested on the left: the result of one Inner is the left side
// of the next. A row without a partner on either side drops out.
ISQLClausePtr Inner(ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr on)
{
    return std::make_shared<TSQLInnerJoinClause>(std::move(left), std::move(right), std::move(on));
}

// Keeps the left rows that have no partner, with nulls in the columns of the right side.
// PendingRecords relies on those nulls.
ISQLClausePtr LeftOuter(ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr on)
{
    return std::make_shared<TSQLLeftOuterJoinClause>(std::move(left), std::move(right), std::move(on));
}

// A plain string on the right is a column, as in Eq("A.Code", "B.Code"). A value to compare with
// must be wrapped by Int, Text or a similar helper, or it would be read as a column name.
ISQLClausePtr Eq(const QString& left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(left, std::move(right));
}

// In SQL a null column is neither equal nor unequal to a value, so rows with a null there are
// dropped by this condition too.
ISQLClausePtr NotEq(const QString& left, TSQLOperand right)
{
    return std::make_shared<TSQLNotEqualsPredicate>(left, std::move(right));
}

ISQLClausePtr IsNull(const QString& column)
{
    return std::make_shared<TSQLNullPredicate>(column);
}

ISQLClausePtr IsNotNull(const QString& column)
{
    // The second argument turns the test into IS NOT NULL.
    return std::make_shared<TSQLNullPredicate>(column, true);
}

// All of the conditions must hold. Their order changes the text of the statement but not the rows
// it returns.
ISQLClausePtr And(std::initializer_list<ISQLClausePtr> conditions)
{
    return std::make_shared<TSQLAndBooleanExpr>(conditions);
}

IValuePtr Int(int value)
{
    return TValueInteger::New(value);
}

// Run keys need 64 bits; years, months and flags go through Int.
IValuePtr Int64(int64_t value)
{
    return TValueInt64::New(value);
}

IValuePtr Text(const QString& value)
{
    return TValueString::New(value);
}

IValuePtr Date(TDateTime value)
{
    return TValueDate::New(value);
}

// Both ends belong to the range, so a record dated on the last day is included.
ISQLClausePtr Between(const QString& column, TDateTime from, TDateTime to)
{
    return std::make_shared<TSQLBetweenPredicate>(column, Date(from), Date(to));
}

// The conditions of a statement joined by AND in the order given; a single
// one stands alone.
void Where(const ISQLSelectClausePtr& s, std::initializer_list<ISQLClausePtr> conditions)
{
    // The list needs at least one condition: an empty one would be passed to And with nothing to
    // join.
    if (conditions.size() == 1)
        s->SetWhere(*conditions.begin());
    else
        s->SetWhere(And(conditions));
}

// SUM skips nulls, and gives null for a group in which every amount is null.
ISQLClausePtr Sum(const QString& column)
{
    return std::make_shared<TSQLField_Aggregate_Sum>(column);
}

// The sum of amount over the rows whose type column holds type (a constant
// of this unit, written into the statement as a quoted literal).
ISQLClausePtr SumFor(const QString& typeColumn, const QString& type, const QString& amount)
{
    // Sums a CASE that yields the amount for the wanted type and 0 for other rows. With rows WP
    // 100 and EW 11, the sum for WP is 100 + 0 = 100. The 0 also makes a group without that type
    // give 0 instead of null. The quotes are put round the type by hand, so it must not hold a
    // quote itself.
    return std::make_shared<TSQLField_Aggregate_Sum>(
        std::make_shared<TSQLSimpleCaseClause>(typeColumn, u'\'' + type + u'\'', amount, QStringLiteral("0")));
}

// A select read as a relation under an alias: "(SELECT ...) K".
class TSQLDerivedRelation final : public TSQLClause {
public:
    // Shares ownership of the select, which must not be null, since Render uses it without a test.
    TSQLDerivedRelation(ISQLSelectClausePtr select, QString alias)
        : FSelect(std::move(select))
        , FAlias(std::move(alias))
    {
    }
    // The inner select writes to the same writer, so its text falls between the brackets. The
    // alias after them is the only name by which outer conditions can reach its columns.
    void Render(TSQLWriter& w) const override
    {
        w.Text(QStringLiteral("("));
        FSelect->Render(w);
        w.Text(QStringLiteral(") ") + FAlias);
    }

private:
    ISQLSelectClausePtr FSelect;
    QString FAlias;
};

// The item type of those rows as a condition reads it: an expression, so that
// the engine keeps to the index of run and employee (through the index of
// type and employee it would read every row of the type the employee was
// ever paid, for each run).
const QString kRunTransType = QStringLiteral("B.PIType || ''");

// Each run that meets the conditions (on PT_PROCESS R) with each employee of
// the table, as K (PRKey, Code), and the PT_TRANS rows B of those runs and
// employees. The pairs are read first, so that the engine takes each
// employee's rows of each run through the PT_TRANS index of run and
// employee, and a run over some of the employees reads only theirs (joined
// as they stand, the engine reads every row of the runs and keeps the
// employees').
ISQLClausePtr TransOfRunsOf(const QString& employees, std::initializer_list<ISQLClausePtr> runConditions)
{
    // DISTINCT keeps a code that stands twice in the employee table from joining each transaction
    // twice, which would turn a sum of 100 into 200.
    auto pairs = TSQLSelectClause::New();
    pairs->SetDistinct(true);
    pairs->AddField(QStringLiteral("R.PRKey"));
    pairs->AddField(QStringLiteral("E.Code"));
    pairs->AddFrom(Rel(QStringLiteral("PT_PROCESS R")));
    // No condition links the two relations, so each run is paired with each employee. A pair
    // without transactions vanishes in the join with PT_TRANS below.
    pairs->AddFrom(Placed(QStringLiteral("%s E"), employees));
    // These conditions can name R and E only. Outside the brackets R is no longer visible, so
    // limits on year, month or month end must be passed in here and not added to the outer
    // statement.
    Where(pairs, runConditions);
    // Run and employee are both matched, so a row of another employee in the same run stays out.
    // Callers go on with the alias B.
    return Inner(std::make_shared<TSQLDerivedRelation>(pairs, QStringLiteral("K")), Rel(QStringLiteral("PT_TRANS B")),
        And({ Eq("B.PRKey", "K.PRKey"), Eq("B.Employee", "K.Code") }));
}

// The columns of an employee with his wage type, contribution setting and
// payment method: E is the employee table, W the wage type, C the
// contribution setting, P the payment method.
void EmployeeColumns(const ISQLSelectClausePtr& s, const QString& code, QChar e, QChar w, QChar c, QChar p)
{
    // The aliases are parameters because the loader for many employees reads HR_EMP as B, and the
    // one for a single employee reads it as A. The result columns have the same names in both, so
    // one reader can take either.
    s->AddField(code, QStringLiteral("Employee"));
    // These columns come from the employee's own row; with alias B the first becomes "B.Wages".
    for (const char* column : { "Wages", "Gender", "DOB", "MaritalStatus", "SOCSOType", "EISType", "EISCategory", "TaxCategory",
             "Disabled", "TaxResident", "SpouseWorking", "SpouseDisabled", "Project", "Job", "Task", "WagesType", "PaymentMethod",
             "JoinDate", "ResignDate", "LeaveGroup" })
        s->AddField(QStringLiteral("%1.%2").arg(e).arg(QLatin1String(column)));
    for (const char* column : { "EE_EPFRate", "ER_EPFRate", "STD2009", "WorkingDayPerMonth", "WorkingHourPerDay", "WagesAsOTContrib", "Attr" })
        s->AddField(QStringLiteral("%1.%2").arg(c).arg(QLatin1String(column)));
    // The WA_ names mark what comes from the wage type and keep a general name such as Description
    // from standing alone in the result.
    s->AddField(QStringLiteral("%1.Description").arg(w), QStringLiteral("WA_Description"));
    s->AddField(QStringLiteral("%1.ContribAttr").arg(w), QStringLiteral("WA_Contrib"));
    s->AddField(QStringLiteral("%1.UOM").arg(w), QStringLiteral("WA_UOM"));
    s->AddField(QStringLiteral("%1.PayType").arg(p));
    s->AddField(QStringLiteral("%1.NetPay").arg(p));
}

// The nine bases of the year's earlier months, as the year-to-date tax
// figures read them.
struct TYTDColumn {
    // The PIType value whose rows are summed.
    const char* Type;
    // The name of the sum in the result, by which a reader finds it.
    const char* Alias;
};
// Both the list of types that a statement reads and the columns that it sums come from this table,
// so the two cannot drift apart. A new pair here widens both year-to-date tax loaders at once.
constexpr TYTDColumn YTDColumns[] = {
    { "WP", "YTD_Remun_Normal" },
    { "AP", "YTD_Remun_Additional" },
    { "EW", "YTD_EPF_Normal" },
    { "EA", "YTD_EPF_Additional" },
    { "PC", "YTD_PCB_Normal" },
    { "PA", "YTD_PCB_Additional" },
    { "ZA", "YTD_Zakat" },
    { "TX", "YTD_Tax_Exempted_Allowance" },
    { "XC", "YTD_Tax_Exempted_Compensation" },
};

// Restricts the statement to the types that YTDSums adds up. Rows of other types would only add
// zeros, but they would still be read and would bring in employees who have nothing to sum.
QStringList YTDTypes()
{
    QStringList types;
    for (const TYTDColumn& c : YTDColumns)
        types << QLatin1String(c.Type);
    return types;
}

// Turns rows into columns: rows WP 3000, WP 500 and EW 385 of one employee give YTD_Remun_Normal
// 3500, YTD_EPF_Normal 385 and 0 in the others. The statement must group by employee for this to
// hold.
void YTDSums(const ISQLSelectClausePtr& s, const QString& typeColumn, const QString& amount)
{
    for (const TYTDColumn& c : YTDColumns)
        s->AddField(SumFor(typeColumn, QLatin1String(c.Type), amount), QLatin1String(c.Alias));
}

// Pending records of a kind (overtime, unpaid or paid leave) posted in the
// range that no transaction of their type has taken.
ISQLSelectClausePtr PendingRecords(const QString& employees, const QString& table, const QString& transTable,
    const QString& type, const QString& nullColumn, TDateTime from, TDateTime to)
{
    // Finds the records without a partner: a left join to the transactions, then a test for null
    // on their side. The employee table is joined as given, so a code that stands in it twice
    // returns its records twice.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("B.*"));
    // The type is tested in the join and not in WHERE. In WHERE it would fail for the nulls of the
    // unmatched records and drop the very rows wanted. A transaction of another type with the same
    // TransKey does not count as taken.
    s->AddFrom(LeftOuter(Inner(Placed(QStringLiteral("%s A"), employees), Placed(QStringLiteral("%s B"), table), Eq("A.Code", "B.Employee")),
        Rel(transTable + QStringLiteral(" C")), And({ Eq("B.TransKey", "C.TransKey"), Eq("C.PIType", Text(type)) })));
    // nullColumn must be a column of C that holds a value in each matched row; otherwise a record
    // already taken would pass as pending.
    Where(s, { Between(QStringLiteral("B.PostDate"), from, to), IsNull(nullColumn) });
    s->AddOrderBy(QStringLiteral("B.Employee"));
    return s;
}

// Reads the CalcAmount of the leave group lines whose leave type occurs in the given table of
// leave records. The join yields a line once for each record of its type, and distinct decides
// whether those repeats are folded into one.
ISQLSelectClausePtr LeaveScripts(const QString& table, bool distinct, bool nullTestFirst)
{
    auto s = TSQLSelectClause::New();
    s->SetDistinct(distinct);
    s->AddField(QStringLiteral("B.Code"), QStringLiteral("LeaveGroup"));
    s->AddField(QStringLiteral("B.LeaveType"));
    s->AddField(QStringLiteral("B.CalcAmount"));
    s->AddFrom(Inner(Rel(table + QStringLiteral(" A")), Rel(QStringLiteral("LV_GROUP_DTL B")), Eq("A.Code", "B.LeaveType")));
    // Both branches ask for the same two conditions and return the same rows; only the order in
    // the statement differs.
    if (nullTestFirst)
        Where(s, { IsNotNull(QStringLiteral("B.CalcAmount")), NotEq("B.CalcAmount", Text(QString())) });
    else
        Where(s, { NotEq("B.CalcAmount", Text(QString())), IsNotNull(QStringLiteral("B.CalcAmount")) });
    return s;
}

// The rows of the month's runs of one detail kind (bonus, director's fee)
// with the pay year of their detail row.
ISQLSelectClausePtr ToDateDetailRows(const QString& employees, const QString& type, const QString& table, int year, int month)
{
    // The columns must agree in number and order with the first select of ToDate_Remuneration, as
    // UNION ALL matches them by position. PayYear comes last for that reason.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.PIType", "B.PICode", "B.Employee", "B.Amount", "B.ContribAttr", "C.PayYear" })
        s->AddField(QLatin1String(column));
    // The transaction row carries the amount and the detail row the pay year. C.PayYear may differ
    // from R.PayYear, the year of the run that is being selected.
    s->AddFrom(Inner(TransOfRunsOf(employees, { Eq("R.PayYear", Int(year)), Eq("R.PayMonth", Int(month)) }), Placed(QStringLiteral("%s C"), table),
        And({ Eq("B.TransKey", "C.TransKey"), Eq(kRunTransType, Text(type)) })));
    return s;
}

} // namespace

// ---- Employees and master data ----

ISQLClausePtr TMY_Payroll_Loader_SQL_Employee::New(const TLoaderArgs& args)
{
    // The given table supplies just the codes and the order; the employee's data come from HR_EMP.
    // Hence the code is taken from A and the other columns from B to E.
    auto s = TSQLSelectClause::New();
    EmployeeColumns(s, QStringLiteral("A.Code"), u'B', u'C', u'D', u'E');
    // These are inner joins, so an employee whose wage type, contribution setting or payment
    // method is not found is missing from the result altogether.
    s->AddFrom(Inner(Inner(Inner(Inner(Placed(QStringLiteral("%s A"), LoaderArg::Table(args, 0)), Rel(QStringLiteral("HR_EMP B")), Eq("A.Code", "B.Code")),
                               Rel(QStringLiteral("HR_WA C")), Eq("B.WagesType", "C.Code")),
                         Rel(QStringLiteral("PR_Contrib D")), Eq("B.Contrib", "D.Code")),
        Rel(QStringLiteral("PR_PM E")), Eq("B.PaymentMethod", "E.Code")));
    s->AddOrderBy(QStringLiteral("A.Code"));
    return s;
}

namespace {
// The employees of the table as A, read first (a DISTINCT derived table), so
// that the engine takes each one's rows of the next relation through its
// index by employee: joined as it stands, the engine reads every row of that
// relation and looks each up among the employees, which a run over a batch
// of its employees at a time would do once a batch.
ISQLClausePtr EmployeesFirst(const QString& employees)
{
    // Named A with a column Code, so that the join condition A.Code = B.Code in FixedLines fits
    // this relation as well as the plain table.
    auto codes = TSQLSelectClause::New();
    codes->SetDistinct(true);
    codes->AddField(QStringLiteral("E.Code"));
    codes->AddFrom(Placed(QStringLiteral("%s E"), employees));
    return std::make_shared<TSQLDerivedRelation>(codes, QStringLiteral("A"));
}

// The fixed lines of the employees, by their keys within an employee. The
// children have no such order (within an employee, the order of the index
// by employee), so their statement stays as it stood.
ISQLSelectClausePtr FixedLines(const TLoaderArgs& args, const QString& table, std::initializer_list<const char*> columns, bool byAutoKey)
{
    // Columns are listed without an alias and get "B." here, since Code exists in both relations.
    auto s = TSQLSelectClause::New();
    for (const char* column : columns)
        s->AddField(QStringLiteral("B.") + QLatin1String(column));
    const QString employees = LoaderArg::Table(args, 0);
    // The plain table is joined as it stands, repeats included, while EmployeesFirst folds a
    // repeated code into one.
    s->AddFrom(Inner(byAutoKey ? EmployeesFirst(employees) : Placed(QStringLiteral("%s A"), employees), Rel(table + QStringLiteral(" B")),
        Eq("A.Code", "B.Code")));
    s->AddOrderBy(QStringLiteral("B.Code"));
    // AutoKey gives the lines of one employee a fixed order; by Code alone the engine may return
    // them in any order.
    if (byAutoKey)
        s->AddOrderBy(QStringLiteral("B.AutoKey"));
    return s;
}
} // namespace

// DateFrom and DateTo are returned but not tested here, so lines that lie outside the pay period
// come back as well and the reader must sort them out.
ISQLClausePtr TMY_Payroll_Loader_SQL_Allowance::New(const TLoaderArgs& args)
{
    return FixedLines(args, QStringLiteral("HR_EMP_AL"),
        { "Code", "Rate", "WorkUnit", "ContribAttr", "PICode", "Description", "AllowanceType", "TaxCode", "DateFrom", "DateTo" }, true);
}

// Differs from the allowances in its table and in the columns that only a deduction has; the join
// and the order are the same.
ISQLClausePtr TMY_Payroll_Loader_SQL_Deduction::New(const TLoaderArgs& args)
{
    return FixedLines(args, QStringLiteral("HR_EMP_DE"),
        { "Code", "PICode", "Description", "DeductionType", "DeductionAttr", "WorkUnit", "Rate", "ContribAttr", "DateFrom", "DateTo" }, true);
}

// Takes Amount where the other two line kinds take Rate and WorkUnit.
ISQLClausePtr TMY_Payroll_Loader_SQL_TaxBenefit::New(const TLoaderArgs& args)
{
    return FixedLines(args, QStringLiteral("HR_EMP_TB"),
        { "Code", "PICode", "Description", "Ref1", "Ref2", "Amount", "ContribAttr", "DateFrom", "DateTo" }, true);
}

// Passes false, so the rows are ordered by employee alone, although AutoKey is among the columns.
ISQLClausePtr TMY_Payroll_Loader_SQL_Child::New(const TLoaderArgs& args)
{
    return FixedLines(args, QStringLiteral("HR_EMP_CHILD"), { "AutoKey", "Code", "DOB", "Rate", "TaxCode" }, false);
}

// Needs no arguments: it reads the active allowance codes of the whole master, not those of
// certain employees.
ISQLClausePtr TMY_Payroll_Loader_SQL_Allowance_Master::New(const TLoaderArgs&)
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "Code", "Description", "AllowanceType", "ContribAttr" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Rel(QStringLiteral("PR_AL")));
    Where(s, { Eq("IsActive", Int(1)) });
    return s;
}

// Lists the employees who already have a month-end run in the given year and month. PT_INFO links
// an employee to his runs, so one who appears in no run of the month gives no row.
ISQLClausePtr TMY_Payroll_Loader_SQL_Employee_MonthEnd::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "A.Code", "C.PayYear", "C.PayMonth" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Inner(Inner(Placed(QStringLiteral("%s A"), LoaderArg::Table(args, 0)), Rel(QStringLiteral("PT_INFO B")), Eq("A.Code", "B.Employee")),
        Rel(QStringLiteral("PT_PROCESS C")), Eq("B.PRKey", "C.PRKey")));
    Where(s, { Eq("C.PayYear", Int(LoaderArg::Int(args, 1))), Eq("C.PayMonth", Int(LoaderArg::Int(args, 2))), Eq("C.IsMonthEnd", Int(1)) });
    s->AddOrderBy(QStringLiteral("A.Code"));
    return s;
}

// Finds later runs of the same month that hold any of the employees. Later means a greater PRKey
// than the fourth argument, so the run with that key is itself left out.
ISQLClausePtr TMY_Payroll_Loader_SQL_Employee_SameMonthProcess::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    // Two later runs with the same description count once for each employee.
    s->SetDistinct(true);
    s->AddField(QStringLiteral("A.Description1"));
    s->AddField(QStringLiteral("B.Employee"));
    s->AddFrom(Inner(Inner(Rel(QStringLiteral("PT_PROCESS A")), Rel(QStringLiteral("PT_INFO B")), Eq("A.PRKey", "B.PRKey")),
        Placed(QStringLiteral("%s C"), LoaderArg::Table(args, 0)), Eq("B.Employee", "C.Code")));
    Where(s, { Eq("A.PayYear", Int(LoaderArg::Int(args, 1))), Eq("A.PayMonth", Int(LoaderArg::Int(args, 2))),
                 std::make_shared<TSQLGreaterThanPredicate>(QStringLiteral("A.PRKey"), Int64(LoaderArg::Int64(args, 3))) });
    return s;
}

// ---- Pending items ----

ISQLClausePtr TMY_Payroll_Loader_SQL_Pending::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    // With one argument the whole table is read, with two only the rows of the employees in the
    // second. The pending table comes first here, whereas the other loaders that take an employee
    // table expect it at position 0.
    if (args.size() < 2) {
        s->AddAllFields();
        s->AddFrom(Placed(QStringLiteral("%s"), LoaderArg::Table(args, 0)));
        for (const char* column : { "Employee", "PIType", "TransKey" })
            s->AddOrderBy(QLatin1String(column));
        return s;
    }
    // Only the columns of the pending table, so that the result has the same shape as without an
    // employee table.
    s->AddField(QStringLiteral("A.*"));
    s->AddFrom(Inner(Placed(QStringLiteral("%s A"), LoaderArg::Table(args, 0)), Placed(QStringLiteral("%s B"), LoaderArg::Table(args, 1)),
        Eq("A.Employee", "B.Code")));
    // The same order as in the branch above, so a reader that works through the rows employee by
    // employee can take either.
    for (const char* column : { "A.Employee", "A.PIType", "A.TransKey" })
        s->AddOrderBy(QLatin1String(column));
    return s;
}

// Arguments 1 and 2 are the first and last posting date, both included.
ISQLClausePtr TMY_Payroll_Loader_SQL_Overtime::New(const TLoaderArgs& args)
{
    return PendingRecords(LoaderArg::Table(args, 0), QStringLiteral("PT_OT"), QStringLiteral("PT_Trans"), QStringLiteral("OT"),
        QStringLiteral("C.TransKey"), LoaderArg::Date(args, 1), LoaderArg::Date(args, 2));
}

ISQLClausePtr TMY_Payroll_Loader_SQL_UnpaidLeave::New(const TLoaderArgs& args)
{
    return PendingRecords(LoaderArg::Table(args, 0), QStringLiteral("PT_UL"), QStringLiteral("PT_Trans"), QStringLiteral("UL"),
        QStringLiteral("C.TransKey"), LoaderArg::Date(args, 1), LoaderArg::Date(args, 2));
}

// Tells an unmatched record by C.AutoKey, where the overtime and the unpaid leave use C.TransKey.
ISQLClausePtr TMY_Payroll_Loader_SQL_PaidLeave::New(const TLoaderArgs& args)
{
    return PendingRecords(LoaderArg::Table(args, 0), QStringLiteral("PT_PL"), QStringLiteral("PT_TRANS"), QStringLiteral("PL"),
        QStringLiteral("C.AutoKey"), LoaderArg::Date(args, 1), LoaderArg::Date(args, 2));
}

// Covers the whole overtime master whatever the employees of the run, and so reads no arguments. A
// code without a PayRate is left out.
ISQLClausePtr TMY_Payroll_Loader_SQL_Overtime_Script::New(const TLoaderArgs&)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.Code"));
    s->AddField(QStringLiteral("A.PayRate"));
    s->AddFrom(Rel(QStringLiteral("PR_OT A")));
    Where(s, { NotEq("A.PayRate", Text(QString())), IsNotNull(QStringLiteral("A.PayRate")) });
    return s;
}

// DISTINCT, so ten unpaid leave records of one type still give each leave group line once.
ISQLClausePtr TMY_Payroll_Loader_SQL_UnpaidLeave_Script::New(const TLoaderArgs&)
{
    return LeaveScripts(QStringLiteral("PT_UL"), true, false);
}

// Without DISTINCT a leave group line comes back once for each paid leave record of its type, so a
// reader has to accept equal rows.
ISQLClausePtr TMY_Payroll_Loader_SQL_PaidLeave_Script::New(const TLoaderArgs&)
{
    return LeaveScripts(QStringLiteral("PT_PL"), false, true);
}

ISQLClausePtr TMY_Payroll_Loader_SQL_TMS_ErrorRecords::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "A.AutoKey", "A.Employee", "A.TransDate" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Inner(Rel(QStringLiteral("TA_SUMMARY A")), Placed(QStringLiteral("%s B"), LoaderArg::Table(args, 0)), Eq("A.Employee", "B.Code")));
    // A day in error waits for its missing clock record: what was worked is
    // not known. Only a day whose error is a clock-out without a clock-in
    // (no minutes made) is left to the attendance review: it holds up no
    // month end. (The day's pairs with a clock-in or none, a clock-out or
    // none.)
    const auto pairs = [](bool clockIn, bool clockOut, bool negate) -> ISQLClausePtr {
        // Picks the test for one side of a pair: a time that is there or a time that is null.
        const auto side = [](const char* column, bool present) {
            return present ? IsNotNull(QLatin1String(column)) : IsNull(QLatin1String(column));
        };
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("1"));
        select->AddFrom(Rel(QStringLiteral("TA_LOG_PAIR P")));
        // A.Employee and A.TransDate belong to the outer statement, which ties the inner select to
        // the day being tested. The alias of TA_SUMMARY must therefore stay A.
        select->SetWhere(And({ Eq("P.Employee", "A.Employee"), Eq("P.TransDate", "A.TransDate"), side("P.AdjInTime", clockIn), side("P.AdjOutTime", clockOut) }));
        return std::make_shared<TSQLExistsPredicate>(select, negate);
    };
    // True for a day that has at least one clock-in without a clock-out.
    const ISQLClausePtr openClockIn = pairs(true, false, false);
    // The last argument negates: true for a day with no clock-out that lacks its clock-in.
    const ISQLClausePtr noLoneClockOut = pairs(false, true, true);
    // Either condition keeps the day. A day without any pairs passes by the second, a day with a
    // lone clock-out and an open clock-in by the first, and a day with only a lone clock-out by
    // neither. TransDate and ClockStatus carry no alias, so the employee table must not have
    // columns of those names.
    Where(s, { Between(QStringLiteral("TransDate"), LoaderArg::Date(args, 1), LoaderArg::Date(args, 2)), Eq("ClockStatus", Int(2)),
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { openClockIn, noLoneClockOut }) });
    return s;
}

// ---- To-date and year-to-date figures ----

ISQLClausePtr TMY_Payroll_Loader_SQL_Previous_Trans::New(const TLoaderArgs& args)
{
    // Sums what the month's other runs, those not marked as month end, have already paid, by
    // employee, item type and code. An item paid 200 in one run and 300 in another comes back as
    // one row of 500.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.Employee", "B.PIType", "B.PICode" })
        s->AddField(QLatin1String(column));
    s->AddField(Sum(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    s->AddFrom(TransOfRunsOf(LoaderArg::Table(args, 0),
        { Eq("R.PayYear", Int(LoaderArg::Int(args, 1))), Eq("R.PayMonth", Int(LoaderArg::Int(args, 2))), Eq("R.IsMonthEnd", Int(0)) }));
    // Must list the plain columns of the select again, as SQL demands of each column that is not
    // summed.
    for (const char* column : { "B.Employee", "B.PIType", "B.PICode" })
        s->AddGroupBy(QLatin1String(column));
    return s;
}

namespace {
ISQLClausePtr LessThan(const QString& column, int value)
{
    return std::make_shared<TSQLLessThanPredicate>(column, Int(value));
}

// The PT_TRANS rows B of the employees' runs of the year before the month.
ISQLClausePtr TransOfRuns(const TLoaderArgs& args)
{
    // The given month itself is excluded: month 6 reads months 1 to 5, and month 1 gives no rows
    // at all.
    return TransOfRunsOf(LoaderArg::Table(args, 0),
        { Eq("R.PayYear", Int(LoaderArg::Int(args, 1))), LessThan(QStringLiteral("R.PayMonth"), LoaderArg::Int(args, 2)) });
}

// The allowance rows B (PT_TRANS) and C (PT_AL) of the employees' runs that
// meet the conditions.
ISQLClausePtr AllowancesOfRuns(const TLoaderArgs& args, std::initializer_list<ISQLClausePtr> runConditions)
{
    // Matches on TransKey alone. The callers add the test for type AL, which keeps out a
    // transaction of another type that has the same key.
    return Inner(TransOfRunsOf(LoaderArg::Table(args, 0), runConditions), Rel(QStringLiteral("PT_AL C")), Eq("B.TransKey", "C.TransKey"));
}

// Includes the given month, unlike LessThan; the arrear loaders count up to and including it.
ISQLClausePtr AtMost(const QString& column, int value)
{
    return std::make_shared<TSQLLessThanOrEqualsPredicate>(column, Int(value));
}
} // namespace

ISQLClausePtr TMY_Payroll_Loader_SQL_YTD_Tax::New(const TLoaderArgs& args)
{
    // One row for each employee with at least one row of the listed types; an employee without any
    // is absent, which a reader must take as zeros.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("B.Employee"));
    YTDSums(s, QStringLiteral("B.PIType"), QStringLiteral("B.Amount"));
    s->AddFrom(TransOfRuns(args));
    Where(s, { std::make_shared<TSQLINPredicate>(kRunTransType, YTDTypes()) });
    s->AddGroupBy(QStringLiteral("B.Employee"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_YTD_Tax_Deduction::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("B.Employee"));
    s->AddField(QStringLiteral("B.PICode"));
    s->AddField(Sum(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    s->AddFrom(TransOfRuns(args));
    // Zakat is left out by its code, and because of the comparison so is a row whose PICode is
    // null.
    Where(s, { Eq(kRunTransType, Text(QStringLiteral("TD"))), NotEq("B.PICode", Text(QStringLiteral("ZAKAT"))) });
    s->AddGroupBy(QStringLiteral("B.Employee"));
    s->AddGroupBy(QStringLiteral("B.PICode"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_YTD_Allowance_TaxCode::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("B.Employee"));
    s->AddField(QStringLiteral("C.TaxCode"));
    s->AddField(Sum(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    // The same period as in TransOfRuns, written out again because AllowancesOfRuns takes its
    // conditions from the caller. A change to one must be made in the other.
    s->AddFrom(AllowancesOfRuns(args, { Eq("R.PayYear", Int(LoaderArg::Int(args, 1))), LessThan(QStringLiteral("R.PayMonth"), LoaderArg::Int(args, 2)) }));
    Where(s, { Eq(kRunTransType, Text(QStringLiteral("AL"))), NotEq("C.TaxCode", Text(QString())), IsNotNull(QStringLiteral("C.TaxCode")) });
    s->AddGroupBy(QStringLiteral("B.Employee"));
    s->AddGroupBy(QStringLiteral("C.TaxCode"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_Opening_Balance::New(const TLoaderArgs& args)
{
    // Opening balances belong to a year and not to a run, so there is no join with PT_PROCESS and
    // no limit by month. The rows are not summed: an employee has as many as there are items.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.Employee", "B.PIType", "B.PICode", "B.Amount" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Inner(Placed(QStringLiteral("%s A"), LoaderArg::Table(args, 0)), Rel(QStringLiteral("PT_TRANS_OB B")), Eq("A.Code", "B.Employee")));
    Where(s, { Eq("B.PayYear", Int(LoaderArg::Int(args, 1))) });
    s->AddOrderBy(QStringLiteral("B.Employee"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_Previous_Trans_Allowance_TaxCode::New(const TLoaderArgs& args)
{
    // Reads the month's runs other than month end. The amounts stay separate rows, because each
    // comes with its own ContribAttr, which a sum would lose.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.Employee", "B.Amount", "B.ContribAttr", "C.TaxCode" })
        s->AddField(QLatin1String(column));
    s->AddFrom(AllowancesOfRuns(args,
        { Eq("R.PayYear", Int(LoaderArg::Int(args, 1))), Eq("R.PayMonth", Int(LoaderArg::Int(args, 2))), Eq("R.IsMonthEnd", Int(0)) }));
    Where(s, { Eq(kRunTransType, Text(QStringLiteral("AL"))), NotEq("C.TaxCode", Text(QString())), IsNotNull(QStringLiteral("C.TaxCode")) });
    s->AddOrderBy(QStringLiteral("B.Employee"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_Previous_AutoTrans_TaxDeduction::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.Employee", "B.PICode", "B.Amount", "C.Attr" })
        s->AddField(QLatin1String(column));
    // The type is matched in the join together with TransKey, so only deductions of type TD meet
    // their row in PT_TD.
    s->AddFrom(Inner(TransOfRunsOf(LoaderArg::Table(args, 0),
                         { Eq("R.PayYear", Int(LoaderArg::Int(args, 1))), Eq("R.PayMonth", Int(LoaderArg::Int(args, 2))), Eq("R.IsMonthEnd", Int(0)) }),
        Rel(QStringLiteral("PT_TD C")), And({ Eq("B.TransKey", "C.TransKey"), Eq(kRunTransType, Text(QStringLiteral("TD"))) })));
    // Leaves out the deductions that are not marked AutoPost.
    Where(s, { Eq("C.AutoPost", Int(1)) });
    s->AddOrderBy(QStringLiteral("B.Employee"));
    return s;
}

// UNION ALL, not UNION: two equal items of one month (the same amount of the
// same code in two runs) are two payments and must both count.
ISQLClausePtr TMY_Payroll_Loader_SQL_ToDate_Remuneration::New(const TLoaderArgs& args)
{
    const QString employees = LoaderArg::Table(args, 0);
    const int year = LoaderArg::Int(args, 1), month = LoaderArg::Int(args, 2);
    auto r = TSQLSelectClause::New();
    for (const char* column : { "B.PIType", "B.PICode", "B.Employee", "B.Amount", "B.ContribAttr" })
        r->AddField(QLatin1String(column));
    // The detail selects bring a real PayYear in this place. The other kinds have none, and the
    // cast gives the null a type that the union can match with it.
    r->AddField(QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("PayYear"));
    // There is no test of IsMonthEnd, so every run of the month counts, the month end included.
    r->AddFrom(TransOfRunsOf(employees, { Eq("R.PayYear", Int(year)), Eq("R.PayMonth", Int(month)) }));
    // BO and DT are missing on purpose of the union: the two selects below add them with their pay
    // year, and listing them here would count them twice.
    Where(r, { std::make_shared<TSQLINPredicate>(kRunTransType, QStringList { "WA", "AL", "OT", "CO", "PL", "CP", "DE", "UL", "TB" }) });
    // The order is set on a select around the union, so that it applies to all three parts
    // together.
    auto outer = TSQLSelectClause::New();
    outer->AddAllFields();
    outer->AddFrom(Rel(QStringLiteral("T_RESULT")));
    outer->AddOrderBy(QStringLiteral("Employee"));
    // The pieces are written in the order in which they are added, so these calls follow the text
    // of the statement.
    auto w = std::make_shared<TSQLTextClauses>();
    w->Add(QStringLiteral("WITH T_RESULT AS ("));
    w->Add(r);
    w->Add(QStringLiteral("UNION ALL"));
    w->Add(ToDateDetailRows(employees, QStringLiteral("BO"), QStringLiteral("PT_BO"), year, month));
    w->Add(QStringLiteral("UNION ALL"));
    w->Add(ToDateDetailRows(employees, QStringLiteral("DT"), QStringLiteral("PT_DT"), year, month));
    w->Add(QStringLiteral(")"));
    w->Add(outer);
    return w;
}

// ---- One employee of a past year ----

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Employee::New(const TLoaderArgs& args)
{
    // Starts from HR_EMP itself, so the code and the employee columns share the alias A and no
    // employee table is needed. The result has the columns of the loader for many employees.
    auto s = TSQLSelectClause::New();
    EmployeeColumns(s, QStringLiteral("A.Code"), u'A', u'B', u'C', u'D');
    s->AddFrom(Inner(Inner(Inner(Rel(QStringLiteral("HR_EMP A")), Rel(QStringLiteral("HR_WA B")), Eq("A.WagesType", "B.Code")),
                         Rel(QStringLiteral("PR_Contrib C")), Eq("A.Contrib", "C.Code")),
        Rel(QStringLiteral("PR_PM D")), Eq("A.PaymentMethod", "D.Code")));
    // The code is passed as a value and not as text of the statement.
    Where(s, { Eq("A.Code", Text(LoaderArg::Text(args, 0))) });
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Child::New(const TLoaderArgs& args)
{
    // Reads the same columns as the loader for many employees, without a join because the code is
    // given directly.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "AutoKey", "Code", "DOB", "Rate", "TaxCode" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Rel(QStringLiteral("HR_EMP_CHILD")));
    Where(s, { Eq("Code", Text(LoaderArg::Text(args, 0))) });
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Opening_Balance::New(const TLoaderArgs& args)
{
    // No order is asked for, as all rows belong to one employee.
    auto s = TSQLSelectClause::New();
    for (const char* column : { "Employee", "PIType", "PICode", "Amount" })
        s->AddField(QLatin1String(column));
    s->AddFrom(Rel(QStringLiteral("PT_TRANS_OB")));
    Where(s, { Eq("Employee", Text(LoaderArg::Text(args, 0))), Eq("PayYear", Int(LoaderArg::Int(args, 1))) });
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.Employee"));
    YTDSums(s, QStringLiteral("A.PIType"), QStringLiteral("A.Amount"));
    s->AddFrom(Inner(Rel(QStringLiteral("PT_TRANS A")), Rel(QStringLiteral("PT_PROCESS B")), Eq("A.PRKey", "B.PRKey")));
    // The given month counts as well: month 12 takes in the whole year. PIType is read as a plain
    // column here and not through kRunTransType, and the employee is fixed by a value.
    Where(s, { std::make_shared<TSQLINPredicate>(QStringLiteral("A.PIType"), YTDTypes()), Eq("A.Employee", Text(LoaderArg::Text(args, 0))),
                 Eq("B.PayYear", Int(LoaderArg::Int(args, 1))), AtMost(QStringLiteral("B.PayMonth"), LoaderArg::Int(args, 2)) });
    s->AddGroupBy(QStringLiteral("A.Employee"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Tax_Deduction::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.Employee"));
    s->AddField(QStringLiteral("A.PICode"));
    s->AddField(Sum(QStringLiteral("A.Amount")), QStringLiteral("Amount"));
    s->AddFrom(Inner(Rel(QStringLiteral("PT_TRANS A")), Rel(QStringLiteral("PT_PROCESS B")), Eq("A.PRKey", "B.PRKey")));
    // As in the loader for many employees, TD without ZAKAT, but up to and including the given
    // month.
    Where(s, { Eq("A.PIType", Text(QStringLiteral("TD"))), NotEq("A.PICode", Text(QStringLiteral("ZAKAT"))),
                 Eq("A.Employee", Text(LoaderArg::Text(args, 0))), Eq("B.PayYear", Int(LoaderArg::Int(args, 1))),
                 AtMost(QStringLiteral("B.PayMonth"), LoaderArg::Int(args, 2)) });
    s->AddGroupBy(QStringLiteral("A.Employee"));
    s->AddGroupBy(QStringLiteral("A.PICode"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Arrear_YTD_Allowance_TaxCode::New(const TLoaderArgs& args)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.Employee"));
    s->AddField(QStringLiteral("B.TaxCode"));
    // The amount is that of the PT_AL row, not that of the transaction; the transaction only
    // supplies the employee, the type and the run.
    s->AddField(Sum(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    s->AddFrom(Inner(Inner(Rel(QStringLiteral("PT_TRANS A")), Rel(QStringLiteral("PT_AL B")), Eq("A.TransKey", "B.TransKey")),
        Rel(QStringLiteral("PT_PROCESS C")), Eq("A.PRKey", "C.PRKey")));
    Where(s, { Eq("A.PIType", Text(QStringLiteral("AL"))), NotEq("B.TaxCode", Text(QString())), IsNotNull(QStringLiteral("B.TaxCode")),
                 Eq("A.Employee", Text(LoaderArg::Text(args, 0))), Eq("C.PayYear", Int(LoaderArg::Int(args, 1))),
                 AtMost(QStringLiteral("C.PayMonth"), LoaderArg::Int(args, 2)) });
    s->AddGroupBy(QStringLiteral("A.Employee"));
    s->AddGroupBy(QStringLiteral("B.TaxCode"));
    return s;
}

ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_PT_Info::New(const TLoaderArgs& args)
{
    // Returns the employee's PT_INFO rows unsummed, one for each run before the given month, so
    // month 1 gives none.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.*"));
    s->AddFrom(Inner(Rel(QStringLiteral("PT_INFO A")), Rel(QStringLiteral("PT_PROCESS B")), Eq("A.PRKey", "B.PRKey")));
    Where(s, { Eq("A.Employee", Text(LoaderArg::Text(args, 0))), Eq("B.PayYear", Int(LoaderArg::Int(args, 1))),
                 LessThan(QStringLiteral("B.PayMonth"), LoaderArg::Int(args, 2)) });
    return s;
}

// Finds arrears that belong to a past year but were paid in a later one, with the PCB and EPF
// taken on each. The table and the item types come from the object's own methods.
ISQLClausePtr TMY_Payroll_Loader_SQL_SingleEmp_Arrear::New(const TLoaderArgs& args)
{
    const QString employee = LoaderArg::Text(args, 0);
    const int year = LoaderArg::Int(args, 1);
    // Year and month in one number that sorts by time: 2023 and 7 give 202307. Arguments 2 and 3
    // are the year and month reached, while argument 1 is the past year.
    const int currentPeriod = LoaderArg::Int(args, 2) * 100 + LoaderArg::Int(args, 3);
    const QString period = QStringLiteral("A.PayYear * 100 + A.PayMonth");
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("C.Amount"));
    s->AddField(QStringLiteral("C.ContribAttr"));
    // The arrear's transactions of the three types share one TransKey, and each sum picks its own
    // type out of them.
    s->AddField(SumFor(QStringLiteral("B.PIType"), GetPIType_PCB(), QStringLiteral("B.Amount")), QStringLiteral("PCBAmount"));
    s->AddField(SumFor(QStringLiteral("B.PIType"), GetPIType_EPF(), QStringLiteral("B.Amount")), QStringLiteral("EPFAmount"));
    s->AddFrom(Inner(Inner(Rel(QStringLiteral("PT_PROCESS A")), Rel(QStringLiteral("PT_TRANS B")), Eq("A.PRKey", "B.PRKey")),
        Placed(QStringLiteral("%s C"), CheckSQLIdentifier(GetTableName())),
        And({ Eq("B.TransKey", "C.TransKey"),
            std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), QStringList { GetPIType(), GetPIType_PCB(), GetPIType_EPF() }) })));
    // For the past year 2022 and a current period of 202307, the runs must lie above 202212 and at
    // or below 202307, which is January to July 2023. C.PayYear holds the year the arrear is for,
    // A.PayYear the year it was paid in.
    Where(s, { Eq("C.Employee", Text(employee)), Eq("C.PayYear", Int(year)),
                 std::make_shared<TSQLGreaterThanPredicate>(period, Int(year * 100 + 12)),
                 std::make_shared<TSQLLessThanOrEqualsPredicate>(period, Int(currentPeriod)), Eq("A.IsMonthEnd", Int(0)) });
    // TransKey is grouped by though it is not selected: two arrears with the same amount and
    // attributes would otherwise merge into one row.
    for (const char* column : { "C.TransKey", "C.Amount", "C.ContribAttr" })
        s->AddGroupBy(QLatin1String(column));
    return s;
}
