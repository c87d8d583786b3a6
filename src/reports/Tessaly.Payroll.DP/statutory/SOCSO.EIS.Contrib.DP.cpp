/*
 * Reads the month's SOCSO and EIS sums per employee in one select, keeps the employees with a
 * contribution on either side and writes them to "Main" with their names. The employees are loaded
 * first, since the names come from them, and the same dataset later serves as the detail of
 * "Main". The countries follow that detail in turn.
 */
#include "SOCSO.EIS.Contrib.DP.h"

#include "Payroll.Reach.h"
#include "Payroll.Statutory.DP.h"

TDBReach TDP_SOCSO_EIS_Contrib::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS") });
}

void TDP_SOCSO_EIS_Contrib::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_SOCSO_EIS_Contrib::GetTitle()
{
    // This MonthTitle takes the year first, unlike the one in PayrollReturnsDP, which takes the
    // month first.
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_SOCSO_EIS_Contrib::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // The order of this list is relied on three times: for the columns of main, for the positions
    // in values, and for the indexes 2 to 5 in the contribution test below.
    const std::vector<const char*> amounts { "RemunerationSOCSO", "RemunerationEIS", "EmployeeSOCSO", "EmployerSOCSO", "EmployeeEIS", "EmployerEIS" };
    const IMemDataSetPtr main = StatutoryDP::NewContributionMain(connection, amounts);
    const IMemDataSetPtr employees = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"));
    const StatutoryDP::TEmployeeNames names(employees);
    const auto select = StatutoryDP::MonthSums(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")),
        { { "RemunerationSOCSO", "WS", false }, { "RemunerationEIS", "WI", false }, { "EmployeeSOCSO", "SE", true }, { "EmployerSOCSO", "SR", true },
            { "EmployeeEIS", "IE", true }, { "EmployerEIS", "IR", true } });
    const IDSPtr read = connection->Open(select);
    std::vector<IDSFieldPtr> values;
    // The fields are looked up by name once, before the loop, so the order of the select's columns
    // does not matter.
    for (const char* a : amounts)
        values.push_back(read->FieldByName(QLatin1String(a)));
    const auto code = read->FieldByName(QStringLiteral("Employee"));
    for (read->First(); !read->Eof(); read->Next()) {
        // An employee with only wages (a foreign worker without EIS, one past
        // either age limit) is in the return when one side contributes.
        const Currency socso = values[2]->AsCurrency() + values[3]->AsCurrency();
        // The two sides are tested apart, not as one sum: SOCSO of 20 with EIS of -20 keeps the
        // employee, though together they make 0.
        const Currency eis = values[4]->AsCurrency() + values[5]->AsCurrency();
        if (socso <= Currency() && eis <= Currency())
            continue;
        // When no row is appended for this code, the amounts must be skipped too, as there is no
        // new row to take them.
        if (!StatutoryDP::AppendEmployeeRow(main, names, code->AsString()))
            continue;
        // "Employee" and "Name" take columns 0 and 1, so amount 0 goes to column 2 and amount 5 to
        // column 7.
        for (size_t i = 0; i < values.size(); ++i)
            main->SetValue(int(i) + 2, values[i]->AsCurrency());
        main->Post();
    }

    const IMemDataSetPtr nationality = DPNationality();
    main->Sort(QStringLiteral("Name"));
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    FDataSource_Employee = TDataSourceFactory::New(employees);
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Nationality"), nationality);
}
