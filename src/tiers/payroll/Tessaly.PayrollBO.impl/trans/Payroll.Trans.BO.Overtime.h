#pragma once
// Overtime items: hours or days of overtime paid at the overtime code's
// multiplier of the employee's pay rate, kept before a pay run (pending) or
// in an opened run (open).

#include <QtCore/QSet>

#include <functional>
#include <optional>

#include "Bcd.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "DateTime.h"
#include "Payroll.Item.BO.h"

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
        // Tells the user why the rate is 0 (TQuestions::Inform when unset).
        std::function<void(const QString&)> Tell;
    };
    // Nothing when the item has no employee or no code.
    static std::optional<TBcd> Calculate(const IDataSnapBrokerPtr& broker, const TItem& item);

    // The base the rate is worked out from: the rows of the employee's
    // master data (IsDefault) when wagesAsOTContrib is 1, else the run's;
    // never below 0.
    static Currency BaseAmount(const IMemDataSetPtr& base, int wagesAsOTContrib);
};

// ---- The business objects ----

// An overtime item. Its pay rate is worked out (CalculatePayRate) from the
// period and the run the class gives; Amount = WorkUnit x Rate x PayRate.
class TBO_Overtime : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Overtime {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    void CalculatePayRate() override;
    void CalculateSystemPayRate() override;
    TBcd GetCalc_PayRate() override { return GetBcd(QStringLiteral("Calc_PayRate")); }
    TBcd GetPayRate() override { return GetBcd(QStringLiteral("PayRate")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    int64_t GetSourceKey() override { return GetInt64(QStringLiteral("SourceKey")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    QString GetUnitType() override { return GetString(QStringLiteral("UnitType")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetCalc_PayRate(const TBcd& value) override { SetBcd(QStringLiteral("Calc_PayRate"), value); }
    void SetPayRate(const TBcd& value) override { SetBcd(QStringLiteral("PayRate"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetSourceKey(int64_t value) override { SetInt64(QStringLiteral("SourceKey"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }
    void SetUnitType(const QString& value) override { SetString(QStringLiteral("UnitType"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }

    // In slot order.
    virtual Currency GetContribOTAmount();
    // The rate the row's employee and code give, or nothing without them.
    // Why a rate is 0 is told (once for the object, however many of its rows
    // or changes meet it) unless told is false.
    std::optional<TBcd> WorkOutPayRate(bool told = true);
    // The period whose fixed items count: the calendar month of PostDate.
    virtual void GetDateRange(TDateTime& start, TDateTime& end);
    // The days of that month.
    virtual int GetDaysBetweenStartAndEndDate();
    // The run's own items that count for overtime: none before a run.
    virtual void GetOTContrib(const IMemDataSetPtr& dataSet);

    // Whether the current row's quantity was last typed as minutes (else as
    // units, or not typed on this object at all).
    bool MinutesTyped();
    void NoteTyped(bool minutes);

private:
    QSet<QString> FTold;
    QSet<int64_t> FMinutesTyped; // by TransKey
};

class TBO_Overtime_Pending : public TBO_Overtime {
public:
    using TBO_Overtime::TBO_Overtime;

protected:
    void CreateRules(IRules& rules) override;
};

// Overtime of an opened run: the run's dates, its pay month's days and its
// own items count.
class TBO_Overtime_Open : public TBO_Overtime, public virtual IBO_Overtime_Open {
public:
    using TBO_Overtime::TBO_Overtime;
    void GetDateRange(TDateTime& start, TDateTime& end) override;
    int GetDaysBetweenStartAndEndDate() override;
    void GetOTContrib(const IMemDataSetPtr& dataSet) override;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- Rules ----

// A new item: no quantity, multiplier or pay rate, the default overtime code.
class TBO_Overtime_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The code's description, multiplier, unit type and switches.
class TBO_Overtime_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Amount = WorkUnit x Rate x PayRate, to the sen (half away from zero).
class TBO_Overtime_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The day type of the employee's attendance calendar on the post date, for
// an item with a transaction date.
class TBO_Overtime_Rule_PostDate_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// What a pending item's user typed last, its units or its minutes, noted
// for the row (a rule's own write of the other field is not typing).
class TBO_Overtime_Pending_Rule_Typed : public TRule_Value {
public:
    explicit TBO_Overtime_Pending_Rule_Typed(bool minutes)
        : FMinutes(minutes)
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    bool FMinutes;
};

// A pending item's quantity under a new code: what was typed stays, units
// or minutes, and the other follows it in the new code's unit. A row whose
// units were typed (or that nobody typed on here) keeps its units.
class TBO_Overtime_Pending_Rule_Code_Quantity : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TBO_Overtime_Rule_Bcd2TimeMinute FMinutesFromUnits;
    TBO_Overtime_Rule_TimeMinute2Bcd FUnitsFromMinutes;
};

// A pending item prices itself again when its employee changes, saying
// nothing: the code chosen next decides the rate, and says why it is 0.
class TBO_Overtime_Pending_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// An item prices itself again when its employee or code changes.
class TBO_Overtime_Processed_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_Overtime_Processed_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// ---- Rule sets ----

// Pending overtime prices itself again on a change of employee or code, as
// open overtime does, so that the rate shown is the code's; a new code keeps
// the quantity typed.
class TRule_Pending_Overtime : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
// Open overtime prices itself again on a change of employee or code.
class TRule_Open_Overtime : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
