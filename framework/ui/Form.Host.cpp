/*
 * Shows forms by ID in two ways: one at a time in a container's layout, or each in its own MDI
 * subwindow. Both ask the form factory for a new form only when the ID is not already showing. An
 * MDI document is recognised by the FormID property on its subwindow, which lookup, listing and
 * closing read back. TAppDocuments keeps a process-wide slot for the program's documents and falls
 * back to top-level windows carrying the same property.
 */
#include "Form.Host.h"

#include <QtWidgets/QApplication>

#include <QtWidgets/QLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "Dialog.Service.h"
#include "Document.Rows.h"
#include "Form.Factory.h"
#include "UI.ResStr.h"

namespace {
void TellNotInThisBuild(const QString& formId)
{
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_FormNotInThisBuild, { formId }));
}
} // namespace

TFormHost::TFormHost(QWidget* container)
    : QObject(container)
    , FContainer(container)
{
    // A layout the container already has is kept with its own margins; only a new one is made
    // without them.
    if (!FContainer->layout()) {
        auto layout = new QVBoxLayout(FContainer);
        layout->setContentsMargins(0, 0, 0, 0);
    }
}

QString TFormHost::CurrentID() const
{
    // The form may have been destroyed elsewhere, which nulls FCurrent but leaves FCurrentID as it
    // was, so the ID counts only while the pointer is set.
    return FCurrent ? FCurrentID : QString();
}

QWidget* TFormHost::Open(const QString& formId)
{
    if (FCurrent && FCurrentID == formId)
        return FCurrent.data();
    // The new form is made before the old one is cleared, so an ID that cannot be served leaves
    // the present form on show.
    QWidget* form = TFormFactoryCatalog::New(formId, FContainer);
    if (!form) {
        TellNotInThisBuild(formId);
        return nullptr;
    }
    Show(formId, form);
    return form;
}

void TFormHost::Show(const QString& formId, QWidget* form)
{
    // Clear deletes the form shown until now, so the form passed in must be a different one.
    Clear();
    form->setParent(FContainer);
    // A form built as a window of its own has its window flags dropped so that it sits inside the
    // container. Changing parent or flags hides a widget, hence the show() below.
    form->setWindowFlags(Qt::Widget);
    FContainer->layout()->addWidget(form);
    form->show();
    FCurrent = form;
    FCurrentID = formId;
}

void TFormHost::Clear()
{
    if (FCurrent) {
        FContainer->layout()->removeWidget(FCurrent.data());
        // Deleting the widget also nulls FCurrent, so only the ID is left to reset.
        delete FCurrent.data();
    }
    FCurrentID.clear();
}

TMDIDocumentHost::TMDIDocumentHost(QMdiArea* area)
    : QObject(area)
    , FArea(area)
{
    // A document of a tabbed area fills the area, however the others went
    // (a window taken out leaves the rest restored to a small size).
    connect(FArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // The signal passes null when no subwindow is active any more; Fill accepts that, while
        // the row check needs the test.
        Fill(w);
        if (w)
            CheckDocumentRows(w->widget());
    });
    // The filter goes on the window that holds the area at this moment, so the area should already
    // be in its final window when the host is made. An area without a parent is its own window and
    // gets no filter.
    if (QWidget* window = FArea->window(); window && window != FArea)
        window->installEventFilter(this);
}

bool TMDIDocumentHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == FArea->window())
        if (QMdiSubWindow* w = FArea->activeSubWindow())
            CheckDocumentRows(w->widget());
    // The event is passed on in every case; the filter only watches.
    return QObject::eventFilter(watched, event);
}

void TMDIDocumentHost::Fill(QMdiSubWindow* w) const
{
    if (w && FArea->viewMode() == QMdiArea::TabbedView && !w->isMaximized())
        w->showMaximized();
}

QMdiSubWindow* TMDIDocumentHost::WindowOf(const QString& formId) const
{
    for (auto w : FArea->subWindowList(QMdiArea::CreationOrder))
        if (w->property("FormID").toString() == formId)
            return w;
    return nullptr;
}

QWidget* TMDIDocumentHost::Find(const QString& formId) const
{
    auto w = WindowOf(formId);
    return w ? w->widget() : nullptr;
}

bool TMDIDocumentHost::Activate(const QString& formId)
{
    auto w = WindowOf(formId);
    if (!w)
        return false;
    // Making a minimized subwindow active does not by itself restore it, so it is restored first.
    if (w->isMinimized())
        w->showNormal();
    FArea->setActiveSubWindow(w);
    return true;
}

QWidget* TMDIDocumentHost::Open(const QString& formId)
{
    if (Activate(formId))
        return Find(formId);
    QWidget* form = TFormFactoryCatalog::New(formId, nullptr);
    if (!form) {
        TellNotInThisBuild(formId);
        return nullptr;
    }
    return Add(formId, form);
}

QWidget* TMDIDocumentHost::Add(const QString& formId, QWidget* form)
{
    auto w = FArea->addSubWindow(form);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Set on the subwindow, not on the form, because WindowOf and Documents look there. Add does
    // not test for an ID already open: after two calls with the same ID, Documents lists it twice
    // and WindowOf finds the older one.
    w->setProperty("FormID", formId);
    if (form->windowTitle().isEmpty())
        w->setWindowTitle(formId);
    w->show();
    FArea->setActiveSubWindow(w);
    Fill(w);
    return form;
}

void TMDIDocumentHost::CheckActive() const
{
    if (QMdiSubWindow* w = FArea->activeSubWindow())
        CheckDocumentRows(w->widget());
}

QStringList TMDIDocumentHost::Documents() const
{
    QStringList ids;
    for (auto w : FArea->subWindowList(QMdiArea::CreationOrder))
        ids << w->property("FormID").toString();
    return ids;
}

bool TMDIDocumentHost::Close(const QString& formId)
{
    auto w = WindowOf(formId);
    if (!w)
        return false;
    // Taken out of the area before it is deleted; the form goes with it as its child. The
    // subwindow that is active afterwards is then filled again, or none if this was the last.
    FArea->removeSubWindow(w);
    delete w;
    Fill(FArea->activeSubWindow());
    return true;
}

// The meta-object code of the header, compiled with this source.
#include "moc_Form.Host.cpp"

namespace {
IAppDocumentsPtr& AppDocumentsSlot()
{
    static IAppDocumentsPtr documents;
    return documents;
}
} // namespace

IAppDocumentsPtr TAppDocuments::Current()
{
    return AppDocumentsSlot();
}

void TAppDocuments::SetCurrent(const IAppDocumentsPtr& documents)
{
    AppDocumentsSlot() = documents;
}

QWidget* TAppDocuments::Show(const QString& formId, QWidget* form)
{
    if (!form)
        return nullptr;
    // A null answer means the documents did not take the form, so it falls through to a window of
    // its own, just as when no documents are set.
    if (const IAppDocumentsPtr documents = Current())
        if (QWidget* shown = documents->AddDocument(formId, form))
            return shown;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setProperty("FormID", formId);
    form->show();
    return form;
}

void TAppDocuments::Close(const std::function<bool(const QString& formId)>& which)
{
    if (const IAppDocumentsPtr documents = Current())
        documents->CloseDocuments(which);
    // Subwindows of an MDI area are not top-level widgets, so this loop meets only separate
    // windows. Those made by Show delete themselves through a deferred delete, which keeps the
    // pointers in the list valid while it runs.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (const QVariant id = w->property("FormID"); id.isValid() && which(id.toString()))
            w->close();
}
