#include "Grid.GroupArrange.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "Dialog.Service.h"
#include "UI.Icons.h"

QString GroupCountText(int count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString TGroupItem::InfoText(const QString& name) const
{
    for (const auto& i : Info)
        if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
            return i.Text;
    return QString();
}

namespace {
// A group's tiles: a list of large icons that grows with its rows, so the
// page scrolls as a whole.
class TGroupArrangeList : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override
    {
        // An empty group keeps only its caption.
        if (count() == 0)
            return { QListWidget::sizeHint().width(), 8 };
        const int perRow = std::max(1, viewport()->width() / std::max(1, gridSize().width()));
        const int rows = std::max(1, (count() + perRow - 1) / perRow);
        return { QListWidget::sizeHint().width(), rows * gridSize().height() + 2 * frameWidth() + 4 };
    }

protected:
    // The rows follow the width: a new width asks the page for a new height.
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};
} // namespace

TGroupArrangeView::TGroupArrangeView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    FLayout = new QVBoxLayout(inner);
    FLayout->setContentsMargins(8, 8, 8, 8);
    FLayout->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

void TGroupArrangeView::Fill(IGroupsCreator& creator)
{
    for (auto& [caption, list] : FViews) {
        delete caption;
        delete list;
    }
    FViews.clear();
    FGroups = creator.CreateGroups();
    for (size_t g = 0; g < FGroups.size(); ++g) {
        const TGroup& group = FGroups[g];
        auto* caption = new QLabel(group.Caption, this);
        caption->setObjectName(QStringLiteral("Group%1").arg(g));
        caption->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: rgb(0, 70, 140); border-bottom: 1px solid rgb(0, 70, 140);"
                                              " padding: 2px 0px;"));
        auto* list = new TGroupArrangeList(this);
        list->setObjectName(QStringLiteral("GroupList%1").arg(g));
        list->setViewMode(QListView::IconMode);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setIconSize(QSize(48, 48));
        // Each tile as wide as its widest line and as tall as the tile of
        // most lines, so no entry is cut.
        const QFontMetrics metrics(list->font());
        int width = 150, lines = 1;
        for (const TGroupItem& item : group.Items) {
            int n = 1;
            width = std::max(width, metrics.horizontalAdvance(item.Caption) + 16);
            for (const auto& info : item.Info)
                if (info.Flag == 1) {
                    ++n;
                    width = std::max(width, metrics.horizontalAdvance(info.Text) + 16);
                }
            lines = std::max(lines, n);
        }
        list->setGridSize(QSize(std::min(width, 260), std::max(110, 48 + 16 + lines * metrics.lineSpacing())));
        list->setWordWrap(true);
        list->setFrameShape(QFrame::NoFrame);
        // Never shorter than its rows: the page scrolls, not the group.
        list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (const TGroupItem& item : group.Items) {
            QStringList lines { item.Caption };
            for (const auto& info : item.Info)
                if (info.Flag == 1)
                    lines << info.Text;
            QIcon icon = TUIIcons::ThemeIcon(item.Picture);
            if (icon.isNull())
                icon = TUIIcons::Badge(item.Caption, 48);
            auto* w = new QListWidgetItem(icon, lines.join(u'\n'), list);
            w->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { SelectionChanged(list); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, g, list](QListWidgetItem* item) { Open(int(g), list->row(item)); });
        connect(list, &QListWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            QMenu menu;
            if (PopupMenu(menu))
                menu.exec(list->viewport()->mapToGlobal(at));
        });
        FLayout->insertWidget(FLayout->count() - 1, caption);
        FLayout->insertWidget(FLayout->count() - 1, list);
        FViews.emplace_back(caption, list);
    }
}

QListWidget* TGroupArrangeView::GroupList(int group) const
{
    return group >= 0 && size_t(group) < FViews.size() ? FViews[size_t(group)].second : nullptr;
}

QLabel* TGroupArrangeView::GroupCaption(int group) const
{
    return group >= 0 && size_t(group) < FViews.size() ? FViews[size_t(group)].first : nullptr;
}

TGroupSelection TGroupArrangeView::Selection() const
{
    TGroupSelection out;
    for (size_t g = 0; g < FViews.size(); ++g)
        for (int i = 0; i < FViews[g].second->count(); ++i)
            if (FViews[g].second->item(i)->isSelected())
                out.push_back(&FGroups[g].Items[size_t(i)]);
    return out;
}

void TGroupArrangeView::SelectionChanged(QListWidget* list)
{
    if (FSelecting)
        return;
    // A selection lives in one group at a time unless the user adds to it.
    if (!(QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && !list->selectedItems().isEmpty()) {
        FSelecting = true;
        for (auto& [caption, other] : FViews)
            if (other != list)
                other->clearSelection();
        FSelecting = false;
    }
    if (FController)
        TDialogs::Guard([this] { FController->SelectedItem(Selection()); });
}

void TGroupArrangeView::Select(int group, int item, bool add)
{
    QListWidget* list = GroupList(group);
    if (!list || item < 0 || item >= list->count())
        return;
    FSelecting = true;
    if (!add)
        for (auto& [caption, other] : FViews)
            other->clearSelection();
    list->item(item)->setSelected(true);
    list->setCurrentRow(item, QItemSelectionModel::NoUpdate);
    FSelecting = false;
    if (FController)
        FController->SelectedItem(Selection());
}

void TGroupArrangeView::Open(int group, int item)
{
    if (!FController || group < 0 || size_t(group) >= FGroups.size() || item < 0 || size_t(item) >= FGroups[size_t(group)].Items.size())
        return;
    const TGroupItem& tile = FGroups[size_t(group)].Items[size_t(item)];
    TDialogs::Guard([this, &tile] { FController->OpenItem(tile); });
}

bool TGroupArrangeView::PopupMenu(QMenu& menu)
{
    bool show = true;
    if (FController)
        FController->GetPopupMenu(Selection(), menu, show);
    return show && !menu.isEmpty();
}

QLabel* GroupArrangePageTitle(QWidget* page, QVBoxLayout* layout, const QString& text)
{
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Qt::white);
    page->setPalette(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new QLabel(text, page);
    title->setObjectName(QStringLiteral("lbTitle"));
    title->setMinimumHeight(48);
    title->setStyleSheet(QStringLiteral("background: rgb(171, 171, 171); color: white; font-weight: bold; font-size: 24px; border: 2px solid rgb(120, 120, 120);"));
    layout->addWidget(title);
    return title;
}
