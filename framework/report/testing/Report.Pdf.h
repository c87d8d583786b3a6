#pragma once
// Reading a PDF back with the poppler tools, as a user's viewer would.

#include <QtCore/QProcess>
#include <QtCore/QRectF>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <vector>

namespace ReportPdf {
// The tool's standard output; an empty text when it cannot run.
inline QString Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline QString Text(const QString& path)
{
    return Tool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
}
// One page's text (from 1), laid out as printed.
inline QString PageText(const QString& path, int page)
{
    const QString n = QString::number(page);
    return Tool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-") });
}
// One page's words (from 1) as pdftotext boxes them, in points from the
// page's top left corner, in the order it reads them.
struct TWord {
    QString Text;
    QRectF Box;
};
inline std::vector<TWord> Words(const QString& path, int page)
{
    const QString n = QString::number(page);
    const QString xml = Tool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-") });
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TWord> words;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const qreal x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble(), x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        words.push_back({ m.captured(5), QRectF(QPointF(x1, y1), QPointF(x2, y2)) });
    }
    return words;
}
inline QString Info(const QString& path)
{
    return Tool(QStringLiteral("pdfinfo"), { path });
}
// The number of pages pdfinfo counts; -1 when unreadable.
inline int Pages(const QString& path)
{
    for (const QString& line : Info(path).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}
// One page drawn to the PNG file of the base name (".png" added), as a
// user would see it printed; false when the tool cannot run.
inline bool PagePng(const QString& path, int page, const QString& pngBase, int dpi = 80)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
        QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"), path, pngBase });
    return p.waitForFinished(120000) && p.exitCode() == 0;
}
// The rows of pdffonts after its two heading lines.
inline QStringList Fonts(const QString& path)
{
    QStringList rows = Tool(QStringLiteral("pdffonts"), { path }).split(u'\n', Qt::SkipEmptyParts);
    return rows.mid(2);
}
} // namespace ReportPdf
