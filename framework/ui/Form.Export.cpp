#include "App.ResStr.h"
#include "Form.Catalog.h"

#include <QtWidgets/QWidget>

// The package's plain exports. A form they hand out holds this package's
// controller as a child, so the package stays loaded while the form exists.

TESSALY_EXPORT_C void NewForm(const QString& formId, QWidget* owner, QWidget*& result)
{
    result = TFormClassCatalog::New(formId, owner);
    if (result)
        new TPackageControllerComponent(result, ThisModuleController());
}

TESSALY_EXPORT_C void NewMainForm(const QString& formId, QWidget*& result)
{
    result = nullptr;
    if (TApplicationForms::MainForm())
        ::RaiseAssertion(LoadResString(rc_MainFormAlreadyExists), __FILE__, __LINE__);
    TFormClass form = TFormClassCatalog::Get(formId);
    if (!form)
        RaiseResString(rc_FormDoesNotExist, { formId });
    QWidget* widget = TFormClassCatalog::Create(form, nullptr);
    TApplicationForms::SetMainForm(widget);
    new TPackageControllerComponent(widget, ThisModuleController());
    result = widget;
}

TESSALY_EXPORT_C void GetFormList(QStringList& list)
{
    for (const auto& name : TFormClassCatalog::Names())
        list.append(name);
}
