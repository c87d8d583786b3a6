#include "EPF.BorangA.DP.h"

#include "Payroll.Statutory.DP.h"

void TDP_EPF_BorangA::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("PaymentMethod"), TValueString::New());
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_EPF_BorangA::GetTitle()
{
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_EPF_BorangA::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // An empty list chooses everybody and needs no table.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
    // Without a list every employee counts: HR_EMP itself serves, and the
    // month's read need not wait for a copy of it.
    T_Emp = codes.isEmpty() ? QString() : StatutoryDP::NewEmployeeTable(TempTable(), connection);
}

void TDP_EPF_BorangA::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    if (!T_Emp.isEmpty())
        StatutoryDP::FillEmployeeTable(connection, T_Emp, T_Employee);

    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    const auto select = StatutoryDP::MonthSums(StatutoryDP::EmployeeRelation(T_Emp), year, month,
        { { "EmployeeEPF", "EE", true }, { "EmployerEPF", "ER", true }, { "NormalEPF", "WF", false }, { "AdditionalEPF", "AF", false } });
    const IMemDataSetPtr main = StatutoryDP::NewContributionMain(connection, { "EmployeeEPF", "EmployerEPF", "NormalEPF", "AdditionalEPF" });
    const IDSPtr read = connection->Open(select);
    // Remuneration alone (an employee exempt from EPF) or a contribution
    // reversed within the month is nothing to remit; a contribution on one
    // side only stays.
    const auto employee = read->FieldByName(QStringLiteral("EmployeeEPF"));
    const auto employer = read->FieldByName(QStringLiteral("EmployerEPF"));
    for (read->First(); !read->Eof(); read->Next())
        if (!employee->AsCurrency().IsZero() || !employer->AsCurrency().IsZero()) {
            main->AppendFrom(*read);
            main->Post();
        }
    main->Sort(QStringLiteral("Name"));

    const IMemDataSetPtr employees = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
}
