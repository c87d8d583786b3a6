#pragma once
// An employee loan as a pay run repays it: the outstanding balance and the
// dated instalments due in the run's range, and what the run repays of each.

#include <memory>
#include <vector>

#include "Currency.h"
#include "DateTime.h"

class TSchedule {
public:
    TSchedule(int64_t aAutoKey, TDateTime aSchedDate, Currency aAmount);
    int64_t AutoKey() const { return FAutoKey; }
    TDateTime Date() const { return FDate; }
    // The instalment as scheduled.
    Currency Amount() const { return FAmount; }
    // What this run repays of it (0 until calculated).
    Currency Repayment() const { return F_Amount; }
    TSchedule& Set_Amount(Currency aAmount);

private:
    int64_t FAutoKey;
    TDateTime FDate;
    Currency FAmount;
    Currency F_Amount;
};

class TLoan {
public:
    TLoan(int64_t aAutoKey, QString aEmployee, QString aDescription, Currency aBalance);
    int64_t AutoKey() const { return FAutoKey; }
    const QString& Employee() const { return FEmployee; }
    const QString& Description() const { return FDescription; }
    // Outstanding before this run.
    Currency Balance() const { return FBalance; }
    const QString& Project() const { return FProject; }
    const QString& Job() const { return FJob; }
    const QString& Task() const { return FTask; }
    // Outstanding after this run's repayments (0 until calculated).
    Currency NewBalance() const { return F_Balance; }
    int ScheduleCount() const { return int(FSchedules.size()); }
    TSchedule& Schedules(int index) { return *FSchedules.at(size_t(index)); }

    TLoan& AddSchedule(std::unique_ptr<TSchedule> aSchedule);
    TLoan& SetProject(const QString& aValue);
    TLoan& SetJob(const QString& aValue);
    TLoan& SetTask(const QString& aValue);
    TLoan& Set_Balance(Currency aValue);

private:
    int64_t FAutoKey;
    QString FEmployee, FDescription, FProject, FJob, FTask;
    Currency FBalance, F_Balance;
    std::vector<std::unique_ptr<TSchedule>> FSchedules;
};

// Repays the instalments in their order, each in full while the balance
// lasts, the last one with what remains; never more than the balance, so an
// over-scheduled loan is paid off exactly.
class TRepaymentCalculator {
public:
    static void Calculate(TLoan& aLoan);
};
