/*
 * Reads the chosen pay runs into memory datasets with a few wide statements, then turns a run into
 * one object holding its employees and their lines. DefineTables takes the work tables and Process
 * fills them with runs, employees and item types before reading the lines, because that read joins
 * all three. The results are published as details linked to the runs by PRKey. The enumerator
 * relies on that link: MoveNext places the run, and GetCurrent walks the detail rows that then
 * show, ordering and merging the lines in memory.
 */
#include "Payroll.Accounting.DP.h"

#include <unordered_map>
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace Accounting;

// A descendant that reads further tables adds them to this result instead of replacing it, as the
// Malaysian member does with PT_HRDF.
TDBReach TDP_Payroll_Accounting::Reach() const
{
    return PayrollRecordWhole().Add(PayrollPendingReach()).Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_TRANS"), QStringLiteral("PR_PM") });
}

void TDP_Payroll_Accounting::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueList::New());
    params.Add(QStringLiteral("Employee"), TValueList::New());
    // Process tests for a value above 0, so the default reads the lines in full whatever the
    // number of employees.
    params.Add(QStringLiteral("BatchSize"), TValueInteger::New(0));
}

// With no types the item type table stays empty and the line reads, which join it, return no rows;
// the runs and their employees are still published. A descendant lists a type once, since the
// lines are matched to it by PIType.
std::vector<TPIType> TDP_Payroll_Accounting::GetPIType() const
{
    return {};
}

// Runs before Process, which uses the table names set here. An empty T_PRKey or T_Employee is
// itself the sign that nothing was chosen: Process picks its SQL by it, so both are set again on
// each call.
void TDP_Payroll_Accounting::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // An empty list restricts nothing and needs no table.
    const QStringList runs = GetParams().AsCodes(QStringLiteral("PRKey"));
    T_PRKey = runs.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("PT_PROCESS"), runs);
    const QStringList employees = GetParams().AsCodes(QStringLiteral("Employee"));
    T_Employee = employees.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), employees);

    T_Process = TempTable().Take(connection, PayrollWork::Runs);
    T_Emp = TempTable().Take(connection, PayrollWork::AccountingEmployees);
    T_PIType = TempTable().Take(connection, PayrollWork::AccountingItemTypes);
    // The column size is needed for the typed NULL that stands in for a text column when no type
    // of a read has texts.
    FTextSize = ColumnSize(connection, QStringLiteral("PT_WA"), QStringLiteral("Description"));
}

// The third column is empty for types without a setup table. Such a type gets the text typed on
// the entry, and its PIDesc stays NULL. A descendant appends its own types to this list.
std::vector<TAccountingTexts> TDP_Payroll_Accounting::TextSources() const
{
    static const char* const kTypes[][3] = {
        { "WA", "PT_WA", "HR_WA" },
        { "AL", "PT_AL", "PR_AL" },
        { "OT", "PT_OT", "PR_OT" },
        { "CO", "PT_CO", "PR_CO" },
        { "CL", "V_PT_CL", "PR_CL" },
        { "PL", "PT_PL", "" },
        { "DT", "PT_DT", "" },
        { "BO", "PT_BO", "" },
        { "AA", "PT_AD", "" },
        { "CP", "PT_CP", "" },
        { "LO", "PT_LO", "" },
        { "DE", "PT_DE", "PR_DE" },
        { "UL", "PT_UL", "" },
        { "AD", "PT_AD", "" },
    };
    std::vector<TAccountingTexts> texts;
    for (const auto& t : kTypes)
        texts.push_back({ QLatin1String(t[0]), QLatin1String(t[1]), QLatin1String(t[2]) });
    return texts;
}

// The steps depend on their order: the runs limit the employee count, the count decides whether
// lines are read at all, and the line reads join the three filled work tables.
void TDP_Payroll_Accounting::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);

    // 1. The runs.
    connection->Execute(T_PRKey.isEmpty()
            ? QStringLiteral("INSERT INTO %1 (PRKey) SELECT A.PRKey FROM PT_PROCESS A").arg(T_Process)
            : QStringLiteral("INSERT INTO %1 (PRKey) SELECT A.PRKey FROM PT_PROCESS A JOIN %2 B ON A.PRKey = B.PRKey").arg(T_Process, T_PRKey));

    // Cleared first, so a range left by an earlier execution can't narrow one that has no
    // employees chosen.
    FEmployeeRange.reset();
    if (!T_Employee.isEmpty()) {
        const IDSPtr range = connection->Open(QStringLiteral("SELECT MIN(Code), MAX(Code) FROM %1").arg(T_Employee));
        // The range only narrows what is read; it doesn't select. With E003, E010 and E020 chosen
        // it runs from E003 to E020 and lets E015 through, which the join with the chosen codes
        // then drops.
        FEmployeeRange.emplace(range->Field(0)->AsVariant(), range->Field(1)->AsVariant());
    }

    // A posting by batches whose runs hold more employees than a batch
    // reads here the runs' employees alone, their lines batch by batch.
    const int batchSize = GetParams().AsInteger(QStringLiteral("BatchSize"));
    // The fragment expects HR_EMP under the alias A and ends in a space, so that it can stand
    // between the clauses of the three statements that use it. With nothing chosen it vanishes.
    const QString chosen = T_Employee.isEmpty() ? QString() : QStringLiteral("JOIN %1 F ON A.Code = F.Code ").arg(T_Employee);
    bool employeesOnly = false;
    if (batchSize > 0) {
        // Counts PT_INFO rows, not distinct employees: 60 employees in each of two runs give 120,
        // even if they are the same people, and exceed a BatchSize of 100. A count equal to
        // BatchSize still reads everything.
        const IDSPtr count = connection->Open(
            QStringLiteral("SELECT COUNT(*) FROM PT_INFO P JOIN %1 B ON P.PRKey = B.PRKey JOIN HR_EMP A ON P.Employee = A.Code %2").arg(T_Process, chosen));
        employeesOnly = count->Field(0)->AsInt64() > batchSize;
    }

    // 2. The employees with their code tables' texts; a code without its row
    // leaves the text empty and keeps the employee.
    if (employeesOnly)
        connection->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT A.Code FROM HR_EMP A %2").arg(T_Emp, chosen));
    else
        connection->Execute(QStringLiteral("INSERT INTO %1 (Code, Name, Branch, BranchDesc, Department, DepartmentDesc, HRGroup, HRGroupDesc, "
                                           "Category, CategoryDesc, Contrib) "
                                           "SELECT A.Code, A.Name, A.Branch, B.Description, A.Department, C.Description, A.HRGroup, D.Description, "
                                           "A.Category, E.Description, A.Contrib FROM HR_EMP A "
                                           "%2"
                                           "LEFT JOIN HR_BRANCH B ON A.Branch = B.Code "
                                           "LEFT JOIN HR_DEPARTMENT C ON A.Department = C.Code "
                                           "LEFT JOIN HR_GROUP D ON A.HRGroup = D.Code "
                                           "LEFT JOIN HR_CATEGORY E ON A.Category = E.Code"
                                           "%3")
                .arg(T_Emp, chosen, FEmployeeRange ? QStringLiteral(" WHERE A.Code BETWEEN ? AND ?") : QString()),
            WithEmployeeRange({}));

    // 3. The item types.
    {
        // PISeq later decides the place of a line within its employee, PIType_New the type it is
        // posted under, and Sign the factor on its amount. EmployeeTrans is stored as 1 or 0, and
        // the line reads compare it with the same numbers.
        const IDBStatementPtr insert = connection->Prepare(
            QStringLiteral("INSERT INTO %1 (PISeq, PIType, PIType_New, Description, EmployeeTrans, Sign) VALUES (?, ?, ?, ?, ?, ?)").arg(T_PIType));
        for (const TPIType& t : GetPIType())
            insert->Execute({ t.PISeq, t.PIType, t.PIType_New, t.Desc, t.EmployeeTrans ? 1 : 0, t.Sign });
    }

    // 4. The employees of each run. One without a net-pay row, or whose
    // payment method has no row, is still posted (net pay 0, no method text).
    const IMemDataSetPtr info = TMemDataSet::New(QStringLiteral("EmployeeInfo"));
    // The marks are bound by position. In the statement below the employee range stands in the
    // join with the runs, before the type of the net-pay row, so the range is added first and "NP"
    // after it.
    TDBParams infoParams = WithEmployeeRange({});
    infoParams.Add(QStringLiteral("NP"));
    // The short read takes keys alone, since T_Emp was filled with nothing but codes in this case.
    // The full read needs the texts that the longer insert put there.
    if (employeesOnly)
        info->CopyFrom(*connection->Open(QStringLiteral("SELECT A.PRKey, A.Employee FROM PT_INFO A JOIN %1 B ON A.PRKey = B.PRKey "
                                                        "JOIN %2 E ON A.Employee = E.Code ORDER BY A.PRKey, A.Employee")
                                             .arg(T_Process, T_Emp)));
    else
        info->CopyFrom(*connection->Open(QStringLiteral(
        "SELECT A.PRKey, A.Employee, A.PaymentMethod, C.Project, C.Job, C.Task, C.Amount AS NetPay, D.Description AS PaymentMethodDesc, "
        "E.Name, E.Branch, E.BranchDesc, E.Department, E.DepartmentDesc, E.HRGroup, E.HRGroupDesc, E.Category, E.CategoryDesc, E.Contrib "
        "FROM PT_INFO A "
        "JOIN %1 B ON A.PRKey = B.PRKey%3 "
        "JOIN %2 E ON A.Employee = E.Code "
        "LEFT JOIN PT_TRANS C ON A.PRKey = C.PRKey AND A.Employee = C.Employee AND C.PIType = ? "
        "LEFT JOIN PR_PM D ON A.PaymentMethod = D.Code "
        "ORDER BY A.PRKey, A.Employee")
                                                    .arg(T_Process, T_Emp, EmployeeRange("A")),
        infoParams));

    // 5.-7. The lines with their texts, in one read: a line of a type kept
    // in an entry table finds its entry's text and the setup text of the
    // entry's code, each by key, through the branch of its type alone (an
    // item whose entry or setup row is missing still posts, with empty
    // texts). (The texts copied into a table of their own, a read of the
    // lines each type, and joined back to the lines cost a third of the
    // posting.) The enumerator puts them in posting order.
    const std::vector<TAccountingTexts> texts = TextSources();
    // Read again to build the text branches. It has to agree with the list written to T_PIType
    // above, or a line could be posted without the branch that finds its text.
    const std::vector<TPIType> types = GetPIType();
    // Asked for once and used by both reads, so a member's work in Lines isn't repeated; with
    // employees alone it is skipped.
    const QString linesRead = employeesOnly ? QString() : Lines(connection);
    // Builds and runs the statement for one side, the employee's lines or the employer's. Both
    // sides share the columns, apart from PIType_Old.
    const auto lines = [&](const QString& name, bool employee) {
        // Table names are this package's own; the types are bound.
        QString pidesc, transdesc;
        TDBParams params;
        std::vector<TVariant> pidescTypes;
        for (const TAccountingTexts& t : texts) {
            // A type not posted on this side gets no branch. The Malaysian employer types have no
            // text source, so their read has no CASE at all and both texts are typed NULLs.
            const bool posted = std::any_of(types.begin(), types.end(), [&](const TPIType& p) { return p.PIType == t.PIType && p.EmployeeTrans == employee; });
            if (!posted)
                continue;
            // TransDesc and PIDesc are filled in separate strings with separate type lists,
            // because a type without a setup table has a mark in the first and none in the second.
            transdesc += QStringLiteral(" WHEN ? THEN (SELECT T.Description FROM %1 T WHERE T.TransKey = A.TransKey)").arg(t.EntryTable);
            params.Add(t.PIType);
            if (!t.SetupTable.isEmpty()) {
                pidesc += QStringLiteral(" WHEN ? THEN (SELECT S.Description FROM %1 T JOIN %2 S ON T.Code = S.Code WHERE T.TransKey = A.TransKey)")
                              .arg(t.EntryTable, t.SetupTable);
                pidescTypes.push_back(t.PIType);
            }
        }
        // The parameters in the order of their marks: the setup texts' types
        // come first in the statement.
        TDBParams ordered;
        // Traced for the Malaysian employee side: 6 types with a setup table, then 15 with an
        // entry table, then the EmployeeTrans flag make 22 values, and a chosen employee range
        // adds 2 at the end. A new mark in the statement has to be matched by a value at the same
        // place here.
        for (const TVariant& v : pidescTypes)
            ordered.Add(v);
        for (const TVariant& v : params.Positional())
            ordered.Add(v);
        ordered.Add(employee ? 1 : 0);
        const QString none = QStringLiteral("CAST(NULL AS VARCHAR(%1))").arg(FTextSize);
        // A CASE without a WHEN isn't valid SQL, hence the typed NULL for an empty list. Where
        // there are branches, a type that matches none of them yields NULL too, because there is
        // no ELSE.
        const auto branch = [&none](const QString& whens) { return whens.isEmpty() ? none : QStringLiteral("CASE A.PIType%1 END").arg(whens); };
        // The inner joins do the selecting: they drop lines of other runs, of types not posted and
        // of employees not in T_Emp. The amount is multiplied by the type's sign here, so whatever
        // reads the dataset takes it as it is.
        const QString sql = QStringLiteral("SELECT A.PRKey, A.Employee, C.PIType_New AS PIType, A.PICode, A.Project, A.Job, A.Task, A.Amount * C.Sign AS Amount, "
                                           "C.PISeq, %1C.Description AS DefaultDesc, %2 AS PIDesc, %3 AS TransDesc "
                                           "FROM %8 A "
                                           "JOIN %4 B ON A.PRKey = B.PRKey "
                                           "JOIN %5 C ON A.PIType = C.PIType "
                                           "JOIN %6 E ON A.Employee = E.Code "
                                           "WHERE C.EmployeeTrans = ?%7")
                                .arg(employee ? QStringLiteral("C.PIType AS PIType_Old, ") : QString(), branch(pidesc), branch(transdesc), T_Process,
                                    T_PIType, T_Emp, EmployeeRange("A"), linesRead);
        const IMemDataSetPtr ds = TMemDataSet::New(name);
        ds->CopyFrom(*connection->Open(sql, WithEmployeeRange(ordered)));
        // Put in posting order by the enumerator, employee by employee:
        // the database would sort the wide rows whole, and a sort of the
        // dataset compares their texts.
        return ds;
    };
    const IMemDataSetPtr employeeTrans = employeesOnly ? nullptr : lines(QStringLiteral("EmployeeTrans"), true);
    const IMemDataSetPtr employerTrans = employeesOnly ? nullptr : lines(QStringLiteral("EmployerTrans"), false);

    // 8. The runs, oldest first.
    const IMemDataSetPtr main = TTableToMemDS::New(connection, QStringLiteral("PT_PROCESS"), T_Process, QStringLiteral("PRKey"));
    // The enumerator follows this order, since it steps through Main by row number.
    main->Sort(QStringLiteral("PayYear;PayMonth;ProcDate"));
    main->First();

    // 9. Publish.
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    const IDataSourcePtr source = GetMainDataSource();
    // Both line datasets are null when only employees were read, and are then not published.
    for (const IMemDataSetPtr& detail : { info, employeeTrans, employerTrans }) {
        if (!detail)
            continue;
        // The link makes a detail show the rows of the current run. GetCurrent doesn't test PRKey
        // itself, so without it every run would receive the lines of all runs.
        LinkDetail(detail, source, QStringLiteral("PRKey"), QStringLiteral("PRKey"));
        GetDataItems().Add(detail->Name(), detail);
    }
}

// What a member returns stands after FROM in both line reads and is given the alias A, so it has
// to offer the columns of PT_TRANS used there. It can't contain parameter marks, because Process
// binds no values for them.
QString TDP_Payroll_Accounting::Lines(const IDBConnectionPtr&)
{
    return QStringLiteral("PT_TRANS");
}

// Starts with AND, so it can follow only an existing condition: the ON of a join or a WHERE. The
// statement's parameters go through WithEmployeeRange, which adds two values exactly when this
// text adds two marks.
QString TDP_Payroll_Accounting::EmployeeRange(const char* alias) const
{
    return FEmployeeRange ? QStringLiteral(" AND %1.Employee BETWEEN ? AND ?").arg(QLatin1String(alias)) : QString();
}

TDBParams TDP_Payroll_Accounting::WithEmployeeRange(TDBParams params) const
{
    if (FEmployeeRange)
        params.Add(FEmployeeRange->first).Add(FEmployeeRange->second);
    return params;
}

// Needs the datasets of a full read: the objects take names, net pay and lines, which a read of
// employees alone doesn't fetch.
IEnumerator_PayrollProcessPtr TDP_Payroll_Accounting::GetGenericEnumerator()
{
    const TDataItems& items = GetDataItems();
    return std::make_shared<TEnumerator_PayrollProcess>(items.Get(QStringLiteral("Main")), items.Get(QStringLiteral("EmployeeInfo")),
        items.Get(QStringLiteral("EmployeeTrans")), items.Get(QStringLiteral("EmployerTrans")));
}

// ---------------------------------------------------------------- enumerator

TEnumerator_PayrollProcess::TEnumerator_PayrollProcess(
    IMemDataSetPtr main, IMemDataSetPtr info, IMemDataSetPtr employeeTrans, IMemDataSetPtr employerTrans)
    : FMain(std::move(main)), FInfo(std::move(info)), FEmployeeTrans(std::move(employeeTrans)), FEmployerTrans(std::move(employerTrans))
{
}

// FRecNo is the row to visit next, counted from 0. With two runs the calls give true, true and
// false; with none, false at once. GetCurrent is called after a call that returned true, since it
// reads the row placed here.
bool TEnumerator_PayrollProcess::MoveNext()
{
    if (FRecNo >= FMain->RecordCount())
        return false;
    FMain->SetRecNo(FRecNo);
    ++FRecNo;
    return true;
}

namespace {

// The fields of a line dataset, looked up once.
struct TAccountingLineFields {
    // The fields show the values of the record the dataset stands on, so one lookup serves all
    // rows. PIType_Old is sought with FindField because the employer's lines don't have that
    // column.
    explicit TAccountingLineFields(const IMemDataSetPtr& ds)
        : Employee(ds->FieldByName(QStringLiteral("Employee"))), PIType(ds->FieldByName(QStringLiteral("PIType"))),
          PICode(ds->FieldByName(QStringLiteral("PICode"))), Project(ds->FieldByName(QStringLiteral("Project"))),
          Job(ds->FieldByName(QStringLiteral("Job"))), Task(ds->FieldByName(QStringLiteral("Task"))),
          Amount(ds->FieldByName(QStringLiteral("Amount"))), PISeq(ds->FieldByName(QStringLiteral("PISeq"))),
          PIType_Old(ds->FindField(QStringLiteral("PIType_Old"))), DefaultDesc(ds->FieldByName(QStringLiteral("DefaultDesc"))),
          PIDesc(ds->FieldByName(QStringLiteral("PIDesc"))), TransDesc(ds->FieldByName(QStringLiteral("TransDesc")))
    {
    }
    // Takes its values from the current record; the caller moves to the line's row first.
    TTran Line() const
    {
        return TTran(PISeq->AsInteger(), PIType->AsString(), PICode->AsString(), DefaultDesc->AsString(), PIDesc->AsString(), TransDesc->AsString(),
            Project->AsString(), Job->AsString(), Task->AsString(), Amount->AsCurrency());
    }
    IDSFieldPtr Employee, PIType, PICode, Project, Job, Task, Amount, PISeq, PIType_Old, DefaultDesc, PIDesc, TransDesc;
};

// The run's lines of its employees in posting order: by the employee's
// place, then by the item's sequence, lines of one sequence as read; each
// the employee's place and the line's row. A line of an employee not
// listed is left out.
std::vector<std::pair<size_t, int>> AccountingLineOrder(
    const IMemDataSetPtr& ds, const TAccountingLineFields& f, const std::unordered_map<QString, size_t>& employees)
{
    // Small keys are sorted instead of records: the texts stay in the dataset and are read later
    // by row.
    struct TLine {
        size_t Employee;
        int Seq;
        int Row;
    };
    std::vector<TLine> lines;
    lines.reserve(size_t(ds->RecordCount()));
    int row = 0;
    // The row advances for skipped lines too, because it is the position in the dataset that
    // SetRecNo is given later, not a position in the vector.
    for (ds->First(); !ds->Eof(); ds->Next(), ++row)
        if (const auto at = employees.find(f.Employee->AsString()); at != employees.end())
            lines.push_back({ at->second, f.PISeq->AsInteger(), row });
    // Stability keeps lines of equal sequence as read. For rows 0 (second employee, sequence 1), 1
    // (first employee, 17) and 2 (first employee, 1) the result is rows 2, 1, 0.
    std::stable_sort(lines.begin(), lines.end(), [](const TLine& a, const TLine& b) { return a.Employee != b.Employee ? a.Employee < b.Employee : a.Seq < b.Seq; });
    std::vector<std::pair<size_t, int>> order;
    order.reserve(lines.size());
    for (const TLine& l : lines)
        order.emplace_back(l.Employee, l.Row);
    return order;
}

} // namespace

// Builds a new object on each call and moves the cursors of the detail datasets, although it is
// const. The employees come first, because the lines are attached to them by their place in the
// vector.
TPayrollProcessPtr TEnumerator_PayrollProcess::GetCurrent() const
{
    auto p = std::make_shared<TPayrollProcess>();
    p->PayYear = FMain->FieldByName(QStringLiteral("PayYear"))->AsInteger();
    p->PayMonth = FMain->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
    p->ProcDate = FMain->FieldByName(QStringLiteral("ProcDate"))->AsDateTime();
    p->Description = FMain->FieldByName(QStringLiteral("Description1"))->AsString();

    // Maps an employee's code to his place in EmployeePayrolls, which the line order sorts by and
    // the loops below index with.
    std::unordered_map<QString, size_t> index;
    {
        const auto f = [&](const char* name) { return FInfo->FieldByName(QLatin1String(name)); };
        const IDSFieldPtr employee = f("Employee"), method = f("PaymentMethod"), methodDesc = f("PaymentMethodDesc"), project = f("Project"),
                          job = f("Job"), task = f("Task"), netPay = f("NetPay"), name = f("Name"), branch = f("Branch"), branchDesc = f("BranchDesc"),
                          department = f("Department"), departmentDesc = f("DepartmentDesc"), group = f("HRGroup"), groupDesc = f("HRGroupDesc"),
                          category = f("Category"), categoryDesc = f("CategoryDesc"), contrib = f("Contrib");
        p->EmployeePayrolls.reserve(size_t(FInfo->RecordCount()));
        for (FInfo->First(); !FInfo->Eof(); FInfo->Next()) {
            TEmployeePayroll e;
            e.Description = p->Description;
            e.Employee = employee->AsString();
            e.PaymentMethod = method->AsString();
            e.PaymentMethodDesc = methodDesc->AsString();
            e.Project = project->AsString();
            e.Job = job->AsString();
            e.Task = task->AsString();
            e.NetPay = netPay->AsCurrency();
            e.Name = name->AsString();
            e.Branch = branch->AsString();
            e.BranchDesc = branchDesc->AsString();
            e.Department = department->AsString();
            e.DepartmentDesc = departmentDesc->AsString();
            e.HRGroup = group->AsString();
            e.HRGroupDesc = groupDesc->AsString();
            e.Category = category->AsString();
            e.CategoryDesc = categoryDesc->AsString();
            e.Contrib = contrib->AsString();
            // The place is taken before the element is added, so the first employee gets 0. Should
            // a code come twice, emplace keeps its first place and the lines go to that entry.
            index.emplace(e.Employee, p->EmployeePayrolls.size());
            p->EmployeePayrolls.push_back(std::move(e));
        }
    }
    {
        const TAccountingLineFields f(FEmployeeTrans);
        for (const auto& [employee, row] : AccountingLineOrder(FEmployeeTrans, f, index)) {
            FEmployeeTrans->SetRecNo(row);
            // The reference stays valid because no employee is added while the lines are read.
            std::vector<TTran>& trans = p->EmployeePayrolls[employee].EmployeeTrans;
            const QString type = f.PIType->AsString();
            // A type posted under another (the four kinds of tax deduction
            // as one) joins the employee's first line of that type.
            if (f.PIType_Old->AsString() != type) {
                // Tax lines of types PC, 100.00, and PB, 20.00, both posted as PE, become one line
                // of 120.00. It keeps the sequence, codes and texts of the first; only the amount
                // grows. If none is there yet, the line is added as usual and receives the later
                // ones.
                const auto same = std::find_if(trans.begin(), trans.end(), [&](const TTran& t) { return t.PIType == type; });
                if (same != trans.end()) {
                    same->Amount += f.Amount->AsCurrency();
                    continue;
                }
            }
            trans.push_back(f.Line());
        }
    }
    {
        const TAccountingLineFields f(FEmployerTrans);
        // The employer's lines aren't merged: a type posted under another would remain a line of
        // its own here.
        for (const auto& [employee, row] : AccountingLineOrder(FEmployerTrans, f, index)) {
            FEmployerTrans->SetRecNo(row);
            p->EmployeePayrolls[employee].EmployerTrans.push_back(f.Line());
        }
    }
    FOwned.push_back(p);
    return p;
}
