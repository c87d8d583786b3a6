/*
 * Turns attendance rows into JSON texts and exchanges clock records with the cloud over HTTP. The
 * year providers read a single table through TAYearRows, the overtime provider joins codes,
 * details and script parameters in memory, and both return texts without sending them. Download
 * and upload convert between stored local time and the cloud's UTC with one bias read at the start
 * of the call, so a change to the shift on one side must be matched on the other. An
 * ECloudRowError refuses one reply record and the loop goes on. The upload changes the database
 * only after the cloud has answered, in one transaction.
 */
#include "Payroll.Cloud.TA.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include "BO.Binding.h"
#include "Leave.Script.h"
#include "Net.CloudDrive.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Reply.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.ResStr.Common.h"
#include "TA.OTRule.h"

namespace {

// 67,108,864 bytes, given as the reply size to the clock-record and coordinate requests; the years
// delete passes no size of its own.
constexpr qint64 kTAReplyBytes = 64 * 1024 * 1024;

// The moment as its parts say, 0 included (30 December 1899, midnight): the
// first download of a company asks from there.
QString TAPeriodText(TDateTime at)
{
    // The day number counts from 30 December 1899, so 0 gives 1899-12-30, 2 gives 1900-01-01 and
    // 45000 gives 2023-03-15.
    const QDate day = QDate(1899, 12, 30).addDays(at.Days());
    // Milliseconds are cut, not rounded: 08:30:15.900 goes as 08:30:15.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + QTime::fromMSecsSinceStartOfDay(at.TimeOfDayMs()).toString(QStringLiteral("HH:mm:ss"));
}

QString TAPeriod(const char* route, TDateTime from, TDateTime to)
{
    // All three values go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside a value is never taken for a marker.
    return QStringLiteral("timeattendance/%1?datefrom=%2&dateto=%3").arg(QLatin1String(route), TAPeriodText(from), TAPeriodText(to));
}

QStringList TALines(const QByteArray& utf8)
{
    // Accepts both LF and CR LF endings. The CR is cut before the test for emptiness, so a blank
    // CR LF line is dropped too: "a", CR LF, CR LF, "b" gives two lines.
    QStringList out;
    for (QString line : QString::fromUtf8(utf8).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

// The bias is in minutes east of UTC: 480 adds 28,800,000 ms, so 01:00 UTC becomes 09:00 local.
// The cast comes before the multiplication to keep the product in 64 bits.
TDateTime TAShift(TDateTime utc, int bias) { return TDateTime::FromMs(utc.Ms() + int64_t(bias) * 60000); }

// A moment of a clock record, refused in the words of the clock: "its clock
// time is missing", not the member's name nor a format's.
TDateTime TAClockMoment(const TCloudRow& r, const char* member, const TResStr& word)
{
    if (r.IsNull(member))
        throw ECloudRowError(FormatResString(rc_CloudClockTimeMissing, { LoadResString(word) }));
    // Rethrown as the same exception type, so the caller's per-record catch still refuses only
    // this record. A string value is shown without its JSON quotes, anything else as its JSON
    // text.
    try {
        return r.Utc(member);
    } catch (const ECloudRowError&) {
        const TJsonObject v = r.Value(member);
        const QString text = v.is_string() ? JsonQString(v.get<std::string>()) : QString::fromStdString(v.dump());
        throw ECloudRowError(FormatResString(rc_CloudClockTimeNotATime, { LoadResString(word), text }));
    }
}

// The rows of a table of a year, or every row for year 0 when allowed.
std::vector<QByteArray> TAYearRows(const IDBConnectionPtr& connection, const char* table, const char* dateColumn, int year, bool allForZero,
    const TDataSetToJSON_SingleRecord& convert)
{
    // The table and column names are spliced into the statement, so they must stay literals of the
    // code as they are in the callers; only the dates are bound. Both ends of the range are
    // included: 2024 binds 1 January 2024 and 31 December 2024.
    std::vector<QByteArray> out;
    IDSPtr ds;
    if (year == 0 && allForZero)
        ds = connection->Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
    else
        ds = connection->Open(QStringLiteral("SELECT * FROM %1 WHERE %2 >= ? AND %2 <= ?").arg(QLatin1String(table), QLatin1String(dateColumn)),
            { TVariant(TDateTime::EncodeDate(year, 1, 1)), TVariant(TDateTime::EncodeDate(year, 12, 31)) });
    for (; !ds->Eof(); ds->Next())
        out.push_back(QByteArray::fromStdString(convert.ConvertText(*ds)));
    return out;
}

// A time of a rule's parameter block as a JSON date-time on day zero.
TJsonObject TARuleTime(TDateTime timeOfDay)
{
    // Keeps only the time of day and applies no time zone bias, unlike the stored moments: 17:30
    // is 63,000,000 ms and stays 17:30.
    return JsonUtf8(CloudReply::UtcText(TDateTime::FromMs(timeOfDay.TimeOfDayMs())));
}

} // namespace

TTimeAttendanceLog TTimeAttendanceLog::Create(QByteArray attachments, QStringList attachmentURL, int64_t autoKey, QString employee, TDateTime transDate,
    TDateTime adjTransDate, int32_t breakTime, int32_t transType, double geoLat, double geoLong, int32_t isOT, int32_t byManager, bool isRealTime,
    QString remark, int32_t stateAttr)
{
    TTimeAttendanceLog l;
    l.Attachments = std::move(attachments);
    l.AttachmentURLs = std::move(attachmentURL);
    l.AutoKey = autoKey;
    l.Employee = std::move(employee);
    l.TransDate = transDate;
    // Cuts to the whole minute by taking off the remainder: 08:30:45.500 loses 45,500 ms and
    // becomes 08:30:00. TransDate above keeps its seconds.
    l.AdjTransDate = TDateTime::FromMs(adjTransDate.Ms() - adjTransDate.Ms() % 60000);
    l.BreakTime = breakTime;
    l.TransType = transType;
    l.GeoLat = geoLat;
    l.GeoLong = geoLong;
    l.IsOT = isOT;
    l.ByManager = byManager;
    l.IsRealTime = isRealTime;
    l.Remark = std::move(remark);
    l.StateAttr = stateAttr;
    return l;
}

std::vector<QByteArray> TJSONProvider_TimeAttendanceCalendar::Get(const IDBConnectionPtr& connection) const
{
    // The calendar's times go as UTC, as every stored date-time does.
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    // With false, year 0 is bound like any other year and does not read the whole table, as it
    // does for summaries and locations.
    return TAYearRows(connection, "TA_CALENDAR", "CalDate", FCalYear, false, convert);
}

std::vector<QByteArray> TJSONProvider_TimeAttendanceSummary::Get(const IDBConnectionPtr& connection) const
{
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    return TAYearRows(connection, "TA_SUMMARY", "TransDate", FCalYear, true, convert);
}

std::vector<QByteArray> TJSONProvider_TimeAttendanceLocation::Get(const IDBConnectionPtr& connection) const
{
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    return TAYearRows(connection, "TA_LOCATION", "CalDate", FCalYear, true, convert);
}

// Works in two passes: the codes are read first and indexed by Code, then each detail row is
// attached to its code. The texts are made at the end, once the details are in place.
std::vector<QByteArray> TJSONProvider_TimeAttendanceOT::Get(const IDBConnectionPtr& connection, bool resync, const IDataSnapBrokerPtr& broker)
{
    // Raises the version of every code before the rows are read, so the texts below carry the new
    // number; a null version becomes 1. The RowVer of the detail rows is not touched.
    if (resync)
        connection->Execute(QStringLiteral("UPDATE TA_OT SET RowVer = COALESCE(RowVer, 0) + 1"));
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<TJsonObject> codes;
    QHash<QString, size_t> byCode;
    // Codes and their rules go in the order the overtime screen shows them.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT * FROM TA_OT ORDER BY Code")); !ds->Eof(); ds->Next()) {
        TJsonObject o = convert.Convert(*ds);
        // Set for each code at once, so a code without details sends an empty array and not a
        // missing member.
        o["timeattendanceotdetail"] = TJsonObject::array();
        // Keeps a position, not a pointer, because codes moves its elements as it grows.
        byCode.insert(ds->FieldByName(QStringLiteral("Code"))->AsString(), codes.size());
        codes.push_back(std::move(o));
    }
    const IDataSnapBrokerPtr through = CloudBroker(connection, broker);
    // Script GUID to parameter block, so a rule shared by several details is loaded once per call.
    QHash<QString, QString> blocks;
    // The parameter block of a generated rule script; none for a script
    // that is missing, empty, edited by hand or without a comment block.
    const auto paramsOf = [&](const QString& guid) -> QString {
        if (guid.isEmpty())
            return QString();
        // Tested by presence and not by content: an empty block is a valid cached answer and must
        // not load the script again.
        const auto cached = blocks.constFind(guid);
        if (cached != blocks.cend())
            return *cached;
        QString params;
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, through, QStringLiteral("System.DIY.Script.OPF"));
        TESSALY_ASSERT(binding != nullptr, "no package serves the scripts");
        binding->Params().Set(QStringLiteral("GUID"), TVariant(guid));
        const IBOPtr script = binding->Load();
        if (script && script->IsFilled()) {
            const QString text = QString::fromUtf8(script->GetFieldValue(QStringLiteral("Data")).AsBytes());
            if (TScriptMD5Checker::IsMatch(text)) {
                // Takes the first comment block only, since the match is not greedy, and lets it
                // run over several lines. A script starting "(* A *) x (* B *)" gives "A". Being
                // static, the expression is compiled once.
                static const QRegularExpression block(QStringLiteral("\\(\\*(.+?)\\*\\)"), QRegularExpression::DotMatchesEverythingOption);
                const QRegularExpressionMatch m = block.match(text);
                if (m.hasMatch())
                    params = m.captured(1).trimmed();
            }
        }
        // Stored even when empty, so a script without usable parameters is not loaded again for
        // the next detail.
        blocks.insert(guid, params);
        return params;
    };
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT * FROM TA_OT_DTL ORDER BY AutoKey")); !ds->Eof(); ds->Next()) {
        // A detail whose code is not in TA_OT is left out. The lookup is by exact text, so "OT1"
        // and "ot1" are different codes here, whatever the database's collation says.
        const auto it = byCode.constFind(ds->FieldByName(QStringLiteral("Code"))->AsString());
        if (it == byCode.cend())
            continue;
        const auto col = [&](const char* name) { return ds->FieldByName(QString::fromLatin1(name)); };
        // Keeps a null column as JSON null, so that it stays distinct from a stored 0.
        const auto intOrNull = [&](const char* name) { return col(name)->IsNull() ? TJsonObject(nullptr) : TJsonObject(col(name)->AsInteger()); };
        TJsonObject d;
        d["autokey"] = col("AutoKey")->AsInt64();
        d["code"] = JsonUtf8(col("Code")->AsString());
        d["daytype"] = intOrNull("DayType");
        d["otperiod"] = intOrNull("OTPeriod");
        d["session"] = JsonUtf8(col("Session")->AsString());
        d["minot"] = intOrNull("MinOT");
        // Each detail carries all eight rule members. They start as null and the rule fills only
        // those of its own kind, so a detail without a parameter block keeps them null.
        for (const char* m : { "maxot", "maxot1", "maxot2", "maxot3", "otstart", "otstart1", "otstart2", "otstart3" })
            d[m] = nullptr;
        d["ot1"] = JsonUtf8(col("OT1")->AsString());
        d["ot2"] = JsonUtf8(col("OT2")->AsString());
        d["ot3"] = JsonUtf8(col("OT3")->AsString());
        d["rowver"] = intOrNull("RowVer");
        const QString params = paramsOf(col("OTRule")->AsString().trimmed());
        if (!params.isEmpty()) {
            // The tier rule fills maxot1 to maxot3 and the single otstart. Every other type is
            // read as a clock-time rule, with one maxot and up to three numbered starts, so a new
            // rule type needs its own branch here.
            if (TWorkOTRule_Type::GetType(params) == or_Tier) {
                const TScriptParams_OTRule_Tier tier(params);
                d["maxot1"] = tier.GetMaxOT1();
                d["maxot2"] = tier.GetMaxOT2();
                d["maxot3"] = tier.GetMaxOT3();
                if (const auto start = tier.GetOTStart())
                    d["otstart"] = TARuleTime(*start);
            } else {
                const TScriptParams_OTRule_ClockTime clock(params);
                d["maxot"] = clock.GetMaxOT();
                const std::optional<TDateTime> starts[] = { clock.GetOTStart1(), clock.GetOTStart2(), clock.GetOTStart3() };
                const char* names[] = { "otstart1", "otstart2", "otstart3" };
                // A start the rule does not give stays null; the others keep their own number, so
                // a rule with only a third start fills otstart3 alone.
                for (int i = 0; i < 3; ++i)
                    if (starts[i])
                        d[names[i]] = TARuleTime(*starts[i]);
            }
        }
        codes[*it]["timeattendanceotdetail"].push_back(std::move(d));
    }
    std::vector<QByteArray> out;
    for (const TJsonObject& o : codes)
        out.push_back(QByteArray::fromStdString(o.dump()));
    return out;
}

TCloud_TimeAttendanceLog_Download::TCloud_TimeAttendanceLog_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

// The list is emptied before anything can fail, so a failed request never leaves the records of an
// earlier call in it.
void TCloud_TimeAttendanceLog_Download::Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, TTimeAttendanceLogs& items) const
{
    items.clear();
    CheckCancelled();
    const int bias = CloudRows::TimeZoneBias(connection);
    const QString resource = TAPeriod("timeattendancelogbycompany", dateFrom, dateTo);
    THttpRequest request = NewCompanyEndPoint("POST", resource, kTAReplyBytes);
    SetJsonBody(request, "{\"employees\": []}");
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    // A wrong answer is refused, never read as "no clock records".
    const TJsonObject o = CloudReply::Required(request, reply.Body);
    const IDSPtr profile = connection->Open(QStringLiteral("SELECT URL_Quarvel FROM V_SY_PROFILE"));
    const QString storage = profile->Eof() ? QString() : profile->Field(0)->AsString();
    // Read once before the loop, as each record is checked against the same set.
    const QSet<QString> employees = CloudEmployeeCodes(connection);
    // An answer without the array ends the call with an empty list.
    const TJsonObject* rows = CloudReply::Array(o, "timeattendancelogs", resource);
    if (!rows)
        return;
    for (const TJsonObject& element : *rows) {
        // The record is read in full before it is added, so one refused half-way leaves nothing in
        // items.
        try {
            const TCloudRow r(element);
            const QByteArray attachments = r.Base64("attachments");
            QStringList links;
            // The decoded attachments are text with one file per line; each line becomes a
            // download link under the company's storage address.
            for (const QString& line : TALines(attachments))
                links << TNextCloud::GetDownloadURL(storage, line);
            const QString employee = r.Text("employee");
            CloudCheckEmployee(employees, employee);
            // A record made on the desktop (a clock out the officer
            // completed) has no clock time of its own: its adjusted one.
            const TDateTime adjusted = TAClockMoment(r, "adjtransdate", rc_CloudAdjustedClockTime);
            const TDateTime clocked = r.IsNull("transdate") ? adjusted : TAClockMoment(r, "transdate", rc_CloudClockTime);
            // Both times are shifted to local here, after the fallback above, so a record without
            // a clock time gets one equal to its adjusted time, except that Create cuts the
            // adjusted one to the minute.
            items.push_back(TTimeAttendanceLog::Create(attachments, links, r.Int64("autokey"), employee, TAShift(clocked, bias),
                TAShift(adjusted, bias), r.OptInt("breaktime"), r.Int("transtype"), r.Number("geolat"), r.Number("geolong"), r.OptInt("isot"),
                r.OptInt("bymanager"), r.OptBoolean("isrealtime"), r.OptText("remark"), r.OptInt("stateattr")));
        } catch (const ECloudRowError& e) {
            Refuse(FormatResString(rc_CloudClockRecordRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
        }
    }
}

TCloud_TimeAttendanceLog_Upload::TCloud_TimeAttendanceLog_Upload(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

// The two dates of the signature are ignored: the period asked for is worked out from the records
// themselves. No records means no request.
void TCloud_TimeAttendanceLog_Upload::Sync(const IDBConnectionPtr& connection, TDateTime, TDateTime, const IMemDataSetPtr& records) const
{
    if (!records || records->RecordCount() == 0)
        return;
    const int bias = CloudRows::TimeZoneBias(connection);
    const auto field = [&](const char* name) { return records->FieldByName(QString::fromLatin1(name)); };
    records->First();
    // Both ends start from the first record, not from zero, which would otherwise stay the
    // earliest time. Records at 09:00, 08:00 and 17:30 give 08:00 to 17:30.
    TDateTime earliest = field("AdjTransDate")->AsDateTime(), latest = earliest;
    QByteArray body = "{\"timeattendancelogs\":[";
    struct TSent {
        QString Employee;
        TDateTime At;
        int Type;
    };
    // Remembers what went into the body, so that the pairs can be found again after the reply
    // without reading the dataset a second time.
    std::vector<TSent> sent;
    for (; !records->Eof(); records->Next()) {
        const TDateTime adjusted = field("AdjTransDate")->AsDateTime();
        earliest = std::min(earliest, adjusted);
        latest = std::max(latest, adjusted);
        const IDSFieldPtr key = field("AutoKey");
        const IDSFieldPtr clocked = field("TransDate");
        TJsonObject o;
        // Only a key above 0 is sent; a null, zero or negative one goes as null, and the reply
        // brings the key to store.
        o["autokey"] = !key->IsNull() && key->AsInt64() > 0 ? TJsonObject(key->AsInt64()) : TJsonObject(nullptr);
        // A record made here (a clock out completed by the officer) has no
        // clock time of its own: it goes with the time it was given.
        o["transdate"] = TDataSetToJSON_SingleRecord::UtcText(clocked->IsNull() ? adjusted : clocked->AsDateTime(), bias);
        o["employee"] = JsonUtf8(field("Employee")->AsString());
        o["adjtransdate"] = TDataSetToJSON_SingleRecord::UtcText(adjusted, bias);
        o["transtype"] = field("TransType")->AsInteger();
        o["breaktime"] = field("BreakTime")->AsInteger();
        o["isot"] = field("IsOT")->AsInteger();
        o["isrealtime"] = 1;
        if (sent.size() > 0)
            body += ',';
        body += QByteArray::fromStdString(o.dump());
        sent.push_back({ field("Employee")->AsString(), adjusted, field("TransType")->AsInteger() });
    }
    body += "]}";
    THttpRequest request = NewCompanyEndPoint("POST", TAPeriod("packets", earliest, latest), kTAReplyBytes);
    SetJsonBody(request, body);
    // Sent before the transaction opens, so no database transaction is held during the network
    // call, and a failed response changes no log pair.
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    const auto o = CloudReply::Object(reply.Body);
    // Without an answer the records stay pending for the next run.
    if (!o)
        return;
    const IDBTransactionPtr tx = connection->StartTransaction();
    if (const TJsonObject* rows = CloudReply::Array(*o, "timeattendancelogs", QStringLiteral("timeattendance/packets")))
        for (const TJsonObject& element : *rows) {
            try {
                const TCloudRow r(element);
                // Type 1 is a clock-in; any other value is handled as a clock-out.
                const bool in = r.Int("transtype") == 1;
                // The pair is found by employee and adjusted time, because a new record had no key
                // to match on. The reply's UTC must be shifted back to local first, as the pairs
                // hold local times: with a bias of 480, 01:00 is looked up as 09:00.
                connection->Execute(in ? QStringLiteral("UPDATE TA_LOG_PAIR SET InKey = ? WHERE Employee = ? AND AdjInTime = ?")
                                       : QStringLiteral("UPDATE TA_LOG_PAIR SET OutKey = ? WHERE Employee = ? AND AdjOutTime = ?"),
                    { TVariant(r.Int64("autokey")), TVariant(r.Text("employee")), TVariant(TAShift(r.Utc("adjtransdate"), bias)) });
            } catch (const ECloudRowError& e) {
                Refuse(FormatResString(rc_CloudClockRecordRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
            }
        }
    // Only the pairs whose records went stop being pending: a pair changed
    // since they were read goes at the next run.
    for (const TSent& s : sent)
        connection->Execute(s.Type == 1 ? QStringLiteral("UPDATE TA_LOG_PAIR SET IsPending = 0 WHERE IsPending = 1 AND Employee = ? AND AdjInTime = ?")
                                        : QStringLiteral("UPDATE TA_LOG_PAIR SET IsPending = 0 WHERE IsPending = 1 AND Employee = ? AND AdjOutTime = ?"),
            { TVariant(s.Employee), TVariant(s.At) });
    // The new keys and the cleared pending marks take effect together.
    tx->Commit();
}

TCloud_TimeAttendanceCoordinates_Download::TCloud_TimeAttendanceCoordinates_Download(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

void TCloud_TimeAttendanceCoordinates_Download::Sync(const QString& employee, TDateTime dateFrom, TDateTime dateTo, QString& response) const
{
    // Emptied first, so a refused request does not leave an earlier answer with the caller. The
    // body is handed over as text, without being parsed.
    response.clear();
    // Names and values are two lists matched by position, so a new parameter must be added at the
    // same place in both.
    const THttpResponse reply = Execute(NewBackendEndPoint("POST", TAPeriod("timeattendancecoordinatesbycompany", dateFrom, dateTo),
        { QStringLiteral("companyid"), QStringLiteral("employee") }, { QString::number(FCompanyID), employee }, kTAReplyBytes));
    CheckResponse(reply);
    response = QString::fromUtf8(reply.Body);
}

TCloud_TimeAttendanceYears_Delete::TCloud_TimeAttendanceYears_Delete(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

// Works from the given years alone; the connection is not used. An empty list still sends the
// request, with an empty body.
void TCloud_TimeAttendanceYears_Delete::Sync(const IDBConnectionPtr&, const std::vector<int>& years) const
{
    QStringList list;
    for (int y : years)
        list << QString::number(y);
    // The derived class chooses the resource, giving for example
    // "timeattendancecalendar/deletenotinyearlist".
    THttpRequest request = NewCompanyEndPoint("DELETE", QLatin1String(Resource()) + QStringLiteral("/deletenotinyearlist"));
    // The body is plain text, not JSON: 2023, 2024 and 2025 go as "2023,2024,2025". Digits and
    // commas lose nothing in Latin-1.
    SetJsonBody(request, list.join(u',').toLatin1(), QByteArrayLiteral("text/plain"));
    CheckResponse(Execute(request));
}
