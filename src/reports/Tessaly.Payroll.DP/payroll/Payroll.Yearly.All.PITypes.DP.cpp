#include "Payroll.Yearly.All.PITypes.DP.h"

#include <set>

#include "DB.FieldDefs.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Yearly.DP.h"

namespace {

struct TAllPIType {
    int Group;
    int Seq;
    const char* PIType;
    const TResStr* Description;
};
const TAllPIType kAllPITypes[] = { { 0, 1, "WA", &rc_Wages }, { 0, 2, "AL", &rc_Allowance }, { 0, 3, "OT", &rc_Overtime },
    { 0, 4, "CO", &rc_Commission }, { 0, 5, "CL", &rc_Claim }, { 0, 6, "PL", &rc_PaidLeave }, { 0, 7, "DT", &rc_DirectorFee }, { 0, 8, "BO", &rc_Bonus },
    { 0, 9, "AA", &rc_AdvancePaid }, { 0, 10, "CP", &rc_Compensation }, { 1, 1, "LO", &rc_Loan }, { 1, 2, "DE", &rc_Deduction },
    { 1, 3, "TP", &rc_CP38 }, { 1, 4, "UL", &rc_UnpaidLeave }, { 1, 5, "AD", &rc_AdvanceDeduct }, { 1, 6, "EE", &rc_EmployeeEPF },
    { 1, 7, "SE", &rc_EmployeeSOCSO }, { 1, 8, "PC", &rc_PCBNormal }, { 1, 9, "PA", &rc_PCBAdditional }, { 1, 10, "PB", &rc_PCBBonus },
    { 1, 11, "PD", &rc_PCBDirector }, { 1, 12, "IE", &rc_EmployeeEIS }, { 2, 1, "TB", &rc_TaxBenefit }, { 2, 2, "TD", &rc_OptionalTaxRelief },
    { 3, 1, "ER", &rc_EmployerEPF }, { 3, 2, "SR", &rc_EmployerSOCSO }, { 3, 3, "IR", &rc_EmployerEIS }, { 4, 1, "GN", &rc_GrossNetPay },
    { 4, 2, "AJ", &rc_Adjustment }, { 4, 3, "NP", &rc_NetPay } };

// The group fields in the order of "Main", each with the column of the
// employee table (H) or of the item (A) in the inner selects.
constexpr const char* kAllPITypesGroups[] = { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };

} // namespace

void TDP_Payroll_Yearly_All_PITypes::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollSelection::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0)).Add(QStringLiteral("Month"), TValueInteger::New(0));
    AddSelectionParams(params);
    params.Add(QStringLiteral("GroupBy"), TValueString::New())
        .Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("T_Emp"), TValueString::New())
        .Add(kDPMasterOnlyParam, TValueBoolean::New(false));
}

void TDP_Payroll_Yearly_All_PITypes::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYearMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    TDP_PayrollSelection::DoExecute(broker);
}

void TDP_Payroll_Yearly_All_PITypes::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::DefineTables(broker, connection);
    DefineSelectionTables(connection);
    const QString trans = QStringLiteral("PT_TRANS");
    auto p = TempTable().NewClause();
    p->AddInt64(QStringLiteral("PRKey")).AddInteger(QStringLiteral("PRMonth"));
    T_Process = TempTable().Add(connection, p, { QStringLiteral("PRKey") });
    auto t = TempTable().NewClause();
    t->AddString(QStringLiteral("PIType"), ColumnSize(connection, trans, QStringLiteral("PIType")))
        .AddString(QStringLiteral("Description"), 60)
        .AddInteger(QStringLiteral("PIGroup"))
        .AddInteger(QStringLiteral("PISeq"));
    T_PIType = TempTable().Add(connection, t, { QStringLiteral("PIType") });
    auto te = TempTable().NewClause();
    te->AddString(QStringLiteral("PIType"), ColumnSize(connection, trans, QStringLiteral("PIType")))
        .AddString(QStringLiteral("Employee"), ColumnSize(connection, trans, QStringLiteral("Employee")));
    T_PIType_Emp = TempTable().Add(connection, te, { QStringLiteral("PIType"), QStringLiteral("Employee") });
    auto c = TempTable().NewClause();
    c->AddString(QStringLiteral("PIType"), ColumnSize(connection, trans, QStringLiteral("PIType")))
        .AddString(QStringLiteral("PICode"), ColumnSize(connection, trans, QStringLiteral("PICode")))
        .AddString(QStringLiteral("Description"), ColumnSize(connection, QStringLiteral("PT_WA"), QStringLiteral("Description")));
    T_PICode = TempTable().Add(connection, c, { QStringLiteral("PIType"), QStringLiteral("PICode") });
    GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
}

void TDP_Payroll_Yearly_All_PITypes::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::BeforeProcess(broker, connection);
    const QDate last(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")), 1);
    FMonths.assign(12, QDate());
    for (int i = 11; i >= 0; --i)
        FMonths[size_t(i)] = last.addMonths(i - 11);
    FGroupBy.SetDelimiter(u';');
    FGroupBy.SetItems(GetParams().AsString(QStringLiteral("GroupBy")));
}

QString TDP_Payroll_Yearly_All_PITypes::ItemFilters(const QString& a) const
{
    return ListFilter(QStringLiteral("Project"), a + QStringLiteral(".Project")) + ListFilter(QStringLiteral("Job"), a + QStringLiteral(".Job"))
        + ListFilter(QStringLiteral("Task"), a + QStringLiteral(".Task"));
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_Process(const IDBConnectionPtr& connection)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PRKey, PRMonth) SELECT PRKey, PayYear * 100 + PayMonth FROM PT_PROCESS "
                                       "WHERE PayYear * 100 + PayMonth BETWEEN ? AND ?")
                            .arg(T_Process),
        { Period(0), Period(11) });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_Emp(const IDBConnectionPtr& connection)
{
    // Each employee once, asked whether a run of the window has an item of
    // his: a DISTINCT over the window's items sorted every item with the
    // employee's name and codes, some 2 s a thousand employees.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, Name, Branch, Department, HRGroup, Category) "
                                       "SELECT C.Code, C.Name, C.Branch, C.Department, C.HRGroup, C.Category FROM HR_EMP C "
                                       "WHERE EXISTS (SELECT 1 FROM %2 A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE B.Employee = C.Code%3)")
                            .arg(T_Emp, T_Process, ItemFilters(QStringLiteral("B")))
        + ListFilter(QStringLiteral("Employee"), QStringLiteral("C.Code")) + ListFilter(QStringLiteral("Branch"), QStringLiteral("C.Branch"))
        + ListFilter(QStringLiteral("Department"), QStringLiteral("C.Department")) + ListFilter(QStringLiteral("Group"), QStringLiteral("C.HRGroup"))
        + ListFilter(QStringLiteral("Category"), QStringLiteral("C.Category")));
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PIType(const IDBConnectionPtr& connection, const QString& piType, const QString& description, int piGroup,
    int piSeq)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, Description, PIGroup, PISeq) VALUES (?, ?, ?, ?)").arg(T_PIType),
        { piType, description.left(60), piGroup, piSeq });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PIType_Emp(const IDBConnectionPtr& connection)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, Employee) SELECT A.PIType, B.Code FROM %2 A, %3 B").arg(T_PIType_Emp, T_PIType, T_Emp));
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PICode(const IDBConnectionPtr& connection, const QString& piType, const QString& codeTable)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, PICode, Description) SELECT CAST(? AS CHAR(2)), Code, Description FROM %2").arg(T_PICode, codeTable),
        { piType });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PICode_From_TaxItems(const IDBConnectionPtr& connection, const QString& piType, bool benefits)
{
    // The statute years of the window's first and last month: an id in both
    // keeps the earlier year's alias.
    std::set<QString> added;
    QList<int> years { FMonths.front().year() };
    if (FMonths.back().year() != years.front())
        years << FMonths.back().year();
    for (int year : years) {
        const IXMLTaxitemsTypePtr items = benefits ? TMY_Payroll_TaxItem::GetTaxBenefitXML(year) : TMY_Payroll_TaxItem::GetTaxDeductionXML(year);
        for (int i = 0; i < items->Count(); ++i) {
            const IXMLTaxitemTypePtr item = items->Get_Taxitem(i);
            if (added.insert(item->Get_Id()).second)
                connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, PICode, Description) VALUES (?, ?, ?)").arg(T_PICode),
                    { piType, item->Get_Id(), item->Get_Alias() });
        }
    }
}

QString TDP_Payroll_Yearly_All_PITypes::GroupFields(const IDBConnectionPtr& connection) const
{
    QStringList fields;
    for (const char* name : kAllPITypesGroups) {
        const QString n = QLatin1String(name);
        if (FGroupBy.Contains(n))
            fields << n;
        else
            fields << QStringLiteral("CAST(NULL AS VARCHAR(%1)) AS %2")
                          .arg(ColumnSize(connection, QStringLiteral("HR_EMP"), n == QLatin1String("Employee") ? QStringLiteral("Code") : n))
                          .arg(n);
    }
    return fields.join(QStringLiteral(", "));
}

QString TDP_Payroll_Yearly_All_PITypes::GroupColumns() const
{
    QStringList columns;
    for (const char* name : kAllPITypesGroups)
        if (FGroupBy.Contains(QLatin1String(name)))
            columns << QLatin1String(name);
    return columns.isEmpty() ? QString() : QStringLiteral(", ") + columns.join(QStringLiteral(", "));
}

void TDP_Payroll_Yearly_All_PITypes::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::Process(broker, connection);
    // 1.-6.
    Pump_T_Process(connection);
    Pump_T_Emp(connection);
    if (GetParams().AsBoolean(kDPMasterOnlyParam)) {
        // The employees chosen, without a sum.
        PublishCaptions();
        return;
    }
    for (const auto& t : kAllPITypes)
        Pump_T_PIType(connection, QLatin1String(t.PIType), LoadResString(*t.Description), t.Group, t.Seq);
    Pump_T_PIType_Emp(connection);
    for (const auto& [type, table] : { std::pair { "WA", "HR_WA" }, std::pair { "AL", "PR_AL" }, std::pair { "OT", "PR_OT" },
             std::pair { "CO", "PR_CO" }, std::pair { "CL", "PR_CL" }, std::pair { "DE", "PR_DE" } })
        Pump_T_PICode(connection, QLatin1String(type), QLatin1String(table));
    Pump_T_PICode_From_TaxItems(connection, QStringLiteral("TB"), true);
    Pump_T_PICode_From_TaxItems(connection, QStringLiteral("TD"), false);

    // Each part of a statement sums its rows into the twelve months itself
    // (periods bound), so that the outer select adds up one row per group
    // and part, not one per month: sorting every month's row with its
    // type's description and the employee's code cost most of a listing.
    const auto pivot = [&](TDBParams& params, const QString& month, const QString& value, const QString& suffix) {
        QStringList columns;
        for (int i = 0; i < 12; ++i) {
            columns << QStringLiteral("SUM(CASE WHEN %1 = ? THEN %2 ELSE 0 END) AS m%3%4").arg(month, value).arg(i + 1).arg(suffix);
            params.Add(Period(i));
        }
        return columns.join(QStringLiteral(", "));
    };
    const auto zeros = [](const QString& zero, const QString& suffix) {
        QStringList columns;
        for (int i = 1; i <= 12; ++i)
            columns << QStringLiteral("%1 AS m%2%3").arg(zero).arg(i).arg(suffix);
        return columns.join(QStringLiteral(", "));
    };
    QStringList outerMonths;
    for (int i = 1; i <= 12; ++i)
        outerMonths << QStringLiteral("SUM(m%1) AS m%1, SUM(m%1w) AS m%1w").arg(i);
    const QString months = outerMonths.join(QStringLiteral(", "));
    const QString empty = QStringLiteral("CAST(0 AS DECIMAL(18, 8))"), none = QStringLiteral("CAST(0 AS DECIMAL(18, 2))");
    const QString plain = QStringLiteral("H.Name, H.Branch, H.Department, H.HRGroup, H.Category, A.Project, A.Job, A.Task");
    // A type an employee had no item of has 0 in every month.
    QStringList aMonths;
    for (int i = 1; i <= 12; ++i)
        aMonths << QStringLiteral("CASE WHEN A.Employee IS NULL THEN 0 ELSE A.m%1 END AS m%1").arg(i);

    // Of a list of employees (a batch of a print), the selects of one type
    // reach its employees' lines by PT_TRANS's index on PIType and Employee,
    // then the rest; outer joins keep that order (inner ones had the engine
    // walk the window's lines of the type looking each up in T_Emp, 8 s the
    // details of 2,000 of 50,000 employees), the tests after them drop the
    // rows an inner join would not have.
    const bool fewEmployees = !GetParams().AsCodes(QStringLiteral("Employee")).isEmpty();

    // "Main": every employee with every type (amounts), then the work units
    // of the five kinds that have them. The amounts are summed per
    // employee, type and item column before the names join them.
    TDBParams mainParams;
    QStringList parts;
    parts << QStringLiteral("SELECT G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1, %2, A.Amount, %3, %4 AS WorkUnit "
                            "FROM %5 F JOIN %6 G ON F.PIType = G.PIType JOIN %7 H ON F.Employee = H.Code "
                            "LEFT JOIN (SELECT X.PIType, X.Employee, X.Project, X.Job, X.Task, %8, SUM(X.Amount) AS Amount FROM PT_TRANS X "
                            "JOIN %9 Y ON X.PRKey = Y.PRKey WHERE 1 = 1%10 GROUP BY X.PIType, X.Employee, X.Project, X.Job, X.Task) A "
                            "ON F.PIType = A.PIType AND F.Employee = A.Employee")
                 .arg(plain, aMonths.join(QStringLiteral(", ")), zeros(empty, QStringLiteral("w")), empty, T_PIType_Emp, T_PIType, T_Emp,
                     pivot(mainParams, QStringLiteral("Y.PRMonth"), QStringLiteral("X.Amount"), QString()), T_Process)
                 .arg(ItemFilters(QStringLiteral("X")));
    for (const auto& [type, table] : { std::pair { "WA", "PT_WA" }, std::pair { "AL", "PT_AL" }, std::pair { "OT", "PT_OT" },
             std::pair { "CO", "PT_CO" }, std::pair { "DE", "PT_DE" } }) {
        const QString from = fewEmployees
            ? QStringLiteral("FROM %7 H LEFT JOIN PT_TRANS A ON A.PIType = ? AND A.Employee = H.Code LEFT JOIN %8 B ON A.PRKey = B.PRKey "
                             "LEFT JOIN %9 C ON A.TransKey = C.TransKey LEFT JOIN %5 F ON F.PIType = A.PIType AND F.Employee = A.Employee "
                             "LEFT JOIN %6 G ON F.PIType = G.PIType "
                             "WHERE B.PRKey IS NOT NULL AND C.TransKey IS NOT NULL AND F.PIType IS NOT NULL AND G.PIType IS NOT NULL%10 ")
            : QStringLiteral("FROM %5 F JOIN %6 G ON F.PIType = G.PIType JOIN %7 H ON F.Employee = H.Code "
                             "JOIN PT_TRANS A ON F.PIType = A.PIType AND F.Employee = A.Employee JOIN %8 B ON A.PRKey = B.PRKey "
                             "JOIN %9 C ON A.TransKey = C.TransKey AND A.PIType = ? WHERE 1 = 1%10 ");
        parts << (QStringLiteral("SELECT G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1, %2, %3 AS Amount, %4, SUM(C.WorkUnit) AS WorkUnit ")
            + from + QStringLiteral("GROUP BY G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1"))
                     .arg(plain, zeros(none, QString()), none, pivot(mainParams, QStringLiteral("B.PRMonth"), QStringLiteral("C.WorkUnit"), QStringLiteral("w")),
                         T_PIType_Emp, T_PIType, T_Emp, T_Process, QLatin1String(table))
                     .arg(ItemFilters(QStringLiteral("A")));
        mainParams.Add(QString::fromLatin1(type));
    }
    const QString mainSQL = QStringLiteral("WITH T_RESULT AS (%1) SELECT PIType, PIGroup, PISeq, Description, %2, %3, "
                                           "SUM(CASE WHEN Amount IS NULL THEN 0 ELSE Amount END) AS Total, SUM(WorkUnit) AS TotalWorkUnit "
                                           "FROM T_RESULT GROUP BY PIType, PIGroup, PISeq, Description%4")
                                .arg(parts.join(QStringLiteral(" UNION ALL ")), GroupFields(connection), months, GroupColumns());
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    {
        const IDSPtr rows = connection->Open(mainSQL, mainParams);
        main->CopyFrom(*rows);
    }
    main->First();

    // "Detail": per item code known to the code tables or the tax items.
    TDBParams detailParams;
    parts.clear();
    for (const auto& [type, table, withUnits] : { std::tuple { "WA", "PT_WA", true }, std::tuple { "AL", "PT_AL", true },
             std::tuple { "OT", "PT_OT", true }, std::tuple { "CO", "PT_CO", true }, std::tuple { "CL", "PT_CL", false },
             std::tuple { "DE", "PT_DE", true }, std::tuple { "TB", "PT_TB", false }, std::tuple { "TD", "PT_TD", false } }) {
        const QString amounts = pivot(detailParams, QStringLiteral("B.PRMonth"), QStringLiteral("A.Amount"), QString());
        const QString units = withUnits ? pivot(detailParams, QStringLiteral("B.PRMonth"), QStringLiteral("C.WorkUnit"), QStringLiteral("w"))
                                        : zeros(empty, QStringLiteral("w"));
        const QString from = fewEmployees
            ? QStringLiteral("FROM %7 H LEFT JOIN PT_TRANS A ON A.PIType = ? AND A.Employee = H.Code LEFT JOIN %5 B ON A.PRKey = B.PRKey "
                             "LEFT JOIN %6 C ON A.TransKey = C.TransKey LEFT JOIN %8 I ON A.PIType = I.PIType AND A.PICode = I.PICode "
                             "WHERE B.PRKey IS NOT NULL AND C.TransKey IS NOT NULL AND I.PIType IS NOT NULL%9 ")
            : QStringLiteral("FROM PT_TRANS A JOIN %5 B ON A.PRKey = B.PRKey JOIN %6 C ON A.TransKey = C.TransKey AND A.PIType = ? "
                             "JOIN %7 H ON A.Employee = H.Code JOIN %8 I ON A.PIType = I.PIType AND A.PICode = I.PICode WHERE 1 = 1%9 ");
        parts << (QStringLiteral("SELECT A.PIType, A.PICode, I.Description, A.Employee, %1, %2, %3, SUM(A.Amount) AS Amount, %4 AS WorkUnit ") + from
            + QStringLiteral("GROUP BY A.PIType, A.PICode, I.Description, A.Employee, %1"))
                     .arg(plain, amounts, units, withUnits ? QStringLiteral("SUM(C.WorkUnit)") : empty, T_Process, QLatin1String(table), T_Emp, T_PICode,
                         ItemFilters(QStringLiteral("A")));
        detailParams.Add(QString::fromLatin1(type));
    }
    const QString detailSQL = QStringLiteral("WITH T_RESULT AS (%1) SELECT PIType, PICode, Description, SUM(WorkUnit) AS TotalWorkUnit, %2, %3, "
                                             "SUM(Amount) AS Total FROM T_RESULT GROUP BY PIType, PICode, Description%4")
                                  .arg(parts.join(QStringLiteral(" UNION ALL ")), GroupFields(connection), months, GroupColumns());
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    {
        const IDSPtr rows = connection->Open(detailSQL, detailParams);
        detail->CopyFrom(*rows);
    }
    detail->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    PublishCaptions();
    GetDataItems().Add(QStringLiteral("PIType"), TTableToMemDS::New(connection, T_PIType));
    GetDataItems().Add(QStringLiteral("PICode"), TTableToMemDS::New(connection, T_PICode));
}

void TDP_Payroll_Yearly_All_PITypes::PublishCaptions()
{
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header")), month = TMemDataSet::New(QStringLiteral("Month"));
    for (int i = 1; i <= 12; ++i) {
        header->AddField(NewFieldDef(QStringLiteral("m%1").arg(i), TFieldType::String, 20));
        month->AddField(NewFieldDef(QStringLiteral("m%1").arg(i), TFieldType::Integer));
    }
    header->Append();
    month->Append();
    for (int i = 0; i < 12; ++i) {
        header->SetValue(i, YearlyMonthCaption(FMonths[size_t(i)]));
        month->SetValue(i, Period(i));
    }
    header->Post();
    month->Post();
    GetDataItems().Add(QStringLiteral("Header"), header);
    GetDataItems().Add(QStringLiteral("Month"), month);
}
