#pragma once
// The synchronisation run behind the cloud screen: the choices of the next
// run (what to include, which reports to publish, which areas the user may
// manage), one whole run as one task on the thread pool, and the report of
// its progress through callbacks that always run on the interface thread,
// in the order the run posted them.
//
// A run, in order: its own connection; the employees' e-mail check; the
// handshake; employees, branches, leave types, leave groups, leave
// entitlements; leave applications (with the decisions the approval page
// wrote into the last run's applications); pay sheets and EA-form data;
// managers and claim types; claim transactions; leave-application logs;
// payslip and EA-form publishing (on the interface thread, the run
// waiting); attendance calendars, overtime codes, traveller locations;
// clock records through the clock-log processor; the settings of a
// completed run. Which steps a run takes follows the four cloud rights and
// the choices; every step names itself in the status line as it starts.
//
// Only a completed run writes "last.synced", "sync.payroll.info",
// "cloud.report.payslip", "cloud.report.eaform.<year>" and the repeats of
// clock records it named ("cloud.clock.named": a repeat the service sends
// again in a later fetch is not named again). Any error (a
// refused reply, the service out of reach, a database error, Stop Sync)
// ends the run where it happens: the screen gets OnAfterSync first, then
// the message in the status line, then the error through OnError. The
// service out of reach at the handshake reads "Cannot reach the cloud
// service at <host>".
//
// One run at a time per company, whoever starts it: a run holds the row
// "cloud.sync.lock" of SY_REGISTRY on a connection of its own until it
// ends, and writes its user into "cloud.sync.user". A run started while
// another holds the row is refused at once, before anything is sent, with
// "A cloud synchronisation of this company is already running (user X)".
//
// The reviewed attendance of the last run is written into the database and
// its datasets emptied before the clock records go up: a failed upload then
// leaves nothing to be written twice by the next run, whose pending-record
// step sends what the cloud still lacks.

#include <QtCore/QSet>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Payroll.Cloud.Claim.h"
#include "Payroll.Cloud.Leave.h"
#include "Payroll.Cloud.Publish.h"
#include "Task.h"

class TDBRegistry;
class TZevodavIviri_Controller;
using TZevodavIviri_ControllerPtr = std::shared_ptr<TZevodavIviri_Controller>;

// The five datasets of the clock-log processor: log pairs, summaries,
// processed overtime, leave transactions, clock records.
using TTimeAttendanceDataSets = std::array<IMemDataSetPtr, 5>;

class TZevodavIviri_Controller : public std::enable_shared_from_this<TZevodavIviri_Controller> {
public:
    using TSender = TZevodavIviri_Controller*;
    using TNotifyEvent = std::function<void(TSender)>;
    using TTextEvent = std::function<void(TSender, const QString&)>;
    using TBoolEvent = std::function<void(TSender, bool)>;
    using TLoadLeaveAppEvent = std::function<void(TSender, const TLeaveApps&)>;
    using TLoadLeaveAppLogEvent = std::function<void(TSender, const TLeaveAppLogs&)>;
    using TLoadClaimTranEvent = std::function<void(TSender, TClaimTrans)>;
    using TLoadTimeAttendanceEvent = std::function<void(TSender, const TTimeAttendanceDataSets&, const std::array<TDateTime, 2>&)>;
    // A publishing call: on the interface thread, through the run's company.
    using TPublishPayslip = std::function<void(const TCloudPublishing&, int64_t prKey, const QString& report)>;
    using TPublishEAForm = std::function<void(const TCloudPublishing&, int year, const QString& report)>;
    // The run's own connection.
    using TConnectionFactory = std::function<IDBConnectionPtr()>;

    static constexpr const char* KeyLastSynced = "last.synced";
    static constexpr const char* KeySyncPayrollInfo = "sync.payroll.info";
    static constexpr const char* KeyPayslipReport = "cloud.report.payslip";
    static constexpr const char* KeyEAFormReport = "cloud.report.eaform.%1";
    static constexpr const char* KeyRunLock = "cloud.sync.lock";
    static constexpr const char* KeyRunUser = "cloud.sync.user";
    // The clock records named as repeats of others, a line each of the key
    // and the record's day, kept a year and more: each is named once.
    static constexpr const char* KeyNamedRepeats = "cloud.clock.named";

    // Reads the stored choices over the screen's connection; the interface
    // thread is where every callback runs.
    static TZevodavIviri_ControllerPtr Create(IDBConnectionPtr connection, IUIThreadPtr form);
    // Over the broker's company (the screen's); without a broker, over none.
    static TZevodavIviri_ControllerPtr Create(const IDataSnapBrokerPtr& broker, IUIThreadPtr form);
    TZevodavIviri_Controller(IDBConnectionPtr connection, IUIThreadPtr form);

    TZevodavIviri_Controller& SetEAFormReport(const QString& v) { FEAFormReport = v; return *this; }
    TZevodavIviri_Controller& SetEAFormYear(int v) { FEAFormYear = v; return *this; }
    TZevodavIviri_Controller& SetIncludeEAFormInfo(bool v) { FIncludeEAFormInfo = v; return *this; }
    TZevodavIviri_Controller& SetIncludeLeaveAppLog(bool v) { FIncludeLeaveAppLog = v; return *this; }
    TZevodavIviri_Controller& SetIncludePayrollInfo(bool v) { FIncludePayrollInfo = v; return *this; }
    TZevodavIviri_Controller& SetIncludeReportEAForm(bool v) { FIncludeReportEAForm = v; return *this; }
    TZevodavIviri_Controller& SetIncludeReportPayslip(bool v) { FIncludeReportPayslip = v; return *this; }
    TZevodavIviri_Controller& SetManageClaim(bool v) { FManageClaim = v; return *this; }
    TZevodavIviri_Controller& SetManageLeaveApp(bool v) { FManageLeaveApp = v; return *this; }
    TZevodavIviri_Controller& SetManagePayroll(bool v) { FManagePayroll = v; return *this; }
    TZevodavIviri_Controller& SetManageTimeAttendance(bool v) { FManageTimeAttendance = v; return *this; }
    TZevodavIviri_Controller& SetPayslipMonth(int v) { FPayslipMonth = v; return *this; }
    TZevodavIviri_Controller& SetPayslipReport(const QString& v) { FPayslipReport = v; return *this; }
    TZevodavIviri_Controller& SetPayslipYear(int v) { FPayslipYear = v; return *this; }
    TZevodavIviri_Controller& SetURL_Restricted(const QString& v) { FURL_Restricted = v; return *this; }

    TZevodavIviri_Controller& SetOnAfterSync(TNotifyEvent v) { FOnAfterSync = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnLoadClaimTran(TLoadClaimTranEvent v) { FOnLoadClaimTran = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnLoadLeaveApp(TLoadLeaveAppEvent v) { FOnLoadLeaveApp = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnLoadLeaveAppLog(TLoadLeaveAppLogEvent v) { FOnLoadLeaveAppLog = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnLoadTimeAttendance(TLoadTimeAttendanceEvent v) { FOnLoadTimeAttendanceLog = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnUpdateButtonVisible(TBoolEvent v) { FOnUpdateButtonVisible = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnUpdateLastSynced(TTextEvent v) { FOnUpdateLastSynced = std::move(v); return *this; }
    TZevodavIviri_Controller& SetOnUpdateStatus(TTextEvent v) { FOnUpdateStatus = std::move(v); return *this; }
    // The error that ended a run, after its message went to the status line
    // (the screen shows it through the dialog service).
    TZevodavIviri_Controller& SetOnError(TTextEvent v) { FOnError = std::move(v); return *this; }
    // A notice (an information box) the run asks the screen to show.
    TZevodavIviri_Controller& SetOnInformation(TTextEvent v) { FOnInformation = std::move(v); return *this; }

    TZevodavIviri_Controller& SetPublishPayslip(TPublishPayslip v) { FPublishPayslip = std::move(v); return *this; }
    TZevodavIviri_Controller& SetPublishEAForm(TPublishEAForm v) { FPublishEAForm = std::move(v); return *this; }
    // Where the run's connection comes from: by default the screen
    // connection's database with this computer's settings.
    TZevodavIviri_Controller& SetConnectionFactory(TConnectionFactory v) { FConnectionFactory = std::move(v); return *this; }
    TZevodavIviri_Controller& SetCloudSettings(const TCloudSettings& v) { FSettings = v; FHasSettings = true; return *this; }
    // Who runs: the name another user's refused run is told.
    TZevodavIviri_Controller& SetUserName(QString v) { FUserName = std::move(v); return *this; }
    // The session of who runs: a user restricted to some employees is
    // handed the leave applications, their logs, the claims and the
    // attendance of his employees only, his decisions are sent for their
    // applications only, and what the run takes into payroll is written
    // within them (every other right the run's own); the rows of other
    // employees wait in the service for a user who may see them.
    TZevodavIviri_Controller& SetSession(TDataSnapSessionPtr v) { FSession = std::move(v); return *this; }
    // The clock records of these days (from the first's start to the
    // second's end) are asked for again by the next run, besides its own
    // window; what is stored already is not stored again. The next run
    // that exchanges clock records takes the period, and forgets it once
    // it completes.
    TZevodavIviri_Controller& SetFetchAgain(TDateTime from, TDateTime to) { FFetchFrom = from.DateOnly(); FFetchTo = to.DateOnly(); return *this; }

    QString GetEAFormReport(int year) const;

    // Starts a run and returns at once. resync: send everything again;
    // updateOmbrel: exchange leave applications and their logs;
    // updateCorvane: exchange clock records. Every callback must be set:
    // a callback left unset is refused here, before anything runs.
    void Sync(bool resync, bool updateOmbrel, bool updateCorvane);
    // Asks the running task to stop at its next check; nothing otherwise.
    void StopSync();
    bool Running() const { return FTask && !FTask->Finished(); }
    // Waits for the task of the last run (tools and tests).
    bool WaitForRun(int timeoutMs = -1) const { return !FTask || FTask->WaitFinished(timeoutMs); }

    const QString& LastSynced() const { return FLastSynced; }
    const QString& LastError() const { return FLastError; }
    const QString& PayslipReport() const { return FPayslipReport; }
    bool IncludePayrollInfo() const { return FIncludePayrollInfo; }
    const TLeaveApps& LeaveApps() const { return FLeaveApps; }
    const TLeaveAppLogs& LeaveAppLogs() const { return FLeaveAppLogs; }
    const TTimeAttendanceDataSets& TimeAttendanceDataSets() const { return FTimeAttendanceDataSets; }
    TDateTime MinDate() const { return FMinDate; }
    // The start of the next window of clock records: just after the last
    // clock record stored, or, when earlier, the first day still open: a
    // scheduled day marked absent without records whose absence nobody has
    // acted on and no month-end pay run of the employee covers (its records
    // may still come, from a phone that uploads late). None when nothing is
    // stored.
    static TDateTime ClockWindowStart(const IDBConnectionPtr& connection);

    // The text of "last.synced": the local time in ISO 8601 with
    // milliseconds and a "Z", without any conversion of zone.
    static QString LastSyncedText(TDateTime localTime);
    static TDateTime ParseLastSynced(const QString& text);

private:
    struct TRun;
    void Run(const TCancelToken& token, bool resync, bool updateOmbrel, bool updateCorvane);
    void Steps(TRun& run, bool updateOmbrel, bool updateCorvane);
    void ExchangeClockRecords(TRun& run, const std::optional<QSet<QString>>& within);
    // The keys of the clock records named as repeats before; the run's
    // kept beside them.
    static QSet<int64_t> NamedRepeats(const IDBConnectionPtr& connection);
    static void KeepNamedRepeats(TDBRegistry& registry, const std::vector<std::pair<int64_t, TDateTime>>& named);
    void Post(std::function<void()> procedure);
    void UpdateStatus(const QString& text);
    IDBConnectionPtr NewRunConnection() const;
    IDataSnapBrokerPtr PostingBroker(const IDBConnectionPtr& connection) const;

    IDBConnectionPtr FConn;
    QString FEAFormReport;
    int FEAFormYear = 0;
    IUIThreadPtr FForm;
    QString FLastSynced;
    QString FPayslipReport;
    bool FIncludeEAFormInfo = false;
    bool FIncludeLeaveAppLog = false;
    bool FIncludePayrollInfo = true;
    bool FIncludePayrollInfo_Old = true;
    bool FIncludeReportEAForm = false;
    bool FIncludeReportPayslip = false;
    QString FLastError;
    TLeaveAppLogs FLeaveAppLogs;
    TLeaveApps FLeaveApps;
    TTimeAttendanceDataSets FTimeAttendanceDataSets;
    bool FManageClaim = false;
    bool FManageLeaveApp = false;
    bool FManagePayroll = false;
    bool FManageTimeAttendance = false;
    TNotifyEvent FOnAfterSync;
    TLoadClaimTranEvent FOnLoadClaimTran;
    TLoadLeaveAppEvent FOnLoadLeaveApp;
    TLoadLeaveAppLogEvent FOnLoadLeaveAppLog;
    TLoadTimeAttendanceEvent FOnLoadTimeAttendanceLog;
    TTextEvent FOnUpdateLastSynced;
    TTextEvent FOnUpdateStatus;
    TBoolEvent FOnUpdateButtonVisible;
    TTextEvent FOnError;
    TTextEvent FOnInformation;
    TPublishPayslip FPublishPayslip;
    TPublishEAForm FPublishEAForm;
    TConnectionFactory FConnectionFactory;
    QString FUserName;
    TDataSnapSessionPtr FSession;
    TDateTime FFetchFrom, FFetchTo;
    TCloudSettings FSettings;
    bool FHasSettings = false;
    int FPayslipMonth = 0;
    int FPayslipYear = 0;
    TBackgroundTaskPtr FTask;
    QString FURL_Restricted;
    TDateTime FMinDate;
};
