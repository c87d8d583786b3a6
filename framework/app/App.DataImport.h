#pragma once
// Importing records from outside files through a binding: delimited text
// (a header line naming the columns, a record a line) or a JSON array of
// objects. A mapper names the binding the records go to and prepares its
// parameters; the framework matches each column to the record's field of
// that name (without regard to case), converts the text to the field's
// type, and saves the record through the binding, so the binding's own
// rules and its server module's checks apply as they do on a screen.
//
// Everything read is outside input: values travel as field values of the
// records (bound parameters on the server side), a column the records lack
// is refused by name, and a value that is no value of its field is refused
// naming the column. The caller holds the transaction: a mapper writes row
// by row in it, so a caller that rolls back keeps nothing.

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "BO.Binding.h"
#include "DataSnap.Session.h"

class QIODevice;

// A migration or import the user starts from a command: true when it ran
// to its end.
class IDataImport : public virtual IInterface {
public:
    virtual bool Execute() = 0;
};

// Delimited text as RFC 4180 has it (libcsv), with any one-byte field
// separator and text delimiter: a field that begins with the delimiter runs
// to its closing one and may hold separators, line breaks and doubled
// delimiters (one each); blanks are kept and split only where the blank is
// the separator; an empty line is no record. Text that is not delimited
// text is refused naming its source and the line.
class TDelimitedText {
public:
    struct TRecord {
        QStringList Fields;
        // The line (from 1) the record starts on.
        int Line = 0;
    };
    static std::vector<TRecord> Records(const QString& text, QChar delimiter, QChar quote, const QString& source);
    // A file's bytes as text: UTF-8, a byte-order mark dropped; bytes that
    // are no UTF-8 are refused naming the source and the line.
    static QString Utf8(const QByteArray& bytes, const QString& source);
};

// Delimited text read a record at a time from a device (a file), as
// TDelimitedText reads a whole text, holding no more than a line and the
// records it has not handed out yet: the device's bytes are UTF-8 (a
// byte-order mark at the start is dropped), else refused naming the source
// and the line, as is text that is not delimited text.
class TDelimitedReader {
public:
    TDelimitedReader(QIODevice& device, QChar delimiter, QChar quote, QString source);
    ~TDelimitedReader();
    TDelimitedReader(const TDelimitedReader&) = delete;
    TDelimitedReader& operator=(const TDelimitedReader&) = delete;

    // The next record; false past the last.
    bool Next(TDelimitedText::TRecord& record);
    // The device's bytes read so far.
    qint64 Position() const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};

// A record's field value from its text; an empty text is null.
TVariant ImportFieldValue(const TFieldDef& field, const QString& text);

class TCSV_To_BOPF {
public:
    TCSV_To_BOPF(IDataSnapBrokerPtr broker, const QString& text, QChar fieldDelimiter, QChar textDelimiter);
    virtual ~TCSV_To_BOPF() = default;

    // The key of the binding the records are written through.
    virtual QString GetPersistenceName() const = 0;
    // Prepares the binding before records are written.
    virtual void SetupParams(IBOBinding& binding);

    const QStringList& Header() const { return FHeader; }
    // Data rows, after the header.
    int RowCount() const { return int(FRows.size()); }
    // Writes data row r (from 0) as one record; raises with a readable
    // message when the binding or its rules refuse it. A row with more or
    // fewer fields than the header names is refused with its number and
    // line, never read in part.
    void Execute(int row);
    // The field of a record that names its employee ("Employee"; a leave
    // application's "Code"), and the codes the rows name there.
    virtual QString EmployeeField() const { return QStringLiteral("Employee"); }
    QStringList Employees() const;

    // Records read apart from the text (TDelimitedReader) follow this
    // header in place of the text's.
    void SetHeader(QStringList header) { FHeader = std::move(header); }
    // Writes the records (each the data row of its file that rows gives,
    // from 0) through one binding in one apply. A record of another field
    // count, or a value its field refuses, raises naming its row and line
    // before anything is saved; a refusal of the apply raises as the rules
    // word it (the caller finds its record by writing them one by one).
    void Write(const std::vector<TDelimitedText::TRecord>& records, const std::vector<int>& rows);

    // What a record is: its employee, its day and its item (the fields
    // EmployeeField, DateField and ItemField name: "PostDate" and "Code",
    // a leave application's "LeaveDate" and "LeaveType"), as its record
    // would hold them: a column the file lacks or leaves empty gives the
    // value a new record gets. Readable is false when a value is none of
    // its field's (the record itself is refused when written).
    struct TKey {
        QString Employee;
        TDateTime Date;
        QString Item;
        bool Readable = true;
        QString Text() const;
    };
    virtual QString DateField() const { return QStringLiteral("PostDate"); }
    virtual QString ItemField() const { return QStringLiteral("Code"); }
    TKey KeyOf(const TDelimitedText::TRecord& record) const;
    // The table the records become rows of, each a column of the record's
    // name: where the records of earlier imports and a clerk's stand.
    // Empty: none is known, and nothing is recognised.
    virtual QString RecordTable() const { return QString(); }

private:
    struct TKeyFields;
    IDataSnapBrokerPtr FBroker;
    QStringList FHeader;
    std::vector<TDelimitedText::TRecord> FRows;
    mutable std::shared_ptr<TKeyFields> FKeyFields;
};

class TJSON_To_BOPF {
public:
    // text: a JSON array of objects, or an object whose first array member
    // holds them.
    TJSON_To_BOPF(IDataSnapBrokerPtr broker, const QString& text);
    virtual ~TJSON_To_BOPF() = default;

    virtual QString GetPersistenceName() const = 0;
    virtual void SetupParams(IBOBinding& binding);

    int RowCount() const { return int(FRows.size()); }
    void Execute(int row);
    virtual QString EmployeeField() const { return QStringLiteral("Employee"); }
    QStringList Employees() const;

private:
    IDataSnapBrokerPtr FBroker;
    std::vector<std::vector<std::pair<QString, QString>>> FRows;
};

// Writes every row of the mappers, mapper by mapper in file order, inside the
// caller's transaction on the connection. The employees the rows name are
// taken first, all of them in code order (HR_EMP, the order every writer of
// an employee's pay takes them in), so two imports naming the same employees
// in other orders never wait for each other in a circle: one waits for the
// other's transaction and then goes on. A row refused is handed to failed
// (the mapper's position, the row, the refusal) and its error raised.
using TImportFailure = std::function<void(size_t mapper, int row, const QString& refusal)>;
void ImportInEmployeeOrder(const IDBConnectionPtr& connection, const std::vector<TCSV_To_BOPF*>& mappers, const TImportFailure& failed = nullptr);

// Every code of a code table as it is stored: the whole table, not a
// user's view of it (a code another user's restriction hides still exists,
// and an import must not make it twice).
QStringList ImportTableCodes(const IDBConnectionPtr& connection, const QString& table);

// The mappers by import-kind name, in registration order.
template <class TMapper, class... Args>
class TImportMapperCatalog {
public:
    using TFactory = std::function<std::unique_ptr<TMapper>(Args...)>;
    static void Register(const QString& name, TFactory factory) { Entries().push_back({ name, std::move(factory) }); }
    static void UnRegister(const QString& name)
    {
        auto& e = Entries();
        std::erase_if(e, [&](const auto& entry) { return entry.first == name; });
    }
    static bool Contains(const QString& name) { return Find(name) != nullptr; }
    // Nothing for a name without a mapper.
    static std::unique_ptr<TMapper> New(const QString& name, Args... args)
    {
        const TFactory* f = Find(name);
        return f ? (*f)(std::forward<Args>(args)...) : nullptr;
    }
    static QStringList Names()
    {
        QStringList names;
        for (const auto& entry : Entries())
            names << entry.first;
        return names;
    }

private:
    static const TFactory* Find(const QString& name)
    {
        for (const auto& entry : Entries())
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    }
    // One store for the program and every plug-in: defined in the
    // library, never inline in a plug-in.
    static std::vector<std::pair<QString, TFactory>>& Entries();
};

using TCSV_To_BOPFCatalog = TImportMapperCatalog<TCSV_To_BOPF, IDataSnapBrokerPtr, const QString&, QChar, QChar>;
using TJSON_To_BOPFCatalog = TImportMapperCatalog<TJSON_To_BOPF, IDataSnapBrokerPtr, const QString&>;
extern template class TImportMapperCatalog<TCSV_To_BOPF, IDataSnapBrokerPtr, const QString&, QChar, QChar>;
extern template class TImportMapperCatalog<TJSON_To_BOPF, IDataSnapBrokerPtr, const QString&>;
