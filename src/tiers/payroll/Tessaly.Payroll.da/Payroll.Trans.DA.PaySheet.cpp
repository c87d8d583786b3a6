/*
 * Builds the selects behind one employee's pay sheet in one run and fills datasets from them. The
 * load-info selects carry named parameters: New wraps them in a query for callers that bind them,
 * while TDI_PaySheet_LoadInfo binds and opens them itself. That class opens its rows in
 * DefineFieldDefs and uses them up in DefineData, so the two must run in that order.
 * TDI_PaySheet_Detail instead reads in DefineData, joining the run's postings to an item table,
 * and its PCB variant makes a second pass over the rows it appended. Run and employee come from
 * the dataset's request parameters through MasterParam.
 */
#include "Payroll.Trans.DA.PaySheet.h"

#include "Payroll.Core.MY.h"
#include "Values.h"

namespace {

std::shared_ptr<TSQLTableClause> PaySheetTable(const char* text)
{
    return std::make_shared<TSQLTableClause>(QLatin1String(text));
}

// The left side goes into the statement as written, so an expression such as "A.TransKey + 0"
// works as well as a column. Pass only fixed text there; a request value belongs on the right, as
// a named parameter or a TValue object.
std::shared_ptr<TSQLEqualsPredicate> PaySheetEquals(const char* left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), std::move(right));
}

// The table must have a "Code" column holding the employee. The order of the columns is also the
// field order of the wrapping pay-sheet dataset, which copies rows by position.
ISQLSelectClausePtr SelectOfEmployee(const char* table, std::initializer_list<const char*> columns)
{
    auto s = TSQLSelectClause::New();
    for (const char* c : columns)
        s->AddField(QLatin1String(c));
    s->AddFrom(PaySheetTable(table));
    s->SetWhere(PaySheetEquals("Code", ":Code"));
    return s;
}

// A request parameter of the master; a master without it fails naming it.
const TVariant& MasterParam(const TDBParams& params, const char* name)
{
    // Only an absent name fails here; a parameter that is present but null is returned like any
    // other.
    const TVariant* v = params.Find(QLatin1String(name));
    if (!v)
        throw EDBError(QStringLiteral("Parameter %1 not found").arg(QLatin1String(name)));
    return *v;
}

} // namespace

IDataItemPtr TDI_Select::New()
{
    return std::make_shared<TDataQuery>(QString(), GetSQL());
}

ISQLSelectClausePtr TDI_LoadInfo_EmpInfo::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.Code", "Employee");
    for (const char* c : { "A.Gender", "A.DOB", "A.MaritalStatus", "A.Wages", "A.Project", "A.Job", "A.Task", "A.Disabled", "A.TaxResident",
             "A.SpouseWorking", "A.SpouseDisabled", "A.SOCSOType", "A.EISType", "A.EISCategory", "A.TaxCategory", "A.JoinDate",
             "A.ResignDate", "A.LeaveGroup", "B.EE_EPFRate", "B.ER_EPFRate", "B.STD2009", "B.WorkingDayPerMonth", "B.WorkingHourPerDay",
             "B.WagesAsOTContrib", "B.Attr", "A.WagesType" })
        s->AddField(QLatin1String(c));
    s->AddField("C.Description", "WA_Description");
    s->AddField("C.UOM", "WA_UOM");
    s->AddField("C.ContribAttr", "WA_Contrib");
    // Both joins are inner, so an employee whose contribution set or wages type has no matching
    // row yields no row at all, not one with empty columns.
    auto contrib = std::make_shared<TSQLInnerJoinClause>(PaySheetTable("HR_EMP A"), PaySheetTable("PR_Contrib B"), PaySheetEquals("A.Contrib", "B.Code"));
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(contrib, PaySheetTable("HR_WA C"), PaySheetEquals("A.WagesType", "C.Code")));
    s->SetWhere(PaySheetEquals("A.Code", ":Code"));
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_FixedAllowance::GetSQL() const
{
    return SelectOfEmployee("HR_EMP_AL",
        { "Code", "PICode", "WorkUnit", "Rate", "ContribAttr", "Description", "AllowanceType", "TaxCode", "DateFrom", "DateTo" });
}

ISQLSelectClausePtr TDI_LoadInfo_FixedDeduction::GetSQL() const
{
    return SelectOfEmployee("HR_EMP_DE",
        { "Code", "PICode", "Description", "DeductionType", "DeductionAttr", "WorkUnit", "Rate", "ContribAttr", "DateFrom", "DateTo" });
}

ISQLSelectClausePtr TDI_LoadInfo_FixedTaxBenefit::GetSQL() const
{
    return SelectOfEmployee("HR_EMP_TB", { "Code", "PICode", "Description", "Ref1", "Ref2", "Amount", "ContribAttr", "DateFrom", "DateTo" });
}

ISQLSelectClausePtr TDI_LoadInfo_Child::GetSQL() const
{
    return SelectOfEmployee("HR_EMP_CHILD", { "AutoKey", "Code", "DOB", "Rate", "TaxCode" });
}

// All columns are taken, so the fields of TDI_PaySheet_ProcessInfo follow the table: a column
// added to PT_Process appears there without a change here.
ISQLSelectClausePtr TDI_LoadInfo_ProcessInfo::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(PaySheetTable("PT_Process"));
    s->SetWhere(PaySheetEquals("PRKey", ":PRKey"));
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_PT_Info::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(PaySheetTable("PT_Info A"));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(
        std::initializer_list<ISQLClausePtr> { PaySheetEquals("Employee", ":Code"), PaySheetEquals("PRKey", ":PRKey") }));
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_ToDateContrib::GetSQL() const
{
    // Year and month are folded into one number so that a single comparison matches both: year
    // 2016, month 3 gives 201603. The select is used as a scalar value below; for an unknown run
    // it is null, the comparison never holds and the result is empty.
    auto month = TSQLSelectClause::New();
    month->AddField("PayYear * 100 + PayMonth").AddFrom(PaySheetTable("PT_Process"));
    month->SetWhere(PaySheetEquals("PRKey", ":PRKey"));

    auto s = TSQLSelectClause::New();
    s->AddField("B.Employee").AddField("B.PIType").AddField("B.PICode");
    s->AddField(std::make_shared<TSQLField_Aggregate_Sum>("B.Amount"), "Amount");
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(PaySheetTable("PT_Process A"), PaySheetTable("PT_Trans B"), PaySheetEquals("A.PRKey", "B.PRKey")));
    // With runs 10, 11, 12 and 13 all in month 201603, asking for run 12 sums 10 and 11: the key
    // test leaves out the run itself and the later one. ":PRKey" stands both here and in the inner
    // select and must mean the same run in both.
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        PaySheetEquals("A.PayYear * 100 + A.PayMonth", month),
        std::make_shared<TSQLLessThanPredicate>("A.PRKey", ":PRKey"),
        PaySheetEquals("B.Employee", ":Code"),
    }));
    // Because of the grouping, an employee with no earlier run in the month gets no rows instead
    // of a row with a null sum.
    s->AddGroupBy("B.Employee").AddGroupBy("B.PIType").AddGroupBy("B.PICode");
    return s;
}

ISQLSelectClausePtr TDI_Contrib_PI::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    // A column name cannot be bound as a parameter, so it is put into the text and goes through
    // CheckSQLIdentifier first.
    s->AddField(QStringLiteral("B.%1").arg(CheckSQLIdentifier(GetFieldName())));
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(PaySheetTable("HR_EMP A"), PaySheetTable("PR_Contrib B"), PaySheetEquals("A.Contrib", "B.Code")));
    s->SetWhere(PaySheetEquals("A.Code", ":Code"));
    return s;
}

// The run key comes before the item table's columns, the same order as the select list in
// OpenRows; change the two together.
void TDI_PaySheet_Detail::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    TFieldDef key;
    key.Name = QStringLiteral("PRKey");
    key.DataType = TFieldType::BigInt;
    dataSet->AddField(key);
    dataSet->AddFields(connection->GetFieldDefs(GetTableName()));
}

void TDI_PaySheet_Detail::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TDBParams& params = dataSet->Params();
    const int64_t prKey = MasterParam(params, "PRKey").AsInt64();
    const QString employee = MasterParam(params, "Code").AsString();
    // GetDS is virtual: the allowance items narrow their rows by overriding it and still share
    // this loop.
    const IDSPtr rows = GetDS(connection, prKey, employee);
    for (; !rows->Eof(); rows->Next())
        dataSet->AppendFrom(*rows);
}

IDSPtr TDI_PaySheet_Detail::GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const
{
    return OpenRows(connection, prKey, employee, nullptr);
}

// The item type in the join is needed beside the key because some types share a table: EE and ER
// both read PT_EP, and only A.PIType keeps their rows apart. A posting without a row in the item
// table is dropped by the inner join.
IDSPtr TDI_PaySheet_Detail::OpenRows(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee, const ISQLClausePtr& also) const
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.PRKey").AddField("B.*");
    // "A.TransKey + 0" leaves the engine no index into PT_TRANS by the item
    // row's key, so it cannot read the item table whole and look each of
    // its rows up in PT_TRANS (which it chose for a table of a row per
    // employee, a scan growing with the company): it reads the run's rows
    // of the employee and finds each posting's item row by its key.
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(PaySheetTable("PT_TRANS A"),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { GetTableName() }),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            PaySheetEquals("A.TransKey + 0", "B.TransKey"), PaySheetEquals("A.PIType", TValueString::New(GetPIType())) })));
    // The run's rows of the employee are found through PT_TRANS's index on
    // (PRKey, Employee); the posting carries its item's employee. Asked of
    // the item table, the employee would be looked for in every row of it.
    auto where = std::make_shared<TSQLAndBooleanExpr>(
        std::initializer_list<ISQLClausePtr> { PaySheetEquals("A.PRKey", TValueInt64::New(prKey)), PaySheetEquals("A.Employee", TValueString::New(employee)) });
    // The extra condition is joined with AND, so it can only reduce the run's rows of the
    // employee, never widen them.
    if (also)
        where->Add(also);
    s->SetWhere(where);
    // In the order the rows were entered (each new row takes a greater key):
    // left to the engine, a row saved again could come back anywhere in the
    // list, and "the last row" of a sheet would change from one opening to
    // the next.
    s->AddOrderBy(QStringLiteral("B.TransKey"));
    return connection->Open(s);
}

// This item and TDI_PaySheet_BorneAllowance_DS split the same AL postings by allowance type. A row
// whose type is null or outside 1 to 3 appears in neither.
IDSPtr TDI_PaySheet_AL_DS::GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const
{
    return OpenRows(connection, prKey, employee, PaySheetEquals("B.AllowanceType", TValueInteger::New(1)));
}

IDSPtr TDI_PaySheet_BorneAllowance_DS::GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const
{
    return OpenRows(connection, prKey, employee, std::make_shared<TSQLINPredicate>(QStringLiteral("B.AllowanceType"), std::vector<int64_t> { 2, 3 }));
}

void TDI_PaySheet_Detail_WithPCB::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    TDI_PaySheet_Detail::DefineFieldDefs(connection, dataSet);
    TFieldDef pcb;
    pcb.Name = QStringLiteral("PCBAmount");
    pcb.DataType = TFieldType::Decimal;
    pcb.Precision = 18;
    pcb.Scale = 2;
    // The field is added after the base's own because it is no column of the item table; it stays
    // empty until DefineData finds a PCB row for the entry.
    dataSet->AddField(pcb);
}

void TDI_PaySheet_Detail_WithPCB::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // The entries must be in the dataset before the PCB rows are read, since each PCB row is
    // matched against them by TransKey.
    TDI_PaySheet_Detail::DefineData(connection, dataSet);
    const TDBParams& params = dataSet->Params();
    auto s = TSQLSelectClause::New();
    s->AddField("A.TransKey").AddField("A.Amount").AddFrom(PaySheetTable("PT_TRANS A"));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        PaySheetEquals("A.PRKey", TValueInt64::New(MasterParam(params, "PRKey").AsInt64())),
        PaySheetEquals("A.PIType", TValueString::New(GetPCBType())),
        PaySheetEquals("A.Employee", TValueString::New(MasterParam(params, "Code").AsString())),
    }));
    const IDSPtr pcb = connection->Open(s);
    for (; !pcb->Eof(); pcb->Next()) {
        const int64_t transKey = pcb->FieldByName("TransKey")->AsInt64();
        // The first entry of that key takes it; a PCB row of no entry changes nothing.
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            if (!dataSet->FieldByName("TransKey")->IsNull() && dataSet->FieldByName("TransKey")->AsInt64() == transKey) {
                // Taxes are stored negative, so with a sign of -1 a posted -50.00 is shown as
                // 50.00.
                dataSet->SetValue(QStringLiteral("PCBAmount"), pcb->FieldByName("Amount")->AsCurrency() * GetPCBSign());
                break;
            }
    }
    // The scans leave the cursor on a matched row or past the end; readers get the dataset back at
    // its first row.
    dataSet->First();
}

// The sign is taken from the pay item's class and not written as a literal, so the column follows
// that class's posting convention.
int TDI_PaySheet_DT_DS::GetPCBSign() const
{
    return TPI_PCB_Director::GetSign();
}

int TDI_PaySheet_BO_DS::GetPCBSign() const
{
    return TPI_PCB_Bonus::GetSign();
}

void TDI_PaySheet_LoadInfo::CopyCode(const TDBParams& master, TDBParams& params)
{
    params.Set(QStringLiteral("Code"), MasterParam(master, "Code").AsString());
}

void TDI_PaySheet_LoadInfo::CopyPRKey(const TDBParams& master, TDBParams& params)
{
    // Read as a 64-bit number, so the query gets a numeric key even when the master holds it as
    // text.
    params.Set(QStringLiteral("PRKey"), MasterParam(master, "PRKey").AsInt64());
}

void TDI_PaySheet_LoadInfo::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // The query gets a fresh list with just the parameters CreateParam sets; the dataset's own
    // request parameters stay as they are.
    TDBParams params;
    CreateParam(connection, dataSet->Params(), params);
    // Opened already here because the fields are typed from the result's columns; the open rows
    // wait in FDS, so the data needs no second query.
    FDS = connection->Open(GetSQL(), params);
    dataSet->AddFields(FDS->FieldDefs());
}

void TDI_PaySheet_LoadInfo::DefineData(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    TESSALY_ASSERT(FDS, "Pay-sheet data defined before its fields");
    // Taking the rows out of the member means a second DefineData without a new DefineFieldDefs
    // stops at the assertion above, and the rows are let go even if copying throws.
    const IDSPtr rows = std::exchange(FDS, nullptr);
    const int fields = rows->FieldCount();
    for (; !rows->Eof(); rows->Next()) {
        dataSet->Append();
        // Copying by position relies on this dataset's fields being exactly the query's columns in
        // the same order; a field added in front would shift every value.
        for (int i = 0; i < fields; ++i)
            dataSet->SetValue(i, rows->Field(i)->AsVariant());
    }
    rows->Close();
}

void TDI_PaySheet_PT_Info_Child::CreateParam(const IDBConnectionPtr&, const TDBParams& master, TDBParams& params) const
{
    CopyPRKey(master, params);
    // The employee is bound as "Employee" here, not "Code" as in the other load-info queries; the
    // name must match the placeholder in GetSQL.
    params.Set(QStringLiteral("Employee"), MasterParam(master, "Code").AsString());
}

ISQLSelectClausePtr TDI_PaySheet_PT_Info_Child::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(PaySheetTable("PT_INFO_CHILD"));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(
        std::initializer_list<ISQLClausePtr> { PaySheetEquals("PRKey", ":PRKey"), PaySheetEquals("Employee", ":Employee") }));
    return s;
}

void TDI_PaySheet_QC36592::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    TFieldDef key;
    key.Name = QStringLiteral("PRKey");
    key.DataType = TFieldType::BigInt;
    dataSet->AddField(key);
    TFieldDef employee;
    employee.Name = QStringLiteral("Employee");
    employee.DataType = TFieldType::String;
    employee.Size = 30;
    dataSet->AddField(employee);
}

void TDI_PaySheet_QC36592::DefineData(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    // Held as a non-const reference because the parameters are written back below.
    TDBParams& params = dataSet->Params();
    // The master may hand the key on as text.
    const int64_t prKey = MasterParam(params, "PRKey").AsInt64();
    const QString employee = MasterParam(params, "Code").AsString();
    dataSet->Append();
    dataSet->SetValue(QStringLiteral("PRKey"), prKey);
    dataSet->SetValue(QStringLiteral("Employee"), employee);
    // The typed values replace the originals under the names MasterParam looks up, so datasets
    // nested below find "PRKey" as a 64-bit number and "Code" as text. The row's field is called
    // "Employee", but the parameter must remain "Code".
    params.Set(QStringLiteral("PRKey"), prKey);
    params.Set(QStringLiteral("Code"), employee);
}
