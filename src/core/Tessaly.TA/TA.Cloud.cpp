/*
 * Turns raw clock records into clock-in and clock-out pairs, day summaries, overtime and leave
 * transactions, all in memory; the SQL here only reads. PrepareData, or PrepareTestCaseData with
 * SetRules, must fill the datasets first. PairLog then writes pairs to FMainDS and refused records
 * to FUnpaired, and Process evaluates the pairs. Its stages pass work on through member datasets
 * and through FOTDates, FLeaveDates, FWholeDays and FMulti, so their order is fixed. A dataset has
 * one cursor and one filter shared by the methods, so whoever filters or moves it must mind the
 * next reader.
 */
#include "TA.Cloud.h"

#include <QtCore/QSet>
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "App.Clock.h"
#include "DB.Connection.h"
#include "TA.Script.h"

namespace {

// Cuts trailing blanks only, so that codes differing just in padding become the same map key;
// leading blanks stay part of the code.
QString Code(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

// A session code as the datasets keep it: none for an empty one, so that an
// empty code and a missing one are the same key.
TVariant SessionValue(const QString& session)
{
    return session.isEmpty() ? TVariant() : TVariant(session);
}

// The nearest whole second; times of this system lie after 1899.
int64_t Sec(TDateTime t)
{
    // Half a second is added before the division cuts off: 1,499 ms gives 1 and 1,500 ms gives 2.
    return (t.Ms() + 500) / 1000;
}

// Both times are rounded to seconds first, then the difference is cut towards zero: 09:00:00 to
// 09:01:59 is 1 minute, and the reverse is -1. A shift of less than a minute either way is 0, so
// it counts neither as late nor as overtime.
int Minutes(TDateTime from, TDateTime to)
{
    return int((Sec(to) - Sec(from)) / 60);
}

TFieldDef Def(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// Reading the current row of a dataset by field name. A field the dataset
// lacks reads as empty: the datasets handed in by tests carry only the
// fields the step reads.
struct TRow {
    // A reference to the caller's pointer, not a copy: the reader follows when a member dataset is
    // replaced, and the pointer must outlive the reader. Reads and writes go to whatever row the
    // dataset stands on at that moment.
    const IMemDataSetPtr& DS;
    TVariant Var(const char* f) const
    {
        const IDSFieldPtr field = DS->FindField(QLatin1String(f));
        return field ? field->AsVariant() : TVariant();
    }
    bool Null(const char* f) const { return Var(f).IsNull(); }
    bool Has(const char* f) const { return !Null(f); }
    int Int(const char* f) const { return Var(f).AsInteger(); }
    int64_t I64(const char* f) const { return Var(f).AsInt64(); }
    TDateTime DT(const char* f) const { return Var(f).AsDateTime(); }
    QString Str(const char* f) const { return Var(f).AsString(); }
    void Set(const char* f, const TVariant& v) const { DS->SetValue(QLatin1String(f), v); }
    // Copies a field from another dataset's current row when it is set there.
    void CopyIfSet(const TRow& from, const char* f) const
    {
        const TVariant v = from.Var(f);
        if (!v.IsNull())
            Set(f, v);
    }
};

// An empty time is stored as no value, because the evaluation tells a missing time by Null and
// Has.
TVariant DateValue(TDateTime t)
{
    return t.IsNull() ? TVariant() : TVariant(t);
}

// Both halves of the UNION ALL in PrepareData use this list, so their columns agree. DayType and
// Session come from the calendar, hence a query using it must call the pairs A and the calendar B.
const char* const kLogPairColumns = "A.AutoKey, A.CalKey, A.InKey, A.OutKey, A.TransDate, A.Employee, B.DayType, B.Session, "
                                    "A.SessionInNo, A.SessionOutNo, A.ExpectedInTime, A.ExpectedOutTime, A.ActualInTime, "
                                    "A.ActualOutTime, A.AdjInTime, A.AdjOutTime, A.WorkDuration, A.BreakTime, A.DiffInTime, "
                                    "A.DiffOutTime, A.LocationStatus, A.IsTraveller, A.IsOT, A.InByManager, A.OutByManager, "
                                    "A.AttachmentsIn, A.AttachmentsOut, A.RemarkIn, A.RemarkOut";

// The result is copied into memory because the steps search, filter and reposition it many times;
// the source is released on return.
IMemDataSetPtr Load(const IDBConnectionPtr& conn, const QString& name, const QString& sql, const TDBParams& params = {})
{
    auto ds = TMemDataSet::New(name);
    auto source = conn->Open(sql, params);
    ds->CopyFrom(*source);
    ds->First();
    return ds;
}

} // namespace

// PrepareData leaves out employees who resigned before this day; one who resigned on it is still
// loaded.
TDateTime TAClockLog::ResignCutOff()
{
    return TDateTime::EncodeDate(2023, 6, 1);
}

// The window ends late in the evening of an earlier day, and which day depends on the hour: at
// 08:30 on the 10th it ends on the 8th, from 09:00 on it ends on the 9th. Today is therefore never
// part of it.
TDateTime TAClockLog::WindowEnd(TDateTime now)
{
    const int days = now.TimeOfDayMs() < 9 * 3600000 ? 2 : 1;
    return TDateTime::FromMs(now.DateOnly().AddDays(-days).Ms() + ((23 * 60 + 59) * 60 + 59) * 1000 + 59);
}

// Gives the SQL condition for a pair with neither key, whose day has an absence without a PIType
// and lies in no month-end run of the employee. PrepareData negates it, so such a day is not
// loaded as a stored pair and MarkAbsentDays or a late record can treat it afresh.
QString TAClockLog::OpenDayCondition(const QString& alias)
{
    // Only names of our own tables and constants of this unit: nothing an
    // outside value shapes.
    return QStringLiteral("(%1.InKey IS NULL AND %1.OutKey IS NULL "
                          "AND EXISTS (SELECT 1 FROM TA_TRANS OT WHERE OT.Employee = %1.Employee AND OT.TransDate = %1.TransDate "
                          "AND OT.TransType = %2 AND COALESCE(OT.PIType, '') = '') "
                          "AND NOT EXISTS (SELECT 1 FROM PT_PROCESS OA INNER JOIN PT_INFO OB ON OB.PRKey = OA.PRKey WHERE OA.IsMonthEnd = 1 "
                          "AND OB.Employee = %1.Employee AND %1.TransDate BETWEEN OA.DateFrom AND OA.DateTo))")
        .arg(alias)
        .arg(TAClockLog::Absent);
}

TTALog_Processor::TTALog_Processor(IDBConnectionPtr aConn, TDateTime aMinDate, bool aRecalculate)
    : FConn(std::move(aConn))
    , FMinDate(aMinDate)
    , FRecalculate(aRecalculate)
{
}

// Needs FEmpDS loaded when there is one, since the overtime sets take the definition of their
// employee field from its Code.
void TTALog_Processor::CreateResultDatasets()
{
    FMainDS = TMemDataSet::New(QStringLiteral("LogPair"));
    FMainDS->AddFields({ Def("Employee", TFieldType::String, 30), Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt),
        Def("TransDate", TFieldType::Date), Def("InKey", TFieldType::BigInt), Def("OutKey", TFieldType::BigInt),
        Def("ExpectedInTime", TFieldType::DateTime), Def("ExpectedOutTime", TFieldType::DateTime), Def("Session", TFieldType::String, 20),
        Def("DayType", TFieldType::Integer), Def("SessionInNo", TFieldType::Integer), Def("SessionOutNo", TFieldType::Integer),
        Def("ActualInTime", TFieldType::DateTime), Def("ActualOutTime", TFieldType::DateTime), Def("AdjInTime", TFieldType::DateTime),
        Def("AdjOutTime", TFieldType::DateTime), Def("DiffInTime", TFieldType::Integer), Def("DiffOutTime", TFieldType::Integer),
        Def("WorkDuration", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("LocationStatus", TFieldType::Integer),
        Def("IsTraveller", TFieldType::Integer), Def("IsOT", TFieldType::Integer), Def("InByManager", TFieldType::Integer),
        Def("OutByManager", TFieldType::Integer), Def("AttachmentsIn", TFieldType::Blob), Def("AttachmentsOut", TFieldType::Blob),
        Def("RemarkIn", TFieldType::String, 100), Def("RemarkOut", TFieldType::String, 100), Def("Status", TFieldType::Integer) });

    FMainSummaryDS = TMemDataSet::New(QStringLiteral("Summary"));
    FMainSummaryDS->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt), Def("TransDate", TFieldType::Date),
        Def("Employee", TFieldType::String, 30), Def("TotalWork", TFieldType::Integer), Def("TotalOT", TFieldType::Integer),
        Def("TotalBreakTime", TFieldType::Integer), Def("TotalLateIn", TFieldType::Integer), Def("TotalEarlyOut", TFieldType::Integer),
        Def("ClockStatus", TFieldType::SmallInt), Def("LocationStatus", TFieldType::SmallInt), Def("Status", TFieldType::Integer) });

    TFieldDef employee = Def("Employee", TFieldType::String, 30);
    if (FEmpDS)
        if (auto code = FEmpDS->FindField(QStringLiteral("Code"))) {
            employee = code->Def();
            employee.Name = QStringLiteral("Employee");
            // RunOTRule recognises the rows a script has just made by their empty employee, so the
            // field must accept no value even where the employee table requires one.
            employee.Required = false;
        }
    FOTDS = TMemDataSet::New(QStringLiteral("OT"));
    FOTDS->AddFields({ Def("AutoKey", TFieldType::BigInt), employee, Def("TransDate", TFieldType::Date), Def("PostDate", TFieldType::Date),
        Def("DayType", TFieldType::Integer), Def("Session", TFieldType::String, 20), Def("OTPeriod", TFieldType::Integer),
        Def("CalKey", TFieldType::BigInt), Def("StartTime", TFieldType::DateTime), Def("EndTime", TFieldType::DateTime),
        Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer), Def("AdjAllowable", TFieldType::Integer),
        Def("BreakTime", TFieldType::Integer), Def("TransType", TFieldType::Integer), Def("IsOT", TFieldType::Integer),
        Def("PIType", TFieldType::String, 2), Def("PICode", TFieldType::String, 20), Def("Remark", TFieldType::String, 100),
        Def("Script", TFieldType::Blob), Def("Status", TFieldType::Integer), Def("RecNo", TFieldType::Integer),
        // The stored row's version, for rows read back from the database.
        Def("RowVer", TFieldType::Integer) });
    FProcessed_OTDS = TMemDataSet::New(QStringLiteral("ProcessedOT"));
    // The raw overtime, processed overtime and leave sets share one list of fields, which lets
    // rows and scripts move between them by field name.
    FProcessed_OTDS->AddFields(FOTDS->FieldDefs());
    FLeaveDS = TMemDataSet::New(QStringLiteral("Leave"));
    FLeaveDS->AddFields(FOTDS->FieldDefs());
}

// Loads what the run reads and builds the empty result sets; it must come before PairLog and
// Process. The values for the question marks are passed by position, so the lists must keep the
// order of the SQL text: the stored-pair query takes the look-back day, the first day of the
// window, and the look-back day again.
void TTALog_Processor::PrepareData()
{
    TESSALY_ASSERT(FConn != nullptr, "the clock-log processor prepares its data from a connection");
    const TDateTime now = TAppClock::Now();
    FMaxDate = TAClockLog::WindowEnd(now);
    // Pairs, calendar and summaries are read from ten days before the window, so a pair near its
    // start can find neighbouring days: a window from the 20th reads from the 10th.
    const TDateTime from = FMinDate.DateOnly().AddDays(-10);

    FEmpDS = Load(FConn, QStringLiteral("Employee"),
        QStringLiteral("SELECT Code, ResignDate, WorkOT, JoinDate FROM HR_EMP WHERE IsActive = 1 AND (ResignDate IS NULL OR ResignDate >= ?)"),
        { TVariant(TAClockLog::ResignCutOff()) });
    // The order by date is relied on later: CalendarDay searches by halves and TAPairDay compares
    // neighbours, and both go wrong on unsorted days.
    FCalendarDS = Load(FConn, QStringLiteral("Calendar"),
        QStringLiteral("SELECT AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, Description, "
                       "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, SessionIn2, SessionOut2, SessionIn3, SessionOut3, "
                       "SessionIn4, SessionOut4, LogClock, LogGPS, LogPhoto FROM TA_CALENDAR WHERE CalDate BETWEEN ? AND ? "
                       "ORDER BY CalDate"),
        { TVariant(from), TVariant(now) });
    // The pairs of the window, and before it only an employee's last pair
    // when it is still open: a clock-out may complete it. Older pairs play
    // no part, and reading years of them would make every run slower. A
    // day of the window still open is left out: it is evaluated again.
    FLogPairDS = Load(FConn, QStringLiteral("StoredLogPair"),
        QStringLiteral("SELECT %1 FROM TA_LOG_PAIR A INNER JOIN TA_CALENDAR B ON A.CalKey = B.AutoKey WHERE A.TransDate >= ? "
                       "AND NOT (A.TransDate >= ? AND %2) "
                       "UNION ALL SELECT %1 FROM TA_LOG_PAIR A INNER JOIN TA_CALENDAR B ON A.CalKey = B.AutoKey "
                       "WHERE A.TransDate < ? AND A.InKey IS NOT NULL AND A.OutKey IS NULL AND NOT EXISTS (SELECT 1 FROM TA_LOG_PAIR C "
                       "WHERE C.Employee = A.Employee AND (C.TransDate > A.TransDate OR (C.TransDate = A.TransDate AND C.AutoKey > A.AutoKey)))")
            .arg(QLatin1String(kLogPairColumns), TAClockLog::OpenDayCondition(QStringLiteral("A"))),
        { TVariant(from), TVariant(FMinDate.DateOnly()), TVariant(from) });
    FSummaryDS = Load(FConn, QStringLiteral("StoredSummary"),
        QStringLiteral("SELECT AutoKey, CalKey, TransDate, Employee, TotalWork, TotalOT, TotalBreakTime, TotalLateIn, TotalEarlyOut, "
                       "ClockStatus, LocationStatus FROM TA_SUMMARY WHERE TransDate BETWEEN ? AND ?"),
        { TVariant(from), TVariant(FMaxDate) });
    FLeaveAppDS = Load(FConn, QStringLiteral("LeaveApp"),
        QStringLiteral("SELECT Code, LeaveDate, LeaveDay, TimeInMinute FROM V_LV_APP WHERE LeaveDate BETWEEN ? AND ?"),
        { TVariant(FMinDate.DateOnly()), TVariant(FMaxDate) });
    // Sorted by period, so the first rule ProcessOTRecords finds for a day is the one with the
    // lowest OTPeriod. Employees whose WorkOT matches no rule have no rows here.
    FOTRulesDS = Load(FConn, QStringLiteral("OTRules"),
        QStringLiteral("SELECT A.Code AS Employee, A.WorkOT, B.Code, C.DayType, C.OTPeriod, C.Session, C.MinOT, C.OT1 AS OT1, "
                       "C.OT2 AS OT2, C.OT3 AS OT3, C.OTRule FROM HR_EMP A INNER JOIN TA_OT B ON A.WorkOT = B.Code "
                       "INNER JOIN TA_OT_DTL C ON B.Code = C.Code ORDER BY C.OTPeriod"));
    FLeaveRulesDS = Load(FConn, QStringLiteral("LeaveRules"), QStringLiteral("SELECT Code, LeaveRules FROM TA_SESSION"));
    // The overtime of the window's days a pay run has paid: its pending
    // item is in a pay run's transactions.
    FPaidOTDS = Load(FConn, QStringLiteral("PaidOT"),
        QStringLiteral("SELECT T.Employee, T.TransDate, T.PICode, T.AdjAllowable FROM TA_TRANS T WHERE T.TransType = ? AND T.TransDate >= ? "
                       "AND EXISTS (SELECT 1 FROM PT_OT P INNER JOIN PT_TRANS B ON (B.TransKey = P.TransKey AND B.PIType = 'OT') "
                       "WHERE P.SourceKey = T.AutoKey)"),
        { TVariant(TAClockLog::Overtime), TVariant(from) });
    // Both calls depend on the loads above: the calendar days are made from FCalendarDS, the
    // result fields from FEmpDS.
    BuildCalendarDates();
    CreateResultDatasets();
}

// Groups the calendar rows into one list of days per employee, keeping the dataset's order within
// each list. The list is rebuilt from nothing, so pointers obtained from CalendarOf earlier no
// longer hold.
void TTALog_Processor::BuildCalendarDates()
{
    FCalendarDates.clear();
    const TRow r { FCalendarDS };
    for (FCalendarDS->First(); !FCalendarDS->Eof(); FCalendarDS->Next()) {
        auto day = std::make_shared<TCalendarDate>(r.DT("CalDate"), r.Str("Session"), r.Str("Description"), r.Int("DayType"));
        day->AutoKey = r.I64("AutoKey");
        day->WorkStart = r.DT("WorkStart");
        day->WorkEnd = r.DT("WorkEnd");
        day->WorkDuration = r.Int("WorkDuration");
        day->SetLateInBuffer(r.Int("LateInBuffer"));
        day->SetEarlyOutBuffer(r.Int("EarlyOutBuffer"));
        day->SetLogClock(r.Int("LogClock") != 0);
        day->SetLogGPS(r.Int("LogGPS") != 0);
        day->SetLogPhoto(r.Int("LogPhoto") != 0);
        for (int k = 1; k <= 4; ++k) {
            const QByteArray in = "SessionIn" + QByteArray::number(k), out = "SessionOut" + QByteArray::number(k);
            // A session needs both its ends. One that lacks either is skipped and the later ones
            // move up: with columns 1 and 3 filled, column 3 becomes session 2, and this is the
            // number the pairs carry.
            if (r.Has(in.constData()) && r.Has(out.constData()))
                day->AddSession(TSessionPair(r.DT(in.constData()), r.DT(out.constData())));
        }
        FCalendarDates[Code(r.Str("Employee"))].push_back(std::move(day));
    }
}

// Stands in for PrepareData without a connection: the caller supplies the datasets, result sets
// included. FPaidOTDS is not set here, and TakeOutPaid does nothing while it is null.
void TTALog_Processor::PrepareTestCaseData(IMemDataSetPtr aMainDS, IMemDataSetPtr aMainSummaryDS, IMemDataSetPtr aOTDS,
    IMemDataSetPtr aLeaveDS, IMemDataSetPtr aLeaveAppDS, IMemDataSetPtr aEmpDS, IMemDataSetPtr aLogPairDS, IMemDataSetPtr aSummaryDS,
    IMemDataSetPtr aCalendarDateDS, TCalendarDates aCalendarDate, TDateTime aMaxDate)
{
    FMainDS = std::move(aMainDS);
    FMainSummaryDS = std::move(aMainSummaryDS);
    FOTDS = std::move(aOTDS);
    FLeaveDS = std::move(aLeaveDS);
    FLeaveAppDS = std::move(aLeaveAppDS);
    FEmpDS = std::move(aEmpDS);
    FLogPairDS = std::move(aLogPairDS);
    FSummaryDS = std::move(aSummaryDS);
    FCalendarDS = std::move(aCalendarDateDS);
    FCalendarDates.clear();
    // The keys pass through Code because CalendarOf looks them up that way; a padded key would
    // never be found.
    for (auto it = aCalendarDate.begin(); it != aCalendarDate.end(); ++it)
        FCalendarDates[Code(it.key())] = std::move(it.value());
    FMaxDate = aMaxDate;
}

// Supplies the rule sets and the set that receives processed overtime. Process reads all three, so
// this belongs before it when the data came from PrepareTestCaseData.
void TTALog_Processor::SetRules(IMemDataSetPtr aOTRulesDS, IMemDataSetPtr aLeaveRulesDS, IMemDataSetPtr aProcessedOTDS)
{
    FOTRulesDS = std::move(aOTRulesDS);
    FLeaveRulesDS = std::move(aLeaveRulesDS);
    FProcessed_OTDS = std::move(aProcessedOTDS);
}

// The position carries the meaning: pairs, summaries, processed overtime, leave, raw log. The
// unprocessed overtime in FOTDS is not among them.
std::array<IMemDataSetPtr, 5> TTALog_Processor::GetDatasets() const
{
    return { FMainDS, FMainSummaryDS, FProcessed_OTDS, FLeaveDS, FLog };
}

// Returns null both for an unknown employee and for an empty list, so a caller with a pointer has
// at least one day; TAPairDay depends on that when it falls back to the last day. The pointer
// leads into FCalendarDates and lasts until that map changes.
const std::vector<TCalendarDatePtr>* TTALog_Processor::CalendarOf(const QString& employee) const
{
    const auto it = FCalendarDates.constFind(Code(employee));
    return it == FCalendarDates.constEnd() || it->empty() ? nullptr : &*it;
}

TCalendarDatePtr TTALog_Processor::CalendarDay(const QString& employee, TDateTime date) const
{
    const auto* days = CalendarOf(employee);
    if (!days)
        return nullptr;
    const TDateTime d = date.DateOnly();
    // Finds the first day not before the date, then checks that it is the date itself: with days
    // 3, 5 and 6, asking for 4 lands on 5 and gives null.
    const auto it = std::lower_bound(days->begin(), days->end(), d,
        [](const TCalendarDatePtr& day, TDateTime value) { return day->CalDate.DateOnly() < value; });
    return it != days->end() && (*it)->CalDate.DateOnly() == d ? *it : nullptr;
}

// ---- Pairing ----

void TTALog_Processor::PairLog(const IMemDataSetPtr& aLog)
{
    // Walks each employee's records in order of adjusted time and builds rows of FMainDS. A
    // clock-in starts a row, a clock-out fills the open one or looks for the pair it belongs to,
    // and a location record updates the row last touched. Refused records go to FUnpaired with a
    // reason. The employees, the stored pairs and an existing FMainDS must be in place beforehand.
    FLog = aLog;
    FUnpaired.clear();
    const TRow rec { FLog }, emp { FEmpDS }, main { FMainDS }, stored { FLogPairDS };
    // Takes its details from the log row the cursor is on, so it has to be called before the log
    // moves.
    auto unpaired = [&](TUnpairedReason reason, int64_t repeats = 0) {
        FUnpaired.push_back({ rec.I64("AutoKey"), rec.Str("Employee"), rec.DT("TransDate"), rec.Int("TransType"), reason, repeats });
    };

    // Records of employees outside the selection are never paired: say so.
    QSet<QString> selected;
    // A pass of its own, because the pairing below goes employee by employee and would not meet
    // records of anyone else.
    for (FEmpDS->First(); !FEmpDS->Eof(); FEmpDS->Next())
        selected.insert(Code(emp.Str("Code")));
    for (FLog->First(); !FLog->Eof(); FLog->Next())
        if (!selected.contains(Code(rec.Str("Employee"))))
            unpaired(TUnpairedReason::NotSelected);

    // The cloud keys the stored pairs hold, and the clock ins and outs they
    // are made of, read per employee (the column's index) whatever day a
    // pair carries.
    const IDBStatementPtr heldKeys = FConn ? FConn->Prepare(QStringLiteral("SELECT InKey, OutKey, ActualInTime, ActualOutTime, AdjInTime, AdjOutTime "
                                                                          "FROM TA_LOG_PAIR WHERE Employee = ?"))
                                           : nullptr;
    const TDateTime firstDay = FMinDate.DateOnly();
    // A clock in or out by what it is: its type and its moment as clocked,
    // to the second; a record made on the desktop has only its adjusted one.
    using TClockAction = std::pair<int, int64_t>;
    // The time as clocked is preferred over the adjusted one, so a record whose time was corrected
    // still counts as the same action. Without either time there is nothing to compare, and no
    // action results.
    const auto actionOf = [](int type, const TVariant& clocked, const TVariant& adjusted) {
        const TVariant& at = clocked.IsNull() ? adjusted : clocked;
        return at.IsNull() ? std::optional<TClockAction>() : TClockAction { type, Sec(at.AsDateTime()) };
    };

    for (FEmpDS->First(); !FEmpDS->Eof(); FEmpDS->Next()) {
        const QString code = emp.Str("Code");
        const TDateTime resign = emp.DT("ResignDate");
        // Narrows the log to this employee and orders it by adjusted time; the pairing below
        // relies on that order.
        FLog->SetKeyView(QStringLiteral("Employee;AdjTransDate"), { TVariant(code) });
        if (FLog->IsEmpty())
            continue;
        FLogPairDS->SetKeyView(QStringLiteral("Employee;TransDate;AutoKey"), { TVariant(code) });
        // Keys in stored pairs and keys met in this log are kept apart, so a refusal can tell a
        // record already stored from one repeated in the log.
        QSet<int64_t> held, seen;
        // The clock actions taken, each with the key it came under.
        std::map<TClockAction, int64_t> taken;
        // Notes one side of a stored pair twice, by key and by action, so the same clocking is
        // recognised even when it returns under another key. A missing or negative key is noted as
        // 0, and emplace keeps the first key an action came with.
        const auto take = [&](int type, const TVariant& key, const TVariant& clocked, const TVariant& adjusted) {
            if (!key.IsNull())
                held.insert(key.AsInt64());
            if (const auto action = actionOf(type, clocked, adjusted))
                taken.emplace(*action, key.IsNull() || key.AsInt64() < 0 ? 0 : key.AsInt64());
        };
        for (FLogPairDS->First(); !FLogPairDS->Eof(); FLogPairDS->Next()) {
            take(TAClockLog::ClockIn, stored.Var("InKey"), stored.Var("ActualInTime"), stored.Var("AdjInTime"));
            take(TAClockLog::ClockOut, stored.Var("OutKey"), stored.Var("ActualOutTime"), stored.Var("AdjOutTime"));
        }
        // FLogPairDS holds only part of the stored pairs, so the database is asked for the rest;
        // pairs met twice do no harm, since both collections ignore repeats. Without a connection
        // the loaded pairs have to do.
        if (heldKeys)
            for (const IDSPtr pairs = heldKeys->Open({ TVariant(code) }); !pairs->Eof(); pairs->Next()) {
                take(TAClockLog::ClockIn, pairs->Field(0)->AsVariant(), pairs->Field(2)->AsVariant(), pairs->Field(4)->AsVariant());
                take(TAClockLog::ClockOut, pairs->Field(1)->AsVariant(), pairs->Field(3)->AsVariant(), pairs->Field(5)->AsVariant());
            }
        // Stays true until this employee has a row in FMainDS; while it does, a clock-out may
        // complete the last stored pair.
        bool nothingStarted = true;
        int current = -1; // the row of FMainDS last appended or edited for this employee
        // The row numbers stay valid because pairing only appends to FMainDS and does not sort,
        // filter or delete.
        std::vector<int> mine; // the rows of FMainDS of this employee
        // The pair of the clock-out's day holding the day's last clock-in
        // before it: a row of FMainDS (>= 0), a stored pair (the stored
        // dataset placed on it: -2), or none (-1).
        const auto lastClockIn = [&](TDateTime out) {
            const TDateTime day = out.DateOnly();
            int found = -1;
            TDateTime latest;
            // A stored pair already taken into FMainDS is judged by its row there, so the search
            // through the stored pairs below passes over it.
            std::set<int64_t> held;
            for (const int r : mine) {
                FMainDS->SetRecNo(r);
                if (main.Has("AutoKey"))
                    held.insert(main.I64("AutoKey"));
                if (main.Has("InKey") && !main.Null("AdjInTime") && main.DT("AdjInTime").DateOnly() == day && main.DT("AdjInTime") < out
                    && (latest.IsNull() || main.DT("AdjInTime") > latest)) {
                    latest = main.DT("AdjInTime");
                    found = r;
                }
            }
            // A stored pair wins only with a later clock-in than the best row found above: with
            // 08:00 in FMainDS and 13:00 stored, a clock-out at 17:00 belongs to the stored one.
            int storedRow = -1;
            for (FLogPairDS->First(); !FLogPairDS->Eof(); FLogPairDS->Next())
                if (stored.Has("InKey") && !stored.Null("AdjInTime") && stored.DT("TransDate").DateOnly() == day && stored.DT("AdjInTime") < out
                    && !held.count(stored.I64("AutoKey")) && (latest.IsNull() || stored.DT("AdjInTime") > latest)) {
                    latest = stored.DT("AdjInTime");
                    storedRow = FLogPairDS->RecNo();
                }
            if (storedRow >= 0) {
                // The loop has moved the cursor past the pair found; it is put back because the
                // caller reads the stored dataset at once.
                FLogPairDS->SetRecNo(storedRow);
                return -2;
            }
            return found;
        };
        // A stored pair the clock-out ends: the stored dataset is on it.
        const auto continueStored = [&] {
            // The copy keeps AutoKey, which marks the row as a stored pair judged again;
            // AppendPairTransactions, AppendStoredOvertime and ProcessSummary all look for it. The
            // old clock-out is not copied, since the caller writes the new one straight after.
            FMainDS->Append();
            current = FMainDS->RecNo();
            mine.push_back(current);
            for (const char* f : { "AutoKey", "CalKey", "InKey", "ActualInTime", "AdjInTime", "AttachmentsIn", "RemarkIn", "InByManager",
                     "LocationStatus", "IsTraveller" })
                main.CopyIfSet(stored, f);
            main.Set("Employee", code);
            main.Set("TransDate", DateValue(stored.DT("TransDate").DateOnly()));
            nothingStarted = false;
        };
        for (FLog->First(); !FLog->Eof(); FLog->Next()) {
            if (!resign.IsNull() && rec.DT("TransDate").DateOnly() > resign.DateOnly()) {
                unpaired(TUnpairedReason::AfterResignation);
                continue;
            }
            const int64_t key = rec.I64("AutoKey");
            // Only positive keys identify a record. Those with 0 or a negative key are told apart
            // by their type and time further down.
            if (key > 0 && held.contains(key)) {
                unpaired(TUnpairedReason::AlreadyStored);
                continue;
            }
            if (key > 0 && seen.contains(key)) {
                unpaired(TUnpairedReason::Repeated);
                continue;
            }
            seen.insert(key);
            const TDateTime adjusted = rec.DT("AdjTransDate");
            // Judged by the adjusted time, with both ends of the window included. A bound that is
            // empty does not limit.
            if ((!firstDay.IsNull() && adjusted.DateOnly() < firstDay) || (!FMaxDate.IsNull() && adjusted > FMaxDate)) {
                unpaired(TUnpairedReason::OutsideWindow);
                continue;
            }
            const int type = rec.Int("TransType");
            if (type == TAClockLog::ClockIn || type == TAClockLog::ClockOut)
                if (const auto action = actionOf(type, rec.Var("TransDate"), rec.Var("AdjTransDate"))) {
                    // The same type at the same second was already taken, from a stored pair or
                    // earlier in this log. The reason carries the key that took it, 0 when that
                    // one had no positive key.
                    if (const auto same = taken.find(*action); same != taken.end()) {
                        unpaired(TUnpairedReason::SameRecord, same->second);
                        continue;
                    }
                    taken.emplace(*action, key > 0 ? key : 0);
                }
            const int attr = rec.Int("StateAttr");
            if (type == TAClockLog::ClockIn) {
                nothingStarted = false;
                FMainDS->Append();
                current = FMainDS->RecNo();
                mine.push_back(current);
                main.Set("Employee", code);
                // A first date from the time as clocked; EvaluatePair replaces it with the
                // calendar day the pair falls on, which differs for a shift past midnight.
                main.Set("TransDate", rec.DT("TransDate").DateOnly());
                main.Set("InKey", rec.Var("AutoKey"));
                main.Set("ActualInTime", rec.Var("TransDate"));
                main.Set("AdjInTime", rec.Var("AdjTransDate"));
                main.Set("InByManager", rec.Var("ByManager"));
                main.Set("RemarkIn", rec.Var("Remark"));
                main.Set("LocationStatus", TAClockLog::LocationInOffice);
                main.Set("Status", 1);
                if (attr & TAClockLog::AttrTraveller) {
                    main.Set("IsTraveller", 1);
                    main.Set("LocationStatus", TAClockLog::LocationTraveller);
                }
                main.Set("AttachmentsIn", rec.Var("Attachments"));
            } else if (type == TAClockLog::ClockOut) {
                bool continued = false;
                if (nothingStarted && !FLogPairDS->IsEmpty()) {
                    // The view is ordered by date and key and rows count from 0, so this is the
                    // employee's latest stored pair. It is continued only if it has a clock-in and
                    // no clock-out.
                    FLogPairDS->SetRecNo(FLogPairDS->RecordCount() - 1);
                    if (stored.Has("InKey") && stored.Null("OutKey")) {
                        continueStored();
                        continued = true;
                    }
                }
                if (!continued) {
                    bool open = false;
                    if (current >= 0) {
                        // The cursor may have been moved since, so it is put on the employee's
                        // last row before asking whether it is open; if it is, the fields below
                        // are written to this row.
                        FMainDS->SetRecNo(current);
                        open = main.Has("InKey") && main.Null("OutKey");
                    }
                    if (!open) {
                        // A clock-out that finds no clock-in open ends the
                        // pair of its day's last clock-in, when it is later
                        // than that pair's own; one within that pair is
                        // the earlier end of a day that ended later. A day
                        // without a clock-in keeps it as a pair without one.
                        const TDateTime out = rec.DT("AdjTransDate");
                        const int pair = out.IsNull() ? -1 : lastClockIn(out);
                        // The pair found is read from the set it lives in; lastClockIn has left
                        // the stored dataset on it, while a row of FMainDS is selected just below.
                        const auto& ends = pair == -2 ? stored : main;
                        if (pair != -1) {
                            if (pair >= 0)
                                FMainDS->SetRecNo(pair);
                            // Take a pair of 09:00 to 13:00. A further clock-out at 18:00 moves
                            // its end to 18:00. If the stored pair already ends at 18:00, one at
                            // 17:00 is refused and the pair stays as it is.
                            if (!ends.Null("AdjOutTime") && ends.DT("AdjOutTime") >= out) {
                                unpaired(TUnpairedReason::WithinPair);
                                continue;
                            }
                        }
                        if (pair == -2) {
                            continueStored();
                        } else if (pair >= 0) {
                            // The row becomes the current one, so that location records that
                            // follow are applied to it.
                            current = pair;
                        } else {
                            // No clock-in of that day exists, so the clock-out gets a row without
                            // an InKey; EvaluatePair dates it by the calendar day its own time
                            // falls on.
                            FMainDS->Append();
                            current = FMainDS->RecNo();
                            mine.push_back(current);
                            main.Set("Employee", code);
                            main.Set("LocationStatus", TAClockLog::LocationInOffice);
                            nothingStarted = false;
                        }
                    }
                }
                // Whichever way was taken above, FMainDS now stands on the row this clock-out
                // ends. A clock-out written over an earlier one replaces all its fields, so they
                // come from one record.
                if (attr & TAClockLog::AttrTraveller) {
                    main.Set("IsTraveller", 1);
                    main.Set("LocationStatus", TAClockLog::LocationTraveller);
                }
                main.Set("IsOT", rec.Var("IsOT"));
                main.Set("OutByManager", rec.Var("ByManager"));
                main.Set("AttachmentsOut", rec.Var("Attachments"));
                main.Set("RemarkOut", rec.Var("Remark"));
                main.Set("OutKey", rec.Var("AutoKey"));
                main.Set("ActualOutTime", rec.Var("TransDate"));
                main.Set("AdjOutTime", rec.Var("AdjTransDate"));
                main.Set("BreakTime", rec.Var("BreakTime"));
                main.Set("Status", 1);
            } else if (type == TAClockLog::Location) {
                // A location says where the employee was during a pair, so it needs a row started
                // earlier in this log; a stored pair not taken up does not serve.
                if (current < 0) {
                    unpaired(TUnpairedReason::NoOpenRow);
                    continue;
                }
                FMainDS->SetRecNo(current);
                // Ignored without entry in FUnpaired: a location taken before the clock-in, or one
                // for a row without a clock-in. Once a row is marked outside, later locations do
                // not take that back.
                if (main.Null("AdjInTime") || rec.DT("TransDate") < main.DT("AdjInTime")
                    || main.Int("LocationStatus") == TAClockLog::LocationOutside)
                    continue;
                // Outside wins over inside when both marks are set; inside counts only without the
                // contrary mark; with neither the row is offline.
                int status = TAClockLog::LocationOffline;
                if (attr & TAClockLog::AttrOutsideOffice)
                    status = TAClockLog::LocationOutside;
                else if ((attr & TAClockLog::AttrInsideOffice) && !(attr & TAClockLog::AttrNotInside))
                    status = TAClockLog::LocationInOffice;
                main.Set("LocationStatus", status);
                main.Set("Status", 1);
            } else {
                unpaired(TUnpairedReason::UnknownType);
            }
        }
    }
    // The datasets were narrowed to the last employee. The evaluation searches the stored pairs
    // across employees, so this must not remain.
    FLog->ClearFilter();
    FLogPairDS->ClearFilter();
}

// ---- Evaluation ----

void TTALog_Processor::Process(const IMemDataSetPtr& aValue)
{
    FMainDS = aValue;
    if (FRecalculate) {
        // Pairs of one employee and day must come in clock-in order, because ScheduledDifferences
        // takes an earlier row as the one the employee came back from. The stored sets are emptied
        // so that the pairs given are judged alone and not added to totals that contain them.
        FMainDS->Sort(QStringLiteral("TransDate;Employee;AdjInTime"));
        FLogPairDS->EmptyDataSet();
        FSummaryDS->EmptyDataSet();
        FOTDS->EmptyDataSet();
        FLeaveDS->EmptyDataSet();
    }
    // Each stage reads what the ones before it left: the summaries need the evaluated pairs and
    // remaining leave, and the leave rules need the summary's totals and clock status.
    ProcessPairedLog();
    ProcessSummary();
    ProcessOTRecords();
    ProcessLeaveRecords();
}

// Writes one overtime or leave row. The break is taken off the minutes and the result fills all
// three amounts: 120 minutes with a break of 30 give 90. The minutes are passed in and not taken
// from start and end, which may be empty.
void TTALog_Processor::AppendTrans(const IMemDataSetPtr& ds, const TDayKey& key, int otPeriod, TDateTime start, TDateTime end,
    int transType, int isOT, const QString& remark, int breakTime, int minutes)
{
    const TRow t { ds };
    ds->Append();
    t.Set("Employee", key.Employee);
    t.Set("TransDate", DateValue(key.Date));
    t.Set("DayType", key.DayType);
    t.Set("Session", SessionValue(key.Session));
    t.Set("OTPeriod", otPeriod);
    t.Set("CalKey", key.CalKey);
    t.Set("StartTime", DateValue(start));
    t.Set("EndTime", DateValue(end));
    t.Set("TransType", transType);
    t.Set("IsOT", isOT);
    t.Set("Remark", remark);
    t.Set("BreakTime", breakTime);
    t.Set("Duration", minutes - breakTime);
    t.Set("Allowable", minutes - breakTime);
    t.Set("AdjAllowable", minutes - breakTime);
    t.Set("Status", 1);
}

// What the steps of the evaluation hand on: the calendar day of each
// employee-day met, the pair that ended each session, the breaks of each
// day, and the pairs whose early leaving a later one takes back.
struct TTALog_Processor::TPairing {
    using TSessionKey = std::tuple<QString, TDateTime, int>;
    // Time away between two pairs, in seconds. While Open is true only Start is known: the
    // employee has clocked out and may still return.
    struct TGap {
        bool Open;
        int64_t Start, End;
    };
    std::map<TDayKey, TCalendarDatePtr> Matched;
    // By employee, date and session number, the InKey of the pair that last ended the session; a
    // later pair opening the same session is thereby known as a return.
    std::map<TSessionKey, int64_t> SessionEnds;
    std::map<TDayKey, std::vector<TGap>> Gaps;
    // When the last returning pair of a day clocked out, which is where the next break begins.
    std::map<TDayKey, int64_t> LastContinuationOut;
    // InKeys of pairs whose early leaving is set to 0 in step 2 of ProcessPairedLog.
    std::set<int64_t> Reset;
};

namespace {

// The calendar day a pair's time falls on: the day whose work it lies in;
// before the first day, the first; between two days, the nearer, or the
// earlier when the later has no session; after the last, the last.
TCalendarDatePtr TAPairDay(const std::vector<TCalendarDatePtr>& days, TDateTime t)
{
    // Take Monday and Tuesday, both 09:00 to 18:00. Monday 20:00 is 2 hours after one and 13
    // before the other, so it is Monday's. Tuesday 07:00 is Tuesday's, or Monday's if Tuesday has
    // no session code. The list must be in date order and not empty.
    TCalendarDatePtr day;
    const size_t n = days.size();
    for (size_t i = 0; i < n && !day; ++i) {
        const TCalendarDatePtr& d = days[i];
        // A day that is over before the time is passed by; the next day looks back at it as its
        // neighbour. The last day has no next one and is therefore examined here.
        if (i + 1 < n && d->WorkEnd < t)
            continue;
        if (d->WorkStart <= t && t < d->WorkEnd) {
            day = d;
        } else if (i == 0) {
            if (t <= d->WorkStart)
                day = d;
        } else {
            const TCalendarDatePtr& prev = days[i - 1];
            if (prev->WorkEnd <= t && t <= d->WorkStart) {
                // A time exactly halfway is not nearer to the earlier day, so it goes to the later
                // one unless that has no session code.
                if (t.Ms() - prev->WorkEnd.Ms() < d->WorkStart.Ms() - t.Ms() && t < d->WorkStart)
                    day = prev;
                else if (d->SessionCode().isEmpty())
                    day = prev;
                else
                    day = d;
            } else if (i + 1 == n) {
                day = d;
            }
        }
    }
    return day ? day : days.back();
}

// A session a pair's clock-in opens (1 to the count; 0 for none) and its
// expected start.
struct TAPairSession {
    int No = 0;
    TDateTime Expected;
};

// Searches from the last session back. With sessions 09:00 to 13:00 and 14:00 to 18:00, a clock-in
// at 10:00 opens session 1 and one at 15:00 session 2. A clock-in at or before the day's start
// opens session 1, expected at that start.
TAPairSession TAPairSessionIn(const TCalendarDate& day, TDateTime adjIn, TDateTime adjOut)
{
    const TDateTime ws = day.WorkStart, we = day.WorkEnd;
    const TSessionPairs& sessions = day.Sessions();
    const int count = int(sessions.size());
    if (adjIn <= ws)
        return { 1, ws };
    TDateTime prevEnd = we;
    for (int k = count; k >= 1; --k) {
        if (k > 1)
            prevEnd = sessions[size_t(k - 2)].ClockOut;
        const TSessionPair& s = sessions[size_t(k - 1)];
        // A clock-in during the break before a session opens that session if the pair reaches into
        // it: 13:30 to 18:00 gives session 2, expected at 14:00, thus 30 minutes early.
        if (s.ClockIn <= adjIn || (adjIn >= prevEnd && adjOut > s.ClockIn))
            return { k, s.ClockIn };
        // The pair lies wholly in the break, such as 13:10 to 13:50, and opens no session.
        if (adjIn >= prevEnd && adjOut <= s.ClockIn)
            return {};
    }
    return {};
}

// The session a pair's clock-out closes and its expected end.
TAPairSession TAPairSessionOut(const TCalendarDate& day, TDateTime adjIn, TDateTime adjOut)
{
    // The counterpart for clock-outs, also from the last session back: with 09:00 to 13:00 and
    // 14:00 to 18:00, leaving at 15:00 closes session 2, expected at 18:00. From the end of the
    // day on it is the last session.
    const TDateTime we = day.WorkEnd;
    const TSessionPairs& sessions = day.Sessions();
    const int count = int(sessions.size());
    if (adjOut >= we)
        return { count, we };
    for (int k = count; k >= 1; --k) {
        const TSessionPair& s = sessions[size_t(k - 1)];
        // The latest session that had begun by the clock-out. Leaving at 13:30 after a morning's
        // work closes session 1, expected at 13:00, thus 30 minutes over.
        if (s.ClockIn < adjOut)
            return { k, s.ClockOut };
        const TDateTime prevEnd = k > 1 ? sessions[size_t(k - 2)].ClockOut : we;
        if (adjOut > prevEnd && adjOut < s.ClockIn && adjIn >= s.ClockIn)
            return {};
    }
    return {};
}

} // namespace

// Evaluates the pairs of FMainDS and fills FOTDS and FLeaveDS with raw transactions. The steps
// build on each other: rewritten stored pairs are appended after step 1 so they keep their stored
// minutes, yet before step 5 so their transactions are made. Absence rows come after step 5 and
// are not read as pairs. Leave is applied last, when all shortfalls of a day are known.
void TTALog_Processor::ProcessPairedLog()
{
    TPairing pairing;
    FMulti.clear();

    // Step 1: the day, the sessions and the minutes of every pair.
    for (FMainDS->First(); !FMainDS->Eof(); FMainDS->Next())
        EvaluatePair(pairing);

    // Step 2: a pair the employee came back from within its session did not
    // leave early.
    if (!pairing.Reset.empty()) {
        const TRow row { FMainDS };
        for (FMainDS->First(); !FMainDS->Eof(); FMainDS->Next())
            if (row.Has("InKey") && pairing.Reset.count(row.I64("InKey")))
                row.Set("DiffOutTime", 0);
    }

    // Step 3: stored pairs of such a session are rewritten without their
    // early leaving.
    RewriteStoredEarlyOut();

    // Step 4: a session no pair of the day touched is time off as a whole.
    AddUntouchedSessions(pairing);

    // Step 5: the transactions of every pair, and the stored overtime of
    // the days they found overtime on.
    FOTDates.clear();
    FLeaveDates.clear();
    FWholeDays.clear();
    for (FMainDS->First(); !FMainDS->Eof(); FMainDS->Next())
        AppendPairTransactions();
    AppendStoredOvertime();

    // Step 6: breaks in attendance become time off.
    for (const auto& [key, list] : pairing.Gaps)
        for (const TPairing::TGap& g : list) {
            // The employee did not return to this session, so the time is already reported as
            // leaving early.
            if (g.Open)
                continue;
            // The row is written as for a work day, whatever the day is; FLeaveDates keeps the
            // day's own key, by which the rule and the summary are found.
            TDayKey k = key;
            k.DayType = TADayType::WorkDay;
            AppendTrans(FLeaveDS, k, TAClockLog::PeriodAllDay, TDateTime::FromMs(g.Start * 1000), TDateTime::FromMs(g.End * 1000),
                TAClockLog::TimeOff, 0, QString(), 0, int((g.End - g.Start) / 60));
            FLeaveDates[key] = 1;
        }

    // Step 7: scheduled days without any pair are absences.
    if (!FRecalculate)
        MarkAbsentDays();
    // Step 8: approved leave covers its hours.
    CoverLeaveHours();
}

// Gives one pair its calendar day, its session numbers with expected times, and its minutes.
// Differences are positive for time outside the schedule (early arrival, late leaving) and
// negative for time missing. Pairs with no time, or of an employee without a calendar, are left as
// they are.
void TTALog_Processor::EvaluatePair(TPairing& pairing)
{
    const TRow row { FMainDS };
    if (row.Null("AdjInTime") && row.Null("AdjOutTime"))
        return;
    const QString employee = row.Str("Employee");
    const auto* days = CalendarOf(employee);
    if (!days)
        return;
    const bool hasIn = row.Has("InKey"), hasOut = row.Has("OutKey");
    const TDateTime adjIn = row.DT("AdjInTime"), adjOut = row.DT("AdjOutTime");
    // The clock-in decides the day, so a night shift belongs to the day it began; the clock-out
    // serves only when there is no clock-in.
    const TDateTime t = hasIn ? adjIn : (hasOut ? adjOut : TDateTime());

    const TCalendarDatePtr day = TAPairDay(*days, t);
    row.Set("CalKey", day->AutoKey);
    row.Set("DayType", day->DayType);
    row.Set("Session", SessionValue(day->SessionCode()));
    row.Set("TransDate", DateValue(day->CalDate.DateOnly()));
    const TDayKey key { Code(employee), day->CalDate.DateOnly(), day->AutoKey, day->DayType, day->SessionCode() };
    // Remembered for step 4, which looks at each day met for sessions without a pair. Repeats of
    // the same day are ignored.
    pairing.Matched.emplace(key, day);

    // Session numbers.
    const TDateTime ws = day->WorkStart, we = day->WorkEnd;
    // An incomplete pair, or one wholly before or after the day's work, belongs to no session. The
    // empty expected times make the minutes below count it as outside the schedule.
    if (!hasIn || !hasOut || (adjIn < ws && adjOut <= ws) || (adjIn >= we && adjOut > we)) {
        row.Set("SessionInNo", 0);
        row.Set("SessionOutNo", 0);
        row.Set("ExpectedInTime", TVariant());
        row.Set("ExpectedOutTime", TVariant());
    } else if (!day->Sessions().empty()) {
        TAPairSession in = TAPairSessionIn(*day, adjIn, adjOut), out = TAPairSessionOut(*day, adjIn, adjOut);
        // Session numbers are used as a range from in to out, so a pair that finds just one of
        // them gets neither.
        if (in.No == 0 || out.No == 0)
            in = out = TAPairSession();
        row.Set("SessionInNo", in.No);
        row.Set("SessionOutNo", out.No);
        row.Set("ExpectedInTime", DateValue(in.Expected));
        row.Set("ExpectedOutTime", DateValue(out.Expected));
    }

    // Minutes, for complete pairs only.
    if (!hasIn || !hasOut)
        return;
    // The keys are there but a time is missing, so no minutes can be reckoned; zeros keep the pair
    // out of the transactions.
    if (adjIn.IsNull() || adjOut.IsNull()) {
        row.Set("DiffInTime", 0);
        row.Set("DiffOutTime", 0);
        row.Set("WorkDuration", 0);
        return;
    }
    // An example with one session of 09:00 to 18:00 and a late buffer of 10: the pair 09:12 to
    // 18:30 spans 558 minutes, is 12 late and stays 30 over, and its work is 558 - 30 = 528.
    int work = Minutes(adjIn, adjOut);
    int diffIn = 0, diffOut = 0;
    if (row.Null("ExpectedInTime") || row.Null("ExpectedOutTime")) {
        // Outside the schedule: the whole pair counts as arrived early.
        diffIn = work;
    } else
        ScheduledDifferences(pairing, *day, key, diffIn, diffOut);
    // A buffer of -1 means the day does not judge this side, so missing minutes are dropped; extra
    // minutes stay, as they may be overtime.
    if (day->LateInBuffer() == -1 && diffIn < 0)
        diffIn = 0;
    if (day->EarlyOutBuffer() == -1 && diffOut < 0)
        diffOut = 0;
    // Time outside the schedule is not regular work. For a pair entirely outside it the difference
    // equals the work, which leaves 0 here and the whole span as possible overtime.
    if (diffIn > 0)
        work -= diffIn;
    if (diffOut > 0)
        work -= diffOut;
    row.Set("DiffInTime", diffIn);
    row.Set("DiffOutTime", diffOut);
    row.Set("WorkDuration", work);
}

// Compares a pair with its expected times and decides whether it is the first of its session or a
// return to it. A first pair can be late; a return cannot, and it takes back the early leaving of
// the pair before it, while the time between the two is kept as a break. It needs the earlier
// pairs of the day evaluated before it.
void TTALog_Processor::ScheduledDifferences(TPairing& pairing, const TCalendarDate& day, const TDayKey& key, int& diffIn, int& diffOut)
{
    const TRow row { FMainDS }, stored { FLogPairDS };
    const TDateTime adjIn = row.DT("AdjInTime"), adjOut = row.DT("AdjOutTime");
    const TDateTime expIn = row.DT("ExpectedInTime"), expOut = row.DT("ExpectedOutTime");
    const int inNo = row.Int("SessionInNo"), outNo = row.Int("SessionOutNo");
    const QString& emp = key.Employee;
    const TDateTime date = key.Date;
    const int64_t inKey = row.I64("InKey");
    // The stored pairs of the employee's day that end the session this one
    // opens; the pair itself as it was stored (a stored pair ended again)
    // is not one of them.
    const int64_t self = row.Has("AutoKey") ? row.I64("AutoKey") : 0;
    FLogPairDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), emp).Equal(QStringLiteral("TransDate"), date));
    int storedEnds = 0;
    bool storedComplete = false;
    std::vector<std::pair<int64_t, int>> storedEarly;
    for (FLogPairDS->First(); !FLogPairDS->Eof(); FLogPairDS->Next()) {
        if (stored.Int("SessionOutNo") != inNo || (self && stored.I64("AutoKey") == self))
            continue;
        ++storedEnds;
        // Holds for the last stored pair seen; it is used only when there is exactly one, where it
        // tells whether that pair really ended.
        storedComplete = stored.Has("InKey") && stored.Has("OutKey");
        if (stored.Int("DiffOutTime") < 0)
            storedEarly.emplace_back(stored.I64("AutoKey"), stored.Int("DiffOutTime"));
    }
    FLogPairDS->ClearFilter();
    const auto ended = pairing.SessionEnds.find({ emp, date, inNo });
    // A return follows a pair of this run or stored pairs that closed the session this one opens.
    const bool continuation = ended != pairing.SessionEnds.end() || storedEnds > 1 || (storedEnds == 1 && storedComplete);
    if (!continuation) {
        diffIn = Minutes(adjIn, expIn);
        // The buffer forgives lateness up to its length but does not shorten more: with 10
        // minutes, 8 late become 0 and 12 late stay 12.
        if (diffIn < 0 && -diffIn <= day.LateInBuffer())
            diffIn = 0;
        diffOut = Minutes(expOut, adjOut);
        if (diffOut < 0 && -diffOut <= day.EarlyOutBuffer())
            diffOut = 0;
        pairing.SessionEnds[{ emp, date, outNo }] = inKey;
        // Left open with no end yet; a return to the session fills it in.
        pairing.Gaps[key].push_back({ true, Sec(adjOut), 0 });
    } else {
        diffIn = 0;
        diffOut = Minutes(expOut, adjOut);
        if (ended != pairing.SessionEnds.end())
            pairing.Reset.insert(ended->second);
        pairing.SessionEnds[{ emp, date, outNo }] = inKey;
        const auto g = pairing.Gaps.find(key);
        // With one session and pairs 09:00 to 11:00, 11:30 to 14:00 and 15:00 to 18:00, the first
        // leaves a gap open at 11:00, the second closes it as 11:00 to 11:30, and the third adds
        // 14:00 to 15:00 from LastContinuationOut.
        if (g != pairing.Gaps.end() && !g->second.empty()) {
            TPairing::TGap& last = g->second.back();
            if (last.Open)
                last = { false, last.Start, Sec(adjIn) };
            else
                g->second.push_back({ false, pairing.LastContinuationOut[key], Sec(adjIn) });
            pairing.LastContinuationOut[key] = Sec(adjOut);
        }
    }
    // Hands the stored pairs that left early to RewriteStoredEarlyOut, with their old minutes,
    // which ProcessSummary needs to correct the stored total. A pair already noted is kept as it
    // was.
    for (const auto& [storedKey, storedDiff] : storedEarly)
        FMulti.emplace(storedKey, storedDiff);
}

// Copies each stored pair in FMulti into FMainDS as it was stored, apart from an early leaving of
// 0. As the copy carries AutoKey, later steps take it in place of the stored one.
void TTALog_Processor::RewriteStoredEarlyOut()
{
    const TRow row { FMainDS }, stored { FLogPairDS };
    for (const auto& [storedKey, storedDiff] : FMulti) {
        if (!FLogPairDS->Locate(QStringLiteral("AutoKey"), { TVariant(storedKey) }))
            continue;
        FMainDS->Append();
        // DiffOutTime is not in the list because it is set below; a field the stored dataset does
        // not have is passed over.
        for (const char* f : { "Employee", "AutoKey", "CalKey", "TransDate", "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime",
                 "ActualInTime", "ActualOutTime", "AdjInTime", "AdjOutTime", "Session", "SessionInNo", "SessionOutNo", "WorkDuration",
                 "DiffInTime", "BreakTime", "RemarkIn", "RemarkOut", "LocationStatus", "IsTraveller", "IsOT", "AttachmentsIn",
                 "AttachmentsOut" })
            if (FLogPairDS->FindField(QLatin1String(f)))
                row.CopyIfSet(stored, f);
        row.Set("DiffOutTime", 0);
        row.Set("Status", 1);
    }
}

void TTALog_Processor::AddUntouchedSessions(TPairing& pairing)
{
    // Looks only at days with at least one pair; a day without one is left to MarkAbsentDays.
    for (const auto& [key, day] : pairing.Matched) {
        const TSessionPairs& sessions = day->Sessions();
        for (int k = 1; k <= int(sessions.size()); ++k) {
            bool covered = false;
            // A session counts as touched if a new or stored pair's range of numbers contains it:
            // a pair from session 1 to 2 covers both, one numbered 0 to 0 covers none. For an
            // untouched one the whole session becomes a closed gap, which step 6 turns into time
            // off.
            for (const IMemDataSetPtr& ds : { FMainDS, FLogPairDS }) {
                ds->SetFilter(TMemFilter()
                                  .Equal(QStringLiteral("Employee"), key.Employee)
                                  .Equal(QStringLiteral("TransDate"), key.Date)
                                  .AtMost(QStringLiteral("SessionInNo"), k)
                                  .AtLeast(QStringLiteral("SessionOutNo"), k));
                covered = covered || !ds->IsEmpty();
                ds->ClearFilter();
            }
            if (!covered)
                pairing.Gaps[key].push_back({ false, Sec(sessions[size_t(k - 1)].ClockIn), Sec(sessions[size_t(k - 1)].ClockOut) });
        }
    }
}

// Works alike on a pair of FMainDS and on a stored one, depending on the reader given, and tells
// whether it added overtime. The pair must be marked IsOT 1. At most one row results, and time
// after the expected end comes before time ahead of the start.
template <class TReader>
bool TTALog_Processor::AppendPairOvertime(const TReader& row, const TDayKey& key)
{
    const int diffIn = row.Int("DiffInTime"), diffOut = row.Int("DiffOutTime");
    const int isOT = row.Int("IsOT");
    const TDateTime adjIn = row.DT("AdjInTime"), adjOut = row.DT("AdjOutTime");
    const TDateTime expIn = row.DT("ExpectedInTime"), expOut = row.DT("ExpectedOutTime");
    TCalendarDatePtr day;
    if (FCalendarDS->Locate(QStringLiteral("AutoKey"), { TVariant(key.CalKey) }))
        day = CalendarDay(key.Employee, key.Date);
    // Overtime after the expected end, else before the expected start.
    bool after = false;
    if (diffOut > 0 && isOT == 1) {
        int period = TAClockLog::PeriodAfterWork;
        if (day)
            period = day->DayType != TADayType::WorkDay ? TAClockLog::PeriodAllDay
                : adjOut > day->WorkEnd                 ? TAClockLog::PeriodAfterWork
                                                        : TAClockLog::PeriodBreakTime;
        // With an expected end of 18:00, a clock-out at 20:00 and a break of 30, the row runs from
        // 18:00 to 20:00 with 120 - 30 = 90 minutes. Without an expected end the row begins at the
        // clock-in.
        AppendTrans(FOTDS, key, period, expOut.IsNull() ? adjIn : expOut, adjOut, TAClockLog::Overtime, isOT, row.Str("RemarkOut"),
            row.Int("BreakTime"), diffOut);
        after = true;
    }
    if (!after && diffIn > 0 && isOT == 1) {
        int period = TAClockLog::PeriodBeforeWork;
        if (day) {
            // An excess before the expected start is not always before work: a pair outside the
            // sessions carries its whole span as this difference, so its position in the day
            // decides between break, after work and before work.
            if (day->DayType != TADayType::WorkDay)
                period = TAClockLog::PeriodAllDay;
            else if (adjIn >= day->WorkStart && adjOut <= day->WorkEnd)
                period = TAClockLog::PeriodBreakTime;
            else if (adjIn >= day->WorkEnd && adjOut >= day->WorkEnd)
                period = TAClockLog::PeriodAfterWork;
        }
        AppendTrans(FOTDS, key, period, adjIn, expIn.IsNull() ? adjOut : expIn, TAClockLog::Overtime, isOT, row.Str("RemarkOut"),
            row.Int("BreakTime"), diffIn);
        return true;
    }
    return after;
}

void TTALog_Processor::AppendPairTransactions()
{
    const TRow row { FMainDS };
    const TDayKey key { Code(row.Str("Employee")), row.DT("TransDate").DateOnly(), row.I64("CalKey"), row.Int("DayType"), row.Str("Session") };
    const int diffIn = row.Int("DiffInTime"), diffOut = row.Int("DiffOutTime");
    const int isOT = row.Int("IsOT");
    const TDateTime adjIn = row.DT("AdjInTime"), adjOut = row.DT("AdjOutTime");
    const TDateTime expIn = row.DT("ExpectedInTime"), expOut = row.DT("ExpectedOutTime");
    if (AppendPairOvertime(row, key)) {
        // The map is a list of days to process: ProcessOTRecords and AppendStoredOvertime go
        // through its keys and ignore the value.
        FOTDates[key] = 1;
        // A stored pair judged again: what was paid of its day is known.
        if (row.Has("AutoKey"))
            FWholeDays.insert(key);
    }
    // The differences are negative here, so the sign is turned to give the minutes. The break is
    // passed as 0, because it does not reduce time missed.
    if (diffIn < 0) {
        AppendTrans(FLeaveDS, key, TAClockLog::PeriodBeforeWork, expIn, adjIn, TAClockLog::LateIn, isOT, row.Str("RemarkIn"), 0, -diffIn);
        FLeaveDates[key] = 1;
    }
    if (diffOut < 0) {
        AppendTrans(FLeaveDS, key, TAClockLog::PeriodAfterWork, adjOut, expOut, TAClockLog::EarlyOut, isOT, row.Str("RemarkOut"), 0,
            -diffOut);
        FLeaveDates[key] = 1;
    }
}

void TTALog_Processor::AppendStoredOvertime()
{
    // The rules work on a whole day's overtime, so once a new pair adds some, that of the day's
    // stored pairs has to join it. Without new overtime there is nothing to complete.
    if (!FLogPairDS || FLogPairDS->IsEmpty() || FOTDates.empty())
        return;
    // The stored pairs this run holds (rewritten or completed) are judged
    // as the run holds them.
    std::set<int64_t> held;
    const TRow row { FMainDS }, stored { FLogPairDS };
    for (FMainDS->First(); !FMainDS->Eof(); FMainDS->Next())
        if (row.Has("AutoKey"))
            held.insert(row.I64("AutoKey"));
    for (const auto& [key, flag] : FOTDates) {
        (void)flag;
        FLogPairDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), key.Employee).Equal(QStringLiteral("TransDate"), key.Date));
        // Stored pairs already held in FMainDS are skipped, or their overtime would count twice.
        // If a stored pair adds some, the day is put in FWholeDays, which makes TakeOutPaid remove
        // what was already paid.
        for (FLogPairDS->First(); !FLogPairDS->Eof(); FLogPairDS->Next())
            if (stored.Has("InKey") && stored.Has("OutKey") && !held.count(stored.I64("AutoKey")) && AppendPairOvertime(stored, key))
                FWholeDays.insert(key);
        FLogPairDS->ClearFilter();
    }
    // The rules fill their tiers in the order the day's overtime came.
    FOTDS->Sort(QStringLiteral("Employee;TransDate;StartTime"));
}

void TTALog_Processor::TakeOutPaid(const TDayKey& key, int fromRow)
{
    // Only days rebuilt from stored pairs can contain overtime already paid; on other days the
    // rows come from new pairs and stay whole.
    if (!FPaidOTDS || !FWholeDays.count(key))
        return;
    std::map<QString, int> paid; // minutes by code
    const TRow p { FPaidOTDS }, t { FProcessed_OTDS };
    FPaidOTDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), key.Employee).Equal(QStringLiteral("TransDate"), key.Date));
    for (FPaidOTDS->First(); !FPaidOTDS->Eof(); FPaidOTDS->Next())
        paid[p.Str("PICode").trimmed()] += p.Int("AdjAllowable");
    FPaidOTDS->ClearFilter();
    if (paid.empty())
        return;
    std::vector<std::pair<TDateTime, int>> rows; // start, row
    // Rows from fromRow on are those the current day has just produced; earlier rows belong to
    // days already dealt with.
    for (int r = fromRow; r < FProcessed_OTDS->RecordCount(); ++r) {
        FProcessed_OTDS->SetRecNo(r);
        rows.emplace_back(t.DT("StartTime"), r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> gone;
    for (const auto& [start, r] : rows) {
        FProcessed_OTDS->SetRecNo(r);
        int& left = paid[t.Str("PICode").trimmed()];
        const int minutes = t.Int("AdjAllowable");
        if (left <= 0 || minutes <= 0)
            continue;
        // With 60 minutes paid under a code, and rows of 40 from 18:00 and 50 from 18:40, the
        // first row goes entirely and the second gives up 20: it now starts at 19:00 with 30
        // minutes.
        const int taken = std::min(left, minutes);
        left -= taken;
        if (taken == minutes) {
            gone.push_back(r);
            continue;
        }
        // The paid minutes are the first of the row.
        t.Set("StartTime", TDateTime::FromMs(start.Ms() + int64_t(taken) * 60000));
        t.Set("Duration", t.Int("Duration") - taken);
        t.Set("Allowable", t.Int("Allowable") - taken);
        t.Set("AdjAllowable", minutes - taken);
    }
    // Deleted from the highest row down, so that a deletion does not shift the numbers still to
    // come.
    std::sort(gone.rbegin(), gone.rend());
    for (const int r : gone) {
        FProcessed_OTDS->SetRecNo(r);
        FProcessed_OTDS->Delete();
    }
}

// Adds up the approved leave of one day, since there may be several applications: two halves make
// a whole day. Found tells a day without an application from one whose amounts are zero.
TTALog_Processor::TDayLeave TTALog_Processor::LeaveOf(const QString& employee, TDateTime date) const
{
    TDayLeave leave;
    if (!FLeaveAppDS)
        return leave;
    const TRow app { FLeaveAppDS };
    FLeaveAppDS->SetFilter(TMemFilter().Equal(QStringLiteral("Code"), Code(employee)).Equal(QStringLiteral("LeaveDate"), date.DateOnly()));
    for (FLeaveAppDS->First(); !FLeaveAppDS->Eof(); FLeaveAppDS->Next()) {
        leave.Found = true;
        leave.Days += app.Var("LeaveDay").AsBcd();
        leave.Minutes += app.Var("TimeInMinute").AsBcd();
    }
    FLeaveAppDS->ClearFilter();
    return leave;
}

void TTALog_Processor::MarkAbsentDays()
{
    const TRow row { FMainDS }, emp { FEmpDS };
    // The last day to look at is the earlier of the window's end and the day before the working
    // date.
    TDateTime last = FMaxDate.DateOnly();
    // A day is absent only once it is over by the working date.
    if (!FWorkingDate.IsNull())
        last = std::min(last, FWorkingDate.DateOnly().AddDays(-1));
    for (FEmpDS->First(); !FEmpDS->Eof(); FEmpDS->Next()) {
        const QString employee = emp.Str("Code");
        if (!CalendarOf(employee))
            continue;
        const TDateTime resign = emp.DT("ResignDate");
        const TDateTime joined = emp.DT("JoinDate").DateOnly();
        TDateTime date = FMinDate.DateOnly();
        // An employee is judged from the later of the window's start and the joining date, up to
        // and including the day of resignation.
        if (!joined.IsNull() && joined > date)
            date = joined;
        for (; date <= last; date = date.AddDays(1)) {
            if (!resign.IsNull() && date > resign.DateOnly())
                break;
            const std::vector<TVariant> at { TVariant(employee), TVariant(date) };
            // A day with a pair, new or stored, is not an absence. This also keeps a day from
            // being entered twice.
            if (FMainDS->Locate(QStringLiteral("Employee;TransDate"), at) || FLogPairDS->Locate(QStringLiteral("Employee;TransDate"), at))
                continue;
            const TCalendarDatePtr day = CalendarDay(employee, date);
            // Only days on which the employee has to clock and which have a session can be missed.
            if (!day || !day->LogClock() || day->Sessions().empty())
                continue;
            // The row is added even when leave covers the day, so that ProcessSummary has a day to
            // judge; without keys it is read there as absent or on leave.
            FMainDS->Append();
            row.Set("Employee", employee);
            row.Set("TransDate", date);
            row.Set("CalKey", day->AutoKey);
            row.Set("ExpectedInTime", DateValue(day->WorkStart));
            row.Set("ExpectedOutTime", DateValue(day->WorkEnd));
            row.Set("DayType", day->DayType);
            row.Set("Session", SessionValue(day->SessionCode()));
            row.Set("LocationStatus", TAClockLog::LocationOffline);
            // A full day's leave makes no absence transaction. With less, the whole day is entered
            // here and CoverLeaveHours takes the leave off it.
            if (LeaveOf(employee, date).Days >= TBcd(1))
                continue;
            const TDayKey key { Code(employee), day->CalDate.DateOnly(), day->AutoKey, day->DayType, day->SessionCode() };
            AppendTrans(FLeaveDS, key, TAClockLog::PeriodAllDay, day->WorkStart, day->WorkEnd, TAClockLog::Absent, 0, QString(), 0,
                day->WorkDuration);
            FLeaveDates[key] = 1;
        }
    }
}

void TTALog_Processor::CoverLeaveHours()
{
    // The late-in, early-out, absence and time-off rows of every day, in
    // the order they start.
    std::map<std::pair<QString, TDateTime>, std::vector<std::pair<TDateTime, int>>> shortfall;
    // Only row numbers are collected now; the rows must not be deleted or sorted until those
    // numbers have been used.
    const TRow t { FLeaveDS };
    for (FLeaveDS->First(); !FLeaveDS->Eof(); FLeaveDS->Next()) {
        const int type = t.Int("TransType");
        if (type == TAClockLog::LateIn || type == TAClockLog::EarlyOut || type == TAClockLog::Absent || type == TAClockLog::TimeOff)
            shortfall[{ Code(t.Str("Employee")), t.DT("TransDate").DateOnly() }].emplace_back(t.DT("StartTime"), FLeaveDS->RecNo());
    }
    std::vector<int> covered;
    std::set<std::pair<QString, TDateTime>> emptied;
    for (auto& [day, rows] : shortfall) {
        const TDayLeave leave = LeaveOf(day.first, day.second);
        if (!leave.Found)
            continue;
        // A whole day's leave covers the whole day; part of a day its
        // minutes, or its share of the day's work when it names none.
        int64_t left = std::numeric_limits<int>::max();
        // On a day of 480 minutes, half a day's leave that names no minutes covers 0.5 x 480 =
        // 240. An absence from 09:00 then keeps 240 minutes and starts at 13:00.
        if (leave.Days < TBcd(1)) {
            TBcd minutes = leave.Minutes;
            if (minutes <= TBcd(0))
                if (const TCalendarDatePtr d = CalendarDay(day.first, day.second))
                    minutes = leave.Days * TBcd(d->WorkDuration);
            left = minutes.RoundTo(0).ToScaledInt64(0);
        }
        if (left <= 0)
            continue;
        // Leave is used up from the day's earliest shortfall on: 60 minutes of leave first cover a
        // late arrival of 30, then the first 30 minutes of an early leaving.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        int kept = int(rows.size());
        for (const auto& [start, recNo] : rows) {
            if (left <= 0)
                break;
            FLeaveDS->SetRecNo(recNo);
            const int minutes = t.Int("Duration");
            // A row the leave covers exactly is removed too, so no row of 0 minutes remains.
            if (minutes <= left) {
                covered.push_back(recNo);
                left -= minutes;
                --kept;
                continue;
            }
            // The leave takes the first minutes of the row.
            const int rest = minutes - int(left);
            t.Set("Duration", rest);
            t.Set("Allowable", rest);
            t.Set("AdjAllowable", rest);
            t.Set("StartTime", TDateTime::FromMs(start.Ms() + left * 60000));
            left = 0;
        }
        if (kept == 0)
            emptied.insert(day);
    }
    // Collected for all days and deleted at the end, from the highest row down, because the row
    // numbers gathered above must stay valid until then.
    std::sort(covered.rbegin(), covered.rend());
    for (const int recNo : covered) {
        FLeaveDS->SetRecNo(recNo);
        FLeaveDS->Delete();
    }
    // A day left with nothing to judge is not given to the leave rule.
    for (auto it = FLeaveDates.begin(); it != FLeaveDates.end();) {
        if (!emptied.count({ it->first.Employee, it->first.Date }))
            ++it;
        else {
            // Rows of other types may remain for the day, in which case it still goes to the leave
            // rule; otherwise its key is taken out of FLeaveDates.
            FLeaveDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), it->first.Employee).Equal(QStringLiteral("TransDate"), it->first.Date));
            const bool any = !FLeaveDS->IsEmpty();
            FLeaveDS->ClearFilter();
            it = any ? std::next(it) : FLeaveDates.erase(it);
        }
    }
}

void TTALog_Processor::ProcessSummary()
{
    const TRow row { FMainDS }, sum { FMainSummaryDS }, stored { FSummaryDS };
    // Adds one pair to the summary row the cursor is on. Differences of 0 or less go with turned
    // sign to lateness or early leaving, positive ones to overtime: -15 on arrival adds 15 to
    // TotalLateIn, +30 on leaving adds 30 to TotalOT.
    auto add = [&](int work, int in, int out, int m) {
        sum.Set("TotalWork", sum.Int("TotalWork") + work);
        sum.Set("TotalBreakTime", sum.Int("TotalBreakTime") + row.Int("BreakTime"));
        if (in < 1)
            sum.Set("TotalLateIn", sum.Int("TotalLateIn") - in);
        else
            sum.Set("TotalOT", sum.Int("TotalOT") + in);
        // The m given is the early leaving a stored pair had, as a negative number. The stored
        // total still contains it, so 30 + -30 gives 0 once the employee came back.
        if (m < 0)
            sum.Set("TotalEarlyOut", sum.Int("TotalEarlyOut") + m);
        if (out < 1)
            sum.Set("TotalEarlyOut", sum.Int("TotalEarlyOut") - out);
        else
            sum.Set("TotalOT", sum.Int("TotalOT") + out);
    };

    // Phase 1: the totals and the location of every day; the summaries
    // that began as the stored ones (by row).
    std::set<int> fromStored;
    for (FMainDS->First(); !FMainDS->Eof(); FMainDS->Next()) {
        const std::vector<TVariant> at { row.Var("Employee"), row.Var("TransDate") };
        int work = row.Int("WorkDuration"), in = row.Int("DiffInTime");
        const int out = row.Int("DiffOutTime");
        if (FMainSummaryDS->Locate(QStringLiteral("Employee;TransDate"), at)) {
            int m = 0;
            if (row.Has("AutoKey")) {
                const auto multi = FMulti.find(row.I64("AutoKey"));
                if (multi != FMulti.end()) {
                    // The pair is in the stored totals already.
                    m = multi->second;
                    work = in = 0;
                }
            }
            add(work, in, out, m);
        } else {
            FMainSummaryDS->Append();
            // A day summarised before goes on from its stored totals, to which the new pairs are
            // added; a new day starts empty.
            if (FSummaryDS->Locate(QStringLiteral("Employee;TransDate"), at)) {
                for (const char* f : { "AutoKey", "CalKey", "TransDate", "Employee", "TotalWork", "TotalOT", "TotalEarlyOut", "ClockStatus" })
                    sum.CopyIfSet(stored, f);
                // A day stored as absent does not bring its late minutes along, now that its rows
                // are judged anew.
                if (stored.Int("ClockStatus") != TAClockLog::StatusAbsent)
                    sum.CopyIfSet(stored, "TotalLateIn");
                fromStored.insert(FMainSummaryDS->RecNo());
            } else {
                sum.Set("CalKey", row.Var("CalKey"));
                sum.Set("TransDate", row.Var("TransDate"));
                sum.Set("Employee", row.Var("Employee"));
            }
            add(work, in, out, 0);
        }
        // A stored pair judged again (one a later clock-out ended) was in
        // the stored totals as it stood: its old minutes give way to its new.
        if (row.Has("AutoKey") && !FMulti.count(row.I64("AutoKey")) && fromStored.count(FMainSummaryDS->RecNo())
            && FLogPairDS->Locate(QStringLiteral("AutoKey"), { row.Var("AutoKey") })) {
            // A stored pair with 15 late and 60 early is ended again on time. Its new values add
            // 15 and 0, then the old ones go: lateness is 15 + 15 - 15 = 15, early leaving 60 + 0
            // - 60 = 0.
            const TRow was { FLogPairDS };
            const int oldIn = was.Int("DiffInTime"), oldOut = was.Int("DiffOutTime");
            sum.Set("TotalWork", sum.Int("TotalWork") - was.Int("WorkDuration"));
            if (oldIn < 1)
                sum.Set("TotalLateIn", sum.Int("TotalLateIn") + oldIn);
            else
                sum.Set("TotalOT", sum.Int("TotalOT") - oldIn);
            if (oldOut < 1)
                sum.Set("TotalEarlyOut", sum.Int("TotalEarlyOut") + oldOut);
            else
                sum.Set("TotalOT", sum.Int("TotalOT") - oldOut);
        }
        // The day shows the strongest status among its pairs: traveller, then outside, then
        // offline, then in the office. A weaker one does not replace a stronger one, so the order
        // of the pairs does not matter.
        const int s = row.Int("LocationStatus"), cs = sum.Int("LocationStatus");
        if (s == TAClockLog::LocationTraveller)
            sum.Set("LocationStatus", s);
        else if (s == TAClockLog::LocationOutside && cs != TAClockLog::LocationTraveller)
            sum.Set("LocationStatus", s);
        else if (s == TAClockLog::LocationOffline && (cs == 0 || cs == TAClockLog::LocationInOffice))
            sum.Set("LocationStatus", s);
        else if (s == TAClockLog::LocationInOffice && cs == 0)
            sum.Set("LocationStatus", s);
        sum.Set("Status", 1);
    }

    // Phase 2: the clock status of every day.
    const TRow pair { FLogPairDS }, cal { FCalendarDS };
    for (FMainSummaryDS->First(); !FMainSummaryDS->Eof(); FMainSummaryDS->Next()) {
        // The status carries over from one pair of the day to the next, and stop ends the search
        // once a pair lacks one side.
        int status = TAClockLog::StatusOnTime;
        bool stop = false;
        TBcd leaveMinutes, leaveDays, expected, actual;
        int dayWork = 0;
        const QString employee = sum.Str("Employee");
        const TVariant date = sum.Var("TransDate");
        if (FCalendarDS->Locate(QStringLiteral("AutoKey"), { sum.Var("CalKey") })) {
            dayWork = cal.Int("WorkDuration");
            const TDayLeave dayLeave = LeaveOf(employee, date.AsDateTime());
            leaveMinutes = dayLeave.Minutes;
            leaveDays = dayLeave.Days;
            // Leave lowers what is expected, and lateness and early leaving count towards what was
            // done, as they have a status of their own. What is then still missing is time away
            // during the day.
            expected = TBcd(dayWork) - leaveMinutes;
            actual = TBcd(sum.Int("TotalWork") + sum.Int("TotalLateIn") + sum.Int("TotalEarlyOut"));
        }
        auto judge = [&](const TRow& p, bool storedPair) {
            // A side is its record's key with its time: a clock-out the
            // clerk removed keeps its key alone.
            const bool hasIn = p.Has("InKey") && p.Has("AdjInTime"), hasOut = p.Has("OutKey") && p.Has("AdjOutTime");
            if (!hasIn && !hasOut) {
                status = TAClockLog::StatusAbsent;
                // For a day without clocking the two sources are measured differently: a stored
                // pair needs leave minutes equal to the day's work, a new row at least one day of
                // leave.
                if (storedPair ? leaveMinutes == TBcd(dayWork) : leaveDays >= TBcd(1)) {
                    status = TAClockLog::StatusLeave;
                    if (!storedPair)
                        sum.Set("TotalLateIn", 0);
                }
            }
            if (status != TAClockLog::StatusLeave) {
                if (hasIn != hasOut) {
                    status = TAClockLog::StatusNoClockOut;
                    sum.Set("ClockStatus", status);
                    stop = true;
                } else if (!(status == TAClockLog::StatusAbsent && sum.Int("TotalWork") == 0)) {
                    // With 480 expected and no leave, 465 worked and 15 late make 480, which
                    // passes as on time and then becomes late or early because 15 exceeds the
                    // leave of 0. With 435 worked and 15 late the sum is 450, and the day is time
                    // off.
                    if (actual >= expected) {
                        status = TAClockLog::StatusOnTime;
                        if (TBcd(sum.Int("TotalLateIn")) > leaveMinutes || TBcd(sum.Int("TotalEarlyOut")) > leaveMinutes)
                            status = TAClockLog::StatusLateOrEarly;
                    } else {
                        status = TAClockLog::StatusTimeOff;
                    }
                }
            }
            // A missing clock-out, once set, is not replaced by the result of another pair.
            if (sum.Int("ClockStatus") != TAClockLog::StatusNoClockOut)
                sum.Set("ClockStatus", status);
            sum.Set("Status", 1);
        };
        // Stored pairs that were judged through their newer row in FMainDS are left out of the
        // second loop.
        std::set<int64_t> seen;
        const TMemFilter ofDay = TMemFilter().Equal(QStringLiteral("Employee"), employee).Equal(QStringLiteral("TransDate"), date);
        const int mainRow = FMainSummaryDS->RecNo();
        FMainDS->SetFilter(ofDay);
        for (FMainDS->First(); !FMainDS->Eof() && !stop; FMainDS->Next()) {
            FMainSummaryDS->SetRecNo(mainRow);
            // Clears the status taken over from the stored summary, so a clock-out missing then
            // does not stick after it has been supplied.
            sum.Set("ClockStatus", TAClockLog::StatusOnTime);
            if (row.Has("AutoKey"))
                seen.insert(row.I64("AutoKey"));
            judge(row, false);
        }
        FMainDS->ClearFilter();
        FLogPairDS->SetFilter(ofDay);
        for (FLogPairDS->First(); !FLogPairDS->Eof() && !stop; FLogPairDS->Next())
            if (!seen.count(pair.I64("AutoKey")))
                judge(pair, true);
        FLogPairDS->ClearFilter();
        FMainSummaryDS->SetRecNo(mainRow);
    }
}

// ---- Overtime and leave records ----

bool TTALog_Processor::CheckPayrollProcessed(const QString& aEmployee, TDateTime aDate)
{
    // An employee's month-end runs are read once: a run asks for the
    // posting date of every day of every employee.
    const QString code = Code(aEmployee);
    // Reads each employee's month-end periods once and keeps them for the life of the processor,
    // even when there are none; a run closed meanwhile is not seen.
    auto runs = FPayrollProcessed.find(code);
    if (runs == FPayrollProcessed.end()) {
        TESSALY_ASSERT(FConn != nullptr, "the pay-run check needs a connection");
        auto ds = FConn->Open(QStringLiteral("SELECT A.DateFrom, A.DateTo FROM PT_PROCESS A INNER JOIN PT_INFO B ON (B.PRKey = A.PRKey) "
                                             "WHERE A.IsMonthEnd = 1 AND B.Employee = ?"),
            { TVariant(aEmployee) });
        std::vector<std::pair<TDateTime, TDateTime>> periods;
        for (; !ds->Eof(); ds->Next())
            periods.emplace_back(ds->Field(0)->AsDate(), ds->Field(1)->AsDate());
        runs = FPayrollProcessed.emplace(code, std::move(periods)).first;
    }
    const TDateTime day = aDate.DateOnly();
    // Both ends of a period belong to it, and a period lacking either date is ignored.
    return std::any_of(runs->second.begin(), runs->second.end(), [day](const auto& r) {
        return !r.first.IsNull() && !r.second.IsNull() && r.first <= day && day <= r.second;
    });
}

// Moves a date out of closed periods month by month: if January and February are closed, 15
// January posts on 15 March.
TDateTime TTALog_Processor::PostingDate(const QString& aEmployee, TDateTime aDate)
{
    const TDateTime day = aDate.DateOnly();
    TDateTime post = day;
    // Months are counted from the original day and not from the last try, so a shorter month on
    // the way does not change the day of the month for good.
    for (int months = 1; CheckPayrollProcessed(aEmployee, post); ++months)
        post = day.AddMonths(months);
    return post;
}

// Each script is read from the database the first time it is asked for and then kept under its id,
// as the same few rules serve many days.
const TTAScript& TTALog_Processor::Script(const QString& guid)
{
    auto it = FScripts.find(guid);
    if (it == FScripts.end())
        it = FScripts.emplace(guid, TTAScript::Read(FConn, guid)).first;
    return it->second;
}

// Runs the rule FOTRulesDS stands on over the overtime the selection admits and completes the rows
// the script adds. The caller must place the rule cursor first and clear the filter on FOTDS
// afterwards, since it stays set on each way out.
void TTALog_Processor::RunOTRule(const TDayKey& key, const TMemFilter& selection)
{
    const QString guid = FOTRulesDS->FieldByName(QStringLiteral("OTRule"))->AsString().trimmed();
    FOTDS->SetFilter(selection);
    if (guid.isEmpty() || FOTDS->IsEmpty())
        return;
    // The script sees the one rule row of its day and period: the shipped
    // rules (and every rule made from them) read "OTDS" from its first row,
    // and the rules of every employee, day type and period are many rows.
    auto rule = TMemDataSet::New(QStringLiteral("OTDS"));
    rule->AddFields(FOTRulesDS->FieldDefs());
    // Takes the current rule row alone, which is why the position of FOTRulesDS matters.
    rule->AppendFrom(*FOTRulesDS);
    rule->Post();
    QString json;
    TTA_GetOTCode::GetOTCodeByScript(Script(guid), {}, rule, FOTDS, FProcessed_OTDS, json);
    const TDateTime post = PostingDate(key.Employee, key.Date);
    const TRow t { FProcessed_OTDS };
    // The script's rows are those it left without an employee.
    FProcessed_OTDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), TVariant()));
    // The rows are filled in right after each script run; if they were left without an employee,
    // the next run would take them for its own.
    for (FProcessed_OTDS->First(); !FProcessed_OTDS->Eof(); FProcessed_OTDS->Next()) {
        t.Set("Employee", key.Employee);
        t.Set("TransDate", key.Date);
        t.Set("PostDate", post);
        t.Set("CalKey", key.CalKey);
        t.Set("DayType", key.DayType);
        t.Set("Session", SessionValue(key.Session));
        t.Set("IsOT", 1);
        t.Set("PIType", TVariant());
        t.Set("TransType", TAClockLog::Overtime);
        t.Set("Script", json.toUtf8());
        t.Set("Status", 1);
    }
    FProcessed_OTDS->ClearFilter();
}

void TTALog_Processor::ProcessOTRecords()
{
    const TRow rule { FOTRulesDS }, ot { FOTDS }, out { FProcessed_OTDS };
    for (const auto& [key, flag] : FOTDates) {
        (void)flag;
        // An empty session is stored as no value by AppendTrans, so the filter and the rule search
        // must ask for it in the same form.
        const TMemFilter base = TMemFilter()
                                    .Equal(QStringLiteral("Employee"), key.Employee)
                                    .Equal(QStringLiteral("TransDate"), key.Date)
                                    .Equal(QStringLiteral("DayType"), key.DayType)
                                    .Equal(QStringLiteral("Session"), SessionValue(key.Session));
        const TVariant employee(key.Employee), dayType(key.DayType), session = SessionValue(key.Session);
        // Rows from this count on will be the current day's, which is how TakeOutPaid tells them
        // from those of earlier days.
        const int dayRows = FProcessed_OTDS->RecordCount();
        if (FOTRulesDS->Locate(QStringLiteral("Employee;DayType;Session"), { employee, dayType, session })) {
            // A rule for the whole day sees the day's overtime of all periods in one run;
            // otherwise each period has its own rule. In both cases rows shorter than the rule's
            // MinOT are left out: with 30, a row of 20 minutes yields nothing.
            if (rule.Int("OTPeriod") == TAClockLog::PeriodAllDay) {
                RunOTRule(key, TMemFilter(base).AtLeast(QStringLiteral("Duration"), rule.Int("MinOT")));
            } else {
                // A period without a rule of its own makes no overtime.
                for (int period : { TAClockLog::PeriodBeforeWork, TAClockLog::PeriodAfterWork, TAClockLog::PeriodBreakTime })
                    if (FOTRulesDS->Locate(QStringLiteral("Employee;DayType;Session;OTPeriod"), { employee, dayType, session, TVariant(period) }))
                        RunOTRule(key,
                            TMemFilter(base).Equal(QStringLiteral("OTPeriod"), period).AtLeast(QStringLiteral("Duration"), rule.Int("MinOT")));
            }
        } else {
            // No rule exists for this employee, day type and session, so the raw overtime is
            // passed on unchanged, with the posting date added.
            const TDateTime post = PostingDate(key.Employee, key.Date);
            FOTDS->SetFilter(base);
            for (FOTDS->First(); !FOTDS->Eof(); FOTDS->Next()) {
                FProcessed_OTDS->Append();
                out.Set("Employee", ot.Var("Employee"));
                out.Set("TransDate", key.Date);
                out.Set("PostDate", post);
                for (const char* f : { "DayType", "Session", "CalKey", "StartTime", "EndTime", "Duration", "Allowable", "AdjAllowable",
                         "BreakTime", "IsOT", "TransType", "Remark" })
                    out.Set(f, ot.Var(f));
                out.Set("Status", 1);
            }
        }
        FOTDS->ClearFilter();
        // Comes after the rules, because payments are recorded by the PICode that the rules
        // assign.
        TakeOutPaid(key, dayRows);
    }
}

void TTALog_Processor::ProcessLeaveRecords()
{
    // Two sets the script fills: leave rows to add to FLeaveDS, and overtime rows for
    // FProcessed_OTDS. They are reused for each day and emptied first, so a day does not receive
    // the rows of the one before.
    auto transSet = TMemDataSet::New(QStringLiteral("TransDS"));
    transSet->AddFields(FOTDS->FieldDefs());
    auto otSet = TMemDataSet::New(QStringLiteral("OTDS"));
    otSet->AddFields(FOTDS->FieldDefs());
    const TRow sum { FMainSummaryDS }, cal { FCalendarDS }, rules { FLeaveRulesDS }, lv { FLeaveDS }, ot { otSet },
        out { FProcessed_OTDS };
    for (const auto& [key, flag] : FLeaveDates) {
        (void)flag;
        transSet->EmptyDataSet();
        otSet->EmptyDataSet();
        int lateIn = 0, earlyOut = 0, clockStatus = 0, locationStatus = 0;
        // The rule is given the day's totals and status from ProcessSummary; a day without a
        // summary passes zeros.
        if (FMainSummaryDS->Locate(QStringLiteral("Employee;TransDate"), { TVariant(key.Employee), TVariant(key.Date) })) {
            lateIn = sum.Int("TotalLateIn");
            earlyOut = sum.Int("TotalEarlyOut");
            clockStatus = sum.Int("ClockStatus");
            locationStatus = sum.Int("LocationStatus");
        }
        FLeaveDS->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), key.Employee).Equal(QStringLiteral("TransDate"), key.Date));
        QString json;
        // These searches also place the cursors: the call below reads the work times from the
        // calendar row and the script's id from the rule row. If one of them fails, or the session
        // names no rule, the day's rows stay as evaluated.
        if (FCalendarDS->Locate(QStringLiteral("AutoKey"), { TVariant(key.CalKey) })
            && FLeaveRulesDS->Locate(QStringLiteral("Code"), { SessionValue(key.Session) })
            && !rules.Str("LeaveRules").trimmed().isEmpty()) {
            TTA_LeaveRule::Process(Script(rules.Str("LeaveRules").trimmed()), FLeaveDS, transSet, otSet, lateIn, earlyOut, clockStatus,
                locationStatus, cal.DT("WorkStart"), cal.DT("WorkEnd"), cal.Int("WorkDuration"), json);
            for (transSet->First(); !transSet->Eof(); transSet->Next()) {
                FLeaveDS->AppendFrom(*transSet);
                lv.Set("Employee", key.Employee);
                lv.Set("CalKey", key.CalKey);
                lv.Set("DayType", key.DayType);
                lv.Set("Session", SessionValue(key.Session));
                lv.Set("Status", 1);
                // Stored and grouped by employee and date: a rule's row
                // without a date belongs to the day it was made for.
                if (lv.Null("TransDate"))
                    lv.Set("TransDate", key.Date);
            }
        }
        // The rest applies with or without a rule: each leave row of the day gets the posting
        // date, which moves past closed month-end periods. Without a rule json is empty and Script
        // is cleared.
        const TDateTime post = PostingDate(key.Employee, key.Date);
        for (FLeaveDS->First(); !FLeaveDS->Eof(); FLeaveDS->Next()) {
            if (lv.Int("AdjAllowable") == 0)
                lv.Set("PIType", QStringLiteral("CC"));
            lv.Set("PostDate", post);
            lv.Set("Script", json.isEmpty() ? TVariant() : TVariant(json.toUtf8()));
            lv.Set("Status", 1);
        }
        // Overtime that the leave rule made joins the output of ProcessOTRecords here, after that
        // stage has ended, so it is not put through the overtime rules.
        for (otSet->First(); !otSet->Eof(); otSet->Next()) {
            FProcessed_OTDS->Append();
            out.Set("Employee", key.Employee);
            out.Set("TransDate", key.Date);
            out.Set("PostDate", key.Date);
            out.Set("DayType", key.DayType);
            out.Set("Session", SessionValue(key.Session));
            out.Set("CalKey", key.CalKey);
            for (const char* f : { "StartTime", "EndTime", "Duration", "Allowable", "AdjAllowable", "IsOT", "TransType", "PICode", "Remark" })
                out.Set(f, ot.Var(f));
            out.Set("BreakTime", 0);
            out.Set("Script", json.isEmpty() ? TVariant() : TVariant(json.toUtf8()));
            out.Set("Status", 1);
        }
        FLeaveDS->ClearFilter();
    }
}
