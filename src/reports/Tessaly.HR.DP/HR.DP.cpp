/*
 * Fills in-memory datasets for the employee listing and the bank list and publishes them by name
 * through GetDataItems(). TDP_Employee works from one table of employee codes: DefineTables takes
 * a work table, Process fills it or adopts the caller's, and FJoinTable then names the one in use
 * for the queries that GetSQL builds. "Main" is built row by row, because age and tax category are
 * worked out there, and the details are linked to it afterwards. The right to see wages is tested
 * once in Process and decides both the columns read for "Main" and whether the pay tables are
 * queried.
 */
#include "HR.DP.h"

#include "App.Clock.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Schema.h"
#include "Payroll.ResStr.HR.h"
#include "Period.h"
#include "Payroll.WorkTables.h"

namespace {

// The result is left on its first row, so a caller can read it or link it without rewinding.
IMemDataSetPtr HRQueryToMemDS(const IDBConnectionPtr& connection, const QString& name, const ISQLClausePtr& select)
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    const IDSPtr rows = connection->Open(select);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}

TFieldDef HRTextField(const char* name, int size)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = TFieldType::String;
    d.Size = size;
    return d;
}

} // namespace

// --- TDP_Employee --------------------------------------------------------------------

// The wages and the fixed allowances, deductions and history that are
// amounts of pay are listed for a holder of "Show Employee Wages" alone, as
// the employee's own screen shows them.
TDBReach TDP_Employee::Reach() const
{
    // The pay tables HR_EMP_AL, HR_EMP_DE and HR_EMP_HISTORY are left out here and named in
    // ReachFor. A table that Process newly reads for every user belongs here, one it reads under a
    // right belongs there.
    return TDBReach()
        .Reads({ QStringLiteral("HR_EMP"), QStringLiteral("HR_EMP_CHILD"), QStringLiteral("HR_EMP_MGR"), QStringLiteral("HR_EMP_CL"), QStringLiteral("HR_EMP_TB") })
        .Columns(QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeIdentity() + TPayrollSchema::EmployeeBank());
}

std::vector<IDataProcessor::TReachFor> TDP_Employee::ReachFor() const
{
    // HR_EMP appears a second time because its wage columns need the right although its other
    // columns do not. Process tests the same right, so the two must change together.
    return { { { QString::fromUtf16(ar_ShowEmployeeWages) },
        TDBReach()
            .Reads({ QStringLiteral("HR_EMP"), QStringLiteral("HR_EMP_AL"), QStringLiteral("HR_EMP_DE"), QStringLiteral("HR_EMP_HISTORY") })
            .Columns(QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWages()) } };
}

void TDP_Employee::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // "Code" and "T_Emp" are two ways to choose employees. A table named by "T_Emp" wins and
    // "Code" is then not looked at; with both empty every employee is listed.
    params.Add(QStringLiteral("Code"), TValueList::New());
    params.Add(QStringLiteral("T_Emp"), TValueString::New(QString()));
    params.Add(QStringLiteral("Details"), TValueBoolean::New(true));
}

void TDP_Employee::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // T_Employee is the key table for the "Code" parameter, while T_Emp receives the codes finally
    // chosen. Process relies on both, so they are set up here, before it runs.
    T_Employee = NewKeyTable(connection, QStringLiteral("HR_EMP"), GetParams().Get(QStringLiteral("Code")));
    T_Emp = TempTable().Take(connection, PayrollWork::CodeKeys);
}

// Joins the table to FJoinTable, so Process must have set that member before the first call. For
// HR_EMP_CHILD it gives SELECT A.* FROM HR_EMP_CHILD A joined to the chosen codes B on A.Code =
// B.Code. As an inner join it returns a row once for each matching code, so the codes in
// FJoinTable need to be unique.
ISQLSelectClausePtr TDP_Employee::GetSQL(const QString& table, const QStringList& columns) const
{
    auto select = TSQLSelectClause::New();
    // An empty list stands for every column, not for none.
    if (columns.isEmpty())
        select->AddField(QStringLiteral("A.*"));
    for (const QString& column : columns)
        select->AddField(QStringLiteral("A.") + column);
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { table }),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { FJoinTable }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("B.Code"))));
    return select;
}

void TDP_Employee::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // The caller's table of chosen employees, or our own.
    FJoinTable = TempTableParam(connection, GetParams().AsString(QStringLiteral("T_Emp")));
    // An empty name means the caller gave no table, so T_Emp is filled here and becomes the join
    // table.
    if (FJoinTable.isEmpty()) {
        auto codes = TSQLSelectClause::New();
        codes->AddField(QStringLiteral("A.Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        // The filter is added only when codes were given; without them the select stays open and
        // takes every employee.
        if (!GetParams().AsCodes(QStringLiteral("Code")).isEmpty())
            codes->Accept(TVisitor_SQLClause_Filter::New(T_Employee + QStringLiteral(" B"), QStringLiteral("A.Code"), QStringLiteral("Code")));
        auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
        insert->AddColumn(QStringLiteral("Code"));
        insert->SetSelect(codes);
        connection->Execute(insert);
        FJoinTable = T_Emp;
    }

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // "Main" gets every field of HR_EMP, whatever the user may see, so the wage fields exist even
    // when no values are read for them.
    main->AddFields(connection->GetFieldDefs(QStringLiteral("HR_EMP")));
    TFieldDef age;
    age.Name = QStringLiteral("Age");
    age.DataType = TFieldType::Integer;
    main->AddField(age);

    // The children are read before the employees because the loop below needs them to derive a tax
    // category. The same dataset is published later as "Child".
    const IMemDataSetPtr child = HRQueryToMemDS(connection, QStringLiteral("Child"), GetSQL(QStringLiteral("HR_EMP_CHILD")));
    // The day is fixed once, so every age in the listing is counted to the same date even if the
    // run passes midnight.
    const TDateTime today = TAppClock::Today();
    // The year's child calculator, taken once for the run.
    std::optional<TTaxCategoryResolver> resolver;

    // The employees print by code; without the wages' right, with his
    // wages left empty.
    const bool wages = broker->HasRight(QString::fromUtf16(ar_ShowEmployeeWages));
    // Left empty for a user with the right, which GetSQL turns into A.*. Otherwise the columns are
    // named one by one and the wages are never fetched. The comparison ignores case, so a wage
    // column is recognised however the database spells its name.
    QStringList columns;
    if (!wages)
        for (const TFieldDef& d : connection->GetFieldDefs(QStringLiteral("HR_EMP")))
            if (!TPayrollSchema::EmployeeWages().contains(d.Name, Qt::CaseInsensitive))
                columns << d.Name;
    const ISQLSelectClausePtr employees = GetSQL(QStringLiteral("HR_EMP"), columns);
    employees->AddOrderBy(QStringLiteral("A.Code"));
    const IDSPtr rows = connection->Open(employees);
    const IDSFieldPtr code = rows->FieldByName(QStringLiteral("Code"));
    const IDSFieldPtr dob = rows->FieldByName(QStringLiteral("DOB"));
    const IDSFieldPtr taxCategory = rows->FieldByName(QStringLiteral("TaxCategory"));
    for (; !rows->Eof(); rows->Next()) {
        main->AppendFrom(*rows);
        TAge years(dob->AsDate());
        years.SetCurrentDate(today);
        main->SetValue(QStringLiteral("Age"), TVariant(years.FYear));
        // A stored category is never replaced.
        if (taxCategory->IsNull()) {
            // The resolver is created at the first employee without a category, so a run in which
            // all have one never builds it.
            if (!resolver)
                resolver.emplace(today.Year());
            // Narrows the children to this employee before the resolver reads them.
            child->SetKeyView(QStringLiteral("Code"), { TVariant(code->AsString()) });
            main->SetValue(QStringLiteral("TaxCategory"), TVariant(resolver->CategoryOf(*rows, *child)));
        }
        // The derived values have to be set before Post, which completes the appended row.
        main->Post();
    }
    // Lifts the view left by the last employee whose category was derived. Without this "Child"
    // would be published with that employee's children alone.
    child->ClearFilter();
    main->First();
    // A summary ends here with "Main" as its only item, before the detail queries and the bank
    // processor are run.
    if (!GetParams().AsBoolean(QStringLiteral("Details"))) {
        GetDataItems().Add(QStringLiteral("Main"), main);
        return;
    }

    // A manager's scope without a branch or department covers them all.
    auto managerRows = TSQLSelectClause::New();
    managerRows->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Branch")).AddField(QStringLiteral("A.Department"));
    managerRows->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_MGR A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { FJoinTable }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("B.Code"))));
    const QString allBranches = LoadResString(rc_AllBranches), allDepartments = LoadResString(rc_AllDepartments);
    const IMemDataSetPtr manager = TMemDataSet::New(QStringLiteral("Manager"));
    // Each text field must hold the longer of a stored code and the caption that replaces NULL: a
    // column of 10 and a caption of 14 characters give a field of 14.
    manager->AddFields({ HRTextField("Code", ColumnSize(connection, QStringLiteral("HR_EMP_MGR"), QStringLiteral("Code"))),
        HRTextField("Branch", std::max<int>(ColumnSize(connection, QStringLiteral("HR_EMP_MGR"), QStringLiteral("Branch")), allBranches.size())),
        HRTextField("Department", std::max<int>(ColumnSize(connection, QStringLiteral("HR_EMP_MGR"), QStringLiteral("Department")), allDepartments.size())) });
    for (const IDSPtr m = connection->Open(managerRows); !m->Eof(); m->Next()) {
        manager->Append();
        manager->SetValue(QStringLiteral("Code"), m->FieldByName(QStringLiteral("Code"))->AsVariant());
        const IDSFieldPtr branch = m->FieldByName(QStringLiteral("Branch")), department = m->FieldByName(QStringLiteral("Department"));
        // Only NULL is replaced by the caption; any other stored value is passed on as it is.
        manager->SetValue(QStringLiteral("Branch"), branch->IsNull() ? TVariant(allBranches) : branch->AsVariant());
        manager->SetValue(QStringLiteral("Department"), department->IsNull() ? TVariant(allDepartments) : department->AsVariant());
        manager->Post();
    }
    manager->First();

    const IMemDataSetPtr nationality = DPNationality();

    // Pay's own rows: empty, with their fields, for a user kept from wages.
    const auto payRows = [&](const QString& name, const QString& table) {
        // The fields are needed even without rows, since the links below name Code, and for the
        // history PostDate and AutoKey, on these datasets too.
        if (wages)
            return HRQueryToMemDS(connection, name, GetSQL(table));
        const IMemDataSetPtr none = TMemDataSet::New(name);
        none->AddFields(connection->GetFieldDefs(table));
        return none;
    };
    const IMemDataSetPtr allowance = payRows(QStringLiteral("Allowance"), QStringLiteral("HR_EMP_AL"));
    const IMemDataSetPtr deduction = payRows(QStringLiteral("Deduction"), QStringLiteral("HR_EMP_DE"));
    const IMemDataSetPtr history = payRows(QStringLiteral("History"), QStringLiteral("HR_EMP_HISTORY"));
    const IMemDataSetPtr claim = HRQueryToMemDS(connection, QStringLiteral("Claim"), GetSQL(QStringLiteral("HR_EMP_CL")));
    const IMemDataSetPtr taxBenefit = HRQueryToMemDS(connection, QStringLiteral("TaxBenefit"), GetSQL(QStringLiteral("HR_EMP_TB")));

    // The bank list comes from its own processor, run here with the same broker. Its "Main" can be
    // fetched only after Execute has filled it, and it is published below under the name "Bank".
    const IDataProcessorPtr banks = NewDataProcessor(QStringLiteral("HR.Bank.DP"));
    banks->Execute(broker);
    const IMemDataSetPtr bank = banks->GetDataItems().Get(QStringLiteral("Main"));

    // "Main" is added before GetMainDataSource() is called, because the details are linked to the
    // source of that item.
    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    const auto publish = [&](const char* name, const IMemDataSetPtr& detail, const char* masterFields, const char* detailFields) {
        LinkDetail(detail, source, QString::fromLatin1(masterFields), QString::fromLatin1(detailFields));
        GetDataItems().Add(QString::fromLatin1(name), detail);
    };
    publish("Allowance", allowance, "Code", "Code");
    publish("Deduction", deduction, "Code", "Code");
    publish("Child", child, "Code", "Code");
    // Only Code has a partner in "Main"; PostDate and AutoKey follow it as further key fields of
    // the detail.
    publish("History", history, "Code", "Code;PostDate;AutoKey");
    publish("Manager", manager, "Code", "Code");
    publish("Claim", claim, "Code", "Code");
    publish("TaxBenefit", taxBenefit, "Code", "Code");
    // This link runs the other way from those above: the employee's Bank field looks up one bank
    // by its Code.
    publish("Bank", bank, "Bank", "Code");
    publish("Nationality", nationality, "Nationality", "Code");
}

// --- TDP_Bank ------------------------------------------------------------------------

void TDP_Bank::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // The callback below sets the values by position, so the order Code, Alias, Name must match
    // its indexes 0, 1 and 2.
    main->AddFields({ HRTextField("Code", 6), HRTextField("Alias", 60), HRTextField("Name", 160) });
    TBankCatalog::ForEach(
        [&](const QString& code, const QString& alias, const QString& name) {
            main->Append();
            main->SetValue(0, TVariant(code));
            main->SetValue(1, TVariant(alias));
            main->SetValue(2, TVariant(name));
            main->Post();
        },
        true);
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
}
