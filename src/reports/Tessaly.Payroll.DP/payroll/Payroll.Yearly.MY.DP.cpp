/*
 * Adds the HRDF levy to the common yearly listing: DefineTables takes a table for levy lines,
 * WriteSteps computes pending levies, and Lines then gives the base class the payroll lines
 * together with any levy still pending.
 */
#include "Payroll.Yearly.MY.DP.h"

#include "Payroll.DP.HRDFLevy.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

TDBReach TDP_PayrollYearly_HRDF::Reach() const
{
    return TDP_PayrollYearly_Common::Reach().Reads({ QStringLiteral("PT_HRDF") }).Add(PayrollHRDFLevyReach());
}

void TDP_PayrollYearly_HRDF::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollYearly_Common::DefineTables(broker, connection);
    T_Levy = TempTable().Take(connection, PayrollWork::LevyLines);
}

void TDP_PayrollYearly_HRDF::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollYearly_Common::WriteSteps(broker, connection);
    RunPendingHRDFLevy(connection, [](THRDFProcessor& hrdf, const IDBConnectionPtr& c) { hrdf.ProcessAll(c); });
}

QString TDP_PayrollYearly_HRDF::Lines(const IDBConnectionPtr& connection)
{
    // A month becomes year * 100 + month, so March 2024 is 202403 and periods keep calendar order
    // across a year end.
    const auto period = [](const QDate& d) { return d.year() * 100 + d.month(); };
    return PayrollLinesWithPendingLevy(connection, T_Levy, period(FirstMonth()), period(LastMonth()));
}
