#pragma once
// The EPF contribution table of a statute year at the employee's and the
// employer's rate: one row per wage band of the year's EPF band generator
// ("Main": "StartWith", "EndWith", "EmployerEPF", "EmployeeEPF"). The bands
// and the amounts are the statute year's; nothing is read from the company.

#include "DP.Base.h"

class TDP_EPF : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
