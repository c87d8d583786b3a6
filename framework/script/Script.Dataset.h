#pragma once
// What a script sees of a dataset that its host hands in, and an in-memory
// dataset that implements it.
//
// A host binds datasets to a script by name; the script walks them (First,
// Next, Eof ...), reads and writes fields and appends rows. The database
// layer's datasets are adapted by fw_script_db (Script.DBDataset.h);
// TScriptMemDataset serves the datasets that a hook builds itself and the
// tests.
//
// Cursor rules are those scripts are written against: Next on the last row
// sets Eof and stays on that row; First sets Bof, Last sets Eof; an empty
// dataset is both Bof and Eof. Field values can be set only between Edit,
// Append or Insert and Post; moving the cursor posts a pending change.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Errors.h"
#include "Intf.h"
#include "Variant.h"

enum class TScriptFieldType {
    String,
    Integer,  // 32-bit
    Int64,
    Boolean,
    Currency, // four decimals
    Bcd,      // exact decimal with the field's scale
    Date,     // a date without time of day
    DateTime,
    Blob
};

// A dataset refused an operation ("Dataset not in edit or insert mode").
class EScriptDatasetError : public Exception {
public:
    using Exception::Exception;
};

class IScriptField : public virtual IInterface {
public:
    virtual QString GetFieldName() const = 0;
    virtual TScriptFieldType GetDataType() const = 0;
    // Position among the dataset's fields, from 0.
    virtual int GetIndex() const = 0;
    // The value of the current row; a null TVariant for an empty field or when
    // the dataset has no current row.
    virtual TVariant GetValue() const = 0;
    // Sets the value of the current row (the dataset must be in edit or insert
    // mode); a null TVariant empties the field. The engine hands over a value
    // of the field's own kind (String: QString, Integer and Int64: integers,
    // Currency: Currency, Bcd: TBcd at any scale, Date and DateTime: TDateTime).
    virtual void SetValue(const TVariant& value) = 0;
};
using IScriptFieldPtr = std::shared_ptr<IScriptField>;

class IScriptDataset : public virtual IInterface {
public:
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual void Last() = 0;
    virtual bool Eof() = 0;
    virtual bool Bof() = 0;
    virtual int RecordCount() = 0;
    virtual bool IsEmpty() = 0;
    // A new empty row at the end (Append) or before the current row (Insert),
    // which becomes current; Post keeps it.
    virtual void Append() = 0;
    virtual void Insert() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    // Removes the current row (or drops the row being inserted).
    virtual void Delete() = 0;
    virtual int FieldCount() = 0;
    // Raises EArgumentOutOfRange for an index outside 0 .. FieldCount - 1.
    virtual IScriptFieldPtr Field(int index) = 0;
    // By name, without regard to case; nothing when the dataset has no such field.
    virtual IScriptFieldPtr FindField(const QString& name) = 0;
    // What a new empty row costs in memory, about: a script's Append or
    // Insert is charged this against the run's memory budget.
    virtual int64_t RowBytes() = 0;
};
using IScriptDatasetPtr = std::shared_ptr<IScriptDataset>;

struct TScriptFieldDef {
    QString Name;
    TScriptFieldType Type = TScriptFieldType::String;
    int Size = 0;  // String: maximum characters (0: no limit)
    int Scale = 8; // Bcd: decimals kept
};

// A dataset held in memory. Values are stored in the field's kind: a String
// field cuts text to its size, a Bcd field rounds half to even to its scale, a
// Date field drops the time of day.
class TScriptMemDataset : public TInterfacedObject, public virtual IScriptDataset {
public:
    explicit TScriptMemDataset(std::vector<TScriptFieldDef> fields);
    ~TScriptMemDataset() override;

    // Makes this dataset the detail of master: it shows only the rows whose
    // detailFields equal the masterFields of the master's current row (fields
    // separated by ';'), ordered by orderField when one is given, and goes back
    // to its first row whenever the master's key changes. Rows appended here
    // take the master's key.
    void SetMasterLink(const IScriptDatasetPtr& master, const QString& masterFields, const QString& detailFields,
        const QString& orderField = QString());

    // Appends one row with the values in field order (fewer values leave the
    // rest empty) and posts it.
    void AppendRecord(const std::vector<TVariant>& values);
    // The value of a field of the current row, by name (raises EKeyNotFound
    // for an unknown field).
    TVariant FieldValue(const QString& name);
    // All rows, in storage order, whatever the master link shows.
    int TotalRecordCount() const;

    void First() override;
    void Next() override;
    void Prior() override;
    void Last() override;
    bool Eof() override;
    bool Bof() override;
    int RecordCount() override;
    bool IsEmpty() override;
    void Append() override;
    void Insert() override;
    void Edit() override;
    void Post() override;
    void Delete() override;
    int FieldCount() override;
    IScriptFieldPtr Field(int index) override;
    IScriptFieldPtr FindField(const QString& name) override;
    int64_t RowBytes() override;

    struct TCore;

private:
    std::unique_ptr<TCore> FCore;
};
using TScriptMemDatasetPtr = std::shared_ptr<TScriptMemDataset>;
