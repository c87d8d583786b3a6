#include "EPF.BorangA.DP.h"

#include "Payroll.Statutory.DP.h"

void TDP_EPF_BorangA::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_StatutoryMonthSchedule::Process(broker, connection);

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
