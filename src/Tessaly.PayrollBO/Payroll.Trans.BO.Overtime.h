#pragma once
// Overtime items: hours or days of overtime paid at the overtime code's
// multiplier of the employee's pay rate, kept before a pay run (pending) or
// in an opened run (open).

#include <functional>
#include <optional>

#include "Bcd.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "DateTime.h"

// The pay rate of an overtime item: the employee's overtime base (wages and
// fixed items that count for overtime, or the run's own items, as his
// contribution group says) priced by the code's pay-rate script, else by the
// default rate of the code's unit type. The default rate needs the group's
// working days (and, per hour, working hours): without them the rate is 0
// and the user is told why, never a division by zero.
class TOvertimePayRate {
public:
    struct TItem {
        QString Employee;
        QString Code;
        TDateTime PostDate;
        // The period whose fixed items count, and its number of days.
        TDateTime PeriodStart;
        TDateTime PeriodEnd;
        int DaysBetweenStartAndEndDate = 0;
        // Adds the run's own items to the base (nothing for a pending item).
        std::function<void(const IMemDataSetPtr&)> AddRunItems;
    };
    // Nothing when the item has no employee or no code.
    static std::optional<TBcd> Calculate(const IDataSnapBrokerPtr& broker, const TItem& item);

    // The base the rate is worked out from: the rows of the employee's
    // master data (IsDefault) when wagesAsOTContrib is 1, else the run's;
    // never below 0.
    static Currency BaseAmount(const IMemDataSetPtr& base, int wagesAsOTContrib);
};
