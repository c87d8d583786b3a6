/*
 * Keeps the days and the minutes of a leave application in step, using exact decimal arithmetic
 * and the employee's working hours per day. A change of either field enters the DoChange of its
 * rule, which checks its own switch, obtains the hours, computes through LeaveDayTime and writes
 * the other field with the opposite switch off. The hours come from the document's
 * TLeaveAppLookups when the object has one, and otherwise from a fresh query. Those lookups also
 * hold type descriptions and the default type, and their entries are not refreshed once stored.
 */
#include "Leave.BO.Rules.h"

#include "BO.Binding.h"
#include "BO.Question.h"
#include "Errors.h"
#include "Format.h"
#include "Leave.BO.Intf.h"
#include "Leave.BO.h"
#include "Options.h"
#include "SQL.Clauses.h"

namespace LeaveDayTime {

namespace {
// Leave days and leave minutes are both DECIMAL(18,8) in the company database;
// a value is cut to fit, never rounded, and one too large to fit is refused.
const TProcessor_Bcd_RoundTruncate kLeaveScale(18, 8);

TBcd ToLeaveScale(const Exact& value)
{
    // The value stays exact until this point, so a conversion loses digits at most once, here at
    // the end.
    return kLeaveScale.Process(TBcd::FromExact(value, kLeaveScale.Scale(), TRoundingMode::TowardZero));
}
} // namespace

TBcd DayToMinutes(const TBcd& day, const TBcd& hoursPerDay)
{
    return ToLeaveScale(Exact(day) * Exact(hoursPerDay) * Exact(60));
}

TBcd MinutesToDay(const TBcd& minutes, const TBcd& hoursPerDay)
{
    if (hoursPerDay.IsZero())
        throw EZeroDivide();
    // Cutting can lose a remainder: 160 minutes at 8 hours is 160 ÷ 480, kept as 0.33333333, and
    // that day converts back to 159.9999984 minutes, not 160.
    return ToLeaveScale(Exact(minutes) / (Exact(hoursPerDay) * Exact(60)));
}

TBcd TimeToMinutes(TDateTime time)
{
    // The date part plays no role: 08:15:30 is 29,730,000 ms, and divided by 60,000 gives 495.5.
    return ToLeaveScale(Exact::Ratio(time.TimeOfDayMs(), 60'000));
}

} // namespace LeaveDayTime

// --- Field rules -------------------------------------------------------------


namespace LeaveAppData {

std::optional<TBcd> WorkingHourPerDay(IBO& bo, const QString& employee)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("B.WorkingHourPerDay"));
    // The inner join yields no row when the employee's Contrib matches no group, so that case ends
    // like an unknown employee. Hours of 0 are returned as they are; LeaveRuleHours sorts them
    // out.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PR_CONTRIB B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Contrib"), "B.Code")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(employee)));
    const IDSPtr row = TDataSnapClient_BO::Open(bo, select);
    if (!row || row->Eof())
        return std::nullopt;
    const auto hours = row->FieldByName(QStringLiteral("WorkingHourPerDay"));
    if (hours->IsNull())
        return std::nullopt;
    return hours->AsBcd();
}

QString NoWorkingHoursText(const QString& employee)
{
    return QStringLiteral("The contribution group of employee \"%1\" has no working hours per day: the leave days and minutes are not converted.")
        .arg(employee);
}

QString DecodedProperty(IBO& bo, const QString& name)
{
    const TVariant v = DataSetPropertyOf(bo, name);
    return v.IsNull() ? QString() : QString::fromUtf8(QByteArray::fromBase64(v.AsString().toLatin1()));
}

std::optional<TBcd> WorkingHours(IBO& bo, const QString& employee)
{
    // A cast across to a separate interface: it succeeds only when the object's class also
    // implements ILeaveAppLookups.
    if (auto* owner = dynamic_cast<ILeaveAppLookups*>(&bo))
        return owner->Lookups().WorkingHourPerDay(bo, employee);
    return WorkingHourPerDay(bo, employee);
}

} // namespace LeaveAppData

std::optional<TBcd> TLeaveAppLookups::WorkingHourPerDay(IBO& bo, const QString& employee)
{
    auto it = FHours.find(employee);
    // A missing result is stored too, so an employee without hours is queried once. If the read
    // throws, nothing is stored and the next call reads again.
    if (it == FHours.end())
        it = FHours.emplace(employee, LeaveAppData::WorkingHourPerDay(bo, employee)).first;
    return it->second;
}

TVariant TLeaveAppLookups::TypeDescription(IBO& bo, const QString& type)
{
    if (const auto it = FDescriptions.find(type); it != FDescriptions.end())
        return it->second;
    const auto broker = BrokerOf(bo);
    const auto types = broker ? TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("LV.LeaveType.OPF")) : nullptr;
    // Without a broker or binding the null is not remembered, so a later call tries again; a type
    // that was looked up and not found is remembered as null below.
    if (!types)
        return TVariant();
    types->Params().Set(QStringLiteral("Code"), TVariant(type));
    const auto read = types->Load();
    const TVariant description = read && read->IsFilled() ? read->GetFieldValue(QStringLiteral("Description")) : TVariant();
    FDescriptions.emplace(type, description);
    return description;
}

QString TLeaveAppLookups::DefaultType(IBO& bo)
{
    // The optional tells "not asked yet" from a default type that is empty.
    if (!FDefaultType)
        FDefaultType = TBO_Leave_Default::NewType(Self<IBO>(&bo));
    return *FDefaultType;
}

namespace {

// The working hours of the row's employee, or nothing after telling the user
// why the row is not converted (nobody is told while the row names no
// employee yet).
std::optional<TBcd> LeaveRuleHours(IBO& bo, const QString& employee)
{
    if (employee.isEmpty())
        return std::nullopt;
    const auto hours = LeaveAppData::WorkingHours(bo, employee);
    // Hours of 0 count as missing, which keeps MinutesToDay from raising EZeroDivide when called
    // by the rules below.
    if (hours && !hours->IsZero())
        return hours;
    TQuestions::Inform(LeaveAppData::NoWorkingHoursText(employee));
    return std::nullopt;
}

// Runs the write with one switch off, and switches it on again however the
// write ends.
template <class F>
void LeaveRuleWriteWithout(IBO_LV_App_Common& app, bool days, F&& write)
{
    if (days)
        app.SetCalcLeaveDay(false);
    else
        app.SetCalcTimeMinute(false);
    try {
        write();
    } catch (...) {
        // A switch left off after a failed write would silently stop later conversions in that
        // direction.
        days ? app.SetCalcLeaveDay(true) : app.SetCalcTimeMinute(true);
        throw;
    }
    days ? app.SetCalcLeaveDay(true) : app.SetCalcTimeMinute(true);
}

} // namespace

void TBO_Rule_Day::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    // The inherited text stands for a null field or when the option is empty.
    TBO_Rule_BcdField::DoGetDisplayText(bo, field, text);
    const QString format = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    if (!bo.IsNull(field) && !format.isEmpty())
        text = FormatFloat(format, bo.GetFieldValue(field).AsBcd().ToExact());
}

void TBO_Rule_Day2TimeMinute::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    auto* app = dynamic_cast<IBO_LV_App_Common*>(&bo);
    if (!app || !app->GetCalcLeaveDay())
        return;
    // Clearing needs no working hours, so it comes before the employee is looked up. It goes
    // through SetFieldValue because SetTimeInMinute takes a TBcd, which has no null here.
    if (value.IsNull()) {
        LeaveRuleWriteWithout(*app, false, [&] { bo.SetFieldValue(QStringLiteral("TimeInMinute"), TVariant()); });
        return;
    }
    const auto hours = LeaveRuleHours(bo, GetEmployee(bo));
    if (!hours)
        return;
    const TBcd minutes = LeaveDayTime::DayToMinutes(value.AsBcd(), *hours);
    // This write can bring TBO_Rule_TimeMinute2Day into play, which then returns at its
    // GetCalcTimeMinute check.
    LeaveRuleWriteWithout(*app, false, [&] { app->SetTimeInMinute(minutes); });
}

void TBO_Rule_TimeMinute2Day::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    auto* app = dynamic_cast<IBO_LV_App_Common*>(&bo);
    if (!app || !app->GetCalcTimeMinute())
        return;
    if (value.IsNull()) {
        LeaveRuleWriteWithout(*app, true, [&] { bo.SetFieldValue(QStringLiteral("LeaveDay"), TVariant()); });
        return;
    }
    const auto hours = LeaveRuleHours(bo, GetEmployee(bo));
    if (!hours)
        return;
    const TBcd day = LeaveDayTime::MinutesToDay(value.AsBcd(), *hours);
    // With CalcLeaveDay on, 160 minutes at 8 hours would write 0.33333333 days, and the day rule
    // would then replace the entered 160 by 159.9999984.
    LeaveRuleWriteWithout(*app, true, [&] { app->SetLeaveDay(day); });
}
