#pragma once
// The pick list of leave types of a leave row on the attendance review: the
// employee's leave types allowed for the row's action (paid and entitled for
// "Leave", unpaid for "Unpaid Leave", active either way), with the days
// brought forward and entitled in the row's year, the days taken up to the
// end of the row's month, the month's balance (the year's days spread over
// twelve months, times the month, less the days taken) and the year's
// balance. Any other action lists nothing. The three values are asked
// afresh each time the list opens; every one is bound.

#include <functional>

#include "DB.Intf.h"

class IDataSnapBroker;

class TClauseFactory_ActionCode {
public:
    using TParamValue = std::function<TVariant()>;
    // leaveType: the row's action text; employee: its code; transDate: its
    // date.
    TClauseFactory_ActionCode(TParamValue leaveType, TParamValue employee, TParamValue transDate);

    struct TStatement {
        QString Sql;
        TDBParams Params;
    };
    TStatement New() const;
    // The list's rows: Code, Description, IsDefault, BFDays, Days, Taken,
    // MonthBalance, YearBalance.
    IDSPtr Open(const IDBConnectionPtr& connection) const;
    // The code of the list's first row, or nothing (what a new action takes).
    QString FirstCode(const IDBConnectionPtr& connection) const;
    // The same through the read connection of the broker's user.
    IDSPtr Open(const IDataSnapBroker& broker) const;
    QString FirstCode(const IDataSnapBroker& broker) const;

private:
    TParamValue FLeaveType, FEmployee, FTransDate;
};
