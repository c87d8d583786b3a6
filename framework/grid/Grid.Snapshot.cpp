/*
 * Writes a grid out as lines of text, reading cells through the model's roles and taking column
 * order and visibility from the table's header. One list of columns drives the titles, rows and
 * footer, so their parts line up.
 */
#include "Grid.Snapshot.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableView>

#include "Grid.View.h"

QString GridSnapshotText(const TGridView& grid)
{
    const TGridModel* model = grid.Model();
    if (!model)
        return QStringLiteral("(no model)\n");
    const QHeaderView* header = grid.Table()->horizontalHeader();
    std::vector<int> columns; // visible, in the order shown
    for (int v = 0; v < header->count(); ++v) {
        // Walks visual positions and maps each to its model column: with column 2 dragged in front
        // of 0 and column 1 hidden, the list is 2, 0.
        const int c = header->logicalIndex(v);
        if (!header->isSectionHidden(c))
            columns.push_back(c);
    }
    auto line = [&](const std::function<QString(int)>& cell) {
        QStringList parts;
        for (int c : columns)
            parts << cell(c);
        return parts.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    };
    QString out = line([&](int c) { return model->Column(c).Title(); });
    for (int r = 0; r < model->RowCount(); ++r)
        out += line([&](int c) {
            const QModelIndex i = model->index(r, c);
            const QVariant check = i.data(Qt::CheckStateRole);
            // A cell without a check state answers an invalid variant and falls through to its
            // display text.
            if (check.isValid())
                return check.toInt() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
            return i.data(Qt::DisplayRole).toString();
        });
    if (grid.FooterVisible())
        out += QStringLiteral("footer: ") + line([&](int c) { return model->FooterText(c); });
    // isHidden tests the chooser's own flag, so an open chooser is written even when its window is
    // not on screen.
    if (const QListWidget* chooser = grid.ColumnChooser(); chooser && !chooser->isHidden()) {
        out += QStringLiteral("column chooser:\n");
        for (int i = 0; i < chooser->count(); ++i) {
            const auto* item = chooser->item(i);
            out += QStringLiteral("  %1 %2%3\n").arg(item->checkState() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"), item->text(), item->flags() & Qt::ItemIsEnabled ? QString() : QStringLiteral(" (fixed)"));
        }
    }
    return out;
}
