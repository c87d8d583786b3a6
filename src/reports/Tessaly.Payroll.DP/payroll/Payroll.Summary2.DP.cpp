/*
 * Adds up the pay items of the chosen runs and employees and lays them out as a cross table, with
 * a row per group and a column per item type and code. Process drives it: ListEmployees fills
 * T_Process and T_Emp, ItemSumsSQL builds the statement over them, Summary2AddSums feeds its rows
 * to the pivot, and the other Summary2 functions make the datasets that are published.
 * DefineTables must have taken the work tables before that. Values bound to the statement travel
 * in one list whose order must match its question marks.
 */
#include "Payroll.Summary2.DP.h"

#include <set>

#include "DB.FieldDefs.h"
#include "Payroll.DP.HRDFLevy.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Pivot.h"
#include "Payroll.Reach.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.WorkTables.h"

namespace {

// The cell fields are C1 to C800. Summary2Tables makes them and Process cuts the columns to the
// same number, so both must use this one constant, or a cell could be set past the last field.
constexpr int kSummaryColumns = 800;

// The remuneration bases and the parts of the employee EPF that the
// general summary leaves out.
const QStringList& SummaryExcludedTypes()
{
    static const QStringList types { "WF", "BF", "DF", "AF", "WS", "WP", "AP", "WI", "EW", "EB", "ED", "EA", "XC", "RC" };
    return types;
}

QString SummaryCaption(const QString& piType)
{
    // The table keeps pointers and the text is loaded on each call, not once for the program. A
    // type that is not listed gives an empty caption; Summary2ColumnRows asks only for columns
    // without an item code.
    static const std::pair<const char*, const TResStr*> captions[] = { { "DT", &rc_DirectorFees }, { "BO", &rc_Bonus }, { "CP", &rc_Compensation },
        { "AA", &rc_AdvancePaid }, { "GP", &rc_GrossPay }, { "LO", &rc_Loan }, { "TP", &rc_CP38 }, { "AD", &rc_AdvanceDeduct }, { "EE", &rc_EPF },
        { "SE", &rc_SOCSO }, { "IE", &rc_EIS }, { "PC", &rc_PCBNormal }, { "PA", &rc_PCBAdditional }, { "PB", &rc_PCBBonus },
        { "PD", &rc_PCBDirector }, { "GD", &rc_GrossDeduct }, { "GN", &rc_GrossNetPay }, { "AJ", &rc_Adjustment }, { "NP", &rc_NetPay },
        { "TX", &rc_TaxExemptedAllowance }, { "ZA", &rc_GrossZakat }, { "ER", &rc_EmployerEPF }, { "SR", &rc_EmployerSOCSO },
        { "IR", &rc_EmployerEIS }, { "WH", &rc_RemunerationHRDF }, { "HR", &rc_HRDF } };
    for (const auto& [type, text] : captions)
        if (piType == QLatin1String(type))
            return LoadResString(*text);
    return QString();
}

QString SummaryMarks(qsizetype n)
{
    // Three give "?, ?, ?". The caller must add just as many values, at the matching place in the
    // list, and must not pass zero, since "IN ()" is not valid standard SQL.
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

// The item sums of the groups read (the group fields, then PIType, PICode
// and Amount) into the cross table. Grouped by project, job or task
// (recompute) the stored totals cannot be split: gross pay, gross
// deduction, gross net pay and net pay are added up from each group's
// items instead.
void Summary2AddSums(IDS& rows, int groups, bool recompute, TPivotTable<Currency>& pivot)
{
    const TPivotColumn gp { QStringLiteral("GP"), QString() }, gd { QStringLiteral("GD"), QString() }, gn { QStringLiteral("GN"), QString() },
        np { QStringLiteral("NP"), QString() };
    const IDSFieldPtr piType = rows.FieldByName(QStringLiteral("PIType")), piCode = rows.FieldByName(QStringLiteral("PICode")),
                      amount = rows.FieldByName(QStringLiteral("Amount"));
    for (; !rows.Eof(); rows.Next()) {
        QStringList key;
        // The group's key is read by position from the first fields; ItemSumsSQL puts them before
        // PIType, and that order must stay.
        for (int i = 0; i < groups; ++i)
            key << rows.Field(i)->AsString();
        const int group = pivot.Group(key);
        // A type padded with blanks must still match the two-letter types used in the code, so it
        // is trimmed; a null code becomes empty, which stands for a column of the type as a whole.
        const TPivotColumn column { piType->AsString().trimmed(), piCode->IsNull() ? QString() : piCode->AsString() };
        const int seq = PayrollSummaryPISeq(column.PIType);
        // A type without a place in the order stops the listing instead of silently missing from
        // it.
        if (seq == 0)
            throw EDataProcessorError(QStringLiteral("PISeq (%1) not found.").arg(column.PIType));
        const Currency value = amount->IsNull() ? Currency() : amount->AsCurrency();
        if (!recompute) {
            pivot.Add(group, column, value);
            continue;
        }
        // Earnings of 3000 and 500 and a deduction stored as -330 give GP 3500, GD -330, and GN
        // and NP 3170. Amounts are added with their sign in both branches, so the net falls only
        // when the deduction is negative.
        if (seq >= 1 && seq <= 10) {
            pivot.Add(group, column, value);
            for (const auto* total : { &gp, &gn, &np })
                pivot.Add(group, *total, value);
        } else if (seq >= 101 && seq <= 112) {
            pivot.Add(group, column, value);
            for (const auto* total : { &gd, &gn, &np })
                pivot.Add(group, *total, value);
        } else if (seq == 202) {
            // This type goes into net pay but not into gross net pay: with -20 here, an NP of 3170
            // becomes 3150 while GN stays 3170.
            pivot.Add(group, column, value);
            pivot.Add(group, np, value);
        } else if (seq >= 301) {
            // Shown in a column of their own but part of no total. Numbers between the ranges,
            // such as 50 or 201, match no branch and drop out.
            pivot.Add(group, column, value);
        }
        // The stored GP, GD, GN and NP add nothing: recomputed above.
    }
}

// The cross table's datasets: "Main" (the group fields, then a cell per
// column), and "Header", "PIType" and "PICode" (the columns' captions,
// types and codes), each with the layout's every column; the fields their
// columns are made like.
struct TSummary2Tables {
    IMemDataSetPtr Main, Header, PITypes, PICodes;
    TFieldDef Amount, Caption, Type, Code;
};

TSummary2Tables Summary2Tables(const IDBConnectionPtr& connection)
{
    TSummary2Tables t { TMemDataSet::New(QStringLiteral("Main")), TMemDataSet::New(QStringLiteral("Header")), TMemDataSet::New(QStringLiteral("PIType")),
        TMemDataSet::New(QStringLiteral("PICode")), {}, {}, {}, {} };
    // Employee is field 0 and the eight names below are fields 1 to 8, which puts C1 at 9.
    // Summary2MainRows relies on this count.
    t.Main->AddField(SelectionFieldLike(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), QStringLiteral("Employee")));
    for (const char* name : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        t.Main->AddField(SelectionFieldLike(connection, QStringLiteral("HR_EMP"), QLatin1String(name)));
    t.Amount = SelectionFieldLike(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount"));
    t.Caption = SelectionFieldLike(connection, QStringLiteral("HR_WA"), QStringLiteral("Description"));
    t.Type = SelectionFieldLike(connection, QStringLiteral("PT_TRANS"), QStringLiteral("PIType"));
    t.Code = SelectionFieldLike(connection, QStringLiteral("PT_TRANS"), QStringLiteral("PICode"));
    for (int i = 1; i <= kSummaryColumns; ++i) {
        const QString name = QStringLiteral("C%1").arg(i);
        // The definition named like is a copy, so the renaming does not reach t, whose definitions
        // must keep their own names for Summary2Descriptions.
        for (auto [ds, like] : { std::pair { t.Main, t.Amount }, std::pair { t.Header, t.Caption }, std::pair { t.PITypes, t.Type },
                 std::pair { t.PICodes, t.Code } }) {
            like.Name = name;
            ds->AddField(like);
        }
    }
    return t;
}

// A row of "Main" per group, its cells in the places of the columns shown.
void Summary2MainRows(const TPivotTable<Currency>& pivot, const std::vector<TPivotColumn>& columns, const QStringList& groups, IMemDataSet& main)
{
    // The column shown third has place 2 and goes into field 11, which is C3. A field added ahead
    // of the cells in Summary2Tables must move this number too.
    const int firstCell = 9;
    const std::vector<int> groupField = PivotGroupFields(groups);
    const std::vector<int> place = pivot.Places(columns);
    for (int g = 0; g < int(pivot.Groups().size()); ++g) {
        main.Append();
        const QStringList& key = pivot.Groups()[size_t(g)];
        for (int i = 0; i < int(groups.size()); ++i)
            main.SetValue(groupField[size_t(i)], key[i]);
        // Only cells the pivot holds are written, so a group without an item keeps that field
        // unset, not zero. A negative place marks a column that is not shown.
        for (const auto& [id, cell] : pivot.Cells(g))
            if (const int c = place[size_t(id)]; c >= 0)
                main.SetValue(firstCell + c, cell);
        main.Post();
    }
}

// The one row of "Header", "PIType" and "PICode": each column's caption
// (its code, or its type's caption), type and code.
void Summary2ColumnRows(const std::vector<TPivotColumn>& columns, const TSummary2Tables& t)
{
    // One row is written even when there are no columns. These three have no group fields, so
    // column c is field c here but 9 + c in "Main".
    t.Header->Append();
    t.PITypes->Append();
    t.PICodes->Append();
    for (int c = 0; c < int(columns.size()); ++c) {
        const TPivotColumn& column = columns[size_t(c)];
        t.PITypes->SetValue(c, column.PIType);
        t.PICodes->SetValue(c, column.PICode);
        t.Header->SetValue(c, column.PICode.isEmpty() ? SummaryCaption(column.PIType) : column.PICode);
    }
    t.Header->Post();
    t.PITypes->Post();
    t.PICodes->Post();
}

// "PICodeDescription": the item codes and, per pay year of the runs, the
// tax items (the first alias of an id wins).
IMemDataSetPtr Summary2Descriptions(const IDBConnectionPtr& connection, const QList<int>& years, const TSummary2Tables& t)
{
    const IMemDataSetPtr descriptions = TMemDataSet::New(QStringLiteral("PICodeDescription"));
    descriptions->AddField(t.Type);
    descriptions->AddField(t.Code);
    {
        TFieldDef d = t.Caption;
        d.Name = QStringLiteral("Description");
        descriptions->AddField(d);
    }
    // A company's default item ("----", "Default Wages") heads its column
    // by its kind: the wages, the allowance.
    const struct {
        const char* Type;
        const char* Table;
        const TResStr* Kind;
    } kinds[] = { { "WA", "HR_WA", &rc_Wages }, { "AL", "PR_AL", &rc_Allowance }, { "OT", "PR_OT", &rc_Overtime },
        { "CO", "PR_CO", &rc_Commission }, { "CL", "PR_CL", &rc_Claim }, { "DE", "PR_DE", &rc_Deduction } };
    for (const auto& k : kinds)
        for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT Code, Description, IsDefault FROM %1 ORDER BY Code").arg(QLatin1String(k.Table)));
             !rows->Eof(); rows->Next()) {
            // Both tests count: an item coded "----" that is not the default keeps its own
            // description, and so does a default item under another code.
            const bool byKind = rows->Field(0)->AsString().trimmed() == u"----" && rows->Field(2)->AsInteger() == 1;
            descriptions->Append();
            descriptions->SetValue(0, QString::fromLatin1(k.Type));
            descriptions->SetValue(1, rows->Field(0)->AsString());
            descriptions->SetValue(2, byKind ? LoadResString(*k.Kind) : rows->Field(1)->AsString());
            descriptions->Post();
        }
    for (const auto& [type, list] : { std::pair { "TB", &TMY_Payroll_TaxItem::GetTaxBenefitXML }, std::pair { "TD", &TMY_Payroll_TaxItem::GetTaxDeductionXML } }) {
        std::set<QString> added;
        for (int year : years) {
            const IXMLTaxitemsTypePtr items = list(year);
            for (int i = 0; i < items->Count(); ++i) {
                const IXMLTaxitemTypePtr item = items->Get_Taxitem(i);
                if (!added.insert(item->Get_Id()).second)
                    continue;
                descriptions->Append();
                descriptions->SetValue(0, QString::fromLatin1(type));
                descriptions->SetValue(1, item->Get_Id());
                descriptions->SetValue(2, item->Get_Alias());
                descriptions->Post();
            }
        }
    }
    descriptions->First();
    return descriptions;
}

} // namespace

TDBReach TDP_PayrollSummary2::Reach() const
{
    // The levy's reach is needed because WriteSteps computes pending levies and ItemSumsSQL may
    // read lines that take them into account.
    return TDP_PayrollSelection::Reach().Reads({ QStringLiteral("PT_TRANS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_HRDF"), QStringLiteral("HR_EMP_CHILD") }).Add(PayrollHRDFLevyReach());
}

void TDP_PayrollSummary2::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollSelection::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueList::New());
    AddSelectionParams(params);
    // "Warning", like the two coverage parameters, is filled in by Process and published with the
    // rest; a value given beforehand is overwritten.
    params.Add(QStringLiteral("GroupBy"), TValueString::New())
        .Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("PayType"), TValueList::New())
        .Add(QStringLiteral("ReportType"), TValueString::New())
        .Add(QStringLiteral("Warning"), TValueString::New());
    AddCoverageParams(params);
}

void TDP_PayrollSummary2::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::DefineTables(broker, connection);
    // With true the PRKey list gets its key table as well, without which ListEmployees would take
    // every run.
    DefineSelectionTables(connection, true);
    T_Process = TempTable().Take(connection, PayrollWork::Runs);
    T_Levy = TempTable().Take(connection, PayrollWork::LevyLines);
}

void TDP_PayrollSummary2::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // Months that stay pending after this step are still covered: ItemSumsSQL reads them through
    // PayrollLinesWithPendingLevy.
    TDP_PayrollSelection::WriteSteps(broker, connection);
    // Another user computing the same month at once: read the pending
    // months again (see the payslip).
    RunPendingHRDFLevy(connection, [](THRDFProcessor& hrdf, const IDBConnectionPtr& c) { hrdf.ProcessAll(c); });
}

// For a single run the title comes from "Process", which is published as the last item, so it is
// empty until then.
QString TDP_PayrollSummary2::GetTitle() { return RunsTitle(); }

void TDP_PayrollSummary2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::Process(broker, connection);
    const IMemDataSetPtr employee = ListEmployees(broker, connection);
    const QStringList groups = Groups();
    const bool recompute = groups.contains(QStringLiteral("Project")) || groups.contains(QStringLiteral("Job")) || groups.contains(QStringLiteral("Task"));

    TDBParams values;
    QList<int> years;
    // ItemSumsSQL fills values and years as it goes, so it must have returned before Open is given
    // values.
    const QString sql = ItemSumsSQL(connection, groups, values, years);
    TPivotTable<Currency> pivot;
    Summary2AddSums(*connection->Open(sql, values), int(groups.size()), recompute, pivot);

    // The columns in the types' order, as many as the layout has; the
    // others named in the warning.
    std::vector<TPivotColumn> sorted = pivot.Columns(), dropped;
    // Sorted before the cut, so the columns lost are the last in the types' order: of 803, the
    // last three go and are named in "Warning".
    SortPayrollSummaryColumns(sorted);
    const std::vector<TPivotColumn> columns = CapPivotColumns(sorted, kSummaryColumns, &dropped);
    GetParams().Set(QStringLiteral("Warning"), TValueString::New(PivotCapWarning(PivotColumnTexts(dropped), kSummaryColumns, QStringLiteral("pay items"))));

    const TSummary2Tables tables = Summary2Tables(connection);
    Summary2MainRows(pivot, columns, groups, *tables.Main);
    SortBySortBy(tables.Main);
    Summary2ColumnRows(columns, tables);
    const IMemDataSetPtr descriptions = Summary2Descriptions(connection, years, tables);

    // "Main2" and its kin are the same rows: the templates that read both
    // see one table, which is not kept twice.
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), tables.Main);
    items.Add(QStringLiteral("Header"), tables.Header);
    items.Add(QStringLiteral("PIType"), tables.PITypes);
    items.Add(QStringLiteral("PICode"), tables.PICodes);
    items.Add(QStringLiteral("PICodeDescription"), descriptions);
    // Reads T_Process, which ListEmployees has filled, and sets "Period" and "Runs"; like
    // "Warning", they must be set before PublishParams.
    SetCoverage(connection, T_Process);
    PublishParams();
    items.Add(QStringLiteral("Main2"), tables.Main);
    items.Add(QStringLiteral("Header2"), tables.Header);
    items.Add(QStringLiteral("PIType2"), tables.PITypes);
    items.Add(QStringLiteral("PICode2"), tables.PICodes);
    PublishLookups(connection, employee);
    items.Add(QStringLiteral("Process"), TTableToMemDS::New(connection, QStringLiteral("PT_PROCESS"), T_Process, QStringLiteral("PRKey")));
}

IMemDataSetPtr TDP_PayrollSummary2::ListEmployees(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // The employee listing first: its tables renew the snapshot, so every
    // read after it agrees with it.
    FEmployeeDP = NewEmployeeListing();
    // An empty PRKey list adds no condition, and T_Process then holds every run of PT_PROCESS.
    connection->Execute(QStringLiteral("INSERT INTO %1 (PRKey, PayYear) SELECT A.PRKey, A.PayYear FROM PT_PROCESS A WHERE 1 = 1").arg(T_Process)
        + ListFilter(QStringLiteral("PRKey"), QStringLiteral("A.PRKey")));
    // T_Emp must be filled before the listing is executed, because the listing is handed only the
    // table's name.
    FillEmp(connection);
    FEmployeeDP->GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
    FEmployeeDP->Execute(broker);
    return FEmployeeDP->GetDataItems().Get(QStringLiteral("Main"));
}

QStringList TDP_PayrollSummary2::Groups()
{
    // The text "employee;Branch;EMPLOYEE" gives Employee, Branch, Name: names take the spelling of
    // kPivotGroups, repeats are dropped, and Name is added behind Employee's group. An empty
    // GroupBy gives no groups, and the sums then share one empty key.
    QStringList groups;
    for (const QString& raw : GetParams().AsString(QStringLiteral("GroupBy")).split(u';', Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        const auto known = std::find_if(std::begin(kPivotGroups), std::end(kPivotGroups),
            [&](const auto& g) { return name.compare(QLatin1String(g.first), Qt::CaseInsensitive) == 0; });
        if (known == std::end(kPivotGroups))
            throw EDataProcessorError(QStringLiteral("Unknown field %1 in GroupBy").arg(name));
        if (!groups.contains(QLatin1String(known->first)))
            groups << QLatin1String(known->first);
    }
    if (groups.contains(QStringLiteral("Employee")) && !groups.contains(QStringLiteral("Name")))
        groups << QStringLiteral("Name");
    return groups;
}

QString TDP_PayrollSummary2::ItemFilter(TDBParams& values)
{
    // Values are added in the order their marks appear: item types, then pay types. The list
    // filters at the end add no marks, as their codes sit in key tables.
    QString where;
    const QStringList types = GetPITypes();
    if (types.isEmpty()) {
        where = QStringLiteral(" AND A.PIType NOT IN (%1)").arg(SummaryMarks(SummaryExcludedTypes().size()));
        for (const auto& t : SummaryExcludedTypes())
            values.Add(t);
    } else {
        where = QStringLiteral(" AND A.PIType IN (%1)").arg(SummaryMarks(types.size()));
        for (const auto& t : types)
            values.Add(t);
    }
    const QStringList payTypes = GetParams().AsCodes(QStringLiteral("PayType"));
    if (!payTypes.isEmpty()) {
        where += QStringLiteral(" AND B.PayType IN (%1)").arg(SummaryMarks(payTypes.size()));
        for (const auto& t : payTypes) {
            bool ok = false;
            const int v = t.toInt(&ok);
            if (!ok)
                throw EDataProcessorError(QStringLiteral("%1 is not a pay type").arg(t));
            values.Add(v);
        }
    }
    // These filter the item's own columns; the employee lists have already been applied by FillEmp
    // and reach the statement through T_Emp.
    return where + ListFilter(QStringLiteral("Project"), QStringLiteral("A.Project")) + ListFilter(QStringLiteral("Job"), QStringLiteral("A.Job"))
        + ListFilter(QStringLiteral("Task"), QStringLiteral("A.Task"));
}

QString TDP_PayrollSummary2::ItemSumsSQL(const IDBConnectionPtr& connection, const QStringList& groups, TDBParams& values, QList<int>& years)
{
    QStringList fields, groupBy;
    for (const auto& [name, column] : kPivotGroups)
        if (groups.contains(QLatin1String(name))) {
            fields << QStringLiteral("%1 AS %2").arg(QLatin1String(column), QLatin1String(name));
            groupBy << QLatin1String(column);
        }
    groupBy << QStringLiteral("A.PIType") << QStringLiteral("A.PICode");
    fields << QStringLiteral("A.PIType") << QStringLiteral("A.PICode") << QStringLiteral("SUM(A.Amount) AS Amount");
    QString where = ItemFilter(values);
    // A few runs' keys are bound, so that the engine reaches their lines by
    // the run's index: joined with T_Process it read every line of every run
    // the company ever paid and looked each up there.
    std::vector<int64_t> runKeys;
    for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT PRKey, PayYear FROM %1").arg(T_Process)); !rows->Eof(); rows->Next()) {
        runKeys.push_back(rows->Field(0)->AsInt64());
        if (!rows->Field(1)->IsNull() && !years.contains(rows->Field(1)->AsInteger()))
            years << rows->Field(1)->AsInteger();
    }
    // The months of the runs whose levy is still pending (a user who
    // reaches only some employees leaves them so) read as their
    // computation would write them.
    QString lines = QStringLiteral("PT_TRANS");
    // MIN and MAX over an empty table still return a row, with nulls, hence the null test. March
    // 2024 becomes 202403; runs of January and March 2024 give 202401 to 202403, with February
    // inside the range, and lines of runs not chosen are left out by the run condition below.
    if (const IDSPtr range = connection->Open(QStringLiteral("SELECT MIN(A.PayYear * 100 + A.PayMonth), MAX(A.PayYear * 100 + A.PayMonth) "
                                                             "FROM PT_PROCESS A JOIN %1 B ON A.PRKey = B.PRKey")
                                                  .arg(T_Process));
        !range->Eof() && !range->Field(0)->IsNull())
        lines = PayrollLinesWithPendingLevy(connection, T_Levy, range->Field(0)->AsInteger(), range->Field(1)->AsInteger());
    constexpr size_t kBoundRuns = 500;
    QString runs = QStringLiteral("JOIN %1 C ON A.PRKey = C.PRKey").arg(T_Process);
    // Up to 500 runs are bound by key, and 501 fall back to the join. No runs also use the join:
    // T_Process is empty then and yields no rows, where an empty IN list would be invalid.
    if (!runKeys.empty() && runKeys.size() <= kBoundRuns) {
        runs.clear();
        where += QStringLiteral(" AND A.PRKey IN (%1)").arg(SummaryMarks(qsizetype(runKeys.size())));
        // The run marks stand last in where, so the keys are added after the values from
        // ItemFilter.
        for (const int64_t key : runKeys)
            values.Add(TVariant(key));
    }
    // A is the item lines, B the employee's PT_INFO row that holds PayType, C the runs and D the
    // chosen employees. ItemFilter writes A and B into its conditions, so these letters cannot be
    // changed here alone. Question marks come in only through where, which keeps their order that
    // of values.
    return QStringLiteral("SELECT %1 FROM %6 A JOIN PT_INFO B ON A.PRKey = B.PRKey AND A.Employee = B.Employee "
                          "%2 JOIN %3 D ON A.Employee = D.Code WHERE 1 = 1%4 GROUP BY %5")
        .arg(fields.join(QStringLiteral(", ")), runs, T_Emp, where, groupBy.join(QStringLiteral(", ")), lines);
}
