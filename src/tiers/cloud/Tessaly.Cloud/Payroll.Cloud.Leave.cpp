/*
 * Moves leave applications between the cloud service and payroll's leave register, LV_APP. The
 * download turns the service's rows into TLeaveApp objects, whose hash later tells whether a
 * decision changed them. The upload's S01_Sync writes approved applications into the register,
 * sends changed decisions together with the register's keyless rows, and reports what was taken;
 * S02_Sync restores and reports applications the service already counts as taken. Both rely on
 * AppendLeaveApp, which matches applications to existing rows before WriteLeaveApps adds new ones.
 * The cloud key in LV_APP.Cloud_AutoKey ties the two sides together, so it is written in the same
 * transaction as the row.
 */
#include "Payroll.Cloud.Leave.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include "BO.Binding.h"
#include "DataSnap.Locks.h"
#include "DataSnap.Session.h"
#include "Exact.h"
#include "Leave.BO.Intf.h"
#include "Net.CloudDrive.h"
#include "Options.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Questions.h"
#include "Payroll.Cloud.Reply.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.ResStr.Common.h"
#include "SQL.Clauses.h"

namespace {

// The whole leave history of a company may come back.
constexpr qint64 kLeaveReplyBytes = 64 * 1024 * 1024;

// Takes both line endings and drops empty lines, so "a\r\n\r\nb\n" gives "a" and "b" and a
// trailing line break adds no blank attachment.
QStringList LeaveLines(const QByteArray& utf8)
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

QString LeaveTimeText(TDateTime at)
{
    return at.ToDateTime().time().toString(QStringLiteral("hh:mmap"));
}

TDateTime LeaveLatest() { return TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999); }

// The aliases match the members ToJson writes, letter case aside, so that the register's rows and
// the applications can travel in one packet. Each row read here carries status 4.
ISQLClausePtr LeaveLocalSelect(const ISQLClausePtr& where)
{
    auto s = std::make_shared<TSQLSelectClause>();
    s->AddField(QStringLiteral("DocKey AS Source_DocKey, Code AS Employee, LeaveDate, PostDate, Description, LeaveType, LeaveDay, Attachments, "
                               "Cloud_AutoKey AS AutoKey, 4 AS Status"));
    s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_APP")));
    s->SetWhere(where);
    return s;
}

// Joins the half-open range from..to of texts that are already JSON, without parsing them again:
// from 0 to 2 gives the elements 0 and 1. An empty range gives an empty array.
QByteArray LeaveBody(const std::vector<QByteArray>& texts, size_t from, size_t to)
{
    QByteArray body = "{\"leaveapps\":[";
    for (size_t i = from; i < to; ++i) {
        if (i > from)
            body += ',';
        body += texts[i];
    }
    return body + "]}";
}

} // namespace



// The blanks at 4 and 5 keep "Requested" at index 6; taking them out would shift it.
const char* const c_Leave_Status_Desc[7] = { "Pending", "Approved", "Rejected", "Cancelled", "", "", "Requested" };

// Members are initialised in the order the class declares them, not in the order written here.
// FAttachmentCount therefore has to be declared before FAttachmentURLs, or it would count a list
// already moved away.
Cloud::TLeaveApp::TLeaveApp(QByteArray attachments, QStringList attachmentURL, int64_t cloudAutoKey, int64_t docKey, QString code, TDateTime leaveDate,
    std::optional<TDateTime> leaveFrom, std::optional<TDateTime> leaveTo, TDateTime postDate, QString description, QString leaveType,
    TBcd leaveDay, QString rejectReason, int status)
    : FAttachmentCount(int(attachmentURL.size()))
    , FAttachments(std::move(attachments))
    , FAttachmentURLs(std::move(attachmentURL))
    , FCloud_AutoKey(cloudAutoKey)
    , FCode(std::move(code))
    , FDescription(std::move(description))
    , FDocKey(docKey)
    , FLeaveDate(leaveDate)
    , FPostDate(postDate)
    , FLeaveDay(leaveDay)
    , FLeaveFrom(leaveFrom)
    , FLeaveTo(leaveTo)
    , FLeaveType(std::move(leaveType))
    , FoStatus(status)
    , FRejectReason(std::move(rejectReason))
    , FStatus(status)
{
    // Taken in the body, once every field is set, because the hash reads the fields themselves. It
    // is the baseline Modified compares with.
    FHash = GetHashString(FRejectReason);
}

// The hash covers only the fields joined here. The leave's from and to times and its attachments
// are not among them, so a change to those alone does not make the application count as modified.
QString Cloud::TLeaveApp::GetHashString(const QString& rejectReason) const
{
    const QStringList parts { QString::number(FCloud_AutoKey), QString::number(FDocKey), FCode, CloudReply::UtcText(FLeaveDate),
        CloudReply::UtcText(FPostDate), FDescription, FLeaveType, FLeaveDay.ToString(true), rejectReason, QString::number(FStatus) };
    return QString::fromLatin1(QCryptographicHash::hash(parts.join(u',').toUtf8(), QCryptographicHash::Md5).toHex());
}

// Moves the baseline to the given reason: Modified then answers true as long as FRejectReason
// differs from it. The other fields enter with their present values, so a status changed before
// this call becomes part of the baseline and no longer counts as a change.
void Cloud::TLeaveApp::SetoRejectReason(const QString& value)
{
    FoRejectReason = value;
    FHash = GetHashString(value);
}

bool Cloud::TLeaveApp::Modified() const { return GetHashString(FRejectReason) != FHash; }

QStringList Cloud::TLeaveApp::AttachmentsToStringArray() const { return LeaveLines(FAttachments); }

TCloud_LeaveApp_Download::TCloud_LeaveApp_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

// Empties items first, so a failed request leaves no applications of an earlier call behind. A
// single row that cannot be read is refused and the loop goes on; any other error ends the
// download.
void TCloud_LeaveApp_Download::Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TLeaveApps& items) const
{
    items.clear();
    CheckCancelled();
    const int bias = CloudRows::TimeZoneBias(connection);
    QHash<QString, TBcd> hoursPerDay;
    // Only employees with positive daily hours get in, because the value is a divisor below. For
    // the others the service's own day count stands.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT A.Code, B.WorkingHourPerDay FROM HR_EMP A INNER JOIN PR_CONTRIB B ON A.Contrib = B.Code"));
         !ds->Eof(); ds->Next())
        if (!ds->Field(1)->IsNull() && ds->Field(1)->AsBcd().Sign() > 0)
            hoursPerDay.insert(ds->Field(0)->AsString(), ds->Field(1)->AsBcd());
    // Used when the column is not found among the field definitions; otherwise the day count is
    // cut to the precision and scale LV_APP.LeaveDay really has.
    int precision = 18, scale = 8;
    for (const TFieldDef& d : connection->GetFieldDefs(QStringLiteral("LV_APP")))
        if (d.Name.compare(QStringLiteral("LeaveDay"), Qt::CaseInsensitive) == 0) {
            precision = d.Precision;
            scale = d.Scale;
        }
    const TProcessor_Bcd_RoundTruncate cut(precision, scale);

    const QString resource = QStringLiteral("leaveapps/leavebycompany?datefrom=%1").arg(dateFrom.ToDate().toString(QStringLiteral("yyyy-MM-dd")));
    const THttpRequest request = NewCompanyEndPoint("GET", resource, kLeaveReplyBytes);
    const THttpResponse reply = Execute(request);
    CheckResponse(reply);
    // A wrong answer is refused, never read as "no applications".
    const TJsonObject o = CloudReply::Required(request, reply.Body);
    const IDSPtr profile = connection->Open(QStringLiteral("SELECT URL_Quarvel FROM V_SY_PROFILE"));
    const QString storage = profile->Eof() ? QString() : profile->Field(0)->AsString();
    const QSet<QString> employees = CloudEmployeeCodes(connection);
    const TJsonObject* rows = CloudReply::Array(o, "leaveapps", resource);
    if (!rows)
        return;
    QSet<int64_t> seen;
    for (const TJsonObject& element : *rows) {
        try {
            const TCloudRow r(element);
            const int status = r.Int("status");
            if (status == CloudLeave::Cancelled)
                continue;
            const int64_t key = r.Int64("autokey");
            // An application the service sends twice is one application.
            if (seen.contains(key))
                continue;
            // Marked before the rest of the row is read, so a second copy of a row that is then
            // refused is skipped as well and the key is named once.
            seen.insert(key);
            const QString code = r.Text("employee");
            CloudCheckEmployee(employees, code);
            TBcd leaveDay = r.Decimal("leaveday");
            std::optional<TDateTime> from = r.OptUtc("leavefrom"), to = r.OptUtc("leaveto");
            const std::optional<int64_t> sign = r.OptInt64("sign");
            if (from && to) {
                // Hourly leave: the times become local; the day count comes
                // from the employee's working hours when he has them.
                from = TDateTime::FromMs(from->Ms() + int64_t(bias) * 60000);
                to = TDateTime::FromMs(to->Ms() + int64_t(bias) * 60000);
                const auto hours = hoursPerDay.constFind(code);
                if (hours != hoursPerDay.cend()) {
                    // Exact arithmetic, cut once at the end: 09:00 to 13:00 is 14,400,000 ms,
                    // divided by 3,600,000 gives 4 hours, and by 8 working hours a day gives 0.5
                    // day. A sign of -1 turns it into -0.5.
                    Exact days = Exact(to->Ms() - from->Ms()) / Exact(int64_t(3600000)) / Exact(*hours);
                    if (sign)
                        days = days * Exact(*sign);
                    // Truncates toward zero, so the stored count never exceeds the time really
                    // taken: 1 hour of a 7-hour day at scale 4 becomes 0.1428.
                    leaveDay = cut.Process(TBcd::FromExact(days, scale, TRoundingMode::TowardZero));
                }
            }
            const QByteArray attachments = r.Base64("attachments");
            QStringList links;
            for (const QString& line : LeaveLines(attachments))
                links << TNextCloud::GetDownloadURL(storage, line);
            items.push_back(std::make_shared<Cloud::TLeaveApp>(attachments, links, key, r.LooseInt64("source_dockey"), code, r.Utc("leavedate"), from, to,
                r.Utc("postdate"), r.OptText("description"), r.Text("leavetype"), leaveDay, QString(), status));
        } catch (const ECloudRowError& e) {
            // The key is read leniently from the raw element, since the key itself may be what
            // could not be read.
            Refuse(FormatResString(rc_CloudLeaveAppRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
        }
    }
}

TCloud_LeaveApp_Upload::TCloud_LeaveApp_Upload(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

// The two optional members are left out altogether when not given, not sent as null. S01_Sync uses
// this to report an application first without and later with its register row.
TJsonObject TCloud_LeaveApp_Upload::ToJson(const Cloud::TLeaveApp& app, int status, std::optional<int64_t> sourceDocKey, std::optional<QString> logDescription)
{
    TJsonObject o;
    o["autokey"] = app.Cloud_AutoKey();
    if (sourceDocKey)
        o["source_dockey"] = *sourceDocKey;
    o["employee"] = JsonUtf8(app.Code());
    o["leavedate"] = JsonUtf8(CloudReply::UtcText(app.LeaveDate()));
    o["postdate"] = JsonUtf8(CloudReply::UtcText(app.PostDate()));
    o["description"] = JsonUtf8(app.Description());
    o["leavetype"] = JsonUtf8(app.LeaveType());
    o["leaveday"] = JsonUtf8(app.LeaveDay().ToString(true));
    if (logDescription)
        o["logdescription"] = JsonUtf8(*logDescription);
    o["status"] = status;
    // Attachments go out as an array of lines, although the download receives them as one base64
    // text.
    TJsonObject lines = TJsonObject::array();
    for (const QString& line : app.AttachmentsToStringArray())
        lines.push_back(JsonUtf8(line));
    o["attachments"] = std::move(lines);
    return o;
}

QString TCloud_LeaveApp_Upload::DescriptionOf(const Cloud::TLeaveApp& app)
{
    if (!app.LeaveTo() || !app.LeaveFrom())
        return app.Description();
    // Whole minutes, any remainder dropped: 09:00 to 11:30 is 9,000,000 ms and gives 150.
    const int64_t minutes = (app.LeaveTo()->Ms() - app.LeaveFrom()->Ms()) / 60000;
    return QStringLiteral("%1 by %2 min (%3 - %4)").arg(app.Description()).arg(minutes).arg(LeaveTimeText(*app.LeaveFrom()), LeaveTimeText(*app.LeaveTo()));
}

// Finds each application's row in three passes, from the surest evidence to the weakest: by cloud
// key, by DocKey, then by employee, day and leave type. Only what none of them settles is written
// anew. The caller holds the transaction, as the passes already update keys. Returns the
// applications that now have a row, with their DocKey set; those set aside are named in
// Refusals().
TLeaveApps TCloud_LeaveApp_Upload::AppendLeaveApp(const IDBConnectionPtr& connection, const TLeaveApps& apps) const
{
    if (apps.empty())
        return {};
    // An application LV_APP already holds under its cloud key (a run that
    // stopped before the service heard of it) is taken as it stands, never
    // written again.
    std::vector<int64_t> keys;
    for (const TLeaveAppPtr& app : apps)
        keys.push_back(app->Cloud_AutoKey());
    // Cloud key to DocKey of every application known to have a row. Each pass adds to it, and
    // later passes skip what it holds.
    QHash<int64_t, int64_t> held;
    for (const auto& block : CloudRows::Blocks(keys)) {
        auto s = std::make_shared<TSQLSelectClause>();
        s->AddField(QStringLiteral("Cloud_AutoKey, DocKey"));
        s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_APP")));
        s->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Cloud_AutoKey"), block));
        for (const IDSPtr ds = connection->Open(s); !ds->Eof(); ds->Next())
            held.insert(ds->Field(0)->AsInt64(), ds->Field(1)->AsInt64());
    }
    // An application whose row an earlier run wrote, and whose key a resync
    // then cleared, knows its row (its DocKey, kept by the run or sent back
    // by the service): that row of its employee and date, under no other
    // key, is the application's and gets its key back. The leave rules
    // would refuse a whole day written again, but take a second half day.
    std::vector<int64_t> rowKeys;
    for (const TLeaveAppPtr& app : apps)
        if (!held.contains(app->Cloud_AutoKey()) && app->DocKey() > 0)
            rowKeys.push_back(app->DocKey());
    // What the second pass needs to prove that a row belongs to an application; a CloudKey of 0
    // stands for NULL.
    struct TLeaveRowOf {
        QString Code;
        QDate Date;
        int64_t CloudKey = 0;
    };
    QHash<int64_t, TLeaveRowOf> rows;
    for (const auto& block : CloudRows::Blocks(rowKeys)) {
        auto s = std::make_shared<TSQLSelectClause>();
        s->AddField(QStringLiteral("DocKey, Code, LeaveDate, Cloud_AutoKey"));
        s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_APP")));
        s->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("DocKey"), block));
        for (const IDSPtr ds = connection->Open(s); !ds->Eof(); ds->Next())
            rows.insert(ds->Field(0)->AsInt64(),
                { ds->Field(1)->AsString().trimmed(), ds->Field(2)->AsDateTime().ToDate(), ds->Field(3)->IsNull() ? 0 : ds->Field(3)->AsInt64() });
    }
    // A row of an employee outside the user's restriction is not his to
    // touch: the application goes the binding's way, which names it.
    std::vector<TVariant> codes;
    for (const TLeaveRowOf& row : rows)
        codes.emplace_back(row.Code);
    for (const TLeaveAppPtr& app : apps)
        if (!held.contains(app->Cloud_AutoKey()))
            codes.emplace_back(app->Code().trimmed());
    // Asks about the employees of the rows and of the applications in one call, because a row
    // found by DocKey may belong to someone other than the application names.
    const QStringList outside = codes.empty() ? QStringList() : TDSPLocks::EmployeesOutside(connection, CloudBroker(connection, FBroker)->GetSession().get(), codes);
    const IDBStatementPtr relink = connection->Prepare(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = ? WHERE DocKey = ?"));
    for (const TLeaveAppPtr& app : apps) {
        // All conditions must hold before a row is relinked. With key 71 and DocKey 12, row 12
        // gets the key only if it has the same employee and date and its own key is empty or
        // already 71; a DocKey alone could point to a row since used for other leave.
        const auto row = rows.constFind(app->DocKey());
        if (held.contains(app->Cloud_AutoKey()) || row == rows.constEnd() || row->Code != app->Code().trimmed() || outside.contains(row->Code)
            || row->Date != app->LeaveDate().ToDate() || (row->CloudKey != 0 && row->CloudKey != app->Cloud_AutoKey()))
            continue;
        relink->Execute({ TVariant(app->Cloud_AutoKey()), TVariant(app->DocKey()) });
        held.insert(app->Cloud_AutoKey(), app->DocKey());
    }
    // One application per employee, day and leave type from the service,
    // whatever key it arrives with. The register's row of that leave without
    // a key (a resync took it, and the report that the application was taken
    // never reached the service) is the application's and gets its key; a
    // row under another key, or an application of this run for the same
    // leave, means this one repeats it: set aside by name, never a second
    // half day beside the first.
    const IDBStatementPtr sameLeave = connection->Prepare(QStringLiteral(
        "SELECT DocKey, Cloud_AutoKey FROM LV_APP WHERE Code = ? AND LeaveDate = ? AND LeaveType = ? AND LeaveDay <> 0 ORDER BY DocKey"));
    QHash<QString, int64_t> leaveOf; // employee, day and type: the key taken for it
    QHash<int64_t, int64_t> repeats;  // an application set aside: the key it repeats
    for (const TLeaveAppPtr& app : apps) {
        const int64_t key = app->Cloud_AutoKey();
        const QString code = app->Code().trimmed();
        if (held.contains(key) || repeats.contains(key) || outside.contains(code))
            continue;
        const QDate day = app->LeaveDate().ToDate();
        const QString leave = code + u'|' + day.toString(Qt::ISODate) + u'|' + app->LeaveType().trimmed();
        // The same leave met again in this run. Under another key it is a repeat; under the same
        // key it is merely a second copy, which the "once" set drops further down.
        if (const auto taken = leaveOf.constFind(leave); taken != leaveOf.constEnd()) {
            if (*taken != key)
                repeats.insert(key, *taken);
            continue;
        }
        // Notes the first row without a key and the first key found on another row. The free row
        // wins: with row 5 under key 90 and row 8 without a key, the application takes row 8. With
        // row 5 alone it is set aside as repeating 90.
        int64_t free = 0, other = 0;
        for (IDSPtr ds = sameLeave->Open({ TVariant(code), TVariant(TDateTime::FromDate(day)), TVariant(app->LeaveType().trimmed()) }); !ds->Eof(); ds->Next())
            if (ds->Field(1)->IsNull())
                free = free ? free : ds->Field(0)->AsInt64();
            else
                other = other ? other : ds->Field(1)->AsInt64();
        if (free) {
            relink->Execute({ TVariant(key), TVariant(free) });
            held.insert(key, free);
        } else if (other) {
            repeats.insert(key, other);
            continue;
        }
        leaveOf.insert(leave, key);
    }
    // Stops at the first application with the key, so one sent twice is still named once.
    for (auto it = repeats.constBegin(); it != repeats.constEnd(); ++it)
        for (const TLeaveAppPtr& app : apps)
            if (app->Cloud_AutoKey() == it.key()) {
                Refuse(FormatResString(rc_CloudLeaveAppSetAside, { QString::number(it.key()), app->Code().trimmed(), app->LeaveDate().ToDate().toString(TDisplayFormat::Date()),
                                                                      FormatResString(rc_CloudLeaveAppRepeats, { app->LeaveType().trimmed(), QString::number(it.value()) }) }));
                break;
            }
    TLeaveApps written, fresh;
    QSet<int64_t> once;
    for (const TLeaveAppPtr& app : apps) {
        if (held.contains(app->Cloud_AutoKey())) {
            // Replaces the DocKey the service sent with that of the row actually found, since the
            // report to the service carries it.
            app->SetDocKey(held.value(app->Cloud_AutoKey()));
            written.push_back(app);
        } else if (!once.contains(app->Cloud_AutoKey()) && !repeats.contains(app->Cloud_AutoKey())) {
            once.insert(app->Cloud_AutoKey());
            fresh.push_back(app);
        }
    }
    for (const TLeaveAppPtr& app : WriteLeaveApps(connection, fresh))
        written.push_back(app);
    return written;
}

// Tries the whole batch in one step and, if anything raises, calls itself for each application
// singly. With five applications of which one is refused, the batch fails, five single attempts
// follow and four are written. The recursion ends there, because a single failure is refused and
// returns nothing.
TLeaveApps TCloud_LeaveApp_Upload::WriteLeaveApps(const IDBConnectionPtr& connection, const TLeaveApps& apps) const
{
    if (apps.empty())
        return {};
    const IDataSnapBrokerPtr broker = CloudBroker(connection, FBroker);
    // What the leave rules ask about an application is answered by the
    // exchange's own rule: the application is set aside with the question.
    const TQuestionsThreadOverride questions(std::make_shared<TCloudQuestions>());
    try {
        const IDBTransactionPtr step = connection->StartTransaction();
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("LV.LeaveApp.Batch.OPF"));
        TESSALY_ASSERT(binding != nullptr, "no package serves the batch leave applications");
        // Both ends of the range are the latest moment, so that Load brings in no existing
        // applications; the record count checked after Save relies on the binding holding only the
        // appended ones.
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(LeaveLatest()));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(LeaveLatest()));
        binding->Load();
        IBOPtr last;
        for (const TLeaveAppPtr& app : apps) {
            const auto row = IntfCast<IBO_LV_App_Batch>(binding->Append());
            row->SetCode(app->Code());
            row->SetLeaveDate(app->LeaveDate());
            row->SetPostDate(app->PostDate());
            row->SetLeaveType(app->LeaveType());
            row->SetDescription(DescriptionOf(*app));
            row->SetLeaveDay(app->LeaveDay());
            row->SetAttachments(app->Attachments());
            last = row;
        }
        binding->Save();
        // The row appended last doubles as the cursor over the whole batch: First and Next move
        // it, and "record", the same object, then reads the row it stands on.
        const auto cursor = IntfCast<IDataStoreController>(last);
        TESSALY_ASSERT(cursor->RecordCount() == int(apps.size()), "the batch leave binding holds another number of applications than appended");
        const auto record = IntfCast<IBO_LV_App_Batch>(last);
        size_t i = 0;
        // DocKeys are matched by position, so the cursor has to walk the rows in the order they
        // were appended. The assertion above checks only their number.
        for (cursor->First(); !cursor->Eof(); cursor->Next())
            apps[i++]->SetDocKey(record->GetDocKey());
        // The binding is not given the cloud key, so it is set by DocKey after Save. Being in the
        // same step, a row is not committed without the key that a later run recognises it by.
        const IDBStatementPtr key = connection->Prepare(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = ? WHERE DocKey = ?"));
        for (const TLeaveAppPtr& app : apps)
            key->Execute({ TVariant(app->Cloud_AutoKey()), TVariant(app->DocKey()) });
        step->Commit();
        return apps;
    } catch (const Exception& e) {
        // A refusal, a question no one answers, a rule's silent abort:
        // this application (or one of these) is not taken.
        for (const TLeaveAppPtr& app : apps)
            app->SetDocKey(0);
        if (apps.size() == 1) {
            const Cloud::TLeaveApp& a = *apps.front();
            Refuse(FormatResString(rc_CloudLeaveAppSetAside,
                { QString::number(a.Cloud_AutoKey()), a.Code(), a.LeaveDate().ToDate().toString(TDisplayFormat::Date()), e.Message() }));
            return {};
        }
    }
    // Some application was refused: each goes on its own, so that the
    // refused one is named and the others still go in.
    TLeaveApps written;
    for (const TLeaveAppPtr& app : apps)
        for (const TLeaveAppPtr& w : WriteLeaveApps(connection, { app }))
            written.push_back(w);
    return written;
}

// Sends the texts in batches and collects the pairs of cloud key and DocKey the service answers.
// Nothing is written here; the caller stores the pairs. A failing batch raises, and the pairs of
// the earlier batches are then not returned.
std::vector<std::pair<int64_t, int64_t>> TCloud_LeaveApp_Upload::PostPackets(const std::vector<QByteArray>& texts) const
{
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (size_t from = 0; from < texts.size(); from += CloudLeave::PacketBatch) {
        const size_t to = std::min(texts.size(), from + size_t(CloudLeave::PacketBatch));
        // The reply limit grows with the batch: 64 bytes a row plus 64 KB, so 100 rows allow 6,400
        // + 65,536 = 71,936 bytes.
        THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("leaveapps/packets"), qint64(to - from) * 64 + 64 * 1024);
        SetJsonBody(request, LeaveBody(texts, from, to));
        const THttpResponse reply = Execute(request);
        CheckResponse(reply);
        const TJsonObject o = CloudReply::Required(request, reply.Body);
        if (const TJsonObject* rows = CloudReply::Array(o, "leaveapps", QStringLiteral("leaveapps/packets")))
            for (const TJsonObject& element : *rows) {
                try {
                    const TCloudRow r(element);
                    // Only an answer that names a register row can be stored; for applications
                    // sent without a DocKey there is nothing to learn.
                    if (!r.IsNull("source_dockey"))
                        pairs.emplace_back(r.Int64("autokey"), r.Int64("source_dockey"));
                } catch (const ECloudRowError& e) {
                    Refuse(FormatResString(rc_CloudLeaveAppRefused, { TCloudRow::KeyText(element, "autokey"), e.Message() }));
                }
            }
    }
    return pairs;
}

// Reads by the condition when one is given and ignores the keys then; otherwise it reads by the
// cloud keys, block by block. An empty condition with no keys reads nothing.
std::vector<QByteArray> TCloud_LeaveApp_Upload::LocalRows(const IDBConnectionPtr& connection, const QString& where, const std::vector<int64_t>& keys) const
{
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<QByteArray> out;
    const auto read = [&](const ISQLClausePtr& clause) {
        for (const IDSPtr ds = connection->Open(LeaveLocalSelect(clause)); !ds->Eof(); ds->Next())
            out.push_back(QByteArray::fromStdString(convert.ConvertText(*ds)));
    };
    if (!where.isEmpty())
        read(std::make_shared<TSQLTextClause>(where));
    else
        for (const auto& block : CloudRows::Blocks(keys))
            read(std::make_shared<TSQLINPredicate>(QStringLiteral("Cloud_AutoKey"), block));
    return out;
}

// Register and service are changed in a fixed order: forget the keys on a resync, write the
// approved applications, send the packets, store the keys answered, commit, and only then report
// the DocKeys. An error before the commit leaves the final report unsent.
void TCloud_LeaveApp_Upload::S01_Sync(const IDBConnectionPtr& connection, bool resync, const TLeaveApps& leaveApps) const
{
    CheckCancelled();
    if (resync) {
        // The keys are forgotten only once the service forgot its side.
        const IDBTransactionPtr tx = connection->StartTransaction();
        connection->Execute(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey=NULL"));
        CheckResponse(Execute(NewCompanyEndPoint("DELETE", QStringLiteral("leaveapps/committedleave"))));
        tx->Commit();
    }
    TLeaveApps toPayroll;
    std::vector<QByteArray> outgoing;
    // An approved application goes to payroll whether modified or not, while any other status is
    // sent only when its hash shows a change.
    for (const TLeaveAppPtr& app : leaveApps) {
        if (app->Status() == CloudLeave::Approved)
            toPayroll.push_back(app);
        else if (app->Modified())
            outgoing.push_back(QByteArray::fromStdString(ToJson(*app, app->Status(), std::nullopt, app->RejectReason()).dump()));
    }
    TLeaveApps written;
    {
        const IDBTransactionPtr tx = connection->StartTransaction();
        // The approved ones first: a row of theirs a resync left without its
        // key gets it back, and is not sent as the register's own.
        written = AppendLeaveApp(connection, toPayroll);
        for (QByteArray& row : LocalRows(connection, QStringLiteral("Cloud_AutoKey IS NULL"), {}))
            outgoing.push_back(std::move(row));
        // Sent without a DocKey, because the rows are not committed yet and the service must not
        // learn of a row that may still vanish.
        for (const TLeaveAppPtr& app : written)
            outgoing.push_back(QByteArray::fromStdString(ToJson(*app, CloudLeave::Taken).dump()));
        const IDBStatementPtr key = connection->Prepare(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = ? WHERE DocKey = ?"));
        for (const auto& [cloudKey, docKey] : PostPackets(outgoing))
            key->Execute({ TVariant(cloudKey), TVariant(docKey) });
        // Comes after the packets, so a zero-day row without a key has been sent once before it is
        // removed.
        connection->Execute(QStringLiteral("DELETE FROM LV_APP WHERE LeaveDay=0"));
        tx->Commit();
    }
    if (written.empty())
        return;
    // The second report, now with the DocKeys of committed rows. If it fails, the rows stay in
    // LV_APP under their cloud keys, and AppendLeaveApp finds them there when the applications
    // come again.
    std::vector<QByteArray> taken;
    for (const TLeaveAppPtr& app : written)
        taken.push_back(QByteArray::fromStdString(ToJson(*app, CloudLeave::Taken, app->DocKey()).dump()));
    THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("leaveapps/packets"), qint64(taken.size()) * 64 + 64 * 1024);
    SetJsonBody(request, LeaveBody(taken, 0, taken.size()));
    CheckResponse(Execute(request));
}

// Takes the applications with status Taken out of the caller's list, which keeps the rest in their
// order. Those missing from LV_APP are added again, then the register's rows of all of them are
// sent.
void TCloud_LeaveApp_Upload::S02_Sync(const IDBConnectionPtr& connection, TLeaveApps& leaveApps) const
{
    CheckCancelled();
    TLeaveApps taken, rest;
    for (TLeaveAppPtr& app : leaveApps)
        (app->Status() == CloudLeave::Taken ? taken : rest).push_back(std::move(app));
    // The pointers were moved out above, so the list has to be replaced before anyone reads it
    // again, also when nothing was taken.
    leaveApps = std::move(rest);
    if (taken.empty())
        return;
    std::vector<int64_t> keys;
    for (const TLeaveAppPtr& app : taken)
        keys.push_back(app->Cloud_AutoKey());
    QSet<int64_t> known;
    for (const auto& block : CloudRows::Blocks(keys)) {
        auto s = std::make_shared<TSQLSelectClause>();
        s->AddField(QStringLiteral("Cloud_AutoKey"));
        s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_APP")));
        s->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Cloud_AutoKey"), block));
        for (const IDSPtr ds = connection->Open(s); !ds->Eof(); ds->Next())
            known.insert(ds->Field(0)->AsInt64());
    }
    TLeaveApps missing;
    for (const TLeaveAppPtr& app : taken)
        if (!known.contains(app->Cloud_AutoKey()))
            missing.push_back(app);
    if (!missing.empty()) {
        const IDBTransactionPtr tx = connection->StartTransaction();
        // The result is not needed: an application refused here is in Refusals() and has no row
        // under its key, so the reading below passes it over.
        AppendLeaveApp(connection, missing);
        tx->Commit();
    }
    // Read back from LV_APP and not built from the applications, so the service receives what
    // payroll really holds, DocKey included.
    const std::vector<QByteArray> rows = LocalRows(connection, QString(), keys);
    if (rows.empty())
        return;
    THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("leaveapps/packets"), qint64(rows.size()) * 64 + 64 * 1024);
    SetJsonBody(request, LeaveBody(rows, 0, rows.size()));
    CheckResponse(Execute(request));
}

TCloud_LeaveAppLog_Download::TCloud_LeaveAppLog_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

// Makes one request per application and files the entries under its cloud key. An application
// without log rows still gets an empty list. Entries are appended, so calling again with the same
// logs adds them a second time.
void TCloud_LeaveAppLog_Download::Sync(const TLeaveApps& leaveApps, TLeaveAppLogs& logs) const
{
    CheckCancelled();
    for (const TLeaveAppPtr& app : leaveApps) {
        std::vector<TLeaveAppLog>& entries = logs[app->Cloud_AutoKey()];
        const QString resource = QStringLiteral("leaveapps/leavebykey?autokey=%1").arg(app->Cloud_AutoKey());
        const THttpRequest request = NewCompanyEndPoint("GET", resource, kLeaveReplyBytes);
        const THttpResponse reply = Execute(request);
        CheckResponse(reply);
        const TJsonObject o = CloudReply::Required(request, reply.Body);
        const TJsonObject* rows = CloudReply::Array(o, "leaveapplog", resource);
        if (!rows)
            continue;
        for (const TJsonObject& element : *rows) {
            try {
                const TCloudRow r(element);
                const int status = r.Int("status");
                if (status == CloudLeave::FromPayroll)
                    continue;
                entries.push_back(TLeaveAppLog::Create(r.Utc("postdate"), r.OptText("description"), status, r.OptText("name")));
            } catch (const ECloudRowError& e) {
                // Named by the application's key, as the key that was asked for is known even when
                // the log row cannot be read; the remaining rows are still taken.
                Refuse(FormatResString(rc_CloudLeaveAppRefused, { QString::number(app->Cloud_AutoKey()), e.Message() }));
            }
        }
    }
}
