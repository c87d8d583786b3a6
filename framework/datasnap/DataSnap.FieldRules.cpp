/*
 * Rules that shape a dataset on its way to the client and check it on its way back. Several add a
 * field of their own: it is declared in OnCreateFields, filled row by row in OnRead, and has its
 * provider flags cleared in OnUpdateData, which runs before the delta's first row is written.
 * Others work on one side only, describing the data read, or refusing or flagging a row about to
 * be written. What a rule needs from the database at the end of a read it fetches in
 * BeforeGetRecords and keeps in a member, because OnGetDataSetProperties gets no connection.
 */
#include "DataSnap.FieldRules.h"

#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "DB.FieldDefs.h"
#include "SQL.Clauses.h"

// --- UpdateStatus -------------------------------------------------------

TDSPRule_UpdateStatus::TDSPRule_UpdateStatus(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_UpdateStatus::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, QStringLiteral("UpdateStatus"), TFieldType::Integer);
}

void TDSPRule_UpdateStatus::OnRead(const IDS&, IMemDataSet& dest)
{
    // Rules run after the source's own values are copied into the row, so this value stands
    // whatever the source held.
    dest.SetValue(QStringLiteral("UpdateStatus"), TVariant(int(TUpdateStatus::Unmodified)));
}

void TDSPRule_UpdateStatus::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    delta.ClearProviderFlags(QStringLiteral("UpdateStatus"));
}

// --- MakeDirty ----------------------------------------------------------

TDSPRule_MakeDirty::TDSPRule_MakeDirty(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

void TDSPRule_MakeDirty::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, FField, TFieldType::Boolean);
}

void TDSPRule_MakeDirty::OnRead(const IDS&, IMemDataSet& dest)
{
    dest.SetValue(FField, TVariant(false));
}

void TDSPRule_MakeDirty::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    delta.ClearProviderFlags(FField);
}

// --- DataFormat_Read ----------------------------------------------------

TDSPRule_DataFormat_Read::TDSPRule_DataFormat_Read(const QString& id, const QString& table)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , FTable(CheckSQLIdentifier(table))
{
}

void TDSPRule_DataFormat_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&)
{
    // Read once and kept as long as the rule lives; a column whose scale changes later is seen
    // only by a new rule object.
    if (FColumns.empty())
        FColumns = broker->GetFieldDefs(FTable);
}

void TDSPRule_DataFormat_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams&, std::vector<TDSPProperty>&)
{
    const IMemDataSetPtr& target = dataSet;
    for (const auto& c : FColumns) {
        // A column the client sees in another form (hours as a time) keeps
        // the form's own display.
        const auto f = target->FindField(c.Name);
        if (c.DataType != TFieldType::Decimal || !f || f->DataType() != TFieldType::Decimal || !target->FieldMetadata(c.Name).isEmpty())
            continue;
        // The scale is the table column's, not the client field's: a scale of 2 or 4 gets the
        // payroll format, a scale of 6 the rate format.
        target->SetFieldMetadata(c.Name, c.Scale <= 4 ? QStringLiteral("PayrollValueDisplayFormat") : QStringLiteral("RateDisplayFormat"));
    }
}

// --- BcdAsTime ----------------------------------------------------------

TDSPRule_BcdAsTime::TDSPRule_BcdAsTime(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

// Rounds to whole milliseconds, since a stored fraction of an hour is seldom exact: 7.5 gives 27
// 000 000 ms, and 0.33333333 gives 1 199 999.988, which becomes 1 200 000, twenty minutes.
TDateTime TDSPRule_BcdAsTime::HoursToTime(const TBcd& hours)
{
    const TBcd ms = (hours * TBcd(int64_t(3600000))).RoundTo(0, TRoundingMode::HalfAwayFromZero);
    return TDateTime::FromMs(ms.ToScaledInt64(0));
}

TBcd TDSPRule_BcdAsTime::TimeToHours(const TDateTime& time, int scale)
{
    // hours = ms / 3 600 000, at the column's scale, half away from zero.
    int128_t num = int128_t(time.Ms());
    // Scaling before dividing keeps the arithmetic in integers. Forty minutes at scale 2: 2 400
    // 000 ms becomes 240 000 000, which divides to 66 with remainder 2 400 000; twice that reaches
    // the divisor, so the result is 67, read as 0.67.
    for (int i = 0; i < scale; ++i)
        num *= 10;
    const int128_t den = 3600000;
    int128_t q = num / den, r = num % den;
    if (r < 0)
        r = -r;
    // The division truncates toward zero, so rounding moves away from it. The sign comes from num
    // because q may be 0 for a small negative time.
    if (2 * r >= den)
        q += num < 0 ? -1 : 1;
    return TBcd::FromUnscaled(q, scale);
}

void TDSPRule_BcdAsTime::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    // Remembers the decimal scale of the hours column. If the source has no decimal field of that
    // name, FScale keeps the value it had.
    for (const auto& f : source)
        if (f.Name.compare(FField, Qt::CaseInsensitive) == 0 && f.DataType == TFieldType::Decimal)
            FScale = f.Scale;
    AddFieldDefOnce(fields, TimeField(), TFieldType::DateTime);
}

void TDSPRule_BcdAsTime::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto f = source.FindField(FField);
    // Null hours give a null time, not midnight, which would read as zero hours.
    if (f)
        dest.SetValue(TimeField(), f->IsNull() ? TVariant() : TVariant(HoursToTime(f->AsVariant().AsBcd())));
}

void TDSPRule_BcdAsTime::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    delta.ClearProviderFlags(TimeField());
}

// --- GeoCoordinate ------------------------------------------------------

TDSPRule_GeoCoordinate::TDSPRule_GeoCoordinate(const QString& id, const QString& latField, const QString& longField, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
    , FLat(latField)
    , FLong(longField)
    , FField(field)
{
}

QString TDSPRule_GeoCoordinate::Format(const TVariant& lat, const TVariant& lng)
{
    if (lat.IsNull() || lng.IsNull())
        return QString();
    return lat.AsBcd().ToString(true) + QStringLiteral(", ") + lng.AsBcd().ToString(true);
}

// Takes "latitude, longitude" with a point as the decimal mark: "52.5, 13.4" splits in two, while
// "52,5, 13,4" splits in four and is refused. The limits themselves are accepted. Use lat and lng
// only when the result is true, as a failed call may already have set one of them.
bool TDSPRule_GeoCoordinate::Parse(const QString& text, TBcd& lat, TBcd& lng)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return false;
    if (!TBcd::TryParse(parts[0].trimmed(), lat) || !TBcd::TryParse(parts[1].trimmed(), lng))
        return false;
    return TBcd(-90) <= lat && lat <= TBcd(90) && TBcd(-180) <= lng && lng <= TBcd(180);
}

void TDSPRule_GeoCoordinate::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, FField, TFieldType::String, 60);
}

void TDSPRule_GeoCoordinate::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto lat = source.FindField(FLat), lng = source.FindField(FLong);
    if (lat && lng)
        dest.SetValue(FField, TVariant(Format(lat->AsVariant(), lng->AsVariant())));
}

// Turns the edited text back into the two columns that store it. This happens before the row loop
// of ApplyDataSet, so the new values are written like any the client sent, and a bad text stops
// the apply before this delta's first row is written.
void TDSPRule_GeoCoordinate::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    if (!delta.HasField(FField))
        return;
    delta.ClearProviderFlags(FField);
    delta.EachRow([&] {
        // A row whose text was not changed keeps whatever latitude and longitude it carries; only
        // an edited text replaces them.
        if (delta.Kind() == TUpdateKind::Delete || !delta.IsChanged(FField))
            return;
        const QString text = delta.NewValue(FField).AsString().trimmed();
        // An emptied text clears the position, so it sets both columns to null instead of failing
        // in Parse.
        if (text.isEmpty()) {
            delta.SetNewValue(FLat, TVariant());
            delta.SetNewValue(FLong, TVariant());
            return;
        }
        TBcd lat, lng;
        if (!Parse(text, lat, lng))
            RaiseResString(rc_InvalidGeoCoordinate, { text });
        delta.SetNewValue(FLat, TVariant(lat));
        delta.SetNewValue(FLong, TVariant(lng));
    });
}

// --- EnablePropogateChanges ---------------------------------------------

TDSPRule_EnablePropogateChanges::TDSPRule_EnablePropogateChanges(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_EnablePropogateChanges::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta&, bool&, int& options)
{
    // Adds its bit without touching those other rules set. ApplyDataSet then returns to the client
    // the values the rules filled in or altered for this row.
    options |= kDSPPropagateChanges;
}

void TDSPRule_EnablePropogateChanges::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta&, bool&, int& options)
{
    options |= kDSPPropagateChanges;
}

// --- ReadOnlyField ------------------------------------------------------

TDSPRule_ReadOnlyField::TDSPRule_ReadOnlyField(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

void TDSPRule_ReadOnlyField::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    // Raising here ends the whole apply, not just this row, because the transaction is never
    // committed.
    if (delta.IsChanged(FField))
        RaiseResString(rc_FieldIsReadOnly, { FField });
}

// --- AllowDate ----------------------------------------------------------

namespace {

// One permitted period, both days included; a null From or To leaves that side open.
struct TAllowDateRange {
    TDateTime From, To;
};

// Queries the table on every call, so a changed period takes effect at the next check. The order
// does not matter to Accepts, but it fixes the order of the lines the client gets.
std::vector<TAllowDateRange> AllowDateRanges(const IDBConnectionPtr& broker)
{
    std::vector<TAllowDateRange> ranges;
    for (auto r = broker->Open(QStringLiteral("SELECT DateFrom, DateTo FROM SY_ALLOWDATE ORDER BY DateFrom, AutoKey")); !r->Eof(); r->Next())
        ranges.push_back({ r->Field(0)->IsNull() ? TDateTime() : r->Field(0)->AsVariant().AsDateTime(),
            r->Field(1)->IsNull() ? TDateTime() : r->Field(1)->AsVariant().AsDateTime() });
    return ranges;
}

} // namespace

TDSPRule_AllowDate_Write::TDSPRule_AllowDate_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// The override needs both the request's parameter and the user's right. With either absent, or
// without a session, the date is judged by the periods like any other.
bool TDSPRule_AllowDate_Write::CanAccept(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TDateTime& date, const QString&) const
{
    if (const TVariant* o = delta.OptionalParams().Find(QStringLiteral("OverrideAllowDate")); o && !o->IsNull() && o->AsBoolean())
        if (delta.Session() && delta.Session()->HasRight(QString::fromUtf16(kAllowDateOverrideRight)))
            return true;
    return Accepts(broker, date);
}

bool TDSPRule_AllowDate_Write::Accepts(const IDBConnectionPtr& broker, const TDateTime& date)
{
    const auto ranges = AllowDateRanges(broker);
    // No periods at all means no limit, so an empty table accepts every date.
    if (ranges.empty())
        return true;
    // The time of day is dropped so that the last day counts in full: 15:00 on 31 January still
    // falls within a period ending 31 January.
    const TDateTime day = date.DateOnly();
    for (const auto& r : ranges)
        if ((r.From.IsNull() || r.From <= day) && (r.To.IsNull() || day <= r.To))
            return true;
    return false;
}

TDSPRule_AllowDate_Read::TDSPRule_AllowDate_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

// Builds one "from..to" line for each period, afresh at each read.
void TDSPRule_AllowDate_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&)
{
    QStringList lines;
    for (const auto& r : AllowDateRanges(broker))
        lines << r.From.ToString() + QStringLiteral("..") + r.To.ToString();
    FRanges = lines.join(u'\n');
}

void TDSPRule_AllowDate_Read::OnGetDataSetProperties(const IMemDataSetPtr&, const TDBParams&, std::vector<TDSPProperty>& properties)
{
    // Only rules serving the main dataset are asked for properties, so the periods reach the
    // client only when this rule serves that one.
    properties.push_back({ QStringLiteral("AllowDate"), TVariant(FRanges), false });
}
