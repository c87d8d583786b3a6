/*
 * Turns delimited text or JSON into business object records. Delimited text goes line by line
 * through libcsv, whose callbacks collect fields into records that remember their line. The
 * mappers take these records or the JSON objects as rows of text, match column names to field
 * definitions, convert each value with ImportFieldValue and save through a binding.
 * ImportInEmployeeOrder runs several mappers together after locking the employees they name. Bad
 * input is raised as an error, and a record's values are all converted before its first field is
 * set.
 */
#include "App.DataImport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringDecoder>
#include <csv.h>

#include "App.ResStr.h"
#include "BO.h"
#include "Bcd.h"
#include "DB.RowLock.h"
#include "ResourceString.h"

namespace {

// What the libcsv callbacks share with the reader. Fields holds the record still being read, which
// may span several lines; Line is the line being fed, counted from 1, and Start the line where the
// open record began.
struct TDelimitedParse {
    std::vector<TDelimitedText::TRecord> Records;
    QStringList Fields;
    int Line = 1;
    int Start = 1;
};

void DelimitedField(void* text, size_t length, void* data)
{
    auto* parse = static_cast<TDelimitedParse*>(data);
    const QByteArray bytes = length ? QByteArray(static_cast<const char*>(text), qsizetype(length)) : QByteArray();
    // The field ends on the line fed; its own line breaks lie before it.
    if (parse->Fields.isEmpty())
        parse->Start = parse->Line - int(bytes.count('\n'));
    parse->Fields << QString::fromUtf8(bytes);
}

void DelimitedRecord(int, void* data)
{
    auto* parse = static_cast<TDelimitedParse*>(data);
    parse->Records.push_back({ std::move(parse->Fields), parse->Start });
    // A moved-from list has no promised content, and DelimitedField tells a new record by an empty
    // list.
    parse->Fields.clear();
}

// Blanks are data: nothing is trimmed around a field.
int DelimitedNoSpace(unsigned char) { return 0; }

} // namespace

// The device is held by reference and must outlive the reader. The parser owns a buffer that
// csv_free releases.
struct TDelimitedReader::TState {
    TState(QIODevice& device, QString source)
        : Device(device)
        , Source(std::move(source))
    {
    }
    ~TState() { csv_free(&Parser); }
    QIODevice& Device;
    QString Source;
    csv_parser Parser;
    TDelimitedParse Parse;
    size_t Taken = 0;
    bool Started = false;
    bool Ended = false;
};

TDelimitedReader::TDelimitedReader(QIODevice& device, QChar delimiter, QChar quote, QString source)
{
    // libcsv takes a separator as a single byte, so only characters that are one byte in UTF-8
    // will do; zero is refused as well.
    for (const QChar c : { delimiter, quote })
        if (c.unicode() == 0 || c.unicode() > 0x7F)
            RaiseResString(rc_ImportSeparatorNotAscii, { QString(c) });
    F = std::make_unique<TState>(device, std::move(source));
    // Strict parsing makes a stray quote an error instead of data, and the second flag makes
    // csv_fini fail when a quoted field is still open at the end.
    csv_init(&F->Parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&F->Parser, uchar(delimiter.unicode()));
    csv_set_quote(&F->Parser, uchar(quote.unicode()));
    csv_set_space_func(&F->Parser, DelimitedNoSpace);
}

// Defaulted here, where TState is a complete type and can be destroyed.
TDelimitedReader::~TDelimitedReader() = default;

// The device stands after the last line read, so records of that line still waiting to be handed
// out lie before this position.
qint64 TDelimitedReader::Position() const { return F->Device.pos(); }

bool TDelimitedReader::Next(TDelimitedText::TRecord& record)
{
    // One line may yield no record, when a quoted field goes on, or several, when lone carriage
    // returns separate them. Taken counts those already handed out, and a new line is read only
    // when none is left.
    TDelimitedParse& parse = F->Parse;
    // A line at a time, so that each record knows its line and no UTF-8
    // sequence is cut (none holds a line feed's byte).
    while (F->Taken >= parse.Records.size() && !F->Ended) {
        parse.Records.clear();
        F->Taken = 0;
        QByteArray line = F->Device.readLine();
        // A blank line still holds its line feed, so an empty result at the device's end means
        // there is no more input.
        if (line.isEmpty() && F->Device.atEnd()) {
            F->Ended = true;
            const int open = parse.Fields.isEmpty() ? parse.Line : parse.Start;
            // The last record may lack a line feed; csv_fini closes it through the same callbacks,
            // and the check after the loop still hands it out.
            if (csv_fini(&F->Parser, DelimitedField, DelimitedRecord, &parse) != 0)
                RaiseResString(rc_ImportQuoteNotClosed, { F->Source, open });
            break;
        }
        if (!F->Started) {
            F->Started = true;
            // Left in place, the byte order mark would become part of the first field, usually a
            // column name.
            if (line.startsWith("\xEF\xBB\xBF"))
                line.remove(0, 3);
        }
        // Decoded only to find bad bytes while the line is known, as fromUtf8 in DelimitedField
        // would replace them silently. Stateless makes a sequence cut off at the end an error too.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(decode(line));
        if (decode.hasError())
            RaiseResString(rc_ImportNotUtf8, { F->Source, parse.Line });
        const size_t length = size_t(line.size());
        // csv_parse stops at the first error, so a count short of the length fed means the line
        // was refused.
        if (csv_parse(&F->Parser, line.constData(), length, DelimitedField, DelimitedRecord, &parse) != length)
            RaiseResString(rc_ImportNotDelimited, { F->Source, parse.Line });
        // Raised after parsing, because DelimitedField needs the number of the line being fed.
        if (line.endsWith('\n'))
            ++parse.Line;
    }
    if (F->Taken >= parse.Records.size())
        return false;
    record = std::move(parse.Records[F->Taken++]);
    return true;
}

std::vector<TDelimitedText::TRecord> TDelimitedText::Records(const QString& text, QChar delimiter, QChar quote, const QString& source)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // The text goes through the same reader as a file, so quoting, line numbers and refusals are
    // alike in both.
    QByteArray bytes = body.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TDelimitedReader reader(buffer, delimiter, quote, source);
    std::vector<TRecord> records;
    for (TRecord r; reader.Next(r);)
        records.push_back(std::move(r));
    return records;
}

QString TDelimitedText::Utf8(const QByteArray& bytes, const QString& source)
{
    QString text;
    int line = 1;
    // A line at a time: no UTF-8 sequence holds a line feed's byte.
    for (qsizetype at = 0; at < bytes.size(); ++line) {
        const qsizetype end = bytes.indexOf('\n', at);
        // A last line without a line feed runs to the end of the bytes. Otherwise the line feed
        // stays with its line, so the text keeps its breaks.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text += decode(QByteArrayView(bytes.constData() + at, next - at));
        if (decode.hasError())
            RaiseResString(rc_ImportNotUtf8, { source, line });
        at = next;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

namespace {

[[noreturn]] void RefuseImportValue(const TFieldDef& field, const QString& text)
{
    RaiseResString(rc_ImportBadValue, { field.Name, text });
}

TDateTime ImportDate(const TFieldDef& field, const QString& text)
{
    // The whole text must match one format. 03/04/2024 is 3 April, day first, and
    // 2024-03-05T10:00:00 loses its time in a Date field but keeps it in a DateTime one.
    for (const char* format : { "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy" }) {
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(format));
        if (dt.isValid())
            return field.DataType == TFieldType::Date ? TDateTime::FromDate(dt.date()) : TDateTime::FromDateTime(dt);
        const QDate d = QDate::fromString(text, QString::fromLatin1(format));
        if (d.isValid())
            return TDateTime::FromDate(d);
    }
    RefuseImportValue(field, text);
}

// The field of the record a column names, without regard to case.
const TFieldDef& ImportField(const TFieldDefs& defs, const QString& column)
{
    // Nested datasets are passed over, so a column named after one is refused as unknown. The
    // result refers into defs, which must outlive it.
    for (const TFieldDef& def : defs)
        if (def.Name.compare(column, Qt::CaseInsensitive) == 0 && def.DataType != TFieldType::DataSet)
            return def;
    RaiseResString(rc_ImportUnknownColumn, { column });
}

// Writes one record through a binding of its own, so each record is saved or refused alone. The
// setup runs before the record is appended.
void ImportRecord(const IDataSnapBrokerPtr& broker, const QString& bindingKey, const std::function<void(IBOBinding&)>& setup,
    const std::vector<std::pair<QString, QString>>& values)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, bindingKey);
    setup(*binding);
    const IBOPtr bo = binding->Append();
    const TFieldDefs defs = bo->DataStore()->Rows()->FieldDefs();
    // Every column is checked before any is set, so a refused file names
    // its first bad column whatever the rules would have said.
    std::vector<std::pair<QString, TVariant>> fields;
    for (const auto& [column, text] : values) {
        const TFieldDef& def = ImportField(defs, column.trimmed());
        fields.push_back({ def.Name, ImportFieldValue(def, text) });
    }
    // A null is skipped rather than set, so the field keeps what the new record already holds.
    for (const auto& [name, value] : fields)
        if (!value.IsNull())
            bo->SetFieldValue(name, value);
    binding->Save();
}

} // namespace

TVariant ImportFieldValue(const TFieldDef& field, const QString& raw)
{
    // Blanks count in text fields but not elsewhere: two spaces stay two spaces in a String and
    // are null in an Integer.
    const QString text = field.DataType == TFieldType::String || field.DataType == TFieldType::FixedChar || field.DataType == TFieldType::Memo
        ? raw
        : raw.trimmed();
    if (text.isEmpty())
        return TVariant();
    switch (field.DataType) {
    case TFieldType::String:
    case TFieldType::FixedChar:
    case TFieldType::Memo:
        return TVariant(text);
    case TFieldType::SmallInt:
    case TFieldType::Integer:
    case TFieldType::BigInt: {
        bool ok = false;
        // Takes plain digits with a sign only: "1,000" and "12.0" are refused, not rounded or
        // regrouped.
        const qlonglong v = text.toLongLong(&ok);
        if (!ok)
            RefuseImportValue(field, raw);
        return field.DataType == TFieldType::BigInt ? TVariant(int64_t(v)) : TVariant(int(v));
    }
    case TFieldType::Boolean: {
        const QString t = text.toLower();
        if (t == u"1" || t == u"true" || t == u"t" || t == u"yes" || t == u"y")
            return TVariant(true);
        if (t == u"0" || t == u"false" || t == u"f" || t == u"no" || t == u"n")
            return TVariant(false);
        RefuseImportValue(field, raw);
    }
    case TFieldType::Decimal: {
        // Currency holds four decimals, so a scale up to 4 fits it. A larger scale, such as 6 for
        // 0.123456, goes through TBcd to keep every digit.
        if (field.Scale <= 4) {
            Currency c;
            if (!Currency::TryParse(text, c))
                RefuseImportValue(field, raw);
            return TVariant(c);
        }
        // Thousands commas as money is written ("1,000.50"), read exactly.
        Currency c;
        // The commas are dropped only when Currency accepts the whole text: "1,000.50" reaches
        // TBcd as "1000.50". Text it refuses is passed on unchanged for TBcd to judge.
        const QString digits = Currency::TryParse(text, c) ? QString(text).remove(u',') : text;
        TBcd b;
        if (!TBcd::TryParse(digits, b))
            RefuseImportValue(field, raw);
        return TVariant(b);
    }
    case TFieldType::Date:
    case TFieldType::DateTime:
        return TVariant(ImportDate(field, text));
    // Field types with no text form here are refused; an empty value has already returned null
    // above.
    default:
        RefuseImportValue(field, raw);
    }
}

TCSV_To_BOPF::TCSV_To_BOPF(IDataSnapBrokerPtr broker, const QString& text, QChar fieldDelimiter, QChar textDelimiter)
    : FBroker(std::move(broker))
{
    std::vector<TDelimitedText::TRecord> records = TDelimitedText::Records(text, fieldDelimiter, textDelimiter, LoadResString(rc_ImportTheText));
    // An empty text has no header either, and leaves both the header and the rows empty.
    if (records.empty())
        return;
    FHeader = records.front().Fields;
    FRows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
}

// Does nothing by default. It is called on each new binding before the first record is appended.
void TCSV_To_BOPF::SetupParams(IBOBinding&) {}

// The row counts from 0 and leaves out the header. Each call has its own binding and save, unlike
// a call of Write with several records.
void TCSV_To_BOPF::Execute(int row)
{
    TESSALY_ASSERT(row >= 0 && row < RowCount(), "Import row out of range");
    Write({ FRows[size_t(row)] }, { row });
}

// All the records share one binding and one Save at the end, so an error in any of them leaves
// before anything is saved. The rows give each record's place in the file, used in the messages.
void TCSV_To_BOPF::Write(const std::vector<TDelimitedText::TRecord>& records, const std::vector<int>& rows)
{
    TESSALY_ASSERT(rows.size() == records.size(), "Import rows and records of other counts");
    if (records.empty())
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, FBroker, GetPersistenceName());
    SetupParams(*binding);
    // Filled at the first record, when the field definitions can be had, and reused for the rest.
    // These are copies, as defs ends with its block.
    std::vector<TFieldDef> columns;
    std::vector<TVariant> values(size_t(FHeader.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        const TDelimitedText::TRecord& record = records[i];
        const int row = rows[i];
        // A field more or less shifts every value after it into another
        // column: "1,500.00" unquoted is two fields.
        if (record.Fields.size() != FHeader.size())
            RaiseResString(rc_ImportFieldCount, { row + 1, record.Line, int(record.Fields.size()), int(FHeader.size()) });
        const IBOPtr bo = binding->Append();
        if (columns.empty()) {
            const TFieldDefs defs = bo->DataStore()->Rows()->FieldDefs();
            for (const QString& column : FHeader)
                columns.push_back(ImportField(defs, column.trimmed()));
        }
        // Every column is checked before any is set, so a refused file names
        // its first bad column whatever the rules would have said.
        try {
            for (qsizetype c = 0; c < FHeader.size(); ++c)
                values[size_t(c)] = ImportFieldValue(columns[size_t(c)], record.Fields[c]);
        } catch (const EUserError& e) {
            // Adds the row, counted from 1, and the line to a conversion error. Errors of other
            // classes pass through as they are, and so do those raised by setting a field.
            RaiseResString(rc_ImportRowRefused, { row + 1, record.Line, e.Message() });
        }
        for (size_t c = 0; c < columns.size(); ++c)
            if (!values[c].IsNull())
                bo->SetFieldValue(columns[c].Name, values[c]);
    }
    binding->Save();
}

QString TCSV_To_BOPF::TKey::Text() const
{
    // The separator keeps the parts apart: without it, employee "A1" and "A" could give the same
    // text once the next part is joined. The date is written without its time.
    return Employee + u'\x1f' + Date.ToDate().toString(Qt::ISODate) + u'\x1f' + Item;
}

// Where the three fields of a key stand in the header, each field's
// definition, and what a new record holds in it.
struct TCSV_To_BOPF::TKeyFields {
    // Stays -1 for a key field the header does not name; KeyOf then uses the default.
    int At[3] = { -1, -1, -1 };
    TFieldDef Defs[3];
    TVariant Defaults[3];
};

// Reads the employee, date and item a record would be stored under, without writing anything.
TCSV_To_BOPF::TKey TCSV_To_BOPF::KeyOf(const TDelimitedText::TRecord& record) const
{
    // The first call appends a record to a binding that is never saved, just to learn the
    // definitions and defaults. Later calls reuse them, so a file costs one such binding.
    if (!FKeyFields) {
        auto key = std::make_shared<TKeyFields>();
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, FBroker, GetPersistenceName());
        const_cast<TCSV_To_BOPF*>(this)->SetupParams(*binding);
        const IBOPtr bo = binding->Append();
        const TFieldDefs defs = bo->DataStore()->Rows()->FieldDefs();
        const QString names[3] = { EmployeeField(), DateField(), ItemField() };
        for (int k = 0; k < 3; ++k) {
            key->Defs[k] = ImportField(defs, names[k]);
            key->Defaults[k] = bo->GetFieldValue(key->Defs[k].Name);
            for (qsizetype c = 0; c < FHeader.size(); ++c)
                if (FHeader[c].trimmed().compare(names[k], Qt::CaseInsensitive) == 0)
                    key->At[k] = int(c);
        }
        FKeyFields = key;
    }
    TKey out;
    TVariant values[3];
    for (int k = 0; k < 3; ++k) {
        const int at = FKeyFields->At[k];
        // A record with too few fields reads as blank here; refusing it for its count is left to
        // Write.
        const QString text = at >= 0 && at < record.Fields.size() ? record.Fields[at] : QString();
        try {
            // An empty field takes the new record's default because Write leaves such a field
            // unset, so the key agrees with what would be stored.
            values[k] = text.trimmed().isEmpty() ? FKeyFields->Defaults[k] : ImportFieldValue(FKeyFields->Defs[k], text);
        } catch (const EUserError&) {
            // The key is only marked, not refused, since Write raises the same error with its row
            // and line.
            out.Readable = false;
        }
    }
    out.Employee = values[0].IsNull() ? QString() : values[0].AsString().trimmed();
    out.Date = values[1].IsNull() ? TDateTime() : values[1].AsDateTime().DateOnly();
    out.Item = values[2].IsNull() ? QString() : values[2].AsString().trimmed();
    // A key without an employee is unreadable as well, while a missing date or item is allowed.
    out.Readable = out.Readable && !out.Employee.isEmpty();
    return out;
}

QStringList TCSV_To_BOPF::Employees() const
{
    // Codes come in file order with repeats kept; blank ones and rows too short to reach the
    // column are left out.
    QStringList codes;
    const QString field = EmployeeField();
    for (int i = 0; i < FHeader.size(); ++i)
        if (FHeader[i].trimmed().compare(field, Qt::CaseInsensitive) == 0)
            for (const TDelimitedText::TRecord& row : FRows)
                if (i < row.Fields.size() && !row.Fields[i].trimmed().isEmpty())
                    codes << row.Fields[i].trimmed();
    return codes;
}

void ImportInEmployeeOrder(const IDBConnectionPtr& connection, const std::vector<TCSV_To_BOPF*>& mappers, const TImportFailure& failed)
{
    // The employees of all mappers are gathered first and their HR_EMP rows locked in one call,
    // before any record is written. Then the mappers run in the order given, each row by row.
    std::vector<TVariant> employees;
    for (const TCSV_To_BOPF* m : mappers)
        for (const QString& code : m->Employees())
            employees.emplace_back(code);
    TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), std::move(employees));
    for (size_t m = 0; m < mappers.size(); ++m)
        for (int r = 0; r < mappers[m]->RowCount(); ++r)
            try {
                mappers[m]->Execute(r);
            } catch (const std::exception& e) {
                if (failed)
                    failed(m, r, QString::fromUtf8(e.what()));
                // Thrown on even after the failure was reported, so the first bad row ends the
                // run. Undoing rows already saved is left to the caller.
                throw;
            }
}

TJSON_To_BOPF::TJSON_To_BOPF(IDataSnapBrokerPtr broker, const QString& text)
    : FBroker(std::move(broker))
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw EUserError(error.errorString());
    // The records are either the document itself or the first array inside its object. QJsonObject
    // goes through its keys in sorted order, so with arrays "rows" and "extra" it is "extra" that
    // is taken. An object without an array gives no rows.
    QJsonArray rows = doc.array();
    if (doc.isObject())
        for (const QJsonValue& v : doc.object())
            if (v.isArray()) {
                rows = v.toArray();
                break;
            }
    for (const QJsonValue& v : rows) {
        std::vector<std::pair<QString, QString>> record;
        // An element that is no object becomes an empty record, so row numbers still match places
        // in the array.
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue value = it.value();
            // Values become text so that JSON and delimited input share ImportFieldValue. A JSON
            // null matches no case below, stays empty and so ends as a null value.
            QString textValue;
            if (value.isString())
                textValue = value.toString();
            else if (value.isBool())
                textValue = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            else if (value.isDouble())
                // Numbers keep the digits the file wrote, never a double's.
                textValue = QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
            else if (value.isArray() || value.isObject())
                continue;
            record.push_back({ it.key(), textValue });
        }
        FRows.push_back(std::move(record));
    }
}

void TJSON_To_BOPF::SetupParams(IBOBinding&) {}

QStringList TJSON_To_BOPF::Employees() const
{
    // Repeats are kept, as in the delimited mapper, and a record without the field adds nothing.
    QStringList codes;
    const QString field = EmployeeField();
    for (const auto& record : FRows)
        for (const auto& [name, value] : record)
            if (name.trimmed().compare(field, Qt::CaseInsensitive) == 0 && !value.trimmed().isEmpty())
                codes << value.trimmed();
    return codes;
}

void TJSON_To_BOPF::Execute(int row)
{
    TESSALY_ASSERT(row >= 0 && row < RowCount(), "Import row out of range");
    // Rows are saved one by one, so an error here leaves the rows of earlier calls saved.
    ImportRecord(FBroker, GetPersistenceName(), [this](IBOBinding& b) { SetupParams(b); }, FRows[size_t(row)]);
}

template <class TMapper, class... Args>
std::vector<std::pair<QString, typename TImportMapperCatalog<TMapper, Args...>::TFactory>>& TImportMapperCatalog<TMapper, Args...>::Entries()
{
    // Each instantiation has its own list, so delimited and JSON mappers are registered apart.
    static std::vector<std::pair<QString, TFactory>> entries;
    return entries;
}

// Entries is defined in this file, so each kind of mapper must be instantiated here for other
// files to link; a new kind needs its own line.
template class TImportMapperCatalog<TCSV_To_BOPF, IDataSnapBrokerPtr, const QString&, QChar, QChar>;
template class TImportMapperCatalog<TJSON_To_BOPF, IDataSnapBrokerPtr, const QString&>;

QStringList ImportTableCodes(const IDBConnectionPtr& connection, const QString& table)
{
    QStringList codes;
    // A table name cannot be a query parameter, so it goes into the SQL text by way of
    // CheckSQLIdentifier. Without an ORDER BY, callers cannot count on the order of the codes.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT Code FROM %1").arg(CheckSQLIdentifier(table))); !ds->Eof(); ds->Next())
        codes << ds->Field(0)->AsString();
    return codes;
}
