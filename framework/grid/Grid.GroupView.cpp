/*
 * Builds a tree of grouped rows out of a flat grid model and shows it under a label that names the
 * grouping. A new model, new group columns or a change signalled by the model all end in a full
 * Rebuild, which buckets the model's rows one group column at a time and copies texts, check
 * states and sums into items of its own. The tree is thus a snapshot of the last rebuild, and
 * nothing in it is written back to the grid model. ArrangementText reads the same snapshot back as
 * text.
 */
#include "Grid.GroupView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

namespace {

// The sum of a column over some rows in the column's kind, as the footer
// sums it.
TVariant GridGroupSum(const TGridModel& model, int column, const std::vector<int>& rows)
{
    // The sum runs in exact fractions, and the kinds met decide how it is returned: one Currency
    // makes it a Currency, else one TBcd makes it a TBcd, else it is a whole number. Currency
    // values of 1.25 and 2.50 give a Currency of 3.75. Nulls add nothing, so rows that are all
    // null give a whole 0.
    Exact total(0);
    bool currency = false, bcd = false;
    for (int r : rows) {
        const TVariant v = model.Value(r, column);
        if (auto c = v.Get<Currency>()) {
            total += Exact(*c);
            currency = true;
        } else if (auto b = v.Get<TBcd>()) {
            total += b->ToExact();
            bcd = true;
        } else if (!v.IsNull()) {
            total += Exact(v.AsInt64());
        }
    }
    if (currency)
        return TVariant(total.ToCurrency());
    if (bcd)
        return TVariant(TBcd::FromExact(total, 18).Normalized());
    return TVariant(total.ToInt64(TRoundingMode::TowardZero));
}

} // namespace

TGridGroupView::TGridGroupView(QWidget* parent)
    : QWidget(parent)
{
    // The label, the tree, the layout and the item model get this widget as their parent, which
    // deletes them; the destructor therefore has nothing to do.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FBox = new QLabel(this);
    FBox->setObjectName(QStringLiteral("GridGroupByBox"));
    FBox->setMargin(6);
    FBox->setAutoFillBackground(true);
    FBox->setBackgroundRole(QPalette::Mid);
    layout->addWidget(FBox);
    FTree = new QTreeView(this);
    FTree->setObjectName(QStringLiteral("GridGroupTree"));
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets the tree measure one row and use that height for all, which holds only while no row
    // needs more than one line of text.
    FTree->setUniformRowHeights(true);
    FItems = new QStandardItemModel(this);
    FTree->setModel(FItems);
    layout->addWidget(FTree, 1);
}

TGridGroupView::~TGridGroupView() = default;

void TGridGroupView::SetModel(TGridModel* model)
{
    // Without this the old model would go on rebuilding the view, and setting the same model twice
    // would rebuild it twice per change.
    if (FModel)
        disconnect(FModel, nullptr, this, nullptr);
    FModel = model;
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { Rebuild(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Rebuild(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { Rebuild(); });
        // Hiding a column is neither a reset nor a layout change, so it needs a connection of its
        // own.
        connect(model, &TGridModel::ColumnVisibilityChanged, this, [this] { Rebuild(); });
    }
    Rebuild();
}

void TGridGroupView::SetGroupColumns(std::vector<int> columns)
{
    // Kept as given, even where the model has no such column: Rebuild leaves out the indexes it
    // cannot use and takes them up once the model has them.
    FGroups = std::move(columns);
    Rebuild();
}

void TGridGroupView::SetGroupByBoxVisible(bool visible)
{
    FBox->setVisible(visible);
}

void TGridGroupView::Rebuild()
{
    // This drops the header labels along with the rows, so they are set again below on each
    // rebuild.
    FItems->clear();
    if (!FModel) {
        FBox->clear();
        return;
    }
    std::vector<int> groups;
    for (int g : FGroups)
        if (g >= 0 && g < FModel->columnCount())
            groups.push_back(g);
    QStringList boxNames;
    for (int g : groups)
        boxNames << FModel->Column(g).Title();
    FBox->setText(groups.empty() ? QStringLiteral("Not grouped") : QStringLiteral("Grouped by: ") + boxNames.join(QStringLiteral(" > ")));

    // The columns shown beside the groups: the visible ones not grouped by.
    std::vector<int> shown;
    for (int c = 0; c < FModel->columnCount(); ++c)
        if (FModel->Column(c).Visible && std::find(groups.begin(), groups.end(), c) == groups.end())
            shown.push_back(c);
    QStringList headers;
    for (int c : shown)
        headers << FModel->Column(c).Title();
    FItems->setHorizontalHeaderLabels(headers);

    // A flag's cell gets a check state and no text, which is how ArrangementText later tells the
    // two apart.
    auto rowItems = [&](int row) {
        QList<QStandardItem*> items;
        for (int c : shown) {
            auto* item = new QStandardItem;
            const QModelIndex i = FModel->index(row, c);
            const QVariant check = i.data(Qt::CheckStateRole);
            if (check.isValid()) {
                item->setCheckable(true);
                item->setCheckState(Qt::CheckState(check.toInt()));
            } else {
                item->setText(FModel->DisplayText(row, c));
            }
            item->setData(i.data(Qt::TextAlignmentRole), Qt::TextAlignmentRole);
            items << item;
        }
        return items;
    };
    // What each column's group cells need, that no head or sum is cut.
    std::vector<int> wanted(shown.size(), 0);
    QFont boldFont = FTree->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    auto want = [&](size_t column, int indent, const QString& text) {
        wanted[column] = std::max(wanted[column], indent + bold.horizontalAdvance(text) + 16);
    };
    // Groups in the order their first row comes, nested by the next column.
    std::function<void(QStandardItem*, const std::vector<int>&, size_t)> arrange = [&](QStandardItem* parent, const std::vector<int>& rows, size_t depth) {
        // Past the last group column the rows themselves are appended; with no groups that is so
        // at once, and they land at the root.
        if (depth == groups.size()) {
            for (int r : rows)
                parent->appendRow(rowItems(r));
            return;
        }
        const int column = groups[depth];
        std::vector<std::pair<TVariant, std::vector<int>>> buckets;
        for (int r : rows) {
            const TVariant v = FModel->Value(r, column);
            // Rows with the values A, B, A give the buckets A {0, 2} and B {1}. GridSameValue
            // ignores case in texts, so "Oslo" and "OSLO" share a group, headed by the text of
            // whichever row came first.
            auto it = std::find_if(buckets.begin(), buckets.end(), [&](const auto& b) { return GridSameValue(b.first, v); });
            if (it == buckets.end())
                buckets.push_back({ v, { r } });
            else
                it->second.push_back(r);
        }
        for (const auto& [value, members] : buckets) {
            // A flag's cell is a check box with no text: its group says it.
            const QString shownValue = FModel->FieldType(column) == TFieldType::Boolean && !value.IsNull()
                ? (value.AsBoolean() ? QStringLiteral("Yes") : QStringLiteral("No"))
                : FModel->DisplayText(members.front(), column);
            QList<QStandardItem*> items;
            auto* head = new QStandardItem(QStringLiteral("%1: %2 (%3)").arg(FModel->Column(column).Title(), shownValue.isEmpty() ? QStringLiteral("(none)") : shownValue).arg(members.size()));
            head->setFont(boldFont);
            // The first column also holds the tree's indentation, one step more than the depth: at
            // depth 1 with steps of 20 pixels the head starts at 40.
            if (!shown.empty())
                want(0, int(depth + 1) * FTree->indentation(), head->text());
            items << head;
            // Cell 0 is the head itself, so the sums start at the second shown column.
            for (size_t s = 1; s < shown.size(); ++s) {
                auto* item = new QStandardItem;
                const int c = shown[s];
                if (FModel->Column(c).Footer == TGridFooterKind::Sum) {
                    item->setText(FModel->FormatValue(GridGroupSum(*FModel, c, members), c));
                    item->setFont(boldFont);
                    want(s, 0, item->text());
                    item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
                }
                items << item;
            }
            parent->appendRow(items);
            arrange(head, members, depth + 1);
        }
    };
    // These are the model's view rows, already filtered and sorted, so groups and their members
    // follow the grid's own order.
    std::vector<int> all(size_t(FModel->RowCount()));
    for (int r = 0; r < FModel->RowCount(); ++r)
        all[size_t(r)] = r;
    arrange(FItems->invisibleRootItem(), all, 0);
    FTree->expandAll();
    for (int c = 0; c < int(shown.size()); ++c)
        FTree->header()->resizeSection(c, FModel->Column(shown[size_t(c)]).Width > 0 ? FModel->Column(shown[size_t(c)]).Width : 120);
    if (!groups.empty() && !shown.empty())
        FTree->header()->resizeSection(0, std::max(FTree->header()->sectionSize(0), 240));
    // Runs after the columns' own widths and the 240 minimum are set, because it only widens: a
    // section of 120 with a sum needing 150 becomes 150, and one of 200 stays.
    for (size_t c = 0; c < shown.size(); ++c)
        if (FTree->header()->sectionSize(int(c)) < wanted[c])
            FTree->header()->resizeSection(int(c), wanted[c]);
}

QString TGridGroupView::ArrangementText() const
{
    QString out = FBox->text() + QLatin1Char('\n');
    // Recurses through the first cell of each row, the item that a group's children were appended
    // to.
    std::function<void(const QStandardItem*, int)> walk = [&](const QStandardItem* parent, int depth) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < FItems->columnCount(); ++c) {
                const QStandardItem* item = parent->child(r, c);
                if (!item)
                    cells << QString();
                else if (item->isCheckable())
                    cells << (item->checkState() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
                else
                    cells << item->text();
            }
            // Blank cells at the end are dropped, those in between kept: "a", "", "5", "" is
            // written as "a |  | 5".
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            out += QString(depth * 2, QLatin1Char(' ')) + cells.join(QStringLiteral(" | ")) + QLatin1Char('\n');
            walk(parent->child(r, 0), depth + 1);
        }
    };
    walk(FItems->invisibleRootItem(), 0);
    return out;
}
