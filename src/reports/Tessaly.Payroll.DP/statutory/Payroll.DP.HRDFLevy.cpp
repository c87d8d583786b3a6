/*
 * Works out the pending months' HRDF levy in two ways. RunPendingHRDFLevy has the levy processor
 * run the caller's step, and does nothing for a user who reaches only some employees.
 * PayrollLinesWithPendingLevy serves that case: it computes the same months into a work table and
 * returns SQL text that puts those lines in place of the stored ones.
 */
#include "Payroll.DP.HRDFLevy.h"

#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Payroll.MY.HRDF.h"

#include <QtCore/QStringList>
#include <tuple>
#include <vector>

void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    // The month's levy is the company's: every employee's, whoever prints;
    // one who reaches only some leaves it pending.
    if (!DataSnapReachesEveryEmployee(connection))
        return;
    const THRDFProcessorPtr hrdf = THRDFProcessorFactory::New();
    RunHRDFLevyStep(*hrdf, DataSnapUpkeepConnection(connection), step);
}

QString PayrollLinesWithPendingLevy(const IDBConnectionPtr& connection, const QString& levyLines, int firstPeriod, int lastPeriod)
{
    // Emptied before the pending months are known, so lines of an earlier call never linger, even
    // when the plain table is returned.
    connection->Execute(QStringLiteral("DELETE FROM %1").arg(levyLines));
    std::vector<std::tuple<int, int, TBcd>> pending;
    // Year and month compare as one number: March 2024 is 202403, and both ends of the range
    // count. A null rate is read as zero.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT PayYear, PayMonth, Rate FROM PT_HRDF WHERE Status = 1 AND PayYear * 100 + PayMonth BETWEEN ? AND ? "
                                                           "ORDER BY PayYear, PayMonth"),
             { firstPeriod, lastPeriod });
         !ds->Eof(); ds->Next())
        pending.emplace_back(ds->Field(0)->AsInteger(), ds->Field(1)->AsInteger(), ds->Field(2)->IsNull() ? TBcd() : ds->Field(2)->AsBcd());
    if (pending.empty())
        return QStringLiteral("PT_TRANS");

    const IDBStatementPtr insert = connection->Prepare(
        QStringLiteral("INSERT INTO %1 (PRKey, Employee, PIType, Project, Job, Task, Amount, ContribAttr) VALUES (?, ?, ?, ?, ?, ?, ?, 0)").arg(levyLines));
    QStringList periods;
    for (const auto& [year, month, rate] : pending) {
        periods << QString::number(year * 100 + month);
        for (const THRDFPendingLine& line : PendingHRDFLevy(connection, year, month, rate))
            for (const bool levy : { false, true })
                insert->Execute({ line.PRKey, line.Employee, levy ? QStringLiteral("HR") : QStringLiteral("WH"), line.Project, line.Job, line.Task,
                    levy ? line.Levy : line.Wages });
    }
    // The periods are numbers read here, written into the statement so
    // that it nests in a report's without parameters of its own.
    const QString columns = QStringLiteral("PRKey, TransKey, Employee, PIType, PICode, Project, Job, Task, Amount, ContribAttr");
    // With 202403 pending, a stored 'HR' or 'WH' line of a March run is left out, while March's
    // other lines and February's levy stay. Both halves select the same column list, as UNION ALL
    // matches columns by position.
    return QStringLiteral("(SELECT %1 FROM PT_TRANS WHERE PIType NOT IN ('HR', 'WH') OR PRKey NOT IN "
                          "(SELECT PRKey FROM PT_PROCESS WHERE PayYear * 100 + PayMonth IN (%2)) "
                          "UNION ALL SELECT %1 FROM %3)")
        .arg(columns, periods.join(QStringLiteral(", ")), levyLines);
}
