#pragma once
// The main window: the menu bar rendered from the main menu document, the
// home page's tiles from the application command tree (in groups under their
// headings; menu items and tiles with the icon theme's pictures of their
// images, UI.Icons.h), open screens as tabs
// of a document area, and the company, user and working date in the title
// and the status bar.
//
// Every menu item and tile runs its command. The window handles its own few
// (Exit, Home, Status Bar, the windows of the document area: Tile and
// Cascade set the screens as windows side by side or one over another,
// within the window as it stands, the area scrolling where they do not fit;
// Close All brings the tabs back); the others go to the
// command registry, and a command that this build does not have, or that
// fails, is told through the dialog service: nothing a command does is
// thrown into the event loop.

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>
#include <functional>

#include "App.Command.h"
#include "App.Commands.h"
#include "App.Menu.XML.h"

class QAction;
class QLabel;
class QMdiArea;
class QToolButton;
class TMDIDocumentHost;

struct TShellWindowInfo {
    QString Company;     // as the title shows it
    QString User;
    QString WorkingDate; // already formatted
    bool StatusBar = true;
};

class TTessalyMainWindow : public QMainWindow {
public:
    using TRunCommand = std::function<TCommandResult(const QString& commandID)>;

    TTessalyMainWindow(TShellWindowInfo info, TRunCommand run, QWidget* parent = nullptr);
    ~TTessalyMainWindow() override;

    // Builds the menu bar again from a new main menu document (its executors
    // run first), as after a change of user.
    void RebuildMenu();
    // The company, user and working date in the title and the status bar.
    void SetInfo(const TShellWindowInfo& info);
    const TShellWindowInfo& Info() const { return FInfo; }
    // Closes every open screen but the home page, each asking about typing
    // not saved as closing does; false when one of them stays.
    bool CloseDocuments();
    // The window of another user or company: its menu, its home page and
    // its title, the screens already closed.
    void Reset(const TShellWindowInfo& info);
    void SetStatusBarShown(bool shown);
    // View > Status Bar showed or hid the bar (the program keeps the choice).
    std::function<void(bool shown)> OnStatusBarChanged;

    // Runs a command as its menu item or tile does; the caption names it
    // in what the user is told.
    void Trigger(const QString& commandID, const QString& caption);

    // What tests drive: the items of the menu bar (every level, no
    // separators or submenus) and the tiles of the home page.
    QList<QAction*> MenuItems() const;
    QList<QToolButton*> HomeTiles() const;
    // The top-level menu of that caption (ampersands ignored).
    class QMenu* TopLevelMenu(const QString& caption) const;
    TMDIDocumentHost& Documents() const { return *FDocuments; }
    const IXMLMenubarTypePtr& MenuDocument() const { return FMenuDocument; }

    static QString WindowTitleOf(const TShellWindowInfo& info);
    // The company as the title and the status bar show it, after the
    // profile's name was saved.
    void SetCompany(const QString& company);

protected:
    // Each open screen is closed first (one with edits not saved asks the
    // user); the window stays when one of them stays.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildHome();
    void ShowHome();
    void ArrangeDocuments(bool tile);
    void ShowTabs();

    TShellWindowInfo FInfo;
    TRunCommand FRun;
    IXMLMenubarTypePtr FMenuDocument;
    QMdiArea* FArea = nullptr;
    TMDIDocumentHost* FDocuments = nullptr;
    QWidget* FHome = nullptr;
    QList<QToolButton*> FTiles;
    QList<QLabel*> FStatus;
};
