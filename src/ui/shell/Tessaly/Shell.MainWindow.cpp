#include "Shell.MainWindow.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Shell.ResStr.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "UI.Icons.h"

namespace {

const QString kShellHomeID = QStringLiteral("Shell.Home");

QString ShellPlainCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption.trimmed();
}

// A command's caption as the tab of what it opened: "Print Income Tax CP
// 39..." names its tab "Income Tax CP 39".
QString ShellDocumentCaption(const QString& caption)
{
    QString plain = ShellPlainCaption(caption);
    if (plain.startsWith(QLatin1String("Print ")))
        plain.remove(0, 6);
    return plain;
}

// Lengths that share a total: the longest least first, each takes the
// larger of its least and an even share of what is left.
std::vector<int> ShellShares(const std::vector<int>& least, int total)
{
    std::vector<size_t> order(least.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return least[a] > least[b]; });
    std::vector<int> out(least.size());
    int rest = total;
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        out[i] = std::max(least[i], std::max(0, rest) / int(order.size() - k));
        rest -= out[i];
    }
    return out;
}

// Tile: the windows in rows across the area, as many a row as the square
// root of their number where their least widths fit side by side, fewer
// where they do not; the rows share the area's height and each row's
// windows its width, no window below its least size. The area scrolls
// only where the least sizes cannot fit at all.
void ShellTile(QMdiArea* area)
{
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    if (windows.isEmpty())
        return;
    const QSize room = area->viewport()->size();
    const auto least = [](QMdiSubWindow* w) { return w->minimumSize().expandedTo(w->minimumSizeHint()); };
    const int perRow = int(std::ceil(std::sqrt(double(windows.size()))));
    std::vector<std::vector<QMdiSubWindow*>> rows(1);
    int width = 0;
    for (QMdiSubWindow* w : windows) {
        const int need = least(w).width();
        if (!rows.back().empty() && (int(rows.back().size()) == perRow || width + need > room.width())) {
            rows.emplace_back();
            width = 0;
        }
        rows.back().push_back(w);
        width += need;
    }
    std::vector<int> heights;
    for (const auto& row : rows) {
        int h = 0;
        for (QMdiSubWindow* w : row)
            h = std::max(h, least(w).height());
        heights.push_back(h);
    }
    const std::vector<int> rowHeights = ShellShares(heights, room.height());
    int y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<int> widths;
        for (QMdiSubWindow* w : rows[r])
            widths.push_back(least(w).width());
        const std::vector<int> cellWidths = ShellShares(widths, room.width());
        int x = 0;
        for (size_t i = 0; i < rows[r].size(); ++i) {
            rows[r][i]->setGeometry(x, y, cellWidths[i], rowHeights[r]);
            x += cellWidths[i];
        }
        y += rowHeights[r];
    }
}

// A command whose right the user lacks is offered disabled, saying why.
template <class T>
void ShellOffer(T* item, const QString& commandID)
{
    const TCommandRegistry& registry = TCommandRegistry::Application();
    if (registry.IsAllowed(commandID))
        return;
    item->setEnabled(false);
    if (const auto guarded = std::dynamic_pointer_cast<TCommand_Right>(registry.Find(commandID))) {
        const QString why = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(guarded->Right()) });
        item->setToolTip(why);
        item->setStatusTip(why);
    }
}

void ShellFillMenu(QMenu* menu, const TXMLMenuEntry& entry, TTessalyMainWindow* window)
{
    for (const auto& e : entry.Items()) {
        if (e->IsSeparator()) {
            menu->addSeparator();
        } else if (e->IsMenu()) {
            ShellFillMenu(menu->addMenu(e->Caption()), *e, window);
        } else {
            QAction* action = menu->addAction(e->Caption());
            action->setData(e->CommandID());
            if (!e->Image.isEmpty())
                action->setIcon(TUIIcons::ThemeIcon(e->Image));
            const QString id = e->CommandID();
            const QString caption = e->Caption();
            ShellOffer(action, id);
            QObject::connect(action, &QAction::triggered, window, [window, id, caption] { window->Trigger(id, caption); });
        }
    }
}

void ShellCollectItems(const QMenu* menu, QList<QAction*>& items)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            ShellCollectItems(a->menu(), items);
        else if (!a->isSeparator())
            items << a;
    }
}

} // namespace

TTessalyMainWindow::TTessalyMainWindow(TShellWindowInfo info, TRunCommand run, QWidget* parent)
    : QMainWindow(parent)
    , FInfo(std::move(info))
    , FRun(std::move(run))
{
    setObjectName(QStringLiteral("Tessaly.MainWindow"));
    // The program's icon, on its window and on every screen's tab inside.
    setWindowIcon(TUIIcons::Icon(QStringLiteral("App.Program"), QStringLiteral("Tessaly")));
    FArea = new QMdiArea(this);
    FArea->setViewMode(QMdiArea::TabbedView);
    FArea->setDocumentMode(true);
    FArea->setTabsClosable(true);
    setCentralWidget(FArea);
    FDocuments = new TMDIDocumentHost(FArea);
    RebuildMenu();
    BuildHome();
    for (int i = 0; i < 3; ++i) {
        auto label = new QLabel;
        label->setObjectName(QStringLiteral("lbStatus%1").arg(i));
        label->setContentsMargins(6, 0, 6, 0);
        statusBar()->addPermanentWidget(label);
        FStatus << label;
    }
    SetInfo(FInfo);
}

void TTessalyMainWindow::SetInfo(const TShellWindowInfo& info)
{
    FInfo = info;
    setWindowTitle(WindowTitleOf(FInfo));
    const QString texts[] = { FInfo.Company, FInfo.User, FInfo.WorkingDate };
    for (int i = 0; i < FStatus.size(); ++i)
        FStatus[i]->setText(texts[i]);
    statusBar()->setVisible(FInfo.StatusBar);
}

void TTessalyMainWindow::SetStatusBarShown(bool shown)
{
    FInfo.StatusBar = shown;
    statusBar()->setVisible(shown);
}

bool TTessalyMainWindow::CloseDocuments()
{
    for (QMdiSubWindow* window : FArea->subWindowList())
        if (window->widget() != FHome && !window->close())
            return false;
    return true;
}

void TTessalyMainWindow::Reset(const TShellWindowInfo& info)
{
    RebuildMenu();
    FTiles.clear();
    FDocuments->Close(kShellHomeID);
    BuildHome();
    SetInfo(info);
}

void TTessalyMainWindow::SetCompany(const QString& company)
{
    if (company == FInfo.Company)
        return;
    FInfo.Company = company;
    setWindowTitle(WindowTitleOf(FInfo));
    if (!FStatus.isEmpty())
        FStatus[0]->setText(company);
}

TTessalyMainWindow::~TTessalyMainWindow() = default;

QString TTessalyMainWindow::WindowTitleOf(const TShellWindowInfo& info)
{
    // The program's name is the window system's to add (the application's
    // display name); with no company open, nothing of it is left blank.
    QStringList parts;
    for (const QString& part : { info.Company, info.User, info.WorkingDate })
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts.join(QStringLiteral(" - "));
}

void TTessalyMainWindow::RebuildMenu()
{
    FMenuDocument = TMenuXMLFactory::Instance().NewMenubar();
    TMainMenuController::RunExecutors(*FMenuDocument);
    QMenuBar* bar = menuBar();
    bar->clear();
    for (const auto& top : FMenuDocument->Root().Items()) {
        if (!top->IsMenu())
            continue;
        // The access letter becomes the menu's mnemonic where the caption has it.
        QString caption = top->Caption();
        const int at = top->AccessLetter.isEmpty() ? -1 : caption.indexOf(top->AccessLetter, 0, Qt::CaseSensitive);
        if (at >= 0)
            caption.insert(at, QLatin1Char('&'));
        ShellFillMenu(bar->addMenu(caption), *top, this);
    }
}

void TTessalyMainWindow::BuildHome()
{
    // The tiles in groups under their headings, two groups a row: a node
    // with tiles gives a heading and its groups (a group starts where the
    // tree names a heading or begins a group); a node without tiles is a
    // tile itself, in a group with the nodes like it that follow.
    auto page = new QWidget;
    page->setObjectName(QStringLiteral("Tessaly.Home"));
    auto outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 16, 24, 16);
    outer->setSpacing(12);
    QGridLayout* grid = nullptr;
    int groups = 0;
    const auto newGrid = [&] {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(16);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        outer->addLayout(grid);
        groups = 0;
    };
    QHBoxLayout* row = nullptr;
    const auto newGroup = [&](const QString& caption) {
        if (!grid)
            newGrid();
        auto box = new QGroupBox(caption);
        box->setObjectName(QStringLiteral("Tessaly.Home.Group"));
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
        row = new QHBoxLayout(box);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(4);
        row->addStretch();
        grid->addWidget(box, groups / 2, groups % 2);
        ++groups;
    };
    const auto addTile = [&](const TAppCommandPtr& t) {
        auto tile = new QToolButton;
        tile->setObjectName(t->CommandID());
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setAutoRaise(true);
        tile->setIcon(TUIIcons::Icon(t->ImageName(), t->HomeScreenCaption()));
        tile->setIconSize(QSize(64, 64));
        tile->setText(t->HomeScreenCaption());
        QFont plain = tile->font();
        plain.setBold(false);
        tile->setFont(plain);
        tile->setMinimumSize(QSize(136, 116));
        const QString id = t->CommandID();
        const QString caption = t->HomeScreenCaption();
        ShellOffer(tile, id);
        connect(tile, &QToolButton::clicked, this, [this, id, caption] { Trigger(id, caption); });
        row->insertWidget(row->count() - 1, tile);
        FTiles << tile;
    };
    bool loose = false; // the current group holds nodes without tiles
    const auto tree = TAppCommandsFactory::New();
    for (const auto& node : tree->Items()) {
        if (node->HomeScreenHidden || node->HomeScreenCaption().isEmpty())
            continue;
        std::vector<TAppCommandPtr> tiles;
        for (const auto& child : node->Items())
            if (!child->HomeScreenHidden && !child->HomeScreenCaption().isEmpty())
                tiles.push_back(child);
        if (tiles.empty()) {
            if (!loose || !node->HomeScreenGroupCaption.isEmpty())
                newGroup(node->HomeScreenGroupCaption);
            loose = true;
            addTile(node);
            continue;
        }
        loose = false;
        auto heading = new QLabel(node->HomeScreenCaption());
        heading->setObjectName(QStringLiteral("Tessaly.Home.Heading"));
        QFont font = heading->font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setBold(node->HomeScreenBold);
        heading->setFont(font);
        outer->addWidget(heading);
        newGrid();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const auto& t = tiles[i];
            if (i == 0 || t->HomeScreenBeginGroup || !t->HomeScreenGroupCaption.isEmpty())
                newGroup(t->HomeScreenGroupCaption);
            addTile(t);
        }
    }
    outer->addStretch();
    auto scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setWindowTitle(QStringLiteral("Home"));
    FHome = scroll;
    FDocuments->Add(kShellHomeID, scroll);
    if (auto window = qobject_cast<QMdiSubWindow*>(scroll->parentWidget()))
        window->showMaximized();
}

void TTessalyMainWindow::ShowHome()
{
    if (!FDocuments->Activate(kShellHomeID))
        BuildHome();
}

void TTessalyMainWindow::Trigger(const QString& commandID, const QString& caption)
{
    TDialogs::Guard([&] {
        if (commandID.compare(AppCommandID::Exit, Qt::CaseInsensitive) == 0) {
            close();
            return;
        }
        if (commandID.compare(AppCommandID::Home, Qt::CaseInsensitive) == 0) {
            ShowHome();
            return;
        }
        if (commandID.compare(AppCommandID::StatusBar, Qt::CaseInsensitive) == 0) {
            SetStatusBarShown(!FInfo.StatusBar);
            if (OnStatusBarChanged)
                OnStatusBarChanged(FInfo.StatusBar);
            return;
        }
        if (commandID.compare(AppCommandID::CascadeWindows, Qt::CaseInsensitive) == 0) {
            ArrangeDocuments(false);
            return;
        }
        if (commandID.compare(AppCommandID::TileWindows, Qt::CaseInsensitive) == 0) {
            ArrangeDocuments(true);
            return;
        }
        if (commandID.compare(AppCommandID::CloseAllWindows, Qt::CaseInsensitive) == 0) {
            for (const QString& id : FDocuments->Documents())
                if (id != kShellHomeID)
                    FDocuments->Close(id);
            ShowTabs();
            return;
        }
        const QStringList before = FDocuments->Documents();
        const TCommandResult result = FRun ? FRun(commandID) : TCommandResult { TCommandOutcome::Unknown, QString() };
        // A document opened without a title of its own (a report not yet
        // run) is named by the command that opened it.
        for (const QString& id : FDocuments->Documents())
            if (QWidget* opened = before.contains(id) ? nullptr : FDocuments->Find(id); opened && opened->windowTitle().isEmpty())
                opened->setWindowTitle(ShellDocumentCaption(caption));
        const auto dialogs = TDialogs::Current();
        if (!dialogs)
            return;
        if (result.NotInThisBuild())
            dialogs->ShowMessage(TQuestionKind::Information, FormatResString(rc_ShellNotInThisBuild, { ShellPlainCaption(caption) }));
        else if (result.Outcome == TCommandOutcome::Refused)
            dialogs->ShowMessage(TQuestionKind::Warning, result.Message);
        else if (result.Outcome == TCommandOutcome::Failed)
            dialogs->ShowMessage(TQuestionKind::Error, FormatResString(rc_ShellCommandFailed, { ShellPlainCaption(caption), result.Message }));
    });
}

void TTessalyMainWindow::ArrangeDocuments(bool tile)
{
    // Windows of the area, which scrolls to the ones that do not fit: an
    // area without scroll bars would ask the program's window for room for
    // every window's least size side by side.
    FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FArea->setViewMode(QMdiArea::SubWindowView);
    for (QMdiSubWindow* window : FArea->subWindowList())
        if (window->isMaximized() || window->isMinimized())
            window->showNormal();
    if (tile)
        ShellTile(FArea);
    else
        FArea->cascadeSubWindows();
}

void TTessalyMainWindow::ShowTabs()
{
    if (FArea->viewMode() == QMdiArea::TabbedView)
        return;
    FArea->setViewMode(QMdiArea::TabbedView);
    FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QMdiSubWindow* window : FArea->subWindowList())
        window->showMaximized();
}

QList<QAction*> TTessalyMainWindow::MenuItems() const
{
    QList<QAction*> items;
    for (QAction* top : menuBar()->actions())
        if (top->menu())
            ShellCollectItems(top->menu(), items);
    return items;
}

QList<QToolButton*> TTessalyMainWindow::HomeTiles() const
{
    return FTiles;
}

QMenu* TTessalyMainWindow::TopLevelMenu(const QString& caption) const
{
    for (QAction* top : menuBar()->actions())
        if (top->menu() && ShellPlainCaption(top->text()) == caption)
            return top->menu();
    return nullptr;
}

void TTessalyMainWindow::closeEvent(QCloseEvent* event)
{
    for (QMdiSubWindow* window : FArea->subWindowList())
        if (!window->close()) {
            event->ignore();
            return;
        }
    QMainWindow::closeEvent(event);
    // The program ends with its window: a window left standing elsewhere
    // (a report closed by the window manager but not gone, a preview
    // behind) never keeps it running.
    if (event->isAccepted())
        QCoreApplication::quit();
}
