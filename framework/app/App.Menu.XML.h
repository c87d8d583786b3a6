#pragma once
// The main window's menu bar as a document: top-level menus holding items,
// separators and submenus, each item naming the command it runs by GUID.
// The framework fills a document with its system menu (TSystemMenuXML); the
// program inserts its own menus with a builder that works by position
// (TMenuXMLBuilder); executors registered for the document's name may still
// change it before it is shown (TMainMenuController), as the access checks
// do. The main window only renders the document and runs the commands.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "Intf.h"

enum class TXMLMenuEntryKind { Menu, Item, Separator };

class TXMLMenuEntry;
using TXMLMenuEntryPtr = std::shared_ptr<TXMLMenuEntry>;

class TXMLMenuEntry {
public:
    TXMLMenuEntry(TXMLMenuEntryKind kind, QString caption = QString(), QString commandID = QString());

    TXMLMenuEntryKind Kind() const { return FKind; }
    bool IsMenu() const { return FKind == TXMLMenuEntryKind::Menu; }
    bool IsSeparator() const { return FKind == TXMLMenuEntryKind::Separator; }
    const QString& Caption() const { return FCaption; }
    const QString& CommandID() const { return FCommandID; }
    // An item's image: a name of the resource store's images, or empty.
    QString Image;
    // A menu's access letter, or empty.
    QString AccessLetter;
    QString Hint;

    // A menu's entries in order (an item or a separator has none).
    std::vector<TXMLMenuEntryPtr>& Items() { return FItems; }
    const std::vector<TXMLMenuEntryPtr>& Items() const { return FItems; }

private:
    TXMLMenuEntryKind FKind;
    QString FCaption;
    QString FCommandID;
    std::vector<TXMLMenuEntryPtr> FItems;
};

class IXMLMenubarType : public virtual IInterface {
public:
    virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;
    // The bar itself: a menu entry whose entries are the top-level menus.
    virtual TXMLMenuEntry& Root() = 0;
    virtual const TXMLMenuEntry& Root() const = 0;
};
using IXMLMenubarTypePtr = std::shared_ptr<IXMLMenubarType>;

class TXMLMenubar : public TInterfacedObject, public virtual IXMLMenubarType {
public:
    TXMLMenubar();
    static IXMLMenubarTypePtr New() { return std::make_shared<TXMLMenubar>(); }
    QString Name() const override { return FName; }
    void SetName(const QString& name) override { FName = name; }
    TXMLMenuEntry& Root() override { return FRoot; }
    const TXMLMenuEntry& Root() const override { return FRoot; }

private:
    QString FName;
    TXMLMenuEntry FRoot;
};

// One line per entry, indented two blanks a level: "Menu <caption> <GUID>
// [<letter>]", "Item <caption> <GUID> [<image>]", "-" for a separator. What
// tests compare and what a widget-tree snapshot of the bar is held against.
QString MenubarOutline(const IXMLMenubarType& bar);
// The entry at a path of indices (the first into the top-level menus), or
// nothing when the path leads nowhere.
TXMLMenuEntryPtr MenubarEntryAt(const IXMLMenubarType& bar, const std::vector<int>& path);
// Every item of the bar (menus and separators left out), depth first.
std::vector<TXMLMenuEntryPtr> MenubarItems(const IXMLMenubarType& bar);

// Builds on a menu bar by position. The position is a path of indices that
// names an entry: an insert puts the new entry before it (the position then
// still names the same entry, one further on), an add appends to the menu
// at the position. Inserting or adding a menu moves the position into it;
// GoUpOneLevel moves back to its parent. A path that leads nowhere, or an
// add at an entry that is not a menu, raises EArgumentOutOfRange.
class TMenuXMLBuilder {
public:
    explicit TMenuXMLBuilder(IXMLMenubarType& bar);

    TMenuXMLBuilder& SetPosition(const std::vector<int>& path);
    const std::vector<int>& Position() const { return FPath; }

    // Insert a menu at the position and enter it.
    TMenuXMLBuilder& Ins_M(const QString& caption, const QString& commandID, const QString& hint = QString(), const QString& accessLetter = QString());
    // Add a submenu to the menu at the position and enter it.
    TMenuXMLBuilder& M(const QString& caption, const QString& commandID, const QString& hint = QString(), const QString& accessLetter = QString());
    // Add an item to the menu at the position.
    TMenuXMLBuilder& I(const QString& caption, const QString& commandID, const QString& hint = QString(), const QString& image = QString());
    // Insert an item at the position.
    TMenuXMLBuilder& Ins_I(const QString& caption, const QString& commandID, const QString& hint = QString(), const QString& image = QString());
    // Add a separator to the menu at the position.
    TMenuXMLBuilder& S();
    // Insert a separator at the position.
    TMenuXMLBuilder& Ins_S();
    TMenuXMLBuilder& GoUpOneLevel();
    // Delete the entry at the position; the position then names the one
    // that followed it.
    TMenuXMLBuilder& Delete();

private:
    TXMLMenuEntry& ContainerOfPosition();
    TXMLMenuEntry& MenuAtPosition();
    void Insert(TXMLMenuEntryPtr entry, bool enter);
    void Append(TXMLMenuEntryPtr entry, bool enter);

    IXMLMenubarType& FBar;
    std::vector<int> FPath;
};

// The framework's system menu: File (0, with at least 17 entries before
// the place programs insert at), Setup (1), View (2), Tools (3, its first
// item the cloud services command), Window (4), Help (5).
class TSystemMenuXML {
public:
    static void New(IXMLMenubarType& bar);
};

// What fills a new menu bar; the program installs its own. Without one the
// bar gets the system menu.
class TMenuXMLFactory {
public:
    using TFill = std::function<void(IXMLMenubarType&)>;
    static TMenuXMLFactory& Instance();
    void SetMenuXMLClass(TFill fill) { FFill = std::move(fill); }
    bool HasMenuXMLClass() const { return static_cast<bool>(FFill); }
    // A new bar, filled.
    IXMLMenubarTypePtr NewMenubar() const;

private:
    TFill FFill;
};

// A visitor of a whole menu bar (an access check, a deletion).
class IXMLMenubarVisitor : public virtual IInterface {
public:
    virtual void VisitMenubar(IXMLMenubarType& bar) = 0;
};
using IXMLMenubarVisitorPtr = std::shared_ptr<IXMLMenubarVisitor>;

// Deletes every item that runs one of the commands (GUIDs compared without
// case), at any depth; separators and menus stay.
class TXMLMenuItem_Delete : public TInterfacedObject, public virtual IXMLMenubarVisitor {
public:
    explicit TXMLMenuItem_Delete(QStringList commandIDs);
    void VisitMenubar(IXMLMenubarType& bar) override;

private:
    QStringList FCommandIDs;
};

// The executors that run over a menu bar of a given name each time the
// main window (re)builds its menu, in registration order.
class TMainMenuController {
public:
    static void RegisterExecutor(const QString& menuName, const IXMLMenubarVisitorPtr& executor);
    // Raises EKeyNotFound for an executor that is not registered.
    static void UnRegisterExecutor(const IXMLMenubarVisitorPtr& executor);
    static bool IsRegistered(const IXMLMenubarVisitorPtr& executor);
    // Runs the executors registered for the bar's name (names compare
    // without case).
    static void RunExecutors(IXMLMenubarType& bar);
};
