#pragma once
// An in-memory dataset: fields defined by the program (or copied from a table's
// or a query's metadata), rows appended and read back through IDS. A field of
// type DataSet holds, for every row, a nested detail dataset with the fields
// of its template.
//
// Values are kept in the kind of their field: a DECIMAL field keeps TBcd at the
// field's scale (Currency for four decimals, as the database gives them) and
// refuses a value that would lose digits; dates keep no time of day, times no
// date.

#include <QtCore/QHash>

#include "DB.Intf.h"

class IMemDataSet;
using IMemDataSetPtr = std::shared_ptr<IMemDataSet>;

class IMemDataSet : public virtual IDS {
public:
    virtual QString Name() const = 0;

    // Fields are defined while the dataset has no rows.
    virtual void AddField(const TFieldDef& def) = 0;
    virtual void AddFields(const TFieldDefs& defs) = 0;
    // A nested detail field; the returned template takes the detail's fields.
    virtual IMemDataSetPtr AddDetail(const QString& name) = 0;

    // Adds an empty row and makes it the current one.
    virtual void Append() = 0;
    // Adds an empty row before the current one (at the end when there is no
    // current row) and makes it the current one.
    virtual void Insert() = 0;
    // Removes the current row; the row after it becomes the current one.
    virtual void Delete() = 0;
    virtual void SetValue(const QString& field, const TVariant& value) = 0;
    virtual void SetValue(int field, const TVariant& value) = 0;
    // Appends a row holding the values of the source's current row, field by
    // field of the same name (fields the source lacks stay null).
    virtual void AppendFrom(const IDS& source) = 0;
    // Appends every row of the source from its first; defines the fields from
    // the source when this dataset has none.
    virtual void CopyFrom(IDS& source) = 0;
    // The detail dataset of the current row.
    virtual IMemDataSetPtr Detail(const QString& field) const = 0;
    // The template that gives the details of a field their fields (there is
    // one even while the dataset has no rows).
    virtual IMemDataSetPtr DetailTemplate(const QString& field) const = 0;

    virtual int RecordCount() const = 0;
    // The current row from 0; RecordCount() at the end.
    virtual int RecNo() const = 0;
    virtual void SetRecNo(int row) = 0;
    // Removes every row, keeping the fields.
    virtual void EmptyDataSet() = 0;

    // The rows whose field holds key, in dataset order (row numbers for
    // SetRecNo). Texts compare without regard to case or trailing blanks, so
    // "e001 " finds the rows of "E001". Each field's index is built once, on
    // first use, in one pass; a lookup then never walks the rows, and any
    // change of the rows drops the indexes.
    virtual const std::vector<int>& Bucket(const QString& field, const QString& key) = 0;
    // Moves to the first row whose fields (names separated by ';') hold the
    // values, each taken in its field's kind; texts compare without trailing
    // blanks, and with their case unless caseInsensitive. False, the current
    // row unchanged, when no row matches. Indexed like Bucket.
    virtual bool Locate(const QString& fields, const std::vector<TVariant>& values, bool caseInsensitive = false) = 0;

    // Request parameters of the dataset; a nested detail reads its master's.
    virtual TDBParams& Params() = 0;
    virtual IMemDataSetPtr Master() const = 0;
};

class TMemDataSet : public TInterfacedObject, public virtual IMemDataSet {
public:
    explicit TMemDataSet(QString name = QString());
    static IMemDataSetPtr New(const QString& name = QString()) { return std::make_shared<TMemDataSet>(name); }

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
    void Close() override { EmptyDataSet(); }

    // IMemDataSet
    QString Name() const override { return FName; }
    void AddField(const TFieldDef& def) override;
    void AddFields(const TFieldDefs& defs) override;
    IMemDataSetPtr AddDetail(const QString& name) override;
    void Append() override;
    void Insert() override;
    void Delete() override;
    void SetValue(const QString& field, const TVariant& value) override;
    void SetValue(int field, const TVariant& value) override;
    void AppendFrom(const IDS& source) override;
    void CopyFrom(IDS& source) override;
    IMemDataSetPtr Detail(const QString& field) const override;
    IMemDataSetPtr DetailTemplate(const QString& field) const override;
    int RecordCount() const override { return int(FRows.size()); }
    int RecNo() const override { return FRow; }
    void SetRecNo(int row) override;
    void EmptyDataSet() override;
    const std::vector<int>& Bucket(const QString& field, const QString& key) override;
    bool Locate(const QString& fields, const std::vector<TVariant>& values, bool caseInsensitive = false) override;
    TDBParams& Params() override;
    IMemDataSetPtr Master() const override { return FMaster.lock(); }

    // The value of a field in the current row (used by the fields).
    const TVariant& Value(int field) const;

private:
    int IndexOf(const QString& name) const;
    IMemDataSetPtr NewDetail(int field);
    TVariant Coerce(int field, const TVariant& value) const;

    struct Row {
        std::vector<TVariant> Values;
        std::vector<IMemDataSetPtr> Details;
    };
    Row NewRow();
    // Rows changed: every index is stale.
    void RowsChanged()
    {
        if (!FIndexes.empty())
            FIndexes.clear();
    }
    // The text a value is indexed under in the field's kind.
    QString IndexText(int field, const TVariant& value, bool fold) const;
    const QHash<QString, std::vector<int>>& IndexFor(const std::vector<int>& fields, bool fold);
    QString FName;
    TFieldDefs FDefs;
    std::vector<IMemDataSetPtr> FTemplates; // per field: detail template or nothing
    std::vector<IDSFieldPtr> FFields;
    QHash<QString, int> FIndex;
    std::vector<Row> FRows;
    int FRow = 0;
    TDBParams FParams;
    std::weak_ptr<IMemDataSet> FMaster;
    // Per field list (and case folding): the index text of a row to its rows.
    QHash<QString, QHash<QString, std::vector<int>>> FIndexes;
};
