#pragma once
// Paid and unpaid leave items: leave days paid or deducted at a daily rate,
// kept before a pay run (pending), in an opened run (open), or posted by the
// leave module (unpaid leave only).

#include <functional>
#include <optional>

#include "Bcd.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "DateTime.h"

// The daily rate of a leave item from the leave-amount script that the
// employee's leave group names for the item's leave type: the script is
// given the employee's wages, the run's wages and the allowances of the
// period. Without such a script there is no rate to give.
class TLeaveDailyRate {
public:
    struct TItem {
        QString Employee;
        QString Code;
        TDateTime TransDate;
        TDateTime PostDate;
        // The period whose fixed allowances count, and the days handed to
        // the script.
        TDateTime PeriodStart;
        TDateTime PeriodEnd;
        int DaysBetweenStartAndEndDate = 0;
        // The run's wages (0 for a pending item) and the run's allowances
        // (nothing for a pending item).
        std::function<Currency()> RunWages;
        std::function<void(const IMemDataSetPtr&)> AddRunAllowances;
    };
    // Nothing when the item has no employee or no code, or when the leave
    // group names no script for the leave type.
    static std::optional<TBcd> Calculate(const IDataSnapBrokerPtr& broker, const TItem& item);
};

// The leave types items are coded with, read in code order, every value
// bound. (The leave types have no binding of their own yet.)
class TLeaveTypes {
public:
    // The first active leave type that is entitled and paid, or that is
    // unpaid; empty when there is none.
    static QString FirstPaid(const IDBConnectionPtr& db);
    static QString FirstUnpaid(const IDBConnectionPtr& db);
    // The description of a leave type; false when the code names none.
    static bool DescriptionOf(const IDBConnectionPtr& db, const QString& code, QString& description);
};
