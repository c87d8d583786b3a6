#pragma once
// The bank-credit listing of one pay run for one payment method: the net
// pay of every employee of the run paid by transfer through the method,
// with his identity-card number and account, the method's charge per
// credit, and in "Parameter" the charge over the whole listing and the
// note "NotListed": which of the run's employees with a net pay (of the
// employees, projects, jobs and tasks chosen) the listing leaves out, by the
// method and the way the run paid them (in cash or by cheque, though the run
// may name this method; by transfer through another method, in its own
// listing), and where the clerk changes it; empty when none is left out.
// "Movable": the codes (comma-separated) of those of them with a bank
// account whom the run paid by cash or cheque, whom this method may pay
// instead; "Offer": what the listing's screen offers them, empty when none.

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
