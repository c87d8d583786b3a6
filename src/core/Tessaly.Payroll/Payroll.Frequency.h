#pragma once
// A pay frequency and its periods (frequency items) as a pay run receives them.

#include "Payroll.Intf.h"

class TPayrollFrequency : public TInterfacedObject, public virtual IPayrollFrequency {
public:
    explicit TPayrollFrequency(QString code);
    static IPayrollFrequencyPtr New(const QString& code) { return std::make_shared<TPayrollFrequency>(code); }

    int Add(const IPayrollFrequencyItemPtr& item) override;
    IPayrollFrequencyItemPtr FindItem(int seq) const override;
    QString GetCode() const override { return FCode; }
    // An index out of range is the list's index error; an element that is not a
    // frequency item is an interface-cast error.
    IPayrollFrequencyItemPtr GetItems(int index) const override;
    int ItemCount() const override { return FList->Count(); }

private:
    QString FCode;
    IInterfaceListPtr FList;
};

// The day marker of a period that ends on the month's last day.
constexpr int c_LastDayOfMonth = 99;

class TPayrollFrequencyItem : public TInterfacedObject, public virtual IPayrollFrequencyItem {
public:
    TPayrollFrequencyItem();
    static IPayrollFrequencyItemPtr New() { return std::make_shared<TPayrollFrequencyItem>(); }

    int GetAttr() const override { return FAttr; }
    TDateTime GetCalcDateFrom() const override { return FCalcDateFrom; }
    TDateTime GetCalcDateTo() const override { return FCalcDateTo; }
    int GetCutOffDay() const override { return FCutOffDay; }
    // A day beyond the month's length is the month's last day; a day below 1
    // is not a date (conversion error).
    TDateTime GetDateFrom(int year, int month) const override;
    TDateTime GetDateTo(int year, int month) const override;
    int GetDayFrom() const override { return FDayFrom; }
    int GetDayTo() const override { return FDayTo; }
    bool GetIsMonthEnd() const override { return FIsMonthEnd; }
    int GetPayrollMonth() const override { return FPayrollMonth; }
    int GetPayrollYear() const override { return FPayrollYear; }
    TDateTime GetProcessDate() const override;
    int GetSeq() const override { return FSeq; }
    IValuePercentPtr GetUTDContrib() const override { return FUTDContrib; }
    void SetAttr(int value) override { FAttr = value; }
    void SetCalcDateFrom(TDateTime value) override { FCalcDateFrom = value; }
    void SetCalcDateTo(TDateTime value) override { FCalcDateTo = value; }
    void SetCutOffDay(int value) override { FCutOffDay = value; }
    void SetDayFrom(int value) override { FDayFrom = value; }
    void SetDayTo(int value) override { FDayTo = value; }
    void SetIsMonthEnd(bool value) override { FIsMonthEnd = value; }
    void SetPayrollMonth(int value) override { FPayrollMonth = value; }
    void SetPayrollYear(int value) override { FPayrollYear = value; }
    void SetProcessDate(TDateTime value) override { FProcessDate = value; }
    void SetSeq(int value) override { FSeq = value; }

private:
    int FAttr = 0;
    int FDayFrom = 0;
    int FDayTo = 0;
    int FSeq = 0;
    IValuePercentPtr FUTDContrib;
    TDateTime FCalcDateFrom;
    TDateTime FCalcDateTo;
    int FCutOffDay = 31;
    mutable TDateTime FProcessDate;
    bool FIsMonthEnd = false;
    int FPayrollMonth = 0;
    int FPayrollYear = 0;
};
