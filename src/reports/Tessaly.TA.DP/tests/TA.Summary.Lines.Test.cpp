// The lines of one day of the attendance summary on their own: where each
// clock pair, overtime and leave day goes among the day's lines, the clock
// texts, the attachment links and the rule names. What the clock-log
// processor writes for real days is in the summary's own tests.

#include <gtest/gtest.h>

#include "TA.Summary.Lines.h"

namespace {

// Every case hangs on this one date: At() counts its clock times from it and NewDay() stores it as
// the day's own, so pairs, overtime and day agree.
TDateTime Day() { return TDateTime::EncodeDate(2024, 3, 4); }

// Expects a zero-padded 24-hour "HH:MM", because hour and minute are cut out by position. "09:05"
// gives 9 * 60 + 5 = 545 minutes, so 32,700,000 ms after midnight. Without the leading zero,
// "9:05" would cut out "9:", which does not convert and counts as hour 0.
TDateTime At(const char* time)
{
    const QString t = QString::fromLatin1(time);
    return TDateTime::FromMs(Day().Ms() + (t.left(2).toLongLong() * 60 + t.mid(3, 2).toLongLong()) * 60000);
}

// A pair clocked exactly at its adjusted times.
TTADayPair Pair(int sessionIn, int sessionOut, const char* in, const char* out, int diffIn = 0, int diffOut = 0)
{
    TTADayPair p;
    p.SessionIn = sessionIn;
    p.SessionOut = sessionOut;
    // Equal actual and adjusted times keep the "*" out of the expected texts; a case that wants
    // the mark changes ActualIn or ActualOut afterwards, as LongNotesAndRuleNames does.
    p.ActualIn = p.AdjIn = At(in);
    p.ActualOut = p.AdjOut = At(out);
    // The differences are taken as given and not worked out from the times, so a case has to pass
    // a number that fits. A late arrival is negative: -5 reads "(Late in 5)". The pairs outside
    // every session pass a positive one, which leaves no words in the text.
    p.DiffIn = diffIn;
    p.DiffOut = diffOut;
    return p;
}

// The stored status and the pairs are independent inputs: a day stored as 3 can still come out as
// "Time off" or "Leave" when its pairs or its leave say so. Leave, overtime and rule names start
// out without entries and are added by the cases that need them.
TTADay NewDay(int storedStatus, std::vector<TTADayPair> pairs, int sessions = 2)
{
    TTADay d;
    d.Employee = QStringLiteral("E1");
    d.Date = Day();
    d.StoredStatus = storedStatus;
    d.Pairs = std::move(pairs);
    // Session numbers count from 1 in the pairs but from 0 here, so three sessions set entries 0
    // to 2. These flags are what lets a day without pairs show "-" for a session; a rest day
    // passes 0 sessions.
    for (int s = 0; s < sessions; ++s)
        d.SessionStarts[size_t(s)] = true;
    return d;
}

// Each line as "In1-Out1 | In2-Out2 | ... ; leave ; overtime", sessions
// without text shown as ".".
QStringList Layout(const std::vector<TTADetailLine>& lines)
{
    QStringList out;
    for (const TTADetailLine& l : lines) {
        QStringList sessions;
        for (int s = 1; s <= 4; ++s) {
            // Both columns of a session are read before deciding on ".", since a pair across two
            // sessions fills just one in each: 09:00 to 15:00 over sessions 1 and 2 reads "9:00
            // AM- | -3:00 PM". A session marked "-" in both columns reads "---", the middle dash
            // being the separator.
            const QString in = l[TADetail::Session(s) + TADetail::In].AsString(), o = l[TADetail::Session(s) + TADetail::Out].AsString();
            sessions << (in.isEmpty() && o.isEmpty() ? QStringLiteral(".") : in + u'-' + o);
        }
        QString line = sessions.join(QStringLiteral(" | "));
        // Null, not empty text, decides whether leave and overtime are shown. The leave's code
        // alone is written, so the description passed in by a case does not appear in its expected
        // line.
        if (!l[TADetail::Leave].IsNull())
            line += QStringLiteral(" ; ") + l[TADetail::Leave].AsString();
        if (!l[TADetail::InOT].IsNull())
            line += QStringLiteral(" ; OT %1 %2").arg(TTASummaryDayLines::ClockText(l[TADetail::InOT].AsDateTime())).arg(l[TADetail::ClaimableOT].AsInteger());
        out << line;
    }
    return out;
}

// Text is what Build() returns for the day, while Lines is what Layout() makes of the lines it
// filled in; Name identifies the case when a check fails.
struct TLayoutCase {
    const char* Name;
    TTADay Day;
    QStringList Lines;
    const char* Text;
};

// The words come from two sources. Late minutes are the pair's DiffIn, while time off is the gap
// between two pairs of the same session: out at 15:00 and in at 15:30 gives 30. The gap from 12:00
// to 13:00 between sessions 1 and 2 gives none, nor does the one between two pairs outside every
// session. A word found once stands alone; found three times it becomes "Late in (3)".
TEST(AttendanceDayLines, WherePairsOvertimeAndLeaveGo)
{
    TTADay overtime = NewDay(3, { Pair(1, 1, "09:00", "18:00") }, 1);
    // Two overtimes against one pair show the sharing: the first goes on the pair's line, the
    // second finds no pair left and opens a line with empty sessions. The minutes match the times,
    // 60 for 18:00 to 19:00 and 90 for 20:00 to 21:30.
    overtime.Overtime = { { At("18:00"), At("19:00"), 60, TVariant() }, { At("20:00"), At("21:30"), 90, TVariant() } };
    TTADay leave = NewDay(3, { Pair(1, 1, "13:00", "18:00") }, 1);
    leave.Leave = { { TVariant("AL"), TVariant("Annual leave") } };
    TTADay late3 = NewDay(4, { Pair(1, 1, "09:05", "10:00", -5), Pair(2, 2, "13:10", "15:00", -10), Pair(3, 3, "16:01", "18:00", -1) }, 3);
    const TLayoutCase cases[] = {
        { "one pair in each of two sessions share the first line", NewDay(3, { Pair(1, 1, "09:00", "12:00"), Pair(2, 2, "13:00", "18:00") }),
            { "9:00 AM-12:00 PM | 1:00 PM-6:00 PM | . | ." }, "On time" },
        { "a pair across sessions 1 and 2 moves the next line of both", NewDay(3, { Pair(1, 2, "09:00", "15:00"), Pair(2, 2, "15:30", "18:00") }),
            { "9:00 AM- | -3:00 PM | . | .", ". | 3:30 PM (Time off 30)-6:00 PM | . | ." }, "Time off" },
        { "the pair shares the first overtime line, the second overtime has its own", overtime,
            { "9:00 AM-6:00 PM | . | . | . ; OT 6:00 PM 60", ". | . | . | . ; OT 8:00 PM 90" }, "On time" },
        { "a leave day comes first, the pair on the next line", leave, { ". | . | . | . ; AL", "1:00 PM-6:00 PM | . | . | ." }, "Leave" },
        { "a time-off day shows the session without a pair as '-'", NewDay(6, { Pair(1, 1, "09:00", "12:00") }),
            { "9:00 AM-12:00 PM | --- | . | ." }, "Time off" },
        { "a time-off day without pairs shows '-' in every session the calendar starts", NewDay(6, {}, 3),
            { "--- | --- | --- | ." }, "Time off (3)" },
        { "a rest day's or a holiday's work, outside every session, shows in the first session's columns",
            NewDay(3, { Pair(0, 0, "09:00", "13:00", 240), Pair(0, 0, "14:00", "16:00", 120) }, 0),
            { "9:00 AM-1:00 PM | . | . | .", "2:00 PM-4:00 PM | . | . | ." }, "On time" },
        { "words are counted", late3, { "9:05 AM (Late in 5)-10:00 AM | 1:10 PM (Late in 10)-3:00 PM | 4:01 PM (Late in 1)-6:00 PM | ." }, "Late in (3)" },
    };
    for (const TLayoutCase& c : cases) {
        // Lines and builder are made anew for each case, so nothing carries over and the numbering
        // checked below has to start at 1.
        std::vector<TTADetailLine> lines;
        TTASummaryDayLines builder(TTASummaryFlags {}, QString());
        EXPECT_EQ(builder.Build(c.Day, lines), QString::fromLatin1(c.Text)) << c.Name;
        EXPECT_EQ(Layout(lines), c.Lines) << c.Name;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i][TADetail::Index].AsInteger(), int(i) + 1) << c.Name;
    }
}

// With only "Absent" chosen no line is made and the text is the stored
// status's own; a day stored as on leave without an application is on time.
TEST(AttendanceDayLines, OnlyAbsentChosenFallsBackToTheStoredStatus)
{
    TTASummaryFlags absentOnly;
    absentOnly.All = false;
    absentOnly.Flag[3] = true;
    const struct {
        int Stored;
        const char* Text;
    } cases[] = { { 1, "Absent" }, { 6, "Time off" }, { 3, "On time" }, { 4, "On time" }, { 5, "On time" } };
    for (const auto& c : cases) {
        // The pair is 30 minutes late and leave is added too, yet neither may reach the text: with
        // all flags on they would give words and lines. The same day under five stored statuses
        // shows that the status alone decides.
        TTADay day = NewDay(c.Stored, { Pair(1, 1, "09:30", "12:00", -30) });
        day.Leave = { { TVariant("AL"), TVariant("Annual leave") } };
        std::vector<TTADetailLine> lines;
        EXPECT_EQ(TTASummaryDayLines(absentOnly, QString()).Build(day, lines), QString::fromLatin1(c.Text)) << c.Stored;
        EXPECT_TRUE(lines.empty()) << c.Stored;
    }
}

// Notes are never cut, whatever their length; the rule names of the day
// follow the words.
TEST(AttendanceDayLines, LongNotesAndRuleNames)
{
    // Both notes land on one clock-in. 12:45 is 225 minutes after a 09:00 start, and 105 minutes
    // after the first pair's end at 11:00.
    TTADayPair late = Pair(1, 1, "12:45", "18:00", -225);
    // One minute between actual and adjusted time is enough for the "*" in front; the time shown
    // is still the adjusted 12:45.
    late.ActualIn = At("12:44");
    TTADay day = NewDay(4, { Pair(1, 1, "09:00", "11:00"), late }, 1);
    day.RuleNames = { QStringLiteral("Flexi lunch"), QStringLiteral("Traveller") };
    std::vector<TTADetailLine> lines;
    EXPECT_EQ(TTASummaryDayLines(TTASummaryFlags {}, QString()).Build(day, lines), QStringLiteral("Late in, Time off, Flexi lunch, Traveller"));
    // Has to stop the test on failure, as the next check reads the second line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1][TADetail::Session(1) + TADetail::In].AsString(), QStringLiteral("*12:45 PM (Late in 225) (Time off 105)"));
}

TEST(AttendanceDayLines, ClockTextIsHourMinuteAndHalfOfDay)
{
    // The rows sit on the edges of the 12-hour clock: hour 0 and hour 12 both show as 12, 13
    // becomes 1, and AM turns to PM at 12:00. Minutes keep two digits, the hour has no leading
    // zero. The check after the table adds 59,999 ms, one short of the next minute, to tell
    // cutting off from rounding.
    const struct {
        const char* Time;
        const char* Text;
    } cases[] = { { "00:05", "12:05 AM" }, { "09:00", "9:00 AM" }, { "11:59", "11:59 AM" }, { "12:00", "12:00 PM" }, { "13:07", "1:07 PM" },
        { "23:59", "11:59 PM" } };
    for (const auto& c : cases)
        EXPECT_EQ(TTASummaryDayLines::ClockText(At(c.Time)), QString::fromLatin1(c.Text)) << c.Time;
    // Seconds do not show.
    EXPECT_EQ(TTASummaryDayLines::ClockText(TDateTime::FromMs(At("08:30").Ms() + 59999)), QStringLiteral("8:30 AM"));
}

// Every stored name becomes one link into the shared folder, the name one
// encoded query value: a name holding a path, a query or a scheme never
// leaves the folder.
TEST(AttendanceDayLines, AttachmentLinks)
{
    const QString share = QStringLiteral("https://files.example.com/s/Ab12");
    // Names may be separated by "\n" or "\r\n", and a trailing separator adds no link. Every link
    // ends in "\r\n", the last one too. Without a share address or without names the result is
    // empty, not a partial link.
    const struct {
        const char* Address;
        const char* Names;
        const char* Links;
    } cases[] = {
        { "https://files.example.com/s/Ab12", "in.jpg\r\nout photo.png\n",
            "https://files.example.com/s/Ab12/download?path=%2F&files=in.jpg\r\n"
            "https://files.example.com/s/Ab12/download?path=%2F&files=out%20photo.png\r\n" },
        { "https://files.example.com/s/Ab12", "../../etc/passwd\nhttps://evil.example/x?y=1",
            "https://files.example.com/s/Ab12/download?path=%2F&files=..%2F..%2Fetc%2Fpasswd\r\n"
            "https://files.example.com/s/Ab12/download?path=%2F&files=https%3A%2F%2Fevil.example%2Fx%3Fy%3D1\r\n" },
        { "", "in.jpg\nout.jpg", "" },
        { "https://files.example.com/s/Ab12", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTASummaryDayLines::Links(QString::fromLatin1(c.Address), QByteArray(c.Names)), QString::fromLatin1(c.Links)) << c.Names;
    // Encoding works on the UTF-8 bytes: each of the four Thai characters takes three bytes and so
    // three escapes, twelve in all, while ".pdf" stays as it is.
    EXPECT_EQ(TTASummaryDayLines::Links(share, QStringLiteral("ใบลา.pdf").toUtf8()),
        share + QStringLiteral("/download?path=%2F&files=%E0%B9%83%E0%B8%9A%E0%B8%A5%E0%B8%B2.pdf\r\n"));
}

TEST(AttendanceDayLines, RuleNameOfTheRecordedScript)
{
    // A name is returned just when the bytes hold a JSON object whose "name" is a string. A
    // number, an array, text that is not JSON and empty input all give an empty name instead of an
    // exception.
    const struct {
        const char* Script;
        const char* Name;
    } cases[] = {
        { R"({"name":"Flexi Working Hour","timestamp":"2024-03-04T08:00:00.000+08:00","script":"YmVnaW4gZW5kLg=="})", "Flexi Working Hour" },
        { R"({"name":""})", "" },
        { R"({"name":7})", "" },
        { R"(["name"])", "" },
        { "not json", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTASummaryDayLines::RuleName(QByteArray(c.Script)), QString::fromUtf8(c.Name)) << c.Script;
}

} // namespace
