/*
 * Lays out one employee's day as sparse detail rows and condenses the same day into a short status
 * text. Build adds leave rows first, then overtime rows, then lays the clock pairs over the rows
 * below the leave, counting late, early, time-off, traveller and leave events as it goes; those
 * counts become the text at the end. Pairs are taken in the order given, and each time-off gap is
 * measured from the pair before, so they must come in clock order. The static helpers keep no
 * state.
 */
#include "TA.Summary.Lines.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTime>

#include "Net.CloudDrive.h"
#include "Options.h"
#include "Payroll.ResStr.TA.h"

namespace {

// The time to the whole minute (seconds and milliseconds dropped).
TDateTime TAWholeMinute(TDateTime t)
{
    // 8:00:42 becomes 8:00:00, so seconds alone never make a clocked time look adjusted.
    return TDateTime::FromMs(t.Ms() - t.Ms() % 60000);
}

// "text (word minutes)".
QString TANote(const QString& text, const QString& word, int minutes)
{
    return text + QStringLiteral(" (") + word + u' ' + QString::number(minutes) + u')';
}

// The words a day's lines count, in the order the text names them.
enum TTAWord { WordLateIn, WordEarlyOut, WordTimeOff, WordTraveller, WordLeave, WordCount };

} // namespace

// The running Index starts at zero with the object, so one object has to serve all the days whose
// lines share a numbering.
TTASummaryDayLines::TTASummaryDayLines(TTASummaryFlags flags, QString attachmentAddress)
    : FFlags(flags)
    , FAddress(std::move(attachmentAddress))
    , FLateIn(LoadResString(rc_LateIn))
    , FEarlyOut(LoadResString(rc_EarlyOut))
    , FTimeOff(LoadResString(rc_TimeOff))
    , FTraveller(LoadResString(rc_Traveller))
    , FLeave(LoadResString(rc_OnLeave))
    , FAbsent(LoadResString(rc_Absent))
    , FOnTime(LoadResString(rc_OnTime))
{
}

QString TTASummaryDayLines::ClockText(TDateTime time)
{
    if (time.IsNull())
        return QString();
    // Only the time of day is shown; an out at 1:30 on the following day carries no sign of the
    // date.
    return QTime::fromMSecsSinceStartOfDay(int(time.TimeOfDayMs())).toString(TDisplayFormat::ShortTime());
}

QString TTASummaryDayLines::Links(const QString& address, const QByteArray& fileNames)
{
    if (fileNames.isEmpty() || address.trimmed().isEmpty())
        return QString();
    QString links;
    for (QString name : QString::fromUtf8(fileNames).split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a CRLF list on the name, where
        // it would end up in the address.
        if (name.endsWith(u'\r'))
            name.chop(1);
        if (name.isEmpty())
            continue;
        links += TNextCloud::GetDownloadURL(address, name) + QStringLiteral("\r\n");
    }
    return links;
}

QString TTASummaryDayLines::RuleName(const QByteArray& script)
{
    if (script.isEmpty())
        return QString();
    // The rule run records an object; anything else names no rule.
    const QJsonDocument doc = QJsonDocument::fromJson(script);
    // Text that fails to parse gives a null document, which is no object either, so broken records
    // end here too.
    if (!doc.isObject())
        return QString();
    const QJsonValue name = doc.object().value(QStringLiteral("name"));
    return name.isString() ? name.toString() : QString();
}

QString TTASummaryDayLines::Build(const TTADay& day, std::vector<TTADetailLine>& lines)
{
    using namespace TADetail;
    std::array<int, WordCount> counts {};
    const size_t base = lines.size();
    // Lines of the day are numbered from 1.
    const auto dayLines = [&] { return int(lines.size() - base); };
    // The reference points into the vector and is good only until the next append, which may move
    // the lines.
    const auto append = [&]() -> TTADetailLine& {
        lines.emplace_back();
        TTADetailLine& l = lines.back();
        l[Employee] = TVariant(day.Employee);
        l[TransDate] = TVariant(day.Date);
        l[Index] = TVariant(++FIndex);
        return l;
    };

    if (FFlags.Has(4))
        for (const TTADayLeave& leave : day.Leave) {
            TTADetailLine& l = append();
            l[Leave] = leave.LeaveType;
            l[LeaveDesc] = leave.Description;
            ++counts[WordLeave];
        }

    const int first = dayLines() + 1;
    std::array<int, 5> next { 0, first, first, first, first };

    if (FFlags.Has(6))
        for (const TTADayOvertime& ot : day.Overtime) {
            TTADetailLine& l = append();
            l[InOT] = ot.Start.IsNull() ? TVariant() : TVariant(ot.Start);
            l[OutOT] = ot.End.IsNull() ? TVariant() : TVariant(ot.End);
            l[ClaimableOT] = TVariant(ot.Claimable);
            l[Remark] = ot.Remark;
        }

    if (FFlags.ShowsPairs()) {
        int previousSession = 0;
        TDateTime previousOut;
        for (const TTADayPair& p : day.Pairs) {
            int i = p.SessionIn, o = p.SessionOut;
            // A pair outside every session (a rest day's or a holiday's
            // work, or work wholly outside the day's sessions) shows in the
            // first session's columns, on a line of its own.
            const bool outside = i == 0 && o == 0 && !p.AdjIn.IsNull() && !p.AdjOut.IsNull();
            if (outside)
                i = o = 1;
            // Session numbers run from 1 to 4, the in-session never after
            // the out-session.
            if (i < 1 || i > 4 || o < i || o > 4)
                continue;
            const int L = next[size_t(i)];
            if (p.Traveller)
                ++counts[WordTraveller];
            QString in = ClockText(p.AdjIn), out = ClockText(p.AdjOut);
            // The star goes on before any note, so a changed time that is also late reads as star,
            // time, then the minutes in parentheses.
            if (TAWholeMinute(p.ActualIn) != p.AdjIn)
                in = u'*' + in;
            if (TAWholeMinute(p.ActualOut) != p.AdjOut)
                out = u'*' + out;
            if (p.DiffIn < 0) {
                in = TANote(in, FLateIn, -p.DiffIn);
                ++counts[WordLateIn];
            }
            if (p.DiffOut < 0) {
                out = TANote(out, FEarlyOut, -p.DiffOut);
                ++counts[WordEarlyOut];
            }
            // Two pairs meeting in one session mean an absence between them: out at 12:00 and in
            // again at 13:30 notes 90 minutes. A pair over sessions 1 to 2 followed by one
            // starting in 2 counts as well, since the out-session is remembered.
            if (!outside && previousSession >= 1 && previousSession == i) {
                const int64_t gap = (p.AdjIn.Ms() - previousOut.Ms()) / 60000;
                in = TANote(in, FTimeOff, int(gap < 0 ? -gap : gap));
                ++counts[WordTimeOff];
            }
            // L is at most one past the day's last line, so a single append always yields line L;
            // otherwise the line made by overtime or another session is filled further.
            TTADetailLine& l = dayLines() >= L ? lines[base + size_t(L - 1)] : append();
            const int si = Session(i), so = Session(o);
            l[si + In] = TVariant(in);
            l[so + Out] = TVariant(out);
            l[si + InTime] = TVariant(p.AdjIn);
            l[so + OutTime] = p.AdjOut.IsNull() ? TVariant() : TVariant(p.AdjOut);
            l[si + DiffIn] = TVariant(p.DiffIn);
            l[so + DiffOut] = TVariant(p.DiffOut);
            l[si + AttachmentsIn] = TVariant(Links(FAddress, p.AttachmentsIn));
            l[so + AttachmentsOut] = TVariant(Links(FAddress, p.AttachmentsOut));
            l[si + RemarkIn] = p.RemarkIn;
            l[so + RemarkOut] = p.RemarkOut;
            // A pair from session 1 to 3 takes its line in session 2 as well, so a later pair of
            // session 2 goes below it.
            for (int s = i; s <= o; ++s)
                next[size_t(s)] = L + 1;
            // Zero matches no session, so no gap is measured from a pair outside the sessions.
            previousSession = outside ? 0 : o;
            previousOut = TAWholeMinute(p.AdjOut);
        }

        // A time-off day: each session of the calendar without any pair is
        // shown as "-" on the day's first line and counts as time off.
        if (FFlags.Has(2) && day.StoredStatus == 6) {
            // Without overtime or pairs there is no line yet to hold the dashes; leave lines do
            // not serve.
            if (dayLines() == first - 1)
                append();
            for (int s = 1; s <= 4; ++s) {
                // Sessions are filled from 1 upwards, so the first one without a start ends the
                // day.
                if (!day.SessionStarts[size_t(s - 1)])
                    break;
                // An untouched counter means no pair was placed in the session.
                if (next[size_t(s)] == first) {
                    TTADetailLine& l = lines[base + size_t(first - 1)];
                    l[Session(s) + In] = TVariant(QStringLiteral("-"));
                    l[Session(s) + Out] = TVariant(QStringLiteral("-"));
                    ++counts[WordTimeOff];
                }
            }
        }
    }

    // Must keep the order of TTAWord, which indexes the counts.
    const QString* const words[WordCount] = { &FLateIn, &FEarlyOut, &FTimeOff, &FTraveller, &FLeave };
    QStringList found;
    for (int w = 0; w < WordCount; ++w)
        if (counts[size_t(w)] > 0)
            found << (counts[size_t(w)] > 1 ? QStringLiteral("%1 (%2)").arg(*words[w]).arg(counts[size_t(w)]) : *words[w]);
    QString text = found.join(QStringLiteral(", "));
    // The stored status speaks only when nothing was counted, and counts depend on the flags: with
    // leave not chosen, a leave day adds no leave word.
    if (found.isEmpty())
        text = day.StoredStatus == 1 ? FAbsent : day.StoredStatus == 6 ? FTimeOff : FOnTime;
    for (const QString& name : day.RuleNames)
        text = QStringLiteral("%1, %2").arg(text, name);
    return text;
}
