/*
 * Builds the rule lists of the attendance server modules and states who may read and write each
 * module. Read rules add fields computed from stored values, such as the end of work, the break
 * times and the weekday; the matching write rules turn edited times back into minutes, refuse
 * combinations that do not fit, and keep the computed fields out of the stored update. Insert
 * handlers run the base insert step and then share the update handler's checks. In the time
 * helpers, midnight and the empty time are one value.
 */
#include "TA.DSM.h"

#include <optional>

#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>

#include "DB.FieldDefs.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.ResStr.TA.h"
#include "Script.Provider.h"

Q_LOGGING_CATEGORY(lcTADSM, "tessaly.ta.dsm")

namespace {

constexpr int64_t kTASecondsPerDay = 86400;
constexpr int kTAMsPerMinute = 60000;

// Null and the zero date-time both count as empty, so a bare 00:00 cannot be told from no time at
// all.
bool TAEmptyTime(const TVariant& v) { return v.IsNull() || v.AsDateTime().IsNull(); }

// A time of day (the date part of the value set aside) in milliseconds.
int64_t TATimeMs(const TVariant& v) { return TAEmptyTime(v) ? 0 : v.AsDateTime().TimeOfDayMs(); }

// The time of day so many minutes after a time of day.
TVariant TATimeAfter(int64_t startMs, int64_t minutes)
{
    // The second modulo brings a negative sum back into the day. 22:00 plus 480 minutes is 30
    // hours and gives 06:00; 01:00 with -120 minutes is -1 hour and gives 23:00.
    const int64_t ms = ((startMs + minutes * kTAMsPerMinute) % TDateTime::MsPerDay + TDateTime::MsPerDay) % TDateTime::MsPerDay;
    // Exactly midnight goes out as null, the same empty time that TAEmptyTime recognises.
    return ms == 0 ? TVariant() : TVariant(TDateTime::FromMs(ms));
}

// The value a field carries in a write: every field of an inserted row, only
// the changed fields of an updated one.
TVariant TACarried(const TDSPDelta& delta, const QString& field)
{
    if (!delta.HasField(field))
        return TVariant();
    // On an insert an unassigned field counts as not carried and gives null, just as an unchanged
    // field does on an update.
    if (delta.Kind() == TUpdateKind::Insert)
        return delta.IsAssigned(field) ? delta.NewValue(field) : TVariant();
    return delta.IsChanged(field) ? delta.NewValue(field) : TVariant();
}

// The field's value whether or not this write changes it, in contrast to TACarried; a field the
// delta does not have gives null. Checks that weigh several fields against each other use this
// one, since an update may touch only one of them.
TVariant TAEffective(const TDSPDelta& delta, const QString& field)
{
    return delta.HasField(field) ? TDSPRule::GetFieldValue(delta, field) : TVariant();
}

TFieldDef TATimeField(const QString& name)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::Time;
    return d;
}

// The long day name in the process's default locale: 1 January 2024 gives Monday in English. An
// empty or invalid date gives an empty string.
QString TADayName(const TVariant& calDate)
{
    if (TAEmptyTime(calDate))
        return QString();
    const QDate date = calDate.AsDateTime().ToDate();
    return date.isValid() ? QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) : QString();
}

} // namespace

// --- Work session ---------------------------------------------------------

TDSPRule_WorkSession_WorkDuration_Read::TDSPRule_WorkSession_WorkDuration_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_WorkSession_WorkDuration_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    AddFieldDefOnce(fields, TATimeField(QStringLiteral("WorkEnd")));
}

void TDSPRule_WorkSession_WorkDuration_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    try {
        const TVariant start = source.FieldByName(QStringLiteral("WorkStart"))->AsVariant();
        if (TAEmptyTime(start)) {
            dest.SetValue(QStringLiteral("WorkEnd"), TVariant());
            return;
        }
        const TVariant duration = source.FieldByName(QStringLiteral("WorkDuration"))->AsVariant();
        // A null duration counts as 0, which shows the end equal to the start. 09:00 with 540
        // minutes ends at 18:00, and 22:00 with 480 ends at 06:00, the next day's date being
        // dropped.
        dest.SetValue(QStringLiteral("WorkEnd"), TATimeAfter(TATimeMs(start), duration.IsNull() ? 0 : duration.AsInt64()));
    } catch (const std::exception& e) {
        // A row that cannot show its end still reads; the end shows 00:00.
        qCDebug(lcTADSM) << "work session end not computed:" << e.what();
        dest.SetValue(QStringLiteral("WorkEnd"), TVariant());
    }
}

TDSPRule_WorkSession_WorkDuration_Write::TDSPRule_WorkSession_WorkDuration_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_WorkSession_WorkDuration_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    DoBeforeUpdate(broker, delta, applied, options);
}

void TDSPRule_WorkSession_WorkDuration_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    // Reached from DoBeforeInsert too, where the base class's update step must not run on a new
    // row.
    if (delta.Kind() == TUpdateKind::Update)
        TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const TVariant start = TAEffective(delta, QStringLiteral("WorkStart"));
    const TVariant end = TAEffective(delta, QStringLiteral("WorkEnd"));
    // Midnight is the empty time: an empty start beside a given end starts at
    // midnight; an empty end ends at midnight once the session exists (a new
    // session without an end has none yet).
    if (TAEmptyTime(start) && TAEmptyTime(end))
        return;
    if (TAEmptyTime(end) && delta.Kind() == TUpdateKind::Insert)
        return;
    const int64_t s = TATimeMs(start) / 1000, e = TATimeMs(end) / 1000;
    const int m = int((s > e ? s - e : e - s) / 60);
    // A start at or after the end means the session runs past midnight. 22:00 to 06:00 differ by
    // 960 minutes, so the duration is 1440 - 960 = 480; 09:00 to 18:00 gives 540 directly; equal
    // times give 1440, a full day and not zero.
    const int duration = s >= e ? 1440 - m : m;
    delta.SetNewValue(QStringLiteral("WorkDuration"), TVariant(duration));
    // Reports the computed duration back to the client, whose row would otherwise keep the old
    // figure.
    options |= kDSPPropagateChanges;
}

void TDSPRule_WorkSession_WorkDuration_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // WorkEnd exists only for display and editing; WorkDuration is what is stored, so the field is
    // left out of the update.
    delta.ClearProviderFlags(QStringLiteral("WorkEnd"));
}

namespace {

// Fills three lists in step: index n - 1 holds the names for break n. BreakStart is minutes from
// the start of work and BreakDuration minutes of length, both stored; the pairs name the computed
// times of day. The read and the write rule take their names from here, so they cannot drift
// apart.
void TABreakFieldNames(QStringList& starts, QStringList& durations, std::vector<std::pair<QString, QString>>& times)
{
    for (int n = 1; n <= 3; ++n) {
        starts << QStringLiteral("BreakStart%1").arg(n);
        durations << QStringLiteral("BreakDuration%1").arg(n);
        times.emplace_back(QStringLiteral("BreakStartTime%1").arg(n), QStringLiteral("BreakEndTime%1").arg(n));
    }
}

} // namespace

TDSPRule_WorkSession_BreakTime_Read::TDSPRule_WorkSession_BreakTime_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
    TABreakFieldNames(FBreakStartFieldArr, FBreakDurFieldArr, FFieldNameArr);
}

void TDSPRule_WorkSession_BreakTime_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    for (const auto& [start, end] : FFieldNameArr) {
        AddFieldDefOnce(fields, TATimeField(start));
        AddFieldDefOnce(fields, TATimeField(end));
    }
}

void TDSPRule_WorkSession_BreakTime_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    const int64_t workStart = TATimeMs(source.FieldByName(QStringLiteral("WorkStart"))->AsVariant());
    for (int n = 0; n < 3; ++n) {
        const TVariant start = source.FieldByName(FBreakStartFieldArr[n])->AsVariant();
        const TVariant length = source.FieldByName(FBreakDurFieldArr[n])->AsVariant();
        // The breaks after the first one not given stay empty.
        if (start.IsNull() || length.IsNull())
            break;
        // With work from 22:00, a break start of 240 and a length of 30 show as 02:00 to 02:30.
        dest.SetValue(FFieldNameArr[size_t(n)].first, TATimeAfter(workStart, start.AsInt64()));
        dest.SetValue(FFieldNameArr[size_t(n)].second, TATimeAfter(workStart, start.AsInt64() + length.AsInt64()));
    }
}

TDSPRule_WorkSession_BreakTime_Write::TDSPRule_WorkSession_BreakTime_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
    TABreakFieldNames(FBreakStartFieldArr, FBreakDurFieldArr, FFieldNameArr);
}

// Reads the break minutes a leave-rule script asks for from its first parenthesis-and-star comment
// block, on lines such as BreakTime1=60. A result of -1 means no demand for that break. A block
// with BreakTime1=60 and BreakTime2=abc gives 60, -1, -1, and a script without a block gives -1
// three times.
std::array<int, 3> TDSPRule_WorkSession_BreakTime_Write::RequiredBreakTimes(const QString& scriptText)
{
    std::array<int, 3> required { -1, -1, -1 };
    // Dots match line ends too, so the block may span lines, and the lazy match stops at the first
    // closing mark instead of running on to the last one.
    static const QRegularExpression block(QStringLiteral("\\(\\*(.+?)\\*\\)"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = block.match(scriptText);
    if (!m.hasMatch())
        return required;
    const QStringList lines = m.captured(1).trimmed().split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    for (int n = 1; n <= 3; ++n) {
        const QString name = QStringLiteral("BreakTime%1").arg(n);
        for (const QString& line : lines) {
            const int eq = line.indexOf(u'=');
            if (eq < 0 || line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            // A value that is no whole number asks for nothing.
            bool ok = false;
            const int v = line.mid(eq + 1).trimmed().toInt(&ok);
            required[size_t(n - 1)] = ok ? v : -1;
            // The first line that names the break decides, even when its value was no number.
            break;
        }
    }
    return required;
}

void TDSPRule_WorkSession_BreakTime_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    DoBeforeUpdate(broker, delta, applied, options);
}

void TDSPRule_WorkSession_BreakTime_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    if (delta.Kind() == TUpdateKind::Update)
        TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    std::array<int, 3> required { -1, -1, -1 };
    // The script is read only when this write carries a leave rule; otherwise the three demands
    // stay at -1 and no break is compared with them.
    const QString leaveRules = TACarried(delta, QStringLiteral("LeaveRules")).AsString().trimmed();
    if (!leaveRules.isEmpty())
        required = RequiredBreakTimes(TScriptProvider::Get(*broker, leaveRules).Text);

    const TVariant w = TAEffective(delta, QStringLiteral("WorkStart"));
    const TVariant d = TAEffective(delta, QStringLiteral("WorkDuration"));
    // An empty start is midnight, as the read shows it.
    const int64_t workStart = TATimeMs(w) / 1000;
    // Start and length of the break before, in minutes from the start of work; they are filled
    // only by a break that passed all its checks.
    int64_t prevStart = 0, prevLength = 0;
    for (int n = 1; n <= 3; ++n) {
        const auto& [startField, endField] = FFieldNameArr[size_t(n - 1)];
        const TVariant s = TAEffective(delta, startField);
        const TVariant e = TAEffective(delta, endField);
        if (TAEmptyTime(s) && !TAEmptyTime(e))
            RaiseResString(rc_BreakStartMustHaveAValue);
        if (!TAEmptyTime(s) && TAEmptyTime(e))
            RaiseResString(rc_BreakEndMustBeGreaterThanBreakStart, { n });
        // Without a duration there is no session to place a break in, so given times are treated
        // like absent ones and the stored minutes are cleared.
        if ((TAEmptyTime(s) && TAEmptyTime(e)) || d.IsNull()) {
            // Leaving the break out fails only when the leave rule asks for more than 0 minutes; 0
            // and -1 both allow it.
            if (required[size_t(n - 1)] > 0)
                RaiseResString(rc_BreakTimeMustMatchLeaveRule);
            if (!TAEffective(delta, FBreakStartFieldArr[n - 1]).IsNull() || !TAEffective(delta, FBreakDurFieldArr[n - 1]).IsNull()) {
                delta.SetNewValue(FBreakStartFieldArr[n - 1], TVariant());
                delta.SetNewValue(FBreakDurFieldArr[n - 1], TVariant());
                options |= kDSPPropagateChanges;
            }
            continue;
        }
        // In seconds, and past 86400 when the session crosses midnight: 22:00 with 480 minutes
        // runs from 79200 to 108000.
        const int64_t workEnd = workStart + d.AsInt64() * 60;
        // A time past midnight in a session that crosses it lies on the next
        // day.
        const auto place = [&](int64_t t) -> std::optional<int64_t> {
            // Both bounds are exclusive: a break can neither begin as work starts nor end as work
            // ends.
            if (t > workStart && t < workEnd)
                return t;
            // 02:00 is 7200, outside 79200 to 108000; a day later it is 93600 and fits.
            if (t + kTASecondsPerDay > workStart && t + kTASecondsPerDay < workEnd)
                return t + kTASecondsPerDay;
            return std::nullopt;
        };
        const auto start = place(TATimeMs(s) / 1000);
        if (!start)
            RaiseResString(rc_BreakStartMustBeBetweenWorkStartAndWorkEnd, { n });
        const auto end = place(TATimeMs(e) / 1000);
        if (!end)
            RaiseResString(rc_BreakEndMustBeBetweenWorkStartAndWorkEnd, { n });
        // Compared after placing, so 23:30 to 00:30 passes in a session from 22:00 to 06:00, while
        // 02:00 to 23:00 is refused.
        if (*start >= *end)
            RaiseResString(rc_BreakEndMustBeGreaterThanBreakStart, { n });
        // The stored start counts from the start of work: (93600 - 79200) / 60 = 240 for 02:00 in
        // a session from 22:00.
        const int64_t startMinute = (*start - workStart) / 60;
        const int64_t length = (*end - *start) / 60;
        // A demand of 0 also counts here, unlike above: it refuses a break of a minute or more.
        if (required[size_t(n - 1)] != -1 && length != required[size_t(n - 1)])
            RaiseResString(rc_BreakTimeMustMatchLeaveRule);
        if (n > 1) {
            const auto& [prevStartField, prevEndField] = FFieldNameArr[size_t(n - 2)];
            // Break 2 needs break 1, and break 3 needs break 2. The test must precede the next
            // one, because a skipped break leaves prevStart and prevLength at 0 or holding an
            // older break.
            if (TAEmptyTime(TAEffective(delta, prevStartField)) || TAEmptyTime(TAEffective(delta, prevEndField)))
                RaiseResString(rc_BreakStartCannotBeSkipped, { n - 1 });
            // Breaks may not touch. After one at 240 for 30 minutes, 270 is refused and 271 is the
            // earliest start.
            if (prevStart + prevLength >= startMinute)
                RaiseResString(rc_BreakStartMustBeGreaterThanPrevBreakEnd, { n });
        }
        prevStart = startMinute;
        prevLength = length;
        options |= kDSPPropagateChanges;
        delta.SetNewValue(FBreakStartFieldArr[n - 1], TVariant(int(startMinute)));
        delta.SetNewValue(FBreakDurFieldArr[n - 1], TVariant(int(length)));
    }
}

void TDSPRule_WorkSession_BreakTime_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The six time fields exist only on the way to and from the client; the minutes set before the
    // write are what is stored.
    for (const auto& [start, end] : FFieldNameArr) {
        delta.ClearProviderFlags(start);
        delta.ClearProviderFlags(end);
    }
}

void TDSM_WorkSession::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("TA_SESSION");
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    for (const char* flag : { "IsDefault", "IsActive", "LogClock", "LogGPS", "LogPhoto" })
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QString::fromLatin1(flag)));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_TA_SESSION"))));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_WorkSession_WorkDuration_Read>());
    // The break rule below works from WorkDuration, which this rule sets in the same delta; keep
    // it ahead, or breaks could be judged against the old length.
    rules.Add(std::make_shared<TDSPRule_WorkSession_WorkDuration_Write>());
    rules.Add(std::make_shared<TDSPRule_WorkSession_BreakTime_Read>());
    rules.Add(std::make_shared<TDSPRule_WorkSession_BreakTime_Write>());
}

// --- Work calendar and work location --------------------------------------

TDSPRule_WorkCalendar_GetProperties::TDSPRule_WorkCalendar_GetProperties(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_WorkCalendar_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const auto param = [&](const char* name) {
        const TVariant* v = params.Find(QString::fromLatin1(name));
        return v ? *v : TVariant();
    };
    // The employee text travels as Base64 of its UTF-8 form, E1 as RTE=; whoever reads the
    // property must decode it. The client modules copy it into the dataset's parameters as it
    // stands.
    properties.push_back({ QStringLiteral("Employee"), TVariant(QString::fromLatin1(param("Employee").AsString().toUtf8().toBase64())), true });
    properties.push_back({ QStringLiteral("DateFrom"), param("DateFrom"), true });
    properties.push_back({ QStringLiteral("DateTo"), param("DateTo"), true });
}

TDSPRule_WorkCalendar_Sessions::TDSPRule_WorkCalendar_Sessions(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
    for (int n = 1; n <= 4; ++n)
        FFieldNameArr.emplace_back(QStringLiteral("SessionIn%1").arg(n), QStringLiteral("SessionOut%1").arg(n));
}

void TDSPRule_WorkCalendar_Sessions::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    DoBeforeUpdate(broker, delta, applied, options);
}

void TDSPRule_WorkCalendar_Sessions::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    if (delta.Kind() == TUpdateKind::Update)
        TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    for (const auto& [in, out] : FFieldNameArr) {
        const bool noIn = TAEmptyTime(TAEffective(delta, in));
        const bool noOut = TAEmptyTime(TAEffective(delta, out));
        // A session counts only with both its ends, so a pair with one time missing is emptied: an
        // in of 08:00 without an out loses the 08:00. Unlike a half-given break of a work session,
        // this raises no error.
        if (noIn == noOut)
            continue;
        delta.SetNewValue(in, TVariant());
        delta.SetNewValue(out, TVariant());
        options |= kDSPPropagateChanges;
    }
}

TDSPRule_WorkCalendar_CalDate_Read::TDSPRule_WorkCalendar_CalDate_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_WorkCalendar_CalDate_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    AddFieldDefOnce(fields, QStringLiteral("DayOfTheWeek"), TFieldType::String, 20);
}

void TDSPRule_WorkCalendar_CalDate_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    QString name;
    try {
        name = TADayName(source.FieldByName(QStringLiteral("CalDate"))->AsVariant());
    } catch (const std::exception& e) {
        qCDebug(lcTADSM) << "weekday not computed:" << e.what();
    }
    // Set outside the try, so a row whose weekday fails still gets an empty name and is read.
    dest.SetValue(QStringLiteral("DayOfTheWeek"), TVariant(name));
}

TDSPRule_WorkCalendar_CalDate_Write::TDSPRule_WorkCalendar_CalDate_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_WorkCalendar_CalDate_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The weekday follows from CalDate and is not stored.
    delta.ClearProviderFlags(QStringLiteral("DayOfTheWeek"));
}

void TDSM_WorkCalendar::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("TA_CALENDAR");
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    for (const char* flag : { "LogClock", "LogGPS", "LogPhoto" })
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QString::fromLatin1(flag)));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    rules.Add(std::make_shared<TDSPRule_WorkCalendar_GetProperties>());
    rules.Add(std::make_shared<TDSPRule_NullToZero>(QString(), QStringList { QStringLiteral("WorkDuration") }));
    rules.Add(std::make_shared<TDSPRule_WorkCalendar_Sessions>());
    rules.Add(std::make_shared<TDSPRule_WorkCalendar_CalDate_Read>());
    rules.Add(std::make_shared<TDSPRule_WorkCalendar_CalDate_Write>());
}

void TDSM_WorkLocation::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("TA_LOCATION");
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    rules.Add(TDSPRule_GUID::New(QString()));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    rules.Add(std::make_shared<TDSPRule_WorkLocation_GetProperties>());
    rules.Add(std::make_shared<TDSPRule_GeoCoordinate>(QString(), QStringLiteral("GeoLat"), QStringLiteral("GeoLong")));
    rules.Add(std::make_shared<TDSPRule_WorkLocation_CalDate_Read>());
    rules.Add(std::make_shared<TDSPRule_WorkLocation_CalDate_Write>());
}

// --- Log pairs, summaries, overtime codes ----------------------------------

namespace {

// The common rules of a table that computes nothing of its own. Log pairs and summaries are both
// built from it alone, so a rule added here changes both modules.
void TAPlainTableRules(IDSPRules& rules, const QString& table)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), table));
}

} // namespace

void TDSM_WorkLogPair::DoCreateServices(IDSPRules& rules) { TAPlainTableRules(rules, QStringLiteral("TA_LOG_PAIR")); }

void TDSM_WorkSummary::DoCreateServices(IDSPRules& rules) { TAPlainTableRules(rules, QStringLiteral("TA_SUMMARY")); }

TDSPRule_WorkOT_Session::TDSPRule_WorkOT_Session(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_WorkOT_Session::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    DoBeforeUpdate(broker, delta, applied, options);
}

void TDSPRule_WorkOT_Session::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    if (delta.Kind() == TUpdateKind::Update)
        TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const TVariant dayType = TAEffective(delta, QStringLiteral("DayType"));
    // 3 is the work day; a null day type counts as no work day, so a session brought in beside it
    // is refused.
    const bool workDay = !dayType.IsNull() && dayType.AsInteger() == 3;
    // Asks only about a session this write brings in. An update that changes just the day type to
    // 3 skips this branch and passes the last check when the row already has a session; one that
    // empties the session of a work day falls through and is refused.
    if (!TACarried(delta, QStringLiteral("Session")).AsString().trimmed().isEmpty()) {
        if (!workDay)
            RaiseResString(rc_CannotHaveSessionForRestDayAndPublicHoliday);
        return;
    }
    // A work day's overtime is sought by the day's session: a work day's row
    // without one would never apply.
    if (workDay && TAEffective(delta, QStringLiteral("Session")).AsString().trimmed().isEmpty())
        RaiseResString(rc_WorkDayOTRuleNeedsSession);
}

void TDSM_WorkOT::DoCreateServices(IDSPRules& rules)
{
    const QString table = QStringLiteral("TA_OT");
    const QString detail = QStringLiteral("WorkOTDetail");
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsDefault")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_TA_OT"))));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    // Detail rows belong to the overtime code through Code, not through AutoKey, so deleting a
    // code takes its TA_OT_DTL rows by that column.
    rules.Add(std::make_shared<TDSPRule_CascadeDelete>(QString(), QStringLiteral("Code"), QStringLiteral("TA_OT_DTL")));
    rules.Add(std::make_shared<TDSPRule_MakeDirty>());
    // From here on the rules carry the detail dataset's name and the detail table; the client
    // module creates its dataset under the same name, and the two must agree.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(detail, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(detail, QStringLiteral("TA_OT_DTL")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(detail, QStringLiteral("TA_OT_DTL"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(detail, QStringLiteral("AutoKey"), QStringLiteral("TA_OT_DTL")));
    rules.Add(std::make_shared<TDSPRule_WorkOT_Session>(detail));
}

// --- What the modules guard --------------------------------------------------

namespace {
// The one right behind every module here: it opens reading for the employee tables and writing for
// all of them.
QString TARight()
{
    return QString::fromUtf16(ar_Manage_Cloud_TimeAttendance);
}

// Rows are limited by the employee in their Employee field. The rights in readers are added to the
// attendance right for reading only, so they never allow a write.
TDSPAccess TAEmployeeRows(const QStringList& readers = {})
{
    return TDSPAccess::Rights(QStringList { TARight() } + readers, { TARight() }).EmployeeRows(QString(), QStringLiteral("Employee"));
}

// An attendance code table is read by every user, as the HR code tables
// are: the cloud window's attendance page, the calendars and the lookups
// name its codes, and it holds no employee's data.
TDSPAccess TACodeTable()
{
    return TDSPAccess::ReadByEveryUser(QStringLiteral("an attendance code table: the cloud window, the calendars and lookups name its codes"), { TARight() })
        .NoEmployeeRows(QStringLiteral("an attendance code's setup, the same for every employee"));
}
} // namespace

TDSPAccess TDSM_WorkSession::Access() const
{
    return TACodeTable();
}

TDSPAccess TDSM_WorkCalendar::Access() const
{
    // The leave right reads the calendar as well, but changes nothing in it.
    return TAEmployeeRows({ QString::fromUtf16(ar_Leave_Application) });
}

TDSPAccess TDSM_WorkLocation::Access() const
{
    return TAEmployeeRows();
}

TDSPAccess TDSM_WorkLogPair::Access() const
{
    return TAEmployeeRows();
}

TDSPAccess TDSM_WorkSummary::Access() const
{
    return TAEmployeeRows();
}

TDSPAccess TDSM_WorkOT::Access() const
{
    return TACodeTable();
}
