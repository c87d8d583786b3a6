#pragma once
// What the government forms' benchmarks do to a data form: paint it
// offscreen and scroll its grid to the last row, so that every row the end
// shows is formatted once. Beside it, the floor of that painting: a plain
// Qt table of the texts the form's grid shows, in a window of the same
// size, painted and scrolled the same way (what Qt costs whatever the form
// does).

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "Bench.Measure.h"
#include "Contrib.Forms.h"
#include "DP.Base.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"

inline void ContribBenchPaint(TContribDF& form)
{
    TOffscreenKit::Capture(&form);
    QTableView* table = form.Grid()->Table();
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    table->viewport()->repaint();
    TOffscreenKit::ProcessEvents();
}

// The texts of the columns a grid shows, read once, with their captions and
// alignment.
class TContribBenchPlainModel final : public QAbstractTableModel {
public:
    explicit TContribBenchPlainModel(const TGridModel& grid)
    {
        for (int c = 0; c < grid.columnCount(); ++c)
            if (grid.Column(c).Visible)
                FColumns.push_back(c);
        for (int c : FColumns) {
            FCaptions.push_back(grid.headerData(c, Qt::Horizontal).toString());
            FAlign.push_back(grid.data(grid.index(0, c), Qt::TextAlignmentRole));
        }
        FTexts.resize(size_t(grid.RowCount()));
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c : FColumns)
                FTexts[size_t(r)].push_back(grid.DisplayText(r, c));
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(FTexts.size()); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(FColumns.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return FTexts[size_t(index.row())][size_t(index.column())];
        if (role == Qt::TextAlignmentRole)
            return FAlign[size_t(index.column())];
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return FCaptions[size_t(section)];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<int> FColumns;
    std::vector<QString> FCaptions;
    std::vector<QVariant> FAlign;
    std::vector<std::vector<QString>> FTexts;
};

inline void ContribBenchPlainPaint(TContribBenchPlainModel& model)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QTableView(&window);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setModel(&model);
    layout->addWidget(table);
    TOffscreenKit::Capture(&window);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    table->viewport()->repaint();
    TOffscreenKit::ProcessEvents();
}

// A data form's goal: the form (given its datasets and painted) against a
// plain Qt table of the texts its grid shows, painted the same way, at most
// twice; and, without a goal, the plain table against the read, what Qt's
// painting alone costs beside it.
template <class TForm>
void ContribBenchFloor(const char* what, int size, int rounds, const IDataProcessorPtr& dp, const std::function<void()>& read)
{
    TForm form;
    form.Visit_DataProcessor(dp);
    TContribBenchPlainModel plain(*form.Model());
    const TBenchRounds against = BenchInterleaved(
        rounds,
        [&] {
            TForm shown;
            shown.Visit_DataProcessor(dp);
            ContribBenchPaint(shown);
        },
        [&] { ContribBenchPlainPaint(plain); });
    std::printf("%s against a plain Qt table of its texts: ratio median %.2f (%.2f .. %.2f); %.3f s against %.3f s (goal 2)\n", what,
        against.Ratios[against.Ratios.size() / 2], against.Ratios.front(), against.Ratios.back(), BenchMedian(against.Processor),
        BenchMedian(against.Direct));
    BenchResult(std::string(what) + " painted, against a plain Qt table of its texts", size, against.Ratios, 2);
    const TBenchRounds bare = BenchInterleaved(rounds, [&] { ContribBenchPlainPaint(plain); }, read);
    std::printf("the plain Qt table against the reference read (the floor of the form's ratio): ratio median %.2f (%.2f .. %.2f); %.3f s against %.3f s\n",
        bare.Ratios[bare.Ratios.size() / 2], bare.Ratios.front(), bare.Ratios.back(), BenchMedian(bare.Processor), BenchMedian(bare.Direct));
    BenchResult(std::string("plain Qt table of the ") + what + " texts painted, against the reference read", size, bare.Ratios, 0);
}
