/*
 * Carries a cloud synchronisation from the caller's thread to a background task and hands its
 * results back to the interface thread. Sync starts the task; Run opens two connections, takes the
 * company's lock row and turns an exception into a reported error; Steps makes the exchanges in a
 * fixed order, with ExchangeClockRecords for attendance. TRun holds what belongs to one run, while
 * the controller's members carry leave applications, attendance datasets and FMinDate over to the
 * next, which sends or stores what was decided on them. The handshake has to come before the other
 * exchanges, because it fills the values they are built with.
 */
#include "Payroll.Cloud.Sync.h"

#include "App.Clock.h"
#include "DataSnap.Connections.h"
#include "DB.Firebird.h"
#include "DB.Registry.h"
#include "DB.RowLock.h"
#include "Options.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Questions.h"
#include "Payroll.Cloud.Packet.h"
#include "Payroll.Cloud.PaySheet.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.Cloud.TA.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.ResStr.Common.h"
#include "TA.Cloud.h"

namespace {

// The ends of "any date" for the downloads that take every row.
const TDateTime kCloudSyncEarliest = TDateTime::EncodeDate(1900, 1, 1);
const TDateTime kCloudSyncLatest = TDateTime::EncodeDate(9999, 12, 31);

// Reads the first column of the query as years, in the query's own order. A row without a date
// gives a null year, which is skipped, so it never becomes a year 0 to exchange.
std::vector<int> CloudSyncYears(const IDBConnectionPtr& connection, const QString& sql)
{
    std::vector<int> years;
    for (const IDSPtr ds = connection->Open(sql); !ds->Eof(); ds->Next())
        if (!ds->Field(0)->IsNull())
            years.push_back(ds->Field(0)->AsInteger());
    return years;
}

// Both ends belong to the span: 2024 gives 2024-01-01 and 2024-12-31.
QDate CloudSyncYearStart(int year) { return QDate(year, 1, 1); }
QDate CloudSyncYearEnd(int year) { return QDate(year, 12, 31); }

// Size serves the text fields, precision and scale the decimals: GeoLat is made with 0, 18, 8,
// that is 18 digits of which 8 are decimals.
TFieldDef CloudSyncField(const char* name, TFieldType type, int size = 0, int precision = 0, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    d.Precision = precision;
    d.Scale = scale;
    return d;
}

// The clock records the processor pairs, as the download gives them.
IMemDataSetPtr CloudSyncClockRecords()
{
    // The field names here have to match those ExchangeClockRecords writes with SetValue, and the
    // scale of the two coordinates matches the eight places CloudSyncCoordinate produces.
    const IMemDataSetPtr p = TMemDataSet::New(QStringLiteral("ClockRecords"));
    p->AddFields({ CloudSyncField("AutoKey", TFieldType::BigInt), CloudSyncField("TransKey", TFieldType::BigInt),
        CloudSyncField("Employee", TFieldType::String, 30), CloudSyncField("TransDate", TFieldType::DateTime),
        CloudSyncField("AdjTransDate", TFieldType::DateTime), CloudSyncField("BreakTime", TFieldType::Integer),
        CloudSyncField("TransType", TFieldType::Integer), CloudSyncField("StateAttr", TFieldType::Integer),
        CloudSyncField("GeoLat", TFieldType::Decimal, 0, 18, 8), CloudSyncField("GeoLong", TFieldType::Decimal, 0, 18, 8),
        CloudSyncField("IsRealTime", TFieldType::Boolean), CloudSyncField("Remark", TFieldType::String, 100),
        CloudSyncField("AttachmentCount", TFieldType::Integer), CloudSyncField("Attachments", TFieldType::Blob),
        CloudSyncField("AttachmentFileNames", TFieldType::Blob), CloudSyncField("IsOT", TFieldType::Integer),
        CloudSyncField("ByManager", TFieldType::Integer), CloudSyncField("Status", TFieldType::Integer) });
    return p;
}

// A coordinate as the exact decimal the dataset keeps (eight places).
TVariant CloudSyncCoordinate(double value)
{
    // Going through fixed-point text rounds away the binary tail of the double: 101.686855123
    // becomes the text 101.68685512 and then exactly that decimal.
    return TVariant(TBcd::Parse(QString::number(value, 'f', 8)));
}

// Takes the company's run row on the lock connection, in a transaction
// that never waits and lasts the run, then records the user over the run's
// connection (committed, so that a refused run can read it). Another run
// holding the row refuses this one at once with its user's name.
IDBTransactionPtr CloudSyncHoldRun(const IDBConnectionPtr& lock, const IDBConnectionPtr& c, const QString& user)
{
    // Two connections with two roles: c reads and writes the registry, lock does nothing but hold
    // the row. The caller must keep the returned transaction open for as long as the run lasts,
    // since ending it releases the row.
    const QString lockKey = QLatin1String(TZevodavIviri_Controller::KeyRunLock);
    const QString userKey = QLatin1String(TZevodavIviri_Controller::KeyRunUser);
    TDBRegistry registry(c);
    // The lock is taken on an existing row, so a company's first run creates it. This is done over
    // c and before the lock transaction starts, so that this transaction can find the row.
    if (!registry.Has(lockKey))
        registry.Set(lockKey, QStringLiteral("1"));
    IDBTransactionPtr held = lock->StartNoWait();
    // The name in the refusal is read over c, from what the run holding the row wrote there.
    if (!TDBRowLock::TryTake(lock, QStringLiteral("SY_REGISTRY"), QStringLiteral("RName"), { TVariant(lockKey) })) {
        held->Rollback();
        throw ECloudError(FormatResString(rc_CloudSyncAlreadyRunning, { registry.Get(userKey) }));
    }
    // Written only once the row is held: a refused run must not replace the name of the one that
    // is running.
    registry.Set(userKey, user);
    return held;
}

// Of what the service sent, the rows of the employees a restricted user may
// see (within; every row without it), by the code each row names.
template <class T, class F>
void CloudSyncKeepWithin(std::vector<T>& rows, const std::optional<QSet<QString>>& within, F code)
{
    // An unset within means no restriction, whereas an empty set removes every row. The row's code
    // is trimmed before the lookup, so the codes in the set have to be without padding.
    if (within)
        std::erase_if(rows, [&](const T& row) { return !within->contains(code(row).trimmed()); });
}

// The same filter for a dataset, which works in place. A missing dataset, or one without an
// Employee field, is left as it is.
void CloudSyncKeepWithin(const IMemDataSetPtr& rows, const std::optional<QSet<QString>>& within)
{
    if (!within || !rows || !rows->FindField(QStringLiteral("Employee")))
        return;
    // The cursor is advanced only past a row that is kept. After Delete the loop counts on the
    // cursor standing on the following row; a Next there as well would skip a row unchecked.
    for (rows->First(); !rows->Eof();)
        if (within->contains(rows->FieldByName(QStringLiteral("Employee"))->AsString().trimmed()))
            rows->Next();
        else
            rows->Delete();
    rows->First();
}

} // namespace

namespace {
// The lines of the repeats named: "<key> <yyyy-MM-dd>".
QList<QByteArray> CloudSyncNamedLines(const TDBRegistry& registry)
{
    // Each stored line ends in a newline, so the split gives an empty last element, and a single
    // empty element when nothing is stored. Both readers have to pass over it.
    return registry.GetBytes(QLatin1String(TZevodavIviri_Controller::KeyNamedRepeats)).split('\n');
}
} // namespace

// Takes the number before the first space of each line: "4711 2025-03-02" gives 4711. An empty or
// unreadable line converts to 0 and is left out.
QSet<int64_t> TZevodavIviri_Controller::NamedRepeats(const IDBConnectionPtr& connection)
{
    QSet<int64_t> keys;
    for (const QByteArray& line : CloudSyncNamedLines(TDBRegistry(connection)))
        if (const int64_t key = line.split(' ').value(0).toLongLong(); key > 0)
            keys.insert(key);
    return keys;
}

// Rewrites the whole value: the stored lines still young enough, then the new ones. Keys are not
// compared here; ExchangeClockRecords has already left out those named before. Reading and writing
// go through the caller's registry, and so take part in the transaction Steps has open.
void TZevodavIviri_Controller::KeepNamedRepeats(TDBRegistry& registry, const std::vector<std::pair<int64_t, TDateTime>>& named)
{
    // A record of a day more than a year and a quarter back is fetched
    // again by nobody: its line goes.
    const QDate oldest = TAppClock::Today().AddDays(-460).ToDate();
    QByteArray kept;
    for (const QByteArray& line : CloudSyncNamedLines(registry)) {
        const QList<QByteArray> parts = line.split(' ');
        // On 2025-06-30 the limit is 2024-03-27: a line of that day stays, one of the day before
        // goes. A line that is not exactly two parts is dropped too, as is one whose date cannot
        // be read, since an invalid QDate sorts before every valid one.
        if (parts.size() == 2 && QDate::fromString(QString::fromLatin1(parts[1]), Qt::ISODate) >= oldest)
            kept += line + '\n';
    }
    for (const auto& [key, day] : named)
        kept += QByteArray::number(key) + ' ' + day.ToDate().toString(Qt::ISODate).toLatin1() + '\n';
    registry.SetBytes(QLatin1String(KeyNamedRepeats), kept);
}

// The state of a single run, created in Run and passed by reference through Steps and
// ExchangeClockRecords, so that nothing of a failed run's notes reaches the next one.
struct TZevodavIviri_Controller::TRun {
    IDBConnectionPtr C;
    TCloudAddress U;
    int64_t K = 0;
    bool R = false;
    // Points at the token given to Run, which outlives this struct; it is set before any step asks
    // for X().
    const TCancelToken* Token = nullptr;
    // The applications of step 12, which the log download reads again.
    TLeaveApps A;
    // What the service sent that was not taken, each named once, in the
    // order met: told when the run completes.
    QStringList NotTaken;
    // The clock records it names as repeats, with their days: kept when
    // the run completes.
    std::vector<std::pair<int64_t, TDateTime>> NamedRepeats;
    // Adds the refusals of one exchange in their order, leaving out texts already there. Steps
    // calls it after the exchange has run, as the refusals are collected during it.
    void Note(const TCloud_Item& item)
    {
        for (const QString& r : item.Refusals())
            if (!NotTaken.contains(r))
                NotTaken << r;
    }
    // Gives an exchange its check for Stop Sync. The function holds a copy of the token pointer
    // and not of this struct, so it depends only on the token staying alive.
    TCheckCancelled X() const
    {
        const TCancelToken* token = Token;
        return [token] { token->Check(); };
    }
};

TZevodavIviri_ControllerPtr TZevodavIviri_Controller::Create(const IDataSnapBrokerPtr& broker, IUIThreadPtr form)
{
    return Create(broker ? TDataSnapConnections::Of(*broker) : nullptr, std::move(form));
}

// The controller has to be owned by a shared_ptr, because Sync calls shared_from_this, which
// throws on an object built directly.
TZevodavIviri_ControllerPtr TZevodavIviri_Controller::Create(IDBConnectionPtr connection, IUIThreadPtr form)
{
    return std::make_shared<TZevodavIviri_Controller>(std::move(connection), std::move(form));
}

TZevodavIviri_Controller::TZevodavIviri_Controller(IDBConnectionPtr connection, IUIThreadPtr form)
    : FConn(std::move(connection))
    , FForm(std::move(form))
{
    const TDBRegistry registry(FConn);
    FLastSynced = registry.Get(QLatin1String(KeyLastSynced));
    // A company that has never completed a run has no stored choice and starts with payroll
    // information included. An empty text is therefore told apart from a stored false.
    const QString payrollInfo = registry.Get(QLatin1String(KeySyncPayrollInfo));
    FIncludePayrollInfo = payrollInfo.isEmpty() ? true : TDBRegistry::ToBoolean(payrollInfo);
    // Remembers the choice the cloud was last brought up to date with. Steps compares the two, so
    // a change made on the screen before the next run is noticed.
    FIncludePayrollInfo_Old = FIncludePayrollInfo;
    FPayslipReport = registry.Get(QLatin1String(KeyPayslipReport));
}

// The report is kept per year: 2024 is looked up under cloud.report.eaform.2024. A year without a
// stored report gives whatever the registry returns for an unknown key.
QString TZevodavIviri_Controller::GetEAFormReport(int year) const
{
    return TDBRegistry(FConn).Get(QString::fromLatin1(KeyEAFormReport).arg(year));
}

// 4 March 2025, 17:05:06.007 on the local clock becomes 2025-03-04T17:05:06.007Z. The Z does not
// mark UTC here, so the text has to be read back with ParseLastSynced.
QString TZevodavIviri_Controller::LastSyncedText(TDateTime localTime)
{
    return localTime.ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// Takes the Z off before parsing, so that the time comes back as the local time that was written
// and is not shifted by a zone. Text without a Z is accepted as well.
TDateTime TZevodavIviri_Controller::ParseLastSynced(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('Z')))
        t.chop(1);
    return TDateTime::Parse(t);
}

void TZevodavIviri_Controller::Sync(bool resync, bool updateOmbrel, bool updateCorvane)
{
    // Every callback runs unchecked from the task: one left unset is refused
    // now, before anything of the run has happened.
    const bool allSet = FOnAfterSync && FOnLoadClaimTran && FOnLoadLeaveApp && FOnLoadLeaveAppLog && FOnLoadTimeAttendanceLog && FOnUpdateButtonVisible
        && FOnUpdateLastSynced && FOnUpdateStatus && FOnError && FOnInformation && FPublishPayslip && FPublishEAForm && FForm;
    TESSALY_ASSERT(allSet, "Every callback of the cloud synchronisation is set before a run starts");
    // The task holds this shared pointer, so the controller stays alive until Run has returned,
    // even if the screen lets go of it meanwhile.
    const TZevodavIviri_ControllerPtr self = shared_from_this();
    FTask = TBackgroundTask::Start([self, resync, updateOmbrel, updateCorvane](const TCancelToken& token) {
        self->Run(token, resync, updateOmbrel, updateCorvane);
    });
}

void TZevodavIviri_Controller::StopSync()
{
    if (FTask)
        FTask->Cancel();
}

void TZevodavIviri_Controller::Post(std::function<void()> procedure)
{
    FForm->Post(std::move(procedure));
}

void TZevodavIviri_Controller::UpdateStatus(const QString& text)
{
    // The text is captured by value because the callback runs later, when the caller's string may
    // be gone.
    Post([this, text] { FOnUpdateStatus(this, text); });
}

// Run calls this twice, for the work and for the lock, and closes both connections at the end. A
// factory must therefore hand out a new connection on each call, never the screen's own.
IDBConnectionPtr TZevodavIviri_Controller::NewRunConnection() const
{
    if (FConnectionFactory)
        return FConnectionFactory();
    return TFBDatabase::Open(TFBDatabase::ParamsOf(FConn));
}

// For a restricted user, builds a broker over the run's connection whose session takes over only
// his views; its name and rights are its own. Without a session, or with an unrestricted one,
// there is no broker and the callers pass null on.
IDataSnapBrokerPtr TZevodavIviri_Controller::PostingBroker(const IDBConnectionPtr& connection) const
{
    if (!FSession || !FSession->IsRestricted())
        return nullptr;
    auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLOUD"), QHash<QString, int>(), true);
    session->SetViews(FSession->Views());
    return TDataSnapBroker::New(connection, session);
}

// The body of the task. Errors are caught here and kept as text, so that closing the connections
// and telling the screen happen after a failed run just as after a completed one.
void TZevodavIviri_Controller::Run(const TCancelToken& token, bool resync, bool updateOmbrel, bool updateCorvane)
{
    FLastError.clear();
    TRun run;
    run.Token = &token;
    QString error;
    // Declared outside the try so that the clean-up below reaches them however far the run came; a
    // connection that was never opened is still null there.
    IDBConnectionPtr lock;
    IDBTransactionPtr held;
    // A question a rule asks on this thread is answered by the exchanges'
    // own rule, never by the desktop's windows.
    const TQuestionsThreadOverride questions(std::make_shared<TCloudQuestions>());
    try {
        // A server holds a restricted user to his employees' rows, and the
        // run reads and sends every employee's.
        if (FSession && FSession->IsRestricted() && FSession->WritesThroughViews())
            RaiseResString(rc_SyncCloudEveryEmployee, {});
        // The lock comes before Steps, so a run that is refused has sent nothing.
        run.C = NewRunConnection();
        lock = NewRunConnection();
        held = CloudSyncHoldRun(lock, run.C, FUserName);
        run.R = resync;
        Steps(run, updateOmbrel, updateCorvane);
    } catch (const Exception& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // The working connection is closed first and the lock's last: while this run can still touch
    // the database, the row stays taken and no other run starts.
    for (const IDBConnectionPtr& c : { run.C, lock }) {
        if (!c)
            continue;
        // One try for each connection, so that a failure on the first does not keep the lock from
        // being released.
        try {
            // Closing the lock connection ends its transaction: the next run may start.
            if (c == lock && held && held->IsActive())
                held->Rollback();
            c->Close();
        } catch (...) {
            // The run's outcome stands; a connection that fails to close has nothing left to lose.
        }
    }
    // Posted after both connections are closed, so a screen that starts another run from this
    // callback does not meet this run's own lock.
    Post([this] { FOnAfterSync(this); });
    if (!error.isEmpty()) {
        FLastError = error;
        UpdateStatus(error);
        Post([this, error] { FOnError(this, error); });
    }
}

void TZevodavIviri_Controller::Steps(TRun& run, bool updateOmbrel, bool updateCorvane)
{
    const IDBConnectionPtr& C = run.C;
    // 5: two employees of one address end the run before anything is sent.
    TRule_Employee::Execute(C);

    // 6: the handshake settles the address, the company and the resync.
    UpdateStatus(LoadResString(rc_SyncCloudVersion));
    // Settings given through SetCloudSettings win over the stored ones.
    const TCloudSettings settings = FHasSettings ? FSettings : TCloudSettings::FromSettings();
    try {
        TCloud_Version::Sync(C, run.R, run.U, run.K, settings, [this](const QString& notice) { UpdateStatus(notice); });
    } catch (const ECloudUnreachable&) {
        // Only the host is named in the message. An address written without a scheme parses to an
        // empty host, and then the whole text is shown.
        const QUrl url(settings.Address);
        throw ECloudError(FormatResString(rc_CloudServiceCannotReach, { url.host().isEmpty() ? settings.Address : url.host() }));
    }
    // Read only after the handshake, which may have changed all three: a value copied earlier
    // would miss a resync it asked for.
    const TCloudAddress& U = run.U;
    const int64_t K = run.K;
    const bool R = run.R;
    // A user restricted to some employees is handed their applications,
    // claims and attendance only, and his decisions count for them only:
    // the rest wait in the service for a user who may see them.
    const std::optional<QSet<QString>> within = FSession ? DataSnapEmployeesOf(*TDataSnapBroker::New(C, FSession)) : std::nullopt;
    const auto appOf = [](const TLeaveAppPtr& a) { return a->Code(); };

    // 7-11: the master data.
    UpdateStatus(LoadResString(rc_SyncEmployee));
    TCloudRowVerExchange::TOptions employees;
    // Switching payroll information on or off changes no employee row, so the rows are sent in
    // full once the choice differs from the last completed run's. As FIncludePayrollInfo_Old moves
    // only at the end of Steps, a run that fails leaves the full send to the next.
    employees.Resync = R || FIncludePayrollInfo != FIncludePayrollInfo_Old;
    employees.AllowSensitiveData = FIncludePayrollInfo;
    employees.CheckCancelled = run.X();
    TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, C, U, K, employees);
    UpdateStatus(LoadResString(rc_SyncBranch));
    TCloud_Branch(U, K, TJSONProvider_Branch::Get(C, R), run.X()).Sync();
    UpdateStatus(LoadResString(rc_SyncLeaveType));
    TCloud_LeaveType(U, K, TJSONProvider_LeaveType::Get(C, R), run.X()).Sync();
    UpdateStatus(LoadResString(rc_SyncLeaveGroup));
    TCloud_LeaveGroup(U, K, TJSONProvider_LeaveGroup::Get(C, R), run.X()).Sync();
    UpdateStatus(LoadResString(rc_SyncLeaveEntitle));
    TCloudRowVerExchange::TOptions entitlements;
    entitlements.Resync = R;
    entitlements.CheckCancelled = run.X();
    TCloudRowVerExchange::Sync(TCloudRowVerTable::LeaveEntitle, C, U, K, entitlements);

    // 12: the decisions of the last run's applications up, the new ones down.
    if (updateOmbrel && FManageLeaveApp) {
        UpdateStatus(LoadResString(rc_SyncLeaveApp));
        // One upload object serves both halves: S01 with the last run's applications before the
        // download, S02 with the new ones after it. Its refusals are therefore noted only after
        // S02.
        TCloud_LeaveApp_Upload upload(U, K, run.X());
        upload.SetBroker(PostingBroker(C));
        // These applications carry the decisions made on the screen since the last run. They are
        // filtered before S01, so that decisions on other employees' applications are not sent.
        CloudSyncKeepWithin(FLeaveApps, within, appOf);
        upload.S01_Sync(C, R, FLeaveApps);
        const TCloud_LeaveApp_Download download(U, K, run.X());
        download.Sync(C, kCloudSyncEarliest, run.A);
        CloudSyncKeepWithin(run.A, within, appOf);
        upload.S02_Sync(C, run.A);
        run.Note(upload);
        run.Note(download);
        // Becomes the input of S01 in the next run. The list given to the screen is a copy, but
        // its elements are pointers to the same applications, which is how a decision made there
        // gets back here.
        FLeaveApps = run.A;
        const TLeaveApps shown = FLeaveApps;
        Post([this, shown] { FOnLoadLeaveApp(this, shown); });
    }

    // 13-14: pay sheets and EA-form data.
    if (FManagePayroll && FIncludePayrollInfo) {
        UpdateStatus(LoadResString(rc_SyncPaySheet));
        TCloudRowVerExchange::TOptions sheets;
        sheets.Resync = R;
        sheets.CheckCancelled = run.X();
        TCloudRowVerExchange::Sync(TCloudRowVerTable::PaySheet, C, U, K, sheets);
    }
    // EA-form data has a choice of its own and goes out even when payroll information is not
    // included.
    if (FManagePayroll && FIncludeEAFormInfo) {
        UpdateStatus(LoadResString(rc_SyncEAForm));
        TCloud_EAForm(U, K, TJSONProvider_EAForm::Get(C), run.X()).Sync();
    }

    // 15-17: managers, claim types, claims.
    UpdateStatus(LoadResString(rc_SyncManager));
    TCloud_Manager(U, K, TJSONProvider_Manager::Get(C), run.X()).Sync();
    UpdateStatus(LoadResString(rc_SyncClaim));
    TCloud_Claim(U, K, TJSONProvider_Claim::Get(C, R), run.X()).Sync();
    if (FManageClaim) {
        UpdateStatus(LoadResString(rc_SyncClaimTran));
        const TCloud_ClaimTran_Post post(U, K, run.X());
        post.Sync(C, R);
        // The callback takes the claims by value. Held through a shared pointer they can be moved
        // into it on the interface thread, where this procedure runs once, instead of being copied
        // on the way.
        auto claims = std::make_shared<TClaimTrans>();
        const TCloud_ClaimTran_Get get(U, K, run.X());
        get.Sync(C, kCloudSyncEarliest, kCloudSyncLatest, *claims);
        CloudSyncKeepWithin(*claims, within, [](const TClaimTran& c) { return c.Employee; });
        run.Note(post);
        run.Note(get);
        Post([this, claims] { FOnLoadClaimTran(this, std::move(*claims)); });
    }

    // 18: the approval logs of the applications of step 12.
    FLeaveAppLogs.clear();
    if (updateOmbrel && FManageLeaveApp && FIncludeLeaveAppLog) {
        UpdateStatus(LoadResString(rc_SyncLeaveAppLog));
        const TCloud_LeaveAppLog_Download logDownload(U, K, run.X());
        // run.A was filled and filtered in step 12 under the same two conditions, so the logs
        // asked for are those of applications this user may see.
        logDownload.Sync(run.A, FLeaveAppLogs);
        run.Note(logDownload);
        const TLeaveAppLogs logs = FLeaveAppLogs;
        Post([this, logs] { FOnLoadLeaveAppLog(this, logs); });
    }

    // 19-20: publishing renders on the interface thread while the run waits.
    if (FManagePayroll && FIncludeReportPayslip && !FURL_Restricted.isEmpty()) {
        UpdateStatus(LoadResString(rc_SyncPayslip));
        // The keys are read out in full first: the query is closed before publishing starts to use
        // the same connection from the interface thread. Year and month are compared as one
        // number, March 2025 as 202503. A month without runs publishes nothing.
        std::vector<int64_t> processes;
        // The month's runs are published in the order they were made.
        for (const IDSPtr ds = C->Open(QStringLiteral("SELECT PRKey FROM PT_PROCESS WHERE PayYear * 100 + PayMonth = ? ORDER BY PRKey"),
                 { TVariant(FPayslipYear * 100 + FPayslipMonth) });
             !ds->Eof(); ds->Next())
            processes.push_back(ds->Field(0)->AsInt64());
        // The procedures given to Wait capture by reference, which holds because Wait returns only
        // after they have run. With Post these locals could be gone by then.
        const TCloudPublishing publishing(C, U, K);
        for (const int64_t prKey : processes)
            FForm->Wait([&] { FPublishPayslip(publishing, prKey, FPayslipReport); });
    }
    if (FManagePayroll && FIncludeReportEAForm && !FURL_Restricted.isEmpty()) {
        UpdateStatus(LoadResString(rc_SyncEAFormReport));
        const TCloudPublishing publishing(C, U, K);
        FForm->Wait([&] { FPublishEAForm(publishing, FEAFormYear, FEAFormReport); });
    }

    // 21-23: attendance calendars, overtime codes, traveller locations.
    UpdateStatus(LoadResString(rc_SyncCalendar));
    // One exchange per year that has rows, the newest first. The same list then goes to the delete
    // step, so both work from one reading of the table.
    const std::vector<int> calendarYears
        = CloudSyncYears(C, QStringLiteral("SELECT DISTINCT(EXTRACT(Year FROM CalDate)) AS CalYear FROM TA_CALENDAR ORDER BY CalYear DESC"));
    for (const int y : calendarYears)
        TCloud_TimeAttendanceCalendar(U, K, CloudSyncYearStart(y), CloudSyncYearEnd(y), TJSONProvider_TimeAttendanceCalendar(y).Get(C), run.X()).Sync();
    TCloud_TimeAttendanceCalendar_Delete(U, K).Sync(C, calendarYears);
    UpdateStatus(LoadResString(rc_SyncTimeAttendanceOT));
    TCloud_TimeAttendanceOT(U, K, TJSONProvider_TimeAttendanceOT::Get(C, R), run.X()).Sync();
    UpdateStatus(LoadResString(rc_SyncTimeAttendanceLocation));
    const std::vector<int> locationYears
        = CloudSyncYears(C, QStringLiteral("SELECT DISTINCT(EXTRACT(Year FROM CalDate)) AS CalYear FROM TA_LOCATION ORDER BY CalYear DESC"));
    for (const int y : locationYears)
        TCloud_TimeAttendanceLocation(U, K, CloudSyncYearStart(y), CloudSyncYearEnd(y), TJSONProvider_TimeAttendanceLocation(y).Get(C), run.X()).Sync();
    TCloud_TimeAttendanceLocation_Delete(U, K).Sync(C, locationYears);

    // 24: clock records.
    if (updateCorvane && FManageTimeAttendance)
        ExchangeClockRecords(run, within);

    // 25-26: a completed run keeps its choices; the days asked for again
    // have been fetched.
    if (updateCorvane && FManageTimeAttendance)
        FFetchFrom = FFetchTo = TDateTime();
    FLastSynced = LastSyncedText(TAppClock::Now());
    {
        // The choices are written in one transaction, so an error among them leaves the stored
        // values of the last completed run as they were.
        const IDBTransactionPtr tx = C->StartTransaction();
        TDBRegistry registry(C);
        registry.Set(QLatin1String(KeyPayslipReport), FPayslipReport);
        registry.Set(QString::fromLatin1(KeyEAFormReport).arg(FEAFormYear), FEAFormReport);
        registry.Set(QLatin1String(KeyLastSynced), FLastSynced);
        registry.Set(QLatin1String(KeySyncPayrollInfo), TDBRegistry::FromBoolean(FIncludePayrollInfo));
        // Old lines are thinned out in the same call, so this too happens only in a run that names
        // something new.
        if (!run.NamedRepeats.empty())
            KeepNamedRepeats(registry, run.NamedRepeats);
        tx->Commit();
    }
    // Moved only after the commit: from here on the cloud matches the choice, and the next run
    // need not send all employees again.
    FIncludePayrollInfo_Old = FIncludePayrollInfo;
    // Each row not taken named once, with why; the run itself went through.
    if (!run.NotTaken.isEmpty()) {
        const QString notTaken = FormatResString(rc_CloudSyncNotTaken, { run.NotTaken.join(u'\n') });
        Post([this, notTaken] { FOnInformation(this, notTaken); });
    }
    UpdateStatus(LoadResString(rc_SyncCompleted));
    Post([this] { FOnUpdateLastSynced(this, FLastSynced); });
    Post([this] { FOnUpdateButtonVisible(this, true); });
}

// Takes the latest moment stored plus one second, then goes back to the start of the first open
// day if that is earlier. With 2025-03-04 17:59:30 stored last, the window starts at 17:59:31; an
// open day of 2 March moves it to 2025-03-02 00:00.
TDateTime TZevodavIviri_Controller::ClockWindowStart(const IDBConnectionPtr& C)
{
    TDateTime start;
    // The WHERE belongs to the third SELECT alone: a pair's date counts only when the pair has a
    // clock record, while its actual times count in any case. MAX gives one row even over an empty
    // table, hence the check for null.
    const IDSPtr last = C->Open(QStringLiteral("SELECT MAX(MaxDate) AS MaxDate FROM (SELECT ActualInTime AS MaxDate FROM TA_LOG_PAIR "
                                               "UNION SELECT ActualOutTime AS MaxDate FROM TA_LOG_PAIR "
                                               "UNION SELECT CAST(TransDate AS TIMESTAMP) AS MaxDate FROM TA_LOG_PAIR "
                                               "WHERE InKey IS NOT NULL OR OutKey IS NOT NULL)"));
    if (!last->Eof() && !last->Field(0)->IsNull())
        start = TDateTime::FromMs(last->Field(0)->AsDateTime().Ms() + 1000);
    const IDSPtr open = C->Open(QStringLiteral("SELECT MIN(P.TransDate) FROM TA_LOG_PAIR P WHERE %1").arg(TAClockLog::OpenDayCondition(QStringLiteral("P"))));
    if (!open->Eof() && !open->Field(0)->IsNull()) {
        const TDateTime day = open->Field(0)->AsDateTime().DateOnly();
        if (start.IsNull() || day < start)
            start = day;
    }
    return start;
}

// Sends what is pending, stores the results reviewed since the last run, sends the summaries, then
// downloads and pairs the next window. FMinDate still holds the last run's start in the first half
// and is moved to the new window only after that.
void TZevodavIviri_Controller::ExchangeClockRecords(TRun& run, const std::optional<QSet<QString>>& within)
{
    const IDBConnectionPtr& C = run.C;
    const TCloudAddress& U = run.U;
    const int64_t K = run.K;

    IMemDataSetPtr P = CloudSyncClockRecords();
    UpdateStatus(LoadResString(rc_SyncTimeAttendance));
    const TCloud_TimeAttendanceRecord record(U, K, run.X());
    IMemDataSetPtr pending;
    record.GetPendingRecords(C, pending);
    const TCloud_TimeAttendanceLog_Upload upload(U, K, run.X());
    // What this run's storing step adds is not among these; its clock records go up from the copy
    // made below.
    if (pending->RecordCount() > 0)
        upload.Sync(C, FMinDate, TAppClock::Now(), pending);

    // The reviewed results of the last run: stored first, then emptied, and
    // only then their clock records sent, so that nothing stored is stored
    // again by a rerun after a failed upload.
    if (FTimeAttendanceDataSets[0]) {
        QStringList told;
        record.AppendTARecords(C, FMinDate, FTimeAttendanceDataSets, PostingBroker(C), &told);
        for (const QString& t : told)
            if (!run.NotTaken.contains(t))
                run.NotTaken << t;
        // The clock records are copied because the loop below empties the dataset they stand in,
        // and they are still needed for the upload after it.
        const IMemDataSetPtr clockLog = TMemDataSet::New(QStringLiteral("ClockLog"));
        if (FTimeAttendanceDataSets[4]) {
            clockLog->AddFields(FTimeAttendanceDataSets[4]->FieldDefs());
            clockLog->CopyFrom(*FTimeAttendanceDataSets[4]);
        }
        // Emptied in place and not replaced, so whoever holds these dataset pointers sees them
        // empty as well.
        for (const IMemDataSetPtr& ds : FTimeAttendanceDataSets)
            if (ds)
                ds->EmptyDataSet();
        if (clockLog->RecordCount() > 0)
            upload.Sync(C, FMinDate, TAppClock::Now(), clockLog);
    }

    // Read after the results were stored, so a year that has its first summary from them is
    // already included.
    const std::vector<int> summaryYears
        = CloudSyncYears(C, QStringLiteral("SELECT DISTINCT(EXTRACT(Year FROM TransDate)) AS CalYear FROM TA_SUMMARY ORDER BY CalYear DESC"));
    for (const int y : summaryYears)
        TCloud_TimeAttendanceSummary(U, K, CloudSyncYearStart(y), CloudSyncYearEnd(y), TJSONProvider_TimeAttendanceSummary(y).Get(C), run.X()).Sync();
    TCloud_TimeAttendanceSummary_Delete(U, K).Sync(C, summaryYears);

    // The window: from the first moment still open (ClockWindowStart) to
    // the end of yesterday (of the day before yesterday before 09:00), and
    // the days asked for again besides.
    bool found = false;
    // found means that FMinDate is settled by the database or by the days asked for again. While
    // it is false, the earliest downloaded record decides.
    if (const TDateTime start = ClockWindowStart(C); !start.IsNull()) {
        FMinDate = start;
        found = true;
    }
    const TDateTime now = TAppClock::Now();
    // 9 * 3600000 is 09:00 in milliseconds: 08:59 gives 2, 09:00 gives 1. The number serves only
    // the notice at the end; the download itself goes by cutOff, so the two have to follow the
    // same rule.
    const int daysBack = now.TimeOfDayMs() < 9 * 3600000 ? 2 : 1;
    const TDateTime cutOff = TAClockLog::WindowEnd(now);

    TTimeAttendanceLogs downloaded;
    const TCloud_TimeAttendanceLog_Download download(U, K, run.X());
    // Days asked for again matter only when they begin before the window; otherwise the window's
    // own start stands. A period whose end lies before its start is ignored.
    if (!FFetchFrom.IsNull() && FFetchFrom <= FFetchTo && (FMinDate.IsNull() || FFetchFrom < FMinDate)) {
        // The last day runs to 23:59:59, but never past cutOff. With a window from 10 March,
        // asking for 1 to 3 March makes two downloads and leaves out the days between; asking for
        // 1 to 12 March makes a single one from 1 March to cutOff.
        const TDateTime againTo = std::min(TDateTime::FromMs(FFetchTo.AddDays(1).Ms() - 1000), cutOff);
        if (!FMinDate.IsNull() && againTo < FMinDate) {
            download.Sync(C, FFetchFrom, againTo, downloaded);
            TTimeAttendanceLogs window;
            download.Sync(C, FMinDate, cutOff, window);
            downloaded.insert(downloaded.end(), window.begin(), window.end());
        } else {
            download.Sync(C, FFetchFrom, cutOff, downloaded);
        }
        // Moved back so that the processor below starts early enough to take in the days fetched
        // again.
        FMinDate = FFetchFrom;
        found = true;
    } else {
        download.Sync(C, FMinDate, cutOff, downloaded);
    }
    run.Note(download);
    run.Note(upload);
    // Nothing is stored and no start is known: the first day of the attendance calendar serves
    // instead.
    if (FMinDate.IsNull()) {
        const IDSPtr ds = C->Open(QStringLiteral("SELECT MIN(CalDate) AS MinDate FROM TA_CALENDAR"));
        if (!ds->Eof() && !ds->Field(0)->IsNull()) {
            FMinDate = ds->Field(0)->AsDateTime();
            found = true;
        }
    }
    P->EmptyDataSet();
    bool first = true;
    for (const TTimeAttendanceLog& r : downloaded) {
        P->Append();
        P->SetValue(QStringLiteral("AutoKey"), TVariant(r.AutoKey));
        P->SetValue(QStringLiteral("Employee"), TVariant(r.Employee));
        P->SetValue(QStringLiteral("TransDate"), TVariant(r.TransDate));
        P->SetValue(QStringLiteral("AdjTransDate"), TVariant(r.AdjTransDate));
        P->SetValue(QStringLiteral("BreakTime"), TVariant(r.BreakTime));
        P->SetValue(QStringLiteral("TransType"), TVariant(r.TransType));
        P->SetValue(QStringLiteral("StateAttr"), TVariant(r.StateAttr));
        P->SetValue(QStringLiteral("GeoLat"), CloudSyncCoordinate(r.GeoLat));
        P->SetValue(QStringLiteral("GeoLong"), CloudSyncCoordinate(r.GeoLong));
        P->SetValue(QStringLiteral("IsOT"), TVariant(r.IsOT));
        P->SetValue(QStringLiteral("ByManager"), TVariant(r.ByManager));
        P->SetValue(QStringLiteral("IsRealTime"), TVariant(r.IsRealTime));
        P->SetValue(QStringLiteral("Remark"), TVariant(r.Remark));
        P->SetValue(QStringLiteral("AttachmentCount"), TVariant(r.AttachmentCount()));
        P->SetValue(QStringLiteral("Attachments"), TVariant(r.Attachments));
        P->SetValue(QStringLiteral("Status"), TVariant(0));
        P->Post();
        // The first record replaces whatever FMinDate held, and later ones only lower it: records
        // of 5, 3 and 4 March end at 3 March.
        if (!found && (first || r.TransDate < FMinDate))
            FMinDate = r.TransDate;
        first = false;
    }
    // The rows now stand in P; the records and their attachments are let go before the pairing
    // starts.
    downloaded.clear();

    // The processor works from the start of a day, so a window that begins at 17:59:31 still takes
    // in that whole day. The records must be paired before Unpaired and Process are asked for
    // their results.
    TTALog_Processor processor(C, FMinDate.DateOnly(), false);
    processor.SetWorkingDate(FSession ? FSession->WorkingDate() : TAppClock::Today());
    processor.PrepareData();
    processor.PairLog(P);
    // A clock in or out the service sent again under another key is set
    // aside, and named by its employee's name once: the service sending it
    // again in a later fetch is no news.
    const QSet<int64_t> named = NamedRepeats(C);
    QHash<QString, QString> names;
    // Prepared once for the loop, and the names hash saves asking again for an employee with
    // several repeats.
    const IDBStatementPtr nameOf = C->Prepare(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = ?"));
    for (const TUnpairedRecord& u : processor.Unpaired()) {
        // A repeat of an employee outside the user's view is passed over before its key is noted,
        // so it can still be named in the run of a user who may see it.
        if (u.Reason != TUnpairedReason::SameRecord || (within && !within->contains(u.Employee.trimmed())))
            continue;
        if (u.AutoKey > 0 && named.contains(u.AutoKey))
            continue;
        // A record without a positive key could not be recognised in a later run, so it is named
        // but not remembered.
        if (u.AutoKey > 0)
            run.NamedRepeats.emplace_back(u.AutoKey, u.TransDate.DateOnly());
        const QString employee = u.Employee.trimmed();
        if (!names.contains(employee)) {
            const IDSPtr row = nameOf->Open({ TVariant(employee) });
            // An employee who is not found, or has a blank name, is named by his code.
            names.insert(employee, row->Eof() || row->Field(0)->AsString().trimmed().isEmpty() ? employee : row->Field(0)->AsString().trimmed());
        }
        // A positive Repeats is the key of the record this one repeats, and the text names it;
        // otherwise the text for an entered record is used.
        const QString taken = u.Repeats > 0 ? FormatResString(rc_CloudClockRecordKey, { QString::number(u.Repeats) }) : LoadResString(rc_CloudClockRecordEntered);
        const QString why = FormatResString(u.TransType == TAClockLog::ClockIn ? rc_CloudClockInRepeats : rc_CloudClockOutRepeats,
            { names.value(employee), u.TransDate.ToDateTime().toString(TDisplayFormat::DateTime()), taken });
        const QString text = FormatResString(rc_CloudClockRecordRefused, { QString::number(u.AutoKey), why });
        if (!run.NotTaken.contains(text))
            run.NotTaken << text;
    }
    processor.Process(processor.GetDatasets()[0]);
    // Kept for review on the screen; the next run that exchanges clock records stores them.
    // Filtering them here therefore also keeps other employees' rows out of that step.
    FTimeAttendanceDataSets = processor.GetDatasets();
    for (const IMemDataSetPtr& rows : FTimeAttendanceDataSets)
        CloudSyncKeepWithin(rows, within);

    const std::array<TDateTime, 2> dates { FMinDate, cutOff };
    // The dates and daysBack are captured by value because ExchangeClockRecords has returned, or
    // gone on, by the time this runs. The notice about the shorter window comes before the rows
    // are loaded.
    Post([this, daysBack, dates] {
        if (daysBack == 2)
            FOnInformation(this,
                FormatResString(rc_TimeAttendanceLogSyncedUpTo, { TAppClock::Today().AddDays(-2).ToDate().toString(TDisplayFormat::Date()) }));
        FOnLoadTimeAttendanceLog(this, FTimeAttendanceDataSets, dates);
        FOnUpdateButtonVisible(this, true);
    });
}
