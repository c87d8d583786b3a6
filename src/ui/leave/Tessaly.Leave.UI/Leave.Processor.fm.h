#pragma once
// The yearly entitlement run: the entitlements and carried-forward days of
// every employee for the year chosen, then the year's entitlement grid. A
// year already processed asks first whether to open it as it stands or to
// process it again; closing the question does neither. A year's
// entitlement grid is one document: opened again (processed again, or from
// Open Leave) it takes the place of the one open before, whose columns and
// rows would be those of the run before.

#include <QtWidgets/QWidget>

class QPushButton;
class QSpinBox;

// Shows the year's entitlement grid as its document, closing the one of
// that year shown before; answers what is shown.
QWidget* LeaveShowEntitlementGrid(int year, QWidget* grid);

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
