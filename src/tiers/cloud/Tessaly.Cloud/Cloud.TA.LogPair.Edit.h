#pragma once
// The corrections of the clock-log pair editor, without its widgets: which
// days may be edited, the checks of a typed clock time, break time or
// overtime flag, and the write-back of a posted row into the review's pairs
// and into the clock records the next synchronisation sends.
//
// In edit mode the editor works on the review's filtered pairs themselves;
// in error mode on a copy of the pairs that miss one side. A clock record
// the editor has to create takes a temporary key below every key given out
// before (the caller hands the last one back to the next editor), so two
// records never share one.

#include <map>

#include "Cloud.TA.Review.h"

class TTALogPairEdit {
public:
    TTALogPairEdit(IDBConnectionPtr connection, IMemDataSetPtr clockRecords, TDateTime maxDate, int64_t tempAutoKey, bool errorMode);
    // Through the read connection of the broker's user (DataSnapReadConnection).
    TTALogPairEdit(const IDataSnapBrokerPtr& broker, IMemDataSetPtr clockRecords, TDateTime maxDate, int64_t tempAutoKey, bool errorMode);

    // Takes the review's pairs; in error mode copies those missing a side,
    // each with the expected times of its day's work (the calendar's work
    // start and end) where the pair has none.
    void SetLogPairRecords(const IMemDataSetPtr& pairs);
    // The rows the grid shows, ordered by day, employee and times.
    const IMemDataSetPtr& Rows() const { return FTempDS; }
    const IMemDataSetPtr& LogPairRecords() const { return FLogPair; }
    const IMemDataSetPtr& LogRecords() const { return FLog; }
    bool ErrorMode() const { return FError; }

    // "Time Attendance Log", in error mode with the rows lacking a time.
    QString Caption() const;
    int ErrorCount() const;
    // Error mode's "No clock in" / "No clock out" of a row (empty when
    // paired).
    QString ClockStatusText(int row) const;

    // Raises the refusal when the day of the row may not be edited: its
    // overtime or leave was posted already, or its month is closed.
    void CheckEditable(int row) const;
    // The warning of a row on the last synchronised day (empty otherwise).
    QString MaxDateWarning(int row) const;
    // The refusal of a new value (empty when accepted). A null time clears.
    QString ValidateClockIn(int row, TDateTime value) const;
    QString ValidateClockOut(int row, TDateTime value) const;
    QString ValidateBreakTime(int row) const;
    QString ValidateIsOT(int row) const;

    // The time an empty clock cell of the row opens at: the row's expected
    // time, else the day's work start (clock in) or end (clock out), on the
    // row's day.
    TDateTime OpeningTime(int row, bool clockIn) const;
    // A clock time typed for the row: a time ("06:00 PM", "6:00pm",
    // "18:00") on the row's day, a clock out before the clock in on the
    // next; or a date and time ("08/04/2024 06:00 PM", "08/04/2024 18:00").
    // Empty text is no time. Text of neither form raises EUserError with
    // the forms it takes.
    TDateTime ReadClockTime(int row, const QString& text, bool clockIn) const;

    struct TValues {
        TDateTime AdjIn, AdjOut;
        int IsOT = 0;
        int BreakTime = 0;
    };
    TValues ValuesOf(int row) const;
    // Writes a posted row: seconds dropped from the times, work duration in
    // whole minutes, clock records created or updated, the pair updated in
    // both datasets, the employee-day noted. Answers the work duration.
    int Post(int row, const TValues& values);

    // A clock-out without a clock-in on its day (error mode) may be
    // removed, before its month is paid and after: such a pair made no
    // minutes. The pair keeps the record's key and its time as clocked, so
    // that the service sending it again pairs nothing, but no time of the
    // day's: the day holds no pair without a clock-in, and nothing goes to
    // the cloud. The row leaves the list; the day is recalculated.
    bool CanRemoveClockOut(int row) const;
    void RemoveClockOut(int row);

    std::vector<TTAEmployeeDay> ModifiedDates() const;
    int64_t TempAutoKey() const { return FTempAutoKey; }
    bool IsEdited() const { return FIsEdited; }

    // Whole minutes between two times (seconds and milliseconds dropped).
    static int WorkMinutes(TDateTime in, TDateTime out);
    static TDateTime DropSeconds(TDateTime t);
    static constexpr int MaxMinutes = 1440;

private:
    void UpdateClockRecord(int64_t& key, TDateTime systemTime, int transType, TDateTime adjusted, const TValues& values, const QString& employee);

    IDBConnectionPtr FConn;
    IMemDataSetPtr FLog;
    IMemDataSetPtr FLogPair;
    IMemDataSetPtr FTempDS;
    TDateTime FMaxDate;
    int64_t FTempAutoKey;
    bool FError;
    bool FIsEdited = false;
    std::map<TTAEmployeeDay, int> FModifiedDate;
};
