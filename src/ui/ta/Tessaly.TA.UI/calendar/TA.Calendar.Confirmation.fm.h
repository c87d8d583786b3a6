#pragma once
// "Confirmation": the date range (and, when copying, the employee to copy
// from) of a bulk command of the calendar screen. The range lies within the
// year; it starts today, on 1 January for a future year and on 31 December
// for a past one, and ends on 31 December.

#include <QtWidgets/QDialog>

#include "DateTime.h"

class QLabel;
class QLineEdit;
class TLookupEdit;

class TfmCalendarConfirmation : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmCalendarConfirmation(QWidget* owner = nullptr);

    Q_INVOKABLE void SetYear(int value);
    Q_INVOKABLE void SetType(QChar value);
    // The employees a copy goes to; 0: clearing, no source asked for.
    Q_INVOKABLE void SetCount(int value);

    TDateTime DateFrom() const;
    TDateTime DateTo() const;
    QString Employee() const;
    QString Message() const;
    void SetDates(TDateTime from, TDateTime to);
    void SetEmployee(const QString& code);
    // The check of a typed date ("edDateFrom" or "edDateTo"): raises the
    // refusal of the box.
    void CheckDate(const QString& box) const;
    // What OK does; a refusal raises and the dialog stays.
    void Confirm();

private:
    void Setup();
    int FYear = 0;
    QChar FType;
    int FCount = 0;
    QLabel* FMessage;
    QLineEdit* FFrom;
    QLineEdit* FTo;
    QLabel* FCopyLabel;
    TLookupEdit* FCopyFrom;
};
