#pragma once
// Form classes the test program registers in its own form catalog.

#include <QtWidgets/QWidget>

class TUITestForm_Local : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TUITestForm_Local(QWidget* owner = nullptr)
        : QWidget(owner)
    {
    }
};

// A widget class without the invokable constructor a form class needs.
class TUITestForm_NotCreatable : public QWidget {
    Q_OBJECT
public:
    explicit TUITestForm_NotCreatable(QWidget* owner = nullptr)
        : QWidget(owner)
    {
    }
};
