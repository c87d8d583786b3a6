#pragma once
// One employee of a finished run computed again after a pay item of his in
// that run changed: the statute year's recalculation posting works on a new
// payroll of the pay year and its statements are executed; when the run is
// not the month-end run, the month-end run of the same pay month that holds
// the employee is computed again after it, since its figures take the
// month's earlier runs as to date.
//
// Both recalculations run in one transaction (a savepoint inside the
// caller's, so that the edit that asked for them and the recalculations are
// kept or undone together): a failure anywhere leaves the employee's rows of
// both runs as they were.

#include "Payroll.Intf.MY.PayRun.h"

class TMY_Payroll_Recalculate_Single_Emp {
public:
    TMY_Payroll_Recalculate_Single_Emp(IDBBrokerPtr aBroker, int aYear, int64_t aPRKey, QString aEmployee);
    void Execute();

private:
    // The employee's rows of one run replaced; whether that run is a
    // month-end run.
    bool Recalculate(int64_t aPRKey) const;
    // The month-end run of the run's pay month that holds the employee; 0
    // when there is none.
    int64_t MonthEndRun() const;

    IDBBrokerPtr FBroker;
    QString FEmployee;
    int64_t FPRKey;
    int FYear;
};
