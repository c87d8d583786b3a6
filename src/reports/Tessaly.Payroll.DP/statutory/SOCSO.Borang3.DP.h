#pragma once
// SOCSO Borang 3 of a calendar month: the employees covered by SOCSO who
// resigned in it ("Main": every column of HR_EMP), the parameters and the
// countries.

#include "Payroll.Statutory.DP.h"

class TDP_SOCSO_Borang3 : public TDP_SOCSO_EmployeeForm {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
