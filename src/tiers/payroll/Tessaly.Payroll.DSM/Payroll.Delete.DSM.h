#pragma once
// Removing pay runs: a whole run, one employee of a run, and one employee of
// a month-end run computed again. A client removes by deleting the PT_PROCESS
// or PT_INFO row through these modules; the rules write everything
// themselves. The employees' own items go back to pending (their entry rows
// stay, their PT_TRANS rows go); the rows the run made itself from fixed
// items go with the run.
//
// The rule order of each module: the run's month and employees taken (as a
// run takes them, so a removal and a write of the run's employees, a run of
// the month too, meet there), the acceptable dates, the loan repayments of
// the run given back, then the removal. The loan reversal and the date
// check are the transaction tier's rules, added in the module's slots; since
// the whole apply is one transaction, a removal refused after the loans were
// given back leaves the loans as they were.

#include "DataSnap.Module.h"

// The computed rows of run prKey (of one employee when given): the run's own
// entry rows of the types it makes from fixed items (AutoPost 1), every
// PT_TRANS row, the PT_INFO and PT_INFO_CHILD rows. The header stays.
void RemovePayRunRows(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee = QString());

// The common shape of the three modules.
class TDSM_PayRunRemoval : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;

protected:
    // The rows taken first: the run's month, then the employee of the
    // PT_INFO row (every employee of the run for a whole run).
    virtual void AddLocks(IDSPRules& rules);
    // The acceptable-date check of the run (after the ranges are read):
    // of the run's old dates for a whole run, of the run of the PT_INFO row
    // for one employee.
    virtual void AddAllowDateCheck(IDSPRules& rules);
    // The loan repayments of the run given back, before the removal: every
    // employee's for a whole run, the employee's own for one.
    virtual void AddLoanReversal(IDSPRules& rules);
    // The module's own removal rule.
    virtual void AddRemoval(IDSPRules& rules) = 0;
};

// "Payroll.Delete.DSM": a whole run.
class TDSM_Delete_Payroll : public TDSM_PayRunRemoval {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Process.DI"); }
    void DoCreateServices(IDSPRules& rules) override;

protected:
    void AddLocks(IDSPRules& rules) override;
    void AddAllowDateCheck(IDSPRules& rules) override;
    void AddLoanReversal(IDSPRules& rules) override;
    void AddRemoval(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// "Payroll.Delete.Single.Employee.DSM": one employee of a run.
class TDSM_Delete_Single_Employee : public TDSM_PayRunRemoval {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Info.DI"); }

protected:
    void AddRemoval(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// "Payroll.Reset.Single.Employee.DSM": one employee of a month-end run
// computed again into the same run.
class TDSM_Reset_Single_Employee : public TDSM_PayRunRemoval {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Info.DI"); }

protected:
    void AddRemoval(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// A run goes only on an administrator's word, whoever asks for it: the
// delta's optional parameters "AdministratorCode" and
// "AdministratorPassword" must sign in as a user who may set up users
// (TAppUsers::ConfirmAdministrator), checked before anything is removed; the
// password is cleared from the parameters once read. A company that has no
// user yet has nobody to confirm and is not asked.
class TDSPRule_Delete_Payroll_Confirmed : public TDSPRule_Write {
public:
    TDSPRule_Delete_Payroll_Confirmed()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

    static inline const QString CodeParam = QStringLiteral("AdministratorCode");
    static inline const QString PasswordParam = QStringLiteral("AdministratorPassword");
};

// A run that is not a month-end run goes only while no month-end run of its
// month holds the employees it pays; then its rows are removed and the header
// deleted.
class TDSPRule_Delete_Payroll_Write : public TDSPRule_Write {
public:
    TDSPRule_Delete_Payroll_Write()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// One employee out of a run (with the same closed-month test); the header
// goes with its last employee, else its row version goes up by one.
class TDSPRule_Delete_Single_Employee_Write : public TDSPRule_Write {
public:
    TDSPRule_Delete_Single_Employee_Write()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// One employee of a month-end run computed again: a run request for him into
// the same run, with the run's dates, descriptions and references, through
// the request's binding on the apply's connection.
class TDSPRule_Reset_Single_Employee : public TDSPRule_Write {
public:
    TDSPRule_Reset_Single_Employee()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // Whether the employee has, in the run, an item code with both items he
    // entered and items the run made from his fixed items (wages,
    // allowances, deductions, tax benefits).
    static bool HasAutoTrans(const IDBConnectionPtr& broker, int64_t prKey, const QString& employee);
};
