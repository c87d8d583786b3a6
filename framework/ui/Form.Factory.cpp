/*
 * Turns a form ID into a widget built by another package: the ID is looked up in the package name
 * table under one kind, the package's plain export is fetched by name, and the export writes the
 * form into a reference argument. Two small child objects let a finished form answer for its ID
 * and its package controller. The main form is remembered in one process-wide slot that does not
 * own it.
 */
#include "Form.Factory.h"

#include <QtWidgets/QWidget>

#include "App.ResStr.h"

TIDComponent::TIDComponent(QObject* form, QString id)
    : QObject(form)
    , FID(std::move(id))
{
    setObjectName(QStringLiteral("IDComponent"));
}

TIDComponent* TIDComponent::New(QObject* form, const QString& id)
{
    return new TIDComponent(form, id);
}

QString TIDComponent::IDOf(const QObject* form)
{
    if (!form)
        return QString();
    // Only direct children are searched, so the ID of a form nested deeper is not taken for this
    // one's. For example, a plain window that holds a form with the ID "HR.Branch.Browse" still
    // answers an empty text.
    auto c = form->findChild<TIDComponent*>(QString(), Qt::FindDirectChildrenOnly);
    return c ? c->ID() : QString();
}

TPackageControllerComponent::TPackageControllerComponent(QObject* form, IPackageControllerPtr controller)
    : QObject(form)
    , FController(std::move(controller))
{
    setObjectName(QStringLiteral("PackageControllerComponent"));
}

IPackageControllerPtr TPackageControllerComponent::ControllerOf(const QObject* form)
{
    if (!form)
        return nullptr;
    auto c = form->findChild<TPackageControllerComponent*>(QString(), Qt::FindDirectChildrenOnly);
    return c ? c->Controller() : nullptr;
}

namespace {
// A QPointer turns null when the widget is destroyed, so a new main form can be made after the old
// one has gone.
QPointer<QWidget>& MainFormSlot()
{
    static QPointer<QWidget> form;
    return form;
}
} // namespace

QWidget* TApplicationForms::MainForm()
{
    return MainFormSlot().data();
}

void TApplicationForms::SetMainForm(QWidget* form)
{
    MainFormSlot() = form;
}

const QString& TFormFactoryCatalog::Kind()
{
    static const QString kind = QStringLiteral("Form");
    return kind;
}

void TFormFactoryCatalog::Register(const std::vector<QString>& names, const QString& packageFileName)
{
    TPackageNames::Register(Kind(), names, packageFileName);
}

void TFormFactoryCatalog::UnRegister(const std::vector<QString>& names)
{
    TPackageNames::UnRegister(Kind(), names);
}

bool TFormFactoryCatalog::IsRegistered(const QString& formId)
{
    return TPackageNames::Find(Kind(), formId) != nullptr;
}

QString TFormFactoryCatalog::PackageOf(const QString& formId)
{
    auto addOn = TPackageNames::Find(Kind(), formId);
    return addOn ? addOn->Package().FileName() : QString();
}

QWidget* TFormFactoryCatalog::New(const QString& formId, QWidget* owner)
{
    auto addOn = TPackageNames::Find(Kind(), formId);
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewFormExport>("NewForm");
    if (!fn)
        return nullptr;
    // Starts as null because the export reports through the reference; a package whose catalog
    // lacks the ID leaves the caller with null.
    QWidget* form = nullptr;
    fn(formId, owner, form);
    return form;
}

QWidget* TFormFactoryCatalog::NewMainForm(const QString& formId)
{
    auto addOn = TPackageNames::Find(Kind(), formId);
    // An ID without a package and a package without the export both give a null function, so one
    // test raises the same error for both. New answers null in these cases instead.
    auto fn = addOn ? addOn->Package().Export<TNewMainFormExport>("NewMainForm") : nullptr;
    if (!fn)
        RaiseResString(rc_FormDoesNotExist, { formId });
    QWidget* form = nullptr;
    fn(formId, form);
    return form;
}

bool TFormFactoryCatalog::IsServed(const QString& formId)
{
    const QString package = PackageOf(formId);
    // The tests run from left to right: the package is asked for its list only once a file name is
    // known and the package is present.
    return !package.isEmpty() && TPackage(package).IsPresent() && FormList(package).contains(formId, Qt::CaseInsensitive);
}

QStringList TFormFactoryCatalog::FormList(const QString& packageFileName)
{
    QStringList list;
    // Declared ahead of the function pointer so that the package object outlives the call into it.
    // Without the export the list stays empty.
    TPackage package(packageFileName);
    if (auto fn = package.Export<TGetFormListExport>("GetFormList"))
        fn(list);
    return list;
}

// The meta-object code of the header, compiled with this source.
#include "moc_Form.Factory.cpp"
