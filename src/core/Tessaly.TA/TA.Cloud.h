#pragma once
// The clock-log processor: the clock records employees send from the
// attendance app become paired clock-in/clock-out rows (log pairs), one
// summary per employee and day, overtime transactions and late-in,
// early-out, absence, leave and time-off transactions.
//
// It works on in-memory datasets only. PrepareData reads its inputs from the
// company database (every value bound); nothing is ever written back here:
// every result row that must be stored carries Status 1, and a row without
// AutoKey is new.
//
// Callers, always in this order:
// - a synchronisation: construct (recalculate off), PrepareData, PairLog with
//   the downloaded records, Process with GetDatasets()[0], GetDatasets;
// - a recalculation from the review screen: construct (recalculate on),
//   PrepareData, Process with the screen's log pairs, GetDatasets;
// - tests: construct, PrepareTestCaseData, ProcessPairedLog and
//   ProcessSummary, GetDatasets (no connection needed).
//
// Minutes are whole minutes between two times each taken to the nearest
// second, truncated toward zero. Employee codes compare with their case and
// without trailing blanks, as the database compares them: a clock record of
// "e001" is never paired with the rows of "E001". Every clock record given to
// PairLog is paired, left open in a row without its other half, or listed in
// Unpaired() with its reason. Pairing is idempotent: a record whose cloud
// key a stored pair already holds (InKey or OutKey), a key given twice and a
// record outside the window are set aside, so a service that sends records
// again, whatever period was asked, changes nothing and puts no record on a
// day other than its own. A clock in or clock out is also recognised by what
// it is, its employee, its type and its moment as clocked (to the second;
// the service's records name no terminal or phone): one that a stored pair
// or an earlier record of the same run holds under another key is set aside
// as the same record, with the key it repeats. A clock out that finds no
// clock-in open ends the pair of its day's last clock-in (a stored one, or
// one of the run) when it is later than that pair's end, so that a day never
// holds a pair without a clock-in beside one with it; one within that pair
// is set aside (the day ended later); a day without a clock-in keeps it as a
// pair without one.

#include <QtCore/QHash>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "DB.MemDataSet.h"
#include "TA.Script.h"
#include "TA.WorkSchedule.h"

namespace TAClockLog {

// TransType of a transaction.
inline constexpr int Overtime = 1;
inline constexpr int LateIn = 2;
inline constexpr int EarlyOut = 3;
inline constexpr int Absent = 4;
inline constexpr int Leave = 5;
inline constexpr int TimeOff = 6;
inline constexpr int FlexiHours = 7;

// TransType of a clock record.
inline constexpr int ClockIn = 1;
inline constexpr int ClockOut = 2;
inline constexpr int Location = 3;

// StateAttr bits of a clock record.
inline constexpr int AttrTraveller = 1;
inline constexpr int AttrInsideOffice = 2;
inline constexpr int AttrOutsideOffice = 4;
inline constexpr int AttrNotInside = 8;

// ClockStatus of a daily summary.
inline constexpr int StatusAbsent = 1;
inline constexpr int StatusNoClockOut = 2;
inline constexpr int StatusOnTime = 3;
inline constexpr int StatusLateOrEarly = 4;
inline constexpr int StatusLeave = 5;
inline constexpr int StatusTimeOff = 6;

// LocationStatus of a pair or a day.
inline constexpr int LocationOffline = 1;
inline constexpr int LocationInOffice = 2;
inline constexpr int LocationOutside = 3;
inline constexpr int LocationTraveller = 4;

// OTPeriod of an overtime rule or interval.
inline constexpr int PeriodAllDay = 1;
inline constexpr int PeriodBeforeWork = 2;
inline constexpr int PeriodAfterWork = 3;
inline constexpr int PeriodBreakTime = 4;

// Employees who resigned before this day take no part: their attendance
// was settled before clock records came through the attendance app.
TDateTime ResignCutOff();

// The last moment of the processing window at the given moment: the end of
// yesterday, or of the day before yesterday before 09:00 (the cloud may
// still be receiving yesterday's records). The window ends at 23:59:59.059
// of that day, not at its last millisecond: a record stamped later in that
// last second falls into the next run's window.
TDateTime WindowEnd(TDateTime now);

// The condition, over TA_LOG_PAIR under the alias, of a stored row of a day
// still open: a scheduled day marked absent without any clock record, whose
// absence nobody has acted on and no month-end pay run of the employee
// covers. Its records may still come (a phone that uploads late): the
// window of clock records reaches back to it, and a run evaluates it again
// as if it had not been stored (the store then replaces it).
QString OpenDayCondition(const QString& alias);

} // namespace TAClockLog

// Per employee code (without trailing blanks), the calendar days of the
// window in date order.
using TCalendarDates = QHash<QString, std::vector<TCalendarDatePtr>>;

// A clock record PairLog did not pair, and why.
enum class TUnpairedReason {
    NotSelected,      // its employee is not among the employees processed
    AfterResignation, // dated after its employee's resignation
    NoOpenRow,        // a location record before any row of its employee
    UnknownType,      // a TransType other than clock-in, clock-out, location
    AlreadyStored,    // its key is the InKey or OutKey of a stored pair
    Repeated,         // its key came earlier in the same records
    OutsideWindow,    // adjusted before the window's first day or after its end
    SameRecord,       // the clock in or out a stored pair or an earlier record holds under another key
    WithinPair,       // a clock out within the pair of its day's last clock-in, which ends later
};

struct TUnpairedRecord {
    int64_t AutoKey = 0;
    QString Employee;
    TDateTime TransDate;
    int TransType = 0;
    TUnpairedReason Reason = TUnpairedReason::NotSelected;
    // SameRecord: the key of the record it repeats (0: one made on the
    // desktop that has no key of the service yet).
    int64_t Repeats = 0;
};

class TTALog_Processor {
public:
    TTALog_Processor(IDBConnectionPtr aConn, TDateTime aMinDate, bool aRecalculate);

    // Computes the window, loads the inputs and creates the result datasets
    // empty. Stored pairs are read for the window (from ten days before its
    // first day) and, for an employee whose last stored pair lies before
    // that and is still open, that pair: the only stored rows the pairing
    // and the evaluation look at.
    void PrepareData();
    // Takes the given datasets themselves and the calendar instead of
    // loading them; aMaxDate is the last day of the walk for absent days.
    void PrepareTestCaseData(IMemDataSetPtr aMainDS, IMemDataSetPtr aMainSummaryDS, IMemDataSetPtr aOTDS,
        IMemDataSetPtr aLeaveDS, IMemDataSetPtr aLeaveAppDS, IMemDataSetPtr aEmpDS, IMemDataSetPtr aLogPairDS,
        IMemDataSetPtr aSummaryDS, IMemDataSetPtr aCalendarDateDS, TCalendarDates aCalendarDate, TDateTime aMaxDate);
    // The overtime-rule and leave-rule inputs of a run that is not loaded
    // from a database (PrepareTestCaseData leaves them unset).
    void SetRules(IMemDataSetPtr aOTRulesDS, IMemDataSetPtr aLeaveRulesDS, IMemDataSetPtr aProcessedOTDS);
    // The stored overtime a pay run paid (Employee, TransDate, PICode,
    // AdjAllowable) of a run not loaded from a database.
    void SetPaidOvertime(IMemDataSetPtr aPaidOTDS) { FPaidOTDS = std::move(aPaidOTDS); }
    // The user's working date: a scheduled day without records is absent
    // only once it is over by that date (and by the window's end). None: by
    // the window's end alone.
    void SetWorkingDate(TDateTime aWorkingDate) { FWorkingDate = aWorkingDate; }

    // Pairs the clock records of the employees taken into processing.
    void PairLog(const IMemDataSetPtr& aLog);
    // Evaluates the log pairs of aValue: ProcessPairedLog, ProcessSummary,
    // ProcessOTRecords, ProcessLeaveRecords.
    void Process(const IMemDataSetPtr& aValue);

    void ProcessPairedLog();
    void ProcessSummary();
    void ProcessOTRecords();
    void ProcessLeaveRecords();

    // [0] log pairs, [1] daily summaries, [2] processed overtime, [3] late-in,
    // early-out, absence, leave and time-off transactions, [4] the clock
    // records given to PairLog; an unset one is empty.
    std::array<IMemDataSetPtr, 5> GetDatasets() const;

    // Whether a month-end pay run covering the date exists for the employee.
    bool CheckPayrollProcessed(const QString& aEmployee, TDateTime aDate);
    // The day the items of an employee's day are posted on: the day itself,
    // or the same day of the first later month no month-end run covers.
    TDateTime PostingDate(const QString& aEmployee, TDateTime aDate);

    TDateTime MinDate() const { return FMinDate; }
    TDateTime MaxDate() const { return FMaxDate; }
    const std::vector<TUnpairedRecord>& Unpaired() const { return FUnpaired; }

    // An employee-day: code, date, calendar key, day type, session.
    struct TDayKey {
        QString Employee;
        TDateTime Date;
        int64_t CalKey = 0;
        int DayType = 0;
        QString Session;
        bool operator<(const TDayKey& o) const
        {
            return std::tie(Employee, Date, CalKey, DayType, Session) < std::tie(o.Employee, o.Date, o.CalKey, o.DayType, o.Session);
        }
    };
    using TDayKeys = std::map<TDayKey, int>;
    const TDayKeys& OTDates() const { return FOTDates; }
    const TDayKeys& LeaveDates() const { return FLeaveDates; }

    // Creates the result datasets empty, as PrepareData does (for a run
    // whose inputs are handed in by PrepareTestCaseData and SetRules).
    void CreateResultDatasets();

private:
    const std::vector<TCalendarDatePtr>* CalendarOf(const QString& employee) const;
    TCalendarDatePtr CalendarDay(const QString& employee, TDateTime date) const;
    void BuildCalendarDates();
    // The approved leave of an employee's day, over all its applications.
    struct TDayLeave {
        bool Found = false;
        TBcd Days, Minutes;
    };
    TDayLeave LeaveOf(const QString& employee, TDateTime date) const;
    // Steps 1 to 6 of the evaluation (ProcessPairedLog), and what they hand
    // on to each other.
    struct TPairing;
    // Step 1 for the current pair: its calendar day, its sessions and, for a
    // complete pair, its minutes.
    void EvaluatePair(TPairing& pairing);
    // A complete pair within the schedule: its late or early arrival and
    // leaving, after the buffers; a pair that continues a session already
    // ended (by a pair of this run or a stored one) arrived on time, and the
    // break before it is time off.
    void ScheduledDifferences(TPairing& pairing, const TCalendarDate& day, const TDayKey& key, int& diffIn, int& diffOut);
    // Step 3: the stored pairs in FMulti, rewritten without early leaving.
    void RewriteStoredEarlyOut();
    // Step 4: a session no pair of its day touched is a gap.
    void AddUntouchedSessions(TPairing& pairing);
    // Step 5 for the current pair: its overtime, late-in and early-out rows.
    void AppendPairTransactions();
    // The overtime of a pair (the row of the dataset the reader is on) on
    // the day of the key, before or after its expected times; whether it
    // had any.
    template <class TReader>
    bool AppendPairOvertime(const TReader& row, const TDayKey& key);
    // Step 5, further: a day this run found overtime on is judged over all
    // its pairs, the stored ones' overtime with the new, so that its rule
    // sees the whole day (its maximum and its tiers) whenever its records
    // came.
    void AppendStoredOvertime();
    // What a pay run paid of a day judged again (its stored rows' minutes
    // by code) is taken out of the day's new rows from the earliest on:
    // only the difference is made again. The rows from the given one on.
    void TakeOutPaid(const TDayKey& key, int fromRow);
    // Step 7 of the evaluation: every scheduled day of the window without a
    // pair, from the employee's join date to the last day over, is a row
    // without records and, unless a whole day's leave covers it, an absence.
    void MarkAbsentDays();
    // Step 8: approved leave, whole or part of a day, covers its hours: the
    // day's late-in, early-out, absence and time-off rows give up as many
    // minutes as the leave holds (a whole day's leave all of them), the
    // earliest first, so that no shortfall is raised for leave granted.
    void CoverLeaveHours();
    void AppendTrans(const IMemDataSetPtr& ds, const TDayKey& key, int otPeriod, TDateTime start, TDateTime end,
        int transType, int isOT, const QString& remark, int breakTime, int minutes);
    void RunOTRule(const TDayKey& key, const TMemFilter& selection);
    // The rule script under the GUID, read from the company on its first
    // day of the run (FScripts).
    const TTAScript& Script(const QString& guid);

    IDBConnectionPtr FConn;
    TDateTime FMinDate;
    TDateTime FMaxDate;
    TDateTime FWorkingDate;
    bool FRecalculate = false;
    IMemDataSetPtr FEmpDS;
    IMemDataSetPtr FCalendarDS;
    IMemDataSetPtr FLogPairDS;
    IMemDataSetPtr FSummaryDS;
    IMemDataSetPtr FMainDS;
    IMemDataSetPtr FMainSummaryDS;
    IMemDataSetPtr FLeaveAppDS;
    IMemDataSetPtr FOTRulesDS;
    IMemDataSetPtr FLeaveRulesDS;
    IMemDataSetPtr FProcessed_OTDS;
    IMemDataSetPtr FLog;
    TCalendarDates FCalendarDates;
    TDayKeys FOTDates;
    TDayKeys FLeaveDates;
    IMemDataSetPtr FOTDS;
    IMemDataSetPtr FLeaveDS;
    // The stored overtime rows a pay run paid, of the window.
    IMemDataSetPtr FPaidOTDS;
    // The days whose stored pairs' overtime this run took in.
    std::set<TDayKey> FWholeDays;
    // Stored pairs whose early leaving a later pair of the same session takes
    // back: key -> the stored DiffOutTime.
    std::map<int64_t, int> FMulti;
    std::vector<TUnpairedRecord> FUnpaired;
    // Per employee, the periods of its month-end pay runs.
    std::map<QString, std::vector<std::pair<TDateTime, TDateTime>>> FPayrollProcessed;
    std::map<QString, TTAScript> FScripts;
};
