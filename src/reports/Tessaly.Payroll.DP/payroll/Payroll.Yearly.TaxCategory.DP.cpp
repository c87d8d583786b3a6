#include "Payroll.Yearly.TaxCategory.DP.h"

#include "Payroll.MY.PCBCategory.h"
#include "Payroll.WorkTables.h"

TDBReach TDP_PayrollYearly_TaxCategory::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO") });
}

void TDP_PayrollYearly_TaxCategory::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0))
        .Add(QStringLiteral("Month"), TValueInteger::New(12))
        .Add(QStringLiteral("AllMonths"), TValueBoolean::New(false))
        .Add(QStringLiteral("T_Emp"), TValueString::New())
        .Add(QStringLiteral("T_Info"), TValueString::New());
}

void TDP_PayrollYearly_TaxCategory::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    T_Info = TempTable().Take(connection, PayrollWork::TaxCategories);
    GetParams().Set(QStringLiteral("T_Info"), TValueString::New(T_Info));
}

void TDP_PayrollYearly_TaxCategory::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    Pump_T_Info(connection);
}

void TDP_PayrollYearly_TaxCategory::Pump_T_Info(const IDBConnectionPtr& connection)
{
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const bool allMonths = GetParams().AsBoolean(QStringLiteral("AllMonths"));
    // A month outside the year would make a window of no pay months (or of
    // the wrong ones) without a word.
    if (month < 1 || month > 12)
        throw EDataProcessorError(QStringLiteral("Month %1 is not a pay month").arg(month));

    // Chosen and written inside the database: read out and written back
    // row by row, an employee a statement, the rows cost more than twice the
    // engine's insert of them.
    const QString employees = TempTableParam(connection, GetParams().AsString(QStringLiteral("T_Emp")));
    if (allMonths)
        TTaxCategoryDB::InsertAllMonths(connection, T_Info, year, month, employees);
    else
        TTaxCategoryDB::InsertLatestMonth(connection, T_Info, year, month, employees);
}
