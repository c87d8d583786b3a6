/*
 * Ties a button or action to a command in both directions: a click or trigger runs the command,
 * and a change the command reports refreshes the control. The presenter is a Qt child of its
 * control, so destroying the control also ends the subscription. The command is held weakly, so a
 * click after it has gone does nothing.
 */
#include "Command.Presenter.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>

#include "Dialog.Service.h"

TCommandPresenter::TCommandPresenter(const IMVPCommandPtr& command, QObject* component)
    : QObject(component)
    , FCommand(command)
    , FComponent(component)
{
    setObjectName(QStringLiteral("CommandPresenter"));
    if (auto button = qobject_cast<QAbstractButton*>(component))
        connect(button, &QAbstractButton::clicked, this, &TCommandPresenter::Run);
    else if (auto action = qobject_cast<QAction*>(component))
        connect(action, &QAction::triggered, this, &TCommandPresenter::Run);
    FToken = command->Subscribe([this] { Update(); });
    Update();
}

TCommandPresenter::~TCommandPresenter()
{
    // The subscribed callback captures a bare pointer to this object, so it must be withdrawn
    // before the object goes.
    if (auto c = FCommand.lock())
        c->Unsubscribe(FToken);
}

TCommandPresenter* TCommandPresenter::New(const IMVPCommandPtr& command, QObject* component)
{
    if (!command || !component)
        return nullptr;
    if (!qobject_cast<QAbstractButton*>(component) && !qobject_cast<QAction*>(component))
        return nullptr;
    // Two presenters on one control would both answer a click, so the earlier binding goes first.
    if (auto old = Of(component))
        delete old;
    return new TCommandPresenter(command, component);
}

TCommandPresenter* TCommandPresenter::Of(const QObject* component)
{
    return component ? component->findChild<TCommandPresenter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TCommandPresenter::Run()
{
    // The strong reference keeps the command alive until Execute returns, even if its owner drops
    // it meanwhile.
    auto command = FCommand.lock();
    if (!command)
        return;
    TDialogs::Guard([&] { command->Execute(); });
}

void TCommandPresenter::Update()
{
    auto command = FCommand.lock();
    if (!command)
        return;
    const QString text = command->GetText();
    if (auto button = qobject_cast<QAbstractButton*>(FComponent)) {
        button->setEnabled(command->IsEnabled());
        // An empty text leaves the control's own caption in place.
        if (!text.isEmpty())
            button->setText(text);
    } else if (auto action = qobject_cast<QAction*>(FComponent)) {
        action->setEnabled(command->IsEnabled());
        if (!text.isEmpty())
            action->setText(text);
    }
}
