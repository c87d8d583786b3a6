#pragma once
// The reads of the pay-run tables behind the closed-month checks
// (Payroll.DSPRule.PostDate.h), apart from the rules so that a screen asks
// them by meaning without the rules' side of the database.

#include <vector>

#include "DB.Intf.h"
#include "DateTime.h"
#include "ResourceString.h"

class IDataSnapBroker;

// What the checks read of the pay-run tables, shared by every rule that
// refuses a write into a closed month (the deletes and resets too).
class TPayrollClosedMonth {
public:
    // "Jan" .. "Dec".
    static QString ShortMonthName(int month);
    // "dd/mm/yyyy".
    static QString ShortDate(const TDateTime& date);
    // The dates of run aPRKey; false when there is no such run.
    static bool RunDates(const IDBConnectionPtr& broker, int64_t aPRKey, TDateTime& aFrom, TDateTime& aTo);
    // The pay year and month of run aPRKey; false when there is no such run.
    static bool RunPeriod(const IDBConnectionPtr& broker, int64_t aPRKey, int& aYear, int& aMonth);
    // Whether a month-end run of that pay year and month holds the employee.
    static bool IsClosed(const IDBConnectionPtr& broker, const QString& aEmployee, int aYear, int aMonth);
    // Whether a month-end run whose dates hold the date holds the employee;
    // the pay year and month of the first such run.
    static bool IsMonthEnd(const IDBConnectionPtr& broker, const QString& aEmployee, const TDateTime& aDate, int& aYear, int& aMonth);
    // A month-end run holding an employee: its dates, pay year and month.
    struct TRun {
        TDateTime From, To;
        bool Dated = false; // both dates there
        int Year = 0, Month = 0;
        bool Holds(const TDateTime& day) const { return Dated && From <= day && day <= To; }
    };
    // The month-end runs holding the employee, in run order: the first
    // that holds a day is the one IsMonthEnd names.
    static std::vector<TRun> MonthEndRuns(const IDBConnectionPtr& broker, const QString& aEmployee);
    // The same of the broker's company, read through its user's views.
    static std::vector<TRun> MonthEndRuns(const IDataSnapBroker& broker, const QString& aEmployee);
    // The start and end of the pay month for a cut-off day (31: the calendar
    // month); both zero for a cut-off day outside 1 to 31.
    static void PayMonthRange(int aYear, int aMonth, int aCutOffDay, TDateTime& aStart, TDateTime& aEnd);
    // Raises the refusal (a text with employee, short month name, year).
    [[noreturn]] static void Refuse(const TResStr& message, const QString& aEmployee, int aYear, int aMonth);
};
