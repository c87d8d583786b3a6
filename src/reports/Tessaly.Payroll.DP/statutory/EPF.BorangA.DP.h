#pragma once
// The monthly EPF contribution schedule (Borang A) of one pay month: per
// employee with an EPF contribution in the month ("Main": "Employee",
// "Name", "EmployeeEPF", "EmployerEPF", "NormalEPF", "AdditionalEPF",
// ordered by "Name"), the parameters, and the employees' HR_EMP rows
// ("Employee", following "Main"). Every pay run of the month counts; a row
// goes only when both contributions sum to 0.

#include "Payroll.Statutory.DP.h"

class TDP_EPF_BorangA : public TDP_StatutoryMonthSchedule {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
