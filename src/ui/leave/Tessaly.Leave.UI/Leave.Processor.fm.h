#pragma once
// The yearly entitlement run: the entitlements and carried-forward days of
// every employee for the year chosen, then the year's entitlement grid. A
// year already processed asks first whether to open it as it stands or to
// process it again; closing the question does neither.

#include <QtWidgets/QWidget>

class QPushButton;
class QSpinBox;

class TfmLeaveProcessor : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLeaveProcessor(QWidget* owner = nullptr);

    QSpinBox* Year() const { return edYear; }
    QPushButton* ProcessButton() const { return btnProcess; }
    // The grid the last run opened (none when it opened nothing).
    QWidget* Opened() const { return FOpened; }

    void btnProcessClick();

private:
    QSpinBox* edYear;
    QPushButton* btnProcess;
    QWidget* FOpened = nullptr;
};
