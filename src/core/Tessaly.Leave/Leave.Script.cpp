/*
 * Provides the text handling shared by the script generators: line splitting and joining,
 * stamping, checking a stamp, and the name=value list. Stamp and TScriptMD5Checker::IsMatch must
 * agree on which characters are hashed; one trims the joined lines, the other cuts from "(*" to
 * the closing "end", and both pass the result to MD5.
 */
#include "Leave.Script.h"

#include <QtCore/QCryptographicHash>

#include "Bcd.h"

bool TScriptMD5Checker::IsMatch(const QString& script)
{
    // The hashed body runs from the first "(*" through the first "end." that
    // follows it with at least one character between; a script without "end."
    // (a policy, which is a unit) runs through its last "end;" instead.
    const qsizetype start = script.indexOf(QLatin1String("(*"));
    if (start < 0)
        return false;
    qsizetype end = -1;
    // The offset of 3 skips the two characters of "(*" and one more; in a generated script that
    // one belongs to the line break.
    const qsizetype dot = script.indexOf(QLatin1String("end."), start + 3);
    if (dot >= 0)
        end = dot + 4;
    else {
        const qsizetype semi = script.lastIndexOf(QLatin1String("end;"));
        if (semi >= start + 3)
            end = semi + 4;
    }
    if (end < 0)
        return false;

    // The stamp: the last 32 characters, after one final line break.
    QStringView text(script);
    // Just one break is removed. After a second one the last 32 characters would include a line
    // break, and the digit test below refuses them.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.size() < 32)
        return false;
    const QStringView stamp = text.right(32);
    for (QChar c : stamp)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return stamp == LeaveScript::MD5(script.mid(start, end - start));
}

namespace LeaveScript {

// Cuts every character up to code 32, so a no-break space stays.
QString Trim(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

QString JoinLines(const QStringList& lines)
{
    QString r;
    for (const QString& l : lines) {
        r += l;
        r += QLatin1String("\r\n");
    }
    return r;
}

// "a\n\nb\n" gives "a", an empty line and "b"; an empty text gives no lines at all.
QStringList SplitLines(const QString& text)
{
    QStringList r;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && text.at(j) != u'\r' && text.at(j) != u'\n')
            ++j;
        r << text.mid(i, j - i);
        if (j < n && text.at(j) == u'\r' && j + 1 < n && text.at(j + 1) == u'\n')
            j += 2;
        else if (j < n)
            ++j;
        i = j;
    }
    return r;
}

QString MD5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The lines must start with "(*" and, blank lines aside, finish with the closing "end." or "end;".
// Only then does the trimmed text hashed here equal the body that IsMatch cuts out.
QString Stamp(const QStringList& lines, const QString& stampPrefix)
{
    QStringList all = lines;
    all << stampPrefix + MD5(Trim(JoinLines(lines)));
    return JoinLines(all);
}

QString ParamsText(const QString& script)
{
    const qsizetype start = script.indexOf(QLatin1String("(*"));
    if (start < 0)
        return QString();
    const qsizetype end = script.indexOf(QLatin1String("*)"), start + 3);
    if (end < 0)
        return QString();
    return Trim(script.mid(start + 2, end - start - 2));
}

// "true" in any case and a number other than zero, such as "1" or "-1", read as true.
bool ReadBool(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    TBcd number;
    return TBcd::TryParse(text, number) && !number.IsZero();
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace LeaveScript

TScriptParamList::TScriptParamList(std::vector<std::pair<QString, QString>> defaults, const QString& params)
    : FItems(std::move(defaults))
{
    // Sized from FItems because defaults has been moved from by now.
    std::vector<bool> given(FItems.size(), false);
    for (const QString& line : LeaveScript::SplitLines(params)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        // The split is at the first "=", so a value may contain more of them. The name is compared
        // untrimmed: "Wages =True" sets nothing.
        const int i = IndexOf(line.left(eq));
        // The first line of a name counts, as a name=value list reads it.
        if (i >= 0 && !given[i]) {
            FItems[i].second = line.mid(eq + 1);
            given[i] = true;
        }
    }
}

int TScriptParamList::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString TScriptParamList::Value(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? QString() : FItems[i].second;
}

// An unknown name is ignored, so the list never grows beyond its defaults.
void TScriptParamList::SetValue(const QString& name, const QString& value)
{
    const int i = IndexOf(name);
    if (i >= 0)
        FItems[i].second = value;
}

// Names appear in the defaults' spelling and order, so equal values give equal text and hence
// equal stamps.
QString TScriptParamList::Text() const
{
    QStringList lines;
    for (const auto& [name, value] : FItems)
        lines << name + u'=' + value;
    return LeaveScript::Trim(lines.join(QLatin1String("\r\n")));
}
