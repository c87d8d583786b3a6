#include "App.DataImport.h"

#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "App.ResStr.h"
#include "BO.h"
#include "Bcd.h"
#include "DB.RowLock.h"
#include "ResourceString.h"

QStringList TDelimitedText::SplitLine(const QString& line, QChar delimiter, QChar quote)
{
    QStringList fields;
    QString field;
    const int n = int(line.size());
    int i = 0;
    bool atStart = true;
    while (i <= n) {
        if (i == n) {
            fields << field;
            break;
        }
        const QChar c = line[i];
        if (atStart && c == quote && quote != delimiter) {
            // A quoted field: to its closing quote, "" standing for one.
            ++i;
            while (i < n) {
                if (line[i] == quote) {
                    if (i + 1 < n && line[i + 1] == quote) {
                        field += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            atStart = false;
            continue;
        }
        if (c == delimiter) {
            fields << field;
            field.clear();
            atStart = true;
            ++i;
            continue;
        }
        field += c;
        atStart = false;
        ++i;
    }
    return fields;
}

QStringList TDelimitedText::Lines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

[[noreturn]] void RefuseImportValue(const TFieldDef& field, const QString& text)
{
    RaiseResString(rc_ImportBadValue, { field.Name, text });
}

TDateTime ImportDate(const TFieldDef& field, const QString& text)
{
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
    for (const TFieldDef& def : defs)
        if (def.Name.compare(column, Qt::CaseInsensitive) == 0 && def.DataType != TFieldType::DataSet)
            return def;
    RaiseResString(rc_ImportUnknownColumn, { column });
}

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
    for (const auto& [name, value] : fields)
        if (!value.IsNull())
            bo->SetFieldValue(name, value);
    binding->Save();
}

} // namespace

TVariant ImportFieldValue(const TFieldDef& field, const QString& raw)
{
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
        if (field.Scale <= 4) {
            Currency c;
            if (!Currency::TryParse(text, c))
                RefuseImportValue(field, raw);
            return TVariant(c);
        }
        // Thousands commas as money is written ("1,000.50"), read exactly.
        Currency c;
        const QString digits = Currency::TryParse(text, c) ? QString(text).remove(u',') : text;
        TBcd b;
        if (!TBcd::TryParse(digits, b))
            RefuseImportValue(field, raw);
        return TVariant(b);
    }
    case TFieldType::Date:
    case TFieldType::DateTime:
        return TVariant(ImportDate(field, text));
    default:
        RefuseImportValue(field, raw);
    }
}

TCSV_To_BOPF::TCSV_To_BOPF(IDataSnapBrokerPtr broker, const QString& text, QChar fieldDelimiter, QChar textDelimiter)
    : FBroker(std::move(broker))
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = TDelimitedText::Lines(body);
    if (lines.isEmpty())
        return;
    FHeader = TDelimitedText::SplitLine(lines.first(), fieldDelimiter, textDelimiter);
    for (int i = 1; i < lines.size(); ++i)
        FRows.push_back(TDelimitedText::SplitLine(lines[i], fieldDelimiter, textDelimiter));
}

void TCSV_To_BOPF::SetupParams(IBOBinding&) {}

void TCSV_To_BOPF::Execute(int row)
{
    TESSALY_ASSERT(row >= 0 && row < RowCount(), "Import row out of range");
    std::vector<std::pair<QString, QString>> values;
    const QStringList& fields = FRows[size_t(row)];
    // Fields beyond the header are not the file's columns; fewer leave the
    // record's defaults.
    for (int i = 0; i < FHeader.size() && i < fields.size(); ++i)
        values.push_back({ FHeader[i], fields[i] });
    ImportRecord(FBroker, GetPersistenceName(), [this](IBOBinding& b) { SetupParams(b); }, values);
}

QStringList TCSV_To_BOPF::Employees() const
{
    QStringList codes;
    const QString field = EmployeeField();
    for (int i = 0; i < FHeader.size(); ++i)
        if (FHeader[i].trimmed().compare(field, Qt::CaseInsensitive) == 0)
            for (const QStringList& row : FRows)
                if (i < row.size() && !row[i].trimmed().isEmpty())
                    codes << row[i].trimmed();
    return codes;
}

void ImportInEmployeeOrder(const IDBConnectionPtr& connection, const std::vector<TCSV_To_BOPF*>& mappers, const TImportFailure& failed)
{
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
    QJsonArray rows = doc.array();
    if (doc.isObject())
        for (const QJsonValue& v : doc.object())
            if (v.isArray()) {
                rows = v.toArray();
                break;
            }
    for (const QJsonValue& v : rows) {
        std::vector<std::pair<QString, QString>> record;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue value = it.value();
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
    ImportRecord(FBroker, GetPersistenceName(), [this](IBOBinding& b) { SetupParams(b); }, FRows[size_t(row)]);
}

template <class TMapper, class... Args>
std::vector<std::pair<QString, typename TImportMapperCatalog<TMapper, Args...>::TFactory>>& TImportMapperCatalog<TMapper, Args...>::Entries()
{
    static std::vector<std::pair<QString, TFactory>> entries;
    return entries;
}

template class TImportMapperCatalog<TCSV_To_BOPF, IDataSnapBrokerPtr, const QString&, QChar, QChar>;
template class TImportMapperCatalog<TJSON_To_BOPF, IDataSnapBrokerPtr, const QString&>;
