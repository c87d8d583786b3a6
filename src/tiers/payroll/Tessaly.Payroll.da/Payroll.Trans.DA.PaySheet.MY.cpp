/*
 * Builds the pay sheet of one employee in one run: a single master row of signed amounts, and the
 * groups of detail datasets that hang under it. A layout is described by two lists, Columns() for
 * the fields with their order and arithmetic, and SummedCodes() for the item types to add up, and
 * the shared code turns them into the row. DefineFieldDefs must run before DefineData: it reads
 * the employee, creates the fields and leaves the result in FEmployee, with FPayrollKey and FCode
 * telling whom it belongs to. The New() methods at the end build the tree for a layout around its
 * master dataset.
 */
#include "Payroll.Trans.DA.PaySheet.MY.h"

#include "Payroll.Core.MY.h"
#include "Values.h"

#include <cstring>

namespace {

using TLayoutKind = TPaySheetColumn::TKind;

std::shared_ptr<TSQLTableClause> LayoutTable(const char* text)
{
    return std::make_shared<TSQLTableClause>(QLatin1String(text));
}

// The right side is either a column, passed as plain text as in L.TransKey = A.TransKey, or a
// value object, as for the run key and the employee code.
ISQLClausePtr LayoutEquals(const char* left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), std::move(right));
}

// SUM(CASE A.PIType WHEN 'code' THEN A.Amount ELSE 0 END); the codes are
// the layout's own.
ISQLClausePtr LayoutSumOfType(const QString& code)
{
    return std::make_shared<TSQLField_Aggregate_Sum>(ISQLClausePtr(
        std::make_shared<TSQLSimpleCaseClause>(QStringLiteral("A.PIType"), QStringLiteral("'%1'").arg(code), QStringLiteral("A.Amount"), QStringLiteral("0"))));
}

// A request parameter of the dataset: the run as a 64-bit key (text or a
// number), the employee as text; a missing one reads as 0 or empty.
int64_t LayoutRunKey(const TDBParams& params)
{
    const TVariant* v = params.Find(QStringLiteral("PRKey"));
    return v && !v->IsNull() ? v->AsInt64() : 0;
}

QString LayoutEmployee(const TDBParams& params)
{
    const TVariant* v = params.Find(QStringLiteral("Code"));
    return v && !v->IsNull() ? v->AsString() : QString();
}

// A dataset without a row and a NULL field both read as zero. The end of data is tested first, so
// that no field is read without a row.
Currency LayoutAmount(const IDSPtr& ds, const QString& field)
{
    if (ds->Eof())
        return Currency();
    const IDSFieldPtr f = ds->FieldByName(field);
    return f->IsNull() ? Currency() : f->AsCurrency();
}

// Master columns and the contribution columns of the 2009 details share this one definition, so
// amounts have two decimals in both.
TFieldDef LayoutAmountField(const char* name)
{
    TFieldDef f;
    f.Name = QLatin1String(name);
    f.DataType = TFieldType::Decimal;
    f.Precision = 18;
    f.Scale = 2;
    return f;
}

// The field name doubles as the item type whose sum fills it, so a name given here must also stand
// in the layout's SummedCodes(). Without a sign the sum is written as stored.
TPaySheetColumn LayoutSum(const char* field, int sign = 1)
{
    return { field, TLayoutKind::Sum, field, sign };
}

// The columns every layout shares, up to where they part.
std::vector<TPaySheetColumn> LayoutEarnings(bool compensation)
{
    // The order of this vector becomes the order of the dataset's fields. Both variants begin with
    // WA, which DefineData uses to find where the amount fields start.
    std::vector<TPaySheetColumn> c { LayoutSum("WA", TPI_Wages::GetSign()), { "AL", TLayoutKind::General, nullptr, TPI_Allowance::GetSign() },
        LayoutSum("OT", TPI_Overtime::GetSign()), LayoutSum("CO", TPI_Commission::GetSign()), LayoutSum("CL", TPI_Claims::GetSign()),
        LayoutSum("PL", TPI_PaidLeave::GetSign()), LayoutSum("DT", TPI_Director::GetSign()), LayoutSum("BO", TPI_Bonus::GetSign()) };
    if (compensation)
        c.push_back(LayoutSum("CP", TPI_Compensation::GetSign()));
    // Borne allowances get a column of their own here, with the allowance sign, and enter OtherPay
    // below a second time without it.
    c.push_back({ "BorneAllowance", TLayoutKind::Borne, nullptr, TPI_Allowance::GetSign() });
    if (compensation) {
        c.push_back(LayoutSum("AA", TPI_Advance_Paid::GetSign()));
        // Parts are added as stored, before any sign: PL 200.00, CP 500.00 and borne allowances of
        // 50.00 give 750.00 even where a column of its own shows the part negative. AL23 is no
        // item type; DefineData reads it as the borne allowances.
        c.push_back({ "OtherPay", TLayoutKind::Unsigned, nullptr, 1, { "PL", "CP", "AL23" } });
    } else {
        // The field stays in the row and holds zero, so that a reader of AA finds it in every
        // layout. SummedCodes() of 2008 accordingly has neither AA nor CP.
        c.push_back({ "AA", TLayoutKind::Zero });
        c.push_back({ "OtherPay", TLayoutKind::Unsigned, nullptr, 1, { "PL", "AL23" } });
    }
    for (const TPaySheetColumn& d : { LayoutSum("LO", TPI_Loan::GetSign()), LayoutSum("DE", TPI_Deduction::GetSign()), LayoutSum("TP", TPI_TaxCP38::GetSign()),
             LayoutSum("UL", TPI_UnpaidLeave::GetSign()), LayoutSum("AD", TPI_Advance_Deduct::GetSign()) })
        c.push_back(d);
    return c;
}

void LayoutAdd(std::vector<TPaySheetColumn>& to, std::initializer_list<TPaySheetColumn> columns)
{
    to.insert(to.end(), columns.begin(), columns.end());
}

// 2009 and 2016: the columns after the earnings and deductions; 2016 has no
// separate EPF and PCB of bonus and director fee.
std::vector<TPaySheetColumn> LayoutColumnsFrom2009(bool bonusContributions)
{
    // True gives the 2009 columns and false those of 2016. A column left out here has to be left
    // out of the total's parts too, because a total naming a column the layout lacks raises an
    // error in DefineData.
    std::vector<TPaySheetColumn> c = LayoutEarnings(true);
    LayoutAdd(c,
        { LayoutSum("TB", TPI_Tax_Benefit::GetSign()), LayoutSum("TD", TPI_Tax_Deduction::GetSign()), LayoutSum("GP"), LayoutSum("GD", -1), LayoutSum("AJ"), LayoutSum("GN"), LayoutSum("NP"),
            LayoutSum("EE", TPI_EPF::GetSign()), LayoutSum("EW", TPI_EPF_Normal::GetSign()), LayoutSum("EA", TPI_EPF_Additional::GetSign()) });
    if (bonusContributions)
        LayoutAdd(c, { LayoutSum("EB", TPI_EPF_Bonus::GetSign()), LayoutSum("ED", TPI_EPF_Director::GetSign()) });
    LayoutAdd(c, { LayoutSum("ER", TPI_EPF::GetSign()), LayoutSum("SE", TPI_SOCSO::GetSign()), LayoutSum("SR", TPI_SOCSO::GetSign()) });
    // TotalPCB stands ahead of the columns it adds. That works because DefineData fills totals in
    // a second pass, when the parts already have their signed amounts.
    if (bonusContributions)
        LayoutAdd(c, { { "TotalPCB", TLayoutKind::Fields, nullptr, 1, { "PC", "PA", "PB", "PD" } }, LayoutSum("PC", TPI_PCB_Normal::GetSign()),
                         LayoutSum("PA", TPI_PCB_Additional::GetSign()), LayoutSum("PB", TPI_PCB_Bonus::GetSign()), LayoutSum("PD", TPI_PCB_Director::GetSign()) });
    else
        LayoutAdd(c, { { "TotalPCB", TLayoutKind::Fields, nullptr, 1, { "PC", "PA" } }, LayoutSum("PC", TPI_PCB_Normal::GetSign()),
                         LayoutSum("PA", TPI_PCB_Additional::GetSign()) });
    LayoutAdd(c,
        { LayoutSum("WF"), LayoutSum("AF"), LayoutSum("WS"), LayoutSum("WP"), LayoutSum("AP"), { "RE_EPF", TLayoutKind::Fields, nullptr, 1, { "WF", "AF" } },
            LayoutSum("ZA", TPI_Zakat::GetSign()), LayoutSum("TX", TPI_Tax_Exempted_Allowance::GetSign()), LayoutSum("XC", TPI_Tax_Exempted_Compensation::GetSign()),
            LayoutSum("RC"), LayoutSum("IE", TPI_EIS::GetSign()), LayoutSum("IR", TPI_EIS::GetSign()), LayoutSum("WI"), LayoutSum("WH") });
    return c;
}

} // namespace

// ---- Master row ------------------------------------------------------------

IDSPtr TDI_PaySheet_DataSet::OpenEmployee(const IDBConnectionPtr& connection) const
{
    // One row whatever matches: the run's pay year, and the employee's
    // HR_EMP columns (empty without an HR_EMP row). Read once, not joined to
    // each of his rows of the run: an HR_EMP row is wide.
    auto year = TSQLSelectClause::New();
    // Used as a scalar subquery below: a run that does not exist makes PayYear NULL and leaves the
    // rest of the row as it is.
    year->AddField("PayYear").AddFrom(LayoutTable("PT_PROCESS"));
    year->SetWhere(LayoutEquals("PRKey", TValueInt64::New(FPayrollKey)));
    auto employee = TSQLSelectClause::New();
    // The order is that of TLayoutEmployeeColumn, with PayYear added last. DefineFieldDefs also
    // takes the first five columns by position, so a new column belongs after them.
    for (const char* f : { "B.Code", "B.Name", "B.Project", "B.Job", "B.Task" })
        employee->AddField(QLatin1String(f));
    employee->AddField(year, QStringLiteral("PayYear"));
    // RDB$DATABASE is Firebird's one-row system table, which gives the join its guaranteed row.
    // The employee test has to stay in the join condition: in a WHERE it would drop that row when
    // HR_EMP has no match, and the pay year with it.
    employee->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(
        LayoutTable("RDB$DATABASE"), LayoutTable("HR_EMP B"), LayoutEquals("B.Code", TValueString::New(FCode))));
    return connection->Open(employee);
}

IDSPtr TDI_PaySheet_DataSet::OpenTotals(const IDBConnectionPtr& connection) const
{
    // One pass over the employee's rows of the run, summed here by item
    // type: a conditional sum per type made the engine evaluate some forty
    // cases a row and group what is one employee anyway. An allowance brings
    // its PT_AL row (TransKey is PT_AL's key and unique with the type in
    // PT_TRANS, so no row doubles).
    auto rows = TSQLSelectClause::New();
    // TLayoutRowColumn names these columns by position, so the two must change together.
    for (const char* f : { "A.PIType", "A.Amount", "L.AllowanceType" })
        rows->AddField(QLatin1String(f));
    // The alias keeps PT_AL's amount apart from A.Amount; the two are summed for different
    // columns.
    rows->AddField(QStringLiteral("L.Amount"), QStringLiteral("AllowanceAmount"));
    // The AL test belongs to the join and not to the WHERE: rows of other types stay in the result
    // with NULL allowance columns, and a TransKey they share with a PT_AL row brings them no
    // allowance.
    rows->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(LayoutTable("PT_TRANS A"), LayoutTable("PT_AL L"),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            LayoutEquals("L.TransKey", "A.TransKey"), LayoutEquals("A.PIType", TValueString::New(QStringLiteral("AL"))) })));
    rows->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LayoutEquals("A.PRKey", TValueInt64::New(FPayrollKey)), LayoutEquals("A.Employee", TValueString::New(FCode)) }));
    return connection->Open(rows);
}

void TDI_PaySheet_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // Key and code are kept in the object because OpenEmployee and OpenTotals read them from
    // there, and DefineData compares them with its own parameters.
    FPayrollKey = LayoutRunKey(dataSet->Params());
    FCode = LayoutEmployee(dataSet->Params());
    // Opened before any field is added, since the text fields below copy their types from this
    // result. It stays in FEmployee so that DefineData need not run the query again.
    FEmployee = OpenEmployee(connection);
    TFieldDef key;
    key.Name = QStringLiteral("PRKey");
    key.DataType = TFieldType::BigInt;
    dataSet->AddField(key);
    // The employee's fields as HR_EMP types its columns.
    const TFieldDefs employee = FEmployee->FieldDefs();
    // Positions 0 to 4 are Code, Name, Project, Job and Task, so B.Code becomes the field
    // Employee. PayYear, at position 5, gets no field; DefineData passes it on as a parameter.
    int i = 0;
    for (const char* field : { "Employee", "Name", "Project", "Job", "Task" }) {
        TFieldDef f = employee.at(size_t(i++));
        f.Name = QLatin1String(field);
        // Name, Project, Job and Task stay unset when the employee is unknown or has no rows in
        // the run, so a NOT NULL taken over from HR_EMP must not apply here.
        f.Required = false;
        dataSet->AddField(f);
    }
    // Nothing may be added between these fields: DefineData writes them by position, counted from
    // the first.
    for (const TPaySheetColumn& c : Columns())
        dataSet->AddField(LayoutAmountField(c.Field));
}

namespace {

// The columns of the rows OpenEmployee and OpenTotals read, in their order.
enum TLayoutEmployeeColumn { kEmployeeCode, kEmployeeName, kEmployeeProject, kEmployeeJob, kEmployeeTask, kEmployeePayYear };
enum TLayoutRowColumn { kRowType, kRowAmount, kRowAllowanceType, kRowAllowanceAmount };

// What the master row is made of: the sum of each summed item type (in
// the layout's order) and the allowances at PT_AL's amount by kind.
struct TLayoutTotals {
    // Entry i belongs to entry i of SummedCodes(); a type without rows keeps zero.
    std::vector<Currency> Sums;
    // Both come from PT_AL's amount and not from PT_TRANS, and are unsigned.
    Currency General, Borne;
    // Set by any row of the run, even one whose amount is NULL or whose type the layout does not
    // sum.
    bool Rows = false;
};

// employee: whether the employee has an HR_EMP row; without one his item
// types sum nothing, his allowances still count.
TLayoutTotals LayoutTotalsOf(const IDSPtr& rows, const QStringList& summed, bool employee)
{
    // Reads the rows forward to the end, so the dataset cannot be summed a second time without
    // reopening it.
    TLayoutTotals t;
    t.Sums.resize(size_t(summed.size()));
    for (; !rows->Eof(); rows->Next()) {
        t.Rows = true;
        // General allowances are type 1, those the employer bears types 2
        // and 3; type 0 and none enter neither.
        const IDSFieldPtr allowanceType = rows->Field(kRowAllowanceType), allowance = rows->Field(kRowAllowanceAmount);
        // Allowances are taken before the employee test below, whose continue would otherwise skip
        // them. An AL row of type 2 with 75.00 in PT_AL adds 75.00 to Borne, whatever its PT_TRANS
        // amount is.
        if (!allowanceType->IsNull() && !allowance->IsNull()) {
            const int type = allowanceType->AsInteger();
            if (type == 1)
                t.General = t.General + allowance->AsCurrency();
            else if (type == 2 || type == 3)
                t.Borne = t.Borne + allowance->AsCurrency();
        }
        const IDSFieldPtr amount = rows->Field(kRowAmount);
        if (!employee || amount->IsNull())
            continue;
        // A type the layout does not list gives -1 and is passed over. AL is in none of the lists,
        // so an allowance is not counted here as well.
        const qsizetype at = summed.indexOf(rows->Field(kRowType)->AsString());
        if (at >= 0)
            t.Sums[size_t(at)] = t.Sums[size_t(at)] + amount->AsCurrency();
    }
    return t;
}

} // namespace

void TDI_PaySheet_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const int64_t key = LayoutRunKey(dataSet->Params());
    const QString code = LayoutEmployee(dataSet->Params());
    // Takes the result over and clears the member, so that a second call without DefineFieldDefs
    // reads the employee anew instead of reusing an old row.
    IDSPtr employee = std::exchange(FEmployee, nullptr);
    // The parameters may have changed since the fields were defined. Both members must be brought
    // up to date before OpenTotals, which filters by them, or the amounts would be those of
    // another run or employee.
    if (!employee || key != FPayrollKey || code != FCode) {
        FPayrollKey = key;
        FCode = code;
        employee = OpenEmployee(connection);
    }
    const IDSFieldPtr payYear = employee->Field(kEmployeePayYear);
    // The run's year goes back into the dataset's own parameters; a run that is not found gives 0.
    dataSet->Params().Set(QStringLiteral("PayYear"), payYear->IsNull() ? 0 : payYear->AsInteger());
    // The join matches on B.Code itself, so a NULL there can only mean that no HR_EMP row was
    // found.
    const bool known = !employee->Field(kEmployeeCode)->IsNull();
    const QStringList& summed = SummedCodes();
    const TLayoutTotals totals = LayoutTotalsOf(OpenTotals(connection), summed, known);

    // Unsigned amount behind a code. A code missing from SummedCodes() gives zero and no error, so
    // a new Sum column needs its entry in both lists.
    const auto raw = [&](const char* code) {
        if (std::strcmp(code, "AL23") == 0)
            return totals.Borne;
        const qsizetype at = summed.indexOf(QLatin1String(code));
        return at >= 0 ? totals.Sums[size_t(at)] : Currency();
    };
    const std::vector<TPaySheetColumn>& columns = Columns();
    // Runs parallel to columns and starts at zero, which is already the final value of a Zero
    // column and the starting value of a total.
    std::vector<Currency> written(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const TPaySheetColumn& c = columns[i];
        switch (c.Kind) {
        // The sign is applied here once: GD, with sign -1 and a stored sum of 30.00, is written as
        // -30.00.
        case TLayoutKind::Sum: written[i] = raw(c.Code) * c.Sign; break;
        case TLayoutKind::General: written[i] = totals.General * c.Sign; break;
        case TLayoutKind::Borne: written[i] = totals.Borne * c.Sign; break;
        case TLayoutKind::Unsigned:
            for (const char* p : c.Parts)
                written[i] = written[i] + raw(p);
            break;
        case TLayoutKind::Zero:
        case TLayoutKind::Fields: break;
        }
    }
    // Totals of the row's own columns, after their signs, wherever they stand.
    const auto columnOf = [&](const char* field) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (std::strcmp(columns[i].Field, field) == 0)
                return i;
        // A misspelt part stops the sheet instead of leaving a total that is silently too small.
        throw std::logic_error(std::string("pay-sheet total of a column the layout lacks: ") + field);
    };
    // Second pass, when all other columns are final: PC written as -100.00 and PA as -20.00 make a
    // TotalPCB of -120.00. A part must not be a total itself, since one further down would still
    // be zero; no layout has such a part.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Kind == TLayoutKind::Fields)
            for (const char* p : columns[i].Parts)
                written[i] = written[i] + written[columnOf(p)];

    // The row is written even when nothing was found, so the sheet has its one master row, then
    // with zero amounts.
    dataSet->Append();
    dataSet->SetValue(QStringLiteral("PRKey"), FPayrollKey);
    dataSet->SetValue(QStringLiteral("Employee"), FCode);
    // The employee's values come with his rows of the run only.
    if (known && totals.Rows)
        for (const auto& [field, column] : { std::pair { "Name", kEmployeeName }, { "Project", kEmployeeProject }, { "Job", kEmployeeJob }, { "Task", kEmployeeTask } })
            dataSet->SetValue(QLatin1String(field), employee->Field(column)->AsVariant());
    // DefineFieldDefs added the columns one after another.
    const TFieldDefs& defs = dataSet->FieldDefs();
    // PRKey and the five employee fields come first, so the search stops at 6: WA is field 6, AL
    // field 7, and column i field 6 + i.
    int first = 0;
    while (defs.at(size_t(first)).Name != QLatin1String(columns.front().Field))
        ++first;
    for (size_t i = 0; i < columns.size(); ++i)
        dataSet->SetValue(first + int(i), written[i]);
    dataSet->Post();
}

// Differs from the later layouts in having no CP, a zero AA, and BF and DF beside WF. RE_EPF
// therefore adds three columns here. The list is built on the first call and then shared by all
// objects of the class.
const std::vector<TPaySheetColumn>& TDI_PaySheet_DataSet_MY2008::Columns() const
{
    static const std::vector<TPaySheetColumn> columns = [] {
        std::vector<TPaySheetColumn> c = LayoutEarnings(false);
        LayoutAdd(c,
            { LayoutSum("GP"), LayoutSum("GD", -1), LayoutSum("AJ"), LayoutSum("GN"), LayoutSum("NP"), LayoutSum("EE", TPI_EPF::GetSign()), LayoutSum("EW", TPI_EPF_Normal::GetSign()),
                LayoutSum("EB", TPI_EPF_Bonus::GetSign()), LayoutSum("ED", TPI_EPF_Director::GetSign()), LayoutSum("ER", TPI_EPF::GetSign()), LayoutSum("SE", TPI_SOCSO::GetSign()),
                LayoutSum("SR", TPI_SOCSO::GetSign()), LayoutSum("PC", TPI_PCB_Normal::GetSign()), LayoutSum("PB", TPI_PCB_Bonus::GetSign()),
                LayoutSum("PD", TPI_PCB_Director::GetSign()), LayoutSum("WF"), LayoutSum("BF"), LayoutSum("DF"), LayoutSum("WS"), LayoutSum("WP"),
                { "TotalPCB", TLayoutKind::Fields, nullptr, 1, { "PC", "PB", "PD" } }, { "RE_EPF", TLayoutKind::Fields, nullptr, 1, { "WF", "BF", "DF" } },
                LayoutSum("IE", TPI_EIS::GetSign()), LayoutSum("IR", TPI_EIS::GetSign()), LayoutSum("WI"), LayoutSum("WH") });
        return c;
    }();
    return columns;
}

// Has to name the code of each Sum column above and the item types in OtherPay's parts. The order
// is free, because sums are looked up by code.
const QStringList& TDI_PaySheet_DataSet_MY2008::SummedCodes() const
{
    static const QStringList codes { "WA", "OT", "CO", "CL", "PL", "DT", "BO", "LO", "DE", "TP", "UL", "AD", "GP", "GD", "AJ", "GN", "NP", "EE",
        "EW", "EB", "ED", "ER", "SE", "SR", "PC", "PB", "PD", "WF", "BF", "DF", "WS", "WP", "IE", "IR", "WI", "WH" };
    return codes;
}

const std::vector<TPaySheetColumn>& TDI_PaySheet_DataSet_MY2009::Columns() const
{
    static const std::vector<TPaySheetColumn> columns = LayoutColumnsFrom2009(true);
    return columns;
}

const QStringList& TDI_PaySheet_DataSet_MY2009::SummedCodes() const
{
    static const QStringList codes { "WA", "OT", "CO", "CL", "PL", "DT", "BO", "CP", "AA", "LO", "DE", "TP", "UL", "AD", "TB", "TD", "GP", "GD",
        "AJ", "GN", "NP", "EE", "EW", "EA", "EB", "ED", "ER", "SE", "SR", "PC", "PA", "PB", "PD", "WF", "AF", "WS", "WP", "AP", "ZA", "TX", "XC",
        "RC", "IE", "IR", "WI", "WH" };
    return codes;
}

const std::vector<TPaySheetColumn>& TDI_PaySheet_DataSet_MY2016::Columns() const
{
    static const std::vector<TPaySheetColumn> columns = LayoutColumnsFrom2009(false);
    return columns;
}

// EB, ED, PB and PD are absent, as they are from the columns: rows of these types in a run shown
// with this layout add to no amount.
const QStringList& TDI_PaySheet_DataSet_MY2016::SummedCodes() const
{
    static const QStringList codes { "WA", "OT", "CO", "CL", "PL", "DT", "BO", "CP", "AA", "LO", "DE", "TP", "UL", "AD", "TB", "TD", "GP", "GD",
        "AJ", "GN", "NP", "EE", "EW", "EA", "ER", "SE", "SR", "PC", "PA", "WF", "AF", "WS", "WP", "AP", "ZA", "TX", "XC", "RC", "IE", "IR", "WI",
        "WH" };
    return codes;
}

// ---- Bonus and director-fee details of 2009 -------------------------------

void TDI_PaySheet_Detail_MY2009::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // The inherited fields come first, so their positions do not move when the two amounts are
    // added.
    TDI_PaySheet_Detail::DefineFieldDefs(connection, dataSet);
    dataSet->AddField(LayoutAmountField("EPFAmount"));
    dataSet->AddField(LayoutAmountField("PCBAmount"));
}

void TDI_PaySheet_Detail_MY2009::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // The payments must be loaded before the amounts are read, because the loop below looks them
    // up by TransKey.
    TDI_PaySheet_Detail::DefineData(connection, dataSet);
    const QString epf = GetEPFType(), pcb = GetPCBType();
    auto s = TSQLSelectClause::New();
    s->AddField("A.TransKey");
    s->AddField(LayoutSumOfType(epf), QStringLiteral("EPFAmount"));
    s->AddField(LayoutSumOfType(pcb), QStringLiteral("PCBAmount"));
    s->AddFrom(LayoutTable("PT_TRANS A"));
    // Without the type filter, keys of other items would come back as well, as groups with two
    // zero sums.
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LayoutEquals("A.PRKey", TValueInt64::New(LayoutRunKey(dataSet->Params()))),
        std::make_shared<TSQLINPredicate>(QStringLiteral("A.PIType"), QStringList { epf, pcb }),
        LayoutEquals("A.Employee", TValueString::New(LayoutEmployee(dataSet->Params()))),
    }));
    // One result row per payment: an EPF row of 110.00 and a PCB row of 40.00 under TransKey 7
    // become the single row 7, 110.00, 40.00. A payment with just one of them gets zero for the
    // other.
    s->AddGroupBy("A.TransKey");
    const IDSPtr amounts = connection->Open(s);
    // The payment of the same key takes them; rows of no payment are left.
    for (; !amounts->Eof(); amounts->Next()) {
        // The NULL test comes first, so no lookup is made without a key. Locate also moves the
        // dataset to the payment found, which is the row that Edit then changes.
        if (amounts->FieldByName("TransKey")->IsNull() || !dataSet->Locate(QStringLiteral("TransKey"), { amounts->FieldByName("TransKey")->AsVariant() }))
            continue;
        dataSet->Edit();
        dataSet->SetValue(QStringLiteral("EPFAmount"), LayoutAmount(amounts, QStringLiteral("EPFAmount")) * TPI_EPF_Additional::GetSign());
        dataSet->SetValue(QStringLiteral("PCBAmount"), LayoutAmount(amounts, QStringLiteral("PCBAmount")) * TPI_PCB_Additional::GetSign());
        dataSet->Post();
    }
    // The lookups leave the dataset on the last payment matched; readers expect to start at the
    // first.
    dataSet->First();
}

// ---- Trees -----------------------------------------------------------------

namespace {

template <class T>
IDataItemPtr LayoutItem(const char* name)
{
    auto item = std::make_shared<T>();
    item->SetName(QLatin1String(name));
    return item;
}

// Null entries are skipped, which is how a layout leaves a detail out of a list written for all of
// them. The others are added in the order of the list.
IDataItemPtr LayoutGroup(const char* name, std::initializer_list<IDataItemPtr> details)
{
    IDataItemPtr group = LayoutItem<TDI_PaySheet_QC36592>(name);
    for (const auto& d : details)
        if (d)
            group->Add(d);
    return group;
}

enum class TPaySheetLayout { MY2008, MY2009, MY2016 };

IDataItemPtr PaySheetTree(TPaySheetLayout layout, IDataItemPtr root)
{
    const bool from2009 = layout != TPaySheetLayout::MY2008;
    // The item is an argument and so is built in any case; when it is not wanted, null goes into
    // the list and the item is released.
    const auto only = [](bool present, IDataItemPtr item) { return present ? item : nullptr; };
    IDataItemPtr director, bonus;
    // The item names are the same in all layouts and just the classes behind them differ, so the
    // groups below need no cases for these two.
    switch (layout) {
    case TPaySheetLayout::MY2008:
        director = LayoutItem<TDI_PaySheet_DT_DS>("D_Director");
        bonus = LayoutItem<TDI_PaySheet_BO_DS>("D_Bonus");
        break;
    case TPaySheetLayout::MY2009:
        director = LayoutItem<TDI_PaySheet_DT_DS_MY2009>("D_Director");
        bonus = LayoutItem<TDI_PaySheet_BO_DS_MY2009>("D_Bonus");
        break;
    case TPaySheetLayout::MY2016:
        director = LayoutItem<TDI_PaySheet_DT_DS_MY2016>("D_Director");
        bonus = LayoutItem<TDI_PaySheet_BO_DS_MY2016>("D_Bonus");
        break;
    }
    root->Add(LayoutGroup("D_Group1",
        { LayoutItem<TDI_PaySheet_WA_DS>("D_Wages"), LayoutItem<TDI_PaySheet_AL_DS>("D_Allowance"), LayoutItem<TDI_PaySheet_OT_DS>("D_Overtime"),
            LayoutItem<TDI_PaySheet_CO_DS>("D_Commission"), LayoutItem<TDI_PaySheet_CL_DS>("D_Claim"), LayoutItem<TDI_PaySheet_PL_DS>("D_PaidLeave"),
            director, bonus, only(from2009, LayoutItem<TDI_PaySheet_AA_DS>("D_AdvancePaid")),
            only(from2009, LayoutItem<TDI_PaySheet_CP_DS>("D_Compensation")), LayoutItem<TDI_PaySheet_BorneAllowance_DS>("D_BorneAllowance") }));
    root->Add(LayoutGroup("D_Group2",
        { LayoutItem<TDI_PaySheet_LO_DS>("D_Loan"), LayoutItem<TDI_PaySheet_DE_DS>("D_Deduction"), LayoutItem<TDI_PaySheet_UL_DS>("D_UnpaidLeave"),
            LayoutItem<TDI_PaySheet_TP_DS>("D_CP38"), only(from2009, LayoutItem<TDI_PaySheet_AD_DS>("D_AdvanceDeduct")),
            only(from2009, LayoutItem<TDI_PaySheet_TB_DS>("D_TaxBenefit")), only(from2009, LayoutItem<TDI_PaySheet_TD_DS>("D_TaxDeduction")) }));
    root->Add(LayoutGroup("D_Contrib",
        { LayoutItem<TDI_PaySheet_EE_DS>("D_EE"), LayoutItem<TDI_PaySheet_ER_DS>("D_ER"), LayoutItem<TDI_PaySheet_SE_DS>("D_SE"),
            LayoutItem<TDI_PaySheet_SR_DS>("D_SR"), LayoutItem<TDI_PaySheet_PC_DS>("D_PC") }));
    root->Add(LayoutGroup("D_Info1",
        { LayoutItem<TDI_PaySheet_EmpInfo>("D_EmpInfo"), LayoutItem<TDI_PaySheet_FixedAllowance>("D_FixedAL"),
            LayoutItem<TDI_PaySheet_FixedDeduction>("D_FixedDE"), only(from2009, LayoutItem<TDI_PaySheet_FixedTaxBenefit>("D_FixedTB")) }));
    root->Add(LayoutGroup("D_Info2",
        { LayoutItem<TDI_PaySheet_ProcessInfo>("D_ProcessInfo"), LayoutItem<TDI_PaySheet_PT_Info>("D_PT_Info"),
            LayoutItem<TDI_PaySheet_PT_Info_Child>("D_PT_Info_Child") }));
    // The run's own month: 2008 gets one detail here, 2009 three and 2016 a fourth, the reliefs
    // posted automatically.
    root->Add(LayoutGroup("D_Info3",
        { LayoutItem<TDI_PaySheet_ToDateContrib>("D_ToDateContrib"),
            only(from2009, LayoutItem<TDI_PaySheet_ToDate_Allowance_TaxCode>("D_ToDate_Allowance_TaxCode")),
            only(layout == TPaySheetLayout::MY2016, LayoutItem<TDI_PaySheet_ToDate_AutoTrans_TaxDeduction>("D_ToDate_AutoTrans_TaxDeduction")),
            only(from2009, LayoutItem<TDI_PaySheet_ToDate_Remuneration>("D_ToDate_Remuneration")) }));
    // The group is left out as a whole for 2008 and not added empty, so that tree has six groups
    // and the others seven.
    if (from2009)
        root->Add(LayoutGroup("D_Info4",
            { LayoutItem<TDI_PaySheet_YTD_Tax>("D_YTD_Tax"), LayoutItem<TDI_PaySheet_YTD_Tax_Deduction>("D_YTD_Tax_Deduction"),
                LayoutItem<TDI_PaySheet_YTD_Opening_Balance>("D_YTD_Opening_Balance"),
                LayoutItem<TDI_PaySheet_YTD_Allowance_TaxCode>("D_YTD_Allowance_TaxCode") }));
    return root;
}

} // namespace

// Each call makes a new root and new details. The master dataset keeps its run and employee in
// members, so sheets open at the same time must not share one.
IDataItemPtr TDI_PaySheet_MY2008::New()
{
    return PaySheetTree(TPaySheetLayout::MY2008, std::make_shared<TDI_PaySheet_DataSet_MY2008>());
}

IDataItemPtr TDI_PaySheet_MY2009::New()
{
    return PaySheetTree(TPaySheetLayout::MY2009, std::make_shared<TDI_PaySheet_DataSet_MY2009>());
}

IDataItemPtr TDI_PaySheet_MY2016::New()
{
    return PaySheetTree(TPaySheetLayout::MY2016, std::make_shared<TDI_PaySheet_DataSet_MY2016>());
}
