#pragma once
// The database layer's vocabulary: forward datasets and their typed fields,
// the values of a statement's parameters, errors, and the names of the
// connection's interfaces. What runs statements, holds transactions and
// hands out keys (IDBConnection) is in DB.Connection.h: the data side
// includes it, the screens never do, so that no screen can run a statement
// of its own, however its text is made.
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
    // The server ended the connection (as it ends one whose grants were
    // taken away), or the link to it is gone: nothing more goes through it.
    bool IsConnectionEnded() const;
    // The database refused the statement what the user's grants do not
    // reach (on a server that holds each user to his rights).
    bool IsNoPermission() const;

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

class IDBTransaction;
using IDBTransactionPtr = std::shared_ptr<IDBTransaction>;
class IDBStatement;
using IDBStatementPtr = std::shared_ptr<IDBStatement>;
class IDBAutoInc;
using IDBAutoIncPtr = std::shared_ptr<IDBAutoInc>;
class IDBConnection;
using IDBConnectionPtr = std::shared_ptr<IDBConnection>;
