#pragma once
// Advances and loan repayments. An advance paid to an employee is repaid by
// a deduction in the pay month of the advance: every advance-paid row of
// PT_AD (Sign +1) has a partner advance-deduct row (Sign -1, the amount
// negated, the same GroupNo) dated at the end of the pay month, and the two
// are changed and removed together until a run has processed the deduction.
//
// Loan repayments a run posted point to the ledger entry the run made
// (PT_LO.HR_LO_TransNo); editing or deleting such a row keeps the ledger in
// step, and removing a run or an employee from it reverses the repayments.

#include "DataSnap.Rules.h"

// An advance with its partner deduction: the partner written on insert,
// kept in step on update, removed with it on delete.
class TDSPRule_AdvancePaid_Posting : public TDSPRule_Write {
public:
    explicit TDSPRule_AdvancePaid_Posting(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    // The end of the pay month of the date, by the cut-off day of the latest
    // run up to that month (31 when there is none).
    static TDateTime CalculatePayrollMonthEndDate(const IDBConnectionPtr& broker, const TDateTime& date);
    // Whether a run has processed a row of the group.
    static bool IsProcessed(const IDBConnectionPtr& broker, int64_t groupNo);
};

// An advance posted before 2009 is refused.
class TDSPRule_AdvancePaid_CheckPostDate : public TDSPRule_Write {
public:
    explicit TDSPRule_AdvancePaid_CheckPostDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// An advance inserted into a run of a pay year before 2009 is refused. The
// pay year is that of the run the delta names (PT_PROCESS), not the one the
// client sends back.
class TDSPRule_AdvancePaid_Processed_CheckPayYear : public TDSPRule_Write {
public:
    explicit TDSPRule_AdvancePaid_Processed_CheckPayYear(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// An advance-paid row has Sign +1.
class TDSPRule_AdvancePaid_CheckSign : public TDSPRule_Write {
public:
    explicit TDSPRule_AdvancePaid_CheckSign(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// No advance into the pay month of a month-end run that holds the employee.
// The run is the row's PRKey on a pay sheet, else the delta's "PRKey".
class TDSPRule_AdvancePaid_CheckMonthEnd : public TDSPRule_Write {
public:
    TDSPRule_AdvancePaid_CheckMonthEnd(const QString& id, bool paySheet) : TDSPRule(id), TDSPRule_Write(id), FPaySheet(paySheet) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    bool FPaySheet;
};

// The stored negative deduction shows as a positive amount.
class TDSPRule_Amount_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_Amount_Read(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};

// A pay-sheet loan repayment that a run posted from the schedule: deleting
// it removes its ledger entry and makes the instalment unpaid again; editing
// it carries the date, references and amount to the ledger entry.
class TDSPRule_Loan_Posting : public TDSPRule_Write {
public:
    explicit TDSPRule_Loan_Posting(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The schedule repayments of the deleted row's run reversed (of one
// employee, or of all when none is given): their postings, PT_LO rows and
// ledger entries deleted, their instalments unpaid, their loans active.
// Repayments keyed in by hand are left for the run's removal to return.
class TDSPRule_Delete_Loan_Repayment_Write : public TDSPRule_Write {
public:
    TDSPRule_Delete_Loan_Repayment_Write(const QString& id, QString employee) : TDSPRule(id), TDSPRule_Write(id), FEmployee(std::move(employee)) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FEmployee;
};

// On a deleted run (PT_PROCESS row): every employee's.
class TDSPRule_Delete_Loan_Repayment_Multi_Employee_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Delete_Loan_Repayment_Multi_Employee_Write(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// On an employee deleted from or reset in a run (PT_INFO row): his own.
class TDSPRule_Delete_Loan_Repayment_Single_Employee_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Delete_Loan_Repayment_Single_Employee_Write(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};
