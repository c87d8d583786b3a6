/*
 * Declares two widgets whose invokable constructors let Qt's meta-object system create them with
 * an optional owner.
 */
#pragma once
// Forms of the test package.

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class TTestForm_Plain : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTestForm_Plain(QWidget* owner = nullptr);
};

class TTestForm_Failing : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTestForm_Failing(QWidget* owner = nullptr);
};
