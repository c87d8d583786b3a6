#pragma once
// The joint monthly SOCSO and EIS return of one pay month, of every
// employee: per employee whose SOCSO or whose EIS contributions of the month
// add up to more than 0 ("Main": "Employee", "Name", "RemunerationSOCSO",
// "RemunerationEIS", "EmployeeSOCSO", "EmployerSOCSO", "EmployeeEIS",
// "EmployerEIS", ordered by "Name"), the parameters, the whole of HR_EMP
// ("Employee", following "Main") and the countries ("Nationality",
// following "Employee").

#include "DP.Base.h"

class TDP_SOCSO_EIS_Contrib : public TDBDataProcessor {
public:
    // The month's contributions, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    IDataSourcePtr FDataSource_Employee;
};
