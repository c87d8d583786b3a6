#pragma once
// The bank-credit listing of one pay run for one payment method: the net
// pay of every employee of the run paid by transfer through the method,
// with his identity-card number and account, the method's charge per
// credit, and in "Parameter" the charge over the whole listing and the
// note "NotListed": how many of the run's employees with a net pay (of the
// employees, projects, jobs and tasks chosen) the listing leaves out, paid
// by cash or cheque when the run was made though the run names the method,
// or paid by another method, and where the clerk changes it; empty when
// none is left out.

#include "Payroll.RunPayment.DP.h"

// "Payroll.CreditBank.DP".
class TDP_Payroll_CreditBank : public TDP_PayrollRunPayment {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    void CountNotListed(const IDBConnectionPtr& connection);
    ISQLSelectClausePtr NetPayRows(std::initializer_list<const char*> fields, std::initializer_list<ISQLClausePtr> conditions);
    // The credited net-pay rows.
    QString T_Trans;
};
