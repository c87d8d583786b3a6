#pragma once
// The server module of employee loans: the loan (HR_LO), its ledger
// ("Transaction", HR_LO_TRANS) and its repayment schedule ("Schedule",
// HR_LO_SCHEDULE). The pay run posts repayments into the ledger itself (each
// with the key of its pay-run transaction and the schedule row it pays); the
// rules here keep those rows, and loans holding them, as the pay run left
// them, check the side of each kind of row and compute balances for display.

#include <QtCore/QHash>

#include "DataSnap.Module.h"

// Read and written by whoever maintains loans, and only of his employees.
class TDSM_Loan : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Loan.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// A loan with ledger rows the pay run posted can be neither deleted nor
// moved to another employee; deleting any other loan deletes its ledger and
// schedule first.
class TDSPRule_Loan_Write : public TDSPRule_Write {
public:
    TDSPRule_Loan_Write();
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // The number of the loan's ledger rows the pay run posted.
    static int64_t PostedCount(const IDBConnectionPtr& broker, int64_t loanKey);
};

// The running balance of each ledger row, in the order the rows are read;
// it starts again with each loan. Never written.
class TDSPRule_Balance {
public:
    static IDSPRulesPtr New(const QString& id);
};

class TDSPRule_Balance_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_Balance_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    int64_t FLastParentKey = 0;
    bool FStarted = false;
    Currency FValue;
};

class TDSPRule_Balance_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Balance_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// The balance to date of each loan: its debits less its credits. Never
// written.
class TDSPRule_UTD_Balance {
public:
    static IDSPRulesPtr New();
};

class TDSPRule_UTD_Balance_Read : public TDSPRule_Read {
public:
    TDSPRule_UTD_Balance_Read();
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    // A loan's ledger is read after the loan: the sums are written once
    // every loan and ledger is in.
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

class TDSPRule_UTD_Balance_Write : public TDSPRule_Write {
public:
    TDSPRule_UTD_Balance_Write();
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// A ledger row the pay run posted (it carries TransKey) is not deleted, and
// none of its dates, type, texts or amounts change.
class TDSPRule_LoanTrans_CheckTransKey : public TDSPRule_Write {
public:
    explicit TDSPRule_LoanTrans_CheckTransKey(const QString& id);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Loan amounts and interest ("LA", "LI") are debits only; repayments ("PR",
// "AD") credits only.
class TDSPRule_LoanTrans_CheckTransType : public TDSPRule_Write {
public:
    explicit TDSPRule_LoanTrans_CheckTransType(const QString& id);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const TDSPDelta& delta) const;
};

// A schedule row that a posted repayment names is neither changed nor
// deleted.
class TDSPRule_LoanSchedule_CheckIsPaid : public TDSPRule_Write {
public:
    explicit TDSPRule_LoanSchedule_CheckIsPaid(const QString& id);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    static bool IsAutoPaid(const IDBConnectionPtr& broker, int64_t scheduleKey);
};

// The name of the employee who owes the loan, read with the loan (each
// employee once per read). Never written.
class TDSPRule_EmployeeName {
public:
    static IDSPRulesPtr New();
};

class TDSPRule_EmployeeName_Read : public TDSPRule_Read {
public:
    TDSPRule_EmployeeName_Read();
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    IDBConnectionPtr FBroker;
    QHash<QString, QString> FNames; // by employee code
};

class TDSPRule_EmployeeName_Write : public TDSPRule_Write {
public:
    TDSPRule_EmployeeName_Write();
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// A schedule row's reference: the description of the ledger row that repaid
// it, if any. Never written.
class TDSPRule_Schedule_Ref {
public:
    static IDSPRulesPtr New(const QString& id);
};

class TDSPRule_Schedule_Ref_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_Schedule_Ref_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
};

class TDSPRule_Schedule_Ref_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Schedule_Ref_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};
