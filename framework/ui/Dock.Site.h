#pragma once
// A dock site: pages of a screen (forms or presenters) docked in a tab
// control under an ID. Docking under an ID already docked activates that
// page instead; a page docked without an ID is always added (each print of a
// worksheet adds one). The site owns its pages: a presenter docked here is
// kept until its page is closed or the site goes, and is closed then. Where
// the tabs have close buttons, a tab's button closes its page as the page
// allows (a page whose close is refused stays).
//
// A page may leave its heavy widgets (grids, their models and tool bars) to
// a build that runs when the page is first brought forward (docked or
// activated unheld, turned to by its tab, the keyboard or a menu, or asked
// for by Find): a page docked behind others costs its form alone until a
// clerk turns to it, and one never turned to costs nothing more to close.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <functional>
#include <map>

#include "MVP.h"

class QTabWidget;
class QWidget;

// Gives the page its build (replacing one not yet run).
void SetDockPageBuild(QWidget* page, std::function<void()> build);
// Runs the page's build now, once; whether it had one waiting.
bool BuildDockPage(QWidget* page);
// Whether the page still waits for its build.
bool DockPageAwaitsBuild(const QWidget* page);

class IDockSitePresenter : public virtual IInterface {
public:
    // Docks the form as a page under the ID (an empty ID: always a new page)
    // and activates it; answers the page's form (the one already docked
    // under the ID when there is one, and the given form is then deleted).
    virtual QWidget* DockForm(const QString& id, QWidget* form, const QString& caption) = 0;
    // Docks the presenter's view; the site keeps the presenter.
    virtual QWidget* DockPresenter(const QString& id, const IMVPPresenterPtr& presenter, const QString& caption) = 0;
    // The form docked under the ID (built), or nothing.
    virtual QWidget* Find(const QString& id) const = 0;
    virtual IMVPPresenterPtr FindPresenter(const QString& id) const = 0;
    virtual bool Activate(const QString& id) = 0;
    virtual bool ClosePage(const QString& id) = 0;
    // The pages' IDs in tab order (an empty text for a page without one).
    virtual QStringList Pages() const = 0;
    virtual QString ActivePage() const = 0;
};
using IDockSitePresenterPtr = std::shared_ptr<IDockSitePresenter>;

class TDockSitePresenter : public TInterfacedObject, public virtual IDockSitePresenter {
public:
    explicit TDockSitePresenter(QTabWidget* control);
    ~TDockSitePresenter() override;
    static IDockSitePresenterPtr New(QTabWidget* control) { return std::make_shared<TDockSitePresenter>(control); }

    QWidget* DockForm(const QString& id, QWidget* form, const QString& caption) override;
    QWidget* DockPresenter(const QString& id, const IMVPPresenterPtr& presenter, const QString& caption) override;
    QWidget* Find(const QString& id) const override;
    IMVPPresenterPtr FindPresenter(const QString& id) const override;
    bool Activate(const QString& id) override;
    bool ClosePage(const QString& id) override;
    QStringList Pages() const override;
    QString ActivePage() const override;

    // Pages docked or activated while a hold lasts are not shown one after
    // another (each laid out and polished for a moment): the last one asked
    // for becomes the current page when the hold ends.
    class TActivationHold {
    public:
        explicit TActivationHold(TDockSitePresenter& site);
        // A site of another kind is not held.
        explicit TActivationHold(const IDockSitePresenterPtr& site);
        ~TActivationHold();
        TActivationHold(const TActivationHold&) = delete;
        TActivationHold& operator=(const TActivationHold&) = delete;

    private:
        TDockSitePresenter* FSite;
    };

private:
    void SetCurrent(int index);
    void BuildCurrent();
    void RemovePage(int index);
    int IndexOf(const QString& id) const;
    void Forget(QWidget* page);

    struct TGuard;
    std::unique_ptr<TGuard> FControl;
    std::map<QWidget*, IMVPPresenterPtr> FPresenters;
    int FHolds = 0;
};
