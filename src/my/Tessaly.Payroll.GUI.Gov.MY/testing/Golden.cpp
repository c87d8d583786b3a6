/*
 * Helps tests compare what a writer gave with stored fixtures. Files are read and written as raw
 * bytes, so line ends and code page take part in the comparison. SameBytes explains a mismatch by
 * place, Records and WithoutWarnings take a text file or a status apart, and CellDump turns a
 * workbook into sorted text that can be compared like any other fixture.
 */
#include "Golden.h"

#include <QtCore/QFile>
#include <algorithm>

#include "Export.Text.h"
#include "Export.XlsxReader.h"

QByteArray ReadGolden(const QString& name)
{
    QFile f(QStringLiteral(TESSALY_GOLDEN_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("golden file missing: " + name.toStdString());
    return f.readAll();
}

QString WithoutWarnings(const QString& status, QStringList& warned)
{
    // For "[Ali]: Warning: x" the mark is found at 4, so the 3 characters after the bracket,
    // "Ali", go to warned. The list is added to, not cleared, and an employee with two warning
    // lines appears twice.
    QStringList kept;
    for (const QString& line : status.split(QStringLiteral("\r\n"))) {
        const qsizetype at = line.indexOf(QStringLiteral("]: Warning: "));
        if (line.startsWith(u'[') && at > 0)
            warned << line.mid(1, at - 1);
        else
            kept << line;
    }
    return kept.join(QStringLiteral("\r\n"));
}

bool BeyondCodePage(const QString& text)
{
    // A letter the code page lacks does not survive the trip to bytes and back, so the texts
    // differ.
    return ExportText::FromAnsi(ExportText::ToAnsi(text)) != text;
}

bool WriteGoldenIfAsked(const QString& name, const QByteArray& data)
{
    if (qgetenv("TESSALY_WRITE_GOLDEN") != "1")
        return false;
    QFile f(QStringLiteral(TESSALY_GOLDEN_DIR "/") + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("golden file not writable: " + name.toStdString());
    f.write(data);
    return true;
}

::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // Where one side is the start of the other, i stops at the shorter size and that side is
    // quoted as empty. For "AB\r\nCD" against "AB\r\nCX", i is 5 and the line starts at 4, which
    // gives record 2, column 2.
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    const qsizetype lineBreak = i > 0 ? expected.left(i).lastIndexOf("\r\n") : -1;
    const qsizetype lineStart = lineBreak < 0 ? 0 : lineBreak + 2;
    const qsizetype record = expected.left(i).count("\r\n") + 1;
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << "; first difference at byte " << i << " (record " << record << ", column "
                                         << (i - lineStart + 1) << "): expected \"" << expected.mid(i, 20).toStdString()
                                         << "\", got \"" << actual.mid(i, 20).toStdString() << "\"";
}

QList<QByteArray> Records(const QByteArray& data)
{
    // Data that ends with a line break yields one more, empty record at the end; callers that walk
    // the list must expect it.
    QList<QByteArray> r = data.split('\n');
    for (auto& line : r)
        if (line.endsWith('\r'))
            line.chop(1);
    return r;
}

namespace {

// "AB12" as (row 12, column 28) for ordering.
std::pair<int, int> Position(const QString& ref)
{
    int col = 0;
    int i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        col = col * 26 + (ref[i].unicode() - u'A' + 1);
    return { ref.mid(i).toInt(), col };
}

QString ColumnName(int col)
{
    // Takes a column counted from 0, while Position counts from 1: 27 becomes 28, which gives "B",
    // then "A" in front, so "AB".
    QString name;
    for (++col; col > 0; col = (col - 1) / 26)
        name.prepend(QChar(u'A' + (col - 1) % 26));
    return name;
}

} // namespace

QByteArray CellDump(const QByteArray& xlsx)
{
    const TXlsxReader x(xlsx);
    QString out;
    const QStringList names = x.SheetNames();
    for (int s = 0; s < names.size(); ++s) {
        out += QStringLiteral("[%1]%2\n").arg(names[s], s == x.ActiveSheet() ? QStringLiteral(" active") : QString());
        for (const QString& m : x.Merges(s))
            out += QStringLiteral("merge %1\n").arg(m);
        // Only the first 64 columns, A to BL, are looked at; cells have no such limit.
        for (int col = 0; col < 64; ++col)
            if (const auto c = x.Column(s, col))
                out += QStringLiteral("column %1 %2px %3\n").arg(ColumnName(col)).arg(c->WidthPixels).arg(c->HorzAlign);
        std::vector<std::pair<QString, TXlsxReader::TCell>> cells(x.Cells(s).begin(), x.Cells(s).end());
        // Sorting by the reference's text would put "A10" before "B2"; by position, row 2 comes
        // first.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return Position(a.first) < Position(b.first); });
        for (const auto& [ref, c] : cells) {
            QString value = c.Formula.isEmpty() ? c.Value : QStringLiteral("=") + c.Formula;
            value.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
            // One arg call with all five texts fills the places in a single pass, so a "%1" inside
            // a cell's value stays as it is.
            out += QStringLiteral("%1 %2 %3 %4|%5\n").arg(ref, c.Type, c.NumberFormat, c.HorzAlign, value);
        }
    }
    return out.toUtf8();
}
