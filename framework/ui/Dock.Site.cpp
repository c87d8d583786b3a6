/*
 * Keeps pages in a tab control, finds them again by an ID stored on the page widget, and closes a
 * page's presenter along with the page. Costly content waits in a child object of the page and is
 * built when the page comes forward or is looked up. Activation goes through SetCurrent: while a
 * hold lasts it only notes the page, and the end of the last hold shows and builds it. The control
 * is held by a guarded pointer, since it may be destroyed before the site.
 */
#include "Dock.Site.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTabWidget>

struct TDockSitePresenter::TGuard {
    QPointer<QTabWidget> Control;
    // The page to show when the activation hold ends.
    QPointer<QWidget> Pending;
    // What the control's signals reach the site through: gone with it.
    QObject Context;
};

namespace {
const char* const kDockPageID = "DockPageID";
const char* const kDockPageBuild = "DockPageBuild";

// A page's build waiting for the page to come forward; it goes with the page.
class TDockPageBuild : public QObject {
public:
    TDockPageBuild(QWidget* page, std::function<void()> build)
        : QObject(page)
        , Build(std::move(build))
    {
        // PageBuildOf finds this by its name: without a Q_OBJECT of its own the class shares
        // QObject's meta-object, so the type alone would match any child.
        setObjectName(QLatin1String(kDockPageBuild));
    }
    std::function<void()> Build;
};

TDockPageBuild* PageBuildOf(const QWidget* page)
{
    // Direct children only, so a build waiting on a page nested inside this one is not taken for
    // its own.
    return page ? page->findChild<TDockPageBuild*>(QLatin1String(kDockPageBuild), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

void SetDockPageBuild(QWidget* page, std::function<void()> build)
{
    delete PageBuildOf(page);
    new TDockPageBuild(page, std::move(build));
}

bool BuildDockPage(QWidget* page)
{
    TDockPageBuild* waiting = PageBuildOf(page);
    if (!waiting)
        return false;
    // Taken out, and its holder deleted, before it runs: a build that asks Find for its own page
    // then meets nothing waiting and does not start again.
    const std::function<void()> build = std::move(waiting->Build);
    delete waiting;
    if (build)
        build();
    return true;
}

bool DockPageAwaitsBuild(const QWidget* page) { return PageBuildOf(page) != nullptr; }

TDockSitePresenter::TDockSitePresenter(QTabWidget* control)
    : FControl(std::make_unique<TGuard>())
{
    FControl->Control = control;
    // A tab's close button closes its page, unless the page keeps itself
    // open (changes the user chose not to leave).
    if (control)
        QObject::connect(control, &QTabWidget::tabCloseRequested, &FControl->Context, [this](int index) {
            QTabWidget* tabs = FControl->Control.data();
            QPointer<QWidget> page = tabs ? tabs->widget(index) : nullptr;
            // Closing runs the page's own code, which may delete the page or shift the tabs, hence
            // the second check and the fresh index. If the page was at 2 and tab 0 goes meanwhile,
            // it is now at 1, and removing 2 would take its neighbour.
            if (!page || !page->close() || !page)
                return;
            const int at = tabs->indexOf(page);
            if (at < 0)
                return;
            RemovePage(at);
        });
    // A page the clerk turns to (its tab, the keyboard, a menu) is built
    // then; under a hold only the page it ends on is.
    if (control)
        QObject::connect(control, &QTabWidget::currentChanged, &FControl->Context, [this] {
            if (FHolds == 0)
                BuildCurrent();
        });
}

void TDockSitePresenter::BuildCurrent()
{
    if (QTabWidget* tabs = FControl->Control.data())
        BuildDockPage(tabs->currentWidget());
}

TDockSitePresenter::~TDockSitePresenter()
{
    // Moved to a local first, so a presenter that calls back into the site as it closes does not
    // change the map being walked.
    auto presenters = std::move(FPresenters);
    for (auto& [page, presenter] : presenters)
        presenter->Close();
}

// An empty ID never matches, so a page docked without one cannot be activated or closed by ID.
int TDockSitePresenter::IndexOf(const QString& id) const
{
    auto tabs = FControl->Control.data();
    if (!tabs || id.isEmpty())
        return -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->property(kDockPageID).toString() == id)
            return i;
    return -1;
}

QWidget* TDockSitePresenter::DockForm(const QString& id, QWidget* form, const QString& caption)
{
    auto tabs = FControl->Control.data();
    TESSALY_ASSERT(tabs, "Dock site without its control");
    const int existing = IndexOf(id);
    if (existing >= 0) {
        // The form handed in may be the docked page itself, which must survive.
        if (form != tabs->widget(existing))
            delete form;
        SetCurrent(existing);
        return tabs->widget(existing);
    }
    // Set before addTab: the first tab added becomes current within that call, and its build may
    // run there and already ask for the ID.
    form->setProperty(kDockPageID, id);
    form->setWindowFlags(Qt::Widget);
    const int index = tabs->addTab(form, caption.isEmpty() ? form->windowTitle() : caption);
    SetCurrent(index);
    return form;
}

QWidget* TDockSitePresenter::DockPresenter(const QString& id, const IMVPPresenterPtr& presenter, const QString& caption)
{
    if (IndexOf(id) >= 0) {
        Activate(id);
        // Find builds the page even under a hold, where Activate only notes it.
        return Find(id);
    }
    QWidget* view = presenter->GetView() ? presenter->GetView()->GetWidget() : nullptr;
    TESSALY_ASSERT(view, "A docked presenter needs a view with a widget");
    QWidget* page = DockForm(id, view, caption);
    FPresenters[page] = presenter;
    return page;
}

QWidget* TDockSitePresenter::Find(const QString& id) const
{
    // Whoever asks for a page by its ID works on it whole.
    const int i = IndexOf(id);
    QWidget* page = i >= 0 ? FControl->Control->widget(i) : nullptr;
    BuildDockPage(page);
    return page;
}

IMVPPresenterPtr TDockSitePresenter::FindPresenter(const QString& id) const
{
    // An unknown ID looks up null, which is never a key; a page docked as a bare form has no entry
    // either.
    auto it = FPresenters.find(Find(id));
    return it != FPresenters.end() ? it->second : nullptr;
}

bool TDockSitePresenter::Activate(const QString& id)
{
    const int i = IndexOf(id);
    if (i < 0)
        return false;
    SetCurrent(i);
    return true;
}

void TDockSitePresenter::SetCurrent(int index)
{
    if (FHolds > 0) {
        FControl->Pending = FControl->Control->widget(index);
        return;
    }
    FControl->Control->setCurrentIndex(index);
    // Needed beside the currentChanged handler: a page that is already current sends no signal.
    BuildCurrent();
}

// The hold keeps a bare pointer, so the site must outlive it.
TDockSitePresenter::TActivationHold::TActivationHold(TDockSitePresenter& site)
    : FSite(&site)
{
    ++FSite->FHolds;
}

TDockSitePresenter::TActivationHold::TActivationHold(const IDockSitePresenterPtr& site)
    : FSite(dynamic_cast<TDockSitePresenter*>(site.get()))
{
    if (FSite)
        ++FSite->FHolds;
}

TDockSitePresenter::TActivationHold::~TActivationHold()
{
    // With two holds nested the count goes 2, 1, 0, and only the last one out goes on. Docking A,
    // B and C meanwhile leaves C pending, so C is the one shown and built here.
    if (!FSite || --FSite->FHolds > 0)
        return;
    QTabWidget* tabs = FSite->FControl->Control.data();
    QWidget* pending = FSite->FControl->Pending.data();
    FSite->FControl->Pending = nullptr;
    if (tabs && pending && tabs->indexOf(pending) >= 0)
        tabs->setCurrentIndex(tabs->indexOf(pending));
    // Also covers a hold that ends with nothing pending, after a removal has brought another tab
    // forward.
    FSite->BuildCurrent();
}

void TDockSitePresenter::Forget(QWidget* page)
{
    auto it = FPresenters.find(page);
    if (it == FPresenters.end())
        return;
    // This copy keeps the presenter alive through Close; the entry goes first, so a call back into
    // the site finds nothing left to close.
    auto presenter = it->second;
    FPresenters.erase(it);
    presenter->Close();
}

bool TDockSitePresenter::ClosePage(const QString& id)
{
    const int i = IndexOf(id);
    if (i < 0)
        return false;
    RemovePage(i);
    return true;
}

void TDockSitePresenter::RemovePage(int index)
{
    // The page that comes forward is built once the page has gone, and not
    // at all while a hold lasts (a screen closing all its pages).
    TActivationHold hold(*this);
    QWidget* page = FControl->Control->widget(index);
    // removeTab leaves the widget alive, so the presenter closes before its page is deleted.
    FControl->Control->removeTab(index);
    Forget(page);
    delete page;
}

QStringList TDockSitePresenter::Pages() const
{
    QStringList ids;
    auto tabs = FControl->Control.data();
    if (!tabs)
        return ids;
    for (int i = 0; i < tabs->count(); ++i)
        ids << tabs->widget(i)->property(kDockPageID).toString();
    return ids;
}

QString TDockSitePresenter::ActivePage() const
{
    auto tabs = FControl->Control.data();
    // Under a hold this is still the tab on show, not the pending one.
    if (!tabs || !tabs->currentWidget())
        return QString();
    return tabs->currentWidget()->property(kDockPageID).toString();
}
