#pragma once
// The work session and the traveller locations as their screens edit them.
// Saving a session whose times, buffers or capture flags changed offers to
// rebuild every employee's calendar days from today on that use it; the
// rebuilt calendars and the session are saved in one transaction, so a
// failure anywhere leaves both as they were. Locations of past days cannot be
// set or moved.

#include <memory>

#include "Progress.h"
#include "TA.BO.Impl.h"
#include "TA.BO.Location.h"

// Before the session's changes are sent: asks whether to rebuild the future
// calendars that use the session (found by its code as loaded) and, on Yes,
// rebuilds and saves them inside a transaction that ends after the
// session's own save: committed when it was applied, rolled back when not.
class TBO_TA_Session_UI_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
    void DoAfterApplyUpdates(IBO& bo, bool applied) override;

private:
    IDBTransactionPtr FTransaction;
};

class TBO_TA_Session_UI : public TBO_TA_Session {
public:
    using TBO_TA_Session::TBO_TA_Session;

    // Where the rebuild reports each employee-year: the one given, else the
    // progress window of the screens (TProgressSinks).
    void SetProgressSink(std::shared_ptr<IProgressSink> sink) { FSink = std::move(sink); }
    IProgressSink& ProgressSink();

protected:
    void CreateRules(IRules& rules) override;

private:
    std::shared_ptr<IProgressSink> FSink;
};

// Refuses a location of a past day: a saved one dated before today keeps its
// date, radius and coordinate (its description may change), a new one may
// not be dated before today. The record is put back (a new one to today)
// before the refusal.
class TBO_TA_Location_UI : public TBO_TA_Location {
public:
    using TBO_TA_Location::TBO_TA_Location;
    void Calculate() override;
};
