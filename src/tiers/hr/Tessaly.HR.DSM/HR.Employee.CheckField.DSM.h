#pragma once
// The employee's change-history check: a server module that writes nothing.
// The employee object of the screens runs its pending changes through it
// before a save; each change of a watched field of the employee, and each
// fixed allowance or deduction entitled, removed or revised, becomes one
// proposed history line in the list the caller lends by the handle in the
// optional parameter "HistoryList".

#include "DataSnap.Module.h"
#include "HR.History.List.h"

// What the rows of a nested detail learn of their employee row: the rows of
// one delta are applied master row first, then its details, so the state
// set for a master row holds while its details are checked.
struct TEmployeeCheckState {
    THistoryListPtr List;
    int64_t Key = 0;
    QString Name;
    bool Inserting = false;
};
using TEmployeeCheckStatePtr = std::shared_ptr<TEmployeeCheckState>;

// The employee fields whose changes are proposed, with the label of each, in
// the order examined.
const std::vector<std::pair<QString, QString>>& EmployeeWatchedFields();

// The rule of the employee's rows (and, under the names of the two fixed
// item details, of theirs).
class TDSPRule_Employee_CheckField : public TDSPRule_Write {
public:
    TDSPRule_Employee_CheckField(const QString& id, TEmployeeCheckStatePtr state);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    // The group index of a fixed item detail (0: not one).
    static int GroupIndexOf(const QString& dataSet);
    void EnterEmployee(const TDSPDelta& delta, bool inserting);
    TEmployeeCheckStatePtr FState;
};

// One row of a fixed allowance (group 1) or deduction (group 2).
class TDSPRule_Employee_PayrollItem_CheckField : public TDSPRule_Write {
public:
    TDSPRule_Employee_PayrollItem_CheckField(const QString& id, int groupIndex, TEmployeeCheckStatePtr state);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Add(const QString& description);
    int FGroupIndex;
    TEmployeeCheckStatePtr FState;
};

// Checked for whoever keeps employees, and only of his employees.
class TDSM_Employee_CheckField : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
    QString GetDataAccessName() const override { return QString(); }
    // No data item: the module reads and writes no table.
    IDataItemPtr NewDataItem() override { return nullptr; }
    bool ChecksOnly() const override { return true; }

private:
    TEmployeeCheckStatePtr FState = std::make_shared<TEmployeeCheckState>();
};
