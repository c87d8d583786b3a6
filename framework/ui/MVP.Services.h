#pragma once
// Smaller services the screen packages build on: named values handed to a
// document (its "PRKey", its "Code"), an interface kept alive by a widget,
// the visitors that place a form into a parent or find a presenter's form,
// and the document presenter made from a setup.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <map>

#include "Element.h"
#include "MVP.h"
#include "Values.h"

class QWidget;
class IDockSitePresenter;

// Named values (exact names); a name given again replaces its value.
class TCatalog_Values : public TInterfacedObject {
public:
    static std::shared_ptr<TCatalog_Values> New() { return std::make_shared<TCatalog_Values>(); }
    TCatalog_Values& Add(const QString& name, const IValuePtr& value);
    IValuePtr Get(const QString& name) const;
    bool Contains(const QString& name) const { return FValues.count(name) != 0; }
    // The value's text, or an empty text when there is none.
    QString AsString(const QString& name) const;
    int Count() const { return int(FValues.size()); }
    QStringList Names() const;

private:
    std::map<QString, IValuePtr> FValues;
};
using TCatalog_ValuesPtr = std::shared_ptr<TCatalog_Values>;

// Holds an interface while its owner (a form, a control) lives.
class TInterfaceComponent : public QObject {
    Q_OBJECT
public:
    TInterfaceComponent(QObject* owner, IInterfacePtr held);
    const IInterfacePtr& Held() const { return FHeld; }

private:
    IInterfacePtr FHeld;
};

// Visitors of a presenter tree.
class IVisitor_Presenter : public virtual IInterface {
public:
    virtual void VisitPresenter(const IMVPPresenterPtr& presenter) = 0;
};

// A presenter as a visitable element.
class TPresenterElement : public TInterfacedObject, public virtual IElement {
public:
    explicit TPresenterElement(IMVPPresenterPtr presenter)
        : FPresenter(std::move(presenter))
    {
    }
    void Accept(const IInterfacePtr& visitor) override { VisitorOf<IVisitor_Presenter>(visitor)->VisitPresenter(FPresenter); }

private:
    IMVPPresenterPtr FPresenter;
};

// Puts the visited presenter's form into a parent widget, filling it.
class TVisitor_SetAsChildren : public TInterfacedObject, public virtual IVisitor_Presenter {
public:
    explicit TVisitor_SetAsChildren(QWidget* parent)
        : FParent(parent)
    {
    }
    void VisitPresenter(const IMVPPresenterPtr& presenter) override;

private:
    QWidget* FParent;
};

// Finds the visited presenter's form.
class TVisitor_GetForm : public TInterfacedObject, public virtual IVisitor_Presenter {
public:
    void VisitPresenter(const IMVPPresenterPtr& presenter) override;
    QWidget* Form() const { return FForm; }

private:
    QWidget* FForm = nullptr;
};

// A document: a window with a dock site whose first page is the master form,
// over a selection (the document's client module) and the values it was
// opened with.
class IMVPFormSetDocumentSetup : public virtual IInterface {
public:
    virtual QString Caption() const = 0;
    virtual QString MasterFormID() const = 0;
    virtual IInterfacePtr Selection() const = 0;
};
using IMVPFormSetDocumentSetupPtr = std::shared_ptr<IMVPFormSetDocumentSetup>;

class IMVPFormSetDocument : public virtual IMVPPresenter {
public:
    virtual TCatalog_ValuesPtr Values() const = 0;
    virtual IDockSitePresenter& DockSite() = 0;
};
using IMVPFormSetDocumentPtr = std::shared_ptr<IMVPFormSetDocument>;

class TMVPFormSetDocument {
public:
    static IMVPFormSetDocumentSetupPtr NewSetup(const QString& caption, const QString& masterFormId, const IInterfacePtr& selection);
    // The document presenter: its view is a new window (owned by nobody until
    // a host takes it) whose dock site holds the master form under its ID.
    // A master form no package serves leaves the dock site empty.
    static IMVPFormSetDocumentPtr New(const IMVPFormSetDocumentSetupPtr& setup, const TCatalog_ValuesPtr& values);
};
