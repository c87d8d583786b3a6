#pragma once
// The payroll the employees read on the cloud: one pay sheet per pay
// process and employee (the totals of every kind of pay item, then the
// detail rows behind them), and one EA form per employee and year (the row
// of that year's EA data processor).

#include <vector>

#include "DB.Intf.h"

class TJSONProvider_PaySheet {
public:
    explicit TJSONProvider_PaySheet(std::vector<int64_t> keys);
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    std::vector<int64_t> FKeys;
};

class TJSONProvider_EAForm {
public:
    // Every pay year of the database, newest first.
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection);
};
