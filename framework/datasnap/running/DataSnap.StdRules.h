#pragma once
// The standard dataset rules. Each is made with the ID of the dataset it
// serves (empty: the main dataset) and its own arguments.

#include "DataSnap.Rules.h"

// The key of the main dataset: the update and delete the framework writes
// find the row by it.
class TDSPRule_DSPKeyField_Master : public TDSPRule {
public:
    explicit TDSPRule_DSPKeyField_Master(const QString& field)
        : TDSPRule(QString())
        , FField(field)
    {
    }
    QStringList KeyFields() const override { return { FField }; }

private:
    QString FField;
};

// A key field of a nested dataset; several form a composite key.
class TDSPRule_DSPKeyField : public TDSPRule {
public:
    TDSPRule_DSPKeyField(const QString& id, const QString& field)
        : TDSPRule(id)
        , FField(field)
    {
    }
    QStringList KeyFields() const override { return { FField }; }

private:
    QString FField;
};

// Before anything of the apply, the row of a table whose key the field
// holds: the field's old value and the new one it is given (a row moved
// from one employee to another takes both). The rows of the delta are taken
// together, in key order, with those the module's other rules name.
class TDSPRule_LockRows : public TDSPRule_Write {
public:
    TDSPRule_LockRows(const QString& id, const QString& field, const QString& table, const QString& keyField);
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;
    // Whether it takes the row of the table's key field that the field names.
    bool Takes(const QString& table, const QString& keyField, const QString& field) const;

private:
    QString FField, FTable, FKeyField;
};

// An inserted row takes its key from the series (generator) named: whatever
// key the client gave (0, or a provisional one) is replaced, and the key goes
// back to the client. The keys of a delta's inserts are taken from the series
// as one block, in row order.
class TDSPRule_AutoInc : public TDSPRule_Write {
public:
    TDSPRule_AutoInc(const QString& id, const QString& generator, const QString& field);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FGenerator, FField;
    int64_t FNext = 0;
    int FLeft = 0;
};

// RowVer starts at 1 and goes up by one on each update; the update the
// framework writes finds the row only with the version the client read, so
// a row changed by somebody else since is refused, never overwritten.
class TDSPRule_RowVersion : public TDSPRule_Write {
public:
    TDSPRule_RowVersion(const QString& id, const QString& keyField, const QString& table);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    QString VersionField() const override { return QStringLiteral("RowVer"); }
    QString StoredTable() const override { return FTable; }
    QStringList StoredKeyFields() const override { return { FKeyField }; }

private:
    QString FKeyField, FTable;
};

// A detail row holds its master row's values of the fields (the employee and
// the run of a pay sheet's lines): the apply refuses a stored row of another
// master's and gives a new row the master's values.
class TDSPRule_MasterFields : public TDSPRule {
public:
    TDSPRule_MasterFields(const QString& id, QStringList fields)
        : TDSPRule(id)
        , FFields(std::move(fields))
    {
    }
    QStringList MasterFields() const override { return FFields; }

private:
    QStringList FFields;
};

// A SMALLINT 0/1 column shown as a Boolean and stored as 0 or 1.
class TDSPRule_SmallIntToBool : public TDSPRule_Read, public TDSPRule_Write {
public:
    TDSPRule_SmallIntToBool(const QString& id, const QString& field);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FField;
};

// A Boolean field named after an option over one bit of an integer field.
// Several over one integer field combine: each sets or clears its own bit
// of the value the ones before it left.
class TDSPRule_IntegerOptions : public TDSPRule_Read, public TDSPRule_Write {
public:
    TDSPRule_IntegerOptions(const QString& id, const QString& integerField, const QString& optionName, int bit);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FField, FOption;
    int FBit;
};

// A null listed field is written as 0.
class TDSPRule_NullToZero : public TDSPRule_Write {
public:
    TDSPRule_NullToZero(const QString& id, QStringList fields);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QStringList FFields;
};

// Inserted and updated rows must fill every required text field of the
// dataset's table (NOT NULL columns), with more than blanks.
class TDSPRule_RequiredStringField_QC100619 : public TDSPRule_Write {
public:
    TDSPRule_RequiredStringField_QC100619(const QString& id, const QString& table);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta);
    QString FTable;
    QStringList FRequired;
    bool FRead = false;
};

class TDSPRule_DisableInserts : public TDSPRule_Write {
public:
    explicit TDSPRule_DisableInserts(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    bool Refuses(TUpdateKind kind) const override { return kind == TUpdateKind::Insert; }
};
class TDSPRule_DisableEdits : public TDSPRule_Write {
public:
    explicit TDSPRule_DisableEdits(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    bool Refuses(TUpdateKind kind) const override { return kind == TUpdateKind::Update; }
};
class TDSPRule_DisableDeletes : public TDSPRule_Write {
public:
    explicit TDSPRule_DisableDeletes(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    bool Refuses(TUpdateKind kind) const override { return kind == TUpdateKind::Delete; }
};

// The framework writes none of the dataset's rows: the rules before it did.
class TDSPRule_ManualApplied : public TDSPRule {
public:
    explicit TDSPRule_ManualApplied(const QString& id = QString()) : TDSPRule(id) {}
    bool ManualApplied() const override { return true; }
};

// Integrity document of a master table: every table and column that holds
// its code, and the master's own code column.
struct TIntegrityReference {
    QString Table, Field;
    bool IsMaster = false;
};
class TIntegrityDocument {
public:
    // Reads the document's text; an invalid one raises EUserError.
    static TIntegrityDocument Parse(const QString& name, const QString& xml);
    QString DataType;
    std::vector<TIntegrityReference> References;
    const TIntegrityReference& Master() const;
};

// Keeps the code references of a master in step: a changed code is changed
// in every referencing column; a row whose code is still referenced cannot
// be deleted (the refusal names the first table that holds it). References
// are looked for after the row's delete, so rows that the module's own rules
// delete with it (a frequency's periods) do not hold it back.
class TDSPRule_CascadeUpdateIntegrity : public TDSPRule_Write {
public:
    TDSPRule_CascadeUpdateIntegrity(const QString& id, TIntegrityDocument document);
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    TIntegrityDocument FDocument;
};

// Deleting a master row deletes the detail rows holding its value of field
// (in the detail's column of the same name, or of the name given). Rows the
// writer's grants do not reach (an employee's fixed allowances, to one who
// keeps the record without its pay) go once the master row has, through
// the served company's own procedure (TFBServerUsers::GoneRowsProcedure).
class TDSPRule_CascadeDelete : public TDSPRule_Write {
public:
    TDSPRule_CascadeDelete(const QString& id, const QString& field, const QString& detailTable);
    // With the master's table named, rows beyond the writer's grants go
    // after the master's; else their refusal is the writer's.
    TDSPRule_CascadeDelete(const QString& id, const QString& field, const QString& detailTable, const QString& detailField, const QString& masterTable = QString());
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    QString FField, FTable, FDetailField, FMaster;
    std::vector<TVariant> FBeyondGrants; // codes whose rows go after their master's
};

// Maintains the default flag: a row saved with IsDefault set takes the flag
// from every other row of the table.
class TDSPRule_IsDefault : public TDSPRule_Write {
public:
    TDSPRule_IsDefault(const QString& id, const QString& table, const QString& keyField);
    void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    void Clear(const IDBConnectionPtr& broker, TDSPDelta& delta);
    QString FTable, FKeyField;
};
