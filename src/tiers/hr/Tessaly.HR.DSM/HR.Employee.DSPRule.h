#pragma once
// The dataset rules of the employee record and its details: the employee's
// code taken from a document-number set, the computed columns (tax-category
// override, the relief count of each child), the date pair of fixed pay
// items, the delete checks of children and employees, the run versions and
// cloud keys after a code change, and the leave-entitlement queue.
//
// A rule that computes a column on read comes as a pair (read side, write
// side) from its class function New; the write side keeps the column out of
// every statement.

#include "DataSnap.Rules.h"
#include "HR.DocNoSet.DSPRule.h"

// DocNoSetKey: empty on read; a client that sets it asks for the next number
// of that set as the employee's code (TDSPRule_DocNoSetKey).
class TDSPRule_Employee_Code {
public:
    static IDSPRulesPtr New(const QString& id = QString());
};

class TDSPRule_Employee_Code_Read : public TDSPRule_DocNoSetKey_Read {
public:
    explicit TDSPRule_Employee_Code_Read(const QString& id);
};

class TDSPRule_Employee_Code_Write : public TDSPRule_DocNoSetKey_Write {
public:
    explicit TDSPRule_Employee_Code_Write(const QString& id);
};

// OverrideTaxCategory: true when the employee's TaxCategory holds a value
// (the user chose the category instead of letting it be computed).
class TDSPRule_OverrideTaxCategory {
public:
    static IDSPRulesPtr New(const QString& id = QString());
};

class TDSPRule_OverrideCategory_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_OverrideCategory_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};

class TDSPRule_OverrideTaxCategory_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_OverrideTaxCategory_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// SysCalcTaxCategory (text of 10): empty on the server, the client's
// business object fills in the category it computes.
class TDSPRule_SysCalcTaxCategory {
public:
    static IDSPRulesPtr New(const QString& id = QString());
};

class TDSPRule_SysCalcTaxCategory_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_SysCalcTaxCategory_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
};

class TDSPRule_SysCalcTaxCategory_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_SysCalcTaxCategory_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// NumOfChildren of a child row: what that one child counts for child relief
// under the rules of today's year. The pay sheet's rule of the name counts
// by the pay year: this one lives in the module's namespace.
class ITaxDeductChild_Calculator;

namespace HRDSM {
class TDSPRule_NumOfChildren {
public:
    static IDSPRulesPtr New(const QString& id);
};

class TDSPRule_NumOfChildren_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_NumOfChildren_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    // The calculator of the year last read; a read of many children asks the
    // year's plug-in once.
    std::shared_ptr<ITaxDeductChild_Calculator> FCalculator;
    int FYear = 0;
};

class TDSPRule_NumOfChildren_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_NumOfChildren_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};
} // namespace HRDSM

// A fixed allowance, deduction or tax benefit runs either from a date to a
// date or without dates: a write that touches either date may not leave only
// one of them. The two dates are not compared with each other.
class TDSPRule_FixedPayrollItem_CheckDate : public TDSPRule_Write {
public:
    explicit TDSPRule_FixedPayrollItem_CheckDate(const QString& id);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A child listed in a pay run's children (PT_INFO_CHILD by the child's key)
// cannot be deleted; the refusal names the latest such run's month in
// English ("Mar"), whatever the user's language, its year and the child.
class TDSPRule_Employee_Child_CheckPayroll : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_Child_CheckPayroll(const QString& id);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A user restricted to some employees adds none: his restriction is the
// list the administrator gave him, which the new employee would stand
// outside of, so that he could neither see nor remove him. Refused as the
// apply collects its locks, before anything reads the code (whether it is
// taken, whether it is his), in the same words whatever the code.
class TDSPRule_Employee_RestrictedAddsNone : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_RestrictedAddsNone(const QString& id = QString());
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;
};

// After a code change: every pay run that holds the employee (PT_Info under
// the new code, the rename having taken them along) gets a new row version.
class TDSPRule_Employee_IncProcessRowVer : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_IncProcessRowVer(const QString& id = QString());
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// After a code change: the employee's leave applications lose their cloud
// keys, so the cloud takes them again under the new code.
class TDSPRule_Employee_ClearLeaveAppCloudAutoKey : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_ClearLeaveAppCloudAutoKey(const QString& id = QString());
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// A new employee, or a change of the join, confirmation or resignation date,
// queues the employee's leave entitlement for recalculation
// (LV_ENTITLE_CALC) for the year of the session's working date, once.
class TDSPRule_Employee_PostPendingLVEntitle : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_PostPendingLVEntitle(const QString& id = QString());
    void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    void Post(const IDBConnectionPtr& broker, TDSPDelta& delta);
};

// An employee whose overtime or leave came from the payroll side (rows with
// a SourceKey) cannot be deleted; otherwise his attendance records
// (transactions, daily summaries, log pairs, calendar) go with him.
class TDSPRule_Employee_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Employee_Write(const QString& id = QString());
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The English short name of a month (1 "Jan" .. 12 "Dec"); empty outside.
QString EmployeeEnglishShortMonth(int month);
