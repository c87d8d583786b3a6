/*
 * Holds a loan with its due instalments in memory and spreads the balance over them; the scheduled
 * amounts and the opening balance stay as read, and the results go to separate fields.
 */
#include "Payroll.Loan.h"

TSchedule::TSchedule(int64_t aAutoKey, TDateTime aSchedDate, Currency aAmount)
    : FAutoKey(aAutoKey)
    , FDate(aSchedDate)
    , FAmount(aAmount)
{
}

TSchedule& TSchedule::Set_Amount(Currency aAmount)
{
    F_Amount = aAmount;
    return *this;
}

TLoan::TLoan(int64_t aAutoKey, QString aEmployee, QString aDescription, Currency aBalance)
    : FAutoKey(aAutoKey)
    , FEmployee(std::move(aEmployee))
    , FDescription(std::move(aDescription))
    , FBalance(aBalance)
{
}

TLoan& TLoan::AddSchedule(std::unique_ptr<TSchedule> aSchedule)
{
    FSchedules.push_back(std::move(aSchedule));
    return *this;
}

TLoan& TLoan::SetProject(const QString& aValue)
{
    FProject = aValue;
    return *this;
}

TLoan& TLoan::SetJob(const QString& aValue)
{
    FJob = aValue;
    return *this;
}

TLoan& TLoan::SetTask(const QString& aValue)
{
    FTask = aValue;
    return *this;
}

TLoan& TLoan::Set_Balance(Currency aValue)
{
    F_Balance = aValue;
    return *this;
}

void TRepaymentCalculator::Calculate(TLoan& aLoan)
{
    Currency remaining = aLoan.Balance();
    // A loan that owes nothing keeps its repayments and new balance as they were constructed.
    if (remaining.IsZero())
        return;
    for (int i = 0; i < aLoan.ScheduleCount() && !remaining.IsZero(); ++i) {
        TSchedule& s = aLoan.Schedules(i);
        // With 250 left and an instalment of 300, 250 is paid and remaining becomes 0, which ends
        // the loop.
        const Currency paid = s.Amount() <= remaining ? s.Amount() : remaining;
        s.Set_Amount(paid);
        remaining = remaining - paid;
    }
    aLoan.Set_Balance(remaining);
}
