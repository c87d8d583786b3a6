#pragma once
// The monthly EIS contribution schedule (Lampiran 1) of one pay month, of
// every employee: per employee whose two contributions of the month add up
// to more than 0 ("Main": "Employee", "Name", "EmployeeEIS", "EmployerEIS",
// "Total", "Remuneration", ordered by "Name"), the parameters and the whole
// of HR_EMP ("Employee", following "Main").

#include "DP.Base.h"

class TDP_EIS_Lampiran1 : public TDBDataProcessor {
public:
    // The month's contributions, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
