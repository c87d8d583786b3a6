/*
 * Builds the yearly listing per employee, or one merged listing, on top of two other data
 * processors that it runs first. BeforeProcess runs the all-types listing and then the tax
 * categories; Process takes its employees from the work tables these name in their parameters and
 * republishes the first one's datasets as its own. The results form a chain in which "Main" leads
 * "Detail", "Detail" leads "SubDetail", and the captions and signs of types and codes follow the
 * level they describe. Both inner processors are members, since Process still needs their tables
 * and datasets after BeforeProcess has returned.
 */
#include "Payroll.Yearly.Individual.DP.h"

#include <map>

#include "DB.FieldDefs.h"
#include "Payroll.MY.h"
#include "Payroll.Reach.h"
#include "Payroll.Yearly.DP.h"

TDBReach TDP_PayrollYearly_Individual::Reach() const
{
    // BeforeProcess runs two further processors inside this one, so their reach is added to its
    // own. Another inner processor would have to be added here too.
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO") }).Add(ReachOf(QStringLiteral("Payroll.Yearly.All.PITypes.DP"))).Add(ReachOf(QStringLiteral("Payroll.Yearly.TaxCategory.DP")));
}

void TDP_PayrollYearly_Individual::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // These names must match the inner listing's parameters, because BeforeProcess passes values
    // on by name and silently skips a name the inner listing does not have.
    for (const char* list : { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" })
        params.Add(QLatin1String(list), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("Year"), TValueInteger::New(0))
        .Add(QStringLiteral("Month"), TValueInteger::New(0))
        .Add(QStringLiteral("MergeReport"), TValueBoolean::New(false))
        .Add(kDPMasterOnlyParam, TValueBoolean::New(false));
}

void TDP_PayrollYearly_Individual::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYearMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    TDBDataProcessor::DoExecute(broker);
}

QString TDP_PayrollYearly_Individual::GetTitle()
{
    // The header is published by Process, so until then the title is empty.
    const IMemDataSetPtr header = GetDataItems().Find(QStringLiteral("Header"));
    if (!header || header->IsEmpty())
        return QString();
    header->First();
    return QStringLiteral("%1 till %2").arg(header->FieldByName(QStringLiteral("m1"))->AsString(), header->FieldByName(QStringLiteral("m12"))->AsString());
}

void TDP_PayrollYearly_Individual::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::BeforeProcess(broker, connection);
    FDP = NewDataProcessor(QStringLiteral("Payroll.Yearly.All.PITypes.DP"));
    // Every parameter the listing knows reaches it under its own name.
    const TDataProcessorParams& own = GetParams();
    for (int i = 0; i < own.Count(); ++i)
        if (FDP->GetParams().Contains(own.Name(i)))
            FDP->GetParams().Set(own.Name(i), own.Value(i));
    // One set of sums per employee is what lets "Detail" be linked to an employee's code. The
    // merged listing leaves the grouping unset, and its sums then run over the selected employees
    // together.
    if (!own.AsBoolean(QStringLiteral("MergeReport")))
        FDP->GetParams().Set(QStringLiteral("GroupBy"), TValueString::New(QStringLiteral("Employee")));
    FDP->Execute(broker);

    // Has to come after the inner listing has run, as the employee table handed over below is read
    // from that listing's parameters.
    FDP_TaxCategory = NewDataProcessor(QStringLiteral("Payroll.Yearly.TaxCategory.DP"));
    FDP_TaxCategory->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(own.AsInteger(QStringLiteral("Year"))));
    FDP_TaxCategory->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(own.AsInteger(QStringLiteral("Month"))));
    // Of a list of employees (a batch of a print), the categories of the
    // listing's employees alone.
    if (!own.AsCodes(kDPEmployeeListParam).isEmpty())
        FDP_TaxCategory->GetParams().Set(QStringLiteral("T_Emp"), FDP->GetParams().Get(QStringLiteral("T_Emp")));
    FDP_TaxCategory->Execute(broker);
}

void TDP_PayrollYearly_Individual::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);

    // 1.-2. One row per employee of the listing with his category of the
    // time, or one empty row for the merged listing.
    TFieldDefs defs = connection->GetFieldDefs(QStringLiteral("HR_EMP"));
    // The fields are those of the employee table, but the merged listing posts a row with no
    // values, so none may stay required.
    for (auto& d : defs)
        d.Required = false;
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields(defs);
    if (GetParams().AsBoolean(QStringLiteral("MergeReport"))) {
        main->Append();
        main->Post();
    } else {
        // The employees come from the table the inner listing filled, so the lists are applied
        // once and "Main" cannot differ from the sums in whom it covers.
        const QString employees = TempTableParam(connection, FDP->GetParams().AsString(QStringLiteral("T_Emp")));
        const IMemDataSetPtr rows = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), employees);
        // Keyed by employee code. Should a code come twice, the later row wins.
        std::map<QString, QString> category;
        const QString info = TempTableParam(connection, FDP_TaxCategory->GetParams().AsString(QStringLiteral("T_Info")));
        for (auto ds = connection->Open(QStringLiteral("SELECT Employee, TaxCategory FROM %1").arg(info)); !ds->Eof(); ds->Next())
            category[ds->Field(0)->AsString()] = ds->Field(1)->AsString();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            main->AppendFrom(*rows);
            const auto it = category.find(rows->FieldByName(QStringLiteral("Code"))->AsString());
            // Replaces the category just copied from the employee's record. An employee without an
            // entry gets an empty category rather than the one on his record, which may not be
            // that of the listed period.
            main->SetValue(QStringLiteral("TaxCategory"), it == category.end() ? TVariant(QString()) : TVariant(it->second));
            main->Post();
        }
    }
    // 3.
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // Sorting waits until the categories are in place, so a sort by TaxCategory uses the values
    // shown.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    // 4. The inner listing's datasets, kept alive by FDP.
    TDataItems& inner = FDP->GetDataItems();
    // This branch must publish whatever a list of employees needs, because it returns early: the
    // details, the type and code tables and the lookups further down are not made.
    if (GetParams().AsBoolean(kDPMasterOnlyParam)) {
        // The inner listing stopped at its employees: no sums to link.
        GetDataItems().Add(QStringLiteral("Main"), main);
        GetDataItems().Add(QStringLiteral("Header"), inner.Get(QStringLiteral("Header")));
        GetDataItems().Add(QStringLiteral("Month"), inner.Get(QStringLiteral("Month")));
        PublishParams();
        return;
    }
    const IMemDataSetPtr detail = inner.Get(QStringLiteral("Main"));
    const IMemDataSetPtr subDetail = inner.Get(QStringLiteral("Detail"));
    // The two lower levels need sources of their own: "PIType" and "Sign" follow the current row
    // of "Detail", and "PICode" that of "SubDetail".
    FDataSource_Detail = TDataSourceFactory::New(detail);
    FDataSource_SubDetail = TDataSourceFactory::New(subDetail);

    // 5.-7. Publish, each detail linked first.
    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    // Code is matched with Employee, the first name of the second list. The other three have no
    // partner in "Main" and put an employee's types in order by group, then sequence, then type.
    LinkDetail(detail, source, QStringLiteral("Code"), QStringLiteral("Employee;PIGroup;PISeq;PIType"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    // Two fields are matched here, employee and type, which leaves PICode to order the items
    // within a type.
    LinkDetail(subDetail, FDataSource_Detail, QStringLiteral("Employee;PIType"), QStringLiteral("Employee;PIType;PICode"));
    GetDataItems().Add(QStringLiteral("SubDetail"), subDetail);
    const IMemDataSetPtr piType = inner.Get(QStringLiteral("PIType"));
    // Whether each type is kept negative (deductions and the employer's
    // shares): the listing prints those as amounts.
    const IMemDataSetPtr sign = TMemDataSet::New(QStringLiteral("Sign"));
    // Copying the definition gives the key of "Sign" the same type and size as the field it is
    // looked up by. It is added first, so the loop below can set the type at 0 and the flag at 1.
    for (const TFieldDef& d : piType->FieldDefs())
        if (d.Name.compare(QLatin1String("PIType"), Qt::CaseInsensitive) == 0)
            sign->AddField(d);
    sign->AddField(NewFieldDef(QStringLiteral("Deduction"), TFieldType::Boolean));
    const IPayrollItemCatalogPtr catalog = TMY_Payroll::GetPayrollItemCatalog();
    // Runs before "PIType" is linked below. Once linked, the dataset would follow the current
    // "Detail" row and the loop could miss types.
    for (piType->First(); !piType->Eof(); piType->Next()) {
        const QString type = piType->FieldByName(QStringLiteral("PIType"))->AsString();
        sign->Append();
        sign->SetValue(0, type);
        // The catalogue is asked for a sign only when it knows the type; an unknown type counts as
        // no deduction.
        sign->SetValue(1, catalog->ContainsKey(type) && catalog->GetValue(type).GetSign() < 0);
        sign->Post();
    }
    LinkDetail(piType, FDataSource_Detail, QStringLiteral("PIType"), QStringLiteral("PIType"));
    GetDataItems().Add(QStringLiteral("PIType"), piType);
    LinkDetail(sign, FDataSource_Detail, QStringLiteral("PIType"), QStringLiteral("PIType"));
    GetDataItems().Add(QStringLiteral("Sign"), sign);
    const IMemDataSetPtr piCode = inner.Get(QStringLiteral("PICode"));
    // Matched on type and code together, so the same code under two types finds the right
    // description for each.
    LinkDetail(piCode, FDataSource_SubDetail, QStringLiteral("PIType;PICode"), QStringLiteral("PIType;PICode"));
    GetDataItems().Add(QStringLiteral("PICode"), piCode);
    GetDataItems().Add(QStringLiteral("Header"), inner.Get(QStringLiteral("Header")));
    GetDataItems().Add(QStringLiteral("Month"), inner.Get(QStringLiteral("Month")));
    PublishParams();
    const std::pair<const char*, const char*> lookups[] = { { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" }, { "HRGroup", "HR_GROUP" },
        { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };
    // These follow the employee in "Main", so Project, Job and Task show what his record holds and
    // not the projects of the pay lines.
    for (const auto& [field, table] : lookups) {
        const IMemDataSetPtr ds = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(ds, source, QLatin1String(field), QStringLiteral("Code"));
        GetDataItems().Add(QLatin1String(field), ds);
    }
}
