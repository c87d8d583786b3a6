/*
 * Supplies the building blocks of the monthly statutory returns and the base processors of two
 * families of them. For a contribution return, MonthSums reads the month's pay lines per employee,
 * NewContributionMain makes the empty result and AppendPositiveTotals fills it, taking names from
 * TEmployeeNames instead of a join. The processors turn the user's code lists into key tables in
 * DefineTables; Employees() and AddSelection() use these later, so DefineTables must come first.
 */
#include "Payroll.Statutory.DP.h"

#include <QtCore/QLocale>

#include "DB.FieldDefs.h"
#include "Payroll.Reach.h"

namespace StatutoryDP {

QString MonthTitle(int year, int month)
{
    // The range is tested first, so a month still at its default 0 gives an empty name: 0 and 2024
    // make " 2024", with the blank kept.
    const QString name = month >= 1 && month <= 12 ? QLocale().monthName(month, QLocale::ShortFormat) : QString();
    return QStringLiteral("%1 %2").arg(name).arg(year);
}

TFieldDef ColumnField(const TFieldDefs& table, const QString& column, const QString& name)
{
    const TFieldDef* d = FindFieldDef(table, column);
    if (!d)
        throw EDataProcessorError(QStringLiteral("Column %1 not found").arg(column));
    // Works on a copy, so the table's own definitions stay as they are. Required is cleared so
    // that a NOT NULL column does not force a value on the report's field.
    TFieldDef f = *d;
    f.Name = name;
    f.Required = false;
    return f;
}

// Makes one pass over the month's lines and spreads the types over columns. With 'HR' as a
// contribution and 'WH' as a base, an employee's lines of -10 and 1000 become one row of 10 and
// 1000.
ISQLSelectClausePtr MonthSums(int year, int month, const std::vector<TMonthSum>& sums)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee"));
    std::vector<IValuePtr> types;
    for (const auto& s : sums) {
        const QString type = QLatin1String(s.PIType);
        // A line of another type adds 0 to this column, so an employee who has only some of the
        // types reads 0, not null, in the others.
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(std::make_shared<TSQLSimpleCaseClause>(
                             std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(type)),
                             TSQLOperand(s.Contribution ? QStringLiteral("-B.Amount") : QStringLiteral("B.Amount")), TSQLOperand(QStringLiteral("0")))),
            QLatin1String(s.Alias));
        types.push_back(TValueString::New(type));
    }
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), "B.PRKey")));
    // The type and amount tests also decide who appears: an employee whose lines are all of other
    // types, or all 0, has no group and so no row.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)),
        std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), types),
        std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("B.Amount"), TValueCurrency::New(Currency())) }));
    select->AddGroupBy(QStringLiteral("B.Employee"));
    return select;
}

void MonthRange(int year, int month, TDateTime& first, TDateTime& last)
{
    // A month that names no calendar month would fail half-way in a date
    // routine; say which one it was instead.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw EDataProcessorError(QStringLiteral("%1/%2 is not a pay month").arg(year).arg(month));
    const QDate start(year, month, 1);
    first = TDateTime::FromDate(start);
    // Counted from the first day, hence the 1 taken off: February 2024 has 29 days, and 1 February
    // plus 28 is the 29th. Leap years need no case of their own.
    last = TDateTime::FromDate(start.addDays(start.daysInMonth() - 1));
}

} // namespace StatutoryDP

namespace StatutoryDP {

namespace {
// Used both when names are stored and when they are looked up, so "E01" and "E01  " meet under one
// key. Blanks in front still count, and a code of blanks alone becomes the empty key.
QString CodeKey(const QString& code)
{
    qsizetype n = code.size();
    while (n > 0 && code[n - 1] == u' ')
        --n;
    return code.left(n);
}
} // namespace

// Copies the names, so later changes to the dataset are not seen. If two codes differ only in
// trailing blanks, the later row's name wins. The walk moves the dataset's own cursor, which is
// left on the first row.
TEmployeeNames::TEmployeeNames(const IMemDataSetPtr& employees)
{
    const auto code = employees->FieldByName(QStringLiteral("Code"));
    const auto name = employees->FieldByName(QStringLiteral("Name"));
    FNames.reserve(employees->RecordCount());
    for (employees->First(); !employees->Eof(); employees->Next())
        FNames.insert(CodeKey(code->AsString()), name->AsString());
    employees->First();
}

// The pointer leads into the hash and is valid only as long as this object lives. Null means no
// record, which differs from a record whose name is empty.
const QString* TEmployeeNames::Find(const QString& code) const
{
    const auto it = FNames.constFind(CodeKey(code));
    return it == FNames.constEnd() ? nullptr : &*it;
}

// On true the new row is still open: the caller sets the remaining fields and posts it. The name
// is looked up before Append, so an unknown code leaves no half-made row behind.
bool AppendEmployeeRow(const IMemDataSetPtr& main, const TEmployeeNames& names, const QString& code)
{
    const QString* name = names.Find(code);
    if (!name)
        return false;
    main->Append();
    main->SetValue(0, code);
    main->SetValue(1, *name);
    return true;
}

} // namespace StatutoryDP

namespace StatutoryDP {

// Field order matters to the callers that write by position: Employee is 0, Name is 1, and the
// amounts follow from 2 in the order given.
IMemDataSetPtr NewContributionMain(const IDBConnectionPtr& connection, const std::vector<const char*>& amounts)
{
    const TFieldDefs trans = connection->GetFieldDefs(QStringLiteral("PT_TRANS"));
    const TFieldDefs emp = connection->GetFieldDefs(QStringLiteral("HR_EMP"));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(ColumnField(trans, QStringLiteral("Employee"), QStringLiteral("Employee")));
    main->AddField(ColumnField(emp, QStringLiteral("Name"), QStringLiteral("Name")));
    for (const char* a : amounts)
        main->AddField(ColumnField(trans, QStringLiteral("Amount"), QLatin1String(a)));
    return main;
}

// Writes fields 2 to 5 by number, so main must have been made with four amounts in the order
// employee's, employer's, total, remuneration. The three names given are the aliases of the read's
// columns.
void AppendPositiveTotals(const IMemDataSetPtr& main, IDS& read, const TEmployeeNames& names, const char* employee, const char* employer,
    const char* remuneration)
{
    const auto code = read.FieldByName(QStringLiteral("Employee"));
    const auto ee = read.FieldByName(QLatin1String(employee));
    const auto er = read.FieldByName(QLatin1String(employer));
    const auto base = read.FieldByName(QLatin1String(remuneration));
    for (read.First(); !read.Eof(); read.Next()) {
        // The sum decides, not either part: 0 and 25.50 give a row with a total of 25.50, while 30
        // and -30 cancel out and give none, whatever the remuneration.
        const Currency total = ee->AsCurrency() + er->AsCurrency();
        if (total <= Currency())
            continue;
        if (!AppendEmployeeRow(main, names, code->AsString()))
            continue;
        main->SetValue(2, ee->AsCurrency());
        main->SetValue(3, er->AsCurrency());
        main->SetValue(4, total);
        main->SetValue(5, base->AsCurrency());
        main->Post();
    }
}

} // namespace StatutoryDP

TDBReach TDP_StatutoryMonthSchedule::Reach() const
{
    // The two tables named are those MonthSums joins.
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS") });
}

void TDP_StatutoryMonthSchedule::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("PaymentMethod"), TValueString::New());
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_StatutoryMonthSchedule::GetTitle()
{
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_StatutoryMonthSchedule::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // T_Employee is set anew on each call, so a list chosen earlier does not carry over to a
    // request without one.
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // An empty list chooses everybody and needs no table.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
}

// Needs DefineTables to have run: before that T_Employee is empty, which reads as everybody.
IMemDataSetPtr TDP_StatutoryMonthSchedule::Employees(const IDBConnectionPtr& connection) const
{
    return TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Employee);
}

void TDP_SubmissionParameters::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    PublishParams();
}

namespace {

// Ties one list parameter to the table its codes come from, the employee column it narrows and the
// alias its key table gets in the select.
struct TSOCSOFormList {
    const char* Parameter;
    const char* Table;
    const char* Column;
    const char* Alias;
};
constexpr TSOCSOFormList kSOCSOFormLists[] = { { "Employee", "HR_EMP", "A.Code", "B" }, { "Branch", "HR_BRANCH", "A.Branch", "C" },
    { "Department", "HR_DEPARTMENT", "A.Department", "D" }, { "Group", "HR_GROUP", "A.HRGroup", "E" },
    { "Category", "HR_CATEGORY", "A.Category", "F" }, { "Project", "HR_PROJECT", "A.Project", "G" }, { "Job", "HR_JOB", "A.Job", "H" },
    { "Task", "HR_TASK", "A.Task", "I" } };

} // namespace

namespace StatutoryDP {

// True when the column shares a set bit with the value: for bit 4, a column of 6 gives 4 and
// passes, while 3 gives 0 and does not.
ISQLClausePtr BitIsOn(const QString& column, int bit)
{
    // The column is this unit's own text and the bit one of its constants.
    return std::make_shared<TSQLTextClause>(QStringLiteral("BIN_AND(%1, %2) <> 0").arg(column).arg(bit));
}

} // namespace StatutoryDP

TDBReach TDP_SOCSO_EmployeeForm::Reach() const
{
    return PayrollRecordWhole();
}

void TDP_SOCSO_EmployeeForm::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const auto& l : kSOCSOFormLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
    // The defaults of 0 name no month, and MonthRange refuses them, so the caller has to set both.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_SOCSO_EmployeeForm::GetTitle()
{
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_SOCSO_EmployeeForm::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // Without this, a second run would add its key tables to those of the first and narrow by
    // both.
    FKeyTables.clear();
    for (int i = 0; i < int(std::size(kSOCSOFormLists)); ++i) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(kSOCSOFormLists[i].Parameter));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(i, NewKeyTable(connection, QLatin1String(kSOCSOFormLists[i].Table), codes));
    }
}

// Expects the employee table under the alias A. If only "Branch" names codes, a single filter is
// added, matching A.Branch to Code in the key table aliased C; with no codes at all the select
// stays as it was.
void TDP_SOCSO_EmployeeForm::AddSelection(const ISQLSelectClausePtr& select) const
{
    for (const auto& [i, table] : FKeyTables) {
        const auto& l = kSOCSOFormLists[i];
        select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + QLatin1String(l.Alias), QLatin1String(l.Column), QStringLiteral("Code")));
    }
}

void TDP_SOCSO_EmployeeForm::MonthRange(TDateTime& first, TDateTime& last)
{
    // The qualified name is needed: inside the class, a plain MonthRange would find this method
    // and not the namespace's function. Its error for an impossible month passes through to the
    // caller.
    StatutoryDP::MonthRange(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")), first, last);
}

// The dataset handed in needs a "Name" field to sort by and a "Nationality" field holding the
// country's code, which the link matches to "Code".
void TDP_SOCSO_EmployeeForm::PublishForm(const IMemDataSetPtr& main)
{
    main->Sort(QStringLiteral("Name"));
    const IMemDataSetPtr nationality = DPNationality();
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(nationality, GetMainDataSource(), QStringLiteral("Nationality"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Nationality"), nationality);
}
