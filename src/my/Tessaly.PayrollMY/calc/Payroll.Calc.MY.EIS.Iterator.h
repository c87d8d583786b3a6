#pragma once
// The rows of the printed EIS table: per wage band both shares, at the band's
// upper wage.

#include "Payroll.Calc.MY.Iterator.h"
#include "Payroll.Intf.MY.EIS.h"

struct TEIS {
    Currency EmployeeEIS;
    Currency EmployerEIS;
    Currency Lower;
    Currency Total;
    Currency Upper;

    static TEIS Create(Currency lower, Currency upper, Currency employeeEIS, Currency employerEIS)
    {
        return TEIS { employeeEIS, employerEIS, lower, employeeEIS + employerEIS, upper };
    }
    bool operator==(const TEIS&) const = default;
};

class TEnumerator_EIS : public TEnumerator_Schedule<TEIS, IEISCalculator> {
public:
    using TEnumerator_Schedule::TEnumerator_Schedule;
    static IEnumerablePtr<TEIS> Enumerable(const IEISCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator);

    // The row of the current band; an empty record before the first band and
    // after the last.
    TEIS GetCurrent() const override;
};
