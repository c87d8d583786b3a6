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

#include "DB.Intf.h"

class THRDFProcessor;

// Runs the step with the factory's processor (the plain one unless the
// program registered another), again after a lock conflict, at most three
// times in all, on the company's connection under a restricted user's
// (DataSnapUpkeepConnection): the levy of a month is every employee's.
// Nothing for a user the database holds to his views (a served company's
// restricted user): the months stay pending for one who reaches them all.
void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step);
