#pragma once
// A new leave application: an active employee and a year asked for, then
// that employee's applications of the year opened as a document in his
// leave sheet, the queued entitlements worked off first. Without an
// employee the dialog says so and stays open.

#include <QtWidgets/QDialog>

#include "MVP.Services.h"

class QPushButton;
class QSpinBox;
class TLookupEdit;

class TLeave_App_New_fm : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLeave_App_New_fm(QWidget* owner = nullptr);

    TLookupEdit* Employee() const { return edEmployee; }
    QSpinBox* Year() const { return edYear; }
    QPushButton* ApplyButton() const { return btnApply; }
    QPushButton* CancelButton() const { return btnCancel; }
    // What the sheet's rows are read with: the employee and the year's dates.
    TCatalog_ValuesPtr GetParams() const;
    // What the sheet's print hands its processor: the year and the employee.
    TCatalog_ValuesPtr PrintParams() const;
    // The document the last Apply opened.
    QWidget* Opened() const { return FOpened; }

    void btnApplyClick();

private:
    TLookupEdit* edEmployee;
    QSpinBox* edYear;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QWidget* FOpened = nullptr;
};
