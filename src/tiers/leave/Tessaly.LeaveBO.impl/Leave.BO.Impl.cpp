/*
 * Gives leave records their defaults, derives field values as others change, and stops a save that
 * would repeat a calendar date or take an employee past one day unconfirmed. Each CreateRules
 * attaches rule objects to a business object, either for the record as a whole or for one named
 * field; the rules hold no state here and work through the IBO passed to them. Field rules run the
 * inherited step first and then write dependent fields, which can set off further rules. The batch
 * object alone keeps state between calls: the excess days the user has confirmed, gathered before
 * a save and cleared once it succeeds.
 */
#include "Leave.BO.Impl.h"

#include <QtCore/QLocale>
#include <QtCore/QSet>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "Leave.ExceedDays.h"
#include "Leave.Script.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Leave.h"

namespace {

// Both names serve twice or may need to agree with other code: the link rules and the duplicate
// check find the detail rows by them, so a changed name would leave those rows unfound.
const QString kLeaveGroupDetail = QStringLiteral("LeaveGroupDetail");
const QString kCalendarDays = QStringLiteral("CalendarDays");

// The caller picks the key: types and calendars pass 0, while groups pass a fresh TAutoKey value.
void LeaveCodeDefaults(IBO& bo, const TVariant& key)
{
    bo.SetFieldValue(QStringLiteral("AutoKey"), key);
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
}

// A missing data store or row set counts as a missing field, so callers can ask before any rows
// exist.
bool LeaveHasField(IBO& bo, const QString& field)
{
    const auto rows = bo.DataStore() ? bo.DataStore()->Rows() : nullptr;
    return rows && rows->FindField(field);
}

} // namespace

// --- Leave types ---------------------------------------------------------

void TBO_LV_Type_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    LeaveCodeDefaults(bo, TVariant(int64_t(0)));
    for (const char* flag : { "IsEntitle", "IsUnpaid", "IsBF" })
        bo.SetFieldValue(QString::fromLatin1(flag), TVariant(false));
}

// "ANNUAL" gives the caption "ANN" and "AL" gives "AL". Once filled, the caption no longer
// follows: changing the code to "SICK" still leaves "ANN". A null code writes nothing.
void TBO_LV_Type_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString caption = QStringLiteral("Caption");
    if (bo.GetFieldValue(caption).AsString().isEmpty() && !value.IsNull())
        bo.SetFieldValue(caption, TVariant(value.AsString().left(3)));
}

void TBO_LV_Type_Rule_Color::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // The inherited text is replaced in both cases; a chosen colour yields an empty string, so its
    // number is not shown as text.
    text = bo.IsNull(field) ? LoadResString(rc_NoColorSelected) : QString();
}

void TBO_LV_Type_Rule_Color::DoGetEditingText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetEditingText(bo, field, text);
    text.clear();
}

void TBO_LV_Type::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Type_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_LV_Type_Rule_Code>());
    rules.Add(QStringLiteral("Color"), std::make_shared<TBO_LV_Type_Rule_Color>());
}

// --- Leave groups --------------------------------------------------------

void TBO_LV_Group_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    LeaveCodeDefaults(bo, TVariant(TAutoKey::New()));
}

void TBO_LV_Group::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Group_Rule>());
    rules.Add(std::make_shared<TBO_SetDirty_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(kLeaveGroupDetail, QStringLiteral("Code")));
}

void TBO_LV_Group_Detail_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // The row being made is already among the rows: it is the first line
    // when it is the only one.
    const auto* lines = dynamic_cast<IDataStoreController*>(&bo);
    // An object without the controller interface cannot tell its row count, so it gets no default
    // type; an empty default likewise leaves LeaveType untouched.
    if (lines && lines->RecordCount() <= 1) {
        const QString type = TBO_Leave_Default::NewType(Self<IBO>(&bo));
        if (!type.isEmpty())
            bo.SetFieldValue(QStringLiteral("LeaveType"), TVariant(type));
    }
}

// There are three outcomes: an entitled type sets the processor; an empty value, a type not found
// or one not entitled sets it to null; a missing broker or binding returns early and keeps the
// present value.
void TBO_LV_Group_Detail_Rule_LeaveType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const auto broker = BrokerOf(bo);
    if (!broker)
        return;
    bool entitled = false;
    if (!value.IsNull() && !value.AsString().isEmpty()) {
        const auto types = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("LV.LeaveType.OPF"));
        if (!types)
            return;
        types->Params().Set(QStringLiteral("Code"), value);
        const auto type = types->Load();
        // The order of the tests matters: the flag is read only from an object that exists and
        // holds a row.
        entitled = type && type->IsFilled() && type->GetFieldValue(QStringLiteral("IsEntitle")).AsBoolean();
    }
    bo.SetFieldValue(QStringLiteral("CalcEntitle"), entitled ? TVariant(QString::fromLatin1(kLeaveShippedEntitlementProcessor)) : TVariant());
}

void TBO_LV_Group_Detail::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Group_Detail_Rule>());
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")));
    rules.Add(QStringLiteral("LeaveType"), std::make_shared<TBO_LV_Group_Detail_Rule_LeaveType>());
    // The policy, carry-forward and amount scripts are generated per line by
    // their settings pages; the shipped entitlement processor is shared.
    const auto ownScript = [] { return std::make_shared<TBO_Rule_CopyScript>(QStringLiteral("LV_GROUP_DTL"), &TScriptMD5Checker::IsMatch); };
    rules.Add(QStringLiteral("GetEntitlePolicy"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("LV_ENTITLE_POLICY")));
    // Each call of ownScript makes a new rule object, so the three fields that use it do not share
    // an instance.
    rules.Add(QStringLiteral("GetEntitlePolicy"), ownScript());
    rules.Add(QStringLiteral("CalcEntitle"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("LV_ENTITLE_PROCESSOR")));
    rules.Add(QStringLiteral("CalcBF"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("LV_CALC_BF")));
    rules.Add(QStringLiteral("CalcBF"), ownScript());
    rules.Add(QStringLiteral("CalcAmount"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("LV_CALC_AMOUNT")));
    rules.Add(QStringLiteral("CalcAmount"), ownScript());
}

// --- Holiday calendars ---------------------------------------------------

void TBO_LV_Calendar_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    LeaveCodeDefaults(bo, TVariant(int64_t(0)));
}

// Walks the day rows with their own cursor, which ends past the last row, or stays on the repeated
// one when the error is raised. Rows without a date are skipped, so several may be blank.
void TBO_LV_Calendar_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    const auto days = bo.Find(kCalendarDays);
    const auto rows = Supports<IDataStoreController>(days);
    if (!rows)
        return;
    QSet<int64_t> seen;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (days->IsNull(QStringLiteral("CalDay")))
            continue;
        // Dropping the time makes two entries at different hours of one day equal. The set holds
        // Julian day numbers: 1 January 2024 is 2460311, and a second row giving that number
        // raises the error.
        const QDate date = days->GetFieldValue(QStringLiteral("CalDay")).AsDateTime().ToDate();
        if (seen.contains(date.toJulianDay()))
            RaiseResString(rc_DuplicateDateNotAllowed, { date.toString(TDisplayFormat::Date()) });
        seen.insert(date.toJulianDay());
    }
}

void TBO_LV_Calendar::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Calendar_Rule>());
    rules.Add(std::make_shared<TBO_SetDirty_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(kCalendarDays, QStringLiteral("Code")));
}

void TBO_LV_Calendar_Days_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
}

void TBO_LV_Calendar_Days_Rule_CalDay::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString weekday = QStringLiteral("DayOfTheWeek");
    // The weekday is a field the server adds on reading; a day made from no
    // read has nowhere to show it.
    if (value.IsNull() || !LeaveHasField(bo, weekday))
        return;
    // 15 March 2024 has day number 5 and gives "Friday" under an English default locale; the name
    // follows the application's locale, not the server's.
    const QDate date = value.AsDateTime().ToDate();
    if (date.isValid())
        bo.SetFieldValue(weekday, TVariant(QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat)));
}

void TBO_LV_Calendar_Days::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_Calendar_Days_Rule>());
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")));
    rules.Add(QStringLiteral("CalDay"), std::make_shared<TBO_LV_Calendar_Days_Rule_CalDay>());
}

// --- Balance and entitlement ---------------------------------------------

void TBO_LV_Balance_Rule_Taken::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const auto amount = [&](const char* name) { return bo.GetFieldValue(QString::fromLatin1(name)).AsCurrency(); };
    // With 12 entitled, 3 brought forward and 4.5 taken the balance is 10.5. Taken is read back
    // from the row instead of from the value argument, so it must already be stored when the rule
    // runs.
    bo.SetFieldValue(QStringLiteral("Balance"), TVariant(amount("Entitle") + amount("BFDays") - amount("Taken")));
}

void TBO_LV_Balance::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    // Only Taken carries the rule, so changing Entitle or BFDays does not by itself recompute the
    // balance here.
    rules.Add(QStringLiteral("Taken"), std::make_shared<TBO_LV_Balance_Rule_Taken>());
}

void TBO_LV_Entitle::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// --- Batch applications ----------------------------------------------------

void TBO_LV_App_Batch_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    const auto broker = BrokerOf(bo);
    const auto session = broker ? broker->GetSession() : nullptr;
    // Without a session the application clock supplies the date. The time is cut off, and
    // LeaveDate and PostDate start out equal.
    const TVariant date(TDateTime::FromDate((session ? session->WorkingDate() : TAppClock::Today()).ToDate()));
    bo.SetFieldValue(QStringLiteral("DocKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("LeaveDate"), date);
    bo.SetFieldValue(QStringLiteral("PostDate"), date);
    auto* owner = dynamic_cast<ILeaveAppLookups*>(&bo);
    bo.SetFieldValue(QStringLiteral("LeaveType"), TVariant(owner ? owner->Lookups().DefaultType(bo) : TBO_Leave_Default::NewType(Self<IBO>(&bo))));
    bo.SetFieldValue(QStringLiteral("LeaveDay"), TVariant(TBcd(1)));
}

// Writing zero and then the kept value makes the second write a real change, so the LeaveDay rules
// convert again for the new employee. One day goes from 480 to 450 minutes when 8 working hours
// become 7.5. A null count comes back as null.
void TBO_LV_App_Batch_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString day = QStringLiteral("LeaveDay");
    const TVariant kept = bo.GetFieldValue(day);
    bo.SetFieldValue(day, TVariant(TBcd()));
    bo.SetFieldValue(day, kept);
}

void TBO_LV_App_Batch::CreateRules(IRules& rules)
{
    TBO_LV_App_Common::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_App_Batch_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_LV_App_Batch_Rule_Code>());
    rules.Add(QStringLiteral("LeaveDate"), std::make_shared<TBO_LV_App_Rule_LeaveDate>());
    rules.Add(QStringLiteral("LeaveType"), std::make_shared<TBO_LV_App_Rule_LeaveType>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_Rule_Day>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_LV_App_Batch_Rule_Day2TimeMinute>());
    // The conversion first: the minutes are kept at their scale as they were
    // given.
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_LV_App_Batch_Rule_TimeMinute2Day>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(QStringLiteral("LeaveDayAsTime"), std::make_shared<TBO_LV_App_Batch_Rule_Time2TimeMinute>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TBO_LV_App_Batch::BeforeApplyUpdates()
{
    TBO_LV_App_Common::BeforeApplyUpdates();
    // A row still being edited must be posted first, or its days and update status would not be
    // counted below.
    if (IsInserting() || IsEditing())
        Post();
    AskExceedDays();
    // Set after the questions, so a refusal leaves before it. The whole confirmed set is sent,
    // including answers from an earlier attempt that failed.
    if (const auto client = FindBOProperty<IDataSnapClient>(*this))
        client->SetOptionalParam(QStringLiteral("ExceedDayConfirmed"), TVariant(TLeaveExceedDays::Join(FExceedConfirmed)));
}

void TBO_LV_App_Batch::AfterApplyUpdates(bool applied)
{
    TBO_LV_App_Common::AfterApplyUpdates(applied);
    // A failed save keeps the answers, so trying again does not repeat the same questions.
    if (applied)
        FExceedConfirmed.clear();
}

void TBO_LV_App_Batch::AskExceedDays()
{
    // Each employee's date: its days now, and as last read or saved.
    struct TDayTotals {
        TBcd Now, Before;
    };
    std::map<std::pair<QString, QDate>, TDayTotals> totals;
    const auto keyOf = [](const TVariant& code, const TVariant& date) {
        // Trimming joins codes that differ only in outer spaces. A null date becomes an invalid
        // one, which the last loop skips.
        return std::pair { code.AsString().trimmed(), date.IsNull() ? QDate() : date.AsDateTime().ToDate() };
    };
    const auto days = [](const TVariant& v) { return v.IsNull() ? TBcd() : v.AsBcd(); };
    const IMemDataSetPtr rows = DataStore()->Rows();
    // Minus one marks that there is no current row to return to after the walk.
    const int at = rows->Eof() ? -1 : rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto now = [&](const char* f) { return rows->FieldByName(QLatin1String(f))->AsVariant(); };
        totals[keyOf(now("Code"), now("LeaveDate"))].Now += days(now("LeaveDay"));
        switch (rows->UpdateStatus()) {
        case TUpdateStatus::Inserted: break;
        case TUpdateStatus::Modified: {
            const auto old = [&](const char* f) { return rows->OldValue(QLatin1String(f)); };
            // The old values are filed under the old employee and date. A one-day row moved from
            // the 14th to the 15th counts before on the 14th and now on the 15th.
            totals[keyOf(old("Code"), old("LeaveDate"))].Before += days(old("LeaveDay"));
            break;
        }
        // An unchanged row adds the same days to both sums, so it alone never raises a question.
        default: totals[keyOf(now("Code"), now("LeaveDate"))].Before += days(now("LeaveDay"));
        }
    }
    // Deleted rows count only as before. Without them, replacing a saved 2 days by a new 1.5 would
    // look like a rise from zero and be asked about.
    for (int d = 0; d < rows->DeletedCount(); ++d) {
        const auto old = [&](const char* f) { return rows->DeletedValue(d, QLatin1String(f)); };
        totals[keyOf(old("Code"), old("LeaveDate"))].Before += days(old("LeaveDay"));
    }
    // The cursor goes back before the questions, so a refusal leaves the user on the row he was
    // on.
    if (at >= 0)
        rows->SetRecNo(at);
    for (const auto& [key, t] : totals) {
        const auto& [employee, date] = key;
        // Exactly one day passes without a question, and so does an excess that has stayed level
        // or shrunk.
        if (employee.isEmpty() || !date.isValid() || t.Now <= TBcd(1) || t.Now <= t.Before)
            continue;
        // The entry is made from date and employee, not the number of days, so raising a confirmed
        // date further is not asked again until a save succeeds.
        const QString entry = TLeaveExceedDays::Entry(date, employee);
        if (FExceedConfirmed.contains(entry))
            continue;
        if (!TQuestions::Confirm(TQuestionKind::Warning,
                FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { date.toString(TDisplayFormat::Date()) })))
            throw EAbort();
        FExceedConfirmed.insert(entry);
    }
}
