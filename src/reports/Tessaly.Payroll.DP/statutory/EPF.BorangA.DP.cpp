#include "EPF.BorangA.DP.h"

#include "Payroll.Statutory.DP.h"

void TDP_EPF_BorangA::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_StatutoryMonthSchedule::Process(broker, connection);

    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    const IMemDataSetPtr employees = Employees(connection);
    const StatutoryDP::TEmployeeNames names(employees);
    const auto select = StatutoryDP::MonthSums(year, month,
        { { "EmployeeEPF", "EE", true }, { "EmployerEPF", "ER", true }, { "NormalEPF", "WF", false }, { "AdditionalEPF", "AF", false } });
    // Wages and Total are what the printed form's columns show: the wages
    // EPF was paid on and both shares.
    const IMemDataSetPtr main =
        StatutoryDP::NewContributionMain(connection, { "EmployeeEPF", "EmployerEPF", "NormalEPF", "AdditionalEPF", "Wages", "Total" });
    const IDSPtr read = connection->Open(select);
    // Remuneration alone (an employee exempt from EPF) or a contribution
    // reversed within the month is nothing to remit; a contribution on one
    // side only stays.
    const auto code = read->FieldByName(QStringLiteral("Employee"));
    const auto employee = read->FieldByName(QStringLiteral("EmployeeEPF"));
    const auto employer = read->FieldByName(QStringLiteral("EmployerEPF"));
    const auto normal = read->FieldByName(QStringLiteral("NormalEPF"));
    const auto additional = read->FieldByName(QStringLiteral("AdditionalEPF"));
    for (read->First(); !read->Eof(); read->Next()) {
        if (employee->AsCurrency().IsZero() && employer->AsCurrency().IsZero())
            continue;
        if (!StatutoryDP::AppendEmployeeRow(main, names, code->AsString()))
            continue;
        main->SetValue(2, employee->AsVariant());
        main->SetValue(3, employer->AsVariant());
        main->SetValue(4, normal->AsVariant());
        main->SetValue(5, additional->AsVariant());
        main->SetValue(6, TVariant(normal->AsCurrency() + additional->AsCurrency()));
        main->SetValue(7, TVariant(employee->AsCurrency() + employer->AsCurrency()));
        main->Post();
    }
    main->Sort(QStringLiteral("Name"));

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
}
