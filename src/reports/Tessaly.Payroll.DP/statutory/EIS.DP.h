#pragma once
// The EIS contribution table of a pay month: one row per wage band of the
// month's EIS band generator ("Main": "StartWith", "EndWith",
// "EmployeeEIS", "EmployerEIS", "Total", two decimals), the amounts of the
// month's own rule.

#include "DP.Base.h"

class TDP_EIS : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
