/*
 * Builds the rule lists of the leave type, leave group and holiday calendar modules, and states
 * the access to them and to leave balances. Each list starts with the shared master rules, then
 * adds the module's own, and for groups and calendars those of the nested detail. The type rules
 * refuse a change of flag while the type is in use, and after a save pass the change on to groups
 * and payroll. The group rule checks that the scripts a line names exist. The calendar rules
 * filter days by year on reading, and on writing carry public holidays into the attendance
 * calendar of the employees concerned.
 */
#include "Leave.DSM.h"

#include <QtCore/QLocale>

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"
#include "App.Clock.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Employee.Calendar.h"
#include "Payroll.ResStr.Leave.h"
#include "SQL.Clauses.h"
#include "TA.WorkSchedule.h"
#include "Payroll.Reach.h"

namespace {

// The same column name has several meanings: the key of a master, the owning master's code in a
// detail row, and the leave type in PT_UL.
const QString kLeaveCodeField = QStringLiteral("Code");
const QString kLeaveGroupDetail = QStringLiteral("LeaveGroupDetail");
const QString kLeaveCalendarDays = QStringLiteral("CalendarDays");

// Whether any row of the table holds the value in the column.
bool LeaveTableNames(const IDBConnectionPtr& broker, const QString& table, const QString& column, const TVariant& value)
{
    // The value is bound as a parameter, while table and column become part of the statement
    // itself, so callers pass fixed names for those two.
    auto s = TSQLSelectClause::New();
    s->AddField("COUNT(*)").AddFrom(std::make_shared<TSQLTableClause>(table));
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(column, SQLParam(value)));
    const IDSPtr rows = broker->Open(s);
    return !rows->Eof() && rows->Field(0)->AsInt64() > 0;
}

// The type is unpaid as it stands after the change.
bool LeaveTypeIsUnpaidNow(const TDSPDelta& delta)
{
    return TDSPRule::GetFieldValue(delta, QStringLiteral("IsUnpaid")).AsBoolean();
}

// The rules every leave master shares (type, group, calendar), in order:
// key, required texts, key from the table's series, IsDefault and IsActive
// as Booleans.
void LeaveMasterRules(IDSPRules& rules, const QString& table)
{
    // The order here is the order in which the rules join the list. A module adds its own rules
    // after these, so they can count on the key and Boolean rules being ahead of them.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsDefault")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
}

// A nested detail's rules: its key, required texts, key from its series and
// row version.
void LeaveDetailRules(IDSPRules& rules, const QString& detail, const QString& table)
{
    // Each rule takes the detail's name first, where the master's rules take an empty one. The row
    // version is part of this list, whereas a master adds its own after its cascade rule.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(detail, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(detail, table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(detail, table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(detail, QStringLiteral("AutoKey"), table));
}

} // namespace

// --- Leave types ---------------------------------------------------------

TDSPRule_LeaveType_CheckIsEntitle::TDSPRule_LeaveType_CheckIsEntitle(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Guards one direction only: a type that entitlements already use may not stop being an
// entitlement type.
void TDSPRule_LeaveType_CheckIsEntitle::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const QString field = QStringLiteral("IsEntitle");
    const TVariant old = delta.OldValue(field);
    // Only a change from true to false goes on to the query. A stored null, an unchanged flag, or
    // a flag being switched on returns without a read.
    if (old.IsNull() || !delta.IsChanged(field) || !old.AsBoolean() || delta.NewValue(field).AsBoolean())
        return;
    // The stored code is used because the same save may also rename the type: when AL becomes AN,
    // the existing entitlements were written under AL.
    const TVariant code = delta.OldValue(kLeaveCodeField);
    if (LeaveTableNames(broker, QStringLiteral("LV_ENTITLE"), QStringLiteral("LeaveType"), code))
        RaiseResString(rc_LeaveTypeWasUsedInLeaveEntitlement_ChangeFromIsEntitleToIsNotEntitleIsNotAllowed, { code.AsString() });
}

// TDSPRule is a virtual base, so each concrete rule must initialise it itself; the id that
// TDSPRule_Write would hand to it is ignored when the object is of a derived class.
TDSPRule_LeaveType_CheckIsUnpaid::TDSPRule_LeaveType_CheckIsUnpaid(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Refuses both directions, paid to unpaid and back, once the type is used. Applications and their
// payroll items were made under the old setting and would no longer agree with it.
void TDSPRule_LeaveType_CheckIsUnpaid::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const QString field = QStringLiteral("IsUnpaid");
    // Null and false are both "paid": only a change between the two sides
    // counts.
    if (!delta.IsChanged(field) || delta.OldValue(field).AsBoolean() == delta.NewValue(field).AsBoolean())
        return;
    // One use is enough, and PT_UL is read only when LV_APP has no match. The two tables keep the
    // type in different columns, LeaveType and Code. The old code is searched for, as the save may
    // rename the type as well.
    const TVariant code = delta.OldValue(kLeaveCodeField);
    // A deleted application is marked with another leave type, so it holds
    // no type back.
    if (LeaveTableNames(broker, QStringLiteral("LV_APP"), QStringLiteral("LeaveType"), code)
        || LeaveTableNames(broker, QStringLiteral("PT_UL"), kLeaveCodeField, code))
        RaiseResString(rc_LeaveTypeAlreadyInUse_PleaseCreateANewLeaveType, { code.AsString() });
}

// UL is the PIType under which a pay run's transactions for unpaid leave are found in PT_TRANS, so
// the inherited update is limited to that kind.
TDSPRule_LeaveType_Update::TDSPRule_LeaveType_Update(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Update_Payroll_Trans(id, QStringLiteral("UL"))
{
}

void TDSPRule_LeaveType_Update::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    // The base call is the whole work here, not a formality, and is skipped for a paid type. A
    // type cannot have just turned paid with items left behind, since the check before the update
    // refuses that.
    if (LeaveTypeIsUnpaidNow(delta))
        TDSPRule_Update_Payroll_Trans::DoAfterUpdate(broker, delta, options);
}

TDSPRule_LeaveType_IncLeaveGroupRowVer::TDSPRule_LeaveType_IncLeaveGroupRowVer(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// A group's lines hold the code of the type, so renaming a type changes what its groups contain.
// Raising their version marks them as changed; other edits of the type leave groups alone.
void TDSPRule_LeaveType_IncLeaveGroupRowVer::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterUpdate(broker, delta, options);
    if (!delta.IsChanged(kLeaveCodeField))
        return;
    // The lines are searched by the new code, so they must already carry it when this runs. That
    // is why the cascade rule stands ahead of this one in the module's list.
    auto groups = TSQLSelectClause::New();
    groups->SetDistinct(true);
    groups->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL")));
    groups->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("LeaveType"), SQLParam(delta.NewValue(kLeaveCodeField))));
    auto u = std::make_shared<TSQLUpdateClause>(QStringLiteral("LV_GROUP"));
    // A group stored without a version starts at 1, like a new one.
    u->AddExpr(QStringLiteral("RowVer"), QStringLiteral("COALESCE(RowVer, 0) + 1"));
    // The version rises once per group, not once per line: a group at 3 with two matching lines
    // goes to 4.
    u->SetWhere(std::make_shared<TSQLINPredicate>(kLeaveCodeField, ISQLClausePtr(groups)));
    broker->Execute(u);
}

TDSPRule_LeaveType_IncProcessRowVer::TDSPRule_LeaveType_IncProcessRowVer(const QString& id)
    : TDSPRule(id)
    , TDSPRule_PI_IncProcessRowVer(id, QStringLiteral("UL"))
{
}

void TDSPRule_LeaveType_IncProcessRowVer::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    // The same gate as in TDSPRule_LeaveType_Update: a paid type skips the inherited step
    // altogether.
    if (LeaveTypeIsUnpaidNow(delta))
        TDSPRule_PI_IncProcessRowVer::DoAfterUpdate(broker, delta, options);
}

void TDSM_LeaveType::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("LV_TYPE");
    LeaveMasterRules(rules, table);
    // The three flags only a leave type has; IsDefault and IsActive were already added by
    // LeaveMasterRules.
    for (const char* flag : { "IsEntitle", "IsUnpaid", "IsBF" })
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QString::fromLatin1(flag)));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    // Both checks come before the cascade rule and the three follow-up rules after it. Keep that
    // order when adding a rule: the checks look for the old code, the group version for the new
    // one.
    rules.Add(std::make_shared<TDSPRule_LeaveType_CheckIsEntitle>());
    rules.Add(std::make_shared<TDSPRule_LeaveType_CheckIsUnpaid>());
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_LV_TYPE"))));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    rules.Add(std::make_shared<TDSPRule_LeaveType_Update>());
    rules.Add(std::make_shared<TDSPRule_LeaveType_IncLeaveGroupRowVer>());
    rules.Add(std::make_shared<TDSPRule_LeaveType_IncProcessRowVer>());
}

// --- Leave groups --------------------------------------------------------

TDSPRule_LeaveGroup_Scripts::TDSPRule_LeaveGroup_Scripts(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_LeaveGroup_Scripts::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    Check(broker, delta);
}

// An edit is checked like an insert, so a line cannot be pointed at a missing script later on.
void TDSPRule_LeaveGroup_Scripts::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    Check(broker, delta);
}

// Goes through the four script fields of a group line and raises for the first that names a script
// SY_DIY does not hold. A line may name none at all.
void TDSPRule_LeaveGroup_Scripts::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    // Purpose is a reference to a resource string; its text is loaded only when the message is
    // raised.
    const struct {
        const char* Field;
        const TResStr& Purpose;
    } scripts[] = {
        { "GetEntitlePolicy", rc_LeaveScriptPurposePolicy },
        { "CalcEntitle", rc_LeaveScriptPurposeEntitlement },
        { "CalcBF", rc_LeaveScriptPurposeCarryForward },
        { "CalcAmount", rc_LeaveScriptPurposeAmount },
    };
    for (const auto& script : scripts) {
        const QString field = QString::fromLatin1(script.Field);
        // A delta may come without some of these fields, and one that is absent is passed over
        // instead of being read.
        if (!delta.HasField(field))
            continue;
        // Trimmed first, so a value of blanks counts as no script and is accepted.
        const QString guid = GetFieldValue(delta, field).AsString().trimmed();
        if (guid.isEmpty())
            continue;
        auto s = TSQLSelectClause::New();
        s->AddField("COUNT(*)").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY")));
        // Both conditions must hold: a row with the right GUID but another DIYType counts as
        // missing.
        s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("GUID"), SQLParam(TVariant(guid))),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("DIYType"), SQLParam(TVariant(int64_t(4)))),
        }));
        const IDSPtr found = broker->Open(s);
        if (!found->Eof() && found->Field(0)->AsInt64() > 0)
            continue;
        // The message names the group, the leave type of the line and the purpose of the script,
        // since one group can have many lines with four scripts each.
        RaiseResString(rc_LeaveGroupLineNamesAMissingScript, { GetFieldValue(delta, kLeaveCodeField).AsString().trimmed(),
            GetFieldValue(delta, QStringLiteral("LeaveType")).AsString().trimmed(), LoadResString(script.Purpose) });
    }
}

void TDSM_LeaveGroup::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("LV_GROUP");
    LeaveMasterRules(rules, table);
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_LV_GROUP"))));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    // The lines refer to their group by Code, so deleting a group removes the LV_GROUP_DTL rows
    // with its code.
    rules.Add(std::make_shared<TDSPRule_CascadeDelete>(QString(), kLeaveCodeField, QStringLiteral("LV_GROUP_DTL")));
    rules.Add(std::make_shared<TDSPRule_MakeDirty>());
    LeaveDetailRules(rules, kLeaveGroupDetail, QStringLiteral("LV_GROUP_DTL"));
    rules.Add(std::make_shared<TDSPRule_CheckAnalysisCode_LeaveType>(kLeaveGroupDetail, QStringLiteral("LeaveType")));
    // Attached to the detail, not to the group, because Check reads the script fields, LeaveType
    // and Code from a line.
    rules.Add(std::make_shared<TDSPRule_LeaveGroup_Scripts>(kLeaveGroupDetail));
}

// --- Holiday calendars ---------------------------------------------------

TDSPRule_LeaveCalendar_Days_Read::TDSPRule_LeaveCalendar_Days_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_LeaveCalendar_Days_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    TDSPRule_Read::BeforeGetRecords(broker, params);
    const TVariant* year = params.Find(QStringLiteral("Year"));
    // 0 stands for no filter and is the result of a missing or a null Year. It is set anew on
    // every read, so a year from an earlier request does not linger.
    FYear = year && !year->IsNull() ? year->AsInteger() : 0;
}

bool TDSPRule_LeaveCalendar_Days_Read::AcceptRecord(const IDS& source)
{
    if (FYear == 0)
        return true;
    // The calendar itself (no day) is always served.
    const auto day = source.FindField(QStringLiteral("CalDay"));
    // With FYear 2024, a day of 2024-12-25 is kept and 2025-01-01 is dropped. A row whose CalDay
    // is null is dropped too, which differs from a source that has no CalDay field.
    return !day || (!day->IsNull() && day->AsDateTime().ToDate().year() == FYear);
}

void TDSPRule_LeaveCalendar_Days_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    // The property is sent only for a filtered read, so its presence tells the receiver that the
    // days are those of one year.
    if (FYear != 0)
        properties.push_back({ QStringLiteral("Year"), TVariant(FYear), false });
}

TDSPRule_LeaveCalendar_Days_CalDay_Read::TDSPRule_LeaveCalendar_Days_CalDay_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_LeaveCalendar_Days_CalDay_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    // The base creates its fields from the source first; DayOfTheWeek has no counterpart there and
    // is appended, to be filled by OnRead.
    TDSPRule_Read::OnCreateFields(source, fields);
    TFieldDef d;
    d.Name = QStringLiteral("DayOfTheWeek");
    d.DataType = TFieldType::String;
    d.Size = 20;
    fields.push_back(d);
}

void TDSPRule_LeaveCalendar_Days_CalDay_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    const auto day = source.FindField(QStringLiteral("CalDay"));
    // A missing field and a null day both end as an invalid QDate, which gives an empty name
    // below.
    const QDate date = day && !day->IsNull() ? day->AsDateTime().ToDate() : QDate();
    // The name follows the default locale of the process: 2024-12-25 reads Wednesday under an
    // English one. QDate and QLocale both count Monday as 1 and Sunday as 7, so the number needs
    // no shift.
    dest.SetValue(QStringLiteral("DayOfTheWeek"), TVariant(date.isValid() ? QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) : QString()));
}

TDSPRule_LeaveCalendar_Days_CalDay_Write::TDSPRule_LeaveCalendar_Days_CalDay_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_LeaveCalendar_Days_CalDay_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The field is computed on reading and is not stored. Clearing its flags keeps it out of the
    // statement that writes the row, so this rule has to stay paired with the one that adds the
    // field.
    delta.ClearProviderFlags(QStringLiteral("DayOfTheWeek"));
}

TDSPRule_LeaveCalendar_Days_Write::TDSPRule_LeaveCalendar_Days_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_LeaveCalendar_Days_Write::Insert_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, const QString& description, TDateTime date)
{
    // The shared routine takes the date before the description, the reverse of this method's
    // order.
    TDSPRule_Employee_Calendar::Insert_TA_Calendar(broker, employee, date, description);
}

void TDSPRule_LeaveCalendar_Days_Write::Update_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, const QString& description, int dayType,
    TDateTime date)
{
    // Here too the order differs: the day type and the date go ahead of the description.
    TDSPRule_Employee_Calendar::Update_TA_Calendar(broker, employee, dayType, date, description);
}

// Brings one date of a calendar into the attendance calendar of each active employee assigned to
// it. With holiday true the date becomes a public holiday, with false it is turned back into a
// work day.
void TDSPRule_LeaveCalendar_Days_Write::WriteDate(const IDBConnectionPtr& broker, const QString& calendar, TDateTime date, const QString& description,
    bool holiday)
{
    // The time is cut off so the date can equal CalDate in the join: 2024-12-25 08:30 becomes
    // 2024-12-25.
    const TDateTime day = date.DateOnly();
    // Read once before the loop, so all employees of one change are judged against the same day.
    const TDateTime today = TAppClock::Today();
    // The date is tested in the ON part so that an employee without an attendance row for it still
    // comes back, with a null CalDate.
    const IDSPtr rows = broker->Open(QStringLiteral("SELECT A.Code, B.CalDate, B.Session FROM HR_EMP A LEFT OUTER JOIN TA_CALENDAR B "
                                                    "ON (A.Code = B.Employee AND B.CalDate = ?) WHERE A.Calendar = ? AND A.IsActive = 1"),
        { day, calendar });
    for (; !rows->Eof(); rows->Next()) {
        const QString employee = rows->Field(0)->AsString();
        // No attendance row for the date: a holiday has to be inserted, while a cancelled one has
        // nothing to turn back.
        if (rows->Field(1)->IsNull()) {
            if (holiday)
                Insert_TA_Calendar(broker, employee, description, day);
            continue;
        }
        // An existing row is tested with its own session, so the same date can be skipped for one
        // employee and updated for the next.
        if (TDSPRule_Employee_Calendar::IsProtectedPastDay(day, rows->Field(2)->AsVariant(), today))
            continue;
        // Turning a day back also clears its description; otherwise the name of the holiday would
        // stay on a work day.
        Update_TA_Calendar(broker, employee, holiday ? description : QString(), holiday ? TADayType::PublicHoliday : TADayType::WorkDay, day);
    }
}

namespace {

// A day of the calendar that is a public holiday, as the row stands (old:
// before the change). A row without a day type is taken as one.
bool LeaveCalendarIsHoliday(const TDSPDelta& delta, bool old)
{
    const QString field = QStringLiteral("DayType");
    // An absent field and a null value are not the same here: without a DayType field the row
    // counts as a holiday, with a null DayType it does not.
    if (!delta.HasField(field))
        return true;
    const TVariant type = old ? delta.OldValue(field) : delta.Value(field);
    return !type.IsNull() && type.AsInteger() == TADayType::PublicHoliday;
}

QString LeaveCalendarDescription(const TVariant& v)
{
    return v.IsNull() ? QString() : v.AsString();
}

} // namespace

void TDSPRule_LeaveCalendar_Days_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // Only a public holiday reaches the attendance calendars; a day of another type is stored with
    // no effect on employees.
    if (LeaveCalendarIsHoliday(delta, false))
        WriteDate(broker, delta.Value(kLeaveCodeField).AsString(), delta.Value(QStringLiteral("CalDay")).AsDateTime(),
            LeaveCalendarDescription(delta.Value(QStringLiteral("Description"))), true);
}

// Treats an edit as up to two writes: take the old holiday back where it no longer applies, then
// write the new one. Moving it from 2024-12-25 to 2024-12-26 makes the 25th a work day and the
// 26th a holiday.
void TDSPRule_LeaveCalendar_Days_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const QString day = QStringLiteral("CalDay");
    const bool wasHoliday = LeaveCalendarIsHoliday(delta, true), isHoliday = LeaveCalendarIsHoliday(delta, false);
    // Compared without the time, so a differing time of day alone does not count as a move.
    const TDateTime oldDate = delta.OldValue(day).AsDateTime().DateOnly(), newDate = delta.Value(day).AsDateTime().DateOnly();
    const QString oldCode = delta.OldValue(kLeaveCodeField).AsString(), newCode = delta.Value(kLeaveCodeField).AsString();
    // The date (or calendar) the holiday leaves is a work day again.
    if (wasHoliday && (!isHoliday || oldDate != newDate || oldCode != newCode))
        WriteDate(broker, oldCode, oldDate, QString(), false);
    // Also runs when neither date nor calendar changed, which is how a new description reaches the
    // employees.
    if (isHoliday)
        WriteDate(broker, newCode, newDate, LeaveCalendarDescription(delta.Value(QStringLiteral("Description"))), true);
}

void TDSPRule_LeaveCalendar_Days_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // The row is going away, so its type, calendar and date are all taken from the stored values.
    if (LeaveCalendarIsHoliday(delta, true))
        WriteDate(broker, delta.OldValue(kLeaveCodeField).AsString(), delta.OldValue(QStringLiteral("CalDay")).AsDateTime(), QString(), false);
}

void TDSM_LeaveCalendar::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("LV_CALENDAR");
    LeaveMasterRules(rules, table);
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_LV_CALENDAR"))));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    // The days refer to their calendar by Code, so a deleted calendar takes its LV_CALENDAR_DAYS
    // rows with it.
    rules.Add(std::make_shared<TDSPRule_CascadeDelete>(QString(), kLeaveCodeField, QStringLiteral("LV_CALENDAR_DAYS")));
    rules.Add(std::make_shared<TDSPRule_MakeDirty>());
    LeaveDetailRules(rules, kLeaveCalendarDays, QStringLiteral("LV_CALENDAR_DAYS"));
    // This object filters the days. The one added below with an empty name is a second object with
    // its own FYear, and its rows have no CalDay, which is why AcceptRecord lets such rows pass.
    rules.Add(std::make_shared<TDSPRule_LeaveCalendar_Days_Read>(kLeaveCalendarDays));
    rules.Add(std::make_shared<TDSPRule_LeaveCalendar_Days_Write>(kLeaveCalendarDays));
    // The year read goes out with the main dataset's properties.
    rules.Add(std::make_shared<TDSPRule_LeaveCalendar_Days_Read>(QString()));
    // These two belong together: the first adds the computed DayOfTheWeek on reading, the second
    // keeps it from being written back.
    rules.Add(std::make_shared<TDSPRule_LeaveCalendar_Days_CalDay_Read>(kLeaveCalendarDays));
    rules.Add(std::make_shared<TDSPRule_LeaveCalendar_Days_CalDay_Write>(kLeaveCalendarDays));
}

namespace {
// The three setups share one form of access and differ only in the stated reason and the right.
// They hold no rows of an employee, which is declared here once for all of them.
TDSPAccess LeaveSetupAccess(const char* why, const char16_t* right)
{
    return TDSPAccess::ReadByEveryUser(QString::fromLatin1(why), { QString::fromUtf16(right) })
        .NoEmployeeRows(QStringLiteral("a leave setup, the same for every employee it is given to"));
}
} // namespace

TDSPAccess TDSM_LeaveType::Access() const
{
    return LeaveSetupAccess("the leave types every leave screen, report and run names", ar_Maintain_Leave_Type);
}

TDSPAccess TDSM_LeaveGroup::Access() const
{
    return LeaveSetupAccess("the leave groups whose lines the leave applications and runs follow", ar_Maintain_Leave_Group);
}

TDSPAccess TDSM_LeaveCalendar::Access() const
{
    return LeaveSetupAccess("the holiday calendars the leave applications and attendance count days by", ar_Maintain_PublicHoliday);
}

TDSPAccess TDSM_LeaveBalance::Access() const
{
    // Balances belong to an employee, unlike the setups above, so there is no reading by every
    // user. The same right stands in both lists, and access is tied to the employee named by the
    // request's Code.
    const QString right = QString::fromUtf16(ar_Leave_Application);
    return TDSPAccess::Rights({ right }, { right }).EmployeeOfRequest(QStringLiteral("Code")).ReadsToo(PayrollLeaveReach());
}
