// A test package serving forms.

#include "TestForms.h"

#include <QtWidgets/QVBoxLayout>

#include "Form.Catalog.h"

// The label is added through the layout, so it resizes with the form, and both belong to the form
// and go when it is destroyed.
TTestForm_Plain::TTestForm_Plain(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Plain test form"));
    auto layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("A plain form"), this));
}

TTestForm_Failing::TTestForm_Failing(QWidget* owner)
    : QWidget(owner)
{
    // Throwing from the constructor leaves no form behind: the QWidget base is destroyed while the
    // exception unwinds.
    throw EUserError(QStringLiteral("The form refuses to open."));
}

namespace {
const std::vector<QString> kTestForms { "Test.Form.Plain", "Test.Form.Failing", "Test.Form.Main" };

// Names and classes pair by position, so Test.Form.Main also gets TTestForm_Plain.
const TRegistrationUnit kTestFormsUnit(
    [] {
        TFormClassCatalog::Register(kTestForms,
            { TFormClassOf<TTestForm_Plain>(), TFormClassOf<TTestForm_Failing>(), TFormClassOf<TTestForm_Plain>() });
    },
    [] { TFormClassCatalog::UnRegister(kTestForms); });
} // namespace
