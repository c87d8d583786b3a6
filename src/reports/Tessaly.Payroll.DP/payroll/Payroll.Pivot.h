#pragma once
// The in-memory cross tables of the summaries: rows are groups (the values
// of the grouping fields, in the order first met), columns are pay items
// (type and code), cells the sums of what reached them. The layouts that
// print them have a fixed number of columns; what does not fit is dropped
// from the table and named in a warning, never lost without a word.
//
// Kept apart from the data processors so that the caps can be tried with
// more items than a test company holds.

#include <map>
#include <set>
#include <vector>

#include <QtCore/QStringList>

#include "Bcd.h"
#include "Currency.h"

struct TPivotColumn {
    QString PIType;
    QString PICode;
    bool operator<(const TPivotColumn& o) const { return PIType != o.PIType ? PIType < o.PIType : PICode < o.PICode; }
    bool operator==(const TPivotColumn& o) const = default;
    // "AL/MEAL", or the type alone for an item without a code.
    QString Text() const;
};

// Sums of one kind of value (Currency for amounts, TBcd for work units).
template <class TValue>
class TPivotTable {
public:
    // The group of the key (appended when new).
    int Group(const QStringList& key)
    {
        const auto [it, added] = FGroupIndex.emplace(key.join(u'\x1f'), int(FGroups.size()));
        if (added)
            FGroups.push_back(key);
        return it->second;
    }
    void Add(int group, const TPivotColumn& column, const TValue& value)
    {
        if (FColumnSet.insert(column).second)
            FColumns.push_back(column);
        auto [it, added] = FCells[group].emplace(column, value);
        if (!added)
            it->second = it->second + value;
    }
    const std::vector<QStringList>& Groups() const { return FGroups; }
    // The columns in the order first met.
    const std::vector<TPivotColumn>& Columns() const { return FColumns; }
    // The cell's sum, or nothing when no value reached it.
    const TValue* Cell(int group, const TPivotColumn& column) const
    {
        const auto g = FCells.find(group);
        if (g == FCells.end())
            return nullptr;
        const auto c = g->second.find(column);
        return c == g->second.end() ? nullptr : &c->second;
    }

private:
    std::map<QString, int> FGroupIndex;
    std::vector<QStringList> FGroups;
    std::vector<TPivotColumn> FColumns;
    std::set<TPivotColumn> FColumnSet;
    std::map<int, std::map<TPivotColumn, TValue>> FCells;
};

// The columns that fit: the first `cap` of the sorted list; the rest go to
// dropped.
std::vector<TPivotColumn> CapPivotColumns(std::vector<TPivotColumn> sorted, int cap, std::vector<TPivotColumn>* dropped);

// The warning a capped layout publishes: empty when nothing was dropped,
// else "<n> <what> do not fit the <cap> columns and are not shown: a, b, ...".
QString PivotCapWarning(const QStringList& dropped, int cap, const QString& what);
QStringList PivotColumnTexts(const std::vector<TPivotColumn>& columns);

// The order of the payroll summary's item types and the class of each for
// the totals it recomputes; 0 for a type it does not know.
int PayrollSummaryPISeq(const QString& piType);
// Sorted by PISeq, then by code.
void SortPayrollSummaryColumns(std::vector<TPivotColumn>& columns);

// The work-unit summary's order: WA, AL, OT, CO, DE, then the code in the
// running locale's order (with its case).
void SortWorkUnitColumns(std::vector<TPivotColumn>& columns);

// The tax-deduction items of the opening-balance layout: columns C7 to C30
// hold at most 24 of them, in the year's order.
struct TOpeningItem {
    QString Id;
    QString Alias;
};
struct TOpeningItemColumns {
    std::vector<TOpeningItem> Shown;
    QStringList Dropped;
};
TOpeningItemColumns OpeningItemColumns(const std::vector<TOpeningItem>& items, int room = 24);
