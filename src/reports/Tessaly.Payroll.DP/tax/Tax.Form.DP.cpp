/*
 * Does the shared work of the yearly tax forms: it picks the employees, sums their pay lines into
 * boxes, and builds and publishes one row per employee. SelectEmployees fills T_Emp, Pump writes
 * box sums to T_Trans, and Pivot turns those into a row per employee with a column per box. Detail
 * sets linked to the pivot then follow its current row, and FillMain copies row by row, letting
 * CompleteRow add what the details supply. Tables must be defined before they are filled, and
 * details opened before FillMain, which releases them at its end.
 */
#include "Tax.Form.DP.h"

#include <QtCore/QSet>
#include <algorithm>
#include <optional>

#include "DB.FieldDefs.h"
#include "App.Clock.h"
#include "Exact.h"
#include "Options.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.Pivot.h"
#include "Payroll.Reach.h"
#include "SQL.Clauses.h"
#include "Payroll.WorkTables.h"

// Passes entries whose DeductionType is not 2, and the next test those where it is 2. An entry
// with a null DeductionType passes neither, so it counts in no box that uses one of the two.
const TTaxFormEntryTest kTaxFormDeductionNotZakat { "PT_DE", "DeductionType", false, 2 };
const TTaxFormEntryTest kTaxFormDeductionZakat { "PT_DE", "DeductionType", true, 2 };
// Names no column because the last flag switches to a fixed test on PayYear and Arrear. For the
// year 2022, an entry of PayYear 2021 passes with Arrear 0 and fails with Arrear 1; one of PayYear
// 2022 passes either way. The failing ones are what PumpArrearKind collects.
const TTaxFormEntryTest kTaxFormBonusOfYear { "PT_BO", nullptr, true, 0, true };
const TTaxFormEntryTest kTaxFormDirectorFeeOfYear { "PT_DT", nullptr, true, 0, true };

namespace {

template <class T, class... A>
std::shared_ptr<T> TaxFormClause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

// Column carries the alias A because SelectEmployees hands it to the filter as it stands.
struct TTaxFormList {
    const char* Param;
    const char* Table;
    const char* Column; // of HR_EMP A
};
// The lists in their order; the key tables take the aliases B .. I in it.
constexpr TTaxFormList kTaxFormLists[] = {
    { "Employee", "HR_EMP", "A.Code" },
    { "Branch", "HR_BRANCH", "A.Branch" },
    { "Department", "HR_DEPARTMENT", "A.Department" },
    { "Group", "HR_GROUP", "A.HRGroup" },
    { "Category", "HR_CATEGORY", "A.Category" },
    { "Project", "HR_PROJECT", "A.Project" },
    { "Job", "HR_JOB", "A.Job" },
    { "Task", "HR_TASK", "A.Task" },
};

// PumpArrears writes this label into the arrears table and OpenArrears compares against it to put
// these rows first, so both must use the same constant. The statement casts it to 20 characters,
// which a longer label would not fit.
const QString kTaxFormDirectorFees = QStringLiteral("Director Fees");
const QString kTaxFormBonus = QStringLiteral("Bonus");

QStringList TaxFormTexts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}

} // namespace

// Adds the reach of the tax category processor because RunTaxCategory executes it as part of the
// form's run.
TDBReach TDP_TaxForm::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_INFO_CHILD"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_TRANS_OB"), QStringLiteral("PT_AL"), QStringLiteral("PT_DE"), QStringLiteral("PT_BO"), QStringLiteral("PT_DT"), QStringLiteral("HR_EMP_CHILD") }).Add(ReachOf(QStringLiteral("Payroll.Yearly.TaxCategory.DP")));
}

// FillMain also uses this title to say which form lacks a field.
QString TDP_TaxForm::GetTitle() { return QString::number(GetParams().AsInteger(QStringLiteral("Year"))); }

// A form may call its "Group" list by another name. The same groupParam has to be given to
// DefineKeyTables, which looks the parameter up by it.
void TDP_TaxForm::AddSelectionParams(TDataProcessorParams& params, const QString& groupParam)
{
    for (const auto& l : kTaxFormLists)
        params.Add(QLatin1String(l.Param) == QLatin1String("Group") ? groupParam : QString::fromLatin1(l.Param), TValueList::New());
}

void TDP_TaxForm::DefineKeyTables(const IDBConnectionPtr& connection, const QString& groupParam)
{
    FKeyTables.clear();
    // A list that names no code narrows nothing (SelectEmployees passes it
    // over), so it has no table: each cost a definition and a drop.
    for (const auto& l : kTaxFormLists) {
        const QString param = QLatin1String(l.Param) == QLatin1String("Group") ? groupParam : QString::fromLatin1(l.Param);
        // Even a list without codes gets an entry, with an empty table name, because
        // SelectEmployees pairs FKeyTables with kTaxFormLists by position. Leaving one out would
        // filter the later lists on the wrong column.
        FKeyTables.emplace_back(
            param, GetParams().AsCodes(param).isEmpty() ? QString() : NewKeyTable(connection, QString::fromLatin1(l.Table), GetParams().Get(param)));
    }
}

// Remembers which optional columns the form wants, so that SelectEmployees fills exactly those.
// Pivot reads the names from T_Emp, so a form that uses it needs withName.
void TDP_TaxForm::DefineEmployeeTable(const IDBConnectionPtr& connection, bool withName, bool withDates)
{
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
    // An answer cached by EmployeesToRead belongs to the old contents of the table.
    FEmployeesToRead.reset();
    FEmployeeNames = withName;
    FEmployeeDates = withDates;
}

// Holds rows of employee, box and amount. Several rows may share an employee and box, as when two
// rules feed one box; Pivot adds them up.
void TDP_TaxForm::DefineBoxTable(const IDBConnectionPtr& connection)
{
    T_Trans = TempTable().Take(connection, PayrollWork::TaxFormBoxes);
}

// Runs the category processor and takes over the name of its result table. The optional parameters
// are set only when asked for, which leaves that processor's own defaults in force otherwise.
void TDP_TaxForm::RunTaxCategory(const IDataProcessorBrokerPtr& broker, int year, bool allMonths, const QString& employees)
{
    FDP_TaxCategory = NewDataProcessor(QStringLiteral("Payroll.Yearly.TaxCategory.DP"));
    FDP_TaxCategory->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
    if (allMonths)
        FDP_TaxCategory->GetParams().Set(QStringLiteral("AllMonths"), TValueBoolean::New(true));
    if (!employees.isEmpty())
        FDP_TaxCategory->GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(employees));
    FDP_TaxCategory->Execute(broker);
    // Can be read only after Execute. OpenCategoryDetails builds its statements on T_Info, so it
    // has to come later than this method.
    T_Info = FDP_TaxCategory->GetParams().AsString(QStringLiteral("T_Info"));
}

// Copies the chosen employees from HR_EMP to T_Emp in one statement. The lists are applied one
// after another, and extra may then add clauses of the form's own to the same select.
void TDP_TaxForm::SelectEmployees(const IDBConnectionPtr& connection, const std::function<void(const ISQLSelectClausePtr&)>& extra)
{
    const bool withName = FEmployeeNames;
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code"));
    if (withName)
        select->AddField(QStringLiteral("A.Name"));
    if (FEmployeeDates)
        select->AddField(QStringLiteral("A.JoinDate")).AddField(QStringLiteral("A.ResignDate")).AddField(QStringLiteral("A.ResignAttr"));
    select->AddFrom(TaxFormClause<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    char alias = 'B';
    // The alias moves on even when a list is skipped, so each list keeps its letter: Branch is C
    // and Job is H whether or not the others have codes. Clauses added by extra must keep clear of
    // A to I.
    for (size_t i = 0; i < FKeyTables.size() && i < std::size(kTaxFormLists); ++i, ++alias) {
        const auto& [param, table] = FKeyTables[i];
        if (GetParams().AsCodes(param).isEmpty())
            continue;
        select->Accept(TVisitor_SQLClause_Filter::New(QStringLiteral("%1 %2").arg(table).arg(QChar(alias)), QString::fromLatin1(kTaxFormLists[i].Column),
            QStringLiteral("Code")));
    }
    if (extra)
        extra(select);
    // The insert columns follow the order of the selected fields above, under the same two flags.
    // Changing one side alone would put values in the wrong columns.
    const auto insert = TaxFormClause<TSQLInsertClause>(T_Emp);
    insert->AddColumn(QStringLiteral("Code"));
    if (withName)
        insert->AddColumn(QStringLiteral("Name"));
    if (FEmployeeDates)
        insert->AddColumn(QStringLiteral("JoinDate")).AddColumn(QStringLiteral("ResignDate")).AddColumn(QStringLiteral("ResignAttr"));
    insert->SetSelect(select);
    connection->Execute(insert);
    // T_Emp has just changed, so whether it holds everyone must be counted again.
    FEmployeesToRead.reset();
}

void TDP_TaxForm::Pump(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules, int lastMonth)
{
    // Many rules that read the pay lines alone are worked out together from
    // one read of the year's lines grouped by employee, type, code and
    // ContribAttr: a statement per rule read the year's lines of its types
    // again for every box. The read costs about as much as six or seven of
    // those statements, so a few rules keep theirs. The rules that join one
    // entry table are worked out from one read of that table's lines when
    // there are two or more (a statement each cost about as much as the
    // read). Every rule of a table by month and type keeps its statement
    // (the read would give twelve times the rows). T_Trans gets the rows
    // the statements would give: one per rule and employee that has a line,
    // its sum.
    constexpr size_t kRulesReadTogether = 8;
    // Holds pointers into rules, which therefore has to stay unchanged until the last read is
    // done.
    const TRulesByEntry split = RulesByEntry(rules);
    const auto& [together, byEntry] = split;
    // Prepared at the first sum and then reused, so a year without matching lines prepares
    // nothing.
    IDBStatementPtr insert;
    const auto add = [&](const TTaxFormRuleSum& sum) {
        if (!insert)
            insert = connection->Prepare(QStringLiteral("INSERT INTO %1 (Employee, Col, Amount) VALUES (?, ?, ?)").arg(CheckSQLIdentifier(T_Trans)));
        // A rule whose lines had only null amounts still gets its row, with a null amount, as SUM
        // would give it.
        insert->Execute({ sum.Employee, QString::fromLatin1(sum.Rule.Box), sum.Amount ? TVariant(*sum.Amount) : TVariant() });
    };
    // Two rules on PT_DE share one read of that table's lines, while a single rule on PT_BO goes
    // through its own statement.
    for (const auto& [table, ofTable] : byEntry)
        if (ofTable.size() < 2)
            Pump(connection, year, *ofTable.front(), lastMonth);
        else
            ReadRules(connection, year, ofTable, lastMonth, table, false, add);
    // Seven rules without an entry table run as seven statements; the eighth tips them into one
    // shared read.
    if (together.size() < kRulesReadTogether) {
        for (const TTaxFormBoxRule* rule : together)
            Pump(connection, year, *rule, lastMonth);
        return;
    }
    ReadRules(connection, year, together, lastMonth, QString(), false, add);
}

// Splits the rules into those on pay lines alone and those that join an entry table, grouped by
// table. The result points at the caller's rules and must not outlive them.
TDP_TaxForm::TRulesByEntry TDP_TaxForm::RulesByEntry(const TTaxFormBoxRules& rules)
{
    TRulesByEntry split;
    for (const auto& rule : rules) {
        if (!rule.Entry.Table) {
            split.first.push_back(&rule);
            continue;
        }
        const QString table = QString::fromLatin1(rule.Entry.Table);
        // Compared as text, since two equal names may be different character pointers. A linear
        // search is enough for a handful of tables and keeps them in the order of their first
        // rule.
        auto it = std::find_if(split.second.begin(), split.second.end(), [&](const auto& e) { return e.first == table; });
        if (it == split.second.end())
            it = split.second.insert(split.second.end(), { table, {} });
        it->second.push_back(&rule);
    }
    return split;
}

// Hands the sums to the caller instead of writing T_Trans, and covers the whole year, as a last
// month of 0 sets no limit. The passes run one after another, so an employee's sums come back in
// separate stretches, one per entry table, and the caller cannot expect them together.
void TDP_TaxForm::SumByMonthAndType(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules,
    const std::function<void(const TTaxFormRuleSum&)>& add)
{
    const TRulesByEntry split = RulesByEntry(rules);
    if (!split.first.empty())
        ReadRules(connection, year, split.first, 0, QString(), true, add);
    for (const auto& [table, ofTable] : split.second)
        ReadRules(connection, year, ofTable, 0, table, true, add);
}

// Works out many rules from one grouped read by testing each row against each rule in memory. It
// must give the same sums as the single-rule Pump, so a condition changed there has to be changed
// here too. T_Emp must be filled beforehand, because membership of the run is checked against a
// set read from it.
void TDP_TaxForm::ReadRules(const IDBConnectionPtr& connection, int year, const std::vector<const TTaxFormBoxRule*>& together, int lastMonth,
    const QString& entryTable, bool byMonthAndType, const std::function<void(const TTaxFormRuleSum&)>& add)
{
    QSet<QString> types, employees;
    for (const TTaxFormBoxRule* rule : together)
        for (const char* t : rule->PITypes)
            types.insert(QString::fromLatin1(t));
    for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT Code FROM %1").arg(CheckSQLIdentifier(T_Emp))); !rows->Eof(); rows->Next())
        employees.insert(rows->Field(0)->AsString());

    // The entry's columns the rules test, after the line's four.
    const bool joined = !entryTable.isEmpty();
    // Collected without repeats, as each column becomes a grouping and a doubled one would add a
    // field for nothing.
    QStringList entryColumns;
    for (const TTaxFormBoxRule* rule : together) {
        if (!joined)
            break;
        // The year-or-arrear test needs two columns and has no column name of its own to check.
        const QStringList columns = rule->Entry.OfYearOrNotArrear ? QStringList { QStringLiteral("PayYear"), QStringLiteral("Arrear") }
                                                                  : QStringList { CheckSQLIdentifier(QString::fromLatin1(rule->Entry.Column)) };
        for (const QString& c : columns)
            if (!entryColumns.contains(c))
                entryColumns << c;
    }

    // Without an entry table and by employee alone: every line of the year,
    // neither narrowed by type nor joined to T_Emp (both cost the engine
    // more per line than the rows they save). With one, or by month and
    // type (twelve times the rows): the lines of the rules' types (that
    // have an entry there). Grouped and ordered by employee (and month and
    // type), so that one employee's sums (of a month and type) are held at
    // a time.
    const auto select = TSQLSelectClause::New();
    // By month and type, by code only when a rule tests it: an item type
    // of many codes gives a row a month for each.
    const bool byCode = !byMonthAndType || std::any_of(together.begin(), together.end(), [](const TTaxFormBoxRule* r) { return !r->PICodes.empty(); });
    // This list is used for the selected fields, for the grouping and for finding fields by
    // position. By month and type with no code and no entry, the order is Employee 0, PayMonth 1,
    // PIType 2, ContribAttr 3, and the amount follows at 4.
    QStringList groups { QStringLiteral("B.Employee") };
    if (byMonthAndType)
        groups << QStringLiteral("A.PayMonth");
    groups << QStringLiteral("B.PIType");
    if (byCode)
        groups << QStringLiteral("B.PICode");
    // Kept apart because rules test single bits of it: lines with different bits summed together
    // could no longer be told apart.
    groups << QStringLiteral("B.ContribAttr");
    for (const QString& c : entryColumns)
        groups << QStringLiteral("D.") + c;
    for (const QString& g : groups)
        select->AddField(g);
    select->AddField(TaxFormClause<TSQLField_Aggregate_Sum>(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    ISQLClausePtr from = TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        TaxFormClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), TaxFormClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    if (joined)
        from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(entryTable) }),
            TaxFormClause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"));
    select->AddFrom(from);
    const auto where = TaxFormClause<TSQLAndBooleanExpr>();
    where->Add(TaxFormClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    if (lastMonth > 0)
        where->Add(TaxFormClause<TSQLLessThanOrEqualsPredicate>("A.PayMonth", TValueInteger::New(lastMonth)));
    // When the types are not narrowed here, the loop below passes over the rows of other types
    // itself.
    if (joined || byMonthAndType) {
        QStringList list(types.begin(), types.end());
        // The order of a hash set is not fixed; sorting gives the statement the same text from run
        // to run.
        list.sort();
        where->Add(TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PIType"), list));
    }
    select->SetWhere(where);
    for (const QString& g : groups)
        select->AddGroupBy(g);
    // The loop gives out an employee's sums as soon as the code changes, so rows of one employee
    // must arrive together. Otherwise a rule would be reported twice for him.
    select->AddOrderBy(QStringLiteral("B.Employee"));
    if (byMonthAndType)
        select->AddOrderBy(QStringLiteral("A.PayMonth")).AddOrderBy(QStringLiteral("B.PIType"));

    // One employee's (month's and type's) sum of each rule that has a line,
    // null while only null amounts were met, as SUM gives it.
    QString current, currentType;
    int currentMonth = 0;
    // The sums and the met flags are separate because a rule may have lines yet no amount: it is
    // then reported with an empty sum, while a rule without lines is not reported at all.
    std::vector<std::optional<Currency>> sums(together.size());
    std::vector<bool> met(together.size());
    // Reports the rules that had a line since the last call and clears them for the next employee,
    // month or type. Calling it with nothing gathered is harmless, which covers the first row.
    const auto flush = [&] {
        for (size_t r = 0; r < together.size(); ++r)
            if (met[r]) {
                add({ current, *together[r], currentMonth, currentType, sums[r] });
                met[r] = false;
                sums[r].reset();
            }
    };
    const auto in = [](const std::vector<const char*>& list, const QString& v) {
        return std::any_of(list.begin(), list.end(), [&](const char* x) { return v == QLatin1String(x); });
    };
    const IDSPtr rows = connection->Open(select);
    // Gives no field for a column that was not grouped, as PayMonth in a plain read. Those
    // pointers may be used only under the condition that added the column.
    const auto column = [&](const QString& group) { return groups.contains(group) ? rows->Field(int(groups.indexOf(group))) : nullptr; };
    const auto entryAt = [&](const QString& c) { return column(QStringLiteral("D.") + c); };
    const IDSFieldPtr employee = rows->Field(0), month = column(QStringLiteral("A.PayMonth")), type = column(QStringLiteral("B.PIType")),
                      code = column(QStringLiteral("B.PICode")), attr = column(QStringLiteral("B.ContribAttr")), amount = rows->Field(int(groups.size()));
    // The test of the rule's entry, as the statement's condition: a null
    // column passes neither = nor <>.
    const auto entryPasses = [&](const TTaxFormBoxRule& rule) {
        if (!joined)
            return true;
        if (rule.Entry.OfYearOrNotArrear) {
            const IDSFieldPtr ofYear = entryAt(QStringLiteral("PayYear")), arrear = entryAt(QStringLiteral("Arrear"));
            // Either half is enough: an entry of another year still counts when it is not marked
            // as an arrear.
            return (!ofYear->IsNull() && ofYear->AsInteger() == year) || (!arrear->IsNull() && arrear->AsInteger() == 0);
        }
        const IDSFieldPtr value = entryAt(CheckSQLIdentifier(QString::fromLatin1(rule.Entry.Column)));
        // The outer comparison turns the test round when Equal is false. With a rule value of 2
        // and Equal false, an entry of 3 gives false == false and passes, and an entry of 2 gives
        // true == false and fails.
        return !value->IsNull() && (value->AsInteger() == rule.Entry.Value) == rule.Entry.Equal;
    };
    for (; !rows->Eof(); rows->Next()) {
        const QString t = type->AsString();
        if (!types.contains(t))
            continue;
        // The old employee's sums go out before current changes, since flush labels them with
        // current.
        if (const QString e = employee->AsString(); e != current) {
            flush();
            current = e;
        }
        if (byMonthAndType)
            if (const int m = month->AsInteger(); m != currentMonth || t != currentType) {
                flush();
                currentMonth = m;
                currentType = t;
            }
        // Rows are read for employees outside the run as well; a rule takes those only when it is
        // marked AnyEmployee.
        const bool ofRun = employees.contains(current);
        const QString c = code ? code->AsString() : QString();
        const int bits = attr->AsInteger();
        for (size_t r = 0; r < together.size(); ++r) {
            const TTaxFormBoxRule& rule = *together[r];
            // A row has to pass the employee, type, code, bit and entry tests. One matching bit of
            // ContribBits is enough, and an empty code list or a bit mask of 0 tests nothing. One
            // row may count for several rules.
            if ((!ofRun && !rule.AnyEmployee) || !in(rule.PITypes, t) || (!rule.PICodes.empty() && !in(rule.PICodes, c))
                || (rule.ContribBits != 0 && (bits & rule.ContribBits) == 0) || !entryPasses(rule))
                continue;
            met[r] = true;
            // The first amount starts from zero: lines of 100 and 50 give 150, or -150 for a
            // negated rule. A null amount changes nothing, so it neither starts nor resets a sum.
            if (!amount->IsNull())
                sums[r] = rule.Negate ? sums[r].value_or(Currency()) - amount->AsCurrency() : sums[r].value_or(Currency()) + amount->AsCurrency();
        }
    }
    // No later row pushes out the last employee's sums.
    flush();
}

// Lets the database work out one rule and insert the result straight into T_Trans, one row per
// employee who has a matching line. An employee without one gets no row, which Pivot shows as
// zero.
void TDP_TaxForm::Pump(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule, int lastMonth)
{
    // The box name is this program's own identifier, written as a literal so
    // the inserted text needs no cast.
    const QString box = CheckSQLIdentifier(QString::fromLatin1(rule.Box));
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee"));
    select->AddField(QStringLiteral("'%1'").arg(box), QStringLiteral("Col"))
        .AddField(TaxFormClause<TSQLField_Aggregate_Sum>(QString::fromLatin1(rule.Negate ? "-B.Amount" : "B.Amount")), QStringLiteral("Amount"));

    ISQLClausePtr from = TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        TaxFormClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), TaxFormClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    // An inner join, so a pay line without an entry in that table is not counted.
    if (rule.Entry.Table)
        from = TaxFormClause<TSQLInnerJoinClause>(from,
            TaxFormClause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(QString::fromLatin1(rule.Entry.Table)) }),
            TaxFormClause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"));
    // A rule for any employee skips this join and may write rows for people outside T_Emp. Pivot
    // leaves those out, as it joins T_Emp itself.
    if (!rule.AnyEmployee)
        from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
            TaxFormClause<TSQLEqualsPredicate>("B.Employee", "C.Code"));
    select->AddFrom(from);

    const auto where = TaxFormClause<TSQLAndBooleanExpr>();
    where->Add(TaxFormClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    // A limit of 0 means the whole year; 6 would take months 1 to 6.
    if (lastMonth > 0)
        where->Add(TaxFormClause<TSQLLessThanOrEqualsPredicate>("A.PayMonth", TValueInteger::New(lastMonth)));
    where->Add(TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PIType"), TaxFormTexts(rule.PITypes)));
    if (!rule.PICodes.empty())
        where->Add(TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PICode"), TaxFormTexts(rule.PICodes)));
    if (rule.ContribBits != 0)
        where->Add(TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), rule.ContribBits));
    // Built as one OR expression inside the AND, so the alternative applies to the entry alone and
    // not to the year, type and code conditions.
    if (rule.Entry.Table && rule.Entry.OfYearOrNotArrear) {
        where->Add(TaxFormClause<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            TaxFormClause<TSQLEqualsPredicate>("D.PayYear", TValueInteger::New(year)), TaxFormClause<TSQLEqualsPredicate>("D.Arrear", TValueInteger::New(0)) }));
    } else if (rule.Entry.Table) {
        const QString column = QStringLiteral("D.") + CheckSQLIdentifier(QString::fromLatin1(rule.Entry.Column));
        if (rule.Entry.Equal)
            where->Add(TaxFormClause<TSQLEqualsPredicate>(column, TValueInteger::New(rule.Entry.Value)));
        else
            where->Add(TaxFormClause<TSQLNotEqualsPredicate>(column, TValueInteger::New(rule.Entry.Value)));
    }
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee"));

    const auto insert = TaxFormClause<TSQLInsertClause>(T_Trans);
    insert->AddColumn(QStringLiteral("Employee"));
    insert->AddColumn(QStringLiteral("Col")).AddColumn(QStringLiteral("Amount"));
    insert->SetSelect(select);
    connection->Execute(insert);
}

// Brings employees with a stored form of the year into T_Trans by rows that carry no box and no
// amount. It looks at the rows already in T_Trans, so it belongs after the pumps.
void TDP_TaxForm::PumpStoredFormEmployees(const IDBConnectionPtr& connection, int year, const QString& table, const QString& yearColumn)
{
    const auto rows = TSQLSelectClause::New();
    rows->AddField(QStringLiteral("1")).AddFrom(TaxFormClause<TSQLTableClause>(QStringLiteral("%s"), QStringList { T_Trans }));
    rows->SetWhere(TaxFormClause<TSQLEqualsPredicate>(QStringLiteral("%1.Employee").arg(T_Trans), "A.Employee"));

    const auto select = TSQLSelectClause::New();
    // With a null box, Pivot still makes a row for the employee but books no amount, so the boxes
    // start at zero and the stored form can then fill them.
    select->AddField(QStringLiteral("A.Employee")).AddField(QStringLiteral("NULL")).AddField(QStringLiteral("NULL"));
    select->AddFrom(TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { CheckSQLIdentifier(table) }),
        TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>("A.Employee", "B.Code")));
    select->SetWhere(TaxFormClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        TaxFormClause<TSQLEqualsPredicate>(QStringLiteral("A.") + CheckSQLIdentifier(yearColumn), TValueInteger::New(year)),
        TaxFormClause<TSQLExistsPredicate>(rows, true) }));

    const auto insert = TaxFormClause<TSQLInsertClause>(T_Trans);
    insert->AddColumn(QStringLiteral("Employee")).AddColumn(QStringLiteral("Col")).AddColumn(QStringLiteral("Amount"));
    insert->SetSelect(select);
    connection->Execute(insert);
}

// Gives one row per employee of T_Emp who has a row in T_Trans, with the boxes in the order asked
// for. Rows of 100 and 50 in one box come out as 150. A box that is in T_Trans but not in the list
// is left out without notice.
IMemDataSetPtr TDP_TaxForm::Pivot(const IDBConnectionPtr& connection, const QStringList& boxes)
{
    // The database adds up each employee's rows of a box; the cross table
    // puts the sums in their columns.
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Employee")).AddField(QStringLiteral("B.Name")).AddField(QStringLiteral("A.Col"));
    select->AddField(TaxFormClause<TSQLField_Aggregate_Sum>("A.Amount"), QStringLiteral("Amount"));
    select->AddFrom(TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Trans }),
        TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>("A.Employee", "B.Code")));
    select->AddGroupBy(QStringLiteral("A.Employee")).AddGroupBy(QStringLiteral("B.Name")).AddGroupBy(QStringLiteral("A.Col"));

    TPivotTable<Currency> table;
    std::vector<std::pair<QString, TVariant>> people; // code, name
    for (const IDSPtr rows = connection->Open(select); !rows->Eof(); rows->Next()) {
        const QString employee = rows->Field(0)->AsString();
        const int group = table.Group({ employee });
        // A group number equal to the count so far means a new employee, whose name is noted once.
        // The statement sets no order, so rows of one employee need not be adjacent.
        if (size_t(group) == people.size())
            people.emplace_back(employee, rows->Field(1)->AsVariant());
        // The row of an employee with no box ends here; the employee is already in people and
        // keeps a pivot row.
        if (!rows->Field(2)->IsNull())
            table.Add(group, { rows->Field(2)->AsString(), QString() }, rows->Field(3)->IsNull() ? Currency() : rows->Field(3)->AsCurrency());
    }

    const IMemDataSetPtr pivot = NewPivot(connection, boxes, T_Trans);
    for (size_t g = 0; g < people.size(); ++g) {
        pivot->Append();
        pivot->SetValue(0, TVariant(people[g].first));
        pivot->SetValue(1, people[g].second);
        for (int b = 0; b < boxes.size(); ++b) {
            // The empty second part of the key has to match the one used when adding, or no cell
            // is found.
            const Currency* sum = table.Cell(int(g), { boxes[b], QString() });
            pivot->SetValue(2 + b, TVariant(sum ? *sum : Currency()));
        }
        pivot->Post();
    }
    pivot->First();
    return pivot;
}

// Fixes the layout Pivot writes by position: Employee at 0, Name at 1 and the first box at 2. A
// column added before the boxes would shift them.
IMemDataSetPtr TDP_TaxForm::NewPivot(const IDBConnectionPtr& connection, const QStringList& boxes, const QString& employeeTable)
{
    const PayrollReturnsDP::TAmountShape amount = PayrollReturnsDP::AmountShape(connection);
    const IMemDataSetPtr pivot = TMemDataSet::New(QStringLiteral("Pivot"));
    pivot->AddField(PayrollReturnsDP::ColumnDef(connection, employeeTable, QStringLiteral("Employee")));
    pivot->AddField(PayrollReturnsDP::ColumnDef(connection, T_Emp, QStringLiteral("Name")));
    for (const QString& box : boxes) {
        // The boxes take precision and scale from the database's amounts, so sums keep their
        // decimals.
        TFieldDef d = NewFieldDef(box, TFieldType::Decimal, 0, amount.Scale);
        d.Precision = amount.Precision;
        pivot->AddField(d);
    }
    return pivot;
}

// Opens the four sets the category methods read, linked to the pivot so that they show the current
// employee. RunTaxCategory must have run, as two of the statements join its table T_Info.
void TDP_TaxForm::OpenCategoryDetails(const IDBConnectionPtr& connection, const IDataSourcePtr& pivot)
{
    // A table (alias A) joined to the run's employees (alias B) on its
    // employee column.
    const auto ofEmployees = [&](const QString& table, const QStringList& fields, const char* column) {
        const auto select = TSQLSelectClause::New();
        for (const QString& f : fields)
            select->AddField(f);
        select->AddFrom(TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { table }),
            TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>(column, "B.Code")));
        return select;
    };
    FCategoryOfYear = OpenDetail(connection, ofEmployees(T_Info, { "A.Employee", "A.TaxCategory" }, "A.Employee"), pivot, "Employee");

    // Counts the child rows of the run that T_Info names for the employee. Matching both run and
    // employee keeps children of his other runs out. Someone without children gets no row, which
    // CategoryOfYear reads as 0.
    const auto children = TSQLSelectClause::New();
    children->AddField(QStringLiteral("A.Employee")).AddField(TaxFormClause<TSQLField_Aggregate_Count>("A.AutoKey"), QStringLiteral("Total"));
    children->AddFrom(TaxFormClause<TSQLInnerJoinClause>(
        TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("PT_INFO_CHILD A")),
            TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Info }),
            TaxFormClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                TaxFormClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"), TaxFormClause<TSQLEqualsPredicate>("A.Employee", "B.Employee") })),
        TaxFormClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>("B.Employee", "C.Code")));
    children->AddGroupBy(QStringLiteral("A.Employee"));
    FCategoryRunChildren = OpenDetail(connection, children, pivot, "Employee");

    // These two tables call the employee "Code", so the link pairs the pivot's Employee with Code.
    FCategoryEmployee = OpenDetail(connection,
        ofEmployees(QStringLiteral("HR_EMP"), { "A.Code", "A.Gender", "A.MaritalStatus", "A.SpouseWorking", "A.TaxCategory" }, "A.Code"), pivot, "Code");
    FCategoryChildren =
        OpenDetail(connection, ofEmployees(QStringLiteral("HR_EMP_CHILD"), { "A.Code", "A.DOB", "A.Rate", "A.TaxCode" }, "A.Code"), pivot, "Code");
}

void TDP_TaxForm::OpenParticulars(const IDBConnectionPtr& connection, const IDataSourcePtr& pivot)
{
    const auto select = TSQLSelectClause::New();
    for (const char* f : { "A.Code", "A.Name", "A.JobTitle", "A.NewIC", "A.OldIC", "A.Passport", "A.EPFNo", "A.SOCSONo", "A.TaxNo", "A.TaxBranch",
             "A.EASerialNo", "A.JoinDate", "A.ResignDate", "A.Department" })
        select->AddField(QLatin1String(f));
    select->AddField(QStringLiteral("D.Description"), QStringLiteral("DepartmentName"));
    // The department is an outer join: an employee without one, or with a code that has no
    // department row, still gets his particulars, with an empty department name.
    select->AddFrom(TaxFormClause<TSQLLeftOuterJoinClause>(
        TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("HR_EMP A")),
            TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>("A.Code", "B.Code")),
        TaxFormClause<TSQLTableClause>(QStringLiteral("HR_DEPARTMENT D")), TaxFormClause<TSQLEqualsPredicate>("A.Department", "D.Code")));
    FParticulars = OpenDetail(connection, select, pivot, QStringLiteral("Code"));
    FProfile = TDataProcessorProfile::New(connection);
}

// Fills the descriptive boxes of the row being edited from the employee, the profile, the dates or
// today. It needs OpenParticulars first and the pivot on the right row, and must run while
// FillMain still holds the details.
void TDP_TaxForm::FillParticulars(const IMemDataSetPtr& main, const TTaxFormParticulars& particulars, int year) const
{
    // Leaves the row as it is when the particulars were not opened or the current employee has
    // none.
    if (!FParticulars || FParticulars->Eof())
        return;
    // A missing column name, an unknown field, a null and a blank text all come out as an empty
    // string, so the cases below need one test only.
    const auto text = [](IDS& ds, const char* column) {
        const IDSFieldPtr f = column ? ds.FindField(QLatin1String(column)) : nullptr;
        return f && !f->IsNull() ? f->AsString().trimmed() : QString();
    };
    const auto date = [&](const char* column) {
        const IDSFieldPtr f = FParticulars->FindField(QLatin1String(column));
        return f && !f->IsNull() ? f->AsDateTime().ToDate() : QDate();
    };
    const QDate first(year, 1, 1), last(year, 12, 31);
    // A box named again is filled from its next source when the first left
    // it empty.
    QSet<QString> filled;
    for (const TTaxFormParticular& p : particulars) {
        const IDSFieldPtr box = main->FindField(QLatin1String(p.Box));
        // A box this layout does not have is passed over, so one list of particulars can serve
        // several layouts.
        if (!box || filled.contains(box->FieldName()))
            continue;
        TVariant value;
        switch (p.From) {
        case TTaxFormParticular::TFrom::Employee:
            if (const QString t = text(*FParticulars, p.Column); !t.isEmpty())
                value = TVariant(t);
            break;
        case TTaxFormParticular::TFrom::Profile:
            if (const QString t = FProfile ? text(*FProfile, p.Column) : QString(); !t.isEmpty())
                value = TVariant(t);
            break;
        case TTaxFormParticular::TFrom::Joined:
            // The boxes of the dates are for who did not work the whole year.
            if (const QDate d = date("JoinDate"); d.isValid() && d > first && d <= last)
                value = TVariant(TDateTime::FromDate(d));
            break;
        case TTaxFormParticular::TFrom::Left:
            // The mirror case: leaving on 31 December leaves the box empty, leaving on 30 December
            // or on 1 January fills it.
            if (const QDate d = date("ResignDate"); d.isValid() && d >= first && d < last)
                value = TVariant(TDateTime::FromDate(d));
            break;
        case TTaxFormParticular::TFrom::Fund:
            // Depends on an amount in the same row, so that amount must be set before the
            // particulars are filled. An empty or zero amount leaves the box empty.
            if (const IDSFieldPtr amount = main->FindField(QLatin1String(p.Column)); amount && !amount->IsNull() && amount->AsCurrency() != Currency())
                value = TVariant(QStringLiteral("KWSP"));
            break;
        case TTaxFormParticular::TFrom::EmployerAddress: {
            if (!FProfile)
                break;
            QStringList parts;
            for (const char* c : { "Address1", "Address2", "Address3", "Address4" })
                if (const QString t = text(*FProfile, c); !t.isEmpty())
                    parts << t;
            // Postcode and city form one part without a comma between them. The trim removes the
            // blank left over when one is missing, and with both missing the part is dropped.
            const QString town = QStringLiteral("%1 %2").arg(text(*FProfile, "PostCode"), text(*FProfile, "City")).trimmed();
            if (!town.isEmpty())
                parts << town;
            if (const QString t = text(*FProfile, "State"); !t.isEmpty())
                parts << t;
            if (!parts.isEmpty())
                value = TVariant(parts.join(QStringLiteral(", ")));
            break;
        }
        case TTaxFormParticular::TFrom::Department:
            // A department with a default code counts as no department, so its name is not shown.
            if (const QString t = text(*FParticulars, "DepartmentName"); !t.isEmpty() && !IsDefaultCode(text(*FParticulars, "Department")))
                value = TVariant(t);
            break;
        case TTaxFormParticular::TFrom::Today:
            value = TVariant(TAppClock::Today());
            break;
        }
        // The box is not marked as filled here, which is what lets a later entry for the same box
        // try its own source.
        if (value.IsNull())
            continue;
        // A text box gets the date in the display format, while a date box keeps the date value.
        // This comes before the length check, so the written date is cut as well if the box is too
        // short.
        if (box->DataType() == TFieldType::String && (p.From == TTaxFormParticular::TFrom::Joined || p.From == TTaxFormParticular::TFrom::Left
                                                         || p.From == TTaxFormParticular::TFrom::Today))
            value = TVariant(value.AsDateTime().ToDate().toString(TDisplayFormat::Date()));
        // A text longer than its box keeps what the box holds.
        if (box->DataType() == TFieldType::String && box->Def().Size > 0 && value.AsString().size() > box->Def().Size)
            value = TVariant(value.AsString().left(box->Def().Size));
        main->SetValue(QLatin1String(p.Box), value);
        filled.insert(box->FieldName());
    }
}

// Gives the category and the number of children for the pivot's current row. An empty category
// means the year has none on record, and CurrentCategory then looks further.
std::pair<QString, int> TDP_TaxForm::CategoryOfYear() const
{
    const QString category = FCategoryOfYear->Eof() ? QString() : FCategoryOfYear->FieldByName(QStringLiteral("TaxCategory"))->AsString().trimmed();
    return { category, FCategoryRunChildren->Eof() ? 0 : FCategoryRunChildren->FieldByName(QStringLiteral("Total"))->AsInteger() };
}

// Tries three sources in turn: the year's own category, the one on the employee's record, and at
// last one worked out from the personal data. The child count comes from the same source as the
// category, so the two agree.
std::pair<QString, int> TDP_TaxForm::CurrentCategory(const TTaxCategoryResolver& resolver) const
{
    if (auto ofYear = CategoryOfYear(); !ofYear.first.isEmpty())
        return ofYear;
    QString category;
    const QString own = FCategoryEmployee->Eof() ? QString() : FCategoryEmployee->FieldByName(QStringLiteral("TaxCategory"))->AsString().trimmed();
    if (!own.isEmpty())
        // Children counted as a whole number: a share of 1.5 is a second child.
        return { own, int(Exact(TPCBCategory::ChildrenOf(own)).ToInt64(TRoundingMode::Ceiling)) };
    const TChildArray onFile = TTaxCategoryResolver::ChildrenOf(*FCategoryChildren);
    // Without an employee row there is no status to go by, so the resolver gets blanks and the
    // children on file alone.
    category = FCategoryEmployee->Eof() ? resolver.CategoryOf(QString(), QString(), onFile, false)
                                        : resolver.CategoryOf(*FCategoryEmployee, *FCategoryChildren);
    // Counts just the children the resolver accepts, which may be fewer than those on file.
    return { category, int(resolver.QualifyingChildren(onFile).size()) };
}

// Employee and Name take their shape from the pivot, and the rest comes from the form's layout of
// the year, so FillMain can copy by name.
IMemDataSetPtr TDP_TaxForm::NewLayoutMain(const IDS& pivot, const TPayrollFormCatalog& form, int year)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const QString& name : { QStringLiteral("Employee"), QStringLiteral("Name") }) {
        TFieldDef d = pivot.FieldByName(name)->Def();
        // Lets a row be posted with one of these two fields null.
        d.Required = false;
        main->AddField(d);
    }
    main->AddFields(form.LayoutFields(year));
    return main;
}

// Copies the pivot into the form's rows. Columns are matched by name once, before the loop, and by
// position after that.
void TDP_TaxForm::FillMain(const IMemDataSetPtr& main, IDS& pivot, const QStringList& pivotOnly)
{
    std::vector<std::pair<int, int>> columns; // pivot column, main field
    const QStringList names = main->FieldNames();
    for (int i = 0; i < pivot.FieldCount(); ++i) {
        const QString name = pivot.Field(i)->FieldName();
        if (pivotOnly.contains(name, Qt::CaseInsensitive))
            continue;
        const auto it = std::find_if(names.begin(), names.end(), [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
        // A computed box the form has no field for stops the run, as its amounts would otherwise
        // vanish unnoticed. Helper columns meant to stay behind have to be named in pivotOnly.
        if (it == names.end())
            throw EDataProcessorError(QStringLiteral("The form of %1 has no field %2").arg(GetTitle(), name));
        columns.emplace_back(i, int(it - names.begin()));
    }
    // Stepping through the pivot also moves the detail sets linked to it, so CompleteRow finds the
    // data of the employee whose row is being written.
    for (pivot.First(); !pivot.Eof(); pivot.Next()) {
        main->Append();
        for (const auto& [from, to] : columns)
            main->SetValue(to, pivot.Field(from)->AsVariant());
        // Called after the copied amounts are in and before the row is posted, so it can read them
        // and still change the row.
        CompleteRow(main);
        main->Post();
    }
    main->First();
    // The details are of no use once the rows are written. Methods that read them, such as
    // CategoryOfYear, do not test for null and must be called from CompleteRow, not after this
    // point.
    for (IMemDataSetPtr* details : { &FCategoryOfYear, &FCategoryRunChildren, &FCategoryEmployee, &FCategoryChildren, &FParticulars, &FYearExemptions, &FYearReliefs })
        details->reset();
}

// The base adds nothing to a row; a form overrides this for boxes that do not come from the pivot.
void TDP_TaxForm::CompleteRow(const IMemDataSetPtr&) {}

// Tells the reading methods whether they need to narrow by employee: an empty name stands for
// everyone. With 1,000 employees on file, 1,000 selected gives an empty name and 999 gives T_Emp.
QString TDP_TaxForm::EmployeesToRead(const IDBConnectionPtr& connection)
{
    // The optional keeps "not counted yet" apart from the empty name, which is a valid answer.
    // RDB$DATABASE is Firebird's one-row table, used here to fetch two counts in one statement.
    if (!FEmployeesToRead) {
        // T_Emp's codes come from HR_EMP, so as many codes are all of them.
        const IDSPtr counts = connection->Open(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1), (SELECT COUNT(*) FROM HR_EMP) FROM RDB$DATABASE")
                                                   .arg(CheckSQLIdentifier(T_Emp)));
        FEmployeesToRead = counts->Field(0)->AsInt64() == counts->Field(1)->AsInt64() ? QString() : T_Emp;
    }
    return *FEmployeesToRead;
}

void TDP_TaxForm::OpenExemptionsAndReliefs(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& pivot)
{
    // A run of every employee reads the year's lines by its runs, without
    // the key table: reaching them employee by employee through it cost the
    // reliefs 95 ms more of the engine at 1,000 employees, the exemptions
    // 20 ms. Lines of an employee no longer on file give rows no pivot row
    // follows.
    const QString employees = EmployeesToRead(connection);
    // Both sets are linked by employee, so while FillMain runs they hold the totals of the current
    // row's employee.
    FYearExemptions = TTaxExemptionDB::GetTotalsAsMemDS(connection, year, employees);
    LinkDetail(FYearExemptions, pivot, QStringLiteral("Employee"), QStringLiteral("Employee"));
    FYearReliefs = TTaxReliefDB::GetTotalsAsMemDS(connection, year, employees);
    LinkDetail(FYearReliefs, pivot, QStringLiteral("Employee"), QStringLiteral("Employee"));
}

// Adds up one field over the rows, for one code or, with an empty code, for all of them. On a
// linked set that means the current employee's rows. The cursor is left at the end, and the code
// given must have no blanks around it, as only the row's side is trimmed.
Currency TDP_TaxForm::SumOf(IDS& rows, const QString& field, const QString& code)
{
    Currency sum;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (code.isEmpty() || rows.FieldByName(QStringLiteral("Code"))->AsString().trimmed() == code)
            sum += rows.FieldByName(field)->AsCurrency();
    return sum;
}

// Copies the result into memory before linking it, so the query need not stay open while the pivot
// moves. The select must return the field named in detailField, or there is nothing to link on.
IMemDataSetPtr TDP_TaxForm::OpenDetail(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select, const IDataSourcePtr& master,
    const QString& detailField)
{
    const IMemDataSetPtr ds = TMemDataSet::New();
    ds->CopyFrom(*connection->Open(select));
    LinkDetail(ds, master, QStringLiteral("Employee"), detailField);
    return ds;
}

// Lists what a box is made of, summed by employee and description. It uses the rule's types, codes
// and bits, but neither its entry test nor its sign: amounts stay as in PT_TRANS, and the whole
// year is read.
IMemDataSetPtr TDP_TaxForm::OpenDescriptions(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule, const char* entryTable,
    bool withTaxCode, const IDataSourcePtr& master)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("D.Description"));
    if (withTaxCode)
        select->AddField(QStringLiteral("D.TaxCode"));
    select->AddField(TaxFormClause<TSQLField_Aggregate_Sum>(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
    ISQLClausePtr from = TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        TaxFormClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), TaxFormClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(QString::fromLatin1(entryTable)) }),
        TaxFormClause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"));
    // A run of every employee joins no key table (30 ms of EA's allowances
    // at 1,000 employees); rows of an employee no longer on file have no
    // pivot row to follow.
    if (const QString employees = EmployeesToRead(connection); !employees.isEmpty())
        from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { employees }),
            TaxFormClause<TSQLEqualsPredicate>("B.Employee", "C.Code"));
    select->AddFrom(from);
    const auto where = TaxFormClause<TSQLAndBooleanExpr>();
    where->Add(TaxFormClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    where->Add(TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PIType"), TaxFormTexts(rule.PITypes)));
    if (!rule.PICodes.empty())
        where->Add(TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PICode"), TaxFormTexts(rule.PICodes)));
    if (rule.ContribBits != 0)
        where->Add(TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), rule.ContribBits));
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee")).AddGroupBy(QStringLiteral("D.Description"));
    // With the tax code selected it must be grouped too, so one description under two tax codes
    // gives two rows.
    if (withTaxCode)
        select->AddGroupBy(QStringLiteral("D.TaxCode"));
    // The items in the order of their words, whatever order the lines came.
    select->AddOrderBy(QStringLiteral("B.Employee")).AddOrderBy(QStringLiteral("D.Description"));
    return OpenDetail(connection, select, master, QStringLiteral("Employee"));
}

// Writes the accepted descriptions into a text box as one list. Repeated words appear once: "Car",
// "Phone" and "Car" give "Car, Phone".
void TDP_TaxForm::NameItems(const IMemDataSetPtr& main, const char* box, IDS& items, const std::function<bool(IDS& item)>& named)
{
    const IDSFieldPtr field = main->FindField(QLatin1String(box));
    // A box that already has a value keeps it, and one the layout does not have is skipped.
    if (!field || !field->IsNull())
        return;
    QStringList words;
    for (items.First(); !items.Eof(); items.Next()) {
        const QString description = items.FieldByName(QStringLiteral("Description"))->AsString().trimmed();
        // The callback is asked about the current row and must not move the cursor. It comes last,
        // so blank and already listed descriptions never reach it.
        if (!description.isEmpty() && !words.contains(description) && named(items))
            words << description;
    }
    // Cut to the size of the box, or to 100 characters when its definition gives none.
    if (!words.isEmpty())
        main->SetValue(QLatin1String(box), TVariant(words.join(QStringLiteral(", ")).left(field->Def().Size > 0 ? field->Def().Size : 100)));
}

// Reads the saved forms of the year for the run's employees, linked to the master so that
// ApplyStoredForm gets the one of the current row. The form's YearParam serves as the name of the
// year column too.
IMemDataSetPtr TDP_TaxForm::OpenStoredForms(const IDBConnectionPtr& connection, int year, const TPayrollFormCatalog& form, const QString& table,
    const IDataSourcePtr& master)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Employee")).AddField(QStringLiteral("A.") + CheckSQLIdentifier(QString::fromLatin1(form.Column)));
    select->AddFrom(TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { CheckSQLIdentifier(table) }),
        TaxFormClause<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), TaxFormClause<TSQLEqualsPredicate>("A.Employee", "B.Code")));
    select->SetWhere(TaxFormClause<TSQLEqualsPredicate>(QStringLiteral("A.") + CheckSQLIdentifier(QString::fromLatin1(form.YearParam)), TValueInteger::New(year)));
    return OpenDetail(connection, select, master, QStringLiteral("Employee"));
}

// Lays the saved entries over the row being edited. It has to run after the computed boxes are
// set, or they would overwrite what was entered by hand.
void TDP_TaxForm::ApplyStoredForm(const IMemDataSetPtr& main, IDS& storedForms, const TPayrollFormCatalog& form, const QString& employee)
{
    if (storedForms.Eof())
        return;
    const IDSFieldPtr blob = storedForms.FieldByName(QString::fromLatin1(form.Column));
    if (blob->IsNull())
        return;
    TPayrollCatalogXML catalog;
    // The error is raised again with the employee's code, as the loader's own message cannot say
    // whose form it was.
    try {
        catalog = TPayrollCatalogXML::Load(blob->AsVariant().AsBytes());
    } catch (const Exception& e) {
        throw EDataProcessorError(QStringLiteral("The stored form of employee %1 cannot be read (%2)").arg(employee, e.Message()));
    }
    const TFieldDefs defs = main->FieldDefs();
    // A box the clerk filled in replaces the computed figure; one whose value
    // the box cannot hold stops the run, as printing the computed figure in
    // its place would hand the tax office a number nobody chose. A name no
    // box of this layout has (a box of another year's form) is passed over.
    const auto refuse = [&](const QString& box, const QString& text, const QString& why) {
        throw EDataProcessorError(QStringLiteral("The stored form of employee %1 holds \"%2\" in box %3, which the box cannot hold%4. "
                                                 "Correct the box in the employee's form.")
                                      .arg(employee, text, box, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
    };
    for (const auto& [name, text] : catalog.Entries) {
        // An empty entry means nothing was entered, so the computed figure stays.
        if (text.isEmpty())
            continue;
        const TFieldDef* def = FindFieldDef(defs, name);
        if (!def)
            continue;
        TVariant value;
        // Text that does not convert to the box's type is refused here; a value that converts but
        // is rejected by the field is caught below, with the field's reason added.
        if (!TPayrollCatalogXML::TextValue(text, *def, value))
            refuse(def->Name, text, QString());
        try {
            main->SetValue(def->Name, value);
        } catch (const Exception& e) {
            refuse(def->Name, text, e.Message());
        }
    }
}

void TDP_TaxForm::DefineArrearTable(const IDBConnectionPtr& connection)
{
    T_Arrear = TempTable().Take(connection, PayrollWork::TaxFormArrears);
}

// Runs once for director's fees and once for bonuses, each with its own entry table and its three
// pay item types in the order payment, EPF, PCB.
void TDP_TaxForm::PumpArrears(const IDBConnectionPtr& connection, int year)
{
    PumpArrearKind(connection, year, QStringLiteral("PT_DT"), kTaxFormDirectorFees, { "DT", "ED", "PD" });
    PumpArrearKind(connection, year, QStringLiteral("PT_BO"), kTaxFormBonus, { "BO", "EB", "PB" });
}

// Inserts one row per employee and earlier year. In a 2022 run, a fee of 5,000 for 2020 with 550
// EPF and 300 PCB becomes a single row for 2020 with those three amounts.
void TDP_TaxForm::PumpArrearKind(const IDBConnectionPtr& connection, int year, const QString& entryTable, const QString& label,
    const QStringList& piTypes)
{
    // piTypes: the payment, its employee EPF and its PCB.
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("D.PayYear"));
    // The label is this program's own text.
    select->AddField(QStringLiteral("CAST('%1' AS VARCHAR(20))").arg(label), QStringLiteral("PIType"));
    const QStringList sums { QStringLiteral("Amount"), QStringLiteral("EPFAmount"), QStringLiteral("PCBAmount") };
    // The position in piTypes decides the column, so swapping two types in the caller would swap
    // their amounts. Each line falls into one sum and adds 0 to the others.
    for (int i = 0; i < sums.size(); ++i)
        select->AddField(QStringLiteral("SUM(CASE B.PIType WHEN '%1' THEN B.Amount ELSE 0 END)").arg(CheckSQLIdentifier(piTypes[i])), sums[i]);
    ISQLClausePtr from = TaxFormClause<TSQLInnerJoinClause>(TaxFormClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        TaxFormClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), TaxFormClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    // Payment, EPF and PCB lines are found through the same TransKey as the entry, which is how
    // they come together in one row.
    from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(entryTable) }),
        TaxFormClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            TaxFormClause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"), TaxFormClause<TSQLINPredicate>(QStringLiteral("B.PIType"), piTypes) }));
    from = TaxFormClause<TSQLInnerJoinClause>(from, TaxFormClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        TaxFormClause<TSQLEqualsPredicate>("D.Employee", "C.Code"));
    select->AddFrom(from);
    // Takes payments made in the year for an earlier year and marked as arrears. These are entries
    // that the OfYearOrNotArrear test turns down, so an amount does not count both as current pay
    // and as an arrear. The tax bits are tested on the entry, not on the pay line.
    select->SetWhere(TaxFormClause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        TaxFormClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)),
        TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("D.ContribAttr"), kTaxFormTaxBits),
        TaxFormClause<TSQLLessThanPredicate>("D.PayYear", TValueInteger::New(year)),
        TaxFormClause<TSQLEqualsPredicate>("D.Arrear", TValueInteger::New(1)) }));
    select->AddGroupBy(QStringLiteral("B.Employee")).AddGroupBy(QStringLiteral("D.PayYear"));

    const auto insert = TaxFormClause<TSQLInsertClause>(T_Arrear);
    // Same order as the selected fields: employee, year, label, then the three sums.
    for (const char* c : { "Employee", "PayYear", "PIType", "Amount", "EPFAmount", "PCBAmount" })
        insert->AddColumn(QString::fromLatin1(c));
    insert->SetSelect(select);
    connection->Execute(insert);
}

IMemDataSetPtr TDP_TaxForm::OpenArrears(const IDBConnectionPtr& connection, const IDataSourcePtr& master)
{
    // Director's fees before bonuses, each from the earliest year: the forms
    // list them in a fixed order, whatever order the table gives.
    const IMemDataSetPtr arrears = PayrollReturnsDP::OpenToMem(connection, QStringLiteral("Arrear"),
        QStringLiteral("SELECT Employee, PayYear, PIType, Amount, EPFAmount, PCBAmount, CASE PIType WHEN '%1' THEN 0 ELSE 1 END AS Seq FROM %2")
            .arg(kTaxFormDirectorFees, T_Arrear));
    // Seq is 0 for director's fees and 1 for the rest, so fees of 2019 and 2021 come before a
    // bonus of 2020.
    LinkDetail(arrears, master, QStringLiteral("Employee"), QStringLiteral("Employee;Seq;PayYear"));
    return arrears;
}

// Hands the finished rows over as "Main" and attaches the employee records to them. Main is sorted
// by name and added first, because the link below needs the main data source.
void TDP_TaxForm::PublishForm(const IDBConnectionPtr& connection, const IMemDataSetPtr& main, bool withNationality)
{
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    main->Sort(QStringLiteral("Name"));
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    if (withNationality) {
        // Nationality follows the employee record, not "Main", since the Nationality column is on
        // HR_EMP. The source is kept in a member for that second link.
        FDataSource_Employee = TDataSourceFactory::New(employee);
        const IMemDataSetPtr nationality = DPNationality();
        LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
        GetDataItems().Add(QStringLiteral("Nationality"), nationality);
    }
}
