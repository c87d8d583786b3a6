#include "TA.Summary.DP.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "DB.MemDataSet.h"
#include "Payroll.Schema.h"
#include "Payroll.WorkTables.h"

namespace {

using TTADayKey = std::pair<int64_t, QString>;

// The day's rows are looked up by key, never walked in key order: hashed,
// a month of a thousand employees finds each day without comparing texts.
struct TTADayKeyHash {
    size_t operator()(const TTADayKey& key) const noexcept { return qHash(key.second, size_t(key.first)); }
};
template <class T>
using TTADayMap = std::unordered_map<TTADayKey, T, TTADayKeyHash>;

TTADayKey TADayKeyOf(const IDS& ds, int date, int employee)
{
    return { ds.Field(date)->AsDate().Days(), ds.Field(employee)->AsString() };
}

TFieldDef TASummaryField(const QString& name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    return d;
}

// A field like the table's column, under another name.
TFieldDef TAColumnField(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name)
{
    for (TFieldDef d : connection->GetFieldDefs(table))
        if (d.Name.compare(column, Qt::CaseInsensitive) == 0) {
            d.Name = name;
            d.Required = false;
            return d;
        }
    throw EDataProcessorError(QStringLiteral("Table %1 has no column %2").arg(table, column));
}

int TAWidest(int least, const QString& text)
{
    return std::max<int>(least, int(text.size()));
}

// A sum as the database adds up: the values that are there, none when no
// value is.
struct TTASum {
    int64_t Value = 0;
    bool Any = false;
    void Add(std::optional<int64_t> v)
    {
        if (v) {
            Value += *v;
            Any = true;
        }
    }
    TVariant AsVariant() const { return Any ? TVariant(Value) : TVariant(); }
};

std::optional<int64_t> TAOptional(const IDS& ds, int field)
{
    const IDSFieldPtr f = ds.Field(field);
    return f->IsNull() ? std::nullopt : std::optional<int64_t>(f->AsInt64());
}

std::optional<int64_t> TADifference(std::optional<int64_t> a, std::optional<int64_t> b)
{
    return a && b ? std::optional<int64_t>(*a - *b) : std::nullopt;
}

bool TAPositive(std::optional<int64_t> v)
{
    return v && *v > 0;
}

// The chosen employees of a run. The period's rows are read by their date
// whoever is chosen; when most of the company is chosen, each row's employee
// is looked up here, where the join with the chosen employees' table cost
// as much again as the read. A few chosen employees are joined as before,
// so their rows are found through the employee's index.
class TTASummaryChosen {
public:
    TTASummaryChosen(const IDBConnectionPtr& connection, const QString& emp)
        : FEmp(emp)
    {
        for (const IDSPtr r = connection->Open(QStringLiteral("SELECT Code FROM %1").arg(emp)); !r->Eof(); r->Next())
            FCodes.insert(WithoutTrailingBlanks(r->Field(0)->AsString()).toString());
        const IDSPtr company = connection->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"));
        FHere = 2 * int64_t(FCodes.size()) >= company->Field(0)->AsInt64();
    }
    // The join of the chosen employees' table (alias E) on the employee
    // column named; nothing when they are looked up here.
    QString Join(const QString& column) const
    {
        return FHere ? QString() : QStringLiteral(" INNER JOIN %1 E ON E.Code = %2").arg(FEmp, column);
    }
    // Whether a row read with Join is of a chosen employee.
    bool Has(const IDSField& employee) const { return !FHere || (!employee.IsNull() && FCodes.contains(WithoutTrailingBlanks(employee.AsString()).toString())); }

private:
    QString FEmp;
    QSet<QString> FCodes;
    bool FHere = false;
};

// The totals of "Overall" of the days "Main" read when every day is shown:
// only the calendar's expected days and each day's overtime are read, the
// summary days are added up as they are read.
class TTASummaryDayTotals {
public:
    // The calendar's expected days per employee and each day's decided
    // overtime, as the totals' statement gathers them.
    // Both are grouped by employee: without the join, an employee not chosen
    // has his groups, but no summary day of his is added, so his calendar's
    // row is left out of "Overall" and his overtime is never asked for.
    TTASummaryDayTotals(const IDBConnectionPtr& connection, const TTASummaryChosen& chosen, const TVariant& from, const TVariant& to)
    {
        FCalendar = connection->Open(
            QStringLiteral("SELECT X.Employee, "
                           "COUNT(CASE WHEN (X.DayType=3 AND X.Session IS NOT NULL) THEN X.AutoKey ELSE NULL END) AS ExpectedWorkDay, "
                           "SUM(CASE WHEN (X.DayType=3 AND X.Session IS NOT NULL) THEN X.WorkDuration ELSE 0 END) AS ExpectedWorkDuration, "
                           "COUNT(CASE WHEN X.DayType IN (1, 4, 5, 6) THEN X.AutoKey ELSE NULL END) AS ExpectedRestDay, "
                           "COUNT(CASE X.DayType WHEN 2 THEN X.AutoKey ELSE NULL END) AS ExpectedPublicHoliday "
                           "FROM TA_CALENDAR X%1 WHERE X.CalDate BETWEEN ? AND ? GROUP BY X.Employee")
                .arg(chosen.Join(QStringLiteral("X.Employee"))),
            { from, to });
        for (const IDSPtr r = connection->Open(QStringLiteral("SELECT T.Employee, T.TransDate, SUM(T.AdjAllowable), SUM(T.BreakTime) FROM TA_TRANS T"
                                                              "%1 WHERE T.TransType=1 AND T.TransDate "
                                                              "BETWEEN ? AND ? AND T.PIType NOT IN ('', 'CC') GROUP BY T.Employee, T.TransDate")
                                                   .arg(chosen.Join(QStringLiteral("T.Employee"))),
                 { from, to });
             !r->Eof(); r->Next())
            FOvertime.emplace(TADayKeyOf(*r, 1, 0), std::pair { TAOptional(*r, 2), TAOptional(*r, 3) });
    }

    // A summary day: its stored clock status, minutes worked, late in and
    // early out, and its calendar day's kind, session and work minutes.
    void Add(const TTADayKey& key, std::optional<int64_t> status, std::optional<int64_t> work, std::optional<int64_t> lateIn,
        std::optional<int64_t> earlyOut, std::optional<int64_t> dayType, bool session, std::optional<int64_t> duration)
    {
        TEmployee& e = FEmployees[key.second];
        std::optional<int64_t> ot, breakTime;
        if (const auto it = FOvertime.find(key); it != FOvertime.end())
            std::tie(ot, breakTime) = it->second;
        const auto is = [](std::optional<int64_t> v, std::initializer_list<int64_t> values) {
            return v && std::find(values.begin(), values.end(), *v) != values.end();
        };
        const bool workDay = is(dayType, { 3 }) && session;
        const bool rest = is(dayType, { 1, 4, 5, 6 });
        const bool holiday = is(dayType, { 2 });
        const std::optional<int64_t> overtime = TADifference(ot, breakTime), zero = 0;
        e.ActualWorkDay += workDay && status && !is(status, { 1, 5 });
        e.TotalWork.Add(workDay ? work : zero);
        e.WorkDayOT += workDay && TAPositive(ot);
        e.TotalWorkDayOT.Add(workDay && TAPositive(ot) ? overtime : zero);
        e.TimeOff += workDay && is(status, { 4, 6 });
        e.TotalTimeOff.Add(workDay && is(status, { 4, 6 }) ? TADifference(duration, work) : zero);
        const bool counted = workDay && status && *status != 1;
        e.LateIn += counted && TAPositive(lateIn);
        e.TotalLateIn.Add(counted ? lateIn : zero);
        e.EarlyOut += workDay && TAPositive(earlyOut);
        e.TotalEarlyOut.Add(workDay ? earlyOut : zero);
        e.Absent += is(status, { 1 });
        e.Leave += is(status, { 5 });
        e.RestDayOT += rest && TAPositive(ot);
        e.TotalRestDayOT.Add(rest ? overtime : zero);
        e.PublicHolidayOT += holiday && TAPositive(ot);
        e.TotalPublicHolidayOT.Add(holiday ? overtime : zero);
    }

    // An employee's row where he has both calendar and summary days, the
    // fields as the totals' statement gives them.
    IMemDataSetPtr Overall()
    {
        const IMemDataSetPtr overall = TMemDataSet::New(QStringLiteral("Overall"));
        TFieldDefs defs;
        const TFieldDef employee = FCalendar->FieldDefs().front();
        defs.push_back(employee);
        for (const char* name : { "ExpectedWorkDay", "ExpectedWorkDuration", "ExpectedRestDay", "ExpectedPublicHoliday", "ActualWorkDay", "TotalWork",
                 "WorkDayOT", "TotalWorkDayOT", "TimeOff", "TotalTimeOff", "LateIn", "TotalLateIn", "EarlyOut", "TotalEarlyOut", "Absent", "Leave",
                 "ActualRestDay", "RestDayOT", "TotalRestDayOT", "ActualPublicHoliday", "PublicHolidayOT", "TotalPublicHolidayOT" }) {
            TFieldDef d;
            d.Name = QString::fromLatin1(name).toUpper();
            d.DataType = TFieldType::BigInt;
            d.Precision = 18;
            defs.push_back(d);
        }
        // The counts of the summary days are never null; the calendar's,
        // read from a keyed table, and the sums may be.
        for (const int count : { 5, 7, 9, 11, 13, 15, 16, 18, 21 })
            defs[size_t(count)].Required = true;
        overall->AddFields(defs);
        for (; !FCalendar->Eof(); FCalendar->Next()) {
            const auto it = FEmployees.find(FCalendar->Field(0)->AsString());
            if (it == FEmployees.end())
                continue;
            const TEmployee& e = it->second;
            const int64_t restDays = FCalendar->Field(3)->AsInt64(), holidays = FCalendar->Field(4)->AsInt64();
            const TVariant values[] = { FCalendar->Field(0)->AsVariant(), FCalendar->Field(1)->AsVariant(), FCalendar->Field(2)->AsVariant(),
                TVariant(restDays), TVariant(holidays), TVariant(e.ActualWorkDay), e.TotalWork.AsVariant(), TVariant(e.WorkDayOT),
                e.TotalWorkDayOT.AsVariant(), TVariant(e.TimeOff), e.TotalTimeOff.AsVariant(), TVariant(e.LateIn), e.TotalLateIn.AsVariant(),
                TVariant(e.EarlyOut), e.TotalEarlyOut.AsVariant(), TVariant(e.Absent), TVariant(e.Leave), TVariant(restDays - e.RestDayOT),
                TVariant(e.RestDayOT), e.TotalRestDayOT.AsVariant(), TVariant(holidays - e.PublicHolidayOT), TVariant(e.PublicHolidayOT),
                e.TotalPublicHolidayOT.AsVariant() };
            overall->Append();
            for (int f = 0; f < int(std::size(values)); ++f)
                if (!values[f].IsNull())
                    overall->SetValue(f, values[f]);
            overall->Post();
        }
        overall->First();
        return overall;
    }

private:
    struct TEmployee {
        int64_t ActualWorkDay = 0, WorkDayOT = 0, TimeOff = 0, LateIn = 0, EarlyOut = 0, Absent = 0, Leave = 0, RestDayOT = 0, PublicHolidayOT = 0;
        TTASum TotalWork, TotalWorkDayOT, TotalTimeOff, TotalLateIn, TotalEarlyOut, TotalRestDayOT, TotalPublicHolidayOT;
    };
    IDSPtr FCalendar;
    std::map<TTADayKey, std::pair<std::optional<int64_t>, std::optional<int64_t>>> FOvertime;
    std::unordered_map<QString, TEmployee> FEmployees;
};

// The lines of the days, each source read once for the period and found
// by the day's key.
struct TTASummarySources {
    TTADayMap<std::vector<TTADayPair>> Pairs;
    TTADayMap<std::vector<TTADayOvertime>> Overtime;
    TTADayMap<QStringList> RuleNames;
    TTADayMap<std::vector<TTADayLeave>> Leave;

    // The lines are at most the pairs, overtime and leave days, and one a
    // day more.
    size_t MostLines(size_t days) const
    {
        size_t lines = days;
        for (const auto& [key, list] : Pairs)
            lines += list.size();
        for (const auto& [key, list] : Overtime)
            lines += list.size();
        for (const auto& [key, list] : Leave)
            lines += list.size();
        return lines;
    }
    // Hands the day its pairs, overtime, leave and rule names.
    void Fill(TTADay& day)
    {
        const TTADayKey key { day.Date.Days(), day.Employee };
        if (auto it = Pairs.find(key); it != Pairs.end())
            day.Pairs = std::move(it->second);
        if (auto it = Overtime.find(key); it != Overtime.end())
            day.Overtime = std::move(it->second);
        if (auto it = Leave.find(key); it != Leave.end())
            day.Leave = std::move(it->second);
        if (auto it = RuleNames.find(key); it != RuleNames.end())
            day.RuleNames = it->second;
    }
};

// The clock pairs of the period that fall in a session, or outside every
// session whole, of the chosen employees and the pairs' condition.
TTADayMap<std::vector<TTADayPair>> TASummaryPairs(const IDBConnectionPtr& connection, const TTASummaryChosen& chosen, const QString& condition,
    const TVariant& from, const TVariant& to)
{
    TTADayMap<std::vector<TTADayPair>> pairs;
    QString sql = QStringLiteral("SELECT A.TransDate, A.Employee, A.SessionInNo, A.SessionOutNo, A.ActualInTime, A.ActualOutTime, A.AdjInTime, "
                                 "A.AdjOutTime, A.DiffInTime, A.DiffOutTime, A.IsTraveller, A.AttachmentsIn, A.AttachmentsOut, A.RemarkIn, "
                                 "A.RemarkOut FROM TA_LOG_PAIR A%1 WHERE ((A.SessionInNo <> 0 AND A.SessionOutNo <> 0) "
                                 // A whole pair outside every session (a rest day's work).
                                 "OR (COALESCE(A.SessionInNo, 0) = 0 AND COALESCE(A.SessionOutNo, 0) = 0 AND A.AdjInTime IS NOT NULL "
                                 "AND A.AdjOutTime IS NOT NULL)) AND A.TransDate BETWEEN ? AND ?")
                      .arg(chosen.Join(QStringLiteral("A.Employee")));
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND ") + condition;
    // Each day's few pairs are put in time order here: sorting every
    // pair of the period in the database costs more.
    for (const IDSPtr r = connection->Open(sql, { from, to }); !r->Eof(); r->Next()) {
        if (!chosen.Has(*r->Field(1)))
            continue;
        TTADayPair p;
        p.SessionIn = r->Field(2)->AsInteger();
        p.SessionOut = r->Field(3)->AsInteger();
        p.ActualIn = r->Field(4)->AsDateTime();
        p.ActualOut = r->Field(5)->AsDateTime();
        p.AdjIn = r->Field(6)->AsDateTime();
        p.AdjOut = r->Field(7)->AsDateTime();
        p.DiffIn = r->Field(8)->AsInteger();
        p.DiffOut = r->Field(9)->AsInteger();
        p.Traveller = r->Field(10)->AsInteger() == 1;
        p.AttachmentsIn = r->Field(11)->AsBytes();
        p.AttachmentsOut = r->Field(12)->AsBytes();
        p.RemarkIn = r->Field(13)->AsVariant();
        p.RemarkOut = r->Field(14)->AsVariant();
        pairs[TADayKeyOf(*r, 0, 1)].push_back(std::move(p));
    }
    for (auto& [key, day] : pairs)
        std::stable_sort(day.begin(), day.end(), [](const TTADayPair& a, const TTADayPair& b) { return a.AdjIn < b.AdjIn; });
    return pairs;
}

// The claimable overtime of the period of the employees of emp.
TTADayMap<std::vector<TTADayOvertime>> TASummaryOvertime(const IDBConnectionPtr& connection, const QString& emp, const TVariant& from, const TVariant& to)
{
    TTADayMap<std::vector<TTADayOvertime>> overtime;
    const QString sql = QStringLiteral("SELECT A.TransDate, A.Employee, A.StartTime, A.EndTime, A.AdjAllowable AS Claimable, A.Remark FROM TA_TRANS A "
                                       "INNER JOIN %1 B ON A.Employee = B.Code WHERE A.TransType = 1 AND A.TransDate BETWEEN ? AND ? "
                                       "AND A.AdjAllowable > 0 AND A.PIType NOT IN ('', 'CC') ORDER BY A.TransDate, A.Employee, A.StartTime")
                            .arg(emp);
    for (const IDSPtr r = connection->Open(sql, { from, to }); !r->Eof(); r->Next())
        overtime[TADayKeyOf(*r, 0, 1)].push_back({ r->Field(2)->AsDateTime(), r->Field(3)->AsDateTime(), r->Field(4)->AsInteger(), r->Field(5)->AsVariant() });
    return overtime;
}

// The names of the rules behind each day's transactions of the chosen
// words, each once; none chosen asks for no names.
TTADayMap<QStringList> TASummaryRuleNames(const IDBConnectionPtr& connection, const QString& emp, const TTASummaryFlags& flags, const TVariant& from,
    const TVariant& to)
{
    TTADayMap<QStringList> ruleNames;
    std::vector<int64_t> ruleTypes;
    if (flags.Has(0))
        ruleTypes.push_back(2);
    if (flags.Has(1))
        ruleTypes.push_back(3);
    if (flags.Has(2))
        ruleTypes.push_back(6);
    if (ruleTypes.empty())
        return ruleNames;
    ruleTypes.push_back(7);
    QStringList marks;
    TDBParams params { from, to };
    for (const int64_t t : ruleTypes) {
        marks << QStringLiteral("?");
        params.Add(TVariant(t));
    }
    const QString sql = QStringLiteral("SELECT A.TransDate, A.Employee, A.Script FROM TA_TRANS A INNER JOIN %1 B ON A.Employee = B.Code "
                                       "WHERE A.TransDate BETWEEN ? AND ? AND A.TransType IN (%2) AND A.Script IS NOT NULL "
                                       "ORDER BY A.TransDate, A.Employee, A.AutoKey")
                            .arg(emp, marks.join(QStringLiteral(", ")));
    for (const IDSPtr r = connection->Open(sql, params); !r->Eof(); r->Next()) {
        const QString name = TTASummaryDayLines::RuleName(r->Field(2)->AsBytes());
        if (name.isEmpty())
            continue;
        QStringList& names = ruleNames[TADayKeyOf(*r, 0, 1)];
        if (!names.contains(name))
            names << name;
    }
    return ruleNames;
}

// The leave days of the period of the employees of emp.
TTADayMap<std::vector<TTADayLeave>> TASummaryLeave(const IDBConnectionPtr& connection, const QString& emp, const TVariant& from, const TVariant& to)
{
    TTADayMap<std::vector<TTADayLeave>> leave;
    const QString sql = QStringLiteral("SELECT A.LeaveDate, A.Code, A.LeaveType, A.Description FROM V_LV_APP A INNER JOIN %1 B ON A.Code = B.Code "
                                       "WHERE A.LeaveDate BETWEEN ? AND ? ORDER BY A.LeaveDate, A.Code, A.DocKey")
                            .arg(emp);
    for (const IDSPtr r = connection->Open(sql, { from, to }); !r->Eof(); r->Next())
        leave[TADayKeyOf(*r, 0, 1)].push_back({ r->Field(2)->AsVariant(), r->Field(3)->AsVariant() });
    return leave;
}

// The company's shared folder link, empty for none.
QString TASummaryAttachmentAddress(const IDBConnectionPtr& connection)
{
    if (const IDSPtr profile = connection->Open(QStringLiteral("SELECT URL_Quarvel FROM V_SY_PROFILE")); !profile->Eof())
        return profile->Field(0)->AsString();
    return QString();
}

// A row of "Main": what its day's lines are made from, and its values.
struct TTASummaryDay {
    enum { MTransDate, MEmployee, MActual, MClockStatus, MDayType, MSession, MTotalWork, MTotalOT, MTotalBreakTime, MTotalLateIn, MTotalEarlyOut,
        MLocationStatus, MCount };
    TTADay Day;
    std::array<TVariant, MCount> Values;
};

// The days of the main query of the chosen employees, each added to the
// totals when they are added up here.
std::vector<TTASummaryDay> TASummaryDays(const IDBConnectionPtr& connection, const QString& sql, const TTASummaryChosen& chosen, const TVariant& from,
    const TVariant& to, TTASummaryDayTotals* totals)
{
    std::vector<TTASummaryDay> days;
    for (const IDSPtr r = connection->Open(sql, { from, to }); !r->Eof(); r->Next()) {
        if (!chosen.Has(*r->Field(1)))
            continue;
        TTASummaryDay& row = days.emplace_back();
        TTADay& day = row.Day;
        day.Date = r->Field(0)->AsDate();
        day.Employee = r->Field(1)->AsString();
        day.StoredStatus = r->Field(2)->AsInteger();
        for (int s = 0; s < 4; ++s)
            day.SessionStarts[size_t(s)] = !r->Field(11 + s)->IsNull();
        std::array<TVariant, TTASummaryDay::MCount>& m = row.Values;
        m[TTASummaryDay::MTransDate] = TVariant(day.Date);
        m[TTASummaryDay::MEmployee] = r->Field(1)->AsVariant();
        m[TTASummaryDay::MActual] = r->Field(2)->AsVariant();
        m[TTASummaryDay::MDayType] = r->Field(9)->AsVariant();
        m[TTASummaryDay::MSession] = r->Field(10)->AsVariant();
        for (int f = 0; f < 6; ++f)
            m[size_t(TTASummaryDay::MTotalWork + f)] = r->Field(3 + f)->AsVariant();
        if (totals)
            totals->Add({ day.Date.Days(), day.Employee }, TAOptional(*r, 2), TAOptional(*r, 3), TAOptional(*r, 6), TAOptional(*r, 7), TAOptional(*r, 9),
                !r->Field(10)->IsNull(), TAOptional(*r, 15));
    }
    return days;
}

// The days in date and employee order, days of the same both in the order
// read; sorting the few keys here costs less than sorting the wide rows in
// the database. The employees are ranked once, so the days sort on numbers
// and the wide rows are not moved.
std::vector<size_t> TASummaryDayOrder(const std::vector<TTASummaryDay>& days)
{
    std::vector<QString> staff;
    {
        QSet<QString> seen;
        for (const TTASummaryDay& row : days)
            if (!seen.contains(row.Day.Employee)) {
                seen.insert(row.Day.Employee);
                staff.push_back(row.Day.Employee);
            }
    }
    std::sort(staff.begin(), staff.end());
    QHash<QString, int> rank;
    rank.reserve(qsizetype(staff.size()));
    for (size_t i = 0; i < staff.size(); ++i)
        rank.insert(staff[i], int(i));
    std::vector<std::tuple<int64_t, int, size_t>> order;
    order.reserve(days.size());
    for (size_t i = 0; i < days.size(); ++i)
        order.emplace_back(days[i].Day.Date.Ms(), rank.value(days[i].Day.Employee), i);
    std::sort(order.begin(), order.end());
    std::vector<size_t> at;
    at.reserve(order.size());
    for (const auto& [date, employee, i] : order)
        at.push_back(i);
    return at;
}

// Texts are never cut: a field is as wide as its longest text.
struct TTASummaryWidths {
    int Status = 100, Session = 30, Time = 30;
};

// The lines of the days in their order, each day's clock-status text set
// on its row; the days' inputs are let go as their lines are made.
std::vector<TTADetailLine> TASummaryLines(std::vector<TTASummaryDay>& days, const std::vector<size_t>& order, TTASummarySources& sources,
    const TTASummaryFlags& flags, const QString& address, TTASummaryWidths& widths)
{
    std::vector<TTADetailLine> lines;
    lines.reserve(sources.MostLines(days.size()));
    TTASummaryDayLines builder(flags, address);
    for (const size_t at : order) {
        TTASummaryDay& row = days[at];
        sources.Fill(row.Day);
        const QString status = builder.Build(row.Day, lines);
        row.Values[TTASummaryDay::MClockStatus] = TVariant(status);
        widths.Status = TAWidest(widths.Status, status);
        widths.Session = TAWidest(widths.Session, row.Values[TTASummaryDay::MSession].AsString());
        row.Day = TTADay();
    }
    for (const TTADetailLine& l : lines)
        for (int s = 1; s <= 4; ++s) {
            widths.Time = TAWidest(widths.Time, l[TADetail::Session(s) + TADetail::In].AsString());
            widths.Time = TAWidest(widths.Time, l[TADetail::Session(s) + TADetail::Out].AsString());
        }
    return lines;
}

// "Main": the days in their order.
IMemDataSetPtr TASummaryMain(const IDBConnectionPtr& connection, const std::vector<TTASummaryDay>& days, const std::vector<size_t>& order,
    const TTASummaryWidths& widths)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields({ TAColumnField(connection, QStringLiteral("TA_SUMMARY"), QStringLiteral("TransDate"), QStringLiteral("TransDate")),
        TAColumnField(connection, QStringLiteral("TA_SUMMARY"), QStringLiteral("Employee"), QStringLiteral("Employee")),
        TAColumnField(connection, QStringLiteral("TA_SUMMARY"), QStringLiteral("ClockStatus"), QStringLiteral("ActualClockStatus")),
        TASummaryField(QStringLiteral("ClockStatus"), TFieldType::String, widths.Status), TASummaryField(QStringLiteral("DayType"), TFieldType::Integer),
        TASummaryField(QStringLiteral("Session"), TFieldType::String, widths.Session) });
    for (const char* column : { "TotalWork", "TotalOT", "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "LocationStatus" })
        main->AddField(TAColumnField(connection, QStringLiteral("TA_SUMMARY"), QLatin1String(column), QLatin1String(column)));
    for (const size_t at : order) {
        const auto& m = days[at].Values;
        main->Append();
        for (int f = 0; f < TTASummaryDay::MCount; ++f)
            if (!m[size_t(f)].IsNull())
                main->SetValue(f, m[size_t(f)]);
        main->Post();
    }
    main->First();
    return main;
}

// "Detail": the days' lines; remarkSize: the size of TA_TRANS's Remark.
IMemDataSetPtr TASummaryDetail(const IDBConnectionPtr& connection, const std::vector<TTADetailLine>& lines, const TTASummaryWidths& widths, int remarkSize)
{
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    detail->AddFields({ TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("Employee"), QStringLiteral("Employee")),
        TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("TransDate"), QStringLiteral("TransDate")),
        TAColumnField(connection, QStringLiteral("LV_APP"), QStringLiteral("LeaveType"), QStringLiteral("Leave")),
        TAColumnField(connection, QStringLiteral("LV_APP"), QStringLiteral("Description"), QStringLiteral("LeaveDesc")) });
    for (int s = 1; s <= 4; ++s) {
        const QString n = QString::number(s);
        detail->AddFields({ TASummaryField(QStringLiteral("In") + n, TFieldType::String, widths.Time),
            TASummaryField(QStringLiteral("Out") + n, TFieldType::String, widths.Time),
            TASummaryField(QStringLiteral("AttachmentsIn") + n, TFieldType::Memo), TASummaryField(QStringLiteral("AttachmentsOut") + n, TFieldType::Memo),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("RemarkIn"), QStringLiteral("RemarkIn") + n),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("RemarkOut"), QStringLiteral("RemarkOut") + n),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("AdjInTime"), QStringLiteral("InTime") + n),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("AdjOutTime"), QStringLiteral("OutTime") + n),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("DiffInTime"), QStringLiteral("DiffIn") + n),
            TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("DiffOutTime"), QStringLiteral("DiffOut") + n) });
    }
    detail->AddFields({ TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("AdjInTime"), QStringLiteral("InOT")),
        TAColumnField(connection, QStringLiteral("TA_LOG_PAIR"), QStringLiteral("AdjOutTime"), QStringLiteral("OutOT")),
        TASummaryField(QStringLiteral("ClaimableOT"), TFieldType::Integer),
        TASummaryField(QStringLiteral("Remark"), TFieldType::String, std::max(100, remarkSize)),
        TASummaryField(QStringLiteral("Index"), TFieldType::Integer) });
    for (const TTADetailLine& l : lines) {
        detail->Append();
        for (const auto& [f, v] : l.Values())
            if (!v.IsNull())
                detail->SetValue(f, v);
        detail->Post();
    }
    return detail;
}
} // namespace

TDBReach TDP_TASummary::Reach() const
{
    return TDP_TAPeriodReport::Reach().Reads({ QStringLiteral("TA_TRANS"), QStringLiteral("TA_CALENDAR"), QStringLiteral("TA_LOG_PAIR"), QStringLiteral("LV_APP"), QStringLiteral("V_LV_APP") });
}

void TDP_TASummary::CreateParams(TDataProcessorParams& params)
{
    TDP_TAPeriodReport::CreateParams(params);
    params.Add(QStringLiteral("SelectAll"), TValueBoolean::New(true));
    params.Add(QStringLiteral("ClockStatus"), TValueList::New());
}

TTASummaryFlags TDP_TASummary::Flags()
{
    TTASummaryFlags f;
    f.All = GetParams().AsBoolean(QStringLiteral("SelectAll"));
    if (const auto list = Supports<IValueList>(GetParams().Get(QStringLiteral("ClockStatus"))))
        for (int i = 0; i < std::min(list->Count(), 7); ++i)
            f.Flag[size_t(i)] = list->Get(i) && list->Get(i)->AsVariant().AsBoolean();
    return f;
}

QString TDP_TASummary::DayCondition()
{
    const TTASummaryFlags f = Flags();
    if (f.All)
        return QString();
    QStringList alternatives;
    if (f.Flag[0] || f.Flag[1]) {
        QStringList minutes;
        if (f.Flag[0])
            minutes << QStringLiteral("A.TotalLateIn > 0");
        if (f.Flag[1])
            minutes << QStringLiteral("A.TotalEarlyOut > 0");
        alternatives << QStringLiteral("((A.ClockStatus = 4 OR A.ClockStatus = 6) AND (%1))").arg(minutes.join(QStringLiteral(" OR ")));
    }
    if (f.Flag[2])
        alternatives << QStringLiteral("A.ClockStatus = 6");
    if (f.Flag[3])
        alternatives << QStringLiteral("A.ClockStatus = 1");
    if (f.Flag[4])
        alternatives << QStringLiteral("A.ClockStatus = 5 OR A.Employee IN (SELECT Code FROM V_LV_APP WHERE LeaveDate = A.TransDate)");
    if (f.Flag[5])
        alternatives << QStringLiteral("A.LocationStatus = 4");
    if (f.Flag[6])
        alternatives << QStringLiteral("A.ClockStatus = 3");
    // No flag chosen shows no day.
    return alternatives.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(%1)").arg(alternatives.join(QStringLiteral(" OR ")));
}

QString TDP_TASummary::PairCondition()
{
    const TTASummaryFlags f = Flags();
    if (f.All)
        return QString();
    QStringList alternatives;
    if (f.Flag[0])
        alternatives << QStringLiteral("A.DiffInTime < 0");
    if (f.Flag[1])
        alternatives << QStringLiteral("A.DiffOutTime < 0");
    if (f.Flag[2])
        alternatives << QStringLiteral("A.CalKey IN (SELECT CalKey FROM TA_SUMMARY WHERE ClockStatus = 6)");
    if (f.Flag[5])
        alternatives << QStringLiteral("A.IsTraveller = 1");
    if (f.Flag[6])
        alternatives << QStringLiteral("(A.DiffInTime >= 0 AND A.DiffOutTime >= 0 AND A.CalKey IN (SELECT CalKey FROM TA_SUMMARY WHERE ClockStatus = 3))");
    return alternatives.isEmpty() ? QString() : QStringLiteral("(%1)").arg(alternatives.join(QStringLiteral(" OR ")));
}

void TDP_TASummary::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TAPeriodReport::DefineTables(broker, connection);
    // With every day shown the totals are added up from the days read, and
    // the database gathers nothing into tables.
    if (Flags().All)
        return;
    T_Calendar = TempTable().Take(connection, PayrollWork::TACalendar);
    T_DayOT = TempTable().Take(connection, PayrollWork::TADayOvertime);
}

IMemDataSetPtr TDP_TASummary::Totals(const IDBConnectionPtr& connection)
{
    // The day types are the system's own codes; the period is bound. The
    // calendar's days and each day's overtime are gathered first into keyed
    // tables, so the summary days find theirs by key (neither the summary
    // nor the transactions have an index by employee and day).
    const QString emp = CheckSQLIdentifier(T_Emp), calendar = CheckSQLIdentifier(T_Calendar), overtime = CheckSQLIdentifier(T_DayOT);
    const TVariant from(DateFrom()), to(DateTo());
    connection->Execute(
        QStringLiteral("INSERT INTO %1 (Employee, ExpectedWorkDay, ExpectedRestDay, ExpectedPublicHoliday, ExpectedWorkDuration) SELECT X.Employee, "
                       "COUNT(CASE WHEN (X.DayType=3 AND X.Session IS NOT NULL) THEN X.AutoKey ELSE NULL END), "
                       "COUNT(CASE WHEN X.DayType IN (1, 4, 5, 6) THEN X.AutoKey ELSE NULL END), "
                       "COUNT(CASE X.DayType WHEN 2 THEN X.AutoKey ELSE NULL END), "
                       "SUM(CASE WHEN (X.DayType=3 AND X.Session IS NOT NULL) THEN X.WorkDuration ELSE 0 END) "
                       "FROM TA_CALENDAR X INNER JOIN %2 E ON E.Code = X.Employee WHERE X.CalDate BETWEEN ? AND ? GROUP BY X.Employee")
            .arg(calendar, emp),
        { from, to });
    connection->Execute(QStringLiteral("INSERT INTO %1 (Employee, TransDate, TotalOT, TotalBreakTime) SELECT T.Employee, T.TransDate, "
                                       "SUM(T.AdjAllowable), SUM(T.BreakTime) FROM TA_TRANS T INNER JOIN %2 E ON E.Code = T.Employee "
                                       "WHERE T.TransType=1 AND T.TransDate BETWEEN ? AND ? AND T.PIType NOT IN ('', 'CC') GROUP BY T.Employee, T.TransDate")
                            .arg(overtime, emp),
        { from, to });
    // The days are added up per employee first; the calendar's figures join
    // the thousand-odd sums, not the summary days.
    const QString sql = QStringLiteral(
        "SELECT A.Employee, A.ExpectedWorkDay, A.ExpectedWorkDuration, A.ExpectedRestDay, A.ExpectedPublicHoliday, S.ActualWorkDay, S.TotalWork, "
        "S.WorkDayOT, S.TotalWorkDayOT, S.TimeOff, S.TotalTimeOff, S.LateIn, S.TotalLateIn, S.EarlyOut, S.TotalEarlyOut, S.Absent, S.Leave, "
        "A.ExpectedRestDay - S.RestDayOT AS ActualRestDay, S.RestDayOT, S.TotalRestDayOT, A.ExpectedPublicHoliday - S.PublicHolidayOT AS "
        "ActualPublicHoliday, S.PublicHolidayOT, S.TotalPublicHolidayOT FROM %1 A INNER JOIN (SELECT B.Employee, "
        "COUNT(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.ClockStatus NOT IN (1, 5)) THEN B.AutoKey ELSE NULL END) AS ActualWorkDay, "
        "SUM(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL) THEN B.TotalWork ELSE 0 END) AS TotalWork, "
        "COUNT(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND D.TotalOT>0) THEN B.AutoKey ELSE NULL END) AS WorkDayOT, "
        "SUM(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND D.TotalOT>0) THEN D.TotalOT - D.TotalBreakTime ELSE 0 END) AS TotalWorkDayOT, "
        "COUNT(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.ClockStatus IN (4, 6)) THEN B.AutoKey ELSE NULL END) AS TimeOff, "
        "SUM(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.ClockStatus IN (4, 6)) THEN C.WorkDuration - B.TotalWork ELSE 0 END) AS TotalTimeOff, "
        "COUNT(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.ClockStatus<>1 AND B.TotalLateIn>0) THEN B.AutoKey ELSE NULL END) AS LateIn, "
        "SUM(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.ClockStatus<>1) THEN B.TotalLateIn ELSE 0 END) AS TotalLateIn, "
        "COUNT(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL AND B.TotalEarlyOut>0) THEN B.AutoKey ELSE NULL END) AS EarlyOut, "
        "SUM(CASE WHEN (C.DayType=3 AND C.Session IS NOT NULL) THEN B.TotalEarlyOut ELSE 0 END) AS TotalEarlyOut, "
        "COUNT(CASE B.ClockStatus WHEN 1 THEN B.AutoKey ELSE NULL END) AS Absent, "
        "COUNT(CASE B.ClockStatus WHEN 5 THEN B.AutoKey ELSE NULL END) AS Leave, "
        "COUNT(CASE WHEN (C.DayType IN (1, 4, 5, 6) AND D.TotalOT>0) THEN B.AutoKey ELSE NULL END) AS RestDayOT, "
        "SUM(CASE WHEN C.DayType IN (1, 4, 5, 6) THEN D.TotalOT - D.TotalBreakTime ELSE 0 END) AS TotalRestDayOT, "
        "COUNT(CASE WHEN (C.DayType=2 AND D.TotalOT>0) THEN B.AutoKey ELSE NULL END) AS PublicHolidayOT, "
        "SUM(CASE C.DayType WHEN 2 THEN D.TotalOT - D.TotalBreakTime ELSE 0 END) AS TotalPublicHolidayOT "
        "FROM TA_SUMMARY B INNER JOIN %2 E ON (E.Code=B.Employee) INNER JOIN TA_CALENDAR C ON (B.CalKey=C.AutoKey) "
        "LEFT OUTER JOIN %3 D ON (B.Employee=D.Employee AND B.TransDate=D.TransDate) WHERE B.TransDate BETWEEN ? AND ? "
        "GROUP BY B.Employee) S ON (S.Employee=A.Employee)")
                            .arg(calendar, emp, overtime);
    const IMemDataSetPtr overall = TMemDataSet::New(QStringLiteral("Overall"));
    const IDSPtr rows = connection->Open(sql, { from, to });
    overall->CopyFrom(*rows);
    overall->First();
    return overall;
}

void TDP_TASummary::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TAPeriodReport::Process(broker, connection);
    FillSelectedEmployees(connection);
    const TTASummaryFlags flags = Flags();
    const QString emp = CheckSQLIdentifier(T_Emp);
    const TVariant from(DateFrom()), to(DateTo());
    const TTASummaryChosen chosen(connection, emp);

    // Main query.
    QString mainSQL = QStringLiteral(
        "SELECT A.TransDate, A.Employee, A.ClockStatus, A.TotalWork, A.TotalOT, A.TotalBreakTime, A.TotalLateIn, A.TotalEarlyOut, "
        "A.LocationStatus, B.DayType, B.Session, B.SessionIn1, B.SessionIn2, B.SessionIn3, B.SessionIn4, B.WorkDuration FROM TA_SUMMARY A "
        "INNER JOIN TA_CALENDAR B ON B.AutoKey = A.CalKey%1 WHERE A.TransDate BETWEEN ? AND ?")
                          .arg(chosen.Join(QStringLiteral("A.Employee")));
    if (const QString c = DayCondition(); !c.isEmpty())
        mainSQL += QStringLiteral(" AND ") + c;

    // The detail sources, of the flags chosen.
    TTASummarySources sources;
    if (flags.ShowsPairs())
        sources.Pairs = TASummaryPairs(connection, chosen, PairCondition(), from, to);
    if (flags.Has(6))
        sources.Overtime = TASummaryOvertime(connection, emp, from, to);
    sources.RuleNames = TASummaryRuleNames(connection, emp, flags, from, to);
    if (flags.Has(4))
        sources.Leave = TASummaryLeave(connection, emp, from, to);
    const QString address = TASummaryAttachmentAddress(connection);

    // Every day shown: the totals are added up from the days read here;
    // else the database gathers them over all the days.
    std::optional<TTASummaryDayTotals> dayTotals;
    IMemDataSetPtr overall;
    if (flags.All)
        dayTotals.emplace(connection, chosen, from, to);
    else
        overall = Totals(connection);

    // The days and their lines.
    std::vector<TTASummaryDay> days = TASummaryDays(connection, mainSQL, chosen, from, to, dayTotals ? &*dayTotals : nullptr);
    if (dayTotals)
        overall = dayTotals->Overall();
    const std::vector<size_t> order = TASummaryDayOrder(days);
    TTASummaryWidths widths;
    const std::vector<TTADetailLine> lines = TASummaryLines(days, order, sources, flags, address, widths);

    const IMemDataSetPtr main = TASummaryMain(connection, days, order, widths);
    const IMemDataSetPtr detail = TASummaryDetail(connection, lines, widths, ColumnSize(connection, QStringLiteral("TA_TRANS"), QStringLiteral("Remark")));
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), T_Emp);

    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    LinkDetail(detail, source, QStringLiteral("Employee;TransDate"), QStringLiteral("Employee;TransDate;Index"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    LinkDetail(overall, source, QStringLiteral("Employee"), QStringLiteral("Employee"));
    GetDataItems().Add(QStringLiteral("Overall"), overall);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishParams();
}
