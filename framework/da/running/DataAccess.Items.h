#pragma once
// The kinds of data items an entity describes itself with:
//
// TDataTable        a whole table; or a detail table linked to its master by a
//                   field (link field = the master's master field), or a
//                   table read by one key field when no master field is named;
//                   a whole table may name filter fields: a request's
//                   parameters of those names select its rows (none given,
//                   every row);
// TDataQuery        a select statement of the SQL builder with its parameters;
// TDataItem_DataSet an item that defines and fills an in-memory dataset itself.
//
// TDataAccess runs them against a connection.

#include "DB.Connection.h"
#include "DB.MemDataSet.h"
#include "DataAccess.Intf.h"
#include "SQL.Clauses.h"

class IDataTable : public virtual IDataItem {
public:
    virtual QString GetTableName() const = 0;
    virtual QString GetLinkField() const = 0;
    virtual QString GetMasterField() const = 0;
    virtual TFieldType GetLinkFieldType() const = 0;
    // The fields a request's parameters may select the rows by.
    virtual QStringList GetFilterFields() const = 0;
    // The columns the rows are read in order of (none: the database's order).
    virtual QStringList GetOrderBy() const { return {}; }
    // A keyed table read without a key value gives every row rather than none.
    virtual bool GetKeyOptional() const { return false; }
};
using IDataTablePtr = std::shared_ptr<IDataTable>;

class TDataTable : public TDataItem, public virtual IDataTable {
public:
    TDataTable(const QString& name, const QString& table);
    TDataTable(const QString& name, const QString& table, const QString& linkField, const QString& masterField, TFieldType linkFieldType);

    QString GetTableName() const override { return FTable; }
    QString GetLinkField() const override { return FLinkField; }
    QString GetMasterField() const override { return FMasterField; }
    TFieldType GetLinkFieldType() const override { return FLinkType; }
    QStringList GetFilterFields() const override { return FFilterFields; }
    void SetFilterFields(const QStringList& fields);
    QStringList GetOrderBy() const override { return FOrderBy; }
    // Rows that carry a meaning in their order (a ledger's running balance)
    // are read in the order of these columns, never left to the database.
    void SetOrderBy(const QStringList& columns);
    bool GetKeyOptional() const override { return FKeyOptional; }
    // A table opened by its key or whole (the records of a code table: one
    // by its code, or every one).
    void SetKeyOptional(bool optional) { FKeyOptional = optional; }

private:
    QString FTable, FLinkField, FMasterField;
    TFieldType FLinkType = TFieldType::Unknown;
    QStringList FFilterFields;
    QStringList FOrderBy;
    bool FKeyOptional = false;
};

class IDataQuery : public virtual IDataItem {
public:
    virtual ISQLSelectClausePtr GetSelect() const = 0;
    virtual const TDBParams& GetParams() const = 0;
};
using IDataQueryPtr = std::shared_ptr<IDataQuery>;

class TDataQuery : public TDataItem, public virtual IDataQuery {
public:
    TDataQuery(const QString& name, ISQLSelectClausePtr select, TDBParams params = TDBParams());
    ISQLSelectClausePtr GetSelect() const override { return FSelect; }
    const TDBParams& GetParams() const override { return FParams; }

private:
    ISQLSelectClausePtr FSelect;
    TDBParams FParams;
};

class IDataItem_DataSet : public virtual IDataItem {
public:
    // Adds the fields of the dataset.
    virtual void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) = 0;
    // Appends the rows; the request's parameters are dataSet->Params().
    virtual void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) = 0;
};
using IDataItem_DataSetPtr = std::shared_ptr<IDataItem_DataSet>;

class TDataItem_DataSet : public TDataItem, public virtual IDataItem_DataSet {
public:
    explicit TDataItem_DataSet(const QString& name = QString(), TDBParams params = TDBParams())
        : TDataItem(name)
        , FParams(std::move(params))
    {
    }
    const TDBParams& GetParams() const { return FParams; }

private:
    TDBParams FParams;
};

class TDataAccess {
public:
    // The rows of a table item: all of them; for a detail, those whose link
    // field holds linkValue (the master's value of the master field); for a
    // keyed table, the row whose link field is linkValue (every row when the
    // key is optional and linkValue null).
    static IDSPtr Open(const IDBConnectionPtr& connection, const IDataTablePtr& table, const TVariant& linkValue = TVariant());
    // The rows of a table item for a request: by its filter fields that the
    // parameters name (all rows when they name none), else as Open with the
    // link field's parameter.
    static IDSPtr Open(const IDBConnectionPtr& connection, const IDataTablePtr& table, const TDBParams& params);
    // The rows of a query item; params add to (or replace) the item's own.
    static IDSPtr Open(const IDBConnectionPtr& connection, const IDataQueryPtr& query, const TDBParams& params = TDBParams());
    // A dataset filled by its item: fields first, then rows. Dataset items
    // nested in the item (and in those, to any depth) are detail fields of
    // their name, filled under every row of their master with the request's
    // parameters.
    static IMemDataSetPtr Fill(const IDBConnectionPtr& connection, const IDataItem_DataSetPtr& item, const TDBParams& params = TDBParams());
};
