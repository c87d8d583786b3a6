#pragma once
// The cheques of one pay run for one payment method: every employee of the
// run whose pay information names the method and who has a net-pay row,
// whatever his pay type and whatever the sign of his net pay (a zero or
// negative net pay is listed with its value, for the payroll staff to see
// before they write the cheques), with the cheque date and the two
// references kept for him in the run; "NewIC" is his identity, a foreign
// worker's passport where he has no IC.

#include "Payroll.RunPayment.DP.h"

// "Payroll.Cheque.DP".
class TDP_PayrollCheque : public TDP_PayrollRunPayment {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
