#pragma once
// What the entitlement suites share: the entitlement grid of a year edited
// through its binding, the whole-year run and the recalculation of the
// queue, and the LV_ENTITLE rows read back.

#include "HR.BO.Employee.Intf.h"
#include "Leave.Entitlement.DB.h"
#include "Leave.OPF.TestCase.h"

// The whole-year run of the year over the company, carried-forward days
// included, as the entitlement processor screen starts it.
inline void LeaveProcessYear(int year)
{
    const TLVEntitlementProcessor processor(year, {}, true);
    TLVEntitlementProcessor_DB::Process(TTestCompany::Current().Broker(), processor);
}

inline void LeaveRecalculate()
{
    TLVEntitlementProcessor_DB::Recalculate(TTestCompany::Current().Broker());
}

// The grid of the year opened through "LV.Entitle.OPF".
IBOBindingPtr LeaveGridBinding(int year);
// The grid's rows walked from the first to the employee's, where the cursor
// stays; whether it was found.
bool LeaveFindRow(const IBOPtr& grid, const QString& employee);
// The cells set on the grid's current row (decimals).
void LeaveSetCells(const IBOPtr& grid, const std::vector<std::pair<QString, TBcd>>& cells);
// The grid of the year opened, the employee's row looked for, the cells set
// there when found, and the grid saved either way; whether it was found.
bool LeaveEditGrid(int year, const QString& employee, const std::vector<std::pair<QString, TBcd>>& cells);

// The employee of the code, opened through its binding with the change made
// and saved.
void LeaveChangeEmployee(const QString& code, const std::function<void(IBO_HR_EMP&)>& change);
// A new employee of that code (also his name), saved.
void LeaveNewEmployee(const QString& code, const std::function<void(IBO_HR_EMP&)>& set = {});

// Days and brought-forward days of the row of the year, employee and type,
// as numbers; the rows found.
struct TLeaveEntitleRow {
    int Count = 0;
    QString LeaveType;
    Currency Days;
    Currency BFDays;
};
TLeaveEntitleRow LeaveEntitleRow(int year, const QString& employee, const QString& leaveType);
