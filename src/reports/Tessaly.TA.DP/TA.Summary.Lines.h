#pragma once
// The lines of one day of the attendance summary and its clock-status text.
//
// A day's lines show side by side the clock pairs of up to four sessions
// (the n-th pair of each session on the n-th line; a pair outside every
// session, as on a rest day or a holiday, in the first session's), the overtime of the day
// in the overtime columns of the same lines, and each leave day on a line of
// its own before them. Clock times read "h:nn AM"; a leading "*" marks a
// time adjusted from the one clocked, and notes in parentheses tell late
// in, early out and time off with their minutes. Texts are never cut: the
// dataset's fields are made as wide as the longest text of the run.

#include <QtCore/QByteArray>
#include <array>
#include <vector>

#include "DateTime.h"
#include "Variant.h"

// The fields of "Detail", in order.
namespace TADetail {
inline constexpr int Employee = 0;
inline constexpr int TransDate = 1;
inline constexpr int Leave = 2;
inline constexpr int LeaveDesc = 3;
// The first field of session s (1 to 4): In, Out, AttachmentsIn,
// AttachmentsOut, RemarkIn, RemarkOut, InTime, OutTime, DiffIn, DiffOut.
inline constexpr int SessionFields = 10;
constexpr int Session(int s) { return 4 + (s - 1) * SessionFields; }
inline constexpr int In = 0, Out = 1, AttachmentsIn = 2, AttachmentsOut = 3, RemarkIn = 4, RemarkOut = 5, InTime = 6, OutTime = 7,
                     DiffIn = 8, DiffOut = 9;
inline constexpr int InOT = 44;
inline constexpr int OutOT = 45;
inline constexpr int ClaimableOT = 46;
inline constexpr int Remark = 47;
inline constexpr int Index = 48;
inline constexpr int Count = 49;
} // namespace TADetail

// One line of "Detail": the values set on it by field (TADetail), every
// other field null. A line holds a dozen values of its 49 fields, and a
// month of a thousand employees makes tens of thousands of lines.
class TTADetailLine {
public:
    TTADetailLine() { FValues.reserve(12); }
    // The value of the field, null when it was never set.
    const TVariant& operator[](int field) const
    {
        for (const auto& [f, v] : FValues)
            if (f == field)
                return v;
        static const TVariant null;
        return null;
    }
    // The field's value to set.
    TVariant& operator[](int field)
    {
        for (auto& [f, v] : FValues)
            if (f == field)
                return v;
        return FValues.emplace_back(field, TVariant()).second;
    }
    const std::vector<std::pair<int, TVariant>>& Values() const { return FValues; }

private:
    std::vector<std::pair<int, TVariant>> FValues;
};

// The clock-status flags of the summary's "ClockStatus" list, by position.
struct TTASummaryFlags {
    bool All = true;
    std::array<bool, 7> Flag {}; // late in, early out, time off, absent, leave, traveller, on time
    bool Has(int position) const { return All || Flag[size_t(position)]; }
    // The clock pairs are shown (late in, early out, time off, traveller or
    // on time chosen).
    bool ShowsPairs() const { return Has(0) || Has(1) || Has(2) || Has(5) || Has(6); }
};

struct TTADayPair {
    int SessionIn = 0, SessionOut = 0;
    TDateTime ActualIn, ActualOut, AdjIn, AdjOut;
    int DiffIn = 0, DiffOut = 0;
    bool Traveller = false;
    QByteArray AttachmentsIn, AttachmentsOut;
    TVariant RemarkIn, RemarkOut;
};

struct TTADayOvertime {
    TDateTime Start, End;
    int Claimable = 0;
    TVariant Remark;
};

struct TTADayLeave {
    TVariant LeaveType, Description;
};

// What the lines of one employee's day are made from.
struct TTADay {
    QString Employee;
    TDateTime Date;
    int StoredStatus = 0;
    // The calendar day has a start for session s (SessionIn1..4).
    std::array<bool, 4> SessionStarts {};
    std::vector<TTADayLeave> Leave;
    std::vector<TTADayOvertime> Overtime;
    std::vector<TTADayPair> Pairs;
    // Names of the rules behind the day's late-in, early-out, time-off and
    // flexible-hours transactions, each once.
    QStringList RuleNames;
};

class TTASummaryDayLines {
public:
    // attachmentAddress: the company's shared folder link, empty for none.
    TTASummaryDayLines(TTASummaryFlags flags, QString attachmentAddress);

    // Appends the day's lines (Index numbered on from the lines made
    // before) and answers the day's clock-status text.
    QString Build(const TTADay& day, std::vector<TTADetailLine>& lines);

    // "h:nn AM": the hour without a leading zero on a twelve-hour clock.
    static QString ClockText(TDateTime time);
    // The download addresses of the stored file names (one per line of
    // UTF-8 text), each followed by a line break; empty without an address.
    static QString Links(const QString& address, const QByteArray& fileNames);
    // The rule's name of a rule transaction's record (a JSON object whose
    // member "name" names it); empty when there is none.
    static QString RuleName(const QByteArray& script);

private:
    TTASummaryFlags FFlags;
    QString FAddress;
    // The words, loaded once for the run.
    QString FLateIn, FEarlyOut, FTimeOff, FTraveller, FLeave, FAbsent, FOnTime;
    int FIndex = 0;
};
