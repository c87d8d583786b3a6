/*
 * Merges a run's clock pairs, day summaries, overtime and leave with what the database stores, and
 * builds from them the rows the review shows. Load comes first: it takes over the datasets,
 * creates the derived ones and reads employees and overtime minimums. Apply then filters by date,
 * employee and status and keeps its filter for later refreshes. Edits go back into the source
 * datasets with Status 1, and Recalculate sends changed days through the clock-log processor and
 * replaces their results. Many methods move a dataset's current row, so callers must set their row
 * again afterwards.
 */
#include "Cloud.TA.Review.h"

#include <set>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <map>

#include "DataSnap.Connections.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.ResStr.Trans.h"
#include "ResourceString.h"
#include "SQL.Clauses.h"
#include "TA.Cloud.h"
#include "Values.h"

namespace {

TFieldDef ReviewDef(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// The current row of a dataset by field name; a field it lacks reads empty.
struct TReviewRow {
    // A reference, not a copy: what is read follows the dataset when it moves to another row or is
    // written. A value needed after such a move has to be taken out first, and the dataset must
    // outlive this object.
    const IDS& DS;
    TVariant Var(const char* f) const
    {
        const IDSFieldPtr field = DS.FindField(QLatin1String(f));
        return field ? field->AsVariant() : TVariant();
    }
    bool Null(const char* f) const { return Var(f).IsNull(); }
    int Int(const char* f) const { return Var(f).AsInteger(); }
    int64_t I64(const char* f) const { return Var(f).AsInt64(); }
    TDateTime DT(const char* f) const { return Var(f).AsDateTime(); }
    QString Str(const char* f) const { return Var(f).AsString(); }
    QByteArray Bytes(const char* f) const { return Var(f).AsBytes(); }
};

// Sets a value in the current row without posting it; posting is left to the caller.
void ReviewSet(IMemDataSet& ds, const char* f, const TVariant& v)
{
    ds.SetValue(QLatin1String(f), v);
}

// Copies the fields from the current row of one dataset into the current row
// of another; with onlySet, a null value is left out.
void ReviewCopy(IMemDataSet& to, const IMemDataSet& from, std::initializer_list<const char*> fields, bool onlySet = false)
{
    // A field the source lacks reads as null, so without onlySet it clears the target's value; a
    // field the target lacks is skipped. This lets one list of names serve datasets with different
    // columns.
    const TReviewRow r { from };
    for (const char* f : fields) {
        const TVariant v = r.Var(f);
        if (onlySet && v.IsNull())
            continue;
        if (to.FindField(QLatin1String(f)))
            ReviewSet(to, f, v);
    }
}

// The rows of a stored query appended, as their columns name them, to a
// dataset with Status 0.
void ReviewAppendResult(IMemDataSet& to, const IDS& row, bool skipNull)
{
    to.Append();
    for (int i = 0; i < row.FieldCount(); ++i) {
        const IDSFieldPtr f = row.Field(i);
        if (skipNull && f->IsNull())
            continue;
        if (to.FindField(f->FieldName()))
            to.SetValue(f->FieldName(), f->AsVariant());
    }
    // Status 0 marks a row as it stands in the database; edits and recalculation set 1.
    // RefreshOTGrid relies on this to tell a stored, paid row from one worked out anew.
    ReviewSet(to, "Status", 0);
    to.Post();
}

QString ReviewDayText(TDateTime d)
{
    return TPayrollClosedMonth::ShortDate(d);
}

TMemFilter ReviewDayFilter(const QString& employee, TDateTime day)
{
    // The time of day is dropped from the day, so a caller may pass a date as it read it. The
    // employee code is compared as given, without trimming.
    TMemFilter f;
    f.Equal(QStringLiteral("Employee"), employee).Equal(QStringLiteral("TransDate"), day.DateOnly());
    return f;
}

// Deletes every row of the employee-day.
void ReviewDeleteDay(IMemDataSet& ds, const TTAEmployeeDay& day)
{
    // Each round filters again and deletes the first match, so the loop does not depend on how a
    // deletion shifts the filtered positions. A day without rows ends it at once.
    for (;;) {
        ds.SetFilter(ReviewDayFilter(day.Employee, day.Day));
        if (ds.Eof())
            break;
        ds.Delete();
    }
    ds.ClearFilter();
}

// A select of the fields from the relation: a statement of the builder, so
// that a restricted user's read connection reads his views in place of the
// tables.
ISQLSelectClausePtr ReviewSelect(std::initializer_list<const char*> fields, const ISQLClausePtr& from, const ISQLClausePtr& where = nullptr)
{
    auto select = TSQLSelectClause::New();
    for (const char* f : fields)
        select->AddField(QLatin1String(f));
    select->AddFrom(from);
    // A null condition is passed on as it is; ReadEmployees uses this to read every employee its
    // connection shows.
    select->SetWhere(where);
    return select;
}

ISQLClausePtr ReviewTable(const char* relation)
{
    // The text may carry an alias, as in "TA_LOG_PAIR A", which the field names and join
    // conditions then use.
    return std::make_shared<TSQLTableClause>(QLatin1String(relation));
}

ISQLClausePtr ReviewEquals(const char* column, const TSQLOperand& value)
{
    // A plain string operand stands for SQL text, such as the column B.Employee or the literal ''.
    // Data values have to come wrapped in a TValue object instead, or they would be read as part
    // of the statement.
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(column), value);
}

// The order must match the values array in ReviewSetUnits, which pairs the two by position over
// eight entries. A unit added here needs its value there, the higher loop limit and a field in
// each grid's definitions.
const QStringList kReviewUnits = { QStringLiteral("Name"), QStringLiteral("Branch"), QStringLiteral("Department"), QStringLiteral("HRGroup"),
    QStringLiteral("Category"), QStringLiteral("Project"), QStringLiteral("Job"), QStringLiteral("Task") };

void ReviewSetUnits(IMemDataSet& ds, const TTAReviewEmployee& e)
{
    // An employee missing from FEmployees arrives here as a default record, so the row gets empty
    // unit names rather than those of another employee.
    const QString values[] = { e.Name, e.Branch, e.Department, e.HRGroup, e.Category, e.Project, e.Job, e.Task };
    for (int i = 0; i < 8; ++i)
        ds.SetValue(kReviewUnits[i], values[i]);
}

} // namespace

QString TTAEmployeeDay::Key() const
{
    return Employee + u',' + Day.ToDate().toString(Qt::ISODate);
}

TTAEmployeeDay TTAEmployeeDay::FromKey(const QString& key)
{
    // Splitting at the last comma keeps an employee code that holds a comma itself:
    // "A,1,2024-08-05" gives the code "A,1" and 5 August 2024. The ISO date written by Key has no
    // comma, so the two methods undo each other.
    const qsizetype comma = key.lastIndexOf(u',');
    return { key.left(comma), TDateTime::FromDate(QDate::fromString(key.mid(comma + 1), Qt::ISODate)) };
}

QStringList TTAReviewAction::OTItems()
{
    // OTText picks from this list by position, so a changed order here must be followed there.
    return { FindResString("rc_Action_Unassigned"), FindResString("rc_Action_OT"), FindResString("rc_Action_Cancelled") };
}

QStringList TTAReviewAction::LeaveItems()
{
    // LeaveText picks from this list by position: 1 is paid out as LV, 2 as UL and 3 is cancelled.
    return { FindResString("rc_Action_Unassigned"), FindResString("rc_Action_LV"), FindResString("rc_Action_UL"), FindResString("rc_Action_Cancelled") };
}

QString TTAReviewAction::Code(const QString& text)
{
    // The comparison is with the resource texts, not with fixed words, so the text has to come
    // from OTItems or LeaveItems under the same resources.
    if (text == FindResString("rc_Action_OT"))
        return QStringLiteral("OT");
    if (text == FindResString("rc_Action_LV"))
        return QStringLiteral("LV");
    if (text == FindResString("rc_Action_UL"))
        return QStringLiteral("UL");
    if (text == FindResString("rc_Action_Cancelled"))
        return QStringLiteral("CC");
    // Unassigned and any text that is none of the choices both end as an empty code, which the
    // stored rows read as no action taken.
    return QString();
}

QString TTAReviewAction::OTText(const QString& piType)
{
    const QStringList items = OTItems();
    // A code that overtime does not know, such as LV, shows as Unassigned, as does an empty one.
    return piType == u"OT" ? items[1] : piType == u"CC" ? items[2] : items[0];
}

QString TTAReviewAction::LeaveText(const QString& piType)
{
    const QStringList items = LeaveItems();
    return piType == u"LV" ? items[1] : piType == u"UL" ? items[2] : piType == u"CC" ? items[3] : items[0];
}

TTimeAttendanceReview::TTimeAttendanceReview(const IDataSnapBrokerPtr& broker)
    : TTimeAttendanceReview(broker ? DataSnapReadConnection(*broker) : nullptr)
{
}

TTimeAttendanceReview::TTimeAttendanceReview(IDBConnectionPtr connection)
    : FConn(std::move(connection))
{
    // Without a connection or a profile row the link prefix and the time zone bias stay as they
    // were initialised.
    if (FConn) {
        const IDSPtr p = FConn->Open(QStringLiteral("SELECT URL_Quarvel, TimeZoneBias FROM V_SY_PROFILE"));
        if (!p->Eof()) {
            FShareLink = p->Field(0)->AsString();
            FTimeZoneBias = p->Field(1)->AsInteger();
        }
    }
}

TFieldDefs TTimeAttendanceReview::LogMasterFields()
{
    // One row for each employee-day that passes the filter; Apply opens it at the day's first pair
    // and adds the later pairs to it.
    TFieldDefs d { ReviewDef("TransDate", TFieldType::Date), ReviewDef("CalKey", TFieldType::BigInt), ReviewDef("Employee", TFieldType::String, 30),
        ReviewDef("Name", TFieldType::String, 160) };
    for (const char* f : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        d.push_back(ReviewDef(f, TFieldType::String, 30));
    for (const char* f : { "TotalLateIn", "TotalEarlyOut", "TotalWork", "TotalOT", "TotalBreakTime", "DayType" })
        d.push_back(ReviewDef(f, TFieldType::Integer));
    d.push_back(ReviewDef("Session", TFieldType::String, 20));
    d.push_back(ReviewDef("ClockStatus", TFieldType::String, 50));
    d.push_back(ReviewDef("LocationStatus", TFieldType::Integer));
    // The counts are columns of their own so that Apply can raise them pair by pair, read them
    // back through CountsOfLogMaster and compose the ClockStatus text from them.
    for (const char* f : { "NoClockInCount", "NoClockOutCount", "LateInCount", "EarlyOutCount", "TravellerCount", "AbsentCount", "LeaveCount",
             "TimeOffCount" })
        d.push_back(ReviewDef(f, TFieldType::Integer));
    // The day's minutes outside work not marked as overtime, and why they
    // are no overtime.
    d.push_back(ReviewDef("Unmarked", TFieldType::Integer));
    d.push_back(ReviewDef("Note", TFieldType::String, 300));
    return d;
}

TFieldDefs TTimeAttendanceReview::LogDetailFields()
{
    // One row for each filtered pair. RecNo holds the pair's row number in FLogPair, which leads
    // from a grid row back to its source as long as FLogPair is not sorted anew or loses rows.
    TFieldDefs d { ReviewDef("RecNo", TFieldType::Integer), ReviewDef("TransDate", TFieldType::Date), ReviewDef("Employee", TFieldType::String, 30) };
    for (const char* f : { "ExpectedInTime", "ExpectedOutTime", "ActualInTime", "ActualOutTime", "AdjInTime", "AdjOutTime" })
        d.push_back(ReviewDef(f, TFieldType::DateTime));
    for (const char* f : { "LateIn", "EarlyOut", "OT", "WorkDuration", "BreakTime", "LocationStatus", "IsTraveller", "IsOT", "InByManager",
             "OutByManager" })
        d.push_back(ReviewDef(f, TFieldType::Integer));
    d.push_back(ReviewDef("RemarkIn", TFieldType::String, 100));
    d.push_back(ReviewDef("RemarkOut", TFieldType::String, 100));
    d.push_back(ReviewDef("AttachmentsIn", TFieldType::Integer));
    d.push_back(ReviewDef("AttachmentsOut", TFieldType::Integer));
    // The links are kept whole, however long.
    d.push_back(ReviewDef("AttachmentsURLIn", TFieldType::String, 4000));
    d.push_back(ReviewDef("AttachmentsURLOut", TFieldType::String, 4000));
    return d;
}

TFieldDefs TTimeAttendanceReview::OTMasterFields()
{
    // One row for each employee-day that holds overtime, or whose minutes outside work still wait
    // to be marked as such. Unmarked above 0 tells the second kind, and SetOTAction treats it
    // differently.
    TFieldDefs d { ReviewDef("TransDate", TFieldType::Date), ReviewDef("PostDate", TFieldType::Date), ReviewDef("Employee", TFieldType::String, 30),
        ReviewDef("Name", TFieldType::String, 160) };
    for (const char* f : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        d.push_back(ReviewDef(f, TFieldType::String, 30));
    d.push_back(ReviewDef("DayType", TFieldType::Integer));
    d.push_back(ReviewDef("Session", TFieldType::String, 20));
    // PIType keeps the code of the first overtime row of the day, and Action the text that OTText
    // makes of it for the user.
    d.push_back(ReviewDef("PIType", TFieldType::String, 2));
    d.push_back(ReviewDef("Action", TFieldType::String, 12));
    d.push_back(ReviewDef("EmptyCodeCount", TFieldType::Integer));
    // A day offered for its minutes not marked Is OT: how many, and why.
    d.push_back(ReviewDef("Unmarked", TFieldType::Integer));
    d.push_back(ReviewDef("Note", TFieldType::String, 300));
    // 1 for a day whose overtime a pay run paid.
    d.push_back(ReviewDef("Paid", TFieldType::Integer));
    return d;
}

TFieldDefs TTimeAttendanceReview::LeaveRowFields()
{
    TFieldDefs d { ReviewDef("TransDate", TFieldType::Date), ReviewDef("PostDate", TFieldType::Date), ReviewDef("Employee", TFieldType::String, 30),
        ReviewDef("Name", TFieldType::String, 160) };
    for (const char* f : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        d.push_back(ReviewDef(f, TFieldType::String, 30));
    d.push_back(ReviewDef("Session", TFieldType::String, 20));
    // Unlike the text of the same name in LogMasterFields, this is a number: the row's TransType.
    // PostLeaveRow reads it back to find the source row.
    d.push_back(ReviewDef("ClockStatus", TFieldType::Integer));
    d.push_back(ReviewDef("Remark", TFieldType::String, 100));
    d.push_back(ReviewDef("Script", TFieldType::String, 100));
    d.push_back(ReviewDef("StartTime", TFieldType::DateTime));
    d.push_back(ReviewDef("EndTime", TFieldType::DateTime));
    for (const char* f : { "Duration", "Allowable", "AdjAllowable", "IsOT" })
        d.push_back(ReviewDef(f, TFieldType::Integer));
    d.push_back(ReviewDef("Action", TFieldType::String, 20));
    d.push_back(ReviewDef("LeaveType", TFieldType::String, 20));
    return d;
}

std::vector<int64_t> TTimeAttendanceReview::Load(const TDataSets& dataSets, TDateTime minDate, TDateTime maxDate)
{
    FMinDate = minDate;
    FMaxDate = maxDate;
    FIsEdited = false;
    // The order of the five datasets is fixed: pairs, summaries, overtime, leave, clock records.
    // They are worked on in place, so merged rows and edits appear in the datasets handed in.
    FLogPair = dataSets[0];
    FSummary = dataSets[1];
    FOT = dataSets[2];
    FLeave = dataSets[3];
    FLog = dataSets[4];
    // Stored rows have to be in before the steps below: ReadEmployees takes its employee codes
    // from FLogPair, and the scan for unpaired clock times has to see the stored pairs too.
    MergeStored();

    FFilteredLogPair = TMemDataSet::New(QStringLiteral("FilteredLogPair"));
    FFilteredLogPair->AddFields(FLogPair->FieldDefs());
    FFilteredLogPair->AddField(ReviewDef("Name", TFieldType::String, 160));
    FLogDetails = TMemDataSet::New(QStringLiteral("LogDetails"));
    FLogDetails->AddFields(LogDetailFields());
    FLogMaster = TMemDataSet::New(QStringLiteral("LogMaster"));
    FLogMaster->AddFields(LogMasterFields());
    FFilteredOT = TMemDataSet::New(QStringLiteral("FilteredOT"));
    FFilteredOT->AddFields(FOT->FieldDefs());
    FFilteredOT->AddField(ReviewDef("Name", TFieldType::String, 160));
    FOTMaster = TMemDataSet::New(QStringLiteral("OTMaster"));
    FOTMaster->AddFields(OTMasterFields());
    FOTDetails = TMemDataSet::New(QStringLiteral("OTDetails"));
    // Built on the fields of FFilteredOT, which in turn has those of FOT, so the three must be set
    // up in this order.
    FOTDetails->AddFields(FFilteredOT->FieldDefs());
    FOTDetails->AddField(ReviewDef("ScriptName", TFieldType::String, 100));
    FLeaveRows = TMemDataSet::New(QStringLiteral("LeaveRows"));
    FLeaveRows->AddFields(LeaveRowFields());

    // From here on the clock records are the ones the pair editor makes; a
    // run that downloaded none may hand over a dataset without fields.
    if (!FLog)
        FLog = TMemDataSet::New(QStringLiteral("Log"));
    FLog->EmptyDataSet();
    if (!FLog->FindField(QStringLiteral("AutoKey")))
        FLog->AddFields(TCloud_TimeAttendanceRecord::ClockRecordFields());
    ReadEmployees();
    ReadOTMinimums();

    // The employee-days holding a pair without its other half.
    std::vector<int64_t> keys;
    std::set<int64_t> seen;
    for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
        const TReviewRow r { *FLogPair };
        // Both times present is a complete pair and both missing a day without records, so neither
        // is listed. A pair with one of the two, such as a clock in at 08:00 and no clock out, is.
        if (r.Null("AdjInTime") == r.Null("AdjOutTime"))
            continue;
        // A day the calendar lacks has no key: its pairs go under the key of
        // no day, so that they are listed too.
        const int64_t key = r.Null("CalKey") ? TCloud_TimeAttendanceRecord::NoCalendarDay : r.I64("CalKey");
        // The set keeps each key to one entry, while the vector keeps the order in which the keys
        // first appear. FillFilteredLogPairs accepts the list as returned.
        if (seen.insert(key).second)
            keys.push_back(key);
    }
    return keys;
}

void TTimeAttendanceReview::MergeStored()
{
    // Cleared before the connection is tested, so that a second Load without a connection does not
    // show the decided and paid minutes of the first.
    FDecidedBefore.clear();
    FPaidKept.clear();
    FPaid.clear();
    if (!FConn)
        return;
    // The employee-days the run found overtime on: stored, a day's overtime
    // is written as a whole.
    std::set<TTAEmployeeDay> overtimeDays;
    for (FOT->First(); !FOT->Eof(); FOT->Next()) {
        const TReviewRow r { *FOT };
        // A row without an AutoKey was made by the run and is not stored yet. Codes are trimmed
        // here and at each lookup, since padded codes would otherwise miss each other.
        if (r.Null("AutoKey") && r.Int("TransType") == TAClockLog::Overtime)
            overtimeDays.insert({ r.Str("Employee").trimmed(), r.DT("TransDate").DateOnly() });
    }
    // The employee-days the run evaluated: a day stored as absent without
    // records that the run holds again (its records came, or it is absent
    // anew) is the run's, not the stored one's.
    std::set<std::pair<QString, int64_t>> evaluated;
    // Gathered before any stored pair is appended below; taken later, the stored days would count
    // as evaluated by the run and be dropped.
    for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
        const TReviewRow r { *FLogPair };
        evaluated.insert({ r.Var("Employee").AsString().trimmed(), r.Var("TransDate").AsDateTime().Days() });
    }
    const auto again = [&](const IDS& row) {
        return evaluated.count({ row.FieldByName(QStringLiteral("Employee"))->AsString().trimmed(),
                   row.FieldByName(QStringLiteral("TransDate"))->AsDateTime().Days() })
            > 0;
    };
    // Every stored pair and summary not yet held (by AutoKey); a pair kept
    // without a calendar day too, so that its open day is put to the user.
    const IDSPtr pairs = FConn->Open(ReviewSelect({ "A.AutoKey", "A.TransDate", "A.Employee", "B.DayType", "B.Session", "A.CalKey", "A.InKey",
                                                    "A.OutKey", "A.SessionInNo", "A.SessionOutNo", "A.ExpectedInTime", "A.ExpectedOutTime",
                                                    "A.ActualInTime", "A.ActualOutTime", "A.AdjInTime", "A.AdjOutTime", "A.WorkDuration", "A.BreakTime",
                                                    "A.DiffInTime", "A.DiffOutTime", "A.LocationStatus", "A.IsTraveller", "A.IsOT", "A.InByManager",
                                                    "A.OutByManager", "A.AttachmentsIn", "A.AttachmentsOut", "A.RemarkIn", "A.RemarkOut" },
        std::make_shared<TSQLLeftOuterJoinClause>(ReviewTable("TA_LOG_PAIR A"), ReviewTable("TA_CALENDAR B"),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                ReviewEquals("A.Employee", "B.Employee"), ReviewEquals("A.TransDate", "B.CalDate") }))));
    for (pairs->First(); !pairs->Eof(); pairs->Next()) {
        const IDSFieldPtr key = pairs->FieldByName(QStringLiteral("AutoKey"));
        // A pair already held under its AutoKey wins over the stored one, so the run's changes to
        // it are kept.
        if (key->IsNull() || FLogPair->Locate(QStringLiteral("AutoKey"), { key->AsVariant() }))
            continue;
        // A stored pair with neither clock record stands for a day without records. If the run has
        // evaluated that day, the run's own rows take its place and keeping both would show the
        // day twice.
        if (pairs->FieldByName(QStringLiteral("InKey"))->IsNull() && pairs->FieldByName(QStringLiteral("OutKey"))->IsNull() && again(*pairs))
            continue;
        // Nulls are left out of the appended pair, so a missing time stays unset and the null
        // tests for unpaired times hold.
        ReviewAppendResult(*FLogPair, *pairs, true);
    }
    const IDSPtr days = FConn->Open(ReviewSelect({ "AutoKey", "TransDate", "Employee", "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn",
                                                   "TotalEarlyOut", "ClockStatus", "LocationStatus" },
        ReviewTable("TA_SUMMARY")));
    for (days->First(); !days->Eof(); days->Next()) {
        const IDSFieldPtr key = days->FieldByName(QStringLiteral("AutoKey"));
        if (key->IsNull() || FSummary->Locate(QStringLiteral("AutoKey"), { key->AsVariant() }))
            continue;
        ReviewAppendResult(*FSummary, *days, false);
    }
    // Stored overtime and exceptions; the overtime whatever its action.
    const auto trans = [&](bool overtime, std::initializer_list<ISQLClausePtr> where) {
        // Builds one statement for both halves of TA_TRANS: overtime, or everything else. The
        // conditions passed in are joined to the type test by "and".
        auto select = TSQLSelectClause::New();
        for (const char* f : { "A.AutoKey", "A.TransDate", "A.PostDate", "A.Employee", "A.CalKey", "B.DayType", "B.Session", "A.PIType", "A.PICode",
                 "A.StartTime", "A.EndTime", "A.Duration", "A.Allowable", "A.AdjAllowable", "A.BreakTime", "A.IsOT", "A.TransType", "A.Remark",
                 "A.Script", "A.RowVer" })
            if (overtime || QLatin1String(f) != QLatin1String("B.DayType"))
                select->AddField(QLatin1String(f));
        // The inner join leaves out a transaction whose calendar day is gone, whereas the pairs
        // above keep theirs through a left join.
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(ReviewTable("TA_TRANS A"), ReviewTable("TA_CALENDAR B"), ReviewEquals("A.CalKey", "B.AutoKey")));
        const IValuePtr overtimeType = TValueInteger::New(TAClockLog::Overtime);
        auto condition = std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            overtime ? ReviewEquals("A.TransType", overtimeType) : std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("A.TransType"), overtimeType) });
        for (const ISQLClausePtr& c : where)
            condition->Add(c);
        select->SetWhere(condition);
        return FConn->Open(select);
    };
    // COALESCE makes a null action count as an empty one; a bare comparison with '' would not
    // match the nulls. Rows with 0 adjusted minutes are left out by the second condition.
    const ISQLClausePtr noAction = ReviewEquals("COALESCE(A.PIType, '')", "''");
    const ISQLClausePtr someMinutes = std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("A.AdjAllowable"), TValueInteger::New(0));
    // A day the run found more overtime on the run judged as a whole, over
    // all its pairs: its rows stand for the day's stored ones, which the
    // store replaces.
    const IDSPtr ot = trans(true, { noAction, someMinutes });
    for (ot->First(); !ot->Eof(); ot->Next())
        if (!overtimeDays.count({ TReviewRow { *ot }.Str("Employee").trimmed(), TReviewRow { *ot }.DT("TransDate").DateOnly() }))
            ReviewAppendResult(*FOT, *ot, false);
    // Overtime decided before (given to payroll or cancelled). A day the
    // run found more overtime on is decided again as a whole: its minutes
    // decided before are told, and the store rewrites the day with what
    // payroll makes of it. Any other day shows as it was decided, so that
    // a month paid still shows its overtime. What a pay run has paid stays
    // as it is: out of a day decided again (the run made only the rest of
    // the day), settled on the others.
    const IDSPtr paid = FConn->Open(ReviewSelect({ "P.SourceKey", "R.PayYear", "R.PayMonth" },
        std::make_shared<TSQLLeftOuterJoinClause>(
            std::make_shared<TSQLInnerJoinClause>(ReviewTable("PT_OT P"), ReviewTable("PT_TRANS C"),
                std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                    ReviewEquals("P.TransKey", "C.TransKey"), ReviewEquals("C.PIType", TValueString::New(QStringLiteral("OT"))) })),
            ReviewTable("PT_PROCESS R"), ReviewEquals("R.PRKey", "C.PRKey")),
        std::make_shared<TSQLNullPredicate>(QStringLiteral("P.SourceKey"), true)));
    std::map<int64_t, std::pair<int, int>> paidIn;
    for (paid->First(); !paid->Eof(); paid->Next())
        paidIn[paid->Field(0)->AsInt64()] = { paid->Field(1)->AsInteger(), paid->Field(2)->AsInteger() };
    const IDSPtr decided = trans(true, { std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("COALESCE(A.PIType, '')"), TSQLOperand("''")) });
    for (decided->First(); !decided->Eof(); decided->Next()) {
        const TReviewRow r { *decided };
        const TTAEmployeeDay day { r.Str("Employee").trimmed(), r.DT("TransDate").DateOnly() };
        const auto run = paidIn.find(r.I64("AutoKey"));
        // Suppose a day has 30 stored, decided minutes. If the run made new overtime for it, the
        // 30 go to FPaidKept when paid and to FDecidedBefore when not, and no row is added. If it
        // made none, the row itself is appended and, when paid, noted in FPaid.
        if (overtimeDays.count(day)) {
            if (run != paidIn.end()) {
                TPaidKept& kept = FPaidKept[day];
                // Minutes add up over the day's paid rows, while year and month are those of the
                // last row read, so the note names one month even if two runs paid parts of the
                // day.
                kept.Minutes += r.Int("AdjAllowable");
                kept.Year = run->second.first;
                kept.Month = run->second.second;
            } else {
                FDecidedBefore[day] += r.Int("AdjAllowable");
            }
        } else if (r.Int("AdjAllowable") != 0) {
            ReviewAppendResult(*FOT, *decided, false);
            if (run != paidIn.end())
                FPaid[r.I64("AutoKey")] = run->second;
        }
    }
    const IDSPtr leave = trans(false, { noAction, someMinutes });
    for (leave->First(); !leave->Eof(); leave->Next()) {
        const TReviewRow r { *leave };
        const int type = r.Int("TransType");
        // A stored absence gives way as soon as the run has evaluated the day, even if the run
        // found no exception on it: the employee's records may have arrived since.
        if (type == TAClockLog::Absent && again(*leave))
            continue;
        QString fields = QStringLiteral("Employee;TransDate;TransType");
        std::vector<TVariant> values { r.Var("Employee"), r.Var("TransDate"), r.Var("TransType") };
        // A late-in and a time-off are told apart by their start, an early
        // out by its end; any other type by its day alone.
        if (type == TAClockLog::LateIn || type == TAClockLog::TimeOff) {
            fields += QStringLiteral(";StartTime");
            values.push_back(r.Var("StartTime"));
        } else if (type == TAClockLog::EarlyOut) {
            fields += QStringLiteral(";EndTime");
            values.push_back(r.Var("EndTime"));
        }
        // The run's exception wins over a stored one with the same key. With the start time in the
        // key, time-offs at 10:00 and 14:00 on one day both stay; without it the second would be
        // taken for the first.
        if (!FLeave->Locate(fields, values))
            ReviewAppendResult(*FLeave, *leave, true);
    }
}

void TTimeAttendanceReview::ReadEmployees()
{
    FEmployees.clear();
    // The employees of the pairs, those the user may see (his view of
    // HR_EMP); every one he may see when there are no pairs.
    QStringList codes;
    // The set finds repeats, while the list keeps the codes in order for the blocks below.
    QSet<QString> seen;
    for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
        const QString code = FLogPair->FieldByName(QStringLiteral("Employee"))->AsString();
        if (!seen.contains(code)) {
            seen.insert(code);
            codes << code;
        }
    }
    if (!FConn) {
        // Without a database the codes go in with empty units. They must be present all the same,
        // because Accepts and AppendFilteredLogPair turn away an employee who is not in
        // FEmployees.
        for (const QString& code : codes)
            FEmployees.insert(code, {});
        return;
    }
    const auto take = [&](const ISQLClausePtr& where) {
        const IDSPtr rows = FConn->Open(
            ReviewSelect({ "Code", "Name", "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task" }, ReviewTable("HR_EMP"), where));
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // The columns are read by position, and HRGroup comes before Department here, unlike
            // in kReviewUnits. A change to the select list has to be made in these lines too.
            TTAReviewEmployee e;
            e.Name = rows->Field(1)->AsString();
            e.Branch = rows->Field(2)->AsString();
            e.HRGroup = rows->Field(3)->AsString();
            e.Department = rows->Field(4)->AsString();
            e.Category = rows->Field(5)->AsString();
            e.Project = rows->Field(6)->AsString();
            e.Job = rows->Field(7)->AsString();
            e.Task = rows->Field(8)->AsString();
            FEmployees.insert(rows->Field(0)->AsString(), e);
        }
    };
    if (codes.isEmpty()) {
        take(nullptr);
        return;
    }
    // The codes go bound, a block at a time.
    constexpr int kBlock = 200;
    // With 450 codes the blocks hold 200, 200 and 50, as mid stops at the end of the list. Each
    // block adds to FEmployees, so the order of the blocks does not matter.
    for (qsizetype at = 0; at < codes.size(); at += kBlock)
        take(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), codes.mid(at, kBlock)));
}

void TTimeAttendanceReview::ReadOTMinimums()
{
    FMinOT.clear();
    if (!FConn)
        return;
    // The join finds a rule through the employee's WorkOT code. An employee without one gets no
    // entry, and UnmarkedOvertime then falls back to a minimum of 1 minute.
    const IDSPtr rules = FConn->Open(ReviewSelect({ "E.Code", "D.DayType", "D.Session", "D.MinOT" },
        std::make_shared<TSQLInnerJoinClause>(ReviewTable("HR_EMP E"), ReviewTable("TA_OT_DTL D"), ReviewEquals("E.WorkOT", "D.Code"))));
    for (rules->First(); !rules->Eof(); rules->Next()) {
        // The key is employee, day type and session joined by bars, with a missing session as an
        // empty part. UnmarkedOvertime builds the same key, so trimming and order must agree in
        // both places.
        const QString key = QStringLiteral("%1|%2|%3").arg(rules->Field(0)->AsString().trimmed()).arg(rules->Field(1)->AsInteger()).arg(
            rules->Field(2)->IsNull() ? QString() : rules->Field(2)->AsString().trimmed());
        // A missing or zero minimum becomes 1, so that a day with no minutes at all can't pass the
        // test.
        const int minOT = std::max(rules->Field(3)->IsNull() ? 0 : rules->Field(3)->AsInteger(), 1);
        const auto it = FMinOT.find(key);
        // Where several rules share a key the lowest minimum counts: of 30 and 60, a day with 40
        // minutes is judged by the 30.
        if (it == FMinOT.end() || minOT < *it)
            FMinOT.insert(key, minOT);
    }
}

std::map<TTAEmployeeDay, int> TTimeAttendanceReview::UnmarkedOvertime() const
{
    // The minutes the clock-log processor would make overtime of, were the
    // pair marked: after the expected end, else before the expected start,
    // less the break; a pair outside any session is all before its start.
    std::map<TTAEmployeeDay, int> minutes;
    std::map<TTAEmployeeDay, QString> ruleKeys;
    for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
        const TReviewRow p { *FLogPair };
        // A pair already marked is the processor's business, and one with a missing time has no
        // end to measure from.
        if (p.Int("IsOT") == 1 || p.Null("AdjInTime") || p.Null("AdjOutTime"))
            continue;
        const int out = std::max(p.Int("DiffOutTime"), 0), in = std::max(p.Int("DiffInTime"), 0);
        // One side counts, not the sum: with 90 minutes after the end, 20 before the start and a
        // break of 30 the result is 90 - 30 = 60. The 20 would count if there were none after the
        // end.
        const int m = (out > 0 ? out : in) - p.Int("BreakTime");
        if (m <= 0)
            continue;
        const TTAEmployeeDay day { p.Str("Employee"), p.DT("TransDate").DateOnly() };
        // Minutes add up over the day's pairs before the rule is applied: two pairs of 20 minutes
        // pass a minimum of 30 together, though neither would alone. The rule key is that of the
        // last pair counted.
        minutes[day] += m;
        ruleKeys[day] = QStringLiteral("%1|%2|%3").arg(day.Employee.trimmed()).arg(p.Int("DayType")).arg(p.Str("Session").trimmed());
    }
    // A day already holding overtime was marked, its rule judged it.
    for (FOT->First(); !FOT->Eof(); FOT->Next()) {
        const TReviewRow o { *FOT };
        minutes.erase({ o.Str("Employee"), o.DT("TransDate").DateOnly() });
    }
    for (auto it = minutes.begin(); it != minutes.end();) {
        // Erasing returns the next entry, so the iterator moves on by itself in that branch and is
        // advanced by hand in the other.
        if (it->second < FMinOT.value(ruleKeys[it->first], 1))
            it = minutes.erase(it);
        else
            ++it;
    }
    return minutes;
}

TDateTime TTimeAttendanceReview::OpenPostDate(const QString& employee, TDateTime day) const
{
    // As the clock-log processor posts: the same day of the first month
    // whose month-end run does not hold the date.
    TDateTime post = day.DateOnly();
    for (int months = 1; months <= 24 && !CheckEditable(employee, post); ++months)
        post = day.DateOnly().AddMonths(months);
    return post;
}

bool TTimeAttendanceReview::Accepts(const QString& session, const QString& employee) const
{
    const auto it = FEmployees.constFind(employee);
    // An employee outside FEmployees is refused even when no filter is set, since that map holds
    // those the user may see. With no Accept function, everyone in it passes.
    if (it == FEmployees.constEnd())
        return false;
    return !FFilter.Accept || FFilter.Accept(session, employee, *it);
}

bool TTimeAttendanceReview::InDates(TDateTime day) const
{
    // Both ends belong to the range, and times of day are ignored: From and To on the same date
    // show that one day.
    return !FFilter.DateOn || (day.DateOnly() >= FFilter.From.DateOnly() && day.DateOnly() <= FFilter.To.DateOnly());
}

void TTimeAttendanceReview::AppendFilteredLogPair(const IMemDataSet& pair)
{
    const QString employee = pair.FieldByName(QStringLiteral("Employee"))->AsString();
    const auto it = FEmployees.constFind(employee);
    // The employee test is repeated here because FillFilteredLogPairs comes without passing
    // through Accepts.
    if (it == FEmployees.constEnd())
        return;
    FFilteredLogPair->Append();
    // These rows are what the pair editor changes and what Recalculate feeds to the processor. A
    // field left off this list therefore reaches neither of them.
    ReviewCopy(*FFilteredLogPair, pair,
        { "AutoKey", "TransDate", "Employee", "CalKey", "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime", "ActualInTime", "ActualOutTime",
            "AdjInTime", "AdjOutTime", "WorkDuration", "BreakTime", "RemarkIn", "RemarkOut", "LocationStatus", "IsTraveller", "IsOT",
            "InByManager", "OutByManager", "Status" });
    ReviewSet(*FFilteredLogPair, "Name", it->Name);
    FFilteredLogPair->Post();
}

void TTimeAttendanceReview::FillFilteredLogPairs(const std::vector<int64_t>& calKeys)
{
    FFilteredLogPair->EmptyDataSet();
    for (int64_t key : calKeys) {
        if (key == TCloud_TimeAttendanceRecord::NoCalendarDay) {
            // The days without a calendar day: every pair of an employee and
            // date that holds an unpaired one.
            std::set<std::pair<QString, int64_t>> days;
            for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
                const TReviewRow r { *FLogPair };
                // The first pass notes the employee-days with one clock record missing, and the
                // second lists all pairs of those days. Doing it in one pass would lose a complete
                // pair that stands before the unpaired one.
                if ((r.Null("CalKey") || r.I64("CalKey") == key) && r.Null("InKey") != r.Null("OutKey"))
                    days.insert({ r.Str("Employee"), r.DT("TransDate").Days() });
            }
            for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
                const TReviewRow r { *FLogPair };
                if ((r.Null("CalKey") || r.I64("CalKey") == key) && days.count({ r.Str("Employee"), r.DT("TransDate").Days() }))
                    AppendFilteredLogPair(*FLogPair);
            }
            continue;
        }
        // The whole day is taken, complete pairs included, so that the editor shows an unpaired
        // time next to its neighbours.
        TMemFilter f;
        f.Equal(QStringLiteral("CalKey"), TVariant(key));
        FLogPair->SetFilter(f);
        for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next())
            AppendFilteredLogPair(*FLogPair);
        FLogPair->ClearFilter();
    }
}

std::vector<int> TTimeAttendanceReview::PairRowsOf(const QString& employee, TDateTime day) const
{
    // Row numbers of the dataset itself (a filter's are its own positions).
    std::vector<int> rows;
    // The bucket narrows the search to candidates by employee, and both employee and day are
    // tested again on the row. The walk moves FLogPair's current row and does not put it back, so
    // callers must set the row they need.
    for (int row : FLogPair->Bucket(QStringLiteral("Employee"), employee)) {
        FLogPair->SetRecNo(row);
        if (FLogPair->FieldByName(QStringLiteral("TransDate"))->AsDate() == day.DateOnly()
            && FLogPair->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
            rows.push_back(row);
    }
    return rows;
}

int TTimeAttendanceReview::AttachmentCount(const QByteArray& names)
{
    return int(AttachmentNames(names).size());
}

QStringList TTimeAttendanceReview::AttachmentNames(const QByteArray& names)
{
    // Asked for every pair of the month, most of which have none: the
    // pattern is compiled once.
    if (names.isEmpty())
        return {};
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n"));
    // UTF-8 text with one name to a line; empty lines are skipped. "a.jpg", a line break, "b.jpg"
    // and a closing line break give two names, not three.
    return QString::fromUtf8(names).split(kLineBreak, Qt::SkipEmptyParts);
}

QStringList TTimeAttendanceReview::AttachmentsOf(const QString& employee, TDateTime day, TDateTime actualIn, bool clockIn) const
{
    // The pair is found by its actual clock in, so without that time the answer is empty for the
    // clock-out side as well.
    if (actualIn.IsNull()
        || !FLogPair->Locate(QStringLiteral("Employee;TransDate;ActualInTime"), { TVariant(employee), TVariant(day.DateOnly()), TVariant(actualIn) }))
        return {};
    return AttachmentNames(FLogPair->FieldByName(clockIn ? QStringLiteral("AttachmentsIn") : QStringLiteral("AttachmentsOut"))->AsBytes());
}

QString TTimeAttendanceReview::ScriptName(const QByteArray& script)
{
    const QJsonDocument doc = QJsonDocument::fromJson(script);
    // A script that is not a JSON object, or has no name, gives an empty text and raises no error.
    return doc.isObject() ? doc.object().value(QStringLiteral("name")).toString() : QString();
}

QString TTimeAttendanceReview::ClockStatusText(const TTAClockCounts& c)
{
    // The order here is the order in the text. Two late-ins and one missing clock out read as the
    // late-in text with "(2)", a comma and the plain no-clock-out text; with every count at 0 the
    // day is on time.
    const std::pair<int, const char*> parts[] = { { c.LateIn, "rc_LateIn" }, { c.EarlyOut, "rc_EarlyOut" }, { c.NoClockIn, "rc_NoClockIn" },
        { c.NoClockOut, "rc_NoClockOut" }, { c.Absent, "rc_Absent" }, { c.Leave, "rc_OnLeave" }, { c.Traveller, "rc_Traveller" },
        { c.TimeOff, "rc_TimeOff" } };
    QStringList texts;
    for (const auto& [count, name] : parts)
        if (count > 0)
            texts << (count > 1 ? QStringLiteral("%1(%2)").arg(FindResString(name)).arg(count) : FindResString(name));
    return texts.isEmpty() ? FindResString("rc_OnTime") : texts.join(QStringLiteral(", "));
}

TTAClockCounts TTimeAttendanceReview::CountsOfLogMaster() const
{
    const TReviewRow r { *FLogMaster };
    // The values fill TTAClockCounts by position, so their order has to follow the order of its
    // members.
    return { r.Int("LateInCount"), r.Int("EarlyOutCount"), r.Int("NoClockInCount"), r.Int("NoClockOutCount"), r.Int("AbsentCount"),
        r.Int("LeaveCount"), r.Int("TravellerCount"), r.Int("TimeOffCount") };
}

TTimeAttendanceReview::TOTColour TTimeAttendanceReview::OTColour(const QString& action, int emptyCodeCount)
{
    if (action != FindResString("rc_Action_OT"))
        return TOTColour::None;
    // Red tells that the day goes to payroll as overtime while some of its rows still lack a pay
    // code; RefreshOTGrid counts those rows.
    return emptyCodeCount > 0 ? TOTColour::Red : TOTColour::Green;
}

void TTimeAttendanceReview::Apply(const TTAReviewFilter& filter)
{
    FFilter = filter;
    // The sort brings the pairs of an employee-day together, and the loop needs that: it adds each
    // pair to the master row opened last. Unsorted, a later pair of an earlier day would be
    // counted on another day's row.
    FLogPair->Sort(QStringLiteral("TransDate;Employee;AdjInTime"));
    FFilteredLogPair->EmptyDataSet();
    FLogMaster->EmptyDataSet();
    FLogDetails->EmptyDataSet();
    // Worked out before the loop because it walks FLogPair itself; called inside, it would leave
    // the loop at the end of the dataset.
    const std::map<TTAEmployeeDay, int> unmarked = UnmarkedOvertime();
    std::set<TTAEmployeeDay> seen;
    for (FLogPair->First(); !FLogPair->Eof(); FLogPair->Next()) {
        const TReviewRow p { *FLogPair };
        const QString employee = p.Str("Employee");
        const TDateTime day = p.DT("TransDate").DateOnly();
        if (!InDates(day) || !Accepts(p.Str("Session"), employee))
            continue;
        // A day without a summary has nothing to test against the GPS and status conditions and is
        // shown whatever they are.
        const bool hasSummary = FSummary->Locate(QStringLiteral("Employee;TransDate"), { TVariant(employee), TVariant(day) });
        if (hasSummary) {
            const TReviewRow s { *FSummary };
            const int gps = s.Int("LocationStatus");
            // A day of no known GPS kind passes the GPS condition.
            const bool gpsOk = gps < 1 || gps > 4 || filter.GPS[size_t(gps - 1)];
            const int status = s.Int("ClockStatus");
            const auto& cs = filter.ClockStatus;
            namespace I = TTAReviewClockItem;
            // One matching condition is enough. Late-in and early-out go by the day's totals, not
            // its status, so a day with status no-clock-out and 10 late minutes shows when either
            // of the two is ticked.
            const bool statusOk = (status == TAClockLog::StatusNoClockOut && cs[I::NoClockOut]) || (status == TAClockLog::StatusAbsent && cs[I::Absent])
                || (status == TAClockLog::StatusLeave && cs[I::Leave]) || (status == TAClockLog::StatusTimeOff && cs[I::TimeOff])
                || (status == TAClockLog::StatusOnTime && cs[I::OnTime]) || (s.Int("TotalLateIn") > 0 && cs[I::LateIn])
                || (s.Int("TotalEarlyOut") > 0 && cs[I::EarlyOut]);
            if (!gpsOk || !statusOk)
                continue;
        }
        AppendFilteredLogPair(*FLogPair);

        const TTAEmployeeDay key { employee, day };
        if (seen.insert(key).second) {
            FLogMaster->Append();
            ReviewCopy(*FLogMaster, *FLogPair, { "Employee", "CalKey", "DayType", "Session" });
            ReviewSet(*FLogMaster, "TransDate", day);
            ReviewSetUnits(*FLogMaster, FEmployees.value(employee));
            // Every total and count starts at 0, since the pairs add to the counts further down
            // and a day without a summary gets no totals from elsewhere.
            for (const char* f : { "TotalLateIn", "TotalEarlyOut", "TotalWork", "TotalOT", "TotalBreakTime", "NoClockInCount", "NoClockOutCount",
                     "LateInCount", "EarlyOutCount", "TravellerCount", "AbsentCount", "LeaveCount", "TimeOffCount" })
                ReviewSet(*FLogMaster, f, 0);
            if (hasSummary) {
                const TReviewRow s { *FSummary };
                // A total the summary leaves out stays 0, as on a day without one.
                ReviewCopy(*FLogMaster, *FSummary, { "TotalWork", "TotalLateIn", "TotalEarlyOut", "TotalBreakTime" }, true);
                ReviewCopy(*FLogMaster, *FSummary, { "LocationStatus" });
                ReviewSet(*FLogMaster, "TotalOT", s.Int("TotalOT") - s.Int("TotalBreakTime"));
                const int status = s.Int("ClockStatus");
                if (status == TAClockLog::StatusAbsent)
                    ReviewSet(*FLogMaster, "AbsentCount", 1);
                if (status == TAClockLog::StatusLeave)
                    ReviewSet(*FLogMaster, "LeaveCount", 1);
                if (status == TAClockLog::StatusTimeOff)
                    ReviewSet(*FLogMaster, "TimeOffCount", 1);
            }
            if (const auto it = unmarked.find(key); it != unmarked.end()) {
                ReviewSet(*FLogMaster, "Unmarked", it->second);
                ReviewSet(*FLogMaster, "Note", FormatResString(rc_TAOvertimeNotMarked, { it->second }));
            }
            FLogMaster->Post();
        }

        FLogDetails->Append();
        // Taken after the sort above, so the number fits the present order of FLogPair.
        ReviewSet(*FLogDetails, "RecNo", FLogPair->RecNo());
        ReviewCopy(*FLogDetails, *FLogPair,
            { "TransDate", "Employee", "ExpectedInTime", "ExpectedOutTime", "ActualInTime", "ActualOutTime", "AdjInTime", "AdjOutTime",
                "WorkDuration", "BreakTime", "LocationStatus", "IsTraveller", "IsOT", "InByManager", "OutByManager", "RemarkIn", "RemarkOut" });
        // The source and the count share a name but not a meaning: in FLogPair the field holds the
        // file names as bytes, in FLogDetails their number.
        for (const auto& [count, links, source] : { std::tuple { "AttachmentsIn", "AttachmentsURLIn", "AttachmentsIn" },
                 std::tuple { "AttachmentsOut", "AttachmentsURLOut", "AttachmentsOut" } }) {
            const QStringList names = AttachmentNames(p.Bytes(source));
            QString text;
            for (const QString& n : names)
                text += FShareLink + n + QStringLiteral("\r\n");
            ReviewSet(*FLogDetails, count, int(names.size()));
            ReviewSet(*FLogDetails, links, text);
        }
        int lateIn = 0, earlyOut = 0, ot = 0;
        const TReviewRow m { *FLogMaster };
        // The counts are read from the day's master row, raised by this pair and written back
        // below, which is how they add up over the day.
        TTAClockCounts c = CountsOfLogMaster();
        const int diffIn = p.Int("DiffInTime"), diffOut = p.Int("DiffOutTime");
        // The sign tells the side: with DiffInTime -10, DiffOutTime 45 and a break of 15, the pair
        // is 10 minutes late in and has 45 - 15 = 30 minutes of overtime. The break is taken off
        // when there is overtime to take it from.
        if (diffIn < 0) {
            lateIn += -diffIn;
            ++c.LateIn;
        } else
            ot += diffIn;
        if (diffOut < 0) {
            earlyOut += -diffOut;
            ++c.EarlyOut;
        } else
            ot += diffOut;
        if (p.Null("AdjInTime") && !p.Null("AdjOutTime"))
            ++c.NoClockIn;
        if (!p.Null("AdjInTime") && p.Null("AdjOutTime"))
            ++c.NoClockOut;
        if (ot > 0)
            ot -= p.Int("BreakTime");
        if (p.Int("IsTraveller") == 1)
            ++c.Traveller;
        (void)m;
        ReviewSet(*FLogDetails, "LateIn", lateIn);
        ReviewSet(*FLogDetails, "EarlyOut", earlyOut);
        ReviewSet(*FLogDetails, "OT", ot);
        FLogDetails->Post();
        ReviewSet(*FLogMaster, "LateInCount", c.LateIn);
        ReviewSet(*FLogMaster, "EarlyOutCount", c.EarlyOut);
        ReviewSet(*FLogMaster, "NoClockInCount", c.NoClockIn);
        ReviewSet(*FLogMaster, "NoClockOutCount", c.NoClockOut);
        ReviewSet(*FLogMaster, "TravellerCount", c.Traveller);
        // The grid's Clock Status: the text the counts compose.
        ReviewSet(*FLogMaster, "ClockStatus", ClockStatusText(CountsOfLogMaster()));
        FLogMaster->Post();
    }
    FLogMaster->First();
    // The two grids are rebuilt here because they use the same FFilter and must not lag behind the
    // pairs.
    RefreshOTGrid();
    RefreshLeaveGrid();
}

void TTimeAttendanceReview::RefreshOTGrid()
{
    FFilteredOT->EmptyDataSet();
    FOTMaster->EmptyDataSet();
    FOTDetails->EmptyDataSet();
    // Rows of one employee-day have to stand together, as they are counted on the master row
    // opened last. The row numbers taken below hold for this order.
    FOT->Sort(QStringLiteral("TransDate;Employee;StartTime"));
    // The overtime of each day whose decided minutes came back.
    std::map<TTAEmployeeDay, int> dayMinutes;
    // The sum runs over the whole dataset, without the filter, because the note compares the day's
    // total with the minutes decided before. It is skipped when no day needs that note.
    if (!FDecidedBefore.empty())
        for (FOT->First(); !FOT->Eof(); FOT->Next()) {
            const TReviewRow o { *FOT };
            if (o.Int("TransType") == TAClockLog::Overtime)
                dayMinutes[{ o.Str("Employee").trimmed(), o.DT("TransDate").DateOnly() }] += o.Int("AdjAllowable");
        }
    std::set<TTAEmployeeDay> seen;
    for (FOT->First(); !FOT->Eof(); FOT->Next()) {
        const TReviewRow o { *FOT };
        const QString employee = o.Str("Employee");
        const TDateTime day = o.DT("TransDate").DateOnly();
        if (!InDates(day) || !Accepts(o.Str("Session"), employee))
            continue;
        const TTAReviewEmployee units = FEmployees.value(employee);
        const int recNo = FOT->RecNo();
        // Overtime a pay run paid is shown as it stands; the overtime editor
        // is given only what may still change.
        const auto paid = o.Int("Status") == 0 && !o.Null("AutoKey") ? FPaid.find(o.I64("AutoKey")) : FPaid.end();
        if (paid == FPaid.end()) {
            FFilteredOT->Append();
            ReviewCopy(*FFilteredOT, *FOT,
                { "TransDate", "PostDate", "Employee", "StartTime", "EndTime", "Duration", "Allowable", "AdjAllowable", "BreakTime", "PICode", "Remark",
                    "Status" });
            ReviewSet(*FFilteredOT, "Name", units.Name);
            // The same number is written to FOT at the end of the round; ApplyOTEdits needs both
            // to find the row an edit belongs to.
            ReviewSet(*FFilteredOT, "RecNo", recNo);
            FFilteredOT->Post();
        }
        if (o.Int("TransType") != TAClockLog::Overtime)
            continue;
        // The first row gives the action and post date for the whole day, which works because
        // SetOTAction writes the same values to each row of a day.
        if (seen.insert({ employee, day }).second) {
            FOTMaster->Append();
            ReviewCopy(*FOTMaster, *FOT, { "TransDate", "PostDate", "Employee", "DayType", "Session", "PIType" });
            ReviewSetUnits(*FOTMaster, units);
            ReviewSet(*FOTMaster, "Action", TTAReviewAction::OTText(o.Str("PIType")));
            ReviewSet(*FOTMaster, "EmptyCodeCount", 0);
            QStringList notes;
            if (const auto kept = FPaidKept.find({ employee.trimmed(), day }); kept != FPaidKept.end())
                notes << FormatResString(rc_TimeAttendanceOvertimePaidKept, { units.Name.isEmpty() ? employee : units.Name, ReviewDayText(day),
                                                                               TPayrollClosedMonth::ShortMonthName(kept->second.Month), kept->second.Year,
                                                                               kept->second.Minutes });
            if (const auto before = FDecidedBefore.find({ employee.trimmed(), day }); before != FDecidedBefore.end())
                notes << FormatResString(rc_TAOvertimeDecidedBefore, { before->second, dayMinutes[before->first] });
            if (!notes.isEmpty())
                ReviewSet(*FOTMaster, "Note", notes.join(u' '));
            ReviewSet(*FOTMaster, "Paid", 0);
            FOTMaster->Post();
        }
        // One paid row marks the whole day as paid. Its note replaces those set above and is later
        // the refusal that ValidateOTDay gives.
        if (paid != FPaid.end() && TReviewRow { *FOTMaster }.Int("Paid") == 0) {
            const auto [year, month] = paid->second;
            ReviewSet(*FOTMaster, "Paid", 1);
            ReviewSet(*FOTMaster, "Note",
                FormatResString(rc_TAOvertimePaid, { units.Name.isEmpty() ? employee : units.Name, ReviewDayText(day), TPayrollClosedMonth::ShortMonthName(month), year }));
            FOTMaster->Post();
        }
        FOTDetails->Append();
        ReviewCopy(*FOTDetails, *FOT,
            { "TransDate", "Employee", "Remark", "StartTime", "EndTime", "Duration", "Allowable", "AdjAllowable", "BreakTime", "PICode" });
        ReviewSet(*FOTDetails, "Name", units.Name);
        // Counts the rows that carry minutes but no pay code: with three such rows, one of them
        // coded, the count is 2 and OTColour turns red once the action is overtime.
        if (o.Str("PICode").isEmpty() && o.Int("AdjAllowable") > 0)
            ReviewSet(*FOTMaster, "EmptyCodeCount", TReviewRow { *FOTMaster }.Int("EmptyCodeCount") + 1);
        if (!o.Null("Script"))
            ReviewSet(*FOTDetails, "ScriptName", ScriptName(o.Bytes("Script")));
        ReviewSet(*FOTDetails, "RecNo", recNo);
        FOTDetails->Post();
        ReviewSet(*FOT, "RecNo", recNo);
    }
    // The days whose minutes outside work wait to be marked as overtime.
    for (const auto& [day, minutes] : UnmarkedOvertime()) {
        if (!InDates(day.Day) || !PairRowsOf(day.Employee, day.Day).size())
            continue;
        // The day's first pair stands for the day: its session decides whether the filter accepts
        // it, and its day type is shown.
        FLogPair->SetRecNo(PairRowsOf(day.Employee, day.Day).front());
        const TReviewRow p { *FLogPair };
        if (!Accepts(p.Str("Session"), day.Employee))
            continue;
        FOTMaster->Append();
        ReviewSet(*FOTMaster, "TransDate", day.Day);
        // Offers a date in a month still open to the employee, so that the user can choose
        // overtime without having to set one first.
        ReviewSet(*FOTMaster, "PostDate", OpenPostDate(day.Employee, day.Day));
        ReviewSet(*FOTMaster, "Employee", day.Employee);
        ReviewCopy(*FOTMaster, *FLogPair, { "DayType", "Session" });
        ReviewSetUnits(*FOTMaster, FEmployees.value(day.Employee));
        ReviewSet(*FOTMaster, "Action", TTAReviewAction::OTText(QString()));
        ReviewSet(*FOTMaster, "EmptyCodeCount", 0);
        ReviewSet(*FOTMaster, "Unmarked", minutes);
        ReviewSet(*FOTMaster, "Note", FormatResString(rc_TAOvertimeNotMarked, { minutes }));
        FOTMaster->Post();
    }
    FOTMaster->First();
}

void TTimeAttendanceReview::RefreshLeaveGrid()
{
    FLeaveRows->EmptyDataSet();
    FLeave->Sort(QStringLiteral("TransDate;Employee;StartTime"));
    for (FLeave->First(); !FLeave->Eof(); FLeave->Next()) {
        const TReviewRow l { *FLeave };
        const QString employee = l.Str("Employee");
        // Overtime rows are passed over here; they belong to RefreshOTGrid.
        if (l.Int("TransType") == TAClockLog::Overtime || !InDates(l.DT("TransDate")) || !Accepts(l.Str("Session"), employee))
            continue;
        FLeaveRows->Append();
        ReviewCopy(*FLeaveRows, *FLeave,
            { "TransDate", "PostDate", "Employee", "Session", "Remark", "StartTime", "EndTime", "Duration", "Allowable", "AdjAllowable", "IsOT" });
        ReviewSetUnits(*FLeaveRows, FEmployees.value(employee));
        // The type goes out as ClockStatus and the pay code as LeaveType; PostLeaveRow maps both
        // back the same way.
        ReviewSet(*FLeaveRows, "ClockStatus", l.Int("TransType"));
        if (!l.Null("Script"))
            ReviewSet(*FLeaveRows, "Script", ScriptName(l.Bytes("Script")));
        ReviewSet(*FLeaveRows, "LeaveType", l.Str("PICode"));
        ReviewSet(*FLeaveRows, "Action", TTAReviewAction::LeaveText(l.Str("PIType")));
        FLeaveRows->Post();
    }
    FLeaveRows->First();
}

bool TTimeAttendanceReview::CheckEditable(const QString& employee, TDateTime date) const
{
    int year = 0, month = 0;
    // True when the employee's month holding the date is still open. The year and month the call
    // fills in are not used.
    return !TPayrollClosedMonth::IsMonthEnd(FConn, employee, date, year, month);
}

QString TTimeAttendanceReview::ValidateAction(const QString& text, const QString& employee, TDateTime date, TDateTime postDate) const
{
    // Neither choice sends anything to payroll, so they need no post date, no open month and no
    // complete pairs. This keeps it possible to withdraw an action on a day that could not be
    // given one.
    if (text == FindResString("rc_Action_Unassigned") || text == FindResString("rc_Action_Cancelled"))
        return QString();
    QString error;
    if (postDate.IsNull())
        error = FindResString("rc_PleaseAssignPostDate");
    else if (!CheckEditable(employee, postDate))
        error = FormatResString(rc_EmployeePayrollClosed_AssignValidPostDate,
            { employee, TPayrollClosedMonth::ShortMonthName(postDate.Month()), postDate.Year() });
    int unpaired = 0;
    // Every pair of the day is looked at, as one missing clock time makes the day's minutes
    // doubtful. That message replaces one about the post date, so the user hears first what must
    // be put right in the clock log.
    for (int row : PairRowsOf(employee, date)) {
        FLogPair->SetRecNo(row);
        const TReviewRow p { *FLogPair };
        if (p.Null("AdjInTime") != p.Null("AdjOutTime"))
            ++unpaired;
    }
    if (unpaired > 0)
        error = FormatResString(rc_ActionNotAllowedRecordsWithError, { QStringLiteral("\r\n"), employee, ReviewDayText(date) });
    return error;
}

QString TTimeAttendanceReview::ValidateOTDay(int masterRow) const
{
    FOTMaster->SetRecNo(masterRow);
    const TReviewRow m { *FOTMaster };
    // The refusal is the note shown in the grid; an empty text means the day may be changed.
    return m.Int("Paid") == 1 ? m.Str("Note") : QString();
}

QString TTimeAttendanceReview::ValidatePostDate(const QString& employee, TDateTime postDate) const
{
    // An empty date is accepted here, because clearing it is allowed; ValidateAction asks for one
    // when an action needs it.
    if (postDate.IsNull() || CheckEditable(employee, postDate))
        return QString();
    return FormatResString(rc_EmployeePayrollClosed_EditIsNotAllowed, { employee, TPayrollClosedMonth::ShortMonthName(postDate.Month()), postDate.Year() });
}

void TTimeAttendanceReview::SetOTPostDate(int masterRow, TDateTime postDate)
{
    // The day's overtime takes it with the next action chosen.
    FOTMaster->SetRecNo(masterRow);
    // This changes the grid row alone. RefreshOTGrid rebuilds that row from FOT, so a date not
    // followed by an action is gone after the next refresh.
    ReviewSet(*FOTMaster, "PostDate", postDate.IsNull() ? TVariant() : TVariant(postDate));
    FOTMaster->Post();
}

void TTimeAttendanceReview::SetOTAction(int masterRow, const QString& actionText)
{
    FIsEdited = true;
    FOTMaster->SetRecNo(masterRow);
    const TReviewRow m { *FOTMaster };
    // Taken out of the row now, since the refresh further down empties FOTMaster and the row
    // object would then read something else.
    const QString employee = m.Str("Employee");
    const TDateTime day = m.DT("TransDate");
    const TVariant postDate = m.Var("PostDate");
    const QString code = TTAReviewAction::Code(actionText);
    if (m.Int("Unmarked") > 0) {
        // An unmarked day has no overtime rows to write to, so any choice other than overtime
        // leaves it as it is.
        if (code != u"OT")
            return;
        // Marked as overtime, the day is worked out again; its overtime then
        // takes the action as any day's does.
        for (int row : PairRowsOf(employee, day)) {
            FLogPair->SetRecNo(row);
            ReviewSet(*FLogPair, "IsOT", 1);
            ReviewSet(*FLogPair, "Status", 1);
            FLogPair->Post();
        }
        // The filtered pairs are marked as well because Recalculate reads them and not FLogPair;
        // marking one side alone would leave the day without overtime.
        FFilteredLogPair->SetFilter(ReviewDayFilter(employee, day));
        for (FFilteredLogPair->First(); !FFilteredLogPair->Eof(); FFilteredLogPair->Next()) {
            ReviewSet(*FFilteredLogPair, "IsOT", 1);
            FFilteredLogPair->Post();
        }
        FFilteredLogPair->ClearFilter();
        Recalculate({ { employee, day.DateOnly() } });
        RefreshOTGrid();
        // The refresh has renumbered the rows, so the day is looked for by employee and date.
        // Requiring Unmarked to be 0 sends the second call down the ordinary path, which keeps the
        // recursion to one level.
        for (FOTMaster->First(); !FOTMaster->Eof(); FOTMaster->Next()) {
            const TReviewRow again { *FOTMaster };
            if (again.Str("Employee") == employee && again.DT("TransDate").DateOnly() == day.DateOnly() && again.Int("Unmarked") == 0) {
                SetOTAction(FOTMaster->RecNo(), actionText);
                return;
            }
        }
        // The day came back without overtime, so there is nothing the action could be written to.
        return;
    }
    // The action belongs to the day, so each of its rows in FOT takes the same code and post date.
    FOT->SetFilter(ReviewDayFilter(employee, day));
    for (FOT->First(); !FOT->Eof(); FOT->Next()) {
        ReviewSet(*FOT, "PostDate", postDate);
        ReviewSet(*FOT, "PIType", code);
        ReviewSet(*FOT, "Status", 1);
        FOT->Post();
    }
    FOT->ClearFilter();
    RefreshOTGrid();
    // The refresh leaves the grid on its first row. Going back to the old number needs the test,
    // as the grid may now have fewer rows.
    if (masterRow < FOTMaster->RecordCount())
        FOTMaster->SetRecNo(masterRow);
}

void TTimeAttendanceReview::DeductibleChanged(int leaveRow)
{
    FLeaveRows->SetRecNo(leaveRow);
    const TReviewRow r { *FLeaveRows };
    const int minutes = r.Int("AdjAllowable");
    const QString action = r.Str("Action");
    // Minutes and action have to agree. Raising a cancelled row from 0 to 15 makes it unassigned,
    // so that the user decides again; setting a leave row to 0 cancels it and clears its leave
    // type. The change stays in the grid until PostLeaveRow writes it.
    if (minutes != 0 && action == FindResString("rc_Action_Cancelled"))
        ReviewSet(*FLeaveRows, "Action", FindResString("rc_Action_Unassigned"));
    if (minutes == 0 && (action == FindResString("rc_Action_LV") || action == FindResString("rc_Action_UL"))) {
        ReviewSet(*FLeaveRows, "Action", FindResString("rc_Action_Cancelled"));
        ReviewSet(*FLeaveRows, "LeaveType", QString());
    }
    FLeaveRows->Post();
}

void TTimeAttendanceReview::PostLeaveRow(int leaveRow)
{
    FIsEdited = true;
    FLeaveRows->SetRecNo(leaveRow);
    const TReviewRow r { *FLeaveRows };
    const int type = r.Int("ClockStatus");
    QString fields = QStringLiteral("Employee;TransDate;TransType");
    std::vector<TVariant> values { r.Var("Employee"), r.Var("TransDate"), TVariant(type) };
    if (type != TAClockLog::TimeOff) {
        fields += QStringLiteral(";StartTime");
        values.push_back(r.Var("StartTime"));
    }
    // With no matching source row nothing is written, and the grid keeps what the user typed.
    if (!FLeave->Locate(fields, values))
        return;
    ReviewSet(*FLeave, "PICode", r.Str("LeaveType"));
    ReviewSet(*FLeave, "Remark", r.Str("Remark"));
    ReviewSet(*FLeave, "PostDate", r.Var("PostDate"));
    ReviewSet(*FLeave, "PIType", TTAReviewAction::Code(r.Str("Action")));
    ReviewSet(*FLeave, "AdjAllowable", r.Int("AdjAllowable"));
    ReviewSet(*FLeave, "Status", 1);
    FLeave->Post();
}

void TTimeAttendanceReview::Recalculate(const std::vector<TTAEmployeeDay>& days)
{
    // The input is a copy of the filtered pairs with the user's changes in them. Each day passed
    // in should have its pairs there: SetDatasetValue deletes the overtime and leave of every
    // listed day, including one that gave the processor nothing to work on.
    const IMemDataSetPtr input = TMemDataSet::New(QStringLiteral("Recalculate"));
    input->AddFields(FFilteredLogPair->FieldDefs());
    for (const TTAEmployeeDay& d : days) {
        FFilteredLogPair->SetFilter(ReviewDayFilter(d.Employee, d.Day));
        for (FFilteredLogPair->First(); !FFilteredLogPair->Eof(); FFilteredLogPair->Next()) {
            input->Append();
            ReviewCopy(*input, *FFilteredLogPair,
                { "AutoKey", "Employee", "TransDate", "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime", "ActualInTime", "ActualOutTime",
                    "AdjInTime", "AdjOutTime", "BreakTime", "RemarkIn", "RemarkOut", "LocationStatus", "IsTraveller", "IsOT", "Status" });
            input->Post();
        }
        FFilteredLogPair->ClearFilter();
        // The processor is given FMinDate as its date, so the date is moved back when a day lies
        // before it. With 5 August set and 2 August edited, it becomes 2 August and stays there
        // for later calls.
        if (FMinDate.IsNull() || d.Day.DateOnly() < FMinDate.DateOnly())
            FMinDate = d.Day.DateOnly();
    }
    TTALog_Processor processor(FConn, FMinDate, true);
    processor.PrepareData();
    processor.Process(input);
    // Process has to be finished before the results are fetched; the list of days goes along
    // because a day may have lost its last overtime and then appears in no result.
    SetDatasetValue(processor.GetDatasets(), days);
}

void TTimeAttendanceReview::SetDatasetValue(const std::array<IMemDataSetPtr, 5>& results, const std::vector<TTAEmployeeDay>& days)
{
    if (IMemDataSet* pairs = results[0].get())
        for (pairs->First(); !pairs->Eof(); pairs->Next()) {
            const TReviewRow r { *pairs };
            // Pairs are matched by the times as clocked, since the adjusted ones may be just what
            // changed. A result without a match is dropped; no pair is added here.
            if (!FLogPair->Locate(QStringLiteral("Employee;TransDate;ActualInTime;ActualOutTime"),
                    { r.Var("Employee"), r.Var("TransDate"), r.Var("ActualInTime"), r.Var("ActualOutTime") }))
                continue;
            ReviewCopy(*FLogPair, *pairs,
                { "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime", "SessionInNo", "SessionOutNo", "AdjInTime", "AdjOutTime", "DiffInTime",
                    "DiffOutTime", "WorkDuration", "BreakTime", "IsOT" });
            ReviewSet(*FLogPair, "Status", 1);
            FLogPair->Post();
        }
    if (IMemDataSet* sums = results[1].get())
        for (sums->First(); !sums->Eof(); sums->Next()) {
            const TReviewRow r { *sums };
            // An existing summary is updated, while a day that has none gets none from here.
            if (!FSummary->Locate(QStringLiteral("Employee;TransDate"), { r.Var("Employee"), r.Var("TransDate") }))
                continue;
            ReviewCopy(*FSummary, *sums,
                { "TransDate", "Employee", "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "ClockStatus", "LocationStatus",
                    "Status" });
            FSummary->Post();
        }
    // The old rows go before the new ones are added. Otherwise a day cut from 60 to 30 minutes
    // would hold both, and one left without overtime would keep its 60.
    for (const TTAEmployeeDay& d : days) {
        ReviewDeleteDay(*FOT, d);
        ReviewDeleteDay(*FLeave, d);
    }
    const auto append = [](IMemDataSet& to, IMemDataSet* from, bool overtime) {
        if (!from)
            return;
        for (from->First(); !from->Eof(); from->Next()) {
            to.Append();
            // AutoKey is not among the copied fields, so the new rows count as made by the run and
            // not as stored ones.
            ReviewCopy(to, *from, { "Employee", "TransDate", "PostDate", "CalKey" });
            if (overtime)
                ReviewCopy(to, *from, { "DayType" });
            ReviewCopy(to, *from, { "StartTime", "EndTime" }, true);
            ReviewCopy(to, *from, { "Duration", "Allowable", "AdjAllowable", "BreakTime", "TransType", "PIType", "PICode", "Remark" });
            ReviewCopy(to, *from, { "Script" }, true);
            // Set to 1 whatever the processor wrote, so that the row is treated as changed.
            ReviewSet(to, "Status", 1);
            to.Post();
        }
    };
    append(*FOT, results[2].get(), true);
    append(*FLeave, results[3].get(), false);
}

void TTimeAttendanceReview::ApplyOTEdits(const IMemDataSetPtr& edited)
{
    for (edited->First(); !edited->Eof(); edited->Next()) {
        const TReviewRow r { *edited };
        // Status 0 means the editor left the row alone.
        if (r.Int("Status") == 0)
            continue;
        // The row number tells apart two rows of a day with the same start. It is the one written
        // by the last RefreshOTGrid, so edits have to be applied before the overtime is sorted or
        // rebuilt.
        if (!FOT->Locate(QStringLiteral("Employee;TransDate;StartTime;RecNo"), { r.Var("Employee"), r.Var("TransDate"), r.Var("StartTime"), r.Var("RecNo") }))
            continue;
        // Post date and action are not taken over; those belong to the whole day and go through
        // SetOTAction.
        ReviewCopy(*FOT, *edited, { "AdjAllowable", "BreakTime", "PICode", "Remark" });
        ReviewSet(*FOT, "Status", 1);
        FOT->Post();
    }
}

std::vector<TTimeAttendanceReview::TExpectedLocation> TTimeAttendanceReview::ExpectedLocations(const QString& employee, TDateTime day) const
{
    std::vector<TExpectedLocation> places;
    if (!FConn)
        return places;
    const auto take = [&](const IDSPtr& rows) {
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // A place without both coordinates can't be put on a map and is left out.
            if (rows->Field(1)->IsNull() || rows->Field(2)->IsNull())
                continue;
            // Latitude and longitude are passed on as decimal text, which keeps the stored digits
            // free of binary rounding.
            places.push_back(
                { rows->Field(0)->AsString(), rows->Field(1)->AsBcd().ToString(), rows->Field(2)->AsBcd().ToString(), rows->Field(3)->AsInteger() });
        }
    };
    // The employee's branch comes first, then the places set for that day in TA_LOCATION; either
    // query may add nothing.
    take(FConn->Open(ReviewSelect({ "B.Description", "B.GeoLat", "B.GeoLong", "B.Radius" },
        std::make_shared<TSQLInnerJoinClause>(ReviewTable("HR_BRANCH B"), ReviewTable("HR_EMP E"), ReviewEquals("E.Branch", "B.Code")),
        ReviewEquals("E.Code", TValueString::New(employee)))));
    take(FConn->Open(ReviewSelect({ "Description", "GeoLat", "GeoLong", "Radius" }, ReviewTable("TA_LOCATION"),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            ReviewEquals("Employee", TValueString::New(employee)), ReviewEquals("CalDate", TValueDate::New(day.DateOnly())) }))));
    return places;
}

std::pair<TDateTime, TDateTime> TACalendarWorkTimes(const IDBConnectionPtr& connection, int64_t calKey)
{
    if (!connection)
        return {};
    const IDSPtr row =
        connection->Open(ReviewSelect({ "WorkStart", "WorkEnd" }, ReviewTable("TA_CALENDAR"), ReviewEquals("AutoKey", TValueInt64::New(calKey))));
    if (row->Eof())
        return {};
    // Each side is judged by itself: a day with a work start but no end gives the start and a null
    // end. Without a connection or a calendar row both are null.
    const auto time = [&](int i) { return row->Field(i)->IsNull() ? TDateTime() : row->Field(i)->AsDateTime(); };
    return { time(0), time(1) };
}
