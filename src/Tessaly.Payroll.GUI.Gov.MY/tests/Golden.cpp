/*
 * Reads the expected bytes of a fixture and compares them with a writer's output, reporting the
 * first difference by record and column.
 */
#include "Golden.h"

#include <QtCore/QFile>

QByteArray ReadGolden(const QString& name)
{
    QFile f(QStringLiteral(TESSALY_GOLDEN_DIR "/") + name);
    // Opened without text mode, so CR LF stays as stored and counts in the comparison.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("golden file missing: " + name.toStdString());
    return f.readAll();
}

::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    // For "ab\r\ncd" against "ab\r\ncx" the first difference is byte 5, the last break before it
    // is at 2 and the line starts at 4, giving record 2, column 2.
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
    // Data ending in CR LF yields an empty last record.
    QList<QByteArray> r = data.split('\n');
    for (auto& line : r)
        if (line.endsWith('\r'))
            line.chop(1);
    return r;
}
