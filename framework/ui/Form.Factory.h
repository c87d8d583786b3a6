#pragma once
// Forms by form ID.
//
// A package that provides windows carries its own form catalog
// (Form.Catalog.h) and the plain exports NewForm, NewMainForm and
// GetFormList. The host side names, for each form ID, the package that
// serves it (TFormFactoryCatalog); the first request for an ID loads that
// package from the plug-in directory and asks its NewForm.
//
// A form made through a catalog carries two children that die with it: its
// ID (TIDComponent) and the controller that keeps its package loaded
// (TPackageControllerComponent).

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <vector>

#include "Package.h"

class QWidget;

// The form ID carried on a form.
class TIDComponent : public QObject {
    Q_OBJECT
public:
    TIDComponent(QObject* form, QString id);
    const QString& ID() const { return FID; }
    // Attaches the ID to the form.
    static TIDComponent* New(QObject* form, const QString& id);
    // The ID of a form, or an empty text for a form made otherwise.
    static QString IDOf(const QObject* form);

private:
    QString FID;
};

// Keeps the package that made a form loaded while the form exists.
class TPackageControllerComponent : public QObject {
    Q_OBJECT
public:
    TPackageControllerComponent(QObject* form, IPackageControllerPtr controller);
    const IPackageControllerPtr& Controller() const { return FController; }
    // The controller attached to a form, or nothing.
    static IPackageControllerPtr ControllerOf(const QObject* form);

private:
    IPackageControllerPtr FController;
};

// The application's main form: the first made by NewMainForm. Forgotten when
// it is destroyed.
class TApplicationForms {
public:
    static QWidget* MainForm();
    static void SetMainForm(QWidget* form);
};

// Signatures of the plain exports of a package that provides forms.
using TNewFormExport = void (*)(const QString& formId, QWidget* owner, QWidget*& result);
using TNewMainFormExport = void (*)(const QString& formId, QWidget*& result);
using TGetFormListExport = void (*)(QStringList& list);

// Host-level table of form IDs to the packages that serve them.
class TFormFactoryCatalog {
public:
    // The kind of the host-level table (TPackageNames).
    static const QString& Kind();
    // A name already registered raises EDuplicateKey; the names before it stay.
    static void Register(const std::vector<QString>& names, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& names);
    static bool IsRegistered(const QString& formId);
    // The package file that serves a form ID, or an empty text.
    static QString PackageOf(const QString& formId);
    // A new form of the ID, owned by the owner (or by nobody), from the
    // package that serves it; nothing when no package serves the ID or the
    // package has no such form. Errors of the form's construction propagate.
    static QWidget* New(const QString& formId, QWidget* owner);
    // The main form of the ID; raises when no package serves it.
    static QWidget* NewMainForm(const QString& formId);
    // The form IDs a package's catalog holds.
    static QStringList FormList(const QString& packageFileName);
    // Whether an installed package of the build has the form of the ID (its
    // package is loaded to ask).
    static bool IsServed(const QString& formId);
};
