/*
 * Lays out the editors of a leave type and leaves the plain fields to the binder, while the colour
 * is read from and written to the binder's record by hand. BindEditors gives access to the record
 * and SetFormSet gives the mode; until both have run, the box is white and ChooseColor does
 * nothing. ShowColor is the one place that paints the box and enables its button, so it has to run
 * after each change of mode or colour.
 */
#include "LeaveType.EF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "Dialog.Service.h"
#include "Entry.FormSet.h"

TEF_LeaveType::TEF_LeaveType(QWidget* owner)
    : QWidget(owner)
    , FColor(255, 255, 255)
{
    setObjectName(QStringLiteral("EF_LeaveType"));
    setWindowTitle(QStringLiteral("Leave Type"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The length caps the characters and the width the pixels: Caption holds 3 characters in a box
    // at most 60 wide.
    const auto edit = [this](const char* name, int length, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(length);
        e->setMaximumWidth(width);
        return e;
    };
    FCode = edit("dbedCode", 20, 200);
    FDescription = edit("dbedDescription", 160, 480);
    FCaption = edit("dbedCaption", 3, 60);
    form->addRow(QStringLiteral("Code"), FCode);
    form->addRow(QStringLiteral("Description"), FDescription);
    form->addRow(QStringLiteral("Caption"), FCaption);
    auto* colorRow = new QHBoxLayout;
    FColorBox = new QLineEdit(this);
    FColorBox->setObjectName(QStringLiteral("edColor"));
    // The box serves as a swatch: its background carries the colour, and typed text would reach no
    // field.
    FColorBox->setReadOnly(true);
    FColorBox->setMaximumWidth(120);
    FColorButton = new QToolButton(this);
    FColorButton->setObjectName(QStringLiteral("btnColor"));
    FColorButton->setText(QStringLiteral("..."));
    FColorButton->setToolTip(QStringLiteral("Choose the colour the type is shown in"));
    colorRow->addWidget(FColorBox);
    colorRow->addWidget(FColorButton);
    colorRow->addStretch(1);
    form->addRow(QStringLiteral("Color"), colorRow);
    layout->addLayout(form);
    auto* flags = new QHBoxLayout;
    const auto check = [this, flags](const char* name, const char* caption) {
        auto* c = new QCheckBox(QLatin1String(caption), this);
        c->setObjectName(QLatin1String(name));
        flags->addWidget(c);
        return c;
    };
    FActive = check("dbcbActive", "Active");
    FEntitle = check("dbcbIsEntitle", "Is Entitle");
    FUnpaid = check("dbcbIsUnpaid", "Is Unpaid");
    FBF = check("dbcbIsBF", "B.Forward");
    flags->addStretch(1);
    layout->addLayout(flags);
    auto* defaultRow = new QHBoxLayout;
    FDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    FDefault->setObjectName(QStringLiteral("btnDefault"));
    FDefault->setCheckable(true);
    defaultRow->addWidget(FDefault);
    defaultRow->addStretch(1);
    layout->addLayout(defaultRow);
    layout->addStretch(1);
    connect(FColorButton, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ChooseColor(); }); });
    // Needs the box and the button to exist already. The binder and form set are still null here,
    // so this paints white and disables the button.
    ShowColor();
}

void TEF_LeaveType::BindEditors(TEntryFormBinder& binder)
{
    // Only the address is kept, so the binder must outlive this form's use of it. Color is missing
    // from the bindings below because no editor here holds it as a value.
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FCaption, QStringLiteral("Caption"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    binder.Bind(FEntitle, QStringLiteral("IsEntitle"));
    binder.Bind(FUnpaid, QStringLiteral("IsUnpaid"));
    binder.Bind(FBF, QStringLiteral("IsBF"));
    binder.Bind(FDefault, QStringLiteral("IsDefault"));
}

void TEF_LeaveType::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { ShowColor(); });
    // The signal reports later changes only, so the present mode is applied here at once.
    ShowColor();
}

bool TEF_LeaveType::Editing() const
{
    // Without a form set the answer is false, which keeps the colour locked.
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

// Bits above the low 24 are masked off. For example 33023, or 0x0080FF, gives red 255, green 128
// and blue 0.
QColor TEF_LeaveType::ColorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The reverse of ColorOf, with alpha dropped: red 0, green 128, blue 0 becomes 128 << 8, or 32768.
int TEF_LeaveType::ValueOf(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void TEF_LeaveType::ShowColor()
{
    QColor shown = FColor;
    const IBOPtr record = FBinder ? FBinder->Record() : nullptr;
    // The null test cannot be replaced by a test for zero, since a stored 0 is black, a colour of
    // its own.
    if (record && record->IsFilled() && !record->IsNull(QStringLiteral("Color")))
        shown = ColorOf(record->GetFieldValue(QStringLiteral("Color")).AsInteger());
    FColorBox->setStyleSheet(QStringLiteral("background-color: %1;").arg(shown.name()));
    FColorButton->setEnabled(Editing());
}

void TEF_LeaveType::ChooseColor()
{
    // Checked again although the button is disabled outside editing, because this method is public
    // and can be called directly.
    if (!Editing() || !FBinder || !FBinder->Record())
        return;
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const IBOPtr record = FBinder->Record();
    dialog.setCurrentColor(record->IsNull(QStringLiteral("Color")) ? FColor : ColorOf(record->GetFieldValue(QStringLiteral("Color")).AsInteger()));
    // A cancelled dialog leaves the record untouched, so a null colour stays null rather than
    // becoming the white the dialog started on.
    if (!TDialogs::Current()->ShowDialog(dialog))
        return;
    record->SetFieldValue(QStringLiteral("Color"), TVariant(ValueOf(dialog.currentColor())));
    // No binding repaints the box, so without this call it would keep the old colour until the
    // next change of mode.
    ShowColor();
}
