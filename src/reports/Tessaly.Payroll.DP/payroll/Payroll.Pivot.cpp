/*
 * Orders the columns of the summaries' cross tables and fits them to a fixed width. A caller sorts
 * first, since the cap keeps the front of the list and hands back the tail; that tail, turned into
 * texts, feeds the warning. Nothing here keeps state between calls, so the call order is the
 * caller's to keep.
 */
#include "Payroll.Pivot.h"

#include <algorithm>

#include <QtCore/QCollator>

namespace {

struct TSummarySeq {
    const char* PIType;
    int Seq;
};
constexpr TSummarySeq kSummarySeq[] = { { "WA", 1 }, { "AL", 2 }, { "OT", 3 }, { "CO", 4 }, { "CL", 5 }, { "DT", 6 }, { "BO", 7 }, { "PL", 8 },
    { "CP", 9 }, { "AA", 10 }, { "GP", 11 }, { "LO", 101 }, { "DE", 102 }, { "TP", 103 }, { "UL", 104 }, { "AD", 105 }, { "EE", 106 },
    { "SE", 107 }, { "IE", 108 }, { "PC", 109 }, { "PA", 110 }, { "PB", 111 }, { "PD", 112 }, { "GD", 113 }, { "GN", 201 }, { "AJ", 202 },
    { "NP", 203 }, { "TB", 301 }, { "TD", 302 }, { "TX", 303 }, { "ZA", 304 }, { "ER", 305 }, { "SR", 306 }, { "IR", 307 }, { "WH", 308 },
    { "HR", 309 } };

// The place in the list is the sort rank, so reordering the list reorders the printed columns.
int WorkUnitTypeOrder(const QString& piType)
{
    static const QStringList order { "WA", "AL", "OT", "CO", "DE" };
    const int i = int(order.indexOf(piType));
    // The select reads only these five kinds.
    Q_ASSERT(i >= 0);
    return i;
}

} // namespace

QString TPivotColumn::Text() const
{
    return PICode.isEmpty() ? PIType : PIType + u'/' + PICode;
}

std::vector<TPivotColumn> CapPivotColumns(std::vector<TPivotColumn> sorted, int cap, std::vector<TPivotColumn>* dropped)
{
    if (int(sorted.size()) > cap) {
        // The tail is copied out before the resize destroys it: with five columns and a cap of 3,
        // the last two go to dropped. A null dropped discards them.
        if (dropped)
            dropped->assign(sorted.begin() + cap, sorted.end());
        sorted.resize(size_t(cap));
    } else if (dropped) {
        // Clears what an earlier call may have left, so that no stale names reach a warning.
        dropped->clear();
    }
    return sorted;
}

QStringList PivotColumnTexts(const std::vector<TPivotColumn>& columns)
{
    QStringList texts;
    for (const auto& c : columns)
        texts << c.Text();
    return texts;
}

QString PivotCapWarning(const QStringList& dropped, int cap, const QString& what)
{
    if (dropped.isEmpty())
        return QString();
    // The names are filled in last, so a percent sign in an item code is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2 do not fit the %3 columns and are not shown: %4").arg(dropped.size()).arg(what).arg(cap).arg(dropped.join(QStringLiteral(", ")));
}

int PayrollSummaryPISeq(const QString& piType)
{
    for (const auto& s : kSummarySeq)
        if (piType == QLatin1String(s.PIType))
            return s.Seq;
    // Being below every listed number, 0 sorts an unknown type ahead of "WA".
    return 0;
}

void SortPayrollSummaryColumns(std::vector<TPivotColumn>& columns)
{
    std::stable_sort(columns.begin(), columns.end(), [](const TPivotColumn& a, const TPivotColumn& b) {
        const int sa = PayrollSummaryPISeq(a.PIType), sb = PayrollSummaryPISeq(b.PIType);
        return sa != sb ? sa < sb : a.PICode < b.PICode;
    });
}

void SortWorkUnitColumns(std::vector<TPivotColumn>& columns)
{
    // Codes compare by locale here, unlike the plain QString comparison of the payroll summary's
    // sort.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(columns.begin(), columns.end(), [&](const TPivotColumn& a, const TPivotColumn& b) {
        const int ta = WorkUnitTypeOrder(a.PIType), tb = WorkUnitTypeOrder(b.PIType);
        return ta != tb ? ta < tb : collator.compare(a.PICode, b.PICode) < 0;
    });
}

TOpeningItemColumns OpeningItemColumns(const std::vector<TOpeningItem>& items, int room)
{
    TOpeningItemColumns r;
    for (const auto& item : items) {
        // Order is kept: 26 items with room for 24 leave the last two Ids in Dropped.
        if (int(r.Shown.size()) < room)
            r.Shown.push_back(item);
        else
            r.Dropped << item.Id;
    }
    return r;
}

std::vector<int> PivotGroupFields(const QStringList& groups)
{
    std::vector<int> fields;
    // Walking the table rather than the request fixes the order and ignores repeats and unknown
    // names: "Branch", "Employee" gives 0, 2.
    for (int k = 0; k < int(std::size(kPivotGroups)); ++k)
        if (groups.contains(QLatin1String(kPivotGroups[k].first)))
            fields.push_back(k);
    return fields;
}
