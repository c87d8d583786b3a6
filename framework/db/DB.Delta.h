#pragma once
// The edit delta of a grid: per row the value a field held before the edit
// (old), the value the user gave it (new) and whether the field was given a
// value at all (assigned; a new value may be null). Read as a dataset, a
// field holds its value after the edit: the new value when assigned, the old
// one otherwise. The server rules turn such rows into the statements of the
// rows changed.

#include "DB.FieldIndex.h"
#include "DB.Intf.h"

// A delta asked for a field it has not, or a row it has not: the changes a
// client sent are not of the shape the server reads.
class EDeltaShape : public EDBError {
public:
    using EDBError::EDBError;
};

class TDeltaDataSet : public TInterfacedObject, public virtual IDS {
public:
    explicit TDeltaDataSet(TFieldDefs defs);
    static std::shared_ptr<TDeltaDataSet> New(TFieldDefs defs) { return std::make_shared<TDeltaDataSet>(std::move(defs)); }

    // Adds a row (every old value null, nothing assigned) and makes it the
    // current one.
    void Append();
    // Adds a field after the others: null and not assigned in every row.
    void AddField(const TFieldDef& def);
    void SetOldValue(const QString& field, const TVariant& value);
    // Assigns the field in the current row.
    void SetNewValue(const QString& field, const TVariant& value);
    TVariant OldValue(const QString& field) const;
    TVariant NewValue(const QString& field) const;
    bool IsAssigned(const QString& field) const;
    // Whether the delta has the field (asking FindField makes a field
    // object for the answer).
    bool HasField(const QString& field) const { return IndexOf(field) >= 0; }
    // The value after the edit.
    TVariant Value(int field) const;
    // By position in the fields (IndexOf: -1 when there is no such field),
    // for a loop over every field of every row: no name looked up.
    int IndexOf(const QString& field) const;
    bool IsAssignedAt(int field) const { return Current().Assigned.at(size_t(field)); }
    const TVariant& NewValueAt(int field) const { return Current().New.at(size_t(field)); }
    void SetOldValueAt(int field, const TVariant& value);
    void SetNewValueAt(int field, const TVariant& value);
    int RecordCount() const { return int(FRows.size()); }
    // The current row from 0.
    int RecNo() const { return FRow; }
    void SetRecNo(int row) { FRow = row < 0 ? 0 : row; }

    // IDS
    void First() override { FRow = 0; }
    bool Eof() const override { return FRow >= int(FRows.size()); }
    void Next() override
    {
        if (!Eof())
            ++FRow;
    }
    bool IsEmpty() const override { return FRows.empty(); }
    int FieldCount() const override { return int(FDefs.size()); }
    IDSFieldPtr Field(int index) const override;
    IDSFieldPtr FieldByName(const QString& name) const override;
    IDSFieldPtr FindField(const QString& name) const override;
    QStringList FieldNames() const override;
    TFieldDefs FieldDefs() const override { return FDefs; }
    // The same fields without a copy.
    const TFieldDefs& Defs() const { return FDefs; }
    void Close() override
    {
        FRows.clear();
        FRow = 0;
    }

private:
    struct Row {
        std::vector<TVariant> Old, New;
        std::vector<bool> Assigned;
    };
    const Row& Current() const;
    // The position of a field the delta must have (raises without it).
    int Named(const QString& field) const;

    TFieldDefs FDefs;
    TFieldNameIndex FIndex;
    std::vector<Row> FRows;
    int FRow = 0;
};
