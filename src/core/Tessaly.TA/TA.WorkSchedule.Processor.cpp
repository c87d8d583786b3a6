/*
 * Builds calendar days in memory, keyed by date, and writes them onto the rows of one employee's
 * calendar at a time. The ProcessCalendarDates overloads fill FCalendarDates, which outlives a
 * change of calendar, so one set of days can be written to several employees. FBO and FCursor are
 * two views of the same calendar: FBO's getters and setters act on the row FCursor stands on, so a
 * move changes what the next read means. Writing operations index the rows first and then rely on
 * row numbers staying valid, which is why rows are appended only at the end and deletions wait
 * until last.
 */
#include "TA.WorkSchedule.Processor.h"

#include <algorithm>

#include "App.Clock.h"
#include "Errors.h"

using TASession::MinutesBetweenTimes;

namespace {

using TSlotSetter = void (IBO_TA_Calendar::*)(TDateTime);
// Entry k must stand for the same pair in all four tables, because the loops below use one index
// for the clock-in and the clock-out.
constexpr TSlotSetter kSessionIn[4] = {&IBO_TA_Calendar::SetSessionIn1, &IBO_TA_Calendar::SetSessionIn2,
    &IBO_TA_Calendar::SetSessionIn3, &IBO_TA_Calendar::SetSessionIn4};
constexpr TSlotSetter kSessionOut[4] = {&IBO_TA_Calendar::SetSessionOut1, &IBO_TA_Calendar::SetSessionOut2,
    &IBO_TA_Calendar::SetSessionOut3, &IBO_TA_Calendar::SetSessionOut4};

using TSlotGetter = TDateTime (IBO_TA_Calendar::*)() const;
constexpr TSlotGetter kGetSessionIn[4] = {&IBO_TA_Calendar::GetSessionIn1, &IBO_TA_Calendar::GetSessionIn2,
    &IBO_TA_Calendar::GetSessionIn3, &IBO_TA_Calendar::GetSessionIn4};
constexpr TSlotGetter kGetSessionOut[4] = {&IBO_TA_Calendar::GetSessionOut1, &IBO_TA_Calendar::GetSessionOut2,
    &IBO_TA_Calendar::GetSessionOut3, &IBO_TA_Calendar::GetSessionOut4};

// One row's change: the calendar's reactions run once, when it ends, also
// when a step of the change fails.
class TRowUpdate {
public:
    explicit TRowUpdate(IBO_TA_Calendar& bo)
        : FBO(bo)
    {
        FBO.BeginUpdate();
    }
    ~TRowUpdate() { FBO.EndUpdate(); }
    // A copy would call EndUpdate a second time for a single BeginUpdate.
    TRowUpdate(const TRowUpdate&) = delete;
    TRowUpdate& operator=(const TRowUpdate&) = delete;

private:
    IBO_TA_Calendar& FBO;
};

// Needed when a row gets fewer pairs than it had: a two-pair day written over a four-pair row
// would otherwise leave the old times in slots 3 and 4.
void ClearSlots(IBO_TA_Calendar& bo)
{
    for (int k = 0; k < 4; ++k) {
        (bo.*kSessionIn[k])(TDateTime());
        (bo.*kSessionOut[k])(TDateTime());
    }
}

// The fields of a calendar day, in the order the calendar's rules expect
// them; the row's slots are emptied first when it had pairs of its own.
void WriteDay(IBO_TA_Calendar& bo, const TCalendarDate& day, bool clearSlots)
{
    bo.SetDayType(day.DayType);
    bo.SetWorkStart(day.WorkStart);
    bo.SetWorkEnd(day.WorkEnd);
    bo.SetDescription(day.Description());
    bo.SetLateInBuffer(day.LateInBuffer());
    bo.SetEarlyOutBuffer(day.EarlyOutBuffer());
    bo.SetWorkDuration(day.WorkDuration);
    bo.SetSession(day.SessionCode());
    bo.SetLogClock(day.LogClock());
    bo.SetLogGPS(day.LogGPS());
    bo.SetLogPhoto(day.LogPhoto());
    if (clearSlots)
        ClearSlots(bo);
    // The calendar keeps four pairs; a session has at most four (three breaks).
    const TSessionPairs& pairs = day.Sessions();
    for (size_t k = 0; k < pairs.size() && k < 4; ++k) {
        (bo.*kSessionIn[k])(pairs[k].ClockIn);
        (bo.*kSessionOut[k])(pairs[k].ClockOut);
    }
}

// A day without a session: 00:00 to 00:00 of the next day, clocking only.
void WriteEmptyTimes(IBO_TA_Calendar& bo, TDateTime date)
{
    bo.SetWorkStart(date);
    bo.SetWorkEnd(date.AddDays(1));
    bo.SetLogClock(true);
    bo.SetLogGPS(false);
    bo.SetLogPhoto(false);
}

// The day a session makes on a date.
TCalendarDatePtr DayOfSession(TDateTime date, const QString& sessionCode, const QString& description, int dayType,
    const TSession& session)
{
    auto day = std::make_shared<TCalendarDate>(date, sessionCode, description, dayType);
    // A TSession has at least one pair, so front and back exist. The end is a full date-time and
    // falls on the next date when the session runs past midnight.
    day->WorkStart = session.Sessions().front().ClockIn;
    day->WorkEnd = session.Sessions().back().ClockOut;
    day->WorkDuration = session.WorkDuration();
    for (const TSessionPair& p : session.Sessions())
        day->AddSession(p);
    return day;
}

// A field's value as the object's row was loaded (null on a new row).
TVariant LoadedValue(IBO& bo, const QString& field)
{
    const IMemDataSetPtr rows = bo.DataStore()->Rows();
    if (rows->IsEmpty() || rows->Eof())
        return TVariant();
    // The value before editing is what the calendar rows still refer to when the user has changed
    // the field in the object being saved.
    return rows->OldValue(field);
}

// Turns a null field into -1, so that a stored 0 stays distinct from a buffer that is not set.
// ResetRow writes the same -1.
int Buffer(const IBO_TA_Session& session, const QString& name, int value)
{
    return session.IsNull(name) ? -1 : value;
}

// The break starts stored in the session are already minutes from its start, so they go to
// TSession unchanged. The overload that takes a session object has to work them out from clock
// times instead.
TSession SessionOn(TDateTime date, const IBO_TA_Session& s)
{
    return TSession(date, s.GetWorkStart(), s.GetWorkDuration(), s.GetBreakStart1(), s.GetBreakDuration1(),
        s.GetBreakStart2(), s.GetBreakDuration2(), s.GetBreakStart3(), s.GetBreakDuration3());
}

} // namespace

TWorkSchedule_Processor::TWorkSchedule_Processor(int aYear, ITA_CalendarStorePtr aStore)
    : FYear(aYear)
    , FStore(std::move(aStore))
{
}

void TWorkSchedule_Processor::AddDate(TDateTime aDate, const TWorkSchedule_Info& aInfo)
{
    // The time is cut off because the keys are compared with plain dates later on; a key with a
    // time would not be found.
    FDates[aDate.DateOnly()] = aInfo;
}

std::vector<TDateTime> TWorkSchedule_Processor::Dates() const
{
    std::vector<TDateTime> r;
    for (const auto& [date, info] : FDates)
        r.push_back(date);
    return r;
}

void TWorkSchedule_Processor::SetBO(const IBO_TA_CalendarPtr& aBO)
{
    FBO = aBO;
    // Both members are set together so that they refer to the same calendar; a null calendar
    // clears both. The days built, the conflicts and the outcome are kept.
    FCursor = aBO ? IntfCast<IDataStoreController>(aBO) : nullptr;
}

int TWorkSchedule_Processor::RecNo() const
{
    return FBO->DataStore()->Rows()->RecNo();
}

void TWorkSchedule_Processor::SetRecNo(int recNo) const
{
    // Moving posts the row being written first, as the cursor's own moves do.
    FCursor->Post();
    FBO->DataStore()->Rows()->SetRecNo(recNo);
}

void TWorkSchedule_Processor::Last() const
{
    FCursor->Post();
    const IMemDataSetPtr rows = FBO->DataStore()->Rows();
    // Row numbers start at 0, so with three rows the last is number 2. An empty calendar has no
    // row to move to.
    if (rows->RecordCount() > 0)
        rows->SetRecNo(rows->RecordCount() - 1);
}

TDateTime TWorkSchedule_Processor::GetDate() const
{
    const TDateTime today = FToday.IsNull() ? TAppClock::Today() : FToday;
    // For a processor of 2025, a today of 20 November 2024 gives 1 January 2025, while 10 March
    // 2025 gives 10 March 2025. For a year already over, today is returned, so the whole of that
    // year counts as past.
    if (today.Year() < FYear)
        return TDateTime::EncodeDate(FYear, 1, 1);
    return today;
}

ITA_CalendarStore& TWorkSchedule_Processor::Store() const
{
    // The constructor accepts a null store, because writing does not need one; only the overloads
    // that open sessions or calendars come through here.
    TESSALY_ASSERT(FStore != nullptr, "the work-schedule processor has no store to open sessions and calendars from");
    return *FStore;
}

// ---- Building the calendar days ----

void TWorkSchedule_Processor::ProcessCalendarDates(const QString& aSession)
{
    const IBO_TA_SessionPtr session = Store().OpenSession(aSession);
    const int lateIn = Buffer(*session, QStringLiteral("LateInBuffer"), session->GetLateInBuffer());
    const int earlyOut = Buffer(*session, QStringLiteral("EarlyOutBuffer"), session->GetEarlyOutBuffer());
    for (const auto& [date, info] : FDates) {
        // The session is laid out again for each date because its pairs hold full date-times. The
        // description is the day type's own, not the one given with the candidate.
        auto day = DayOfSession(date, aSession, TADayType::Description(info.DayType), info.DayType, SessionOn(date, *session));
        day->SetLateInBuffer(lateIn);
        day->SetEarlyOutBuffer(earlyOut);
        day->SetLogClock(session->GetLogClock());
        day->SetLogGPS(session->GetLogGPS());
        day->SetLogPhoto(session->GetLogPhoto());
        // Replaces a day built earlier for the same date; days on other dates stay, as nothing
        // empties the map between calls.
        FCalendarDates[date] = day;
    }
}

void TWorkSchedule_Processor::ProcessCalendarDates(const QString& aSession, TWorkSchedule& aWS)
{
    const IBO_TA_SessionPtr session = Store().OpenSession(aSession);
    aWS.LateInBuffer = Buffer(*session, QStringLiteral("LateInBuffer"), session->GetLateInBuffer());
    aWS.EarlyOutBuffer = Buffer(*session, QStringLiteral("EarlyOutBuffer"), session->GetEarlyOutBuffer());
    const TWorkSchedule2CalendarDatePtr converter = TWorkSchedule2CalendarDateFactory::New(aWS);
    // Dates are collected and erased after the loop, since erasing the current entry of FDates
    // inside it would invalidate the iterator the loop stands on.
    std::vector<TDateTime> unmatched;
    for (const auto& [date, info] : FDates) {
        const TSession s = SessionOn(date, *session);
        aWS.WorkDuration = s.WorkDuration();
        // The schedule is refilled for each date before the converter runs, so the pairs of the
        // previous date have to go first.
        aWS.ClearSession();
        for (const TSessionPair& p : s.Sessions())
            aWS.AddSession(p);
        auto day = std::make_shared<TCalendarDate>(date, aSession, TADayType::Description(info.DayType), info.DayType);
        day->SetLogClock(session->GetLogClock());
        day->SetLogGPS(session->GetLogGPS());
        day->SetLogPhoto(session->GetLogPhoto());
        // The converter decides whether the schedule covers this date; a day it rejects is not
        // stored, and its date leaves the candidates.
        if (converter->Process(*day))
            FCalendarDates[date] = day;
        else
            unmatched.push_back(date);
    }
    for (TDateTime date : unmatched)
        FDates.erase(date);
}

void TWorkSchedule_Processor::ProcessCalendarDates(const QString& aEmployee, TDateTime aDateFrom, TDateTime aDateTo)
{
    const IBO_TA_CalendarPtr rows = Store().OpenCalendar(aEmployee, aDateFrom, aDateTo);
    const IDataStoreControllerPtr cursor = IntfCast<IDataStoreController>(rows);
    for (cursor->First(); !cursor->Eof(); cursor->Next()) {
        auto day = std::make_shared<TCalendarDate>(rows->GetCalDate(), rows->GetSession(), rows->GetDescription(),
            rows->GetDayType());
        day->WorkDuration = rows->GetWorkDuration();
        day->SetLateInBuffer(rows->GetLateInBuffer());
        day->SetEarlyOutBuffer(rows->GetEarlyOutBuffer());
        day->SetLogClock(rows->GetLogClock());
        day->SetLogGPS(rows->GetLogGPS());
        day->SetLogPhoto(rows->GetLogPhoto());
        day->WorkStart = rows->GetWorkStart();
        day->WorkEnd = rows->GetWorkEnd();
        for (int k = 0; k < 4; ++k) {
            const TDateTime in = ((*rows).*kGetSessionIn[k])();
            const TDateTime out = ((*rows).*kGetSessionOut[k])();
            // A pair with one end missing is left out. Later pairs then move up, because WriteDay
            // numbers the slots from the first pair it finds.
            if (!in.IsNull() && !out.IsNull())
                day->AddSession(TSessionPair(in, out));
        }
        // The copied day keeps its source date, so it lands on the same date in the calendar
        // written later. Its session code may be empty, a case ProcessWorkSchedule treats
        // separately.
        FCalendarDates[day->CalDate.DateOnly()] = day;
    }
}

void TWorkSchedule_Processor::ProcessCalendarDates(const IBO_TA_SessionPtr& aBO)
{
    TESSALY_ASSERT(FBO != nullptr, "the work-schedule processor has no calendar");
    // A session saved for the first time has no code as loaded, and so no
    // days: the days without a session are not its days.
    const QString code = LoadedValue(*aBO, QStringLiteral("Code")).AsString();
    if (code.isEmpty())
        return;
    const auto value = [&](const QString& name) { return aBO->GetFieldValue(name); };
    const auto buffer = [&](const char* name) {
        const TVariant v = value(QString::fromLatin1(name));
        return v.IsNull() ? -1 : v.AsInteger();
    };
    const TDateTime workStart = value(QStringLiteral("WorkStart")).AsDateTime();
    // This is the gross length with breaks included, as TSession expects; an end not later than
    // the start is taken as lying on the next day.
    const int duration = MinutesBetweenTimes(workStart, value(QStringLiteral("WorkEnd")).AsDateTime());
    int breakStart[3] = {0, 0, 0}, breakDuration[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const TVariant from = value(QStringLiteral("BreakStartTime%1").arg(k + 1));
        const TVariant to = value(QStringLiteral("BreakEndTime%1").arg(k + 1));
        // A skipped break keeps the start of 0 that makes TSession ignore it. That happens when
        // either field is null, or when both hold a null date-time.
        if (from.IsNull() || to.IsNull() || (from.AsDateTime().IsNull() && to.AsDateTime().IsNull()))
            continue;
        // For a session from 22:00 to 06:00 with a break from 01:00 to 01:30, the break starts at
        // 1440 - 1260 = 180 and lasts 30. The pairs become 22:00-01:00 and 01:30-06:00, and the
        // net time is 480 - 30 = 450.
        breakStart[k] = MinutesBetweenTimes(workStart, from.AsDateTime());
        breakDuration[k] = MinutesBetweenTimes(from.AsDateTime(), to.AsDateTime());
    }
    const TDateTime first = GetDate();
    for (FCursor->First(); !FCursor->Eof(); FCursor->Next()) {
        if (FBO->GetSession() != code || FBO->GetCalDate() < first)
            continue;
        const TDateTime date = FBO->GetCalDate().DateOnly();
        const TSession s(date, workStart, duration, breakStart[0], breakDuration[0], breakStart[1], breakDuration[1],
            breakStart[2], breakDuration[2]);
        // Session code, description and day type come from the row; the times, flags and buffers
        // come from the session's new settings.
        auto day = DayOfSession(date, FBO->GetSession(), FBO->GetDescription(), FBO->GetDayType(), s);
        // A null flag counts as off and is tested before it is read as a boolean.
        day->SetLogClock(!value(QStringLiteral("LogClock")).IsNull() && value(QStringLiteral("LogClock")).AsBoolean());
        day->SetLogGPS(!value(QStringLiteral("LogGPS")).IsNull() && value(QStringLiteral("LogGPS")).AsBoolean());
        day->SetLogPhoto(!value(QStringLiteral("LogPhoto")).IsNull() && value(QStringLiteral("LogPhoto")).AsBoolean());
        day->SetLateInBuffer(buffer("LateInBuffer"));
        day->SetEarlyOutBuffer(buffer("EarlyOutBuffer"));
        FCalendarDates[date] = day;
    }
}

// ---- The calendar's rows ----

TWorkSchedule_Processor::TRowIndex TWorkSchedule_Processor::BuildIndex() const
{
    TESSALY_ASSERT(FBO != nullptr, "the work-schedule processor has no calendar");
    // If two rows share a date, emplace keeps the first. The loop leaves the cursor past the last
    // row, so callers must move to a row before they read from FBO.
    TRowIndex index;
    for (FCursor->First(); !FCursor->Eof(); FCursor->Next())
        index.emplace(FBO->GetCalDate().DateOnly(), RecNo());
    return index;
}

// On a miss the cursor does not move and FBO still reads the row it was on, so the result must be
// tested before any getter is used. Row 0 is a valid result, hence the comparisons with 0 rather
// than a test for non-zero.
int TWorkSchedule_Processor::MoveTo(const TRowIndex& index, TDateTime date) const
{
    const auto it = index.find(date);
    if (it == index.end())
        return -1;
    SetRecNo(it->second);
    return it->second;
}

// Takes the values out of the current row, so the copy stays usable after the cursor moves on. The
// cursor must already stand on the wanted row.
TCalendarDatePtr TWorkSchedule_Processor::OldDay() const
{
    auto day = std::make_shared<TCalendarDate>(FBO->GetCalDate(), FBO->GetSession(), FBO->GetDescription(), FBO->GetDayType());
    day->WorkStart = FBO->GetWorkStart();
    day->WorkEnd = FBO->GetWorkEnd();
    day->SetLogClock(FBO->GetLogClock());
    day->SetLogGPS(FBO->GetLogGPS());
    day->SetLogPhoto(FBO->GetLogPhoto());
    return day;
}

void TWorkSchedule_Processor::Write(const TRowIndex& index, const TCalendarDate& day)
{
    if (MoveTo(index, day.CalDate.DateOnly()) >= 0) {
        // Opened after the move, which posts the previous row, so that the bracket covers this
        // row's edit alone.
        TRowUpdate update(*FBO);
        FCursor->Edit();
        WriteDay(*FBO, day, true);
        FCursor->Post();
        return;
    }
    // The new row is not added to the index. A second write of the same date with this index would
    // append another row, so a date without a row may be written only once per index.
    Last();
    TRowUpdate update(*FBO);
    FCursor->Append();
    FBO->SetCalDate(day.CalDate.DateOnly());
    WriteDay(*FBO, day, false);
    FCursor->Post();
}

// Empties the row in place instead of deleting it, so the row numbers held in the caller's index
// remain valid.
void TWorkSchedule_Processor::ResetRow(int recNo)
{
    SetRecNo(recNo);
    // Read before the edit, because the empty times are built from the row's own date.
    const TDateTime date = FBO->GetCalDate().DateOnly();
    TRowUpdate update(*FBO);
    FCursor->Edit();
    WriteEmptyTimes(*FBO, date);
    FBO->SetSession(QString());
    FBO->SetDescription(QString());
    FBO->SetDayType(TADayType::WorkDay);
    FBO->SetWorkDuration(0);
    FBO->SetLateInBuffer(-1);
    FBO->SetEarlyOutBuffer(-1);
    ClearSlots(*FBO);
    FCursor->Post();
}

void TWorkSchedule_Processor::AppendEmptyWorkDay(TDateTime date)
{
    Last();
    TRowUpdate update(*FBO);
    FCursor->Append();
    FBO->SetCalDate(date);
    FBO->SetDayType(TADayType::WorkDay);
    WriteEmptyTimes(*FBO, date);
    FCursor->Post();
}

// A neighbouring day that keeps its own session (it is not being rewritten)
// and overlaps the day: the day is not written, and the pair is kept for the
// user to choose. The day before is looked at first; the day after only
// when the day before does not overlap.
bool TWorkSchedule_Processor::CheckConflict(const TRowIndex& index, const TCalendarDatePtr& day)
{
    const TDateTime date = day->CalDate.DateOnly();
    const TDateTime before = date.AddDays(-1);
    // The order of the tests matters: MoveTo must succeed before FBO is read. A neighbour found in
    // FCalendarDates is passed over, as it is among the days being written. The comparison is
    // strict: a day before ending at 06:00 does not clash with a start at 06:00, but does with one
    // at 05:00. Rows appended since the index was built are not found, which is harmless here:
    // they are either in FCalendarDates or have no session.
    if (!FCalendarDates.count(before) && MoveTo(index, before) >= 0 && FBO->GetWorkEnd() > day->WorkStart
        && !FBO->GetSession().isEmpty()) {
        FConflicts[FBO->GetEmployee()].push_back({OldDay(), day});
        return true;
    }
    const TDateTime after = date.AddDays(1);
    // The mirror case: the new day runs past midnight into the start of the next day's session.
    if (!FCalendarDates.count(after) && MoveTo(index, after) >= 0 && FBO->GetWorkStart() < day->WorkEnd
        && !FBO->GetSession().isEmpty()) {
        FConflicts[FBO->GetEmployee()].push_back({OldDay(), day});
        return true;
    }
    return false;
}

// Past dates may change only while they carry no session. As a side effect the cursor may move to
// the date's row, so callers position it again afterwards.
bool TWorkSchedule_Processor::AllowChange(const TRowIndex& index, TDateTime date) const
{
    if (date >= GetDate())
        return true;
    return FCursor->RecordCount() == 0 || MoveTo(index, date) < 0 || FBO->GetSession().isEmpty();
}

// ---- Writing ----

void TWorkSchedule_Processor::ProcessWorkSchedule(bool aSkipRestDay, bool aOverwrite, bool aSkipPublicHoliday)
{
    const TRowIndex index = BuildIndex();
    const TDateTime first = GetDate();
    ++FOutcome.Calendars;
    // Walks the dates of the year rather than the days built, so days of other years are ignored
    // and gaps in the calendar can be filled.
    for (TDateTime date = TDateTime::EncodeDate(FYear, 1, 1); date.Year() == FYear; date = date.AddDays(1)) {
        const auto it = FCalendarDates.find(date);
        // A past date passes only when its new day has no session code. Otherwise it takes the
        // else branch, where it gets an empty work day if it has no row and is left alone if it
        // has one.
        if (it != FCalendarDates.end() && (date >= first || it->second->SessionCode().isEmpty())) {
            const TCalendarDatePtr& day = it->second;
            const bool found = MoveTo(index, date) >= 0;
            // A day built as a public holiday is not written, adds to no counter and gets no empty
            // row.
            if (day->DayType == TADayType::PublicHoliday)
                continue;
            // The first reason that applies ends the checks, so a date adds to one counter at
            // most: a rest day with a session, skipped here, counts under RestDays and not under
            // OwnSessions.
            if (found && aSkipRestDay && TADayType::IsRestDay(FBO->GetDayType())) {
                ++FOutcome.RestDays;
                continue;
            }
            if (found && aSkipPublicHoliday && FBO->GetDayType() == TADayType::PublicHoliday) {
                ++FOutcome.Holidays;
                continue;
            }
            if (found && !aOverwrite && !FBO->GetSession().isEmpty()) {
                ++FOutcome.OwnSessions;
                continue;
            }
            // Comes after the checks on the date's own row because it moves the cursor to the
            // neighbours. Write finds the row again by itself.
            if (CheckConflict(index, day)) {
                ++FOutcome.Conflicts;
                continue;
            }
            Write(index, *day);
            // Days copied without a session are written too, but not counted.
            if (!day->SessionCode().isEmpty())
                ++FOutcome.Written;
        } else if (!index.count(date)) {
            AppendEmptyWorkDay(date);
        }
    }
}

void TWorkSchedule_Processor::OverwriteConflictSchedule(const std::vector<TCalendarDatePtr>& aCDs)
{
    const TRowIndex index = BuildIndex();
    for (const TCalendarDatePtr& day : aCDs) {
        Write(index, *day);
        const TDateTime date = day->CalDate.DateOnly();
        const TDateTime before = date.AddDays(-1), after = date.AddDays(1);
        // A neighbour that is one of the processor's own days is spared. For the others the
        // overlap test is the one CheckConflict uses, so a day that only touches the new one keeps
        // its session.
        int rec = FCalendarDates.count(before) ? -1 : MoveTo(index, before);
        if (rec >= 0 && !FBO->GetSession().isEmpty() && FBO->GetWorkEnd() > day->WorkStart)
            ResetRow(rec);
        // The search is repeated because the cursor has moved; the index still holds, since
        // ResetRow deletes nothing.
        rec = FCalendarDates.count(after) ? -1 : MoveTo(index, after);
        if (rec >= 0 && !FBO->GetSession().isEmpty() && FBO->GetWorkStart() < day->WorkEnd)
            ResetRow(rec);
    }
}

void TWorkSchedule_Processor::ProcessNoWorkSchedule(bool aOverwrite, bool aRemainSession, bool aSkipPublicHoliday)
{
    const TRowIndex index = BuildIndex();
    bool someWorkDay = false;
    for (FCursor->First(); !FCursor->Eof(); FCursor->Next())
        someWorkDay = someWorkDay || FBO->GetDayType() == TADayType::WorkDay;
    // Settled before the first change, so rows written below cannot influence it. The comparison
    // is strict, so on 1 January itself work days are still cleared.
    const bool keepWorkDays = someWorkDay && TAppClock::Today() > TDateTime::EncodeDate(FYear, 1, 1);

    // Deleting at once would shift the rows behind and make the numbers in the index wrong.
    std::vector<int> deleted;
    for (const auto& [date, info] : FDates) {
        if (date.Year() != FYear || !AllowChange(index, date))
            continue;
        const bool found = MoveTo(index, date) >= 0;
        // Without aOverwrite, work days with a session and rest days stay as they are. A work day
        // without a session or a public holiday can still be rewritten.
        if (found && !aOverwrite
            && ((FBO->GetDayType() == TADayType::WorkDay && !FBO->GetSession().isEmpty())
                || TADayType::IsRestDay(FBO->GetDayType())))
            continue;
        if (found && aSkipPublicHoliday && FBO->GetDayType() == TADayType::PublicHoliday)
            continue;
        // Clearing a date means having no row for it, so a date without one needs nothing. When
        // work days are kept, the code goes on and writes the work day like the other day types.
        if (info.DayType == TADayType::WorkDay && !keepWorkDays) {
            if (found)
                deleted.push_back(RecNo());
            continue;
        }
        const QString description = info.Description.isEmpty() ? TADayType::Description(info.DayType) : info.Description;
        if (found) {
            TRowUpdate update(*FBO);
            FCursor->Edit();
            FBO->SetDayType(info.DayType);
            FBO->SetDescription(description);
            // With aRemainSession only the day type and description change; the times, buffers and
            // pairs still belong to the session that stays.
            if (!aRemainSession) {
                FBO->SetSession(QString());
                WriteEmptyTimes(*FBO, date);
                FBO->SetWorkDuration(0);
                FBO->SetLateInBuffer(-1);
                FBO->SetEarlyOutBuffer(-1);
                ClearSlots(*FBO);
            }
            FCursor->Post();
        } else {
            // A new row has no session to keep, so aRemainSession plays no part and there are no
            // slots to empty.
            Last();
            TRowUpdate update(*FBO);
            FCursor->Append();
            FBO->SetCalDate(date);
            FBO->SetDayType(info.DayType);
            FBO->SetDescription(description);
            WriteEmptyTimes(*FBO, date);
            FCursor->Post();
        }
    }
    // From the highest row down, so the numbers of the rows still to go stay valid.
    std::sort(deleted.begin(), deleted.end());
    // The sort is needed because the numbers were gathered in date order, which need not be row
    // order. With rows 4 and 7 to go, deleting 4 first would turn 7 into 6.
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it) {
        SetRecNo(*it);
        FCursor->Delete();
    }
}
