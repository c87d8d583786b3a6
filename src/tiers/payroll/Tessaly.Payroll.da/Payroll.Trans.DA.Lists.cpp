/*
 * Fills the in-memory datasets behind the payroll lists. Each list works in two steps that must
 * agree: DefineFieldDefs lays down the fields, and DefineData reads the request through ListParam,
 * opens a select and stores the rows by field position, often with ListCopyRows. A column added to
 * a select therefore needs its field at the same place. The lists share no state beyond the
 * connection and the dataset handed in.
 */
#include "Payroll.Trans.DA.Lists.h"

#include <map>

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.PendingKinds.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// Absence throws only when the parameter is required; one that is present but null comes back as
// null even then. For an optional parameter both cases give null, so callers need test IsNull
// alone.
TVariant ListParam(const IMemDataSetPtr& dataSet, const char* name, bool required = true)
{
    const TVariant* v = dataSet->Params().Find(QLatin1String(name));
    if (!v && required)
        throw EUserError(QStringLiteral("Parameter %1 not found").arg(QLatin1String(name)));
    return v ? *v : TVariant();
}

// A table's columns as it holds them, under the names given.
void ListTableFields(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet, const QString& table, std::initializer_list<const char*> names)
{
    // The outer loop runs over the names, so the fields come out in the caller's order whatever
    // the order of the table's columns. A name the table doesn't hold adds no field and moves the
    // later ones down a place, which matters to the copy by position in ListCopyRows.
    const auto defs = connection->GetFieldDefs(table);
    for (const char* name : names)
        for (TFieldDef def : defs)
            if (def.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                // The loop makes def a copy, so these changes leave the table's own definitions in
                // defs untouched.
                def.Name = QLatin1String(name);
                def.Required = false;
                dataSet->AddField(def);
            }
}

void ListHREmpFields(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet, std::initializer_list<const char*> names)
{
    ListTableFields(connection, dataSet, QStringLiteral("HR_EMP"), names);
}

// Code and Name as HR_EMP holds them, then Attr.
void ListEmployeeFields(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListHREmpFields(connection, dataSet, { "Code", "Name" });
    dataSet->AddField(NewFieldDef(QStringLiteral("Attr"), TFieldType::Integer));
}

const TPendingKind& ListKindOf(const TVariant& piType)
{
    // A null code doesn't reach Find: it goes straight to the error below, as does a code that
    // Find doesn't know.
    if (const TPendingKind* k = piType.IsNull() ? nullptr : TPendingKinds::Find(piType.AsString()))
        return *k;
    throw EUserError(QStringLiteral("Item \"%1\" not found").arg(piType.AsString()));
}

void ListCopyRows(const IDSPtr& read, const IMemDataSetPtr& dataSet)
{
    // Copies by position, not by name: column 0 of the select goes to field 0, so the employee
    // lists must select Code, Name and Attr in that order. The columns read set the inner loop,
    // and the dataset needs at least as many fields. A select without rows adds none.
    for (; !read->Eof(); read->Next()) {
        dataSet->Append();
        for (int i = 0; i < read->FieldCount(); ++i)
            dataSet->SetValue(i, read->Field(i)->AsVariant());
        dataSet->Post();
    }
}

} // namespace

namespace PayrollTransDA {

void TDI_ProcessEmployee_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListEmployeeFields(connection, dataSet);
}

void TDI_ProcessEmployee_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // An employee of the run is one with an information row and an item of
    // the run: asked once an employee, where joining every item of the run
    // (some thirty an employee) and sorting them away cost most of the read.
    // Statements of the builder, so that a restricted user's read connection
    // lists his employees only.
    auto items = TSQLSelectClause::New();
    items->AddField(QStringLiteral("1"));
    items->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS A")));
    // C is the PT_INFO row of the outer select, which ties the subquery to one employee of one
    // run.
    items->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TSQLOperand(QStringLiteral("C.PRKey"))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), TSQLOperand(QStringLiteral("C.Employee"))) }));
    auto select = TSQLSelectClause::New();
    select->SetDistinct(true);
    select->AddField(QStringLiteral("B.Code"));
    select->AddField(QStringLiteral("B.Name"));
    // A null StateSet counts as 0. With 130 (128 + 2) the AND gives 128 and Attr is 3; with 2 it
    // gives 0 and Attr is 1.
    select->AddField(QStringLiteral("CASE WHEN BIN_AND(COALESCE(C.StateSet, 0), %1) <> 0 THEN 3 ELSE 1 END").arg(FinalizedBit), QStringLiteral("Attr"));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO C")),
        std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.Employee"), TSQLOperand(QStringLiteral("B.Code")))));
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.PRKey"), TValueInt64::New(ListParam(dataSet, "PRKey").AsInt64())),
        std::make_shared<TSQLExistsPredicate>(items) }));
    select->AddOrderBy(QStringLiteral("B.Code"));
    const IDSPtr read = connection->Open(select);
    ListCopyRows(read, dataSet);
}

void TDI_OpeningEmployee_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListEmployeeFields(connection, dataSet);
}

void TDI_OpeningEmployee_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code"));
    select->AddField(QStringLiteral("A.Name"));
    // COUNT over a column skips nulls. An employee with three opening rows counts 3 and gets 1;
    // one without any has a single joined row with a null AutoKey, counts 0 and gets 0.
    select->AddField(QStringLiteral("CASE WHEN COUNT(B.AutoKey) > 0 THEN 1 ELSE 0 END"), QStringLiteral("Attr"));
    // The year is tested in the join condition and not in a WHERE. There it would fail for
    // employees without opening rows of the year, whose B columns are null, and they would drop
    // out of the list.
    select->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS_OB B")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TSQLOperand(QStringLiteral("B.Employee"))),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PayYear"), TValueInteger::New(ListParam(dataSet, "PayYear").AsInteger())) })));
    select->AddGroupBy(QStringLiteral("A.Code"));
    select->AddGroupBy(QStringLiteral("A.Name"));
    select->AddOrderBy(QStringLiteral("A.Code"));
    const IDSPtr read = connection->Open(select);
    ListCopyRows(read, dataSet);
}

void TDI_PendingCount_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    // DefineData writes the kind into field 0 itself and the three selected columns behind it, so
    // PIType has to stay first.
    dataSet->AddField(NewFieldDef(QStringLiteral("PIType"), TFieldType::String, 2));
    dataSet->AddField(NewFieldDef(QStringLiteral("PYear"), TFieldType::Integer));
    dataSet->AddField(NewFieldDef(QStringLiteral("PMonth"), TFieldType::Integer));
    dataSet->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
}

void TDI_PendingCount_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant piType = ListParam(dataSet, "PIType", false);
    const TVariant year = ListParam(dataSet, "PayYear", false);
    const TVariant month = ListParam(dataSet, "PayMonth", false);
    std::vector<const TPendingKind*> kinds;
    if (piType.IsNull()) {
        for (const auto& k : TPendingKinds::All())
            kinds.push_back(&k);
    } else {
        kinds.push_back(&ListKindOf(piType));
    }
    const QString yearOf = QStringLiteral("EXTRACT(YEAR FROM A.PostDate)");
    const QString monthOf = QStringLiteral("EXTRACT(MONTH FROM A.PostDate)");
    for (const TPendingKind* kind : kinds) {
        // Each kind gets its own parameter list. The markers are bound by position, so the order
        // counts: PendingFrom adds its values first, as its text stands first, then the year, then
        // the month. That text must end inside a WHERE, since the filters go on with AND.
        TDBParams params;
        QString sql = QStringLiteral("SELECT %1, %2, COUNT(A.TransKey)").arg(yearOf, monthOf) + TPendingKinds::PendingFrom(*kind, params);
        if (!year.IsNull()) {
            sql += QStringLiteral(" AND ") + yearOf + QStringLiteral(" = ?");
            params.Add(year);
        }
        if (!month.IsNull()) {
            sql += QStringLiteral(" AND ") + monthOf + QStringLiteral(" = ?");
            params.Add(month);
        }
        // The numbers refer to the first two selected columns, year and month. This orders the
        // rows within a kind; the kinds follow one another as the outer loop takes them.
        sql += QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
        for (const IDSPtr read = connection->Open(sql, params); !read->Eof(); read->Next()) {
            dataSet->Append();
            dataSet->SetValue(0, TVariant(QLatin1String(kind->PIType)));
            // Shifted by one for the kind: columns 0, 1, 2 go to fields 1, 2, 3, so 2024, 3, 12
            // becomes PYear 2024, PMonth 3, TransCount 12.
            for (int i = 0; i < 3; ++i)
                dataSet->SetValue(i + 1, TVariant(int(read->Field(i)->AsInt64())));
            dataSet->Post();
        }
    }
}

void TDI_PendingDay_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    dataSet->AddField(NewFieldDef(QStringLiteral("PostDate"), TFieldType::Date));
}

void TDI_PendingDay_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TPendingKind& kind = ListKindOf(ListParam(dataSet, "PIType"));
    TDBParams params;
    // This has to run before the two dates are added, because its markers come first in the
    // statement.
    const QString from = TPendingKinds::PendingFrom(kind, params);
    params.Add(ListParam(dataSet, "DateFrom"));
    params.Add(ListParam(dataSet, "DateTo"));
    ListCopyRows(
        connection->Open(QStringLiteral("SELECT DISTINCT A.PostDate") + from + QStringLiteral(" AND A.PostDate >= ? AND A.PostDate <= ? ORDER BY A.PostDate"), params),
        dataSet);
}

void TDI_ProcessorEmployee_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // Twelve HR_EMP fields and the two below make fourteen, in the very order of the select in
    // DefineData. P.Description there lands in PaymentMethodName here.
    ListHREmpFields(connection, dataSet,
        { "Code", "Name", "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task", "ResignDate", "PaymentMethod", "BankAccNo" });
    // How the employee's payment method pays (PR_PM), for the wizard to
    // tell who has a bank account and no bank file.
    dataSet->AddField(NewFieldDef(QStringLiteral("PayType"), TFieldType::Integer));
    dataSet->AddField(NewFieldDef(QStringLiteral("PaymentMethodName"), TFieldType::String, 200));
}

void TDI_ProcessorEmployee_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TDateTime dateFrom = ListParam(dataSet, "DateFrom").AsDateTime();
    TDBParams params;
    // The employees as the builder reads them, through the views of a user
    // restricted to some: the wizard lists only those he may pay.
    auto select = std::make_shared<TSQLSelectClause>();
    for (const char* field : { "A.Code", "A.Name", "A.Branch", "A.HRGroup", "A.Department", "A.Category", "A.Project", "A.Job", "A.Task", "A.ResignDate",
             "A.PaymentMethod", "A.BankAccNo", "P.PayType", "P.Description" })
        select->AddField(QLatin1String(field));
    // A left join keeps employees whose PaymentMethod is null or unknown in PR_PM; their PayType
    // and PaymentMethodName are null.
    select->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PR_PM P")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("P.Code"), QStringLiteral("A.PaymentMethod"))));
    QString sql = QStringLiteral("A.IsActive = 1");
    // With ResignFrom 1 March and DateFrom 1 April this takes resignations from 1 to 31 March.
    // DateTo and Frequency are not looked at on this path.
    if (const TVariant resignFrom = ListParam(dataSet, "ResignFrom", false); !resignFrom.IsNull()) {
        sql += QStringLiteral(" AND A.ResignDate BETWEEN :ResignFrom AND :DayBefore");
        params.Set(QStringLiteral("ResignFrom"), resignFrom);
        params.Set(QStringLiteral("DayBefore"), TVariant(TDateTime::FromDays(dateFrom.Days() - 1)));
    } else {
        // A missing date counts as employed. For a run from 1 to 30 April, someone who joined on
        // 15 April is taken and one who joined on 1 May is not; one who resigned on 31 March is
        // out, one who resigned on 1 April is in. The markers are named, so DateFrom can occur
        // several times and be set once.
        sql += QStringLiteral(" AND (A.JoinDate IS NULL OR A.JoinDate <= :DateFrom OR A.JoinDate BETWEEN :DateFrom AND :DateTo)"
                              " AND (A.ResignDate IS NULL OR A.ResignDate >= :DateFrom OR A.ResignDate BETWEEN :DateFrom AND :DateTo)");
        params.Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        params.Set(QStringLiteral("DateTo"), ListParam(dataSet, "DateTo"));
        if (const TVariant frequency = ListParam(dataSet, "Frequency", false); !frequency.IsNull()) {
            sql += QStringLiteral(" AND A.Frequency = :Frequency");
            params.Set(QStringLiteral("Frequency"), frequency);
        }
    }
    // Leaves out those who have a PT_INFO row in a run chosen below. The last piece, C.Employee =
    // A.Code, ties the subquery to the outer employee, and its bracket closes the NOT EXISTS.
    sql += QStringLiteral(" AND NOT EXISTS (SELECT B.PRKey FROM PT_PROCESS B INNER JOIN PT_INFO C ON B.PRKey = C.PRKey WHERE ");
    // With a key only that one run counts, so an employee held by another run of the same month is
    // still listed. Without it the month's runs marked IsMonthEnd count, and its other runs do
    // not.
    if (const TVariant prKey = ListParam(dataSet, "PRKey", false); !prKey.IsNull()) {
        sql += QStringLiteral("B.PRKey = :PRKey");
        params.Set(QStringLiteral("PRKey"), prKey);
    } else {
        sql += QStringLiteral("B.PayYear = :PayYear AND B.PayMonth = :PayMonth AND B.IsMonthEnd = 1");
        params.Set(QStringLiteral("PayYear"), ListParam(dataSet, "PayYear"));
        params.Set(QStringLiteral("PayMonth"), ListParam(dataSet, "PayMonth"));
    }
    sql += QStringLiteral(" AND C.Employee = A.Code)");
    select->SetWhere(std::make_shared<TSQLTextClause>(sql));
    select->AddOrderBy(QStringLiteral("A.Code"));
    ListCopyRows(connection->Open(select, params), dataSet);
}

void TDI_ProcessBefore_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    dataSet->AddField(NewFieldDef(QStringLiteral("ProcessCount"), TFieldType::Integer));
}

void TDI_ProcessBefore_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // Year and month make one number that sorts by time: March 2024 is 202403, and December 2023
    // (202312) is below January 2024 (202401). The statement builds the same number, so the two
    // formulas must change together.
    const int period = ListParam(dataSet, "PayYear").AsInteger() * 100 + ListParam(dataSet, "PayMonth").AsInteger();
    const IDSPtr read = connection->Open(QStringLiteral("SELECT COUNT(PRKey) FROM PT_PROCESS WHERE PayYear * 100 + PayMonth < ?"), { TVariant(period) });
    dataSet->Append();
    // Read without testing Eof, as a COUNT without GROUP BY gives one row even when no run
    // matches, and then it holds 0.
    dataSet->SetValue(0, TVariant(int(read->Field(0)->AsInt64())));
    dataSet->Post();
}

void TDI_ProcessYear_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    dataSet->AddField(NewFieldDef(QStringLiteral("PRKey"), TFieldType::BigInt));
    dataSet->AddField(NewFieldDef(QStringLiteral("ProcDate"), TFieldType::Date));
    dataSet->AddField(NewFieldDef(QStringLiteral("PayMonth"), TFieldType::Integer));
}

void TDI_ProcessYear_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListCopyRows(connection->Open(QStringLiteral("SELECT PRKey, ProcDate, PayMonth FROM PT_PROCESS WHERE PayYear = ? ORDER BY PayMonth, PRKey"),
                     { ListParam(dataSet, "PayYear") }),
        dataSet);
}

void TDI_ProcessPeriod_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListTableFields(connection, dataSet, QStringLiteral("PT_PROCESS"),
        { "PRKey", "Description1", "PayYear", "PayMonth", "ProcDate", "DateFrom", "DateTo", "Frequency", "IsMonthEnd" });
}

void TDI_ProcessPeriod_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    TDBParams params;
    QString sql = QStringLiteral("SELECT PRKey, Description1, PayYear, PayMonth, ProcDate, DateFrom, DateTo, Frequency, IsMonthEnd FROM PT_PROCESS "
                                 "WHERE PayYear = :PayYear");
    params.Set(QStringLiteral("PayYear"), ListParam(dataSet, "PayYear"));
    if (const TVariant month = ListParam(dataSet, "PayMonth", false); !month.IsNull()) {
        sql += QStringLiteral(" AND PayMonth = :PayMonth");
        params.Set(QStringLiteral("PayMonth"), month);
    }
    ListCopyRows(connection->Open(sql + QStringLiteral(" ORDER BY PayMonth, PRKey"), params), dataSet);
}

void TDI_YearCount_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    for (const char* name : { "PayYear", "ProcessCount", "OpeningCount" })
        dataSet->AddField(NewFieldDef(QLatin1String(name), TFieldType::Integer));
}

void TDI_YearCount_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant year = ListParam(dataSet, "PayYear", false);
    // Latest year first; each year's two counts side by side.
    std::map<int, std::pair<int, int>, std::greater<int>> years;
    // Runs once for each table and merges both results by year. Indexing the map creates a missing
    // year with both counts 0, so a year found in one table only shows 0 for the other: two runs
    // in 2024 and no opening balances give 2024, 2, 0.
    const auto count = [&](const char* select, const char* table, bool opening) {
        TDBParams params;
        QString sql = QStringLiteral("SELECT PayYear, %1 FROM %2").arg(QLatin1String(select), QLatin1String(table));
        if (!year.IsNull()) {
            sql += QStringLiteral(" WHERE PayYear = ?");
            params.Add(year);
        }
        for (const IDSPtr read = connection->Open(sql + QStringLiteral(" GROUP BY PayYear"), params); !read->Eof(); read->Next()) {
            auto& counts = years[read->Field(0)->AsInteger()];
            (opening ? counts.second : counts.first) = int(read->Field(1)->AsInt64());
        }
    };
    count("COUNT(*)", "PT_PROCESS", false);
    // DISTINCT, because one employee may have several opening rows in a year.
    count("COUNT(DISTINCT Employee)", "PT_TRANS_OB", true);
    for (const auto& [y, counts] : years) {
        dataSet->Append();
        dataSet->SetValue(0, TVariant(y));
        dataSet->SetValue(1, TVariant(counts.first));
        dataSet->SetValue(2, TVariant(counts.second));
        dataSet->Post();
    }
}

} // namespace PayrollTransDA
