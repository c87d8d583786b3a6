#pragma once
// The loan reports: the loan document with its ledger and schedule, the
// outstanding balance per loan, and the repayment history that sets the
// schedule against the ledger over a range of dates.

#include "DP.Base.h"
#include "HR.Common.h"
#include "HR.Loan.Repayment.SQL.h"

// "HR.Loan.DP": the chosen loans ("AutoKey" list; empty: every loan), with
// their transactions, schedules and the employees.
class TDP_Loan : public TDBDataProcessor {
public:
    // The loans, their ledgers and schedules, the employees' records
    // without their pay, identity numbers or bank accounts.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Loan;
    QString T_Main;
};

// "HR.Loan.Outstanding.DP": one line per loan with a transaction, the amount
// lent and the balance owed over every transaction recorded, of every
// employee or of those in the caller's table "T_Emp".
class TDP_Loan_Outstanding : public TDBDataProcessor {
public:
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// "HR.Loan.Repayment.History.DP": per loan of the chosen employees, the
// scheduled and the actual balance after each date of the range.
class TDP_Loan_Repayment_History : public TDBDataProcessor {
public:
    // As the loan document's.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // Inserts the rows of the select into the table.
    void PumpTable(const IDBConnectionPtr& connection, const QString& table, const ISQLSelectClausePtr& select);

private:
    QString T_Employee, T_Branch, T_Department, T_Group, T_Category, T_Project, T_Job, T_Task;
    TLoanRepaymentSQL::TTables FTables;
};
