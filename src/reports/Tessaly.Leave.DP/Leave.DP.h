#pragma once
// The print data of the leave module's master tables: leave types, leave
// groups with their per-type lines, holiday calendars with their days, and
// the print of one holiday calendar for one year with its picture.

#include "DP.Base.h"

// "LV.LeaveType.DP": the rows of LV_TYPE.
class TDP_LeaveType : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("LV_TYPE"); }
};

// "LV.LeaveGroup.DP": the rows of LV_GROUP, each with its LV_GROUP_DTL lines
// ("Detail", linked on Code).
class TDP_LeaveGroup : public TDP_Table {
public:
    TDBReach Reach() const override;
    QString GetTableName() const override { return QStringLiteral("LV_GROUP"); }

protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// "LV.Calendar.DP": the rows of LV_CALENDAR, each with its days ("Detail",
// linked on Code).
class TDP_LeaveCalendar : public TDP_Table {
public:
    TDBReach Reach() const override;
    QString GetTableName() const override { return QStringLiteral("LV_CALENDAR"); }

protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// "LV.Calendar.Entry.DP": one holiday calendar ("Code") with the picture the
// parameter form drew ("Calendar", bytes), and its days of one "Year" in date
// order.
class TDP_LeaveCalendar_Entry : public TDBDataProcessor {
public:
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
