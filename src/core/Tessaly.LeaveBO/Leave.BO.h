#pragma once
// The vocabulary every leave package shares: one day of a leave application.

#include <QtCore/QString>
#include <memory>

#include "BO.h"
#include "Bcd.h"
#include "DateTime.h"
#include "Intf.h"

// One day of a leave application: the leave type's code, the leave date, the
// part of the day taken, the date it is posted to payroll and the same leave
// in minutes (a decimal kept to 8 places, like the day).
class ILeaveApp : public virtual IInterface {
public:
    virtual QString GetCode() const = 0;
    virtual TDateTime GetDate() const = 0;
    virtual TBcd GetDay() const = 0;
    virtual TDateTime GetPostDate() const = 0;
    virtual TBcd GetTimeInMinute() const = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDate(TDateTime value) = 0;
    virtual void SetDay(const TBcd& value) = 0;
    virtual void SetPostDate(TDateTime value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using ILeaveAppPtr = std::shared_ptr<ILeaveApp>;

class TLeaveApp : public TInterfacedObject, public virtual ILeaveApp {
public:
    static ILeaveAppPtr New(TDateTime aDate, TDateTime aPostDate, const QString& aCode, const TBcd& aDay,
        const TBcd& aTimeInMinute);

    QString GetCode() const override { return FCode; }
    TDateTime GetDate() const override { return FDate; }
    TBcd GetDay() const override { return FDay; }
    TDateTime GetPostDate() const override { return FPostDate; }
    TBcd GetTimeInMinute() const override { return FTimeInMinute; }
    void SetCode(const QString& value) override { FCode = value; }
    void SetDate(TDateTime value) override { FDate = value; }
    void SetDay(const TBcd& value) override { FDay = value; }
    void SetPostDate(TDateTime value) override { FPostDate = value; }
    void SetTimeInMinute(const TBcd& value) override { FTimeInMinute = value; }

private:
    QString FCode;
    TDateTime FDate;
    TBcd FDay;
    TDateTime FPostDate;
    TBcd FTimeInMinute;
};

// The codes a new record takes by default: the leave type, leave group and
// holiday calendar marked default, each read through its binding's default
// record in the session the record's rows came from ("LV.LeaveType.OPF",
// "LV.LeaveGroup.OPF", "LV.Calendar.OPF"). Empty when no record is marked,
// no package serves the binding, or the record was made without a session.
class TBO_Leave_Default {
public:
    static QString NewType(const IBOPtr& aBO);
    static QString NewGroup(const IBOPtr& aBO);
    static QString NewCalendar(const IBOPtr& aBO);
};
