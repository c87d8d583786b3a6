/*
 * Parses worked overtime examples from a text fixture and builds the in-memory datasets that
 * attendance rules read and write. For a section, OTCases gives the cases, OTCodes and
 * OTTransactions the input, and OTResult the empty dataset for the output, which ExpectOTResult
 * then compares with the case. Input and expected times both go through ClockTime, so they agree
 * on which day a time after midnight belongs to. Pairs and rows that do not fit the expected form
 * raise an exception instead of being skipped.
 */
#include "TA.Rules.Testing.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

namespace TARulesTesting {

namespace {

TFieldDef Def(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

QStringList CaseLines()
{
    // The macro must be a string literal, since it is joined to the file name at compile time.
    QFile f(QStringLiteral(TESSALY_SCRIPT_FIXTURES "/OTRule.Cases.txt"));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing fixture OTRule.Cases.txt"));
    // The file is not opened in text mode, so a carriage return may stay at the end of a line;
    // OTCases trims it before matching.
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

} // namespace

const std::vector<TOTSection>& OTSections()
{
    static const TDateTime otDay = TDateTime::EncodeDate(2022, 10, 13);
    // Each title must equal a bracketed heading of the fixture, because OTCases searches for it by
    // that text. An empty third code is still written to "OT3"; only WritesCodes = false leaves
    // the row out.
    static const std::vector<TOTSection> sections = {
        {"clock-time ad-hoc 3", {"C01", "C02", "C03"}, true, true, otDay},
        {"clock-time no-ad-hoc 3", {"C01", "C02", "C03"}, true, false, otDay},
        {"clock-time ad-hoc 2", {"C01", "C02", ""}, true, true, otDay},
        {"tier ad-hoc 3", {"C01", "C02", "C03"}, true, true, otDay},
        {"tier no-ad-hoc 3", {"C01", "C02", "C03"}, true, false, otDay},
        {"tier ad-hoc 2", {"C01", "C02", ""}, true, true, otDay},
        {"fixed-hours", {"", "", ""}, false, false, TDateTime::EncodeDate(2023, 9, 12)},
    };
    return sections;
}

const TOTSection& OTSection(const char* title)
{
    // The vector is static, so the reference returned here stays valid for the whole run.
    for (const TOTSection& s : OTSections())
        if (qstrcmp(s.Title, title) == 0)
            return s;
    throw Exception(QStringLiteral("no section %1 in OTRule.Cases.txt").arg(QString::fromLatin1(title)));
}

std::vector<TOTCase> OTCases(const char* title)
{
    static const QRegularExpression pairRe(QStringLiteral(R"(^(\d+): (\d\d:\d\d)-(\d\d:\d\d), (\d+) / (\d+)$)"));
    // "ad hoc" needs its own alternative because \S+ cannot match across its space. The anchors
    // refuse a row with anything before or after the pattern.
    static const QRegularExpression rowRe(
        QStringLiteral(R"(^(\d\d:\d\d)-(\d\d:\d\d) (ad hoc|\S+) (\d+) / (\d+) / (\d+) \((\d+)\)$)"));
    const QString wanted = QLatin1Char('[') + QString::fromLatin1(title) + QLatin1Char(']');
    std::vector<TOTCase> cases;
    bool in = false;
    for (const QString& raw : CaseLines()) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            in = line == wanted;
            continue;
        }
        if (!in)
            continue;
        const QStringList parts = line.split(QStringLiteral(" | "));
        if (parts.size() != 3)
            throw Exception(QStringLiteral("malformed case: ") + line);
        // The name comes from the cases read so far, so the first is "Test1", and a line inserted
        // in the middle of a section renumbers those after it.
        TOTCase c{"Test" + std::to_string(cases.size() + 1), line, {}, parts[1].toInt(), {}};
        for (const QString& p : parts[0].split(QStringLiteral("; "))) {
            const auto m = pairRe.match(p);
            if (!m.hasMatch())
                throw Exception(QStringLiteral("malformed pair: ") + p);
            c.Pairs.push_back({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4).toInt(), m.captured(5).toInt()});
        }
        // "none" stands for a case that expects no rows; without this test it would be parsed as a
        // row and refused.
        if (parts[2] != u"none")
            for (const QString& r : parts[2].split(QStringLiteral("; "))) {
                const auto m = rowRe.match(r);
                if (!m.hasMatch())
                    throw Exception(QStringLiteral("malformed row: ") + r);
                // The braces fill TOTRow by position, so this order must follow its members.
                // "19:00-20:00 C01 60 / 60 / 0 (1)" gives code C01, Duration 60, Allowable 60,
                // Break 0 and Pair 1; "ad hoc" becomes an empty code, as expected in "PICode".
                c.Rows.push_back({m.captured(1), m.captured(2), m.captured(3) == u"ad hoc" ? QString() : m.captured(3),
                    m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt()});
            }
        cases.push_back(std::move(c));
    }
    // A title that matches no heading ends here; an empty list would let a loop over the cases
    // pass without checking anything.
    if (cases.empty())
        throw Exception(QStringLiteral("no cases under ") + wanted);
    return cases;
}

TDateTime ClockTime(TDateTime day, const QString& hhmm)
{
    const int h = hhmm.left(2).toInt();
    const int m = hhmm.mid(3, 2).toInt();
    // The day must be at midnight, since the minutes are added to it. For 13 October 2022, "01:30"
    // gives 14 October plus 90 minutes, while "03:00" and "22:00" stay on the 13th. A shift of
    // 22:00-00:00 thus ends after it starts.
    return TDateTime::FromMs(day.AddDays(h < 3 ? 1 : 0).Ms() + (h * 60 + m) * 60000LL);
}

IMemDataSetPtr OTCodes(const TOTSection& section)
{
    auto ds = TMemDataSet::New(QStringLiteral("OTDS"));
    ds->AddFields({Def("OT1", TFieldType::String, 20), Def("OT2", TFieldType::String, 20), Def("OT3", TFieldType::String, 20)});
    // Without codes the dataset keeps its fields but has no row, which differs from a row of empty
    // codes.
    if (section.WritesCodes) {
        ds->Append();
        ds->SetValue(QStringLiteral("OT1"), section.Codes[0]);
        ds->SetValue(QStringLiteral("OT2"), section.Codes[1]);
        ds->SetValue(QStringLiteral("OT3"), section.Codes[2]);
    }
    return ds;
}

IMemDataSetPtr AttendanceRows(const QString& name)
{
    auto ds = TMemDataSet::New(name);
    // AddAttendanceRow sets fields by these names, so a renamed field must change there too. It
    // leaves BreakTime, IsOT, PIType and PICode unset.
    ds->AddFields({Def("TransDate", TFieldType::Date), Def("StartTime", TFieldType::DateTime),
        Def("EndTime", TFieldType::DateTime), Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer),
        Def("AdjAllowable", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("IsOT", TFieldType::Integer),
        Def("TransType", TFieldType::Integer), Def("Remark", TFieldType::String, 100), Def("PIType", TFieldType::String, 2),
        Def("PICode", TFieldType::String, 20)});
    return ds;
}

IMemDataSetPtr OTTransactions(const TOTSection& section, const TOTCase& c)
{
    auto ds = TMemDataSet::New(QStringLiteral("OTTransDS"));
    ds->AddFields({Def("TransDate", TFieldType::Date), Def("StartTime", TFieldType::DateTime),
        Def("EndTime", TFieldType::DateTime), Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer),
        Def("AdjAllowable", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("IsOT", TFieldType::Integer),
        Def("Remark", TFieldType::String, 100)});
    for (const TOTPair& p : c.Pairs) {
        ds->Append();
        ds->SetValue(QStringLiteral("TransDate"), section.Day);
        ds->SetValue(QStringLiteral("StartTime"), ClockTime(section.Day, p.In));
        ds->SetValue(QStringLiteral("EndTime"), ClockTime(section.Day, p.Out));
        // The worked minutes come from the case text and are not computed from StartTime and
        // EndTime.
        ds->SetValue(QStringLiteral("Duration"), p.Worked);
        ds->SetValue(QStringLiteral("Allowable"), p.Worked);
        ds->SetValue(QStringLiteral("AdjAllowable"), p.Worked);
        ds->SetValue(QStringLiteral("BreakTime"), p.Break);
        // The pair's number travels in the remark, which is how ExpectOTResult checks the pair a
        // result row came from: a row ending in (2) must carry "OT Remark 2".
        ds->SetValue(QStringLiteral("Remark"), QStringLiteral("OT Remark %1").arg(p.Pair));
    }
    return ds;
}

IMemDataSetPtr OTResult()
{
    auto ds = TMemDataSet::New(QStringLiteral("TransDS"));
    ds->AddFields({Def("StartTime", TFieldType::DateTime), Def("EndTime", TFieldType::DateTime),
        Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer), Def("AdjAllowable", TFieldType::Integer),
        Def("BreakTime", TFieldType::Integer), Def("IsOT", TFieldType::Integer), Def("Remark", TFieldType::String, 100),
        Def("PICode", TFieldType::String, 20)});
    return ds;
}

void ExpectOTResult(const IMemDataSetPtr& result, const TOTSection& section, const TOTCase& c)
{
    // A failed ASSERT leaves only this function, and the calling test goes on. Both counts are
    // checked before the loop, so that it never steps past the last record; the second catches a
    // case whose stated count differs from the rows it lists.
    ASSERT_EQ(result->RecordCount(), c.Count) << c.Line.toStdString();
    ASSERT_EQ(int(c.Rows.size()), c.Count) << "the case lists " << c.Rows.size() << " rows";
    result->First();
    // Rows are compared by position, so a rule that writes the right rows in another order fails.
    // EXPECT lets the remaining rows be checked after a difference.
    for (const TOTRow& r : c.Rows) {
        SCOPED_TRACE(QStringLiteral("row %1-%2").arg(r.Start, r.End).toStdString());
        EXPECT_EQ(result->FieldByName(QStringLiteral("StartTime"))->AsDateTime(), ClockTime(section.Day, r.Start));
        EXPECT_EQ(result->FieldByName(QStringLiteral("EndTime"))->AsDateTime(), ClockTime(section.Day, r.End));
        EXPECT_EQ(result->FieldByName(QStringLiteral("Duration"))->AsInteger(), r.Duration);
        EXPECT_EQ(result->FieldByName(QStringLiteral("Allowable"))->AsInteger(), r.Allowable);
        EXPECT_EQ(result->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger(), r.Allowable);
        EXPECT_EQ(result->FieldByName(QStringLiteral("BreakTime"))->AsInteger(), r.Break);
        EXPECT_EQ(result->FieldByName(QStringLiteral("Remark"))->AsString(), QStringLiteral("OT Remark %1").arg(r.Pair));
        EXPECT_EQ(result->FieldByName(QStringLiteral("PICode"))->AsString(), r.Code);
        result->Next();
    }
}

void AddAttendanceRow(const IMemDataSetPtr& ds, TDateTime day, const QString& text)
{
    static const QHash<QString, int> types = {{QStringLiteral("OT"), 1}, {QStringLiteral("LI"), 2},
        {QStringLiteral("EO"), 3}, {QStringLiteral("AB"), 4}, {QStringLiteral("TO"), 6}};
    const QStringList p = text.split(u' ');
    // value(1) gives an empty string when there is no second part, so a short text reaches the
    // check below, where the size is tested before p[0] is read.
    const QStringList t = p.value(1).split(u'-');
    if (p.size() != 3 || t.size() != 2 || !types.contains(p[0]))
        throw Exception(QStringLiteral("malformed attendance row: ") + text);
    const int minutes = p[2].toInt();
    ds->Append();
    ds->SetValue(QStringLiteral("TransDate"), day);
    // ClockTime's limit applies here too: a row starting at 01:00 is placed on the day after
    // TransDate.
    ds->SetValue(QStringLiteral("StartTime"), ClockTime(day, t[0]));
    ds->SetValue(QStringLiteral("EndTime"), ClockTime(day, t[1]));
    ds->SetValue(QStringLiteral("Duration"), minutes);
    ds->SetValue(QStringLiteral("Allowable"), minutes);
    ds->SetValue(QStringLiteral("AdjAllowable"), minutes);
    ds->SetValue(QStringLiteral("TransType"), types.value(p[0]));
    ds->SetValue(QStringLiteral("Remark"), QString());
}

std::vector<int> AdjAllowable(const IMemDataSetPtr& ds)
{
    std::vector<int> r;
    // The loop moves the dataset's own cursor and leaves it at the end, so a caller must position
    // it again before reading a current row.
    for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(ds->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger());
    return r;
}

} // namespace TARulesTesting
