#pragma once
// What the overtime and leave items read of an employee, his fixed items and
// the pay run an open item belongs to, to work out a pay rate or a daily
// rate. Each read is one select, every value bound; a missing row reads as
// zero or empty. The reads of employees' rows are statements of the builder:
// on the read connection of the item's user (DataSnapReadConnection) a user
// restricted to some employees reads his views, and an employee outside them
// reads as one the company lacks.

#include <vector>

#include "BO.h"
#include "Currency.h"
#include "DB.Intf.h"
#include "DB.MemDataSet.h"
#include "DateTime.h"

class TPayrollItemData {
public:
    // The employee's wages and the working time of his contribution group.
    // An employee without a group (or without a row) reads as all zero.
    struct TEmployeeGroup {
        Currency Wages;
        Currency WorkingDayPerMonth;
        Currency WorkingHourPerDay;
        int WagesAsOTContrib = 0;
    };
    static TEmployeeGroup EmployeeGroupOf(const IDBConnectionPtr& db, const QString& employee);

    // Whether a fixed item dated from..to counts in the period start..end:
    // without dates always; else when the period's first or last day lies
    // within from..to, both ends included, days only. An empty date reads as
    // day zero, so an item with a start and no end never counts, and one
    // that lies wholly inside the period without holding either of its ends
    // does not either.
    static bool FixedItemCounts(TDateTime from, TDateTime to, TDateTime start, TDateTime end);

    // The employee's fixed allowances ("HR_EMP_AL") or deductions
    // ("HR_EMP_DE") that count in the period, in the order read, each as its
    // code and work units x rate paid to the sen (half away from zero, as a
    // pay run pays a fixed item). otOnly keeps those that count for
    // overtime.
    struct TFixedItem {
        QString PICode;
        Currency Amount;
    };
    enum class TFixedKind { Allowance, Deduction };
    static std::vector<TFixedItem> FixedItems(const IDBConnectionPtr& db, TFixedKind kind, const QString& employee,
        TDateTime start, TDateTime end, bool otOnly);

    // The run of an open item (PT_PROCESS by its key); Found false when the
    // key names none.
    struct TRun {
        bool Found = false;
        TDateTime DateFrom;
        TDateTime DateTo;
        int PayYear = 0;
        int PayMonth = 0;
        int CutOffDay = 0;
    };
    static TRun RunOf(const IDBConnectionPtr& db, int64_t prKey);
    // The run an open item's rows were read for: the request parameter
    // "PRKey" of its dataset; 0 for rows read for no run.
    static int64_t RunKeyOf(IBO& bo);
    // The days of the run's pay month under its cut-off day (both ends
    // counted; the calendar month for 31).
    static int PayMonthDays(const TRun& run);

    // The calendar month of a date: first and last day, days only, and its
    // number of days.
    static void MonthOf(TDateTime date, TDateTime& start, TDateTime& end);
    static int DaysInMonthOf(TDateTime date);

    // The employee's PT_TRANS rows of a run, in key order: those of one item
    // type, or (piType empty) those that count for overtime, the run's own
    // overtime rows left out as the pay run leaves them out of the base it
    // prices them with.
    struct TRunRow {
        QString PIType;
        QString PICode;
        Currency Amount;
    };
    static std::vector<TRunRow> RunRows(const IDBConnectionPtr& db, int64_t prKey, const QString& employee,
        const QString& piType = QString());
    // The sum of the employee's rows of one item type in the run.
    static Currency RunSum(const IDBConnectionPtr& db, int64_t prKey, const QString& employee, const QString& piType);

    // The in-memory datasets handed to the scripts: the overtime base
    // ("PIType", "PICode", "Amount" shaped as in PT_TRANS, "IsDefault") and
    // the allowances of a leave rate ("PICode" shaped as in HR_EMP_AL, "Amount"
    // with two decimals, "IsDefault").
    static IMemDataSetPtr NewOvertimeBaseDS(const IDBConnectionPtr& db);
    static IMemDataSetPtr NewLeaveAllowanceDS(const IDBConnectionPtr& db);
};
