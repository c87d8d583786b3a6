#pragma once
// The employee's attendance calendar (TA_CALENDAR, one row per employee and
// date) kept in step with the public holidays of the holiday calendar the
// employee names (HR_EMP.Calendar; holidays are LV_CALENDAR_DAYS rows of day
// type 2). A new employee gets the holidays of his calendar from 1 January
// of this year on; an employee moved to another calendar has those days
// rewritten: the old calendar's holidays (and any holiday row of his own)
// that the new one does not keep become work days without a session, the
// new calendar's holidays are written with their names.
//
// A day before today that already carries a work session is attendance the
// employee has worked to: it is never rewritten.
//
// The rows are those of the attendance engine: day types of TADayType,
// buffers of -1 for none. Every value is bound.

#include "DataSnap.Rules.h"

class TDSPRule_Employee_Calendar : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_Calendar(const QString& id = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    // A holiday row for the employee whose code is the row's current Code:
    // the whole day (00:00 to the next day's 00:00), day type 2, no work,
    // the holiday's name, no buffers, clocking on, photo and position off,
    // a key from the TA_CALENDAR series, RowVer 0.
    static void Insert_TA_Calendar(const IDBConnectionPtr& broker, const TDSPDelta& delta, TDateTime date, const QString& description);
    // Rewrites the row of that employee and date as a whole day of the kind
    // (2 public holiday with the description, else a day without one), with
    // no session, no session times, no buffers, and a new row version.
    static void Update_TA_Calendar(const IDBConnectionPtr& broker, const TDSPDelta& delta, int kind, TDateTime date, const QString& description);
    // The same for an employee named by code.
    static void Insert_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, TDateTime date, const QString& description);
    static void Update_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, int kind, TDateTime date, const QString& description);

    // Whether an attendance row of that date and session is kept as it is:
    // a day before today with a work session.
    static bool IsProtectedPastDay(TDateTime calDate, const TVariant& session, TDateTime today);
};
