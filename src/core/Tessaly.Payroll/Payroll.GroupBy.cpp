/*
 * Turns a delimited text into a list of group names and lets that list shape a select. SetItems
 * parses the text and may add an item; Select and GroupBy then ask Contains about the group they
 * are given. Splitting uses the delimiter in force at that moment, so it must be set before
 * SetItems.
 */
#include "Payroll.GroupBy.h"

namespace {

// Empty items are dropped: A,,B gives A and B. Text straight after a closing quote joins the item,
// so "A B"C gives A BC, and a quote that is never closed runs to the end.
QStringList SplitGroupItems(const QString& text, QChar delimiter)
{
    QStringList items;
    int i = 0;
    const int n = text.size();
    auto isSeparator = [&](QChar c) { return c == delimiter || c.isSpace(); };
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        } else {
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        }
        if (!item.isEmpty())
            items << item;
        while (i < n && text.at(i).isSpace())
            ++i;
        // A pass that starts on a delimiter yields an empty item, and this step is what moves the
        // scan on.
        if (i < n && text.at(i) == delimiter)
            ++i;
    }
    return items;
}

} // namespace

void TGroupBy::SetItems(const QString& text)
{
    FItems = SplitGroupItems(text, FDelimiter);
    if (Contains(QStringLiteral("Employee")))
        return;
    // The first Name gets the companion: Name,Branch becomes Name, Employee, Branch.
    for (qsizetype i = 0; i < FItems.size(); ++i)
        if (FItems.at(i).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
            FItems.insert(i + 1, QStringLiteral("Employee"));
            return;
        }
}

QString TGroupBy::GetItems() const
{
    QStringList out;
    for (const QString& item : FItems) {
        const bool quote = item.isEmpty() || item.contains(FDelimiter) || item.contains(u'"')
            || std::any_of(item.begin(), item.end(), [](QChar c) { return c.isSpace(); });
        // Blanks separate items too, so an item holding one is quoted to read back whole: Cost "A"
        // is written as "Cost ""A""".
        if (quote) {
            QString q = item;
            q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out << u'"' + q + u'"';
        } else {
            out << item;
        }
    }
    return out.join(FDelimiter);
}

bool TGroupBy::Contains(const QString& value) const
{
    return FItems.contains(value, Qt::CaseInsensitive);
}

TPayroll_SQL_GroupBy& TPayroll_SQL_GroupBy::Select(const QString& groupName, const QString& columnName)
{
    // A chosen column is added without an alias, so columnName must itself yield the group's name
    // for the dataset to keep the same columns.
    if (FGroupBy.Contains(groupName))
        FSQL.AddField(columnName);
    else
        FSQL.AddField(QStringLiteral("NULL"), groupName);
    return *this;
}

TPayroll_SQL_GroupBy& TPayroll_SQL_GroupBy::GroupBy(const QString& groupName, const QString& columnName)
{
    if (FGroupBy.Contains(groupName))
        FSQL.AddGroupBy(columnName);
    return *this;
}
