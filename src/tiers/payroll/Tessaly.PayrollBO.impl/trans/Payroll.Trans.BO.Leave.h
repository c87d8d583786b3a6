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
#include "Payroll.Item.BO.h"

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
    // The active unpaid types of the employee's leave group, in code order
    // (an unpaid-leave item must name one of them).
    static QStringList UnpaidOfGroup(const IDBConnectionPtr& db, const QString& employee);
    // The unpaid type an unpaid-leave row of the employee should carry: the
    // current one when the employee's leave group has it (or the group has
    // no active unpaid type at all), else the group's first active unpaid
    // type. The company's first type may be one the group lacks: nothing
    // prices it, and the save refuses it.
    static QString UnpaidOfEmployee(const IDBConnectionPtr& db, const QString& employee, const QString& current);
    // The description of a leave type; false when the code names none.
    static bool DescriptionOf(const IDBConnectionPtr& db, const QString& code, QString& description);
};

// ---- The business objects ----

// A paid-leave item: Amount = LeaveDay x Rate. Its rate is worked out
// (CalculateRate) from the period and the run the class gives.
class TBO_PaidLeave : public TBO_PayrollItem_Contrib_MY, public virtual IBO_PaidLeave {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    void CalculateRate() override;
    TBcd GetLeaveDay() override { return GetBcd(QStringLiteral("LeaveDay")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    void SetLeaveDay(const TBcd& value) override { SetBcd(QStringLiteral("LeaveDay"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }

    // In slot order.
    // The run's allowances: none before a run.
    virtual void GetAllowance(const IMemDataSetPtr& dataSet);
    // The calendar month of PostDate: its fixed allowances count, even for
    // an item of an opened run.
    virtual void GetDateRange(TDateTime& start, TDateTime& end);
    // The days of that month.
    virtual int GetDaysBetweenStartAndEndDate();
    // The run's wages: 0 before a run.
    virtual Currency GetWages();
};

// An unpaid-leave item, which also knows the leave application it posts.
class TBO_UnpaidLeave : public TBO_PayrollItem_Contrib_MY, public virtual IBO_UnpaidLeave {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    void CalculateRate() override;
    TBcd GetLeaveDay() override { return GetBcd(QStringLiteral("LeaveDay")); }
    int64_t GetLeaveDocKey() override { return GetInt64(QStringLiteral("LeaveDocKey")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    void SetLeaveDay(const TBcd& value) override { SetBcd(QStringLiteral("LeaveDay"), value); }
    void SetLeaveDocKey(int64_t value) override { SetInt64(QStringLiteral("LeaveDocKey"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }

    // In slot order, as for paid leave.
    virtual void GetAllowance(const IMemDataSetPtr& dataSet);
    virtual void GetDateRange(TDateTime& start, TDateTime& end);
    virtual int GetDaysBetweenStartAndEndDate();
    virtual Currency GetWages();
};

class TBO_PaidLeave_Pending : public TBO_PaidLeave {
public:
    using TBO_PaidLeave::TBO_PaidLeave;

protected:
    void CreateRules(IRules& rules) override;
};

// Leave of an opened run: the run's wages and allowances and its pay
// month's days reach the leave-amount script.
class TBO_PaidLeave_Open : public TBO_PaidLeave {
public:
    using TBO_PaidLeave::TBO_PaidLeave;
    void GetAllowance(const IMemDataSetPtr& dataSet) override;
    int GetDaysBetweenStartAndEndDate() override;
    Currency GetWages() override;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_UnpaidLeave_Pending : public TBO_UnpaidLeave {
public:
    using TBO_UnpaidLeave::TBO_UnpaidLeave;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_UnpaidLeave_Open : public TBO_UnpaidLeave, public virtual IBO_UnpaidLeave_Open {
public:
    using TBO_UnpaidLeave::TBO_UnpaidLeave;
    void GetAllowance(const IMemDataSetPtr& dataSet) override;
    int GetDaysBetweenStartAndEndDate() override;
    Currency GetWages() override;

protected:
    void CreateRules(IRules& rules) override;
};

// Unpaid leave the leave module posts: it sets every figure itself, so the
// item carries only the employee's rules.
class TBO_UnpaidLeave_SingleRecord_Internal : public TBO_UnpaidLeave {
public:
    using TBO_UnpaidLeave::TBO_UnpaidLeave;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- Rules ----

// A new item: one day at rate 0, coded with the first active entitled paid
// leave type (unpaid: the first active unpaid type).
class TBO_PaidLeave_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
class TBO_UnpaidLeave_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The description of the leave type of the code.
class TBO_PaidLeave_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_UnpaidLeave_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The item's eight switches from what the employee's contribution group
// sets for paid (unpaid) leave, read through "Payroll.Contrib.PaidLeave.DSC"
// ("Payroll.Contrib.UnpaidLeave.DSC"); an employee the module gives no
// setting for counts for nothing.
class TBO_PaidLeave_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_UnpaidLeave_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The leave days shown in "DayDisplayFormat".
class TBO_PaidLeave_Rule_LeaveDay : public TBO_Rule_BcdField {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    virtual QString GetDisplayFormat() const;
};
class TBO_UnpaidLeave_Rule_LeaveDay : public TBO_PaidLeave_Rule_LeaveDay {};

// Amount = LeaveDay x Rate, to the sen (half away from zero).
class TBO_PaidLeave_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_UnpaidLeave_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The rate worked out again (on a change of employee or code).
class TBO_PaidLeave_Processed_Rule_CalculateRate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_UnpaidLeave_Processed_Rule_CalculateRate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
// A new open unpaid-leave item works out its rate.
class TBO_UnpaidLeave_Processed_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// ---- Rule sets ----

// Pending and open paid leave carry the same rules: no code rule (a new code
// keeps the description) and no rounding of the rate.
class TRule_Pending_PaidLeave : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Open_PaidLeave : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Pending_UnpaidLeave : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
// Open unpaid leave works out its rate when made and on every change of
// employee or code.
class TRule_Open_UnpaidLeave : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Internal_UnpaidLeave : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
