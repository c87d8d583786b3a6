#pragma once
// The attendance review of the cloud screen, without its widgets: what a
// synchronisation's clock-log processor made (its five datasets, shared with
// the synchronisation) merged with what the database already holds, the rows
// of the Log, OT and Leave tabs under a filter, the actions chosen for a
// day's overtime and for each leave or exception row, and the recalculation
// of employee-days whose clock pairs were corrected.
//
// Nothing is written to the database here: every change lands in the shared
// datasets with Status 1, and the next synchronisation stores them (the
// attendance record store). The reads bind every value; filters are typed
// (TMemFilter), never texts built from codes or formatted dates.
//
// The reads of employees and their stored rows are statements of the SQL
// builder: given a restricted user's read connection (DataSnapReadConnection)
// they read his views, and the tabs show his employees only; a pair of an
// employee his view of HR_EMP does not hold is not shown.
//
// Before any change of a day the employee's month-end pay run covering the
// date is looked up (TPayrollClosedMonth): a closed month refuses the edit.
// Stored overtime is read whatever its action, so that a month paid still
// shows its days on the OT tab; a day a pay run paid stays as it stands
// (its action and post date refused, its rows not offered to the overtime
// editor).

#include <QtCore/QHash>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "DB.MemDataSet.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// The organisation units of an employee the filter and the grids show.
struct TTAReviewEmployee {
    QString Name, Branch, Department, HRGroup, Category, Project, Job, Task;
};

// An employee-day; its key text is "<code>,<yyyy-mm-dd>".
struct TTAEmployeeDay {
    QString Employee;
    TDateTime Day;
    QString Key() const;
    static TTAEmployeeDay FromKey(const QString& key);
    bool operator<(const TTAEmployeeDay& o) const { return std::tie(Employee, Day) < std::tie(o.Employee, o.Day); }
    bool operator==(const TTAEmployeeDay& o) const = default;
};

// The work start and end of the attendance calendar's day of the key, null
// without a row or without a connection. A statement of the builder: on a
// restricted user's read connection it reads his view of the calendar.
std::pair<TDateTime, TDateTime> TACalendarWorkTimes(const IDBConnectionPtr& connection, int64_t calKey);

// The check-combo items of the filter by position.
namespace TTAReviewClockItem {
inline constexpr int NoClockOut = 0, LateIn = 1, EarlyOut = 2, Absent = 3, Leave = 4, TimeOff = 5, OnTime = 6;
}

struct TTAReviewFilter {
    bool DateOn = true;
    TDateTime From, To;
    // The employee condition (session, code, units); every employee when
    // unset.
    std::function<bool(const QString& session, const QString& employee, const TTAReviewEmployee& units)> Accept;
    std::array<bool, 7> ClockStatus { true, true, true, true, true, true, true };
    // Offline, In Office, Outside, Traveller.
    std::array<bool, 4> GPS { true, true, true, true };
};

// The counts a Log master row composes its Clock Status from.
struct TTAClockCounts {
    int LateIn = 0, EarlyOut = 0, NoClockIn = 0, NoClockOut = 0, Absent = 0, Leave = 0, Traveller = 0, TimeOff = 0;
};

// The actions of the OT and Leave tabs: items by position, codes in PIType.
namespace TTAReviewAction {
// OT: "Unassigned", "Overtime", "Cancelled"; Leave: "Unassigned", "Leave",
// "Unpaid Leave", "Cancelled".
QStringList OTItems();
QStringList LeaveItems();
// The PIType of an item text (empty for any other text).
QString Code(const QString& text);
QString OTText(const QString& piType);
QString LeaveText(const QString& piType);
} // namespace TTAReviewAction

class TTimeAttendanceReview {
public:
    using TDataSets = std::array<IMemDataSetPtr, 5>;

    explicit TTimeAttendanceReview(IDBConnectionPtr connection);
    // Through the read connection of the broker's user (DataSnapReadConnection);
    // without a broker it reads nothing.
    explicit TTimeAttendanceReview(const IDataSnapBrokerPtr& broker);

    // Takes the processor's datasets (log pairs, summaries, overtime, leave,
    // clock records) and its two dates (first processed day, last day
    // synchronised); merges the stored rows in (save a day stored as absent
    // without records that the run evaluated again: the run's rows of it
    // stand), empties the clock records, reads the employees and the
    // company settings. A day the run found more overtime on takes back its
    // stored overtime decided before (the run judged the day over all its
    // pairs and the store writes a day's overtime as a whole), what a pay
    // run has paid of it taken out of the run's rows; its OT row says so. Any other day's overtime decided before comes as it was decided,
    // what a pay run paid of it known as paid. Answers the calendar
    // keys of the employee-days that hold a pair without its other half.
    std::vector<int64_t> Load(const TDataSets& dataSets, TDateTime minDate, TDateTime maxDate);

    // Rebuilds the three tabs under the filter (kept for the refreshes).
    void Apply(const TTAReviewFilter& filter);
    void RefreshOTGrid();
    void RefreshLeaveGrid();

    // "Late in, Early out(2), ..." or "On time".
    static QString ClockStatusText(const TTAClockCounts& counts);
    TTAClockCounts CountsOfLogMaster() const; // the current Log master row
    // The painting of an OT master row: none for an action other than
    // "Overtime", red while a claimable row lacks its OT code, else green.
    enum class TOTColour { None, Red, Green };
    static TOTColour OTColour(const QString& action, int emptyCodeCount);

    // Whether the employee's pay of the date may still change: no month-end
    // run that holds him covers the date.
    bool CheckEditable(const QString& employee, TDateTime date) const;

    // The check of an action chosen for a row: empty when accepted, else the
    // text of the last failing check (the choice then reverts to
    // "Unassigned").
    QString ValidateAction(const QString& text, const QString& employee, TDateTime date, TDateTime postDate) const;
    // Empty when the post date may be given to the row, else the refusal.
    QString ValidatePostDate(const QString& employee, TDateTime postDate) const;
    // Empty when the OT master row at the position may take an action or a
    // post date; else the refusal of a day a pay run paid (the row's note
    // says so too).
    QString ValidateOTDay(int masterRow) const;

    // The OT master row at the position takes the action: every overtime row
    // of its day gets the action's code, the master's post date and Status
    // 1; the tab is rebuilt. A day whose minutes outside work are overtime
    // only once marked (its row's "Unmarked" minutes) has its pairs marked
    // Is OT and recalculated first when the action is Overtime.
    void SetOTAction(int masterRow, const QString& actionText);

    // The minutes outside work (before the expected start, after the
    // expected end, or all of a day without a session) of the employee-days
    // whose pairs were not marked Is OT, so that they made no overtime: as
    // many as the day's overtime rule takes (at least its least MinOT; any
    // minute without a rule). Such a day shows them on its Log row and is
    // offered on the OT tab.
    std::map<TTAEmployeeDay, int> UnmarkedOvertime() const;
    void SetOTPostDate(int masterRow, TDateTime postDate);

    // The Leave row at the position after the user changed its Deductible:
    // a cancelled row with minutes is unassigned again, a leave without
    // minutes cancelled (its leave type cleared).
    void DeductibleChanged(int leaveRow);
    // Writes the Leave row at the position into its leave transaction
    // (leave type, remark, post date, action, deductible; Status 1).
    void PostLeaveRow(int leaveRow);

    // Replaces the pairs, summaries, overtime and leave of the corrected
    // employee-days by a recalculation of them. The overtime and leave rows
    // of those days are always replaced.
    void Recalculate(const std::vector<TTAEmployeeDay>& days);
    void SetDatasetValue(const std::array<IMemDataSetPtr, 5>& results, const std::vector<TTAEmployeeDay>& days);
    // Carries the overtime editor's changed rows (Status other than 0) into
    // the overtime dataset.
    void ApplyOTEdits(const IMemDataSetPtr& edited);

    // The number of stored file names of an attachments value, and their
    // links under the share link.
    static int AttachmentCount(const QByteArray& names);
    static QStringList AttachmentNames(const QByteArray& names);
    // The name of the rule script of a Script value ("name" of its JSON).
    static QString ScriptName(const QByteArray& script);
    // The stored file names of a pair's clock in (or out), the pair found
    // by employee, day and system clock in; none without a clock in.
    QStringList AttachmentsOf(const QString& employee, TDateTime day, TDateTime actualIn, bool clockIn) const;

    // The shared datasets.
    const IMemDataSetPtr& LogPairs() const { return FLogPair; }
    const IMemDataSetPtr& Summaries() const { return FSummary; }
    const IMemDataSetPtr& Overtime() const { return FOT; }
    const IMemDataSetPtr& Leave() const { return FLeave; }
    const IMemDataSetPtr& ClockRecords() const { return FLog; }
    // The tabs' rows.
    const IMemDataSetPtr& LogMaster() const { return FLogMaster; }
    const IMemDataSetPtr& LogDetails() const { return FLogDetails; }
    const IMemDataSetPtr& FilteredLogPairs() const { return FFilteredLogPair; }
    void SetFilteredLogPairs(IMemDataSetPtr pairs) { FFilteredLogPair = std::move(pairs); }
    const IMemDataSetPtr& OTMaster() const { return FOTMaster; }
    const IMemDataSetPtr& OTDetails() const { return FOTDetails; }
    const IMemDataSetPtr& FilteredOT() const { return FFilteredOT; }
    const IMemDataSetPtr& LeaveRows() const { return FLeaveRows; }
    // The pairs of the employee-days of the calendar keys (for the editor in
    // error mode).
    void FillFilteredLogPairs(const std::vector<int64_t>& calKeys);
    // The pairs of one employee-day (the log viewer's rows).
    std::vector<int> PairRowsOf(const QString& employee, TDateTime day) const;

    // The places the employee is expected at on the day: his branch and the
    // day's assigned locations (coordinates as their decimal texts).
    struct TExpectedLocation {
        QString Description;
        QString Latitude, Longitude;
        int Radius = 0;
    };
    std::vector<TExpectedLocation> ExpectedLocations(const QString& employee, TDateTime day) const;
    // The calendar's work start and end of a calendar key (null without a
    // row).
    std::pair<TDateTime, TDateTime> WorkTimes(int64_t calKey) const { return TACalendarWorkTimes(FConn, calKey); }

    const QHash<QString, TTAReviewEmployee>& Employees() const { return FEmployees; }
    const QString& ShareLink() const { return FShareLink; }
    int TimeZoneBias() const { return FTimeZoneBias; }
    TDateTime MinDate() const { return FMinDate; }
    TDateTime MaxDate() const { return FMaxDate; }
    int64_t TempAutoKey() const { return FTempAutoKey; }
    void SetTempAutoKey(int64_t key) { FTempAutoKey = key; }
    bool IsEdited() const { return FIsEdited; }
    void SetIsEdited(bool edited) { FIsEdited = edited; }

    // The fields of the own datasets.
    static TFieldDefs LogMasterFields();
    static TFieldDefs LogDetailFields();
    static TFieldDefs OTMasterFields();
    static TFieldDefs LeaveRowFields();

private:
    void MergeStored();
    void ReadEmployees();
    void AppendFilteredLogPair(const IMemDataSet& pair);
    bool Accepts(const QString& session, const QString& employee) const;
    bool InDates(TDateTime day) const;
    void ReadOTMinimums();
    TDateTime OpenPostDate(const QString& employee, TDateTime day) const;

    IDBConnectionPtr FConn;
    QString FShareLink;
    int FTimeZoneBias = 0;
    TDateTime FMinDate, FMaxDate;
    IMemDataSetPtr FLogPair, FSummary, FOT, FLeave, FLog;
    IMemDataSetPtr FLogMaster, FLogDetails, FFilteredLogPair, FOTMaster, FOTDetails, FFilteredOT, FLeaveRows;
    QHash<QString, TTAReviewEmployee> FEmployees;
    // The least MinOT of an employee's work OT rules of a day type and
    // session ("<employee>|<day type>|<session>").
    QHash<QString, int> FMinOT;
    // The days whose decided overtime came back undecided beside the run's
    // new overtime: the minutes decided before.
    std::map<TTAEmployeeDay, int> FDecidedBefore;
    // The days decided again whose overtime a pay run paid in part: the
    // minutes paid and the run's pay year and month.
    struct TPaidKept {
        int Minutes = 0, Year = 0, Month = 0;
    };
    std::map<TTAEmployeeDay, TPaidKept> FPaidKept;
    // The stored overtime rows a pay run paid (by AutoKey): the run's pay
    // year and month.
    std::map<int64_t, std::pair<int, int>> FPaid;
    TTAReviewFilter FFilter;
    int64_t FTempAutoKey = 0;
    bool FIsEdited = false;
};
