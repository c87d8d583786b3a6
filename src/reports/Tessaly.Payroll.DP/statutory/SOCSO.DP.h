#pragma once
// The SOCSO contribution table of a pay month: one row per wage band of the
// month's SOCSO band generator ("Main": "StartWith", "EndWith",
// "EmployerShare", "EmployeeShare", "Total", "EmployerOnly"), the amounts
// of the month's own rule (a rule that changes within a year gives another
// table before and after the change).

#include "DP.Base.h"

class TDP_SOCSO : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
