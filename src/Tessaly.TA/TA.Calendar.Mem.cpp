/*
 * Keeps attendance calendars and work sessions in memory. A calendar changes one row at a time in
 * a buffer: Edit or Append fills it, the setters write to it, and Post or any cursor move puts it
 * among the rows. The store hands out calendars holding copies of a date range, and changes reach
 * the store only through Save. Calendars of one store share a key counter, so rows appended in
 * different calendars get different keys.
 */
#include "TA.Calendar.Mem.h"

#include <algorithm>

#include "Errors.h"

namespace {

void Refuse(const char* what)
{
    throw Exception(QString::fromLatin1(what));
}

} // namespace

// ---- Calendar ----

TTA_MemCalendar::TTA_MemCalendar(const QString& employee, TTA_CalendarRows rows, std::shared_ptr<int64_t> keys)
    : FEmployee(employee)
    , FRows(std::move(rows))
    , FKeys(keys ? std::move(keys) : std::make_shared<int64_t>(0))
{
    // Lifts the shared counter to the highest key loaded, never lowering it: at 5, with a loaded
    // key of 9, the next Append gets 10.
    for (const TTA_CalendarRow& r : FRows)
        *FKeys = std::max(*FKeys, r.AutoKey);
    First();
}

// During Edit or Append the getters read the buffer, so values just set are seen before Post.
const TTA_CalendarRow& TTA_MemCalendar::Current() const
{
    if (FState != TState::Browse)
        return FBuffer;
    if (FRecNo < 0)
        Refuse("Calendar has no current row");
    return FRows[size_t(FRecNo)];
}

TTA_CalendarRow& TTA_MemCalendar::Editing()
{
    if (FState == TState::Browse)
        Refuse("Calendar not in edit or append mode");
    return FBuffer;
}

// Moving to another row posts a pending change first.
void TTA_MemCalendar::Browse()
{
    if (FState != TState::Browse)
        Post();
}

void TTA_MemCalendar::SetRecNo(int value)
{
    Browse();
    if (value < 0 || value >= RecordCount())
        throw EArgumentOutOfRange(QStringLiteral("Calendar row %1 out of range").arg(value));
    FRecNo = value;
    FEof = false;
}

void TTA_MemCalendar::First()
{
    Browse();
    FRecNo = FRows.empty() ? -1 : 0;
    FEof = FRows.empty();
}

// Past the last row the cursor stays put and only Eof is set: with 3 rows, the third Next from row
// 0 leaves RecNo at 2, still readable.
void TTA_MemCalendar::Next()
{
    Browse();
    if (FRecNo + 1 < RecordCount())
        ++FRecNo;
    else
        FEof = true;
}

void TTA_MemCalendar::Last()
{
    Browse();
    FRecNo = RecordCount() - 1;
    FEof = FRows.empty();
}

void TTA_MemCalendar::Append()
{
    Browse();
    FBuffer = TTA_CalendarRow();
    FBuffer.AutoKey = ++*FKeys;
    FBuffer.Employee = FEmployee;
    FState = TState::Append;
}

// Does nothing when a change is already pending, so values set so far are not overwritten from the
// stored row.
void TTA_MemCalendar::Edit()
{
    if (FState != TState::Browse)
        return;
    if (FRecNo < 0)
        Refuse("Calendar has no current row");
    FBuffer = FRows[size_t(FRecNo)];
    FState = TState::Edit;
}

void TTA_MemCalendar::Post()
{
    if (FState == TState::Append) {
        // Goes to the end whatever its date; Save restores date order.
        FRows.push_back(std::move(FBuffer));
        FRecNo = RecordCount() - 1;
        FEof = false;
    } else if (FState == TState::Edit) {
        FRows[size_t(FRecNo)] = std::move(FBuffer);
    }
    FState = TState::Browse;
}

void TTA_MemCalendar::Delete()
{
    // An unposted new row is simply dropped and the cursor stays on its earlier row; the key it
    // drew is not reused.
    if (FState == TState::Append) {
        FState = TState::Browse;
        return;
    }
    FState = TState::Browse;
    if (FRecNo < 0)
        Refuse("Calendar has no current row");
    FRows.erase(FRows.begin() + FRecNo);
    // The cursor now stands on the row that followed, or on the new last row; an emptied calendar
    // gives -1.
    if (FRecNo >= RecordCount())
        FRecNo = RecordCount() - 1;
    FEof = FRows.empty();
}

void TTA_MemCalendar::EndUpdate()
{
    // Only the outermost bracket counts as closed: two nested pairs add one.
    TESSALY_ASSERT(FUpdateDepth > 0, "EndUpdate without BeginUpdate");
    if (--FUpdateDepth == 0)
        ++FUpdatesClosed;
}

// ---- Session ----

TTA_MemSession::TTA_MemSession(const QString& code)
{
    if (!code.isEmpty())
        SetFieldValue(QStringLiteral("Code"), code);
    Loaded();
}

// Empty fields are absent from the map, so a missing name and an emptied one both read as null.
void TTA_MemSession::SetFieldValue(const QString& name, const TVariant& value)
{
    if (value.IsNull())
        FValues.erase(name.toLower());
    else
        FValues[name.toLower()] = value;
}

TVariant TTA_MemSession::GetFieldValue(const QString& name) const
{
    const auto it = FValues.find(name.toLower());
    return it == FValues.end() ? TVariant() : it->second;
}

TVariant TTA_MemSession::GetOldFieldValue(const QString& name) const
{
    const auto it = FOld.find(name.toLower());
    return it == FOld.end() ? TVariant() : it->second;
}

int TTA_MemSession::Number(const char* name) const
{
    const TVariant v = Value(name);
    return v.IsNull() ? 0 : v.AsInteger();
}

bool TTA_MemSession::Flag(const char* name) const
{
    const TVariant v = Value(name);
    return !v.IsNull() && v.AsBoolean();
}

// ---- Store ----

TTA_MemCalendarStore::TTA_MemCalendarStore()
    : FKeys(std::make_shared<int64_t>(0))
{
}

void TTA_MemCalendarStore::AddSession(const IBO_TA_SessionPtr& session)
{
    FSessions[session->GetCode()] = session;
}

TTA_CalendarRows TTA_MemCalendarStore::Rows(const QString& employee) const
{
    const auto it = FRows.find(employee);
    return it == FRows.end() ? TTA_CalendarRows() : it->second;
}

IBO_TA_SessionPtr TTA_MemCalendarStore::OpenSession(const QString& code)
{
    const auto it = FSessions.find(code);
    if (it != FSessions.end())
        return it->second;
    // The blank session is not kept and does not carry the code asked for.
    return std::make_shared<TTA_MemSession>();
}

IBO_TA_CalendarPtr TTA_MemCalendarStore::OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo)
{
    TTA_CalendarRows rows;
    for (const TTA_CalendarRow& r : Rows(employee))
        if (r.CalDate >= dateFrom && r.CalDate <= dateTo)
            rows.push_back(r);
    auto calendar = std::make_shared<TTA_MemCalendar>(employee, std::move(rows), FKeys);
    // Entries hold weak pointers, so calendars nobody uses any more are cleared here.
    std::erase_if(FOpened, [](const TOpened& o) { return o.Calendar.expired(); });
    FOpened.push_back({calendar, employee, dateFrom, dateTo});
    return calendar;
}

// Replaces the whole opened range, so rows deleted in the calendar vanish from the store too.
// Rows() lacks a pending change, so Post must come first.
void TTA_MemCalendarStore::Save(const IBO_TA_CalendarPtr& calendar)
{
    const auto opened = std::find_if(FOpened.begin(), FOpened.end(),
        [&](const TOpened& o) { return o.Calendar.lock() == calendar; });
    TESSALY_ASSERT(opened != FOpened.end(), "the calendar was not opened from this store");
    const auto mem = IntfCast<TTA_MemCalendar>(calendar);
    TTA_CalendarRows& rows = FRows[opened->Employee];
    std::erase_if(rows, [&](const TTA_CalendarRow& r) { return r.CalDate >= opened->From && r.CalDate <= opened->To; });
    rows.insert(rows.end(), mem->Rows().begin(), mem->Rows().end());
    // Stable, so rows of the same date keep their order.
    std::stable_sort(rows.begin(), rows.end(),
        [](const TTA_CalendarRow& a, const TTA_CalendarRow& b) { return a.CalDate < b.CalDate; });
}
