#pragma once
// The monthly SOCSO contribution schedule (Borang 8A) of one pay month: per
// employee whose two contributions of the month add up to more than 0
// ("Main": "Employee", "Name", "EmployeeSOCSO", "EmployerSOCSO",
// "Contribution", "Remuneration", ordered by "Name"), the parameters, the
// employees' HR_EMP rows ("Employee", following "Main") and the countries
// ("Nationality", following "Employee").

#include "Payroll.Statutory.DP.h"

class TDP_SOCSO_Borang8A : public TDP_StatutoryMonthSchedule {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    IDataSourcePtr FDataSource_Employee;
};
