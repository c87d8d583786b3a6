#pragma once
// The pay run of the test programs and benchmarks: one run of a frequency,
// straight through the pay year's processor, with no server module in
// between. What the run may differ in is a field of the request; what every
// such run shares (sequence 1, cut-off day 31, the EPF option) stays here.

#include <optional>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "DB.Connection.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.PayRun.h"
#include "Payroll.Intf.MY.Payroll.h"

struct TDirectRun {
    int Year = 2024;
    int Month = 3;
    bool MonthEnd = true;
    int DayFrom = 1;
    // The run's last day; its dates stop at the month's last day.
    int DayTo = 31;
    // The contribution to date; unset, 100 for a month-end run, else 50.
    std::optional<Currency> UTD;
    QString Frequency = QStringLiteral("MONTHLY");
    QStringList Employees;
    // The codes of the pending allowances and deductions the run takes;
    // empty takes every code.
    QStringList Allowances;
    QStringList Deductions;
    // 0 takes the next key of the run series.
    int64_t PRKey = 0;
    QString Description = QStringLiteral("Run");
    // Unset, the database broker over the connection.
    IDBBrokerPtr Broker;
};

// The frequency item of the request.
IMY_PayrollFrequencyItemPtr DirectRunItem(const TDirectRun& r);

// Runs the request and answers the run's key; notLoaded, when given, gets
// the employees the run could not load.
int64_t DirectRunPay(const IDBConnectionPtr& db, TDirectRun r, QStringList* notLoaded = nullptr);

// The lines a run wrote to PT_TRANS, one "employee type code amount" each,
// in that order: what two runs of the same request are compared by.
QStringList DirectRunLines(const IDBConnectionPtr& db, int64_t prKey);

// An employee's payroll as a run stored it, computed again by the year's
// calculator chain: his master row, fixed items and children, and the items
// the run wrote (its statutory amounts, totals and bases left out). Its
// figures and worksheet are the run's.
IMY_PayrollPtr DirectRunChain(const IDBConnectionPtr& db, const TDirectRun& r, int64_t prKey, const QString& employee);
