#pragma once
// Pending overtime a run would price from an overtime base of nothing, read
// before the run so that a wizard can say so: such overtime is never paid at
// 0.00 (TPayroll_Sub_Processor_Overtime leaves it pending). The base counted
// is the employee's own: his wages when his wages type counts for overtime,
// plus his fixed allowances that count for it, less such fixed deductions,
// of the run's period. A row is priced by the run when it has neither a pay
// rate nor an amount, or when the run recalculates every overtime amount.

#include <QtCore/QStringList>
#include <vector>

#include "DB.Intf.h"

class IDataSnapBroker;

struct TZeroBaseOvertime {
    QString Employee;
    QString Name;
    // "OT15 4.00 hours on 05/04/2024", one per pending row, by date.
    QStringList Items;
};

// The employees among those given with such overtime posted in the range,
// in code order.
std::vector<TZeroBaseOvertime> ZeroBaseOvertime(const IDBConnectionPtr& connection, const QStringList& employees, TDateTime from, TDateTime to,
    bool recalculateAll);
// The same of the broker's company, read through its user's views.
std::vector<TZeroBaseOvertime> ZeroBaseOvertime(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from, TDateTime to,
    bool recalculateAll);
