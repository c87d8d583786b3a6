#pragma once
// The business objects of employee loans: the loan, its ledger
// ("Transaction") and its repayment schedule ("Schedule").

#include "BO.h"
#include "HR.BO.Intf.h"

class TBO_HR_Loan : public TBO, public virtual IBO_HR_Loan {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    Currency GetUTDBalance() override { return GetCurrency(QStringLiteral("UTDBalance")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    TDateTime GetDocDate() override { return GetDateTime(QStringLiteral("DocDate")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetUTDBalance(Currency value) override { SetCurrency(QStringLiteral("UTDBalance"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetDocDate(TDateTime value) override { SetDateTime(QStringLiteral("DocDate"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Loan_Trans : public TBO, public virtual IBO_HR_Loan_Trans {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    Currency GetBalance() override { return GetCurrency(QStringLiteral("Balance")); }
    Currency GetCR() override { return GetCurrency(QStringLiteral("CR")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    Currency GetDR() override { return GetCurrency(QStringLiteral("DR")); }
    int64_t GetHR_LO_ScheduleNo() override { return GetInt64(QStringLiteral("HR_LO_ScheduleNo")); }
    int64_t GetParentKey() override { return GetInt64(QStringLiteral("ParentKey")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    TDateTime GetTransDate() override { return GetDateTime(QStringLiteral("TransDate")); }
    int64_t GetTransKey() override { return GetInt64(QStringLiteral("TransKey")); }
    QString GetTransType() override { return GetString(QStringLiteral("TransType")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetBalance(Currency value) override { SetCurrency(QStringLiteral("Balance"), value); }
    void SetCR(Currency value) override { SetCurrency(QStringLiteral("CR"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetDR(Currency value) override { SetCurrency(QStringLiteral("DR"), value); }
    void SetHR_LO_ScheduleNo(int64_t value) override { SetInt64(QStringLiteral("HR_LO_ScheduleNo"), value); }
    void SetParentKey(int64_t value) override { SetInt64(QStringLiteral("ParentKey"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }
    void SetTransDate(TDateTime value) override { SetDateTime(QStringLiteral("TransDate"), value); }
    void SetTransKey(int64_t value) override { SetInt64(QStringLiteral("TransKey"), value); }
    void SetTransType(const QString& value) override { SetString(QStringLiteral("TransType"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Loan_Schedule : public TBO, public virtual IBO_HR_Loan_Schedule {
public:
    using TBO::TBO;
    Currency GetAmount() override { return GetCurrency(QStringLiteral("Amount")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    bool GetIsPaid() override { return GetBoolean(QStringLiteral("IsPaid")); }
    int64_t GetParentKey() override { return GetInt64(QStringLiteral("ParentKey")); }
    TDateTime GetSchDate() override { return GetDateTime(QStringLiteral("SchDate")); }
    void SetAmount(Currency value) override { SetCurrency(QStringLiteral("Amount"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetIsPaid(bool value) override { SetBoolean(QStringLiteral("IsPaid"), value); }
    void SetParentKey(int64_t value) override { SetInt64(QStringLiteral("ParentKey"), value); }
    void SetSchDate(TDateTime value) override { SetDateTime(QStringLiteral("SchDate"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// A new loan: numbered by the server (from the default set of loans where
// its rows carry the set), dated today, active, nothing owed.
class TBO_HR_Loan_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A numbering set picked for a new loan fills the document number with the
// next number it would give (a preview: the loan's server module takes the
// number on save, from that set); a number typed by hand leaves the set, and
// the loan keeps that number.
class TBO_HR_Loan_Rule_DocNoSetKey : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_HR_Loan_Rule_DocNo : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Another employee owes the loan: the name shown is looked up again.
class TBO_HR_Loan_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The name of the employee who owes the loan, read through the employee
// binding in the session the loan was read in, when the loan's rows do not
// carry it.
class TBO_HR_Loan_Rule_Name : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;

private:
    QString FCode, FName; // the last employee looked up
};

// A new ledger row: a provisional key, dated today, a loan amount of nothing.
class TBO_HR_Loan_Trans_Rule : public TRule_BO {
public:
    void DoAfterDelete(IBO& bo) override;
    void DoNewBO(IBO& bo) override;
};

// A row's type gives its description: "LA" Loan Amount, "LI" Loan Interest,
// "PR" Auto Repayment, "AD" Advance Repayment; other codes leave it.
class TBO_HR_Loan_Trans_Rule_TransType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A debit or credit changed: every running balance and the loan's balance
// to date are worked out again.
class TBO_HR_Loan_Trans_Rule_Amount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_HR_Loan_Schedule_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Walks a loan's ledger in its row order: each row's Balance is the balance
// before it plus its debit less its credit, and the loan's UTDBalance the
// last balance (0 without rows). The row the ledger stood on stays current.
class TVisitor_LoanTrans_Recalculate : public TInterfacedObject {
public:
    void VisitBO(IBO& trans);
};
