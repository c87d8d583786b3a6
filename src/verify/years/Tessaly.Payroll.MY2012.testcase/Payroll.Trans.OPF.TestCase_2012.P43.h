#pragma once
// January 2012 paid out in up to four runs: an ad hoc run paying a bonus,
// two frequency runs of 30 % each and the month-end run. Each run records
// the employer EPF of the month to date less what the month's earlier runs
// recorded, so the runs add up to the month-end amount; the rate follows
// the regular EPF wages of the month (wages, fixed allowance less fixed
// deduction), which a bonus never moves and overtime counted for EPF moves
// at the month end.
//
// Every routine of a family is a row of its table, run by one body.

#include "Payroll.Trans.OPF.TestCase_2012.h"

// The employee of a family: monthly wages, status, a fixed allowance and a
// fixed deduction, the pending bonus and overtime (none: empty), and the
// rate texts of the runs before the month end and of the month end.
struct TP43Family {
    const char* Wages;
    const char* MaritalStatus;
    const char* Allowance;
    const char* Deduction;
    const char* Bonus;
    const char* Overtime;
    const char* RateBefore;
    const char* RateFinal;
};

// One routine: the days of the bonus and the overtime (0: none), the ad hoc
// run's first day (0: no ad hoc run; it ends on the bonus's day) and
// whether it pays overtime too, and the employer EPF of each run in the
// order ad hoc, frequency 1, frequency 2, month end (empty: not run).
struct TP43Case {
    const char* Name;
    int BonusDay;
    int OvertimeDay;
    int AdHocFrom;
    bool AdHocOvertime;
    const char* EmployerEPF[4];
};

class TTestCase_PaySheet_P43 : public TTestCase_PaySheet_2012 {
protected:
    void SetUp() override;
    void TearDown() override;

    void NewPending_Bonus(TDateTime postDate, Currency amount) const;
    void NewPending_OT(TDateTime postDate, Currency amount) const;
    void CheckResult(int64_t key, Currency employerEPF, const char* rate) const;

    // The family's employee set up (the subclass's SetUp), and the row of
    // the running case played.
    void SetUpFamily(const TP43Family& family);
    void Run(const TP43Case& row);

    QString FFreq;
    const TP43Family* FFamily = nullptr;
};
