/*
 * Fills new attendance records with defaults, brings entered values into their stored form and
 * supplies texts for fields whose raw value says little. An object's CreateRules first takes over
 * the rules of its base class, then adds its own, some for the whole record and some bound to a
 * field name. The rules work on fields by name through the IBO they are handed, and a change of
 * one field may write another. Day type 3, the work day, runs through the calendar defaults, the
 * display text and the overtime rows, so its meaning has to stay the same in all three.
 */
#include "TA.BO.Impl.h"

#include <QtCore/QLocale>

#include "Leave.Script.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"

namespace {

// Stores null in place of an empty text. A null value fails the first test, so a change set off by
// this write ends here instead of writing again.
void TABOEmptyAsNull(IBO& bo, const QString& field, const TVariant& value)
{
    if (!value.IsNull() && value.AsString().isEmpty())
        bo.SetFieldValue(field, TVariant());
}

} // namespace

QString TAEmployeeOfRows(IBO& bo)
{
    const IMemDataSetPtr rows = bo.DataStore()->Rows();
    const TVariant* employee = rows->Params().Find(QStringLiteral("Employee"));
    // Find gives a null pointer when the parameter is absent, so the pointer is tested before the
    // value behind it.
    if (!employee || employee->IsNull())
        return QString();
    // Base64 is plain ASCII, so toLatin1 loses nothing, while the decoded bytes are UTF-8. For
    // example, RTAwMQ== becomes E001.
    return QString::fromUtf8(QByteArray::fromBase64(employee->AsString().toLatin1()));
}

// --- Work session ---------------------------------------------------------

void TBO_TA_Session_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("WorkDuration"), TVariant(0));
    // The time of day is given in milliseconds: 9 * 3600 * 1000 = 32,400,000, which is 09:00.
    bo.SetFieldValue(QStringLiteral("WorkStart"), TVariant(TDateTime::FromMs(9 * 3600 * 1000)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("LogClock"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("LogGPS"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("LogPhoto"), TVariant(false));
    // Zero is a real limit. Leaving the buffers null would show them as unlimited through the
    // LateInBuffer and EarlyOutBuffer rules.
    bo.SetFieldValue(QStringLiteral("LateInBuffer"), TVariant(0));
    bo.SetFieldValue(QStringLiteral("EarlyOutBuffer"), TVariant(0));
}

void TBO_TA_Session_Rule_Color::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // Replaces whatever the base rule produced, so a session with a colour shows no text at all
    // rather than the stored value.
    text = bo.IsNull(field) ? LoadResString(rc_NoColorSelected) : QString();
}

void TBO_TA_Session_Rule_Color::DoGetEditingText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetEditingText(bo, field, text);
    text.clear();
}

void TBO_TA_Session_Rule_LateInBuffer::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // Only null is replaced. A buffer of 0 keeps the text of the base rule, so no tolerance and
    // unlimited tolerance stay distinct.
    if (bo.IsNull(field))
        text = LoadResString(rc_UnlimitedAmount);
}

void TBO_TA_Session::CreateRules(IRules& rules)
{
    TBO_TA_Session_Fields::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Session_Rule>());
    rules.Add(QStringLiteral("Color"), std::make_shared<TBO_TA_Session_Rule_Color>());
    rules.Add(QStringLiteral("LateInBuffer"), std::make_shared<TBO_TA_Session_Rule_LateInBuffer>());
    rules.Add(QStringLiteral("EarlyOutBuffer"), std::make_shared<TBO_TA_Session_Rule_EarlyOutBuffer>());
    rules.Add(QStringLiteral("LeaveRules"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("TA_LEAVE_RULE")));
}

// --- Calendar day ---------------------------------------------------------

void TBO_TA_Calendar_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Written as the rule's own writes, not in an update bracket: the
    // bracket's end would post the new day before its date is typed.
    TBORuleWrite::Set(bo, QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    TBORuleWrite::Set(bo, QStringLiteral("DayType"), TVariant(3));
    // Without an "Employee" parameter on the rows this writes an empty text, not null.
    TBORuleWrite::Set(bo, QStringLiteral("Employee"), TVariant(TAEmployeeOfRows(bo)));
    // A day starts with -1 where a new session starts with 0, so a buffer not set for the day
    // differs from a buffer of zero minutes.
    TBORuleWrite::Set(bo, QStringLiteral("LateInBuffer"), TVariant(-1));
    TBORuleWrite::Set(bo, QStringLiteral("EarlyOutBuffer"), TVariant(-1));
}

void TBO_TA_Calendar_Rule_Session::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Comes after the base rule has handled the change, so that the null is the last value
    // written.
    TABOEmptyAsNull(bo, field, value);
}

void TBO_TA_Calendar_Rule_CalDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A missing date can arrive as a null variant or as a variant that holds a null date, and both
    // are caught before the conversion below.
    if (value.IsNull() || value.AsDateTime().IsNull())
        return;
    const QString dayField = QStringLiteral("DayOfTheWeek");
    // The weekday column is optional in the rows, and a date must be accepted without it.
    if (!bo.DataStore()->Rows()->FindField(dayField))
        return;
    const QDate date = value.AsDateTime().ToDate();
    // QDate numbers Monday as 1 up to Sunday as 7, which is what dayName expects. A Wednesday
    // gives 3 and, in an English default locale, "Wednesday".
    bo.SetFieldValue(dayField, TVariant(QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat)));
}

void TBO_TA_Calendar_Rule_DayType::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    const TVariant v = bo.GetFieldValue(field);
    // Null becomes 0, which lies outside the range tested below and so shows nothing.
    const int dayType = v.IsNull() ? 0 : v.AsInteger();
    // Read from the message table once, when first shown.
    static const QString texts[6] = { LoadResString(rc_RestDay), LoadResString(rc_PublicHoliday), LoadResString(rc_WorkDay),
        LoadResString(rc_RestDay_SpecialRate_1), LoadResString(rc_RestDay_SpecialRate_2), LoadResString(rc_RestDay_SpecialRate_3) };
    // Day types count from 1 and the array from 0: type 3 reads texts[2], the work day. The range
    // test guards the index, so a further type needs both a new array entry and a higher limit.
    text = dayType >= 1 && dayType <= 6 ? texts[dayType - 1] : QString();
}

void TBO_TA_Calendar::CreateRules(IRules& rules)
{
    TBO_TA_Calendar_Fields::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Calendar_Rule>());
    rules.Add(QStringLiteral("Session"), std::make_shared<TBO_TA_Calendar_Rule_Session>());
    rules.Add(QStringLiteral("Description"), std::make_shared<TBO_TA_Calendar_Rule_Description>());
    rules.Add(QStringLiteral("DayType"), std::make_shared<TBO_TA_Calendar_Rule_DayType>());
    rules.Add(QStringLiteral("CalDate"), std::make_shared<TBO_TA_Calendar_Rule_CalDate>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// --- Clock-log pairs and summaries -----------------------------------------

void TBO_TA_Trans_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // The cast gives the variant a 64-bit value, in line with GetAutoKey, which reads the field
    // through GetInt64.
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
}

void TBO_TA_Log_Pair::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Trans_Rule>());
}

void TBO_TA_Summary::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Summary_Rule>());
}

// --- Overtime codes ---------------------------------------------------------

void TBO_TA_OT_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
}

void TBO_TA_OT::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_OT_Rule>());
    rules.Add(std::make_shared<TBO_SetDirty_Rule>());
    // The detail rows name the other end of this link in TBO_TA_OT_Detail::CreateRules, so a
    // renamed field has to change in both.
    rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(QStringLiteral("WorkOTDetail"), QStringLiteral("Code")));
}

void TBO_TA_OT_Detail_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("DayType"), TVariant(3));
    // The same period that TBO_TA_OT_Detail_Rule_DayType sets for day type 3, so a new row starts
    // out consistent.
    bo.SetFieldValue(QStringLiteral("OTPeriod"), TVariant(3));
    bo.SetFieldValue(QStringLiteral("MinOT"), TVariant(0));
}

void TBO_TA_OT_Detail_Rule_DayType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Going from type 3 to 1 sets the period to 1 and clears the session. Going back to 3 restores
    // the period, but the session stays null until it is entered again. A null day type is treated
    // like a type other than 3.
    if (!value.IsNull() && value.AsInteger() == 3) {
        bo.SetFieldValue(QStringLiteral("OTPeriod"), TVariant(3));
        return;
    }
    bo.SetFieldValue(QStringLiteral("OTPeriod"), TVariant(1));
    bo.SetFieldValue(QStringLiteral("Session"), TVariant());
}

void TBO_TA_OT_Detail::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_OT_Detail_Rule>());
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")));
    rules.Add(QStringLiteral("OTRule"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("TA_OT_RULE")));
    // A rule generated by the overtime-rule page belongs to its row.
    rules.Add(QStringLiteral("OTRule"), std::make_shared<TBO_Rule_CopyScript>(QStringLiteral("TA_OT_DTL"), &TScriptMD5Checker::IsMatch));
    rules.Add(QStringLiteral("DayType"), std::make_shared<TBO_TA_OT_Detail_Rule_DayType>());
    // Turns an emptied session into null, the same value the day type rule writes for no session.
    rules.Add(QStringLiteral("Session"), std::make_shared<TBO_TA_OT_Detail_Rule_Session>());
}
