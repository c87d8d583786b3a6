/*
 * Carries rows to the cloud as hashed packets, after an exchange of row versions that settles
 * which rows are wanted. TCloudRowVerExchange::Sync drives it: a TRowVerProvider lists keys and
 * versions, TCloud_PacketMeta posts them and collects the keys asked for, a JSON provider reads
 * those rows, and a TCloud_Common item wraps and posts them. The keys vector is the link between
 * the two halves, so the steps cannot be reordered. The base classes do the work, while their
 * subclasses supply only names of tables, columns and resources.
 */
#include "Payroll.Cloud.Packet.h"

#include "Payroll.Cloud.Reply.h"
#include "Payroll.ResStr.Common.h"

#include <sodium.h>

#include "DB.JSON.h"
#include "DB.RowLock.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.PaySheet.h"

namespace {

// A key in the reply takes at most 20 digits and a comma.
qint64 PacketMetaReplyBytes(size_t rows)
{
    // 24 bytes a row leave a little room around the 21 needed, and 64 KiB cover the rest of the
    // reply: 1,000 rows give 24,000 + 65,536 = 89,536.
    return qint64(rows) * 24 + 64 * 1024;
}

} // namespace

QByteArray CloudSha256(const QByteArray& utf8)
{
    // sodium_init gives 0 the first time, 1 when the library is already running and -1 on failure,
    // so both of the first two count as ready. Being static, it runs once, on the first call.
    static const bool ready = sodium_init() >= 0;
    TESSALY_ASSERT(ready, "libsodium did not start");
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(utf8.constData()), (unsigned long long)utf8.size());
    // The length is given because a digest may contain zero bytes; its 32 bytes become 64
    // hexadecimal digits.
    return QByteArray(reinterpret_cast<const char*>(digest), int(sizeof digest)).toHex();
}

std::vector<TRowVer> TRowVerProvider::Get(const IDBConnectionPtr& connection, bool resync) const
{
    // TCloudRowVerExchange::Sync calls this with its own transaction already open on the same
    // connection, so the connection has to accept one within another.
    const IDBTransactionPtr tx = connection->StartTransaction();
    if (resync) {
        // Taken first, in the order every writer of the rows takes them.
        TDBRowLock::TakeAll(connection, Table(), LockColumn());
        connection->Execute(QStringLiteral("UPDATE %1 SET RowVer = COALESCE(RowVer, 0) + 1").arg(Table()));
    }
    std::vector<TRowVer> out;
    // Read after the update in the same transaction, so a resync reports the raised versions: a
    // row at 7 is listed as 8.
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT %1, RowVer FROM %2").arg(KeyColumn(), Table()));
    for (; !ds->Eof(); ds->Next())
        out.emplace_back(ds->Field(0)->AsInt64(), ds->Field(1)->AsInteger());
    // The dataset lives until the end of the method, so it is closed by hand ahead of the commit.
    ds->Close();
    tx->Commit();
    return out;
}

TCloud_PacketMeta::TCloud_PacketMeta(TCloudAddress address, int64_t companyID, std::vector<TRowVer> rowVers, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
    , FRowVers(std::move(rowVers))
{
}

QByteArray TCloud_PacketMeta::Body() const
{
    // The key's member name differs by table. For employees the body reads
    // {"packetmeta":[{"autokey":12,"rowver":3}]}.
    const std::string key = JsonUtf8(GetKeyName());
    TJsonObject rows = TJsonObject::array();
    for (const TRowVer& r : FRowVers)
        rows.push_back(TJsonObject { { key, r.Key }, { "rowver", r.RowVer } });
    return QByteArray::fromStdString(TJsonObject { { "packetmeta", std::move(rows) } }.dump());
}

void TCloud_PacketMeta::Sync(std::vector<int64_t>& keys) const
{
    CheckCancelled();
    THttpRequest request = NewCompanyEndPoint("POST", GetResourceName() + QStringLiteral("/packetmeta"), PacketMetaReplyBytes(FRowVers.size()));
    SetJsonBody(request, Body());
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    // An empty reply means that no row is wanted and leaves keys as it was. Wanted keys are
    // appended, not assigned.
    if (reply.Body.trimmed().isEmpty())
        return;
    // Anything but an object of keys is refused: a wrong answer read as
    // "nothing wanted" would leave the cloud behind without a word.
    const TJsonObject o = CloudReply::Required(request, reply.Body);
    const TJsonObject* wanted = CloudReply::Array(o, "packetmeta", StepOf(request));
    if (!wanted)
        return;
    for (const auto& k : *wanted) {
        // The number must be written as an integer: 12 is taken, while 12.0 and "12" are refused.
        if (!k.is_number_integer())
            CloudReply::Refuse(request, reply.Body, LoadResString(rc_CloudExpectObject));
        keys.push_back(k.get<int64_t>());
    }
}

TCloud_Common::TCloud_Common(TCloudAddress address, int64_t companyID, std::vector<QByteArray> jsons, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
    , FJSONs(std::move(jsons))
{
}

TCloud_Common::TCloud_Common(TCloudAddress address, int64_t companyID, const QDate& dateFrom, const QDate& dateTo, std::vector<QByteArray> jsons,
    TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
    , FJSONs(std::move(jsons))
    , FDateFrom(dateFrom)
    , FDateTo(dateTo)
{
}

QString TCloud_Common::Resource() const
{
    // The constructor without dates leaves both invalid, which selects the plain address below.
    if (FDateFrom.isValid() || FDateTo.isValid())
        return QStringLiteral("%1/packets?datefrom=%2&dateto=%3")
            .arg(GetResourceName(), FDateFrom.toString(QStringLiteral("yyyy-MM-dd")), FDateTo.toString(QStringLiteral("yyyy-MM-dd")));
    return GetResourceName() + QStringLiteral("/packets");
}

QByteArray TCloud_Common::Wrap(const QByteArray& arrayName, const std::vector<QByteArray>& jsons)
{
    // An upper estimate, so the text is built in one allocation. The outer wrapper needs 7 bytes
    // besides the name, and each row 86 with its hash and comma.
    qsizetype size = arrayName.size() + 8;
    for (const QByteArray& j : jsons)
        size += j.size() + 96;
    QByteArray out;
    out.reserve(size);
    out += "{\"" + arrayName + "\":[";
    bool first = true;
    for (const QByteArray& j : jsons) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"sha256\":\"";
        out += CloudSha256(j);
        out += "\",\"data\":";
        out += j;
        out += '}';
    }
    out += "]}";
    return out;
}

QByteArray TCloud_Common::Body() const
{
    return Wrap(GetJsonArrayName().toUtf8(), FJSONs);
}

void TCloud_Common::Sync() const
{
    CheckCancelled();
    THttpRequest request = NewCompanyEndPoint("POST", Resource());
    SetJsonBody(request, Body());
    CheckResponse(Execute(request));
}

int TCloudRowVerExchange::Sync(TCloudRowVerTable table, const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID,
    const TOptions& options)
{
    // Stays open across the HTTP requests, so versions raised by a resync remain uncommitted until
    // the service has accepted the upload.
    const IDBTransactionPtr tx = connection->StartTransaction();
    std::vector<int64_t> keys;
    std::vector<QByteArray> jsons;
    switch (table) {
    case TCloudRowVerTable::Employee:
        TCloud_PacketMeta_Employee(address, companyID, TRowVerProvider_Employee().Get(connection, options.Resync), options.CheckCancelled).Sync(keys);
        jsons = TJSONProvider_Employee(keys, options.AllowSensitiveData).Get(connection);
        // Posted even when no key came back, with an empty array. Pay sheets differ: without keys
        // their loop sends nothing.
        TCloud_Employee(address, companyID, jsons, options.CheckCancelled).Sync();
        break;
    case TCloudRowVerTable::LeaveEntitle:
        TCloud_PacketMeta_LeaveEntitle(address, companyID, TRowVerProvider_LeaveEntitle().Get(connection, options.Resync), options.CheckCancelled)
            .Sync(keys);
        jsons = TJSONProvider_LeaveEntitle(keys).Get(connection);
        TCloud_LeaveEntitle(address, companyID, jsons, options.CheckCancelled).Sync();
        break;
    case TCloudRowVerTable::PaySheet:
        TCloud_PacketMeta_PaySheet(address, companyID, TRowVerProvider_PaySheet().Get(connection, options.Resync), options.CheckCancelled).Sync(keys);
        // One pay process a request: a run stopped in between stops before
        // the next process, and no request carries a whole year of sheets.
        for (const int64_t key : keys) {
            std::vector<QByteArray> sheets = TJSONProvider_PaySheet({ key }).Get(connection);
            TCloud_PaySheet(address, companyID, sheets, options.CheckCancelled).Sync();
            // The item above received a copy, so the texts can be moved out here once they are
            // posted. They are kept only for the count.
            jsons.insert(jsons.end(), std::make_move_iterator(sheets.begin()), std::make_move_iterator(sheets.end()));
        }
        break;
    }
    // Reached only when every step has returned normally; an exception leaves the method before
    // the commit.
    tx->Commit();
    // Counts row texts, not keys: two pay processes with 30 and 40 texts answer 70.
    return int(jsons.size());
}
