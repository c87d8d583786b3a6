/*
 * Builds, lists, searches and edits the tree of entries behind a menu bar. All of it starts from
 * the bar's root, a menu without a caption whose entries are the top-level menus, and goes down
 * through submenus only. The builder keeps one path of indices and resolves it against the tree
 * again on every edit, so a position has to be set before the first one. The factory fills a new
 * bar, while executors run over a bar only when RunExecutors is called, and are matched by the
 * bar's name at that time.
 */
#include "App.Menu.XML.h"

#include <QtCore/QTextStream>

#include "App.Commands.h"
#include "Errors.h"

namespace {

// Never returns, so callers can use an index after their check without an else branch. The path is
// joined with commas: {0, 25} gives "Menu position (0,25): ...".
[[noreturn]] void MenuXMLBadPosition(const std::vector<int>& path, const char* why)
{
    QStringList parts;
    for (int i : path)
        parts << QString::number(i);
    throw EArgumentOutOfRange(QStringLiteral("Menu position (%1): %2").arg(parts.join(QLatin1Char(',')), QLatin1String(why)));
}

// Writes the entries of the menu but not the menu itself, so the bar's root never shows. An entry
// at path {0, 3} is reached with depth 1 and gets two blanks.
void MenuXMLOutlineOf(const TXMLMenuEntry& menu, int depth, QTextStream& out)
{
    for (const auto& e : menu.Items()) {
        out << QString(depth * 2, QLatin1Char(' '));
        // Each continue goes on with the loop over the entries, not with the switch.
        switch (e->Kind()) {
        case TXMLMenuEntryKind::Separator:
            out << "-\n";
            continue;
        case TXMLMenuEntryKind::Menu:
            out << "Menu " << e->Caption() << ' ' << e->CommandID();
            if (!e->AccessLetter.isEmpty())
                out << " [" << e->AccessLetter << ']';
            out << '\n';
            MenuXMLOutlineOf(*e, depth + 1, out);
            continue;
        case TXMLMenuEntryKind::Item:
            out << "Item " << e->Caption() << ' ' << e->CommandID();
            if (!e->Image.isEmpty())
                out << " [" << e->Image << ']';
            out << '\n';
            continue;
        }
    }
}

// The pointers collected are the bar's own entries, so changing one of them changes the bar.
void MenuXMLItemsOf(const TXMLMenuEntry& menu, std::vector<TXMLMenuEntryPtr>& items)
{
    for (const auto& e : menu.Items()) {
        if (e->IsMenu())
            MenuXMLItemsOf(*e, items);
        else if (!e->IsSeparator())
            items.push_back(e);
    }
}

void MenuXMLDeleteIn(TXMLMenuEntry& menu, const QStringList& commandIDs)
{
    auto& items = menu.Items();
    // The iterator steps on only when nothing was erased: erase already answers the following
    // entry, and another step would skip it. e refers into the vector and must not be read after
    // the erase.
    for (auto it = items.begin(); it != items.end();) {
        const auto& e = *it;
        // A submenu's own command is not compared, so the submenu stays even when all its items
        // go.
        if (e->IsMenu())
            MenuXMLDeleteIn(*e, commandIDs);
        if (e->Kind() == TXMLMenuEntryKind::Item && commandIDs.contains(e->CommandID(), Qt::CaseInsensitive))
            it = items.erase(it);
        else
            ++it;
    }
}

struct TMenuExecutorEntry {
    QString MenuName;
    IXMLMenubarVisitorPtr Executor;
};

std::vector<TMenuExecutorEntry>& MenuExecutors()
{
    // Built on first use, so that an executor can be registered while other static objects are
    // still being set up.
    static std::vector<TMenuExecutorEntry> executors;
    return executors;
}

} // namespace

TXMLMenuEntry::TXMLMenuEntry(TXMLMenuEntryKind kind, QString caption, QString commandID)
    : FKind(kind)
    , FCaption(std::move(caption))
    , FCommandID(std::move(commandID))
{
}

TXMLMenubar::TXMLMenubar()
    : FRoot(TXMLMenuEntryKind::Menu)
{
}

QString MenubarOutline(const IXMLMenubarType& bar)
{
    QString text;
    QTextStream out(&text);
    MenuXMLOutlineOf(bar.Root(), 0, out);
    out.flush();
    return text;
}

// An empty path gives null, since the root itself is not held by a shared pointer that could be
// returned.
TXMLMenuEntryPtr MenubarEntryAt(const IXMLMenubarType& bar, const std::vector<int>& path)
{
    const TXMLMenuEntry* menu = &bar.Root();
    TXMLMenuEntryPtr entry;
    for (int index : path) {
        if (!menu || index < 0 || index >= static_cast<int>(menu->Items().size()))
            return nullptr;
        entry = menu->Items()[static_cast<size_t>(index)];
        // Below an item or a separator there is nothing to enter. In the system menu {0, 3} finds
        // a separator, and {0, 3, 0} then meets the null menu and gives null.
        menu = entry->IsMenu() ? entry.get() : nullptr;
    }
    return entry;
}

std::vector<TXMLMenuEntryPtr> MenubarItems(const IXMLMenubarType& bar)
{
    std::vector<TXMLMenuEntryPtr> items;
    MenuXMLItemsOf(bar.Root(), items);
    return items;
}

TMenuXMLBuilder::TMenuXMLBuilder(IXMLMenubarType& bar)
    : FBar(bar)
{
}

TMenuXMLBuilder& TMenuXMLBuilder::SetPosition(const std::vector<int>& path)
{
    if (path.empty())
        MenuXMLBadPosition(path, "empty");
    // Stored before the check because ContainerOfPosition reads the path from FPath.
    FPath = path;
    ContainerOfPosition(); // a path must lead through menus
    return *this;
}

// Answers the menu that holds the position's last index. The indices before it must name existing
// menus; the last may equal the number of entries, which is where an insert at the end goes. With
// two top-level menus {2} is accepted and {3} raises.
TXMLMenuEntry& TMenuXMLBuilder::ContainerOfPosition()
{
    if (FPath.empty())
        MenuXMLBadPosition(FPath, "no position set");
    TXMLMenuEntry* menu = &FBar.Root();
    for (size_t i = 0; i + 1 < FPath.size(); ++i) {
        const int index = FPath[i];
        if (index < 0 || index >= static_cast<int>(menu->Items().size()) || !menu->Items()[static_cast<size_t>(index)]->IsMenu())
            MenuXMLBadPosition(FPath, "does not lead through menus");
        menu = menu->Items()[static_cast<size_t>(index)].get();
    }
    const int last = FPath.back();
    if (last < 0 || last > static_cast<int>(menu->Items().size()))
        MenuXMLBadPosition(FPath, "beyond the end of its menu");
    return *menu;
}

// Stricter than ContainerOfPosition: the last index must name an existing entry, and that entry
// must be a menu. A negative index has already been refused there, so the cast keeps the value.
TXMLMenuEntry& TMenuXMLBuilder::MenuAtPosition()
{
    auto& container = ContainerOfPosition();
    const auto index = static_cast<size_t>(FPath.back());
    if (index >= container.Items().size() || !container.Items()[index]->IsMenu())
        MenuXMLBadPosition(FPath, "names no menu");
    return *container.Items()[index];
}

// Moving the last index on keeps the position at the entry that was there before, so inserts in a
// row stand in call order. Two items inserted at {0, 17} become entries 17 and 18, and the
// position ends at {0, 19}.
void TMenuXMLBuilder::Insert(TXMLMenuEntryPtr entry, bool enter)
{
    auto& items = ContainerOfPosition().Items();
    const int at = FPath.back();
    items.insert(items.begin() + at, std::move(entry));
    if (enter)
        FPath.push_back(0);
    else
        ++FPath.back();
}

// Without enter the position still names the menu, so the next add lands behind this entry. With
// enter the path gains the new entry's index: a submenu added to the menu at {0} that had 3
// entries moves the position to {0, 3}.
void TMenuXMLBuilder::Append(TXMLMenuEntryPtr entry, bool enter)
{
    auto& items = MenuAtPosition().Items();
    items.push_back(std::move(entry));
    if (enter)
        FPath.push_back(static_cast<int>(items.size()) - 1);
}

// Leaves the path unchanged, unlike Insert, because the new menu now stands at that very index and
// the entry that was there has moved one further. An extra 0 on the path would name a place inside
// the new menu, where an add finds no menu to append to.
TMenuXMLBuilder& TMenuXMLBuilder::Ins_M(const QString& caption, const QString& commandID, const QString& hint, const QString& accessLetter)
{
    auto menu = std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Menu, caption, commandID);
    menu->Hint = hint;
    menu->AccessLetter = accessLetter;
    auto& items = ContainerOfPosition().Items();
    items.insert(items.begin() + FPath.back(), std::move(menu));
    // The position names the new menu, so that adds go into it.
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::M(const QString& caption, const QString& commandID, const QString& hint, const QString& accessLetter)
{
    auto menu = std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Menu, caption, commandID);
    menu->Hint = hint;
    menu->AccessLetter = accessLetter;
    Append(std::move(menu), true);
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::I(const QString& caption, const QString& commandID, const QString& hint, const QString& image)
{
    auto item = std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Item, caption, commandID);
    item->Hint = hint;
    item->Image = image;
    Append(std::move(item), false);
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::Ins_I(const QString& caption, const QString& commandID, const QString& hint, const QString& image)
{
    auto item = std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Item, caption, commandID);
    item->Hint = hint;
    item->Image = image;
    Insert(std::move(item), false);
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::S()
{
    Append(std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Separator), false);
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::Ins_S()
{
    Insert(std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Separator), false);
    return *this;
}

// A path of one index names a top-level entry. Popping it would leave an empty path, which no edit
// accepts.
TMenuXMLBuilder& TMenuXMLBuilder::GoUpOneLevel()
{
    if (FPath.size() < 2)
        MenuXMLBadPosition(FPath, "already at the top level");
    FPath.pop_back();
    return *this;
}

TMenuXMLBuilder& TMenuXMLBuilder::Delete()
{
    auto& items = ContainerOfPosition().Items();
    const auto index = static_cast<size_t>(FPath.back());
    // ContainerOfPosition also accepts the place just behind the last entry, where there is
    // nothing to delete.
    if (index >= items.size())
        MenuXMLBadPosition(FPath, "names no entry to delete");
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return *this;
}

void TSystemMenuXML::New(IXMLMenubarType& bar)
{
    using namespace AppCommandID;
    // The positions below count from an empty bar.
    bar.Root().Items().clear();
    TMenuXMLBuilder b(bar);
    // Counted from 0, the two adjacent separators in File are entries 16 and 17 and Exit is 18. A
    // menu inserted at {0, 17} lands between them and moves Exit to 19. Adding or removing an item
    // before that place shifts it for each program that inserts by number.
    b.SetPosition({ 0 });
    // File: programs insert their import menu at entry 17, before the
    // separator that keeps Exit apart.
    b.Ins_M(QStringLiteral("File"), File, QString(), QStringLiteral("F"))
        .I(QStringLiteral("New Company..."), NewCompany)
        .I(QStringLiteral("Open Company..."), OpenCompany)
        .I(QStringLiteral("Close Company"), CloseCompany)
        .S()
        .I(QStringLiteral("Company Profile..."), CompanyProfile)
        .I(QStringLiteral("Working Date..."), WorkingDate)
        .S()
        .I(QStringLiteral("Backup..."), Backup)
        .I(QStringLiteral("Restore..."), Restore)
        .S()
        .I(QStringLiteral("Print Setup..."), PrintSetup)
        .S()
        .I(QStringLiteral("Change Password..."), ChangePassword)
        .I(QStringLiteral("Log Off"), LogOff)
        .S()
        .I(QStringLiteral("Options..."), Options)
        .S()
        .S()
        .I(QStringLiteral("Exit"), Exit);
    // Each top-level menu goes in just behind the last one, so the order of these blocks matters:
    // {2} would raise while the bar holds only File.
    b.SetPosition({ 1 })
        .Ins_M(QStringLiteral("Setup"), QStringLiteral("{B3E1C7A4-2D58-4F09-8A6E-5C9D3F1B7E20}"), QString(), QStringLiteral("S"))
        .I(QStringLiteral("Users..."), Users)
        .I(QStringLiteral("User Groups..."), UserGroups)
        .I(QStringLiteral("Access Rights..."), AccessRights);
    b.SetPosition({ 2 }).Ins_M(QStringLiteral("View"), View, QString(), QStringLiteral("V"))
        .I(QStringLiteral("Home"), Home)
        .I(QStringLiteral("Status Bar"), StatusBar);
    b.SetPosition({ 3 }).Ins_M(QStringLiteral("Tools"), Tools, QString(), QStringLiteral("T"))
        .I(QStringLiteral("Cloud Services..."), Tools_Cloud)
        .I(QStringLiteral("Scripts..."), Scripts);
    b.SetPosition({ 4 }).Ins_M(QStringLiteral("Window"), Window, QString(), QStringLiteral("W"))
        .I(QStringLiteral("Cascade"), CascadeWindows)
        .I(QStringLiteral("Tile"), TileWindows)
        .I(QStringLiteral("Close All"), CloseAllWindows);
    b.SetPosition({ 5 }).Ins_M(QStringLiteral("Help"), Help, QString(), QStringLiteral("H"))
        .I(QStringLiteral("About Tessaly..."), About);
}

TMenuXMLFactory& TMenuXMLFactory::Instance()
{
    static TMenuXMLFactory instance;
    return instance;
}

// An installed fill takes the place of the system menu and gets an empty bar without a name. A
// fill that wants the system menu has to call TSystemMenuXML::New before adding its own entries,
// since New clears the bar.
IXMLMenubarTypePtr TMenuXMLFactory::NewMenubar() const
{
    auto bar = TXMLMenubar::New();
    if (FFill)
        FFill(*bar);
    else
        TSystemMenuXML::New(*bar);
    return bar;
}

TXMLMenuItem_Delete::TXMLMenuItem_Delete(QStringList commandIDs)
    : FCommandIDs(std::move(commandIDs))
{
}

void TXMLMenuItem_Delete::VisitMenubar(IXMLMenubarType& bar)
{
    MenuXMLDeleteIn(bar.Root(), FCommandIDs);
}

void TMainMenuController::RegisterExecutor(const QString& menuName, const IXMLMenubarVisitorPtr& executor)
{
    TESSALY_ASSERT(executor != nullptr, "A menu executor is registered without an executor");
    // Executors are compared by pointer and regardless of the menu name, so one object cannot
    // serve two names.
    if (IsRegistered(executor))
        throw EDuplicateKey(menuName);
    MenuExecutors().push_back({ menuName, executor });
}

void TMainMenuController::UnRegisterExecutor(const IXMLMenubarVisitorPtr& executor)
{
    auto& all = MenuExecutors();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->Executor == executor) {
            // The erase ends the use of the iterator, hence the return. RegisterExecutor keeps an
            // executor from being listed twice, so no second entry can remain.
            all.erase(it);
            return;
        }
    throw EKeyNotFound();
}

bool TMainMenuController::IsRegistered(const IXMLMenubarVisitorPtr& executor)
{
    for (const auto& e : MenuExecutors())
        if (e.Executor == executor)
            return true;
    return false;
}

// The copy also shares ownership, so an executor that unregisters itself lives on until its visit
// is over. One registered during the run waits for the next run, and one removed during it is
// still called. The bar's name is read again for each executor, so renaming the bar changes which
// of the later ones match.
void TMainMenuController::RunExecutors(IXMLMenubarType& bar)
{
    // A copy: an executor may register or remove others.
    const auto executors = MenuExecutors();
    for (const auto& e : executors)
        if (e.MenuName.compare(bar.Name(), Qt::CaseInsensitive) == 0)
            e.Executor->VisitMenubar(bar);
}
