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
}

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
            if (!page || !page->close() || !page)
                return;
            const int at = tabs->indexOf(page);
            if (at < 0)
                return;
            tabs->removeTab(at);
            Forget(page);
            delete page.data();
        });
}

TDockSitePresenter::~TDockSitePresenter()
{
    auto presenters = std::move(FPresenters);
    for (auto& [page, presenter] : presenters)
        presenter->Close();
}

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
        if (form != tabs->widget(existing))
            delete form;
        SetCurrent(existing);
        return tabs->widget(existing);
    }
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
    const int i = IndexOf(id);
    return i >= 0 ? FControl->Control->widget(i) : nullptr;
}

IMVPPresenterPtr TDockSitePresenter::FindPresenter(const QString& id) const
{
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
    if (FHolds > 0)
        FControl->Pending = FControl->Control->widget(index);
    else
        FControl->Control->setCurrentIndex(index);
}

TDockSitePresenter::TActivationHold::TActivationHold(TDockSitePresenter& site)
    : FSite(site)
{
    ++FSite.FHolds;
}

TDockSitePresenter::TActivationHold::~TActivationHold()
{
    if (--FSite.FHolds > 0)
        return;
    QTabWidget* tabs = FSite.FControl->Control.data();
    QWidget* pending = FSite.FControl->Pending.data();
    FSite.FControl->Pending = nullptr;
    if (tabs && pending && tabs->indexOf(pending) >= 0)
        tabs->setCurrentIndex(tabs->indexOf(pending));
}

void TDockSitePresenter::Forget(QWidget* page)
{
    auto it = FPresenters.find(page);
    if (it == FPresenters.end())
        return;
    auto presenter = it->second;
    FPresenters.erase(it);
    presenter->Close();
}

bool TDockSitePresenter::ClosePage(const QString& id)
{
    const int i = IndexOf(id);
    if (i < 0)
        return false;
    QWidget* page = FControl->Control->widget(i);
    FControl->Control->removeTab(i);
    Forget(page);
    delete page;
    return true;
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
    if (!tabs || !tabs->currentWidget())
        return QString();
    return tabs->currentWidget()->property(kDockPageID).toString();
}
