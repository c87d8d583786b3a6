#pragma once
// Places where forms made by form ID are shown.
//
// TFormHost shows one form at a time inside a container widget (the client
// area beside a navigator); opening another ID replaces it. TMDIDocumentHost
// keeps several document windows in an MDI area, one per form ID: opening an
// ID again activates its window. Either tells the user through the dialog
// service when no package of this build serves the ID, and answers nothing.
// The MDI host has a document look at its rows again (Document.Rows.h) each
// time it comes to the front: its window activated, or the area's window
// back from another (a dialog, another program).

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>

#include "Intf.h"

class QMdiArea;
class QMdiSubWindow;

class TFormHost : public QObject {
    Q_OBJECT
public:
    explicit TFormHost(QWidget* container);
    // The form of the ID, made (owned by the container) or kept if it is the
    // one shown; nothing, after a notice, when no package serves the ID.
    QWidget* Open(const QString& formId);
    // Shows a form made elsewhere under an ID; the host takes it.
    void Show(const QString& formId, QWidget* form);
    QWidget* Current() const { return FCurrent.data(); }
    QString CurrentID() const;
    void Clear();

private:
    QWidget* FContainer;
    QPointer<QWidget> FCurrent;
    QString FCurrentID;
};

class TMDIDocumentHost : public QObject {
    Q_OBJECT
public:
    explicit TMDIDocumentHost(QMdiArea* area);
    QMdiArea* Area() const { return FArea; }
    // The document window's form of the ID, activated, or made and shown;
    // nothing, after a notice, when no package serves the ID.
    QWidget* Open(const QString& formId);
    // Adds a form made elsewhere as the document of an ID.
    QWidget* Add(const QString& formId, QWidget* form);
    // The form of the ID's document window, or nothing.
    QWidget* Find(const QString& formId) const;
    bool Activate(const QString& formId);
    // Has the active document look at its rows again, as if it came to the
    // front: the program changed what documents show (the working date).
    void CheckActive() const;
    // The IDs of the open documents, in the order they were opened.
    QStringList Documents() const;
    bool Close(const QString& formId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* WindowOf(const QString& formId) const;
    void Fill(QMdiSubWindow* w) const;
    QMdiArea* FArea;
};

// What a command's code receives as the application (TCommandCall::App) to
// open a screen as a document of the running program.
class IAppDocuments : public virtual IInterface {
public:
    // The document of the form ID, activated or made; nothing, after a
    // notice, when no package serves the ID.
    virtual QWidget* OpenDocument(const QString& formId) = 0;
    // Shows a window made elsewhere (a report window) as the document of an
    // ID, which takes it; nothing (the caller keeps the window) where the
    // program shows no documents.
    virtual QWidget* AddDocument(const QString& formId, QWidget* form)
    {
        (void)formId;
        (void)form;
        return nullptr;
    }
    // Closes the documents whose IDs the test picks (what they showed is
    // gone: a deleted run's windows).
    virtual void CloseDocuments(const std::function<bool(const QString& formId)>& which) { (void)which; }
};
using IAppDocumentsPtr = std::shared_ptr<IAppDocuments>;

// The documents of the running program, for screens that open others (a
// page's tile opening a year's window): the program sets them once its
// window stands. Show hands a form made elsewhere to them, or, where no
// program window runs (a test, a tool), shows it as a window of its own
// that goes when closed.
class TAppDocuments {
public:
    static IAppDocumentsPtr Current();
    static void SetCurrent(const IAppDocumentsPtr& documents);
    static QWidget* Show(const QString& formId, QWidget* form);
    // Closes the documents, and the windows Show made of its own, whose IDs
    // the test picks.
    static void Close(const std::function<bool(const QString& formId)>& which);
};

class TAppDocuments_MDI : public TInterfacedObject, public virtual IAppDocuments {
public:
    explicit TAppDocuments_MDI(TMDIDocumentHost& host)
        : FHost(&host)
    {
    }
    QWidget* OpenDocument(const QString& formId) override { return FHost ? FHost->Open(formId) : nullptr; }
    QWidget* AddDocument(const QString& formId, QWidget* form) override
    {
        return FHost ? FHost->Add(formId, form) : nullptr;
    }
    void CloseDocuments(const std::function<bool(const QString& formId)>& which) override
    {
        if (FHost)
            for (const QString& id : FHost->Documents())
                if (which(id))
                    FHost->Close(id);
    }

private:
    QPointer<TMDIDocumentHost> FHost;
};
