#pragma once
// The payroll dashboard's provider over a company connection. Every sum is
// one read-only query item of the SQL builder, its values bound: a full
// GetData is 48 aggregate queries (twelve figures by four periods; HRDF
// needs none), a drill-down one query.

#include "DB.Intf.h"
#include "Payroll.Dashboard.h"

class IDataSnapBroker;

class TDashboardDataProvider_PR : public TDashboardDataProvider, public virtual IDashboardDataProvider_PR {
public:
    explicit TDashboardDataProvider_PR(IDBConnectionPtr connection);
    // Through the read connection of the broker's user (DataSnapReadConnection).
    explicit TDashboardDataProvider_PR(const IDataSnapBroker& broker);
    std::unique_ptr<TDashboardData_PR> GetData(TDateTime date) override;
    std::unique_ptr<TDashboardData_PR_MTD> GetMTD(TPRFigure figure, TDateTime date) override;
    std::unique_ptr<TDashboardData_PR_YTD> GetYTD(TPRFigure figure, TDateTime date) override;

    // The month sum of a figure (year, month) and its sum from January to
    // lastMonth of a year; 0 without processed payrolls.
    Currency MonthSum(TPRFigure figure, int year, int month) const;
    Currency YearToDateSum(TPRFigure figure, int year, int lastMonth) const;

    // The end date of the latest pay run, or a null date before the first.
    static TDateTime LatestPayRunEnd(const IDBConnectionPtr& connection);
    static TDateTime LatestPayRunEnd(const IDataSnapBroker& broker);

private:
    IDBConnectionPtr FConn;
};
