#pragma once
// Binds a command to a button or a menu item: the control runs the command,
// and shows the command's enabled state and text (when it has one) as they
// change. The binding belongs to the control and goes with it; it does not
// keep the command alive (the command's presenter owns it). Given no
// control, nothing is bound.
//
// What the command raises is shown through the dialog service, never thrown
// back into the event loop.

#include <QtCore/QObject>

#include "MVP.h"

class TCommandPresenter : public QObject {
    Q_OBJECT
public:
    // The binding of the command to the control (a QAbstractButton or a
    // QAction), or nothing when there is no control or it is of another kind.
    static TCommandPresenter* New(const IMVPCommandPtr& command, QObject* component);
    ~TCommandPresenter() override;

    IMVPCommandPtr Command() const { return FCommand.lock(); }
    // The binding of a control, or nothing.
    static TCommandPresenter* Of(const QObject* component);

private:
    TCommandPresenter(const IMVPCommandPtr& command, QObject* component);
    void Run();
    void Update();

    std::weak_ptr<IMVPCommand> FCommand;
    QObject* FComponent;
    int FToken = 0;
};
