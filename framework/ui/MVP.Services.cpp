/*
 * Supplies what a document is assembled from: a catalog of named values, a holder that ties an
 * interface to a QObject's life, and visitors that embed or fetch a presenter's widget. A document
 * starts as a setup carrying caption, master form ID and selection. TMVPFormSetDocument::New turns
 * that into a tab widget, wraps the widget in a presenter with a dock site, and docks the master
 * form there. The view and the dock site work on the same tab widget.
 */
#include "MVP.Services.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "Dock.Site.h"
#include "Form.Factory.h"

TCatalog_Values& TCatalog_Values::Add(const QString& name, const IValuePtr& value)
{
    // Assignment through the index replaces an earlier value: adding "Code" twice leaves one entry
    // holding the second value. Returning the catalog lets calls be chained.
    FValues[name] = value;
    return *this;
}

IValuePtr TCatalog_Values::Get(const QString& name) const
{
    auto it = FValues.find(name);
    // A null value stored under a name looks the same here as a missing name; Contains tells the
    // two apart.
    return it != FValues.end() ? it->second : nullptr;
}

QStringList TCatalog_Values::Names() const
{
    QStringList names;
    // The map is ordered by key, so the names come out sorted, not in the order they were added.
    for (const auto& [name, value] : FValues)
        names << name;
    return names;
}

QString TCatalog_Values::AsString(const QString& name) const
{
    auto v = Get(name);
    return v ? v->AsString() : QString();
}

TInterfaceComponent::TInterfaceComponent(QObject* owner, IInterfacePtr held)
    : QObject(owner)
    , FHeld(std::move(held))
{
}

void TVisitor_SetAsChildren::VisitPresenter(const IMVPPresenterPtr& presenter)
{
    // The presenter, its view and the view's widget may each be missing; the visit then does
    // nothing.
    QWidget* form = presenter && presenter->GetView() ? presenter->GetView()->GetWidget() : nullptr;
    if (!form || !FParent)
        return;
    if (!FParent->layout()) {
        auto layout = new QVBoxLayout(FParent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    form->setParent(FParent);
    form->setWindowFlags(Qt::Widget);
    // Visiting several presenters with the same parent stacks their forms from top to bottom in
    // its layout.
    FParent->layout()->addWidget(form);
    form->show();
}

void TVisitor_GetForm::VisitPresenter(const IMVPPresenterPtr& presenter)
{
    // Each visit overwrites the last result, and a presenter without a view resets it to null.
    FForm = presenter && presenter->GetView() ? presenter->GetView()->GetWidget() : nullptr;
}

namespace {

class TMVPFormSetDocumentSetup : public TInterfacedObject, public virtual IMVPFormSetDocumentSetup {
public:
    TMVPFormSetDocumentSetup(QString caption, QString masterFormId, IInterfacePtr selection)
        : FCaption(std::move(caption))
        , FMasterFormID(std::move(masterFormId))
        , FSelection(std::move(selection))
    {
    }
    QString Caption() const override { return FCaption; }
    QString MasterFormID() const override { return FMasterFormID; }
    IInterfacePtr Selection() const override { return FSelection; }

private:
    QString FCaption;
    QString FMasterFormID;
    IInterfacePtr FSelection;
};

class TMVPFormSetDocumentPresenter : public TMVPPresenter, public virtual IMVPFormSetDocument {
public:
    TMVPFormSetDocumentPresenter(const IMVPFormSetDocumentSetupPtr& setup, TCatalog_ValuesPtr values, QTabWidget* tabs)
        : TMVPPresenter(TMVPModel::New(setup->Selection()), TMVPView::New(tabs))
        , FValues(values ? std::move(values) : TCatalog_Values::New())
        , FDockSite(std::make_shared<TDockSitePresenter>(tabs))
    {
    }
    TCatalog_ValuesPtr Values() const override { return FValues; }
    IDockSitePresenter& DockSite() override { return *FDockSite; }

protected:
    // Releases the dock site ahead of the other members. DockSite() dereferences the pointer, so
    // it must not be called from here on.
    void BeforeDestruction() override { FDockSite.reset(); }

private:
    TCatalog_ValuesPtr FValues;
    std::shared_ptr<TDockSitePresenter> FDockSite;
};

} // namespace

IMVPFormSetDocumentSetupPtr TMVPFormSetDocument::NewSetup(const QString& caption, const QString& masterFormId, const IInterfacePtr& selection)
{
    return std::make_shared<TMVPFormSetDocumentSetup>(caption, masterFormId, selection);
}

IMVPFormSetDocumentPtr TMVPFormSetDocument::New(const IMVPFormSetDocumentSetupPtr& setup, const TCatalog_ValuesPtr& values)
{
    auto tabs = new QTabWidget();
    tabs->setWindowTitle(setup->Caption());
    tabs->setDocumentMode(true);
    // The presenter has to exist before the master form is docked, since it owns the dock site.
    auto doc = std::make_shared<TMVPFormSetDocumentPresenter>(setup, values, tabs);
    if (!setup->MasterFormID().isEmpty())
        if (QWidget* master = TFormFactoryCatalog::New(setup->MasterFormID(), nullptr))
            doc->DockSite().DockForm(setup->MasterFormID(), master, setup->Caption());
    return doc;
}

// The meta-object code of the header, compiled with this source.
#include "moc_MVP.Services.cpp"
