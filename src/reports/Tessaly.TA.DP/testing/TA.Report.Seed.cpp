/*
 * Fills a test company with attendance data. Sessions, calendar days, leave days and scripts are
 * inserted into the database at once, while clock records gather in the in-memory FLog until
 * Process pairs them, stores the results and empties the log. A session has to exist before a Day
 * that names it, and AssignOvertime only finds transactions that an earlier Process has stored.
 * FSessions and FNextRecord last as long as the object and carry over from one run to the next.
 */
#include "TA.Report.Seed.h"

#include <QtCore/QUuid>

#include "App.Clock.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Script.Provider.h"
#include "TA.Cloud.h"
#include "TA.Session.h"

namespace {

TFieldDef TASeedField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

} // namespace

TDateTime TAAt(TDateTime day, const char* time)
{
    const QString t = QString::fromLatin1(time);
    // Hours and minutes are read at fixed places, so both need two digits: "09:10" gives 9 * 60 +
    // 10 = 550 minutes after midnight, but "9:10" gives midnight without any error.
    return TDateTime::FromMs(day.DateOnly().Ms() + (t.left(2).toLongLong() * 60 + t.mid(3, 2).toLongLong()) * 60000);
}

TTAReportSeed::TTAReportSeed(TPayrollSeed& seed)
    : FSeed(seed)
{
    FLog = TMemDataSet::New(QStringLiteral("Log"));
    // Clock sets these fields by name, so a change here has to be matched there.
    FLog->AddFields({ TASeedField("Employee", TFieldType::String, 30), TASeedField("AutoKey", TFieldType::BigInt),
        TASeedField("TransDate", TFieldType::DateTime), TASeedField("AdjTransDate", TFieldType::DateTime), TASeedField("TransType", TFieldType::Integer),
        TASeedField("StateAttr", TFieldType::Integer), TASeedField("ByManager", TFieldType::Integer), TASeedField("Remark", TFieldType::String, 100),
        TASeedField("Attachments", TFieldType::Blob), TASeedField("IsOT", TFieldType::Integer), TASeedField("BreakTime", TFieldType::Integer) });
}

QString TTAReportSeed::Script(const QString& name, const QString& text)
{
    // The same upper-case text is stored and returned, so a caller can hand it to Session as the
    // leave rule.
    const QString guid = QUuid::createUuid().toString().toUpper();
    FSeed.Db->Execute(QStringLiteral("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data) VALUES (?, ?, ?, ?, 1, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("SY_DIY")), guid, name, TScriptProvider::DIYType_Script, text.toUtf8() });
    return guid;
}

void TTAReportSeed::Session(const QString& code, int hour, int minute, int duration, const std::vector<TBreak>& breaks, const QString& leaveRule,
    int lateInBuffer, int earlyOutBuffer)
{
    // Breaks not given stay at 0 and 0 and are stored so; those after the third are dropped
    // without an error.
    TBreak b[3];
    for (size_t i = 0; i < breaks.size() && i < 3; ++i)
        b[i] = breaks[i];
    // The code serves as the description too, and the mask keeps 24 bits of its hash so that the
    // colour is never negative. An empty leave rule is stored as null.
    FSeed.Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, Description, IsActive, Color, LogClock, WorkStart, WorkDuration, "
                                     "LateInBuffer, EarlyOutBuffer, BreakStart1, BreakDuration1, BreakStart2, BreakDuration2, BreakStart3, "
                                     "BreakDuration3, LeaveRules) VALUES (?, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("TA_SESSION")), code, code, int(qHash(code) & 0xFFFFFF), TASession::TimeOfDay(hour, minute), duration,
            lateInBuffer, earlyOutBuffer, b[0].Start, b[0].Duration, b[1].Start, b[1].Duration, b[2].Start, b[2].Duration,
            leaveRule.isEmpty() ? TVariant() : TVariant(leaveRule) });
}

int64_t TTAReportSeed::Day(const QString& employee, TDateTime date, int dayType, const QString& session)
{
    const int64_t key = FSeed.Db->NextValue(QStringLiteral("TA_CALENDAR"));
    // Both inserts below begin with these four values, and the parameters are positional, so each
    // later push has to follow the column order of its statement.
    std::vector<TVariant> values { key, date.DateOnly(), employee, dayType };
    TVariant none;
    if (session.isEmpty()) {
        // As the work-schedule processor writes such a day: the whole day,
        // clocking only.
        values.push_back(date.DateOnly());
        values.push_back(date.DateOnly().AddDays(1));
        FSeed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, WorkStart, WorkEnd, WorkDuration, "
                                         "LateInBuffer, EarlyOutBuffer, LogClock) VALUES (?, ?, ?, ?, ?, ?, 0, -1, -1, 1)"),
            TDBParams(values));
        return key;
    }
    // Each session is read from the database once per code. A change to its TA_SESSION row after
    // the first Day that uses it is not seen here.
    auto cached = FSessions.find(session);
    if (cached == FSessions.end()) {
        const IDSPtr s = FSeed.Db->Open(QStringLiteral("SELECT WorkStart, WorkDuration, BreakStart1, BreakDuration1, BreakStart2, BreakDuration2, "
                                                       "BreakStart3, BreakDuration3, LateInBuffer, EarlyOutBuffer FROM TA_SESSION WHERE Code = ?"),
            { session });
        if (s->Eof())
            throw Exception(QStringLiteral("No session %1").arg(session));
        std::vector<TVariant> row;
        // Column 0 is the start, read as a time; the others are integers. The row keeps the order
        // of the select: 1 is the duration, 2 to 7 the breaks, 8 and 9 the buffers.
        for (int f = 0; f < s->FieldCount(); ++f)
            row.push_back(f == 0 ? TVariant(s->Field(0)->AsTime()) : TVariant(s->Field(f)->AsInteger()));
        cached = FSessions.emplace(session, std::move(row)).first;
    }
    const std::vector<TVariant>& v = cached->second;
    // The day's pairs are the engine's own reading of the session.
    const TSession work(date.DateOnly(), v[0].AsDateTime(), v[1].AsInteger(), v[2].AsInteger(), v[3].AsInteger(), v[4].AsInteger(),
        v[5].AsInteger(), v[6].AsInteger(), v[7].AsInteger());
    const TSessionPairs& pairs = work.Sessions();
    values.push_back(session);
    // front and back need at least one pair in the session.
    values.push_back(pairs.front().ClockIn);
    values.push_back(pairs.back().ClockOut);
    values.push_back(work.WorkDuration());
    values.push_back(v[8]);
    values.push_back(v[9]);
    // The table has four in and out pairs, and unused ones are stored as null: a session of two
    // pairs fills SessionIn1 to SessionOut2 and leaves the other four columns null.
    for (size_t i = 0; i < 4; ++i) {
        values.push_back(i < pairs.size() ? TVariant(pairs[i].ClockIn) : none);
        values.push_back(i < pairs.size() ? TVariant(pairs[i].ClockOut) : none);
    }
    FSeed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session, WorkStart, WorkEnd, WorkDuration, "
                                     "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, SessionIn2, SessionOut2, SessionIn3, SessionOut3, "
                                     "SessionIn4, SessionOut4, LogClock) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
        TDBParams(values));
    return key;
}

void TTAReportSeed::Weeks(const QString& employee, TDateTime from, TDateTime to, const QString& session)
{
    // Both ends are included, and a time of day in the last date does no harm. From Monday 4 to
    // Sunday 10 March 2024 this makes five days of type 3 and two of type 1.
    for (TDateTime d = from.DateOnly(); d <= to; d = d.AddDays(1)) {
        const int weekday = d.ToDate().dayOfWeek();
        if (weekday <= 5)
            Day(employee, d, 3, session);
        else
            Day(employee, d, 1);
    }
}

void TTAReportSeed::Clock(const QString& employee, int type, const TClock& clock)
{
    FLog->Append();
    FLog->SetValue(QStringLiteral("Employee"), employee);
    // The counter is not reset when Process empties the log, so keys do not repeat between runs of
    // one seed.
    FLog->SetValue(QStringLiteral("AutoKey"), FNextRecord++);
    FLog->SetValue(QStringLiteral("TransDate"), clock.At);
    FLog->SetValue(QStringLiteral("AdjTransDate"), clock.Adjusted.IsNull() ? clock.At : clock.Adjusted);
    FLog->SetValue(QStringLiteral("TransType"), type);
    FLog->SetValue(QStringLiteral("StateAttr"), clock.Traveller ? TAClockLog::AttrTraveller : TAClockLog::AttrInsideOffice);
    FLog->SetValue(QStringLiteral("ByManager"), 0);
    FLog->SetValue(QStringLiteral("IsOT"), clock.Overtime ? 1 : 0);
    FLog->SetValue(QStringLiteral("BreakTime"), clock.OvertimeBreak);
    // Remark and Attachments are set only when given, so otherwise they keep the new row's own
    // value.
    if (!clock.Remark.isEmpty())
        FLog->SetValue(QStringLiteral("Remark"), clock.Remark);
    if (!clock.Attachments.isEmpty())
        FLog->SetValue(QStringLiteral("Attachments"), clock.Attachments);
    FLog->Post();
}

void TTAReportSeed::ClockIn(const QString& employee, const TClock& clock) { Clock(employee, TAClockLog::ClockIn, clock); }
void TTAReportSeed::ClockOut(const QString& employee, const TClock& clock) { Clock(employee, TAClockLog::ClockOut, clock); }

void TTAReportSeed::Pair(const QString& employee, TDateTime day, const char* in, const char* out)
{
    ClockIn(employee, { TAAt(day, in) });
    ClockOut(employee, { TAAt(day, out) });
}

void TTAReportSeed::OvertimePair(const QString& employee, TDateTime day, const char* in, const char* out, int breakMinutes)
{
    ClockIn(employee, { TAAt(day, in) });
    // Only the clock-out carries the overtime claim and its break; the clock-in is a plain one.
    ClockOut(employee, { .At = TAAt(day, out), .Overtime = true, .OvertimeBreak = breakMinutes });
}

void TTAReportSeed::LeaveDay(const QString& employee, TDateTime date, const QString& leaveType, const QString& description, const char* days)
{
    // The one date serves as both leave and posting date. The days are parsed as a decimal, so
    // "0.5" makes half a day.
    FSeed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
        { FSeed.Db->NextValue(QStringLiteral("LV_APP")), employee, date, date, description, leaveType, TBcd::Parse(QString::fromLatin1(days)) });
}

int TTAReportSeed::Process(TDateTime firstDay, TDateTime lastDay)
{
    // Sets the clock to noon of the day after lastDay: for 6 March that is 7 March 12:00. As a
    // local it stays in place until the rows are stored.
    TAppClockOverride today(TDateTime::FromMs(lastDay.DateOnly().AddDays(1).Ms() + 12 * 3600000));
    TTALog_Processor p(FSeed.Db, firstDay, false);
    p.PrepareData();
    p.PairLog(FLog);
    p.Process(p.GetDatasets()[0]);
    // The datasets are fetched again after processing, and these are the ones handed over for
    // storing.
    const auto ds = p.GetDatasets();
    TCloud_TimeAttendanceRecord(TCloudAddress(), 0).AppendTARecords(FSeed.Db, firstDay, ds);
    const int unpaired = int(p.Unpaired().size());
    // Without this the next run would process the same clock records a second time.
    FLog->EmptyDataSet();
    return unpaired;
}

void TTAReportSeed::AssignOvertime(const QString& employee, TDateTime date, const QString& piType, const QString& piCode)
{
    // TransType 1 limits the change to overtime. The date is compared as given, with no time cut
    // off, and when no row matches nothing is changed and no error is raised.
    FSeed.Db->Execute(QStringLiteral("UPDATE TA_TRANS SET PIType = ?, PICode = ? WHERE Employee = ? AND TransDate = ? AND TransType = 1"),
        { piType, piCode, employee, date });
}
