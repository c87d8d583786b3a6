#pragma once
// The in-memory cross tables of the summaries: rows are groups (the values
// of the grouping fields, in the order first met), columns are pay items
// (type and code), cells the sums of what reached them. The layouts that
// print them have a fixed number of columns; what does not fit is dropped
// from the table and named in a warning, never lost without a word.
//
// Kept apart from the data processors so that the caps can be tried with
// more items than a test company holds.

#include <algorithm>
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
        const auto [id, added] = FColumnIds.emplace(column, int(FColumns.size()));
        if (added)
            FColumns.push_back(column);
        if (size_t(group) >= FCells.size())
            FCells.resize(size_t(group) + 1);
        auto& cells = FCells[size_t(group)];
        const auto at = std::lower_bound(cells.begin(), cells.end(), id->second, [](const auto& cell, int c) { return cell.first < c; });
        if (at != cells.end() && at->first == id->second)
            at->second = at->second + value;
        else
            cells.insert(at, { id->second, value });
    }
    const std::vector<QStringList>& Groups() const { return FGroups; }
    // The columns in the order first met.
    const std::vector<TPivotColumn>& Columns() const { return FColumns; }
    // The cells a group holds: the column's place in Columns() and its sum,
    // in column order.
    const std::vector<std::pair<int, TValue>>& Cells(int group) const
    {
        static const std::vector<std::pair<int, TValue>> none;
        return size_t(group) < FCells.size() ? FCells[size_t(group)] : none;
    }
    // For each column of Columns(), its place among shown, or -1 when it is
    // not shown (what a cap dropped).
    std::vector<int> Places(const std::vector<TPivotColumn>& shown) const
    {
        std::vector<int> places(FColumns.size(), -1);
        for (int c = 0; c < int(shown.size()); ++c)
            if (const auto id = FColumnIds.find(shown[size_t(c)]); id != FColumnIds.end())
                places[size_t(id->second)] = c;
        return places;
    }
    // The cell's sum, or nothing when no value reached it.
    const TValue* Cell(int group, const TPivotColumn& column) const
    {
        const auto id = FColumnIds.find(column);
        if (id == FColumnIds.end())
            return nullptr;
        const auto& cells = Cells(group);
        const auto at = std::lower_bound(cells.begin(), cells.end(), id->second, [](const auto& cell, int c) { return cell.first < c; });
        return at != cells.end() && at->first == id->second ? &at->second : nullptr;
    }

private:
    std::map<QString, int> FGroupIndex;
    std::vector<QStringList> FGroups;
    std::vector<TPivotColumn> FColumns;
    std::map<TPivotColumn, int> FColumnIds;
    // Per group: only the cells a value reached, by column id (a summary of
    // every employee holds a few dozen of its hundreds of columns a row).
    std::vector<std::vector<std::pair<int, TValue>>> FCells;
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

// The summaries' grouping fields and the column each reads (A the line, D
// the employee table), in the order of Main's first fields.
inline constexpr std::pair<const char*, const char*> kPivotGroups[] = { { "Employee", "A.Employee" }, { "Name", "D.Name" },
    { "Branch", "D.Branch" }, { "Department", "D.Department" }, { "HRGroup", "D.HRGroup" }, { "Category", "D.Category" },
    { "Project", "A.Project" }, { "Job", "A.Job" }, { "Task", "A.Task" } };
// The places in kPivotGroups of the fields grouped by, in its order: the
// order a group's values are read and set in, whatever the order asked.
std::vector<int> PivotGroupFields(const QStringList& groups);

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
