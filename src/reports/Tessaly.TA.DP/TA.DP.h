#pragma once
// The listings of the attendance tables: work sessions, calendars,
// locations, clock pairs, daily summaries and overtime codes (with their
// rules as "Detail").

#include "DP.Base.h"

class TDP_WorkSession : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("TA_SESSION"); }
};
class TDP_WorkCalendar : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("TA_CALENDAR"); }
};
class TDP_WorkLocation : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("TA_LOCATION"); }
};
class TDP_WorkLogPair : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("TA_LOG_PAIR"); }
};
class TDP_WorkSummary : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("TA_SUMMARY"); }
};

// The overtime codes, each with its rules by day type and period as
// "Detail" (TA_OT_DTL rows of the current code).
class TDP_WorkOT : public TDP_Table {
public:
    TDBReach Reach() const override;
    QString GetTableName() const override { return QStringLiteral("TA_OT"); }

protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
