#pragma once
// The database layer: connections, transactions, statements with bound
// parameters, forward datasets and their typed fields, key series and the
// metadata of tables.
//
// Values travel as TVariant: NUMERIC and DECIMAL columns of four decimals
// arrive as Currency, the others as TBcd with their scale (both exact); dates
// and times as TDateTime. Nothing passes through a double; floating-point columns are
// refused.

#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "SQL.Intf.h"
#include "Variant.h"

// A failure reported by the database or by this layer about a statement.
// What the user can act on (a value used already, a value missing, a row
// another user holds) has the system's own words (PlainMessage); any other
// failure carries the database's text. The database's own text stays in
// EngineText for the log.
class EDBError : public Exception {
public:
    explicit EDBError(const QString& message, int sqlCode = 0, std::vector<int64_t> errorCodes = {}, QString engineText = QString())
        : Exception(message)
        , FSQLCode(sqlCode)
        , FErrorCodes(std::move(errorCodes))
        , FEngineText(std::move(engineText))
    {
    }
    // The message in the system's words for a failure of the database's
    // text and numbers, or nothing when the failure is none the user can
    // act on.
    static QString PlainMessage(const QString& engineText, const std::vector<int64_t>& errorCodes);

    int SQLCode() const { return FSQLCode; }
    // The database's own words (empty when this layer refused).
    const QString& EngineText() const { return FEngineText; }
    // The database's error numbers, outermost first (empty when the layer refused).
    const std::vector<int64_t>& ErrorCodes() const { return FErrorCodes; }
    // A unique index or primary key refused the row.
    bool IsUniqueViolation() const;
    // Another transaction holds a row this one wanted to change (it waited
    // and the other one committed, or the wait timed out).
    bool IsLockConflict() const;
    // A definition could not be changed or dropped: another attachment uses
    // the object (a view another user's session reads).
    bool IsObjectInUse() const;

private:
    int FSQLCode;
    std::vector<int64_t> FErrorCodes;
    QString FEngineText;
};

enum class TFieldType {
    Unknown,
    SmallInt,
    Integer,
    BigInt,
    Boolean,
    Decimal, // exact, with Precision and Scale
    Float,   // refused on every access
    Date,
    Time,
    DateTime,
    String,    // VARCHAR
    FixedChar, // CHAR, read without its trailing blanks
    Blob,      // binary
    Memo,      // text blob
    DataSet,   // nested detail of an in-memory dataset
};

QString FieldTypeName(TFieldType type);

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::Unknown;
    int Size = 0;      // characters of a text column
    int Precision = 0; // digits of a number
    int Scale = 0;     // decimals of a decimal number
    bool Required = false;
};
using TFieldDefs = std::vector<TFieldDef>;

// One column of the current row of a dataset.
class IDSField : public virtual IInterface {
public:
    virtual const TFieldDef& Def() const = 0;
    QString FieldName() const { return Def().Name; }
    TFieldType DataType() const { return Def().DataType; }

    virtual bool IsNull() const = 0;
    // The value in its own kind: null, Boolean, Integer, Int64, Currency
    // (decimals of scale 4), Bcd (other decimals), DateTime, String or Bytes.
    virtual TVariant AsVariant() const = 0;
    // Conversions; a null reads as the kind's empty value.
    virtual bool AsBoolean() const { return AsVariant().AsBoolean(); }
    virtual int32_t AsInteger() const { return AsVariant().AsInteger(); }
    virtual int64_t AsInt64() const { return AsVariant().AsInt64(); }
    // Exact for columns of up to four decimals; more decimals are rounded half
    // to even to the ten-thousandth.
    virtual Currency AsCurrency() const { return AsVariant().AsCurrency(); }
    virtual TBcd AsBcd() const { return AsVariant().AsBcd(); }
    virtual TDateTime AsDateTime() const { return AsVariant().AsDateTime(); }
    TDateTime AsDate() const { return AsDateTime().DateOnly(); }
    // The time of day of a TIME (or TIMESTAMP) value.
    TDateTime AsTime() const { return TDateTime::FromMs(AsDateTime().TimeOfDayMs()); }
    virtual QString AsString() const { return AsVariant().AsString(); }
    virtual QByteArray AsBytes() const { return AsVariant().AsBytes(); }
};
using IDSFieldPtr = std::shared_ptr<IDSField>;

// A dataset read forward from its first row.
class IDS : public virtual IInterface {
public:
    // Back to the first row (a database cursor runs its statement again).
    virtual void First() = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    // The dataset has no rows at all.
    virtual bool IsEmpty() const = 0;
    virtual int FieldCount() const = 0;
    virtual IDSFieldPtr Field(int index) const = 0;
    // Names compare without regard to case; an absent name raises EDBError.
    virtual IDSFieldPtr FieldByName(const QString& name) const = 0;
    // Nothing for an absent name.
    virtual IDSFieldPtr FindField(const QString& name) const = 0;
    virtual QStringList FieldNames() const = 0;
    virtual TFieldDefs FieldDefs() const = 0;
    // Releases the cursor; the dataset then reads as empty.
    virtual void Close() = 0;
};
using IDSPtr = std::shared_ptr<IDS>;

// The values of a statement's parameters: positional values for the "?"
// marks in order, named values for ":Name" marks.
class TDBParams {
public:
    TDBParams() = default;
    TDBParams(std::initializer_list<TVariant> positional)
        : FPositional(positional)
    {
    }
    explicit TDBParams(std::vector<TVariant> positional)
        : FPositional(std::move(positional))
    {
    }

    TDBParams& Add(const TVariant& value)
    {
        FPositional.push_back(value);
        return *this;
    }
    // Sets a named value (names compare without regard to case).
    TDBParams& Set(const QString& name, const TVariant& value);

    const std::vector<TVariant>& Positional() const { return FPositional; }
    // The named value, or nothing.
    const TVariant* Find(const QString& name) const;
    bool HasNamed() const { return !FNamed.empty(); }
    QStringList Names() const;

private:
    std::vector<TVariant> FPositional;
    std::vector<std::pair<QString, TVariant>> FNamed;
};

// A transaction held by the caller. Started while another is active, it is a
// savepoint inside it: its rollback undoes only its own work and its commit
// keeps the work for the outer transaction to commit. One that is neither
// committed nor rolled back is rolled back when released, so a write that
// throws leaves nothing behind.
class IDBTransaction : public virtual IInterface {
public:
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool IsActive() const = 0;
};
using IDBTransactionPtr = std::shared_ptr<IDBTransaction>;

// A statement prepared once and run many times with new values.
class IDBStatement : public virtual IInterface {
public:
    virtual QString SQL() const = 0;
    // Rows changed.
    virtual int64_t Execute(const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const TDBParams& params = {}) = 0;
};
using IDBStatementPtr = std::shared_ptr<IDBStatement>;

// Key series (generators): the next value of a named series, or a block of
// consecutive values taken at once. Series names are identifiers of the
// system's own code.
class IDBAutoInc : public virtual IInterface {
public:
    virtual int64_t NextValue(const QString& series) = 0;
    // Reserves count consecutive values and answers the first.
    virtual int64_t Reserve(const QString& series, int count) = 0;
    // Reserves a block of each series, its count of values, and answers each
    // block's first value (a database may take them all at once).
    virtual std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks)
    {
        std::vector<int64_t> first;
        for (const auto& [series, count] : blocks)
            first.push_back(Reserve(series, count));
        return first;
    }
};
using IDBAutoIncPtr = std::shared_ptr<IDBAutoInc>;

// An open company database. A connection serves one thread at a time; threads
// that work in parallel open connections of their own.
//
// Writes (Execute) run in the caller's transaction when one is active;
// otherwise each Execute is a transaction of its own, committed when the
// statement succeeds and rolled back when it fails. Reads (Open) inside the
// caller's transaction see its uncommitted work; outside one they read
// committed data.
class IDBConnection : public virtual IDBAutoInc {
public:
    virtual QString DatabaseName() const = 0;
    virtual bool Connected() const = 0;
    virtual void Close() = 0;

    virtual IDBTransactionPtr StartTransaction() = 0;
    // A transaction whose statements all read the database as it stood when
    // it started (a report whose statements must agree while others commit
    // meanwhile); it writes and waits like StartTransaction. Started inside
    // another transaction it is a savepoint of that one and reads as it does.
    virtual IDBTransactionPtr StartSnapshot() = 0;
    // A write transaction that never waits: a statement meeting a row
    // another transaction holds fails at once (EDBError, a lock conflict),
    // for a caller that tells the user who holds it instead of waiting.
    // Started inside another transaction it is a savepoint of that one and
    // waits as it does.
    virtual IDBTransactionPtr StartNoWait() = 0;
    virtual bool InTransaction() const = 0;

    virtual IDBStatementPtr Prepare(const QString& sql) = 0;
    virtual int64_t Execute(const QString& sql, const TDBParams& params = {}) = 0;
    // The clause's values are its positional parameters; params may add named ones.
    virtual int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const QString& sql, const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params = {}) = 0;
    // Data definition runs and commits on its own (the database needs a
    // committed definition before it can be used).
    virtual void ExecuteDDL(const QString& sql) = 0;
    // Several definitions in one transaction: all of them or none.
    virtual void ExecuteDDL(const QStringList& statements) = 0;

    // The columns of a table or view in their order; an unknown name gives none.
    virtual TFieldDefs GetFieldDefs(const QString& table) = 0;

    // A count that moves whenever a statement run through this connection
    // may have changed the table's rows (a write naming the table; any
    // statement whose table the connection cannot tell, a definition, a
    // rollback), so that what was read of the table can be kept while it
    // stands still. Writes through other connections do not move it.
    // Nothing for a view, an unknown name, or a connection that does not
    // count.
    virtual std::optional<uint64_t> ChangeCount(const QString& table)
    {
        (void)table;
        return std::nullopt;
    }

    // Every statement of the list in its order, in the caller's transaction
    // (without one, the whole list is one transaction of its own), not
    // asking how many rows each changed. A connection may send a run of
    // inserts of one text ("INSERT INTO t (...) VALUES (?, ...)") in blocks
    // of rows, one round trip a block; a failing row fails the list.
    virtual void ExecuteAll(const ISQLClausesPtr& list)
    {
        const bool own = !InTransaction();
        const IDBTransactionPtr tx = own ? StartTransaction() : nullptr;
        for (int i = 0; i < list->Count(); ++i)
            Execute(list->Get(i));
        if (tx)
            tx->Commit();
    }
};
using IDBConnectionPtr = std::shared_ptr<IDBConnection>;
