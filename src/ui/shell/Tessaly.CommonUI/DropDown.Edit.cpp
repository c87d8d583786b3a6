/*
 * Runs a drop-down whose content is a caller's form inside a popup frame. DropDown calls the popup
 * handler, places the frame and shows it; the popup ends either through CloseUp with a given
 * result or by being hidden from outside, which the event filter notices. Both ends set FResult
 * before the close-up handler runs, and FClosing keeps one close from being reported twice.
 */
#include "DropDown.Edit.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kDropDownOwnerProperty = "tessalyDropDownOwner";
}

TDropDownEdit::TDropDownEdit(QWidget* parent)
    : QWidget(parent)
    , FEdit(new QLineEdit(this))
    , FButton(new QToolButton(this))
    , FPopup(new QFrame(this, Qt::Popup))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FEdit);
    layout->addWidget(FButton);
    FButton->setArrowType(Qt::DownArrow);
    FButton->setObjectName(QStringLiteral("DropDownButton"));
    FEdit->setObjectName(QStringLiteral("DropDownText"));
    setFocusProxy(FEdit);
    FPopup->setFrameShape(QFrame::Box);
    FPopup->setObjectName(QStringLiteral("DropDownPopup"));
    new QVBoxLayout(FPopup);
    FPopup->layout()->setContentsMargins(1, 1, 1, 1);
    FPopup->installEventFilter(this);
    connect(FButton, &QToolButton::clicked, this, &TDropDownEdit::DropDown);
}

QString TDropDownEdit::Value() const
{
    return FEdit->text();
}

void TDropDownEdit::SetValue(const QString& value)
{
    FEdit->setText(value);
}

void TDropDownEdit::SetPopupControl(QWidget* form, QSize minimum)
{
    FForm = form;
    form->setParent(FPopup);
    // Marks the form with its editor, which is how OwnerOf finds the way back from inside the
    // popup.
    form->setProperty(kDropDownOwnerProperty, QVariant::fromValue<QObject*>(this));
    FPopup->layout()->addWidget(form);
    // Two pixels are added for the layout's margin of 1 on both sides, so a form of 441 by 233
    // gives 443 by 235. Equal minimum and maximum fix the size.
    FPopup->setMinimumSize(minimum + QSize(2, 2));
    FPopup->setMaximumSize(minimum + QSize(2, 2));
}

TDropDownEdit* TDropDownEdit::OwnerOf(const QWidget* form)
{
    // The search climbs the parents, so a control deep inside the form finds the editor as well as
    // the form itself does.
    for (const QWidget* w = form; w; w = w->parentWidget())
        if (auto owner = qobject_cast<TDropDownEdit*>(w->property(kDropDownOwnerProperty).value<QObject*>()))
            return owner;
    return nullptr;
}

void TDropDownEdit::DropDown()
{
    if (!FForm || FPopup->isVisible())
        return;
    FResult = TPopupResult::None;
    // The handler runs before the popup is shown, so the form appears with its content already
    // loaded.
    if (FOnPopup)
        FOnPopup(*this);
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Shifts a popup that would pass the right edge, but not beyond the left one. With an area
        // from 0 to 1919 and a width of 443, a start at 1600 would reach 2043 and moves to 1476.
        if (at.x() + FPopup->minimumWidth() > area.right())
            at.setX(qMax(area.left(), area.right() - FPopup->minimumWidth()));
    }
    FPopup->move(at);
    FPopup->show();
    FForm->setFocus();
}

bool TDropDownEdit::IsDroppedDown() const
{
    return FPopup->isVisible();
}

void TDropDownEdit::CloseUp(TPopupResult result)
{
    if (FClosing)
        return;
    // Hiding the frame sends a Hide event through eventFilter. The flag must be set first, or the
    // filter would replace the result with None and call the handler a second time. It also stops
    // a handler that calls CloseUp again.
    FClosing = true;
    FResult = result;
    FPopup->hide();
    if (FOnCloseUp)
        FOnCloseUp(*this);
    FClosing = false;
}

void TDropDownEdit::PostValue()
{
    emit ValuePosted(Value());
}

bool TDropDownEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking away hides the popup: a close without a confirmation.
    if (watched == FPopup && event->type() == QEvent::Hide && !FClosing) {
        FClosing = true;
        FResult = TPopupResult::None;
        if (FOnCloseUp)
            FOnCloseUp(*this);
        FClosing = false;
    }
    return QWidget::eventFilter(watched, event);
}
