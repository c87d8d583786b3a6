#pragma once
// The opening balances of a pay year ("PayYear") entered for employees
// (PT_TRANS_OB): remuneration, EPF and PCB carried in from before the
// company used the system (C1 to C6), then one column per tax-deduction
// item of the year's list (C7 onwards; the zakat item sums the zakat rows),
// up to C30. A year whose list holds more items than the layout's 24 item
// columns shows the first 24 and names the others in the parameter
// "Warning".

#include "Payroll.Selection.DP.h"

class TDP_PayrollTrans_Opening_MY2009 : public TDBDataProcessor {
public:
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Employee;
    QString T_Emp;
};
