/*
 * Keeps a table from form ID to Qt meta-object and builds widgets from it: New looks the class up,
 * lets Create run its constructor, then attaches the ID as a child object.
 */
#include "Form.Catalog.h"

#include <QtWidgets/QWidget>

#include "UI.ResStr.h"

namespace {
std::shared_ptr<TCatalog<QString, TFormClass>>& FormStore()
{
    // Built on first use, so a registration made while static objects are still being initialised
    // already finds a store.
    static std::shared_ptr<TCatalog<QString, TFormClass>> store;
    if (!store)
        store = TCatalog<QString, TFormClass>::New();
    return store;
}
} // namespace

void TFormClassCatalog::Register(const std::vector<QString>& names, const std::vector<TFormClass>& forms)
{
    TESSALY_ASSERT(names.size() == forms.size(), "Form.Catalog: names and form classes differ in number");
    FormStore()->AddRange(names, forms);
}

void TFormClassCatalog::UnRegister(const std::vector<QString>& names)
{
    FormStore()->RemoveRange(names);
}

TFormClass TFormClassCatalog::Get(const QString& formId)
{
    TFormClass form = nullptr;
    FormStore()->TryGetValue(formId, form);
    return form;
}

QWidget* TFormClassCatalog::Create(TFormClass form, QWidget* owner)
{
    // newInstance gives null when the class has no invokable constructor taking a QWidget*, and an
    // object that is not a widget fails the cast below. Both cases end in the same error; the
    // object is deleted first because the raise leaves the function.
    QObject* obj = form->newInstance(Q_ARG(QWidget*, owner));
    auto widget = qobject_cast<QWidget*>(obj);
    if (!widget) {
        delete obj;
        RaiseResString(rc_FormClassNotCreatable, { QString::fromLatin1(form->className()) });
    }
    return widget;
}

QWidget* TFormClassCatalog::New(const QString& formId, QWidget* owner)
{
    TFormClass form = Get(formId);
    if (!form)
        return nullptr;
    QWidget* widget = Create(form, owner);
    TIDComponent::New(widget, formId);
    return widget;
}

std::vector<QString> TFormClassCatalog::Names()
{
    return FormStore()->Keys();
}
