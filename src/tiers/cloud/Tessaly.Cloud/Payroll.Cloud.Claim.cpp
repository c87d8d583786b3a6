/*
 * Moves claims between the PT_CL table and the cloud's claimtrans routes, with the cloud key in
 * Cloud_AutoKey tying a stored row to its cloud claim. One path sends stored rows up and saves the
 * keys the reply gives them. Two downloads turn replies into claims through a shared reader, which
 * refuses a bad row by itself and goes on. Single edits and a pending-commit mark go back by PUT.
 * The last path locks the employees, sorts out claims already paid or outside the user's
 * restriction, writes the others as pending rows, commits, and only then reports them to the cloud
 * as committed.
 */
#include "Payroll.Cloud.Claim.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <map>

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "DB.RowLock.h"
#include "DataSnap.Locks.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "Net.CloudDrive.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Reply.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "SQL.Clauses.h"
#include "ValueFormat.h"

namespace {

// Given to both downloads as a fixed allowance: their replies carry Base64 notes and attachment
// lists, so their size cannot be worked out from a row count as the packet posts do.
constexpr qint64 kClaimReplyBytes = 64 * 1024 * 1024;

// The carriage return is cut before the test for an empty line, so a blank CRLF line is dropped
// too: "a.pdf\r\n\r\nb.pdf" gives two names, not three.
QStringList ClaimLines(const QByteArray& utf8)
{
    QStringList out;
    for (QString line : QString::fromUtf8(utf8).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

// The time of day is dropped: 23:30 on 5 March 2024 becomes "2024-03-05".
QString ClaimDay(TDateTime d) { return d.ToDate().toString(QStringLiteral("yyyy-MM-dd")); }

// A null stays a JSON null and does not become an empty text, so the two remain distinct in what
// the cloud receives.
TJsonObject ClaimVariantJson(const TVariant& v)
{
    return v.IsNull() ? TJsonObject(nullptr) : TJsonObject(JsonUtf8(v.AsString()));
}

// A member of any JSON type as the claim keeps it: null, or its text.
TVariant ClaimVariant(const TCloudRow& r, const char* member)
{
    const TJsonObject v = r.Value(member);
    if (v.is_null())
        return TVariant();
    // A string is taken without its JSON quotes and escapes; any other value keeps its JSON form,
    // so the number 12 becomes the text "12" and true becomes "true".
    return TVariant(v.is_string() ? JsonQString(v.get<std::string>()) : JsonQString(v.dump()));
}

// The texts are already serialised objects and are joined as they stand, so each must be valid
// JSON by itself. No texts give an empty array, which is still a complete body.
QByteArray ClaimsBody(const std::vector<QByteArray>& texts)
{
    QByteArray body = "{\"claimtrans\":[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            body += ',';
        body += texts[i];
    }
    return body + "]}";
}

// Both ends go out as whole days, for example
// claimtrans/pendingcommit?datefrom=2024-03-01&dateto=2024-03-31. The downloads also use the
// result as the step name when they read the reply.
QString ClaimPeriod(const char* route, TDateTime from, TDateTime to)
{
    return QStringLiteral("claimtrans/%1?datefrom=%2&dateto=%3").arg(QLatin1String(route), ClaimDay(from), ClaimDay(to));
}

// An empty list is sent as an empty array, not left out; the company-wide download relies on that
// form.
QByteArray ClaimEmployeesBody(const QStringList& employees)
{
    TJsonObject list = TJsonObject::array();
    for (const QString& e : employees)
        list.push_back(JsonUtf8(e));
    return QByteArray::fromStdString(TJsonObject { { "employees", std::move(list) } }.dump());
}

// The claims of a reply, each read on its own; keep says which statuses
// are wanted.
TClaimTrans ClaimsOf(const THttpRequest& request, const THttpResponse& reply, const QString& step, const std::function<bool(int)>& keep,
    const QSet<QString>& employees, const QString& storage, bool forApproval, const std::function<void(const QString&)>& refuse)
{
    TClaimTrans out;
    // The pointer to the rows leads into this object, so the object has to live until the loop has
    // ended.
    const TJsonObject o = CloudReply::Required(request, reply.Body);
    const TJsonObject* rows = CloudReply::Array(o, "claimtrans", step);
    if (!rows)
        return out;
    // One claim per cloud key: the first taken, a repeat counted and named
    // after the download.
    QHash<int64_t, int> times;
    for (const TJsonObject& element : *rows) {
        // The try stands inside the loop so that a row that cannot be read costs only itself: it
        // is refused under its key and the next row is read. Exceptions of other types still end
        // the whole download.
        try {
            const TCloudRow r(element);
            TClaimTran c;
            c.Status = r.Int("status");
            // Unwanted statuses leave before the key is counted, so a claim listed once as wanted
            // and once as hidden is not reported as a repeat.
            if (!keep(c.Status))
                continue;
            c.AutoKey = r.Int64("autokey");
            if (++times[c.AutoKey] > 1)
                continue;
            c.PostDate = r.Utc("postdate");
            // A missing entry or transaction date leaves the variant null, which the PUT body
            // later expresses by omitting the member; the post date has no such optional form.
            if (const auto d = r.OptUtc("entrydate"))
                c.EntryDate = TVariant(*d);
            if (const auto d = r.OptUtc("transdate"))
                c.TransDate = TVariant(*d);
            c.Employee = r.Text("employee");
            CloudCheckEmployee(employees, c.Employee);
            c.PICode = ClaimVariant(r, "picode");
            c.Description = ClaimVariant(r, "description");
            c.Ref1 = ClaimVariant(r, "ref1");
            c.Ref2 = ClaimVariant(r, "ref2");
            c.Amount = r.Money("amount");
            c.Note = r.Base64("note");
            c.Attachments = r.Base64("attachments");
            // Links and the modification stamp are filled only for the approval download. The
            // other caller passes an empty storage address, so no link could be built from it.
            if (forApproval) {
                for (const QString& line : ClaimLines(c.Attachments))
                    c.AttachmentURLs << TNextCloud::GetDownloadURL(storage, line);
                if (const auto m = r.OptInt64("lastmodified"))
                    c.LastModified = TVariant(*m);
            }
            out.push_back(std::move(c));
        } catch (const ECloudRowError& e) {
            refuse(FormatResString(rc_CloudClaimRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
        }
    }
    // The totals are final only after the last row, so a key that came three times gives one
    // message saying 3 instead of two messages along the way.
    for (const TClaimTran& c : out)
        if (const int n = times.value(c.AutoKey); n > 1)
            refuse(FormatResString(rc_CloudClaimRepeated, { QString::number(c.AutoKey), c.Employee, TFormatFactory::MoneyText(c.Amount), QString::number(n) }));
    return out;
}

// The pending claims rows posted earlier for the cloud's claim keys: each
// row's employee and whether a pay run paid it.
struct TClaimEarlierRow {
    // Trimmed when read, so it can be compared directly with the trimmed employee codes of the
    // claims.
    QString Employee;
    // True when the join found a PT_TRANS row of type CL with the row's TransKey.
    bool Paid = false;
    // The amount stored in PT_CL, compared with the cloud's to notice a change made after payment.
    Currency Amount;
};
// A multimap because nothing here assumes that a cloud key occurs on one row only; callers walk
// the whole range of a key.
std::multimap<int64_t, TClaimEarlierRow> ClaimEarlierRows(const IDBConnectionPtr& connection, const std::vector<int64_t>& keys)
{
    std::multimap<int64_t, TClaimEarlierRow> rows;
    for (const auto& block : CloudRows::Blocks(keys)) {
        auto s = std::make_shared<TSQLSelectClause>();
        s->AddField(QStringLiteral("A.Cloud_AutoKey, A.Employee, B.AutoKey, A.Amount"));
        // The PIType test belongs to the join and not to the WHERE clause: there it would drop the
        // rows without a PT_TRANS partner, which are exactly the unpaid ones.
        s->AddFrom(std::make_shared<TSQLTextClause>(QStringLiteral("PT_CL A LEFT OUTER JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = 'CL'")));
        s->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("A.Cloud_AutoKey"), block));
        for (const IDSPtr ds = connection->Open(s); !ds->Eof(); ds->Next())
            rows.emplace(ds->Field(0)->AsInt64(), TClaimEarlierRow { ds->Field(1)->AsString().trimmed(), !ds->Field(2)->IsNull(), ds->Field(3)->AsCurrency() });
    }
    return rows;
}

} // namespace

QStringList TClaimTran::AttachmentsToStringArray() const { return ClaimLines(Attachments); }

std::vector<QByteArray> TJSONProvider_Claim::Get(const IDBConnectionPtr& connection, bool resync)
{
    // Raises the version of every row, a null counting as 0 and so becoming 1, which makes each
    // claim type look changed to a reader that compares versions.
    if (resync)
        connection->Execute(QStringLiteral("UPDATE PR_CL SET RowVer = COALESCE(RowVer, 0) + 1"));
    return CloudRows::All(connection, CloudRows::TWholeTable::ClaimTypes);
}

TCloud_ClaimTran_Post::TCloud_ClaimTran_Post(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

void TCloud_ClaimTran_Post::Sync(const IDBConnectionPtr& connection, bool resync) const
{
    CheckCancelled();
    // Key clearing, key assignment and the final delete share one transaction, committed only
    // after the cloud's reply has been worked through. The transaction therefore stays open during
    // the HTTP call.
    const IDBTransactionPtr tx = connection->StartTransaction();
    // With all cloud keys null, the selection below takes every paid row again and not just those
    // never sent.
    if (resync)
        connection->Execute(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey=NULL"));
    auto s = std::make_shared<TSQLSelectClause>();
    // Source_TransKey travels with each row because the reply returns it beside the new cloud key;
    // without it the key could not be matched to its PT_CL row.
    s->AddField(QStringLiteral("A.TransKey AS Source_TransKey, A.EntryDate, A.TransDate, A.PostDate, A.Employee, A.Project, A.Job, A.Task, "
                               "A.Code AS PICode, A.Description, A.Ref1, A.Ref2, A.Amount, A.Note, A.Cloud_AutoKey AS AutoKey, A.RowVer, 4 AS Status"));
    s->AddFrom(std::make_shared<TSQLTextClause>(QStringLiteral("PT_CL A LEFT OUTER JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = 'CL'")));
    // Two kinds of row are sent: paid rows that have no cloud key yet, and rows with a negative
    // RowVer whether paid or not, which are deleted at the end.
    s->SetWhere(std::make_shared<TSQLTextClause>(QStringLiteral("(A.Cloud_AutoKey IS NULL AND B.AutoKey IS NOT NULL) OR A.RowVer < 0")));
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<QByteArray> reports;
    for (const IDSPtr ds = connection->Open(s); !ds->Eof(); ds->Next())
        reports.push_back(QByteArray::fromStdString(convert.ConvertText(*ds)));
    // The allowance grows with the rows sent: 10 rows give 10 * 64 + 65536 = 66176 bytes. The
    // request goes out even when no row was selected.
    THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("claimtrans/packets"), qint64(reports.size()) * 64 + 64 * 1024);
    SetJsonBody(request, ClaimsBody(reports));
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    // The always-true condition serves only to keep the parsed reply in scope, since the rows
    // pointer refers into it.
    if (const TJsonObject o = CloudReply::Required(request, reply.Body); true)
        if (const TJsonObject* rows = CloudReply::Array(o, "claimtrans", QStringLiteral("claimtrans/packets"))) {
            const IDBStatementPtr key = connection->Prepare(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey = ? WHERE TransKey = ?"));
            for (const TJsonObject& element : *rows) {
                try {
                    const TCloudRow r(element);
                    // A reply row without a source key names no local row, so there is nothing to
                    // store its cloud key on.
                    if (!r.IsNull("source_transkey"))
                        key->Execute({ TVariant(r.Int64("autokey")), TVariant(r.Int64("source_transkey")) });
                } catch (const ECloudRowError& e) {
                    Refuse(FormatResString(rc_CloudClaimRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
                }
            }
        }
    // Comes after the reply has been checked and read, so that these rows have been reported
    // before their last local trace goes.
    connection->Execute(QStringLiteral("DELETE FROM PT_CL WHERE ROWVER<0"));
    tx->Commit();
}

TCloud_ClaimTran_Get::TCloud_ClaimTran_Get(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

void TCloud_ClaimTran_Get::Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, TClaimTrans& items) const
{
    // Cleared before anything can fail, so a caller that catches an error does not go on with
    // claims of an earlier period.
    items.clear();
    CheckCancelled();
    const QString resource = ClaimPeriod("claimtransbycompany", dateFrom, dateTo);
    THttpRequest request = NewCompanyEndPoint("GET", resource, kClaimReplyBytes);
    SetJsonBody(request, ClaimEmployeesBody({}));
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    CloudReply::Required(request, reply.Body);
    const IDSPtr profile = connection->Open(QStringLiteral("SELECT URL_Quarvel FROM V_SY_PROFILE"));
    // Without a profile row the storage address is empty and the download continues.
    const QString storage = profile->Eof() ? QString() : profile->Field(0)->AsString();
    // For approval, rejected claims are kept and those pending commit left out; the download by
    // employees does the reverse. Hidden claims appear in neither.
    items = ClaimsOf(
        request, reply, resource, [](int status) { return status != CloudClaim::Hidden && status != CloudClaim::PendingCommit; }, CloudEmployeeCodes(connection),
        storage, true, [this](const QString& m) { Refuse(m); });
}

TCloud_ClaimTran_Get_By_Employees::TCloud_ClaimTran_Get_By_Employees(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

void TCloud_ClaimTran_Get_By_Employees::Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, const QStringList& employees,
    TClaimTrans& items) const
{
    items.clear();
    const QString resource = ClaimPeriod("claimtransbycompany", dateFrom, dateTo);
    THttpRequest request = NewCompanyEndPoint("GET", resource, kClaimReplyBytes);
    SetJsonBody(request, ClaimEmployeesBody(employees));
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    // Asks for neither links nor modification stamps, so LastModified stays null on these claims.
    items = ClaimsOf(
        request, reply, resource, [](int status) { return status != CloudClaim::Rejected && status != CloudClaim::Hidden; }, CloudEmployeeCodes(connection),
        QString(), false, [this](const QString& m) { Refuse(m); });
}

TCloud_ClaimTran_Put::TCloud_ClaimTran_Put(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

QByteArray TCloud_ClaimTran_Put::Body(const TClaimTran& claim) const
{
    TJsonObject o;
    o["autokey"] = claim.AutoKey;
    o["companyid"] = FCompanyID;
    o["employee"] = JsonUtf8(claim.Employee);
    o["postdate"] = JsonUtf8(ClaimDay(claim.PostDate));
    // A null date is left out of the body altogether, while the text members below are sent as
    // explicit nulls.
    if (!claim.EntryDate.IsNull())
        o["entrydate"] = JsonUtf8(ClaimDay(claim.EntryDate.AsDateTime()));
    if (!claim.TransDate.IsNull())
        o["transdate"] = JsonUtf8(ClaimDay(claim.TransDate.AsDateTime()));
    o["picode"] = ClaimVariantJson(claim.PICode);
    o["description"] = ClaimVariantJson(claim.Description);
    o["ref1"] = ClaimVariantJson(claim.Ref1);
    o["ref2"] = ClaimVariantJson(claim.Ref2);
    // Sent as text, so the amount does not pass through a floating-point JSON number.
    o["amount"] = JsonUtf8(claim.Amount.ToString());
    o["status"] = claim.Status;
    o["rejectreason"] = ClaimVariantJson(claim.RejectReason);
    const QStringList lines = claim.AttachmentsToStringArray();
    // Without attachment lines the member is absent; an empty array is not sent.
    if (!lines.isEmpty()) {
        TJsonObject list = TJsonObject::array();
        for (const QString& l : lines)
            list.push_back(JsonUtf8(l));
        o["attachments"] = std::move(list);
    }
    // A claim whose stamp was never read sends 0.
    o["lastmodified"] = claim.LastModified.IsNull() ? TJsonObject(0) : TJsonObject(claim.LastModified.AsInt64());
    return QByteArray::fromStdString(o.dump());
}

// The outcome is kept on the claim as well as thrown: Error holds the message after a failure and
// is empty after an accepted PUT.
void TCloud_ClaimTran_Put::Sync(TClaimTran& claim, const QString& email) const
{
    try {
        THttpRequest request = NewBackendEndPoint("PUT", QStringLiteral("claimtrans"), { QStringLiteral("companyid"), QStringLiteral("username") },
            { QString::number(FCompanyID), email });
        SetJsonBody(request, Body(claim));
        const THttpResponse reply = Execute(request);
        CheckResponse(reply);
        claim.Error.clear();
        if (const auto o = CloudReply::Object(reply.Body)) {
            const TCloudRow r(*o);
            // The new stamp replaces the old one so that a second PUT of the same claim object
            // sends the current value. A reply without a stamp leaves the old one standing.
            if (const auto m = r.OptInt64("lastmodified"))
                claim.LastModified = TVariant(*m);
        }
    } catch (const Exception& e) {
        claim.Error = e.Message();
        throw;
    }
}

TCloud_ClaimTran_Put_Status_PendingCommit::TCloud_ClaimTran_Put_Status_PendingCommit(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

// No claim is listed: the cloud gets only the period and the employees, and its response is
// checked but not read.
void TCloud_ClaimTran_Put_Status_PendingCommit::Sync(TDateTime dateFrom, TDateTime dateTo, const QStringList& employees) const
{
    THttpRequest request = NewCompanyEndPoint("PUT", ClaimPeriod("pendingcommit", dateFrom, dateTo));
    SetJsonBody(request, ClaimEmployeesBody(employees));
    CheckResponse(Execute(request));
}

TCloud_ClaimTran_Post_From_Array::TCloud_ClaimTran_Post_From_Array(TCloudAddress address, int64_t companyID)
    : TCloud_Item(std::move(address), companyID, {})
{
}

// Meant for claims that Append has written, because the source key, project, job, task and pay
// code are those read back from the stored row.
TJsonObject TCloud_ClaimTran_Post_From_Array::Report(const TClaimTran& claim)
{
    const auto day = [](const TVariant& v) { return v.IsNull() ? TJsonObject(nullptr) : TJsonObject(JsonUtf8(ClaimDay(v.AsDateTime()))); };
    TJsonObject o;
    o["autokey"] = claim.AutoKey;
    o["source_transkey"] = claim.Source_TransKey.IsNull() ? TJsonObject(nullptr) : TJsonObject(claim.Source_TransKey.AsInt64());
    o["entrydate"] = day(claim.EntryDate);
    o["transdate"] = day(claim.TransDate);
    o["postdate"] = JsonUtf8(ClaimDay(claim.PostDate));
    o["employee"] = JsonUtf8(claim.Employee);
    o["project"] = ClaimVariantJson(claim.Project);
    o["job"] = ClaimVariantJson(claim.Job);
    o["task"] = ClaimVariantJson(claim.Task);
    o["picode"] = JsonUtf8(claim.PICode.AsString());
    o["description"] = ClaimVariantJson(claim.Description);
    o["ref1"] = ClaimVariantJson(claim.Ref1);
    o["ref2"] = ClaimVariantJson(claim.Ref2);
    o["amount"] = JsonUtf8(claim.Amount.ToString());
    // Fixed, whatever status the claim was downloaded with, since its row is in the database by
    // now.
    o["status"] = CloudClaim::Committed;
    // MIME form: lines of 76 characters.
    QByteArray note = claim.Note.toBase64();
    // The step is 78 because each inserted break adds two characters. A text of 200 characters is
    // broken at 76 and 154 and ends up 204 long; one of exactly 76 gets no break.
    for (qsizetype at = 76; at < note.size(); at += 78)
        note.insert(at, "\r\n");
    o["note"] = note.toStdString();
    return o;
}

// Tries all claims in one step first. If a user error stops a batch of several, it calls itself
// with one claim at a time, and a single claim that fails is refused. The answer holds only the
// claims written, as pointers into the caller's list.
std::vector<TClaimTran*> TCloud_ClaimTran_Post_From_Array::Append(const IDataSnapBrokerPtr& broker, const std::vector<TClaimTran*>& claims,
    const QSet<int64_t>& replace) const
{
    if (claims.empty())
        return {};
    const IDBConnectionPtr connection = TDataSnapConnections::Of(*broker);
    // Used as both ends of the binding's date range, so that Load brings in no ordinary claim and
    // the binding holds just the rows appended here; the count check after Save depends on that.
    const TDateTime latest = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    try {
        const IDBTransactionPtr step = connection->StartTransaction();
        // A claim's unpaid earlier row goes in the step that writes its
        // replacement: a claim refused keeps it.
        const IDBStatementPtr remove = connection->Prepare(QStringLiteral("DELETE FROM PT_CL WHERE Cloud_AutoKey = ?"));
        // The delete takes every row of the cloud key, so a key with even one paid row must not
        // reach this point. Sync ensures it by leaving such claims out of the chosen ones.
        for (const TClaimTran* c : claims)
            if (replace.contains(c->AutoKey))
                remove->Execute({ TVariant(c->AutoKey) });
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Trans.Claim.Pending.OPF"));
        TESSALY_ASSERT(binding != nullptr, "no package serves the pending claims");
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(latest));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(latest));
        binding->Load();
        IBOPtr last;
        for (TClaimTran* c : claims) {
            const auto row = IntfCast<IBO_Claim>(binding->Append());
            // All three dates start as the claim's post date; the cloud's own entry and
            // transaction dates are not carried over, and the claim later takes the row's dates.
            row->SetEntryDate(c->PostDate);
            row->SetPostDate(c->PostDate);
            row->SetTransDate(c->PostDate);
            row->SetEmployee(c->Employee);
            // Null members are not set at all, which leaves the new row whatever value it starts
            // with.
            if (!c->PICode.IsNull())
                row->SetPayrollCode(c->PICode.AsString());
            if (!c->Description.IsNull())
                row->SetDescription(c->Description.AsString());
            if (!c->Ref1.IsNull())
                row->SetRef1(c->Ref1.AsString());
            if (!c->Ref2.IsNull())
                row->SetRef2(c->Ref2.AsString());
            row->SetAmount(c->Amount);
            row->SetNote(QString::fromUtf8(c->Note));
            row->SetAttachments(TValueBlob::New(c->Attachments));
            last = row;
        }
        binding->Save();
        const auto cursor = IntfCast<IDataStoreController>(last);
        TESSALY_ASSERT(cursor->RecordCount() == int(claims.size()), "the pending-claim binding holds another number of claims than appended");
        // The same object as the cursor seen through another interface: moving the cursor changes
        // the row these getters read.
        const auto record = IntfCast<IBO_Claim>(last);
        size_t i = 0;
        // Claims and rows are paired by position, the first row with the first claim, so the rows
        // have to be walked in the order they were appended.
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            TClaimTran& c = *claims[i++];
            c.Source_TransKey = TVariant(record->GetTransKey());
            c.EntryDate = TVariant(record->GetEntryDate());
            c.TransDate = TVariant(record->GetTransDate());
            c.Project = TVariant(record->GetProject());
            c.Job = TVariant(record->GetJob());
            c.Task = TVariant(record->GetTask());
            c.PICode = TVariant(record->GetPayrollCode());
        }
        // The cloud key is not set through the binding, so it is written here by TransKey, inside
        // the same step. ClaimEarlierRows finds the row by this key on the next run.
        const IDBStatementPtr key = connection->Prepare(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey = ? WHERE TransKey = ?"));
        for (TClaimTran* c : claims)
            key->Execute({ TVariant(c->AutoKey), c->Source_TransKey });
        step->Commit();
        return claims;
    } catch (const EUserError& e) {
        // The step was not committed, so any keys read back belong to rows that do not exist and
        // must not be reported.
        for (TClaimTran* c : claims)
            c->Source_TransKey = TVariant();
        if (claims.size() == 1) {
            TClaimTran& c = *claims.front();
            c.Error = e.Message();
            Refuse(FormatResString(replace.contains(c.AutoKey) ? rc_CloudClaimRefusedEarlierKept : rc_CloudClaimRefused,
                { QString::number(c.AutoKey), e.Message() }));
            return {};
        }
    }
    // A claim was refused: each goes on its own, so that it is named and
    // the others still go in.
    std::vector<TClaimTran*> written;
    // Goes one level deep, as a call with one claim either returns or throws before it gets here.
    // With three claims of which the second is refused, the batch fails, three single steps follow
    // and two claims are returned.
    for (TClaimTran* c : claims)
        for (TClaimTran* w : Append(broker, { c }, replace))
            written.push_back(w);
    return written;
}

void TCloud_ClaimTran_Post_From_Array::Sync(const IDBConnectionPtr& connection, TClaimTrans& claims) const
{
    if (claims.empty())
        return;
    // One claim per cloud key, whoever listed it twice: the first stays,
    // the repeat is named.
    {
        QHash<int64_t, int> times;
        TClaimTrans once;
        // The first claim of each key is moved out, and only its repeats remain in the old list,
        // which is then replaced.
        for (TClaimTran& c : claims)
            if (++times[c.AutoKey] == 1)
                once.push_back(std::move(c));
        for (const TClaimTran& c : once)
            if (const int n = times.value(c.AutoKey); n > 1)
                Refuse(FormatResString(rc_CloudClaimRepeated, { QString::number(c.AutoKey), c.Employee, TFormatFactory::MoneyText(c.Amount), QString::number(n) }));
        claims = std::move(once);
    }
    std::vector<TClaimTran*> posted;
    {
        const IDBTransactionPtr tx = connection->StartTransaction();
        std::vector<int64_t> keys;
        for (const TClaimTran& c : claims)
            keys.push_back(c.AutoKey);
        // The claims' employees first, as every writer of their pay takes
        // them, and with them the employees of the claims' earlier rows: a
        // claim the cloud now gives another employee replaces his row.
        std::vector<TVariant> employees;
        for (const TClaimTran& c : claims)
            employees.emplace_back(c.Employee.trimmed());
        // This first read only tells whose rows to lock; its other values may be out of date by
        // the time the locks are held.
        for (const auto& [key, row] : ClaimEarlierRows(connection, keys))
            employees.emplace_back(row.Employee);
        TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), employees);
        // Read again under the locks, because a pay run could have paid a row, or another writer
        // changed it, between the first read and the lock. The decisions below use this result
        // alone.
        const auto earlier = ClaimEarlierRows(connection, keys);
        // The list now serves the restriction check, so employees that appear only in the second
        // read have to be in it as well.
        for (const auto& [key, row] : earlier)
            employees.emplace_back(row.Employee);
        // A claim of an employee outside the user's restriction, or one whose
        // earlier row is such an employee's, is refused before that row is
        // replaced: nothing of his is written.
        const IDataSnapBrokerPtr broker = CloudBroker(connection, FBroker);
        const QStringList outside = TDSPLocks::EmployeesOutside(connection, broker->GetSession().get(), employees);
        QSet<int64_t> refused;
        for (TClaimTran& c : claims) {
            QString beyond = outside.contains(c.Employee.trimmed()) ? c.Employee.trimmed() : QString();
            const auto [first, last] = earlier.equal_range(c.AutoKey);
            // The claim's own employee is tested first; the earlier rows are searched only while
            // nobody outside has been found, so the message names one employee.
            for (auto it = first; it != last && beyond.isEmpty(); ++it)
                if (outside.contains(it->second.Employee))
                    beyond = it->second.Employee;
            if (beyond.isEmpty())
                continue;
            c.Error = FormatResString(rc_EmployeeOutsideRestriction, { beyond });
            Refuse(FormatResString(rc_CloudClaimRefused, { QString::number(c.AutoKey), c.Error }));
            refused.insert(c.AutoKey);
        }
        QSet<int64_t> replace, paid;
        // A key with both a paid and an unpaid row lands in both sets. Paid wins, because the
        // choice below leaves out every key in that set.
        for (const auto& [key, row] : earlier)
            if (!refused.contains(key))
                (row.Paid ? paid : replace).insert(key);
        // A claim a run paid is not posted again; an amount the cloud changed
        // since is said, with what was paid, so that nobody takes it as paid.
        std::vector<std::pair<const TClaimTran*, Currency>> changed;
        QStringList codes;
        for (const TClaimTran& c : claims) {
            const auto [first, last] = earlier.equal_range(c.AutoKey);
            // Only paid rows are compared, and the first that differs ends the search, so a claim
            // gives at most one message. Paid 50.00 and now 80.00 is reported with both amounts;
            // an equal amount passes silently.
            for (auto it = first; it != last && paid.contains(c.AutoKey); ++it)
                if (it->second.Paid && it->second.Amount != c.Amount) {
                    changed.emplace_back(&c, it->second.Amount);
                    codes << c.Employee.trimmed();
                    break;
                }
        }
        // Names are needed only for these messages, so nothing is read when no paid amount
        // changed.
        const std::map<QString, TCloudEmployee> names = changed.empty() ? std::map<QString, TCloudEmployee>() : ReadCloudEmployees(*broker, codes);
        for (const auto& [c, amount] : changed) {
            const QString code = c->Employee.trimmed();
            const auto named = names.find(code);
            const QString name = named == names.end() ? QString() : named->second.Name.trimmed();
            // The code stands alone when the name is empty or merely repeats it.
            const QString who = name.isEmpty() || name == code ? code : code + u' ' + name;
            Refuse(FormatResString(rc_CloudClaimPaidChanged,
                { QString::number(c->AutoKey), who, TFormatFactory::MoneyText(amount), TFormatFactory::MoneyText(c->Amount) }));
        }
        // These pointers lead into the caller's list and are used until the report is built, so
        // the list must not grow or shrink from here on.
        std::vector<TClaimTran*> chosen;
        for (TClaimTran& c : claims)
            if (!paid.contains(c.AutoKey) && !refused.contains(c.AutoKey))
                chosen.push_back(&c);
        posted = Append(broker, chosen, replace);
        // Committed before the cloud is told. If the report then fails, the rows stay with their
        // cloud keys, and a later run given the same claims replaces the unpaid ones instead of
        // adding them twice.
        tx->Commit();
    }
    if (posted.empty())
        return;
    std::vector<QByteArray> reports;
    for (const TClaimTran* c : posted)
        reports.push_back(QByteArray::fromStdString(Report(*c).dump()));
    THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("claimtrans/packets"), qint64(reports.size()) * 64 + 64 * 1024);
    SetJsonBody(request, ClaimsBody(reports));
    // The reply's rows are not read: these claims came with their cloud keys, so there is none to
    // store.
    CheckResponse(Execute(request));
}
