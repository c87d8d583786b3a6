#pragma once
// What the tests of the attendance rules share: the worked overtime
// examples of the fixture OTRule.Cases.txt (one table for the engine's tests
// of the generated rules and for the verification suites of the shipped
// templates), and the attendance datasets the rules' runners are given, as
// the runners receive them (in-memory datasets of the database layer).
//
// A case line reads "pairs | count | rows": a pair "1: 18:00-22:00, 240 / 0"
// is clock-in to clock-out, worked / break minutes; a row "19:00-20:00 C01 60
// / 60 / 0 (1)" is start to end, code (or "ad hoc"), Duration / Allowable /
// BreakTime and the pair it came from. Times before 03:00 lie on the day
// after the transaction date.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <ostream>
#include <vector>

#include "DB.MemDataSet.h"

namespace TARulesTesting {

struct TOTPair {
    int Pair;
    QString In, Out;
    int Worked, Break;
};

struct TOTRow {
    QString Start, End;
    QString Code; // empty for an uncoded (ad hoc) piece
    int Duration, Allowable, Break, Pair;
};

struct TOTCase {
    std::string Name; // "Test1", "Test2" ... in the section's order
    QString Line;
    std::vector<TOTPair> Pairs;
    int Count;
    std::vector<TOTRow> Rows;
};

// A section of the case table and the rule settings its cases were worked
// with.
struct TOTSection {
    const char* Title;
    std::array<const char*, 3> Codes; // "OT1" to "OT3"; none written for the fixed-hours rule
    bool WritesCodes;
    bool AllowAdHoc;
    TDateTime Day; // the transaction date of every pair
};

// The seven sections: clock time with ad hoc and three codes, without ad
// hoc, with two codes; tier likewise; fixed hours.
const std::vector<TOTSection>& OTSections();
const TOTSection& OTSection(const char* title);
// The cases of a section, in the table's order.
std::vector<TOTCase> OTCases(const char* title);

TDateTime ClockTime(TDateTime day, const QString& hhmm);

// "OTDS": the rule's codes (one row, unless the section writes none).
IMemDataSetPtr OTCodes(const TOTSection& section);
// "OTTransDS" ("TransDate", "StartTime", "EndTime", "Duration",
// "Allowable", "AdjAllowable", "BreakTime", "IsOT", "Remark"): one row per
// pair, Duration = Allowable = AdjAllowable = the worked minutes, the remark
// "OT Remark <pair>".
IMemDataSetPtr OTTransactions(const TOTSection& section, const TOTCase& c);
// "TransDS", empty: "StartTime", "EndTime", "Duration", "Allowable",
// "AdjAllowable", "BreakTime", "IsOT", "Remark", "PICode".
IMemDataSetPtr OTResult();
// Attendance transaction rows ("TransDate", "StartTime", "EndTime",
// "Duration", "Allowable", "AdjAllowable", "BreakTime", "IsOT",
// "TransType", "Remark", "PIType", "PICode"), empty, under the name given.
IMemDataSetPtr AttendanceRows(const QString& name);

// Checks the rows a rule wrote against the case: the count, then per row,
// in order, start, end, Duration, Allowable, AdjAllowable (= Allowable),
// BreakTime, remark and code.
void ExpectOTResult(const IMemDataSetPtr& result, const TOTSection& section, const TOTCase& c);

// A row of the leave-rule examples, "LI 07:00-08:00 60": type (OT 1, LI 2,
// EO 3, AB 4, TO 6), times on the day, minutes (Duration, Allowable and
// AdjAllowable); the other fields stay empty.
void AddAttendanceRow(const IMemDataSetPtr& ds, TDateTime day, const QString& text);
// "AdjAllowable" of every row, in order.
std::vector<int> AdjAllowable(const IMemDataSetPtr& ds);

inline void PrintTo(const TOTCase& c, std::ostream* os)
{
    *os << c.Name << ": " << c.Line.toStdString();
}

} // namespace TARulesTesting
