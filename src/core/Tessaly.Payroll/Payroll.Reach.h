#pragma once
// What the payroll's shared work reaches of a company's database
// (DB.Reach.h), for the modules and processors that do it to say once:
// a pay run, the check that a month is closed, the pay of a run as its
// reports read it, leave as its screens and reports read it.

#include "DB.Reach.h"

// The employee's record with every column some readers are kept from
// (wages, identity numbers, bank account): what pay needs of him, and what
// a report that hands his record whole to its templates reads.
TDBReach PayrollRecordWhole(const QString& privileges = QStringLiteral("S"));
// Whether a month is closed for an employee, or a run's dates: its runs'
// headers and their employees.
TDBReach PayrollClosedMonthReach();
// The pay of runs as their reports and forms read it: the runs' lines and
// summaries, the employees' records whole, their children, loans and
// opening balances, the month's levy and tax receipts.
TDBReach PayrollPayReach();
// A pay run (and its undoing, and an employee computed again): what pays
// every employee read, the run's lines, postings and summaries written,
// pending items posted, loans' schedules and ledgers and a loan paid off
// closed, the attendance's overtime, allowances and unpaid hours taken,
// leave balances brought up to date, each employee's record held.
TDBReach PayrollRunReach();
// Leave as its screens and reports read it: applications, entitlements,
// the calendars they count by, the employee's record to name him.
TDBReach PayrollLeaveReach();
// Pending items of every kind, for what counts or lists them.
TDBReach PayrollPendingReach();
// Leave brought up to date before it is shown: the entitlements counted
// again for the employees queued, the queue emptied, the registry rows that
// say which years were counted.
TDBReach PayrollLeaveUpkeepReach();
// The HRDF levy of the months still pending computed before it is shown:
// each month's row taken and marked done, its runs' levy and HRDF wages
// lines written again, the employees' nationality read.
TDBReach PayrollHRDFLevyReach();
