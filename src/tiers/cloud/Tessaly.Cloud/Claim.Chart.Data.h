#pragma once
// The months of the claim chart: a month's amount of one employee's claims
// of one claim type, and what payroll paid him of that type in processed
// runs, month by month, read in one statement on the connection given (the
// user's views), every value bound.

#include <functional>
#include <vector>

#include "Currency.h"
#include "DB.Intf.h"

class IDataSnapBroker;

struct TChartData {
    int FYear = 0;
    int FMonth = 0;
    Currency FAmount;
    static TChartData Create(int year, int month, Currency amount) { return { year, month, amount }; }
    void AddAmount(Currency amount) { FAmount = FAmount + amount; }
};
using TGetDataEvent = std::function<std::vector<TChartData>(int status)>;

// Amounts of a claim type paid to an employee through payroll, per period
// (year * 100 + month, ascending, at least one); one entry per period.
class TLoader_ChartData {
public:
    explicit TLoader_ChartData(IDBConnectionPtr connection) : FConn(std::move(connection)) {}
    // Through the read connection of the broker's user (DataSnapReadConnection).
    explicit TLoader_ChartData(const IDataSnapBroker& broker);
    std::vector<TChartData> Execute(const QString& employee, const QString& code, const std::vector<int>& periods) const;

private:
    IDBConnectionPtr FConn;
};
