#pragma once
// The benchmarks' pay run: the whole of a month of the company's monthly
// frequency, as the month's one month-end run, straight through the year's
// processor (no server module in between).

#include <QtCore/QDate>

#include "Payroll.MY.DirectRun.h"

// Runs the month and answers the run's key.
inline int64_t BenchRunMonth(const IDBConnectionPtr& db, int year, int month)
{
    TDirectRun run;
    run.Year = year;
    run.Month = month;
    run.Description = QDate(year, month, 1).toString(QStringLiteral("MMMM"));
    return DirectRunPay(db, run);
}
