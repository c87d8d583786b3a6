#pragma once
// A grid's rows arranged in groups: by one column, or nested by several, in
// the order given. Each group row names the column and the value it shares
// and counts its rows; under a column whose footer sums, it shows the sum of
// its own rows (exactly, in the column's format). The group-by box above the
// rows says what the rows are grouped by. The arrangement is read from the
// model's rows in the model's order and read again when they change.

#include <QtWidgets/QWidget>
#include <vector>

#include "Grid.Model.h"

class QLabel;
class QStandardItemModel;
class QTreeView;

class TGridGroupView : public QWidget {
    Q_OBJECT
public:
    explicit TGridGroupView(QWidget* parent = nullptr);
    ~TGridGroupView() override;

    // The model is not owned.
    void SetModel(TGridModel* model);
    // The columns grouped by, outermost first (none: plain rows).
    void SetGroupColumns(std::vector<int> columns);
    const std::vector<int>& GroupColumns() const { return FGroups; }
    void SetGroupByBoxVisible(bool visible);

    QTreeView* Tree() const { return FTree; }
    QLabel* GroupByBox() const { return FBox; }
    // The arrangement as text: a line per group and per row, indented by
    // depth (cells separated by " | "), for tests.
    QString ArrangementText() const;

private:
    void Rebuild();
    TGridModel* FModel = nullptr;
    std::vector<int> FGroups;
    QLabel* FBox = nullptr;
    QTreeView* FTree = nullptr;
    QStandardItemModel* FItems = nullptr;
};
