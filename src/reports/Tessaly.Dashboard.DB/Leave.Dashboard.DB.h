#pragma once
// The leave dashboard's provider over a company connection: read-only query
// items of the SQL builder, their values bound. GetData is 3 + 12 queries
// (the two type lists, the year's leave days, six counts a window) and sums
// the leave of both windows in memory over the one list of records.
//
// The head count takes active employees only; the attendance split takes
// every employee on file on the date, active or not, as the day's roll: on
// leave as his applications say, at work for the rest of the day only when
// he clocked that day (a clock record of the day's pairs). The split is 4
// queries.

#include "DB.Intf.h"
#include "Leave.Dashboard.h"

class IDataSnapBroker;

class TDashboardDataProvider_LV : public TDashboardDataProvider, public virtual IDashboardDataProvider_LV {
public:
    explicit TDashboardDataProvider_LV(IDBConnectionPtr connection);
    // Through the read connection of the broker's user (DataSnapReadConnection).
    explicit TDashboardDataProvider_LV(const IDataSnapBroker& broker);
    std::vector<TAttendance> GetAttendanceBranch(TDateTime date, const QString& lt0, const QString& lt1) override;
    std::vector<TAttendance> GetAttendanceDepartment(TDateTime date, const QString& lt0, const QString& lt1) override;
    std::unique_ptr<TDashboardData_LV> GetData(TDateTime date) override;

private:
    IDBConnectionPtr FConn;
};

// The attendance split by one kind of group; a kind is its employee column
// and its table of groups.
class TDataProvider_Attendance {
public:
    virtual ~TDataProvider_Attendance() = default;
    std::vector<TAttendance> GetData(const IDBConnectionPtr& connection, TDateTime date, const QString& lt0, const QString& lt1) const;

protected:
    virtual QString GetAnalysisField() const = 0;
    virtual QString GetAnalysisTable() const = 0;
};

class TDataProvider_Attendance_Branch final : public TDataProvider_Attendance {
protected:
    QString GetAnalysisField() const override { return QStringLiteral("Branch"); }
    QString GetAnalysisTable() const override { return QStringLiteral("HR_BRANCH"); }
};

class TDataProvider_Attendance_Department final : public TDataProvider_Attendance {
protected:
    QString GetAnalysisField() const override { return QStringLiteral("Department"); }
    QString GetAnalysisTable() const override { return QStringLiteral("HR_DEPARTMENT"); }
};
