#pragma once
// Dataset rules: the objects a server module composes to check and complete
// every read and write of its datasets. A rule serves one dataset, named by
// its ID (empty for the main dataset, else a nested detail's name). Rules run
// in the order the module adds them: checks ahead of the rules that write. A
// rule refuses a write by raising; the apply then refuses the whole delta.
//
// The broker a rule receives is the apply's connection: its statements run in
// the apply's transaction.

#include "DB.Connection.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Delta.h"
#include "DataSnap.Property.h"

class TDataSnapSession;

// Option bit of a write hook: the row's changed values go back to the client.
constexpr int kDSPPropagateChanges = 0x1000;

class TDSPRule : public TInterfacedObject, public virtual IInterface {
public:
    explicit TDSPRule(QString id)
        : FID(std::move(id))
    {
    }
    const QString& ID() const { return FID; }
    // Whether the rule serves the dataset of that name.
    bool Serves(const QString& dataSet) const { return FID.compare(dataSet, Qt::CaseInsensitive) == 0; }

    // The field's new value where the row carries one, else its old value.
    static TVariant GetFieldValue(const TDSPDelta& delta, const QString& field) { return delta.Value(field); }

    // What the engine asks of every rule (the read and write hooks are the
    // subclasses' own).
    // The key fields the rule names (key-field rules).
    virtual QStringList KeyFields() const { return {}; }
    // The framework writes none of the rows (manual-applied rules).
    virtual bool ManualApplied() const { return false; }
    // The version field whose read value the update's WHERE carries.
    virtual QString VersionField() const { return {}; }
    // The table the dataset's rows are stored in and the key fields that
    // find one, where the data item does not say (a dataset its rules
    // write): the apply reads the stored row of every update and delete.
    virtual QString StoredTable() const { return {}; }
    virtual QStringList StoredKeyFields() const { return {}; }
    // The rule reads and judges the stored rows of the dataset's updates and
    // deletes itself, behind the locks the apply takes, where a row of the
    // dataset stands for rows no key of its own finds (an employee's
    // balances of a year laid out as one row): StoredTable and
    // StoredKeyFields name the table and the columns it finds them by.
    virtual bool JudgesStoredRows() const { return false; }
    // The rule refuses every change of that kind (a list read only): the
    // apply leaves such a change to its refusal.
    virtual bool Refuses(TUpdateKind kind) const { return false; }
    // The fields a detail row holds its master row's values of (the pay
    // sheet's employee and run): a stored row holding others is no row of
    // the master's, and a new row takes the master's.
    virtual QStringList MasterFields() const { return {}; }

private:
    QString FID;
};
using TDSPRulePtr = std::shared_ptr<TDSPRule>;

// A rule may serve both sides (a field shown as a Boolean is also written
// back as a number): the two bases share one TDSPRule.
class TDSPRule_Read : public virtual TDSPRule {
public:
    explicit TDSPRule_Read(const QString& id)
        : TDSPRule(id)
    {
    }
    // Before any record is read, for the rules of every dataset of the
    // module: the read's connection and the request's parameters.
    virtual void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) {}
    // The fields of the dataset sent to the client: a rule adds or retypes.
    virtual void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) {}
    virtual void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) {}
    // Fills the added fields of the record just copied from the source.
    virtual void OnRead(const IDS& source, IMemDataSet& dest) {}
    // Whether a record read from the source is served at all (a detail's
    // rows of one year only); every rule of the dataset must accept it.
    virtual bool AcceptRecord(const IDS& source) { return true; }
};

class TDSPLocks;

class TDSPRule_Write : public virtual TDSPRule {
public:
    explicit TDSPRule_Write(const QString& id)
        : TDSPRule(id)
    {
    }
    // First of all, for every row of the delta and of its details (a
    // detail's rows after their master's): the rows the apply takes before
    // any rule reads or writes (TDSPLocks). Two writes of one record meet
    // there, and the second one's checks then read what the first committed.
    virtual void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) {}
    virtual void DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) {}
    virtual void DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) {}
    virtual void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) {}
    virtual void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) {}
    virtual void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) {}
    virtual void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) {}
    virtual void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) {}
    virtual void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) {}
    // Once over the whole delta before any row is applied.
    virtual void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) {}
    // A row to change or delete is gone, or is no longer the one the client
    // read: a rule that words that refusal for its dataset (the pay sheet
    // it belongs to, by name) raises it here; else the apply refuses it as
    // a row of its table changed by another user.
    virtual void RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const {}
    // Once the apply's own transaction has committed (never when the apply
    // ran inside a transaction of the caller's): work that needs the rows
    // committed. The apply stands whatever happens here.
    virtual void DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta& delta) {}
};

class IDSPRules;
using IDSPRulesPtr = std::shared_ptr<IDSPRules>;

// The ordered rule list of a module (a rule factory returns one holding the
// read and write side of one concern).
class IDSPRules : public virtual IInterface {
public:
    virtual IDSPRules& Add(const TDSPRulePtr& rule) = 0;
    virtual IDSPRules& Add(const IDSPRulesPtr& rules) = 0;
    virtual int Count() const = 0;
    virtual TDSPRulePtr Get(int index) const = 0;
};

class TDSPRules : public TInterfacedObject, public virtual IDSPRules {
public:
    static IDSPRulesPtr New() { return std::make_shared<TDSPRules>(); }
    IDSPRules& Add(const TDSPRulePtr& rule) override;
    IDSPRules& Add(const IDSPRulesPtr& rules) override;
    int Count() const override { return int(FItems.size()); }
    TDSPRulePtr Get(int index) const override { return FItems.at(size_t(index)); }

private:
    std::vector<TDSPRulePtr> FItems;
};
