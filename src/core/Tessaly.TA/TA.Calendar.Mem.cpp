/*
 * Keeps employees' calendar rows and work sessions as plain values in maps and opens business
 * objects over in-memory datasets filled from them. OpenCalendar copies the rows of a date range
 * into a new calendar and notes the employee and range in FOpened; Save finds that note and puts
 * the calendar's rows in place of the range. Edits to a calendar therefore reach the store through
 * Save alone. Sessions are different: the store hands out the very objects AddSession took. The
 * calendars of one store draw new keys from one shared counter.
 */
#include "TA.Calendar.Mem.h"

#include <algorithm>

#include "Errors.h"

namespace {

TFieldDef TAMemField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

const char* const kTAMemSessionIn[4] = { "SessionIn1", "SessionIn2", "SessionIn3", "SessionIn4" };
const char* const kTAMemSessionOut[4] = { "SessionOut1", "SessionOut2", "SessionOut3", "SessionOut4" };

// An empty date-time is written as no value, so the field is null instead of holding a zero date.
TVariant TAMemDateTime(TDateTime value) { return value.IsNull() ? TVariant() : TVariant(value); }

// A new calendar row: the next key of the store, a work day of the
// calendar's employee without buffers.
class TTA_MemCalendar_Rule : public TRule_BO {
public:
    // The counter is held jointly with the calendar and, when the store passed it in, with the
    // store, so keys stay unique across the calendars open at the same time.
    TTA_MemCalendar_Rule(QString employee, std::shared_ptr<int64_t> keys)
        : FEmployee(std::move(employee))
        , FKeys(std::move(keys))
    {
    }
    void DoNewBO(IBO& bo) override
    {
        // The base rule runs first, so the values set below stand over what it gives the same
        // fields.
        TRule_BO::DoNewBO(bo);
        // The counter goes up before it is read: when 41 is the highest key so far, the new row
        // gets 42.
        bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(++*FKeys)));
        bo.SetFieldValue(QStringLiteral("DayType"), TVariant(3));
        bo.SetFieldValue(QStringLiteral("Employee"), TVariant(FEmployee));
        bo.SetFieldValue(QStringLiteral("LateInBuffer"), TVariant(-1));
        bo.SetFieldValue(QStringLiteral("EarlyOutBuffer"), TVariant(-1));
    }

private:
    QString FEmployee;
    std::shared_ptr<int64_t> FKeys;
};

IDataStorePtr TAMemStore(const TFieldDefs& defs)
{
    auto rows = TMemDataSet::New(QStringLiteral("Main"));
    rows->AddFields(defs);
    // Logging is on before a row is added, so rows a constructor fills in count as changes until
    // it calls MergeChangeLog.
    rows->SetLogChanges(true);
    return TDataStore::New(rows);
}

} // namespace

// The constructor of TTA_MemCalendar and its Rows address the fields by these names, so a field
// added to TTA_CalendarRow has to be added here and in both of them.
TFieldDefs TACalendarFieldDefs()
{
    TFieldDefs defs { TAMemField("AutoKey", TFieldType::BigInt), TAMemField("CalDate", TFieldType::Date),
        TAMemField("WorkStart", TFieldType::DateTime), TAMemField("WorkEnd", TFieldType::DateTime),
        TAMemField("Employee", TFieldType::String, 30), TAMemField("DayType", TFieldType::Integer),
        TAMemField("Session", TFieldType::String, 20), TAMemField("WorkDuration", TFieldType::Integer),
        TAMemField("Description", TFieldType::String, 160), TAMemField("LateInBuffer", TFieldType::Integer),
        TAMemField("EarlyOutBuffer", TFieldType::Integer) };
    for (int k = 0; k < 4; ++k) {
        defs.push_back(TAMemField(kTAMemSessionIn[k], TFieldType::DateTime));
        defs.push_back(TAMemField(kTAMemSessionOut[k], TFieldType::DateTime));
    }
    for (const char* flag : { "LogClock", "LogPhoto", "LogGPS" })
        defs.push_back(TAMemField(flag, TFieldType::Boolean));
    defs.push_back(TAMemField("RowVer", TFieldType::Integer));
    return defs;
}

TFieldDefs TASessionFieldDefs()
{
    TFieldDefs defs { TAMemField("AutoKey", TFieldType::BigInt), TAMemField("Code", TFieldType::String, 20),
        TAMemField("Description", TFieldType::String, 160), TAMemField("IsDefault", TFieldType::Boolean),
        TAMemField("IsActive", TFieldType::Boolean), TAMemField("Color", TFieldType::Integer), TAMemField("LogClock", TFieldType::Boolean),
        TAMemField("LogPhoto", TFieldType::Boolean), TAMemField("LogGPS", TFieldType::Boolean), TAMemField("WorkStart", TFieldType::Time),
        TAMemField("WorkDuration", TFieldType::Integer), TAMemField("LeaveRules", TFieldType::String, 38),
        TAMemField("LateInBuffer", TFieldType::Integer), TAMemField("EarlyOutBuffer", TFieldType::Integer) };
    for (int n = 1; n <= 3; ++n) {
        // The temporary Latin-1 bytes live until the end of this statement, which is long enough
        // because TAMemField copies the name into a QString.
        defs.push_back(TAMemField(QStringLiteral("BreakStart%1").arg(n).toLatin1().constData(), TFieldType::Integer));
        defs.push_back(TAMemField(QStringLiteral("BreakDuration%1").arg(n).toLatin1().constData(), TFieldType::Integer));
    }
    defs.push_back(TAMemField("RowVer", TFieldType::Integer));
    defs.push_back(TAMemField("WorkEnd", TFieldType::Time));
    for (int n = 1; n <= 3; ++n) {
        defs.push_back(TAMemField(QStringLiteral("BreakStartTime%1").arg(n).toLatin1().constData(), TFieldType::Time));
        defs.push_back(TAMemField(QStringLiteral("BreakEndTime%1").arg(n).toLatin1().constData(), TFieldType::Time));
    }
    return defs;
}

// ---- Calendar ----

TTA_MemCalendar::TTA_MemCalendar(const QString& employee, const TTA_CalendarRows& rows, std::shared_ptr<int64_t> keys)
    : TBO_TA_Calendar_Fields(TAMemStore(TACalendarFieldDefs()))
    , FEmployee(employee)
    , FKeys(keys ? std::move(keys) : std::make_shared<int64_t>(0))
{
    const IMemDataSetPtr ds = DataStore()->Rows();
    // The counter is raised to the highest key met and is not lowered: with a store counter of 10
    // and rows keyed 3 and 12 it ends at 12, and the next new row gets 13.
    for (const TTA_CalendarRow& r : rows) {
        *FKeys = std::max(*FKeys, r.AutoKey);
        ds->Append();
        ds->SetValue(QStringLiteral("AutoKey"), TVariant(r.AutoKey));
        ds->SetValue(QStringLiteral("CalDate"), TAMemDateTime(r.CalDate));
        ds->SetValue(QStringLiteral("WorkStart"), TAMemDateTime(r.WorkStart));
        ds->SetValue(QStringLiteral("WorkEnd"), TAMemDateTime(r.WorkEnd));
        ds->SetValue(QStringLiteral("Employee"), TVariant(r.Employee));
        ds->SetValue(QStringLiteral("DayType"), TVariant(r.DayType));
        ds->SetValue(QStringLiteral("Session"), r.Session.isEmpty() ? TVariant() : TVariant(r.Session));
        ds->SetValue(QStringLiteral("Description"), r.Description.isEmpty() ? TVariant() : TVariant(r.Description));
        ds->SetValue(QStringLiteral("LateInBuffer"), TVariant(r.LateInBuffer));
        ds->SetValue(QStringLiteral("EarlyOutBuffer"), TVariant(r.EarlyOutBuffer));
        for (int k = 0; k < 4; ++k) {
            ds->SetValue(QString::fromLatin1(kTAMemSessionIn[k]), TAMemDateTime(r.SessionIn[k]));
            ds->SetValue(QString::fromLatin1(kTAMemSessionOut[k]), TAMemDateTime(r.SessionOut[k]));
        }
        ds->SetValue(QStringLiteral("WorkDuration"), TVariant(r.WorkDuration));
        ds->SetValue(QStringLiteral("LogClock"), TVariant(r.LogClock));
        ds->SetValue(QStringLiteral("LogGPS"), TVariant(r.LogGPS));
        ds->SetValue(QStringLiteral("LogPhoto"), TVariant(r.LogPhoto));
        ds->Post();
    }
    // The rows just filled in become the loaded state, so that later edits are the only logged
    // changes.
    ds->MergeChangeLog();
    ds->First();
}

void TTA_MemCalendar::CreateRules(IRules& rules)
{
    TBO_TA_Calendar_Fields::CreateRules(rules);
    rules.Add(std::make_shared<TTA_MemCalendar_Rule>(FEmployee, FKeys));
}

TTA_CalendarRows TTA_MemCalendar::Rows() const
{
    TTA_CalendarRows out;
    const IMemDataSetPtr ds = DataStore()->Rows();
    // Reading moves the cursor of the dataset the calendar itself uses, so the position is kept
    // and put back at the end; -1 stands for no row to return to.
    const int at = ds->IsEmpty() || ds->Eof() ? -1 : ds->RecNo();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const auto v = [&](const char* f) { return ds->FieldByName(QString::fromLatin1(f))->AsVariant(); };
        TTA_CalendarRow r;
        r.AutoKey = v("AutoKey").AsInt64();
        r.CalDate = v("CalDate").AsDateTime();
        r.WorkStart = v("WorkStart").AsDateTime();
        r.WorkEnd = v("WorkEnd").AsDateTime();
        r.Employee = v("Employee").AsString();
        r.DayType = v("DayType").AsInteger();
        r.Session = v("Session").AsString();
        r.Description = v("Description").AsString();
        r.LateInBuffer = v("LateInBuffer").AsInteger();
        r.EarlyOutBuffer = v("EarlyOutBuffer").AsInteger();
        for (int k = 0; k < 4; ++k) {
            r.SessionIn[k] = v(kTAMemSessionIn[k]).AsDateTime();
            r.SessionOut[k] = v(kTAMemSessionOut[k]).AsDateTime();
        }
        r.WorkDuration = v("WorkDuration").AsInteger();
        r.LogClock = v("LogClock").AsBoolean();
        r.LogGPS = v("LogGPS").AsBoolean();
        r.LogPhoto = v("LogPhoto").AsBoolean();
        out.push_back(std::move(r));
    }
    if (at >= 0)
        ds->SetRecNo(at);
    return out;
}

void TTA_MemCalendar::BeginUpdate()
{
    ++FUpdateDepth;
    TBO_TA_Calendar_Fields::BeginUpdate();
}

void TTA_MemCalendar::EndUpdate()
{
    // Checked before the base class is called, so that an unmatched call does not upset its
    // bracket count.
    TESSALY_ASSERT(FUpdateDepth > 0, "EndUpdate without BeginUpdate");
    TBO_TA_Calendar_Fields::EndUpdate();
    // Only the outermost bracket counts as closed: two BeginUpdate calls followed by two EndUpdate
    // calls raise FUpdatesClosed by 1.
    if (--FUpdateDepth == 0)
        ++FUpdatesClosed;
}

// ---- Session ----

TTA_MemSession::TTA_MemSession(const QString& code)
    : TBO_TA_Session_Fields(TAMemStore(TASessionFieldDefs()))
{
    const IMemDataSetPtr ds = DataStore()->Rows();
    ds->Append();
    if (!code.isEmpty())
        ds->SetValue(QStringLiteral("Code"), TVariant(code));
    ds->Post();
    // A session of a code was loaded with it; a new one has no code as
    // loaded yet.
    if (!code.isEmpty())
        ds->MergeChangeLog();
}

void TTA_MemSession::Loaded()
{
    // An edit still in progress has to be posted first, or its values would not be among those
    // merged as loaded.
    Post();
    DataStore()->Rows()->MergeChangeLog();
}

// ---- Store ----

TTA_MemCalendarStore::TTA_MemCalendarStore()
    : FKeys(std::make_shared<int64_t>(0))
{
}

void TTA_MemCalendarStore::AddSession(const IBO_TA_SessionPtr& session)
{
    // A session added under a code already present replaces the earlier one; calendars and callers
    // holding the earlier object keep it.
    FSessions[session->GetCode()] = session;
}

TTA_CalendarRows TTA_MemCalendarStore::Rows(const QString& employee) const
{
    const auto it = FRows.find(employee);
    return it == FRows.end() ? TTA_CalendarRows() : it->second;
}

// The stored object itself is returned, so a change one caller makes to a session is seen by the
// others that opened it.
IBO_TA_SessionPtr TTA_MemCalendarStore::OpenSession(const QString& code)
{
    const auto it = FSessions.find(code);
    if (it != FSessions.end())
        return it->second;
    // No such session: one whose every field is empty.
    auto none = std::make_shared<TTA_MemSession>();
    // The constructor always adds one row; removing it leaves a session without a row. It is made
    // anew on each call and is not entered in FSessions.
    none->DataStore()->Rows()->EmptyDataSet();
    return none;
}

IBO_TA_CalendarPtr TTA_MemCalendarStore::OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo)
{
    // Both ends of the range are included, and the rows are copies: the store does not change
    // while the calendar is edited.
    TTA_CalendarRows rows;
    for (const TTA_CalendarRow& r : Rows(employee))
        if (r.CalDate >= dateFrom && r.CalDate <= dateTo)
            rows.push_back(r);
    auto calendar = std::make_shared<TTA_MemCalendar>(employee, rows, FKeys);
    // The store holds calendars weakly, so entries of released ones are dropped here; otherwise
    // the list would grow with each call.
    std::erase_if(FOpened, [](const TOpened& o) { return o.Calendar.expired(); });
    FOpened.push_back({ calendar, employee, dateFrom, dateTo });
    return calendar;
}

void TTA_MemCalendarStore::Save(const IBO_TA_CalendarPtr& calendar)
{
    const auto opened = std::find_if(FOpened.begin(), FOpened.end(), [&](const TOpened& o) { return o.Calendar.lock() == calendar; });
    TESSALY_ASSERT(opened != FOpened.end(), "the calendar was not opened from this store");
    const auto mem = IntfCast<TTA_MemCalendar>(calendar);
    // Posting comes before Rows is read, so the row being edited is saved too.
    mem->Post();
    const TTA_CalendarRows saved = mem->Rows();
    TTA_CalendarRows& rows = FRows[opened->Employee];
    // The whole range goes before the calendar's rows come in, so a row deleted in the calendar
    // disappears from the store. With a range of days 5 to 10, stored days 3, 6 and 12 and saved
    // days 6 and 8 give 3, 6, 8 and 12.
    std::erase_if(rows, [&](const TTA_CalendarRow& r) { return r.CalDate >= opened->From && r.CalDate <= opened->To; });
    rows.insert(rows.end(), saved.begin(), saved.end());
    // Rows promises date order, and the saved rows were put at the end. The stable sort keeps rows
    // of the same date in the order they had.
    std::stable_sort(rows.begin(), rows.end(), [](const TTA_CalendarRow& a, const TTA_CalendarRow& b) { return a.CalDate < b.CalDate; });
}
