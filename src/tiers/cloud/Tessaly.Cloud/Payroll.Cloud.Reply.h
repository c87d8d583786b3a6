#pragma once
// Reading the rows of the service's replies. A reply is outside input: each
// row is read member by member, each member checked for its type, each date
// for its form and its year, and a row that fails is refused on its own
// (ECloudRowError naming the member and why) while the others go on. No
// value of a reply ever becomes part of a statement's text.

#include <QtCore/QSet>
#include <optional>

#include "Bcd.h"
#include "Currency.h"
#include "DB.JSON.h"
#include "DateTime.h"
#include "Payroll.Cloud.Item.h"

// A row of a reply that cannot be taken; the message says why.
class ECloudRowError : public ECloudError {
public:
    using ECloudError::ECloudError;
};

namespace CloudReply {
// The years a date of the service may lie in: those of the pay runs the
// payroll keeps.
inline constexpr int FirstYear = 2000;
inline constexpr int LastYear = 2099;

// The reply's body parsed; an empty body, a text that is no JSON or JSON
// that is no object give nothing.
std::optional<TJsonObject> Object(const QByteArray& body);
// The reply's body, a JSON object; anything else is refused naming the
// exchange and what came back, before any of it is taken.
TJsonObject Required(const THttpRequest& request, const QByteArray& body);
// What came back, as a refusal tells it: nothing, text that is not JSON
// (its start), or JSON of another kind.
QString Describe(const QByteArray& body);
[[noreturn]] void Refuse(const THttpRequest& request, const QByteArray& body, const QString& expected);
// The array member of a reply object; nothing when absent or null; raises
// ECloudError (naming the step) when it is there but not a list.
const TJsonObject* Array(const TJsonObject& reply, const char* member, const QString& step);

// ISO 8601 date-time text as UTC wall-clock time: a zone in the text is
// honoured, a text without one is UTC; a date alone is its midnight.
// Nothing for a text of another form.
std::optional<TDateTime> IsoUtc(const QString& text);
// "yyyy-MM-ddTHH:mm:ss.zzzZ" of a UTC wall-clock time.
QString UtcText(TDateTime utc);
} // namespace CloudReply

class TCloudRow {
public:
    // Raises ECloudRowError when the element is not an object.
    explicit TCloudRow(const TJsonObject& row);

    bool Has(const char* member) const;
    bool IsNull(const char* member) const;

    int64_t Int64(const char* member) const;
    std::optional<int64_t> OptInt64(const char* member) const;
    int32_t Int(const char* member) const;
    // Null or absent reads as 0 (false).
    int32_t OptInt(const char* member) const;
    bool OptBoolean(const char* member) const;
    // An integer sent as a number or as the text of one; 0 when null or not
    // a number (the service's own habit for keys it does not know).
    int64_t LooseInt64(const char* member) const;
    QString Text(const char* member) const;
    // Null or absent reads as empty.
    QString OptText(const char* member) const;
    // A decimal sent as a text or a number, read exactly.
    TBcd Decimal(const char* member) const;
    Currency Money(const char* member) const;
    // A position; null or absent reads as 0.
    double Number(const char* member) const;
    bool Boolean(const char* member) const;
    // An ISO 8601 date-time in UTC within CloudReply's years.
    TDateTime Utc(const char* member) const;
    std::optional<TDateTime> OptUtc(const char* member) const;
    // Standard base64; null or absent reads as empty.
    QByteArray Base64(const char* member) const;
    // The member as it stands (null when absent).
    TJsonObject Value(const char* member) const;

    // The text of a key member for messages, whatever its type; "?" when
    // the row has none.
    static QString KeyText(const TJsonObject& row, const char* member);

private:
    const TJsonObject& Member(const char* member) const;
    const TJsonObject& FRow;
};

// The codes of the company's employees, as the rows of a reply are checked
// against them.
QSet<QString> CloudEmployeeCodes(const IDBConnectionPtr& connection);
// Raises ECloudRowError for a code not among them.
void CloudCheckEmployee(const QSet<QString>& codes, const QString& code);
