#pragma once
// Copies of in-memory datasets that outlive their source, and second cursors
// over the same rows.
//
// A processor that takes a dataset of another processor keeps it only while
// it holds that processor; a stream copy (the fields and rows as bytes, read
// back into a new dataset) or CopyFrom outlives it. A second cursor reads the
// rows of a dataset at a place of its own, leaving the dataset's place where
// it was (the rows it sees are those the dataset shows).

#include "DB.MemDataSet.h"

class TMemDataSetStream {
public:
    // The field definitions and every row the dataset shows. A field holding
    // nested details is refused (EDBError).
    static QByteArray Save(IMemDataSet& dataset);
    // A new dataset of the fields and rows saved; a damaged stream is EDBError.
    static IMemDataSetPtr Load(const QByteArray& bytes, const QString& name = QString());
};

// A copy of every row the dataset shows, under another name, in which each
// column (but bytes and details) implies the value most of its rows hold,
// keeping its nulls (SetImpliedValue): a section taken from another
// processor (mostly zeros), a listing of a table's every column or a run's
// item lines (a column's default, the run's dates, "----") keeps only what
// differs and reads as the source does, null for null.
IMemDataSetPtr CopyImplyingCommonValues(IMemDataSet& source, const QString& name);

// A forward cursor of its own over a dataset's rows.
class TMemDataSetCursor : public TInterfacedObject, public virtual IDS {
public:
    explicit TMemDataSetCursor(IMemDataSetPtr dataset);
    static IDSPtr New(const IMemDataSetPtr& dataset) { return std::make_shared<TMemDataSetCursor>(dataset); }

    void First() override { FRow = 0; }
    bool Eof() const override { return FRow >= FDataSet->RecordCount(); }
    void Next() override
    {
        if (!Eof())
            ++FRow;
    }
    bool IsEmpty() const override { return FDataSet->RecordCount() == 0; }
    int FieldCount() const override { return FDataSet->FieldCount(); }
    IDSFieldPtr Field(int index) const override;
    IDSFieldPtr FieldByName(const QString& name) const override;
    IDSFieldPtr FindField(const QString& name) const override;
    QStringList FieldNames() const override { return FDataSet->FieldNames(); }
    TFieldDefs FieldDefs() const override { return FDataSet->FieldDefs(); }
    void Close() override { FRow = FDataSet->RecordCount(); }

    // The value of a field in this cursor's row, read without moving the
    // dataset's own place.
    TVariant ValueOf(int field) const;

private:
    IMemDataSetPtr FDataSet;
    int FRow = 0;
};
