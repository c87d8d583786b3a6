/*
 * Builds a window with a fixed column of buttons on the left and room for one embedded wizard on
 * the right. A button's click hands a form ID to NewPayrollForm, which asks the form factory for
 * the widget, swaps it in for the current one and adjusts the window's size and caption. The
 * constructor ends by taking the same path with the month-end form. The clicks run inside
 * TDialogs::Guard while the constructor calls NewPayrollForm directly, so an ID the factory cannot
 * serve throws out of the construction.
 */
#include "Payroll.Processor.fm.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Resource.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "UI.ResStr.h"

namespace {
// When the resource is not found the pixmap stays null, and the buttons get an icon without a
// picture.
QIcon PayrollPendingGlyph()
{
    QPixmap pixmap;
    if (const auto bytes = TAppResource::Find(AppResourceType::Images, QStringLiteral("Payroll.Pending.48")))
        pixmap.loadFromData(*bytes);
    return QIcon(pixmap);
}
} // namespace

TfmPayrollProcessor::TfmPayrollProcessor(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPayrollProcessor"));
    setWindowTitle(QStringLiteral("Payroll Processor"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FLeft = new QFrame(this);
    FLeft->setObjectName(QStringLiteral("pnLeft"));
    FLeft->setAutoFillBackground(true);
    FLeft->setStyleSheet(QStringLiteral("#pnLeft { background: rgb(255, 248, 220); }"));
    auto* buttons = new QVBoxLayout(FLeft);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(6);
    connect(AddButton(QStringLiteral("Final"), QStringLiteral("edMonthEnd")), &QToolButton::clicked, this, &TfmPayrollProcessor::edMonthEndClick);
    connect(AddButton(QStringLiteral("Frequency"), QStringLiteral("edFrequency")), &QToolButton::clicked, this, &TfmPayrollProcessor::edFrequencyClick);
    connect(AddButton(QStringLiteral("Ad Hoc"), QStringLiteral("edAdvance")), &QToolButton::clicked, this, &TfmPayrollProcessor::edAdvanceClick);
    buttons->addStretch(1);
    layout->addWidget(FLeft);

    FMain = new QFrame(this);
    FMain->setObjectName(QStringLiteral("pnMain"));
    FMain->setAutoFillBackground(true);
    FMain->setStyleSheet(QStringLiteral("#pnMain { background: white; }"));
    auto* main = new QVBoxLayout(FMain);
    main->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FMain, 1);

    // A height of 1 leaves the real one to the first wizard, since NewPayrollForm only ever
    // enlarges the window.
    resize(FLeft->sizeHint().width(), 1);
    NewPayrollForm(QLatin1String(kMonthEndForm));
}

// FLeft must have its layout before the first call, because the button is added through it. The
// glyph is loaded with the first button and shared by the later ones.
QToolButton* TfmPayrollProcessor::AddButton(const QString& caption, const QString& objectName)
{
    static const QIcon glyph = PayrollPendingGlyph();
    auto* button = new QToolButton(FLeft);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setIcon(glyph);
    button->setIconSize(QSize(48, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(80, 80);
    button->setAutoRaise(true);
    FLeft->layout()->addWidget(button);
    return button;
}

void TfmPayrollProcessor::NewPayrollForm(const QString& formId)
{
    std::unique_ptr<QWidget> wizard(TFormFactoryCatalog::New(formId, nullptr));
    if (!wizard)
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
    // The new wizard exists by now, so a refused form ID has not cost the old one. The delete also
    // clears FForm, which is a QPointer.
    delete FForm;
    wizard->setParent(FMain);
    wizard->setWindowFlags(Qt::Widget);
    // The window grows to the tallest wizard it shows, and stays there; it
    // is as wide as the button panel and the widest wizard.
    const QSize wanted(FLeft->sizeHint().width() + wizard->width(), wizard->height());
    // Each side is taken on its own: a window of 900 by 600 asked for 700 by 650 becomes 900 by
    // 650.
    if (height() < wanted.height() || width() < wanted.width())
        resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
    setMinimumHeight(std::max(minimumHeight(), height()));
    setWindowTitle(wizard->windowTitle());
    FMain->layout()->addWidget(wizard.get());
    // FMain owns the wizard as its parent, so the unique_ptr lets go of it without deleting it.
    FForm = wizard.release();
    FForm->show();
}

void TfmPayrollProcessor::edMonthEndClick()
{
    TDialogs::Guard([&] { NewPayrollForm(QLatin1String(kMonthEndForm)); });
}

void TfmPayrollProcessor::edFrequencyClick()
{
    TDialogs::Guard([&] { NewPayrollForm(QLatin1String(kFrequencyForm)); });
}

void TfmPayrollProcessor::edAdvanceClick()
{
    TDialogs::Guard([&] { NewPayrollForm(QLatin1String(kAdHocForm)); });
}
