#include "Payroll.Cloud.TA.Record.h"

#include <QtCore/QHash>
#include <map>
#include <set>

#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Leave.BO.Intf.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "DB.RowLock.h"
#include "Payroll.DSPRule.PostDate.h"

namespace {

constexpr int kTARecordOvertime = 1;
constexpr int kTARecordAbsent = 4;

TFieldDef TARecordField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// One row's write: the columns named and their bound values, statements
// prepared once per text.
class TTARecordWriter {
public:
    explicit TTARecordWriter(IDBConnectionPtr connection) : FConnection(std::move(connection)) {}

    void Insert(const QString& table, const std::vector<std::pair<QString, TVariant>>& values)
    {
        QStringList columns, marks;
        TDBParams params;
        for (const auto& [column, value] : values) {
            columns << column;
            marks << QStringLiteral("?");
            params.Add(value);
        }
        Run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), params);
    }
    // SET of the values (and the raw assignments), WHERE AutoKey = key.
    void Update(const QString& table, const std::vector<std::pair<QString, TVariant>>& values, const QStringList& raw, int64_t key)
    {
        QStringList sets;
        TDBParams ordered;
        for (const auto& [column, value] : values) {
            sets << column + QStringLiteral("=?");
            ordered.Add(value);
        }
        sets << raw;
        ordered.Add(TVariant(key));
        Run(QStringLiteral("UPDATE %1 SET %2 WHERE AutoKey=?").arg(table, sets.join(u',')), ordered);
    }
    // Answers the rows the statement touched.
    int64_t Run(const QString& sql, const TDBParams& params)
    {
        auto it = FStatements.find(sql);
        if (it == FStatements.end())
            it = FStatements.insert(sql, FConnection->Prepare(sql));
        return (*it)->Execute(params);
    }

private:
    IDBConnectionPtr FConnection;
    QHash<QString, IDBStatementPtr> FStatements;
};

using TTARecordValues = std::vector<std::pair<QString, TVariant>>;

// The field's value as it is.
void TARecordPut(TTARecordValues& out, const IMemDataSet& ds, const char* field)
{
    out.emplace_back(QString::fromLatin1(field), ds.FieldByName(QString::fromLatin1(field))->AsVariant());
}

// The value only when the field holds one.
void TARecordPutSet(TTARecordValues& out, const IMemDataSet& ds, const char* field)
{
    const IDSFieldPtr f = ds.FieldByName(QString::fromLatin1(field));
    if (!f->IsNull())
        out.emplace_back(QString::fromLatin1(field), f->AsVariant());
}

// A blob only when it is not empty, as text.
void TARecordPutBlob(TTARecordValues& out, const IMemDataSet& ds, const char* field)
{
    const IDSFieldPtr f = ds.FieldByName(QString::fromLatin1(field));
    if (!f->IsNull() && !f->AsBytes().isEmpty())
        out.emplace_back(QString::fromLatin1(field), TVariant(f->AsBytes()));
}

bool TARecordHasKey(const IMemDataSet& ds) { return !ds.FieldByName(QStringLiteral("AutoKey"))->IsNull(); }
int TARecordStatus(const IMemDataSet& ds) { return ds.FieldByName(QStringLiteral("Status"))->AsInteger(); }
QString TARecordText(const IMemDataSet& ds, const char* field) { return ds.FieldByName(QString::fromLatin1(field))->AsString(); }
int TARecordInt(const IMemDataSet& ds, const char* field) { return ds.FieldByName(QString::fromLatin1(field))->AsInteger(); }

// An employee and day, the key the transactions of a day are grouped by.
using TTARecordDay = std::pair<QString, int64_t>;
TTARecordDay TARecordDayOf(const IMemDataSet& ds)
{
    return { TARecordText(ds, "Employee"), ds.FieldByName(QStringLiteral("TransDate"))->AsDateTime().Days() };
}

void TARecordSetValue(IMemDataSet& ds, const char* field, const TVariant& value)
{
    ds.Edit();
    ds.SetValue(QString::fromLatin1(field), value);
    ds.Post();
}

void TARecordInsertTrans(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& ds, const QString& piType, bool overtime)
{
    const int64_t key = connection->NextValue(QStringLiteral("TA_TRANS"));
    TTARecordValues v { { QStringLiteral("AutoKey"), TVariant(key) }, { QStringLiteral("PIType"), TVariant(piType) } };
    for (const char* f : { "PICode", "TransDate", "Employee", "CalKey" })
        TARecordPut(v, ds, f);
    if (overtime) {
        TARecordPut(v, ds, "StartTime");
        TARecordPut(v, ds, "EndTime");
    }
    for (const char* f : { "Duration", "Allowable", "AdjAllowable", "BreakTime", "TransType", "Remark" })
        TARecordPut(v, ds, f);
    TARecordPutSet(v, ds, "PostDate");
    if (!overtime) {
        TARecordPutSet(v, ds, "StartTime");
        TARecordPutSet(v, ds, "EndTime");
    }
    TARecordPutBlob(v, ds, "Script");
    v.emplace_back(QStringLiteral("RowVer"), TVariant(0));
    writer.Insert(QStringLiteral("TA_TRANS"), v);
    ds.Edit();
    ds.SetValue(QStringLiteral("AutoKey"), TVariant(key));
    ds.SetValue(QStringLiteral("PIType"), TVariant(piType));
    ds.Post();
}

// A leave row without an item code but with allowed minutes posts nothing.
QString TARecordLeavePIType(const IMemDataSet& ds)
{
    const QString piType = TARecordText(ds, "PIType");
    if (TARecordText(ds, "PICode").isEmpty() && TARecordInt(ds, "AdjAllowable") > 0 && (piType == u"LV" || piType == u"UL"))
        return QString();
    return piType;
}

// The employees and days of pairs kept without a calendar day.
using TTARecordKeptDays = std::set<std::pair<QString, int64_t>>;

// A new log pair. A pair on a day the calendar lacks is kept, never lost:
// under the key of no day, and told by employee and date.
void TARecordInsertPair(TTARecordWriter& writer, const IDBConnectionPtr& connection, const IMemDataSet& pairs, TTARecordKeptDays& keptDays)
{
    const auto negative = [&](const char* f) {
        const IDSFieldPtr k = pairs.FieldByName(QString::fromLatin1(f));
        return !k->IsNull() && k->AsInt64() < 0;
    };
    TTARecordValues v { { QStringLiteral("AutoKey"), TVariant(connection->NextValue(QStringLiteral("TA_LOG_PAIR"))) } };
    if (pairs.FieldByName(QStringLiteral("CalKey"))->IsNull()) {
        v.emplace_back(QStringLiteral("CalKey"), TVariant(TCloud_TimeAttendanceRecord::NoCalendarDay));
        TDateTime day = pairs.FieldByName(QStringLiteral("TransDate"))->AsDateTime();
        for (const char* f : { "ActualInTime", "ActualOutTime" })
            if (day.IsNull())
                day = pairs.FieldByName(QString::fromLatin1(f))->AsDateTime().DateOnly();
        keptDays.insert({ TARecordText(pairs, "Employee"), day.Days() });
    } else {
        TARecordPut(v, pairs, "CalKey");
    }
    for (const char* f : { "TransDate", "Employee", "SessionInNo", "SessionOutNo", "WorkDuration", "BreakTime", "DiffInTime", "DiffOutTime",
             "LocationStatus", "IsTraveller", "IsOT", "InByManager", "OutByManager" })
        TARecordPut(v, pairs, f);
    for (const char* f : { "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime", "ActualInTime", "ActualOutTime", "AdjInTime", "AdjOutTime" })
        TARecordPutSet(v, pairs, f);
    TARecordPutBlob(v, pairs, "AttachmentsIn");
    TARecordPutBlob(v, pairs, "AttachmentsOut");
    TARecordPut(v, pairs, "RemarkIn");
    TARecordPut(v, pairs, "RemarkOut");
    v.emplace_back(QStringLiteral("IsPending"), TVariant((negative("InKey") || negative("OutKey")) ? 1 : 0));
    v.emplace_back(QStringLiteral("RowVer"), TVariant(0));
    // A day stored as absent without records, evaluated again: its records
    // came after all, or it is marked anew; the row stored before goes, and
    // its absence unless someone has acted on it already.
    const TDateTime day = pairs.FieldByName(QStringLiteral("TransDate"))->AsDateTime();
    if (!day.IsNull()) {
        const TDBParams at { TVariant(TARecordText(pairs, "Employee")), TVariant(day.DateOnly()) };
        if (writer.Run(QStringLiteral("DELETE FROM TA_LOG_PAIR WHERE Employee=? AND TransDate=? AND InKey IS NULL AND OutKey IS NULL"), at) > 0) {
            TDBParams absent = at;
            absent.Add(TVariant(kTARecordAbsent));
            writer.Run(QStringLiteral("DELETE FROM TA_TRANS WHERE Employee=? AND TransDate=? AND TransType=? AND COALESCE(PIType,'')=''"), absent);
        }
    }
    writer.Insert(QStringLiteral("TA_LOG_PAIR"), v);
}

// A stored log pair the processor changed.
void TARecordUpdatePair(TTARecordWriter& writer, const IMemDataSet& pairs)
{
    TTARecordValues v;
    for (const char* f : { "CalKey", "DiffInTime", "DiffOutTime", "SessionInNo", "SessionOutNo", "WorkDuration", "IsOT", "BreakTime", "LocationStatus" })
        TARecordPut(v, pairs, f);
    TARecordPutSet(v, pairs, "InKey");
    TARecordPutSet(v, pairs, "OutKey");
    // A pair that lost its session forgets its expected times.
    TARecordPut(v, pairs, "ExpectedInTime");
    TARecordPut(v, pairs, "ExpectedOutTime");
    for (const char* f : { "ActualOutTime", "AdjInTime" })
        TARecordPutSet(v, pairs, f);
    // A clock-out the clerk removed leaves its time empty.
    TARecordPut(v, pairs, "AdjOutTime");
    TARecordPutBlob(v, pairs, "AttachmentsOut");
    TARecordPut(v, pairs, "RemarkOut");
    writer.Update(QStringLiteral("TA_LOG_PAIR"), v, { QStringLiteral("IsPending=1"), QStringLiteral("RowVer=COALESCE(RowVer,0)+1") },
        pairs.FieldByName(QStringLiteral("AutoKey"))->AsInt64());
}

// The log pairs, new and changed, in date order.
void TARecordStorePairs(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& pairs, TTARecordKeptDays& keptDays)
{
    pairs.Sort(QStringLiteral("TransDate;Employee;ActualInTime;ActualOutTime"));
    for (pairs.First(); !pairs.Eof(); pairs.Next()) {
        if (!TARecordHasKey(pairs))
            TARecordInsertPair(writer, connection, pairs, keptDays);
        else if (TARecordStatus(pairs) == 1)
            TARecordUpdatePair(writer, pairs);
    }
}

// The daily summaries, new (each taking its key) and changed.
void TARecordStoreSummaries(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& days)
{
    for (days.First(); !days.Eof(); days.Next()) {
        TTARecordValues v;
        for (const char* f : { "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "ClockStatus", "LocationStatus" })
            TARecordPut(v, days, f);
        if (!TARecordHasKey(days)) {
            // A day the calendar lacks has nothing to sum against.
            if (days.FieldByName(QStringLiteral("CalKey"))->IsNull())
                continue;
            const int64_t key = connection->NextValue(QStringLiteral("TA_SUMMARY"));
            TTARecordValues head { { QStringLiteral("AutoKey"), TVariant(key) } };
            for (const char* f : { "CalKey", "TransDate", "Employee" })
                TARecordPut(head, days, f);
            head.insert(head.end(), v.begin(), v.end());
            head.emplace_back(QStringLiteral("RowVer"), TVariant(0));
            writer.Insert(QStringLiteral("TA_SUMMARY"), head);
            TARecordSetValue(days, "AutoKey", TVariant(key));
        } else if (TARecordStatus(days) == 1) {
            writer.Update(QStringLiteral("TA_SUMMARY"), v, { QStringLiteral("RowVer=COALESCE(RowVer,0)+1") }, days.FieldByName(QStringLiteral("AutoKey"))->AsInt64());
        }
    }
}

// A pending overtime item a stored overtime row made (its SourceKey), and
// the pay run that took it, if one did.
struct TTARecordItem {
    int64_t TransKey = 0;
    TDateTime PostDate;
    bool Paid = false;
    int PaidYear = 0, PaidMonth = 0;
};

// What a rewrite of days of overtime takes back from payroll: the pending
// items of the rows it replaces, each with the day it was made for.
struct TTARecordWithdrawn {
    std::map<int64_t, TTARecordDay> Items; // by TransKey
    TDateTime From, To;                    // their post dates
    void Add(const TTARecordItem& item, const TTARecordDay& day)
    {
        Items.emplace(item.TransKey, day);
        From = From.IsNull() || item.PostDate < From ? item.PostDate : From;
        To = To.IsNull() || item.PostDate > To ? item.PostDate : To;
    }
};

// One day's overtime replaced by its rows: a day with an incomplete
// overtime row posts none of its overtime. The pending items the replaced
// rows made go with them (withdrawn), save what a pay run has paid: a row
// so paid stays as it is, and when the day's rows carry it, the clerk is
// told it was kept (told).
void TARecordReplaceOvertimeDay(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& overtime, const TTARecordDay& day,
    QString piType, const std::vector<int>& rows, TTARecordWithdrawn& withdrawn, QStringList& told)
{
    bool incomplete = false;
    for (int r : rows) {
        overtime.SetRecNo(r);
        if (TARecordText(overtime, "PICode").isEmpty() || TARecordInt(overtime, "AdjAllowable") == 0)
            incomplete = true;
    }
    if (incomplete && piType == u"OT")
        piType.clear();
    const TVariant employee(day.first), date(TDateTime::FromDays(day.second));
    // The day's stored overtime rows and the pending items made of them
    // (their day is the rows' day: the items' index reads them).
    std::map<int64_t, std::vector<TTARecordItem>> itemsOf;
    for (IDSPtr stored = connection->Open(QStringLiteral("SELECT AutoKey FROM TA_TRANS WHERE Employee=? AND TransDate=? AND TransType=?"),
             { employee, date, TVariant(kTARecordOvertime) });
         !stored->Eof(); stored->Next())
        itemsOf[stored->Field(0)->AsInt64()];
    for (IDSPtr items = connection->Open(QStringLiteral("SELECT P.SourceKey, P.TransKey, P.PostDate, B.TransKey, R.PayYear, R.PayMonth FROM PT_OT P "
                                                        "LEFT OUTER JOIN PT_TRANS B ON (B.TransKey = P.TransKey AND B.PIType = 'OT') "
                                                        "LEFT OUTER JOIN PT_PROCESS R ON R.PRKey = B.PRKey "
                                                        "WHERE P.Employee=? AND P.TransDate=? AND P.SourceKey IS NOT NULL"),
             { employee, date });
         !items->Eof(); items->Next())
        if (const auto row = itemsOf.find(items->Field(0)->AsInt64()); row != itemsOf.end())
            row->second.push_back({ items->Field(1)->AsInt64(), items->Field(2)->AsDateTime(), !items->Field(3)->IsNull(), items->Field(4)->AsInteger(),
                items->Field(5)->AsInteger() });
    const auto paidOf = [&](int64_t key) -> const TTARecordItem* {
        const auto row = itemsOf.find(key);
        if (row != itemsOf.end())
            for (const TTARecordItem& item : row->second)
                if (item.Paid)
                    return &item;
        return nullptr;
    };
    // The stored rows the review read must still be there as read:
    // another reviewer's save of the day since refuses this one, so a day
    // never holds the overtime of both.
    std::set<int64_t> kept;
    for (int r : rows) {
        overtime.SetRecNo(r);
        if (!TARecordHasKey(overtime))
            continue;
        const int64_t key = overtime.FieldByName(QStringLiteral("AutoKey"))->AsInt64();
        if (const TTARecordItem* paid = paidOf(key)) {
            kept.insert(key);
            told << FormatResString(rc_TimeAttendanceOvertimePaidKept, { day.first, TPayrollClosedMonth::ShortDate(date.AsDateTime()),
                                                                          TPayrollClosedMonth::ShortMonthName(paid->PaidMonth), paid->PaidYear,
                                                                          TARecordInt(overtime, "AdjAllowable") });
            continue;
        }
        int64_t gone = 0;
        const IDSFieldPtr version = overtime.FindField(QStringLiteral("RowVer"));
        try {
            gone = writer.Run(QStringLiteral("DELETE FROM TA_TRANS WHERE AutoKey=? AND COALESCE(RowVer,0)=?"),
                { TVariant(key), TVariant(version ? version->AsInteger() : 0) });
        } catch (const EDBError& e) {
            const auto& codes = e.ErrorCodes();
            if (!TDBRowLock::IsHeldElsewhere(e) && std::find(codes.begin(), codes.end(), 335544451) == codes.end())
                throw;
        }
        if (gone != 1)
            throw ECloudError(FormatResString(rc_TimeAttendanceDayChangedByAnotherUser, { day.first, TPayrollClosedMonth::ShortDate(date.AsDateTime()) }));
    }
    for (const auto& [key, items] : itemsOf) {
        if (paidOf(key)) {
            kept.insert(key);
            continue;
        }
        writer.Run(QStringLiteral("DELETE FROM TA_TRANS WHERE AutoKey=?"), { TVariant(key) });
        for (const TTARecordItem& item : items)
            withdrawn.Add(item, day);
    }
    for (int r : rows) {
        overtime.SetRecNo(r);
        if (TARecordHasKey(overtime) && kept.count(overtime.FieldByName(QStringLiteral("AutoKey"))->AsInt64())) {
            // Paid: nothing of it goes to payroll again.
            TARecordSetValue(overtime, "Status", TVariant(0));
            continue;
        }
        TARecordInsertTrans(writer, connection, overtime, piType, true);
    }
}

// Overtime: a day's overtime is replaced as a whole, of each day with a
// changed row (under the PIType of its first).
void TARecordStoreOvertime(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& overtime, TTARecordWithdrawn& withdrawn,
    QStringList& told)
{
    std::map<TTARecordDay, QString> changed;
    std::map<TTARecordDay, std::vector<int>> rowsOf;
    for (overtime.First(); !overtime.Eof(); overtime.Next()) {
        const TTARecordDay day = TARecordDayOf(overtime);
        rowsOf[day].push_back(overtime.RecNo());
        if (TARecordStatus(overtime) == 1 && !changed.count(day))
            changed.emplace(day, TARecordText(overtime, "PIType"));
    }
    for (const auto& [day, piType] : changed)
        TARecordReplaceOvertimeDay(writer, connection, overtime, day, piType, rowsOf[day], withdrawn, told);
}

// Leave: a row dated before the window replaces the day's other
// transactions; one inside it is only added.
void TARecordStoreLeave(TTARecordWriter& writer, const IDBConnectionPtr& connection, IMemDataSet& leave, TDateTime minDate)
{
    std::set<TTARecordDay> replaced;
    std::map<TTARecordDay, std::vector<int>> rowsOf;
    for (leave.First(); !leave.Eof(); leave.Next())
        rowsOf[TARecordDayOf(leave)].push_back(leave.RecNo());
    for (leave.First(); !leave.Eof(); leave.Next()) {
        if (TARecordStatus(leave) != 1)
            continue;
        if (leave.FieldByName(QStringLiteral("TransDate"))->AsDateTime().DateOnly() < minDate)
            replaced.insert(TARecordDayOf(leave));
        else if (!TARecordHasKey(leave))
            TARecordInsertTrans(writer, connection, leave, TARecordLeavePIType(leave), false);
    }
    for (const TTARecordDay& day : replaced) {
        writer.Run(QStringLiteral("DELETE FROM TA_TRANS WHERE Employee=? AND TransDate=? AND TransType<>?"),
            { TVariant(day.first), TVariant(TDateTime::FromDays(day.second)), TVariant(kTARecordOvertime) });
        for (int r : rowsOf[day]) {
            leave.SetRecNo(r);
            TARecordInsertTrans(writer, connection, leave, TARecordLeavePIType(leave), false);
        }
    }
}

// The binding of name over the broker, loaded empty (no row is dated at
// the end of time) to take new records.
IBOBindingPtr TARecordNewItems(const IDataSnapBrokerPtr& through, const QString& name)
{
    IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, through, name);
    if (!binding)
        return binding;
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)));
    binding->Load();
    return binding;
}

// The changed overtime ready for payroll as pending overtime, in place of
// the items withdrawn with the rows they were made of: one save of the
// binding, opened only when it has a record to take or to take back. An
// item to withdraw that payroll no longer holds pending (a pay run took it,
// or another user changed it, since the day was read) refuses the store.
void TARecordPendingOvertime(const IDataSnapBrokerPtr& through, IMemDataSet& overtime, const TTARecordWithdrawn& withdrawn)
{
    IBOBindingPtr pending;
    const auto open = [&] {
        if (pending)
            return;
        if (withdrawn.Items.empty()) {
            pending = TARecordNewItems(through, QStringLiteral("Payroll.Trans.OverTime.Pending.OPF"));
        } else {
            pending = TBOBinding::New(TPersistenceClass::Multi, through, QStringLiteral("Payroll.Trans.OverTime.Pending.OPF"));
            if (pending) {
                pending->Params().Set(QStringLiteral("DateFrom"), TVariant(withdrawn.From));
                pending->Params().Set(QStringLiteral("DateTo"), TVariant(withdrawn.To));
            }
        }
        TESSALY_ASSERT(pending != nullptr, "no package serves the pending overtime");
    };
    if (!withdrawn.Items.empty()) {
        open();
        const IBOPtr first = pending->Load();
        const auto rows = IntfCast<IDataStoreController>(first);
        std::set<int64_t> found;
        for (rows->First(); !rows->Eof();) {
            const int64_t key = first->GetFieldValue(QStringLiteral("TransKey")).AsInt64();
            if (withdrawn.Items.count(key)) {
                found.insert(key);
                rows->Delete();
            } else {
                rows->Next();
            }
        }
        for (const auto& [key, day] : withdrawn.Items)
            if (!found.count(key))
                throw ECloudError(FormatResString(rc_TimeAttendanceDayChangedByAnotherUser,
                    { day.first, TPayrollClosedMonth::ShortDate(TDateTime::FromDays(day.second)) }));
    }
    for (overtime.First(); !overtime.Eof(); overtime.Next()) {
        if (TARecordStatus(overtime) != 1 || TARecordText(overtime, "PIType") != u"OT" || TARecordText(overtime, "PICode").isEmpty()
            || TARecordInt(overtime, "AdjAllowable") <= 0)
            continue;
        open();
        const auto item = IntfCast<IBO_Overtime>(pending->Append());
        const TDateTime date = overtime.FieldByName(QStringLiteral("TransDate"))->AsDateTime();
        item->SetEmployee(TARecordText(overtime, "Employee"));
        item->SetEntryDate(date);
        item->SetTransDate(date);
        item->SetPostDate(overtime.FieldByName(QStringLiteral("PostDate"))->AsDateTime());
        item->SetPayrollCode(TARecordText(overtime, "PICode"));
        item->SetSourceKey(overtime.FieldByName(QStringLiteral("AutoKey"))->AsInt64());
        item->SetTimeInMinute(TBcd(TARecordInt(overtime, "AdjAllowable")));
    }
    if (pending)
        pending->Save();
}

// The changed leave ready for payroll as batch leave applications; the
// binding opened only when it has a record to take.
void TARecordLeaveApplications(const IDataSnapBrokerPtr& through, IMemDataSet& leave)
{
    IBOBindingPtr apps;
    for (leave.First(); !leave.Eof(); leave.Next()) {
        if (TARecordStatus(leave) != 1 || TARecordText(leave, "PICode").isEmpty() || TARecordInt(leave, "AdjAllowable") <= 0)
            continue;
        if (!apps) {
            apps = TARecordNewItems(through, QStringLiteral("LV.LeaveApp.Batch.OPF"));
            TESSALY_ASSERT(apps != nullptr, "no package serves the batch leave applications");
        }
        const auto app = IntfCast<IBO_LV_App_Batch>(apps->Append());
        app->SetCode(TARecordText(leave, "Employee"));
        app->SetLeaveDate(leave.FieldByName(QStringLiteral("TransDate"))->AsDateTime());
        app->SetLeaveType(TARecordText(leave, "PICode"));
        app->SetTimeInMinute(TBcd(TARecordInt(leave, "AdjAllowable")));
        app->SetSourceKey(leave.FieldByName(QStringLiteral("AutoKey"))->AsInt64());
        const TDateTime post = leave.FieldByName(QStringLiteral("PostDate"))->AsDateTime();
        if (!post.IsNull())
            app->SetPostDate(post);
    }
    if (apps)
        apps->Save();
}

} // namespace

IDataSnapBrokerPtr CloudBroker(const IDBConnectionPtr& connection, const IDataSnapBrokerPtr& given)
{
    if (given)
        return given;
    return TDataSnapBroker::New(connection, std::make_shared<TDataSnapSession>(QStringLiteral("CLOUD"), QHash<QString, int>(), true));
}

TCloud_TimeAttendanceRecord::TCloud_TimeAttendanceRecord(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
{
}

TFieldDefs TCloud_TimeAttendanceRecord::ClockRecordFields()
{
    return { TARecordField("AutoKey", TFieldType::BigInt), TARecordField("Employee", TFieldType::String, 30),
        TARecordField("TransDate", TFieldType::DateTime), TARecordField("AdjTransDate", TFieldType::DateTime),
        TARecordField("BreakTime", TFieldType::Integer), TARecordField("IsOT", TFieldType::Integer), TARecordField("TransType", TFieldType::Integer) };
}

void TCloud_TimeAttendanceRecord::GetPendingRecords(const IDBConnectionPtr& connection, IMemDataSetPtr& dataSet) const
{
    if (!dataSet) {
        dataSet = TMemDataSet::New(QStringLiteral("ClockRecords"));
        dataSet->AddFields(ClockRecordFields());
    }
    dataSet->EmptyDataSet();
    const IDSPtr pairs = connection->Open(QStringLiteral("SELECT InKey, OutKey, Employee, TransDate, ActualInTime, ActualOutTime, AdjInTime, AdjOutTime, BreakTime, IsOT "
                                                         "FROM TA_LOG_PAIR WHERE IsPending = 1 ORDER BY AutoKey"));
    for (; !pairs->Eof(); pairs->Next()) {
        for (int type : { 1, 2 }) {
            const IDSFieldPtr key = pairs->FieldByName(type == 1 ? QStringLiteral("InKey") : QStringLiteral("OutKey"));
            // A side without a time (none clocked, or a clock-out removed)
            // has no record to send.
            if (pairs->FieldByName(type == 1 ? QStringLiteral("AdjInTime") : QStringLiteral("AdjOutTime"))->IsNull())
                continue;
            dataSet->Append();
            if (!key->IsNull() && key->AsInt64() > 0)
                dataSet->SetValue(QStringLiteral("AutoKey"), TVariant(key->AsInt64()));
            dataSet->SetValue(QStringLiteral("Employee"), pairs->FieldByName(QStringLiteral("Employee"))->AsVariant());
            // The record's own date and time: as clocked, else (a record
            // the officer made) as adjusted.
            const TVariant adjusted = pairs->FieldByName(type == 1 ? QStringLiteral("AdjInTime") : QStringLiteral("AdjOutTime"))->AsVariant();
            const TVariant clocked = pairs->FieldByName(type == 1 ? QStringLiteral("ActualInTime") : QStringLiteral("ActualOutTime"))->AsVariant();
            dataSet->SetValue(QStringLiteral("TransDate"), clocked.IsNull() ? adjusted : clocked);
            dataSet->SetValue(QStringLiteral("AdjTransDate"), adjusted);
            if (type == 2)
                dataSet->SetValue(QStringLiteral("BreakTime"), pairs->FieldByName(QStringLiteral("BreakTime"))->AsVariant());
            dataSet->SetValue(QStringLiteral("IsOT"), pairs->FieldByName(QStringLiteral("IsOT"))->AsVariant());
            dataSet->SetValue(QStringLiteral("TransType"), TVariant(type));
            dataSet->Post();
        }
    }
}

void TCloud_TimeAttendanceRecord::AppendTARecords(const IDBConnectionPtr& connection, TDateTime minDate,
    const std::array<IMemDataSetPtr, 5>& dataSets, const IDataSnapBrokerPtr& broker, QStringList* told) const
{
    CheckCancelled();
    const IDBTransactionPtr tx = connection->StartTransaction();
    TTARecordWriter writer(connection);
    // Pairs kept without a calendar day join their day once it is made.
    connection->Execute(QStringLiteral(
        "UPDATE TA_LOG_PAIR P SET CalKey = (SELECT MIN(C.AutoKey) FROM TA_CALENDAR C WHERE C.Employee = P.Employee AND C.CalDate = P.TransDate) "
        "WHERE P.CalKey = ? AND EXISTS (SELECT 1 FROM TA_CALENDAR C WHERE C.Employee = P.Employee AND C.CalDate = P.TransDate)"),
        { TVariant(NoCalendarDay) });
    TTARecordKeptDays keptDays;
    IMemDataSet* const pairs = dataSets[0].get();
    IMemDataSet* const days = dataSets[1].get();
    IMemDataSet* const overtime = dataSets[2].get();
    IMemDataSet* const leave = dataSets[3].get();
    TTARecordWithdrawn withdrawn;
    QStringList paidKept;
    if (pairs)
        TARecordStorePairs(writer, connection, *pairs, keptDays);
    if (days)
        TARecordStoreSummaries(writer, connection, *days);
    if (overtime)
        TARecordStoreOvertime(writer, connection, *overtime, withdrawn, paidKept);
    if (leave)
        TARecordStoreLeave(writer, connection, *leave, minDate);

    // What is ready for payroll, and what payroll gives back, through
    // payroll's and the leave module's bindings.
    const IDataSnapBrokerPtr through = CloudBroker(connection, broker);
    if (overtime)
        TARecordPendingOvertime(through, *overtime, withdrawn);
    if (leave)
        TARecordLeaveApplications(through, *leave);
    tx->Commit();
    if (told) {
        for (const auto& [employee, day] : keptDays)
            *told << FormatResString(rc_CloudClockDayWithoutCalendar, { employee, TDateTime::FromDays(day).ToDate().toString(TDisplayFormat::Date()) });
        *told << paidKept;
    }
}
