#pragma once
// Computing the pending HRDF levy before a report reads it, as every report
// that shows the levy does it: through the factory's levy processor, each
// month its own transaction that takes the month's row and checks it is
// still pending before it computes. When two users print at once, the
// second waits for the first and is then refused the row the first has
// just marked done; a new pass reads the pending months again and finds
// that one no longer among them, so the levy is computed once and both
// reports print. A failure half-way rolls the month back, still pending.

#include <functional>

#include <QtCore/QString>

#include "DB.Intf.h"

class THRDFProcessor;

// Runs the step with the factory's processor (the plain one unless the
// program registered another), again after a lock conflict, at most three
// times in all, on the company's connection under a restricted user's
// (DataSnapUpkeepConnection): the levy of a month is every employee's.
// Nothing for a user the database holds to his views (a served company's
// restricted user): the months stay pending for one who reaches them all.
void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step);

// The payroll lines (PT_TRANS) of the pay periods first to last (year * 100
// + month) as a report that shows the levy reads them, a table expression
// to give an alias: a month whose levy is still pending (the user reaches
// only some employees, so it was left for one who reaches them all) reads
// as its computation would write it, the levy lines of the employees the
// connection reads computed into levyLines (a work table of the kind
// PayrollWork::LevyLines, emptied); a stored levy row of such a month is an
// earlier computation's and counts for nothing. Just "PT_TRANS" when no
// month of them is pending. Writes nothing but the work table. The columns
// read: PRKey, TransKey (null on a computed line), Employee, PIType, PICode,
// Project, Job, Task, Amount, ContribAttr.
QString PayrollLinesWithPendingLevy(const IDBConnectionPtr& connection, const QString& levyLines, int firstPeriod, int lastPeriod);
