/*
 * Reads JSON replies of the service and turns their members into checked C++ values. CloudReply
 * works on a whole body: it parses it, refuses it with ECloudError when it is not an object, and
 * finds its arrays. TCloudRow then wraps one element, and its typed readers build on each other:
 * Member finds the value, the reader checks its type and range, and the Opt readers ask IsNull
 * first. A member that fails raises ECloudRowError, so a caller can set that row alone aside.
 * Employee codes are loaded into a set, so checking one needs no query.
 */
#include "Payroll.Cloud.Reply.h"

#include <QtCore/QTimeZone>

#include "Payroll.ResStr.Common.h"

namespace {

// Being noreturn, it lets the readers use a value right after the check, and lets Boolean end
// without a return.
[[noreturn]] void ReplyWrongType(const TResStr& message, const char* member)
{
    throw ECloudRowError(FormatResString(message, { QString::fromLatin1(member) }));
}

} // namespace

std::optional<TJsonObject> CloudReply::Object(const QByteArray& body)
{
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    auto o = TJsonObject::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (o.is_discarded() || !o.is_object())
        return std::nullopt;
    return o;
}

QString CloudReply::Describe(const QByteArray& body)
{
    const QByteArray text = body.trimmed();
    if (text.isEmpty())
        return LoadResString(rc_CloudReplyEmpty);
    // The start of it, its control characters and quotes blanked: outside
    // text shown in a message.
    QString start = QString::fromUtf8(text.left(60));
    for (QChar& c : start)
        if (c.category() == QChar::Other_Control || c == u'"')
            c = u' ';
    // The quotes round the text are added after its own were blanked, so they mark its true ends.
    // The dots appear when the trimmed reply is longer than 60 bytes.
    start = QStringLiteral("\"%1%2\"").arg(start.simplified(), text.size() > 60 ? QStringLiteral("...") : QString());
    const auto j = TJsonObject::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (j.is_discarded())
        return FormatResString(rc_CloudReplyNotJson, { start });
    const char* kind = j.is_array() ? "list" : j.is_string() ? "text" : j.is_boolean() ? "true or false" : j.is_null() ? "null" : j.is_object() ? "object" : "number";
    return FormatResString(rc_CloudReplyJsonOfKind, { QString::fromLatin1(kind), start });
}

void CloudReply::Refuse(const THttpRequest& request, const QByteArray& body, const QString& expected)
{
    throw ECloudError(FormatResString(rc_CloudReplyUnexpected, { TCloud_Item::StepOf(request), Describe(body), expected }));
}

TJsonObject CloudReply::Required(const THttpRequest& request, const QByteArray& body)
{
    auto o = Object(body);
    if (!o)
        Refuse(request, body, LoadResString(rc_CloudExpectObject));
    return std::move(*o);
}

// The pointer leads into reply, so the reply has to outlive its use.
const TJsonObject* CloudReply::Array(const TJsonObject& reply, const char* member, const QString& step)
{
    const auto it = reply.find(member);
    if (it == reply.end() || it->is_null())
        return nullptr;
    if (!it->is_array())
        throw ECloudError(FormatResString(rc_CloudReplyNotAnObject, { step }));
    return &*it;
}

std::optional<TDateTime> CloudReply::IsoUtc(const QString& text)
{
    const QString t = text.trimmed();
    // A date alone is its midnight.
    if (t.size() == 10 && t[4] == u'-' && t[7] == u'-') {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        return TDateTime::FromDate(d);
    }
    // Else a date and a time at the least: "yyyy-MM-ddTHH:mm".
    if (t.size() < 16 || t[4] != u'-' || t[7] != u'-' || (t[10] != u'T' && t[10] != u' '))
        return std::nullopt;
    QString iso = t;
    iso[10] = u'T';
    // With a zone the time is shifted, without one it is only relabelled: 08:30+08:00 becomes
    // 00:30 UTC, while 08:30 alone stays 08:30 whatever the machine's zone.
    QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!dt.isValid())
        return std::nullopt;
    // A text without a zone is UTC.
    if (dt.timeSpec() == Qt::LocalTime)
        dt = QDateTime(dt.date(), dt.time(), Qt::UTC);
    const QDateTime utc = dt.toUTC();
    return TDateTime::EncodeDateTime(utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(), utc.time().minute(),
        utc.time().second(), utc.time().msec());
}

QString CloudReply::UtcText(TDateTime utc)
{
    return JsonQString(TDataSetToJSON_SingleRecord::UtcText(utc, 0));
}

// Keeps a reference, not a copy, so the row must outlive this object. The object check lets the
// readers look up members without testing again.
TCloudRow::TCloudRow(const TJsonObject& row)
    : FRow(row)
{
    if (!row.is_object())
        throw ECloudRowError(FormatResString(rc_CloudMemberMissing, { QStringLiteral("members") }));
}

bool TCloudRow::Has(const char* member) const { return FRow.contains(member); }

// Absent and null count as the same here, and the Opt readers rest on that; Has tells them apart.
bool TCloudRow::IsNull(const char* member) const
{
    const auto it = FRow.find(member);
    return it == FRow.end() || it->is_null();
}

// Raises for an absent member only. A null passes and is then refused by the reader's type check.
const TJsonObject& TCloudRow::Member(const char* member) const
{
    const auto it = FRow.find(member);
    if (it == FRow.end())
        throw ECloudRowError(FormatResString(rc_CloudMemberMissing, { QString::fromLatin1(member) }));
    return *it;
}

int64_t TCloudRow::Int64(const char* member) const
{
    const TJsonObject& v = Member(member);
    // A number written with a fraction, even 5.0, is parsed as floating point and refused.
    if (!v.is_number_integer())
        ReplyWrongType(rc_CloudNotAWholeNumber, member);
    // The parser holds non-negative integers as unsigned; one above 9,223,372,036,854,775,807
    // would turn negative in the conversion below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        ReplyWrongType(rc_CloudNotAWholeNumber, member);
    return v.get<int64_t>();
}

std::optional<int64_t> TCloudRow::OptInt64(const char* member) const
{
    if (IsNull(member))
        return std::nullopt;
    return Int64(member);
}

int32_t TCloudRow::Int(const char* member) const
{
    const int64_t v = Int64(member);
    // Checked in 64 bits before narrowing: 2,147,483,648 is refused here and does not wrap to a
    // negative number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        ReplyWrongType(rc_CloudNotAWholeNumber, member);
    return int32_t(v);
}

int32_t TCloudRow::OptInt(const char* member) const { return IsNull(member) ? 0 : Int(member); }

bool TCloudRow::OptBoolean(const char* member) const { return IsNull(member) ? false : Boolean(member); }

// Reads " 42 " as 42, and gives 0 for "abc", 1.5 or a text beyond 64 bits. It can still raise: a
// JSON integer too large for int64_t goes through Int64 and is refused.
int64_t TCloudRow::LooseInt64(const char* member) const
{
    if (IsNull(member))
        return 0;
    const TJsonObject& v = Member(member);
    if (v.is_number_integer())
        return Int64(member);
    if (v.is_string()) {
        bool ok = false;
        const qlonglong n = JsonQString(v.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QString TCloudRow::Text(const char* member) const
{
    const TJsonObject& v = Member(member);
    if (!v.is_string())
        ReplyWrongType(rc_CloudNotAText, member);
    return JsonQString(v.get<std::string>());
}

QString TCloudRow::OptText(const char* member) const
{
    return IsNull(member) ? QString() : Text(member);
}

TBcd TCloudRow::Decimal(const char* member) const
{
    const TJsonObject& v = Member(member);
    QString text;
    if (v.is_string())
        text = JsonQString(v.get<std::string>()).trimmed();
    else if (v.is_number_integer())
        text = JsonQString(v.dump());
    else if (v.is_number_float())
        // The text the service wrote for the number, never a double's.
        text = JsonQString(v.dump());
    else
        ReplyWrongType(rc_CloudNotANumber, member);
    TBcd out;
    if (!TBcd::TryParse(text, out))
        ReplyWrongType(rc_CloudNotANumber, member);
    return out;
}

// A second parse follows, so a value that is a good decimal is still refused when Currency cannot
// take it.
Currency TCloudRow::Money(const char* member) const
{
    const TBcd d = Decimal(member);
    Currency out;
    if (!Currency::TryParse(d.ToString(true), out))
        ReplyWrongType(rc_CloudNotANumber, member);
    return out;
}

// Stricter than Decimal about text, so "1.5" in quotes is refused, but null or absent passes as 0.
double TCloudRow::Number(const char* member) const
{
    if (IsNull(member))
        return 0;
    const TJsonObject& v = Member(member);
    if (!v.is_number())
        ReplyWrongType(rc_CloudNotANumber, member);
    return v.get<double>();
}

bool TCloudRow::Boolean(const char* member) const
{
    const TJsonObject& v = Member(member);
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer())
        return v.get<int64_t>() != 0;
    ReplyWrongType(rc_CloudNotABoolean, member);
}

TDateTime TCloudRow::Utc(const char* member) const
{
    const TJsonObject& v = Member(member);
    if (!v.is_string())
        ReplyWrongType(rc_CloudNotADate, member);
    const QString text = JsonQString(v.get<std::string>());
    const auto at = CloudReply::IsoUtc(text);
    if (!at)
        ReplyWrongType(rc_CloudNotADate, member);
    // The year is tested after the shift to UTC: 2000-01-01T00:00+08:00 lies in 1999 by then and
    // is refused.
    if (at->Year() < CloudReply::FirstYear || at->Year() > CloudReply::LastYear)
        throw ECloudRowError(FormatResString(rc_CloudDateOutOfRange, { QString::fromLatin1(member), text, CloudReply::FirstYear, CloudReply::LastYear }));
    return *at;
}

std::optional<TDateTime> TCloudRow::OptUtc(const char* member) const
{
    if (IsNull(member))
        return std::nullopt;
    return Utc(member);
}

QByteArray TCloudRow::Base64(const char* member) const
{
    if (IsNull(member))
        return QByteArray();
    QByteArray text = Text(member).toLatin1();
    // MIME base64 breaks its lines.
    text.replace("\r", "").replace("\n", "").replace(" ", "");
    // The abort option makes a stray character an error; without it Qt skips such characters and
    // decodes the rest. That is also why the line breaks have to go first.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        ReplyWrongType(rc_CloudNotBase64, member);
    return *decoded;
}

TJsonObject TCloudRow::Value(const char* member) const
{
    const auto it = FRow.find(member);
    return it == FRow.end() ? TJsonObject(nullptr) : *it;
}

// Raises nothing for a missing member or a row that is no object, so it can name a row that
// TCloudRow itself refused. A text comes without its JSON quotes; another type is dumped, as 17 or
// null.
QString TCloudRow::KeyText(const TJsonObject& row, const char* member)
{
    if (!row.is_object() || !row.contains(member))
        return QStringLiteral("?");
    const TJsonObject& v = row[member];
    return v.is_string() ? JsonQString(v.get<std::string>()) : JsonQString(v.dump());
}

QSet<QString> CloudEmployeeCodes(const IDBConnectionPtr& connection)
{
    QSet<QString> codes;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT Code FROM HR_EMP")); !ds->Eof(); ds->Next())
        codes.insert(ds->Field(0)->AsString());
    return codes;
}

// The comparison is exact: with E01 on file, e01 is refused.
void CloudCheckEmployee(const QSet<QString>& codes, const QString& code)
{
    if (!codes.contains(code))
        throw ECloudRowError(FormatResString(rc_CloudUnknownEmployee, { code }));
}
