// A month of clock records through the clock-log processor: four records a
// day (in late at 08:10, out 12:00, in 13:00, out 18:00) for each of N
// employees over 30 days, paired and evaluated in one process, with the
// shipped traveller leave rule run once for every employee-day (each day has
// a late arrival). The inputs are handed in as the processor reads them, so
// what is timed is the pairing and the evaluation, not the database.
//
// Measured for 200 and 2,000 employees, and for 200 again with three years
// of stored pairs of every employee beside the month's: the cost per
// employee-day at 2,000 should stay within 1.3 times that at 200, and the
// stored history should not change it (no step walks whole datasets). The
// processor itself reads only the window's stored pairs from the database;
// the history here shows that even held in memory it costs nothing.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>

#include "Cloud.TA.Review.h"
#include "DB.Connection.h"
#include "Payroll.DB.h"
#include "Script.Provider.h"
#include "Script.Resource.h"
#include "TA.Cloud.h"
#include "Bench.Measure.h"

namespace {

using TSteady = std::chrono::steady_clock;
constexpr int kDays = 30;
const TDateTime kFirst = TDateTime::EncodeDate(2025, 3, 1);

TFieldDef Def(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = type == TFieldType::Decimal ? 2 : 0;
    return d;
}

TDateTime At(TDateTime day, int hour, int minute = 0)
{
    return TDateTime::FromMs(day.Ms() + (hour * 60 + minute) * 60000);
}

IMemDataSetPtr Dataset(const char* name, const TFieldDefs& defs)
{
    auto ds = TMemDataSet::New(QString::fromLatin1(name));
    ds->AddFields(defs);
    return ds;
}

struct TCompany {
    QTemporaryDir Dir;
    IDBConnectionPtr Db;
    QString LeaveRule;

    TCompany()
    {
        Db = TPayrollDB::Create(Dir.filePath(QStringLiteral("bench.fdb")));
        const TScriptTemplateInfo* info = TScriptResource::FindByName(QStringLiteral("TA.LeaveRule.Traveller.pas"));
        LeaveRule = info->Guid;
        // A new company may hold the shipped scripts already.
        if (Db->Open(QStringLiteral("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?"), { info->Guid })->Field(0)->AsInt64() == 0)
            Db->Execute(QStringLiteral("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data) VALUES (?, ?, ?, ?, 1, ?)"),
                { Db->NextValue(QStringLiteral("SY_DIY")), info->Guid, info->Description, TScriptProvider::DIYType_Script,
                    TScriptResource::Text(info->Name).toUtf8() });
    }
};

TCompany& Company()
{
    static TCompany company;
    return company;
}

// Seconds to pair and evaluate the month of n employees.
// The seconds of the pairing and evaluation; the results when asked.
double RunMonth(int n, bool history, std::array<IMemDataSetPtr, 5>* results = nullptr)
{
    auto emp = Dataset("Employee", { Def("Code", TFieldType::String, 30), Def("ResignDate", TFieldType::Date) });
    auto calendarDS = Dataset("Calendar", { Def("AutoKey", TFieldType::BigInt), Def("Employee", TFieldType::String, 30),
                                              Def("CalDate", TFieldType::Date), Def("WorkStart", TFieldType::DateTime),
                                              Def("WorkEnd", TFieldType::DateTime), Def("WorkDuration", TFieldType::Integer) });
    auto stored = Dataset("StoredLogPair", { Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt),
                                               Def("InKey", TFieldType::BigInt), Def("OutKey", TFieldType::BigInt),
                                               Def("TransDate", TFieldType::Date), Def("Employee", TFieldType::String, 30),
                                               Def("SessionInNo", TFieldType::Integer), Def("SessionOutNo", TFieldType::Integer),
                                               Def("DiffOutTime", TFieldType::Integer) });
    auto summary = Dataset("StoredSummary", { Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt),
                                                Def("Employee", TFieldType::String, 30), Def("TransDate", TFieldType::Date),
                                                Def("TotalWork", TFieldType::Integer), Def("TotalOT", TFieldType::Integer),
                                                Def("TotalLateIn", TFieldType::Integer), Def("TotalEarlyOut", TFieldType::Integer),
                                                Def("ClockStatus", TFieldType::Integer) });
    auto leaveApp = Dataset("LeaveApp", { Def("Code", TFieldType::String, 30), Def("LeaveDate", TFieldType::Date),
                                            Def("LeaveDay", TFieldType::Decimal), Def("TimeInMinute", TFieldType::Decimal) });
    auto otRules = Dataset("OTRules", { Def("Employee", TFieldType::String, 30), Def("DayType", TFieldType::Integer),
                                          Def("Session", TFieldType::String, 20), Def("OTPeriod", TFieldType::Integer),
                                          Def("MinOT", TFieldType::Integer), Def("OT1", TFieldType::String, 20),
                                          Def("OTRule", TFieldType::String, 38) });
    auto leaveRules = Dataset("LeaveRules", { Def("Code", TFieldType::String, 20), Def("LeaveRules", TFieldType::String, 38) });
    leaveRules->Append();
    leaveRules->SetValue(QStringLiteral("Code"), QStringLiteral("S08"));
    leaveRules->SetValue(QStringLiteral("LeaveRules"), Company().LeaveRule);
    auto log = Dataset("Log", { Def("Employee", TFieldType::String, 30), Def("AutoKey", TFieldType::BigInt),
                                  Def("TransDate", TFieldType::DateTime), Def("AdjTransDate", TFieldType::DateTime),
                                  Def("TransType", TFieldType::Integer), Def("StateAttr", TFieldType::Integer) });

    TCalendarDates calendar;
    int64_t key = 0, record = 0;
    for (int e = 0; e < n; ++e) {
        const QString code = QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0'));
        emp->Append();
        emp->SetValue(QStringLiteral("Code"), code);
        if (history)
            for (int d = 3 * 365; d > 10; --d) {
                stored->Append();
                stored->SetValue(QStringLiteral("AutoKey"), ++key);
                stored->SetValue(QStringLiteral("CalKey"), key);
                stored->SetValue(QStringLiteral("InKey"), ++record);
                stored->SetValue(QStringLiteral("OutKey"), ++record);
                stored->SetValue(QStringLiteral("TransDate"), kFirst.AddDays(-d));
                stored->SetValue(QStringLiteral("Employee"), code);
                stored->SetValue(QStringLiteral("SessionInNo"), 1);
                stored->SetValue(QStringLiteral("SessionOutNo"), 2);
                stored->SetValue(QStringLiteral("DiffOutTime"), 0);
            }
        std::vector<TCalendarDatePtr> days;
        for (int d = 0; d < kDays; ++d) {
            const TDateTime date = kFirst.AddDays(d);
            auto day = std::make_shared<TCalendarDate>(date, QStringLiteral("S08"), QString(), 3);
            day->AutoKey = ++key;
            day->WorkStart = At(date, 8);
            day->WorkEnd = At(date, 18);
            day->WorkDuration = 540;
            day->SetLogClock(true);
            day->AddSession(TSessionPair(At(date, 8), At(date, 12)));
            day->AddSession(TSessionPair(At(date, 13), At(date, 18)));
            days.push_back(day);
            calendarDS->Append();
            calendarDS->SetValue(QStringLiteral("AutoKey"), day->AutoKey);
            calendarDS->SetValue(QStringLiteral("Employee"), code);
            calendarDS->SetValue(QStringLiteral("CalDate"), date);
            calendarDS->SetValue(QStringLiteral("WorkStart"), day->WorkStart);
            calendarDS->SetValue(QStringLiteral("WorkEnd"), day->WorkEnd);
            calendarDS->SetValue(QStringLiteral("WorkDuration"), 540);
            const std::pair<int, int> times[] = { { 8, 10 }, { 12, 0 }, { 13, 0 }, { 18, 0 } };
            for (int r = 0; r < 4; ++r) {
                log->Append();
                log->SetValue(QStringLiteral("Employee"), code);
                log->SetValue(QStringLiteral("AutoKey"), ++record);
                log->SetValue(QStringLiteral("TransDate"), At(date, times[r].first, times[r].second));
                log->SetValue(QStringLiteral("AdjTransDate"), At(date, times[r].first, times[r].second));
                log->SetValue(QStringLiteral("TransType"), r % 2 == 0 ? TAClockLog::ClockIn : TAClockLog::ClockOut);
                log->SetValue(QStringLiteral("StateAttr"), 0);
            }
        }
        calendar.insert(code, std::move(days));
    }

    TTALog_Processor p(Company().Db, kFirst, false);
    p.PrepareTestCaseData(nullptr, nullptr, nullptr, nullptr, leaveApp, emp, stored, summary, calendarDS, std::move(calendar),
        At(kFirst.AddDays(kDays - 1), 23, 59));
    p.CreateResultDatasets();
    p.SetRules(otRules, leaveRules, p.GetDatasets()[2]);
    const auto start = TSteady::now();
    p.PairLog(log);
    p.Process(p.GetDatasets()[0]);
    const double seconds = std::chrono::duration<double>(TSteady::now() - start).count();
    if (p.GetDatasets()[0]->RecordCount() != n * kDays * 2 || p.GetDatasets()[1]->RecordCount() != n * kDays)
        std::fprintf(stderr, "unexpected result rows\n");
    if (results)
        *results = p.GetDatasets();
    return seconds;
}

// Each run's cost per employee-day, by employees and history, for the
// figures the table reads.
std::map<std::pair<int, bool>, std::vector<double>>& ClockLogCosts()
{
    static std::map<std::pair<int, bool>, std::vector<double>> costs;
    return costs;
}

void BM_ClockLogMonth(benchmark::State& state)
{
    const int n = int(state.range(0));
    const bool history = state.range(1) != 0;
    double total = 0;
    std::vector<double>& costs = ClockLogCosts()[{ n, history }];
    for (auto _ : state) {
        const double s = RunMonth(n, history);
        state.SetIterationTime(s);
        total += s;
        costs.push_back(s / (n * kDays));
    }
    state.counters["us_per_employee_day"] = total / double(state.iterations()) / (n * kDays) * 1e6;
    // Each run against the median of the smallest month without history.
    const auto base = ClockLogCosts().find({ 200, false });
    if (base == ClockLogCosts().end() || base->second.empty() || (n == 200 && !history))
        return;
    std::vector<double> ratios;
    for (const double c : costs)
        ratios.push_back(c / BenchMedian(base->second));
    if (history)
        BenchResult("clock records of a month with three years stored, per employee-day, against without", n, ratios, 0);
    else
        BenchResult("clock records of a month, per employee-day, against at 200 employees", n, ratios, 1.3);
}

// The review lists only employees on file: the month's employees as rows of
// HR_EMP, once.
void ReviewEmployees(int n)
{
    static int filed = 0;
    if (filed >= n)
        return;
    const IDBConnectionPtr& db = Company().Db;
    const IDBTransactionPtr tx = db->StartTransaction();
    const IDBStatementPtr insert = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, Religion, "
        "Calendar, WagesType, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, IsActive) "
        "VALUES (?, ?, ?, 'M', '', '', '', '', '', '', '', 'MY', '', 'I', '', '', '', '', '', '', 'NONE', 1)"));
    for (int e = filed; e < n; ++e) {
        const QString code = QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0'));
        insert->Execute({ db->NextValue(QStringLiteral("HR_EMP")), code, QStringLiteral("Employee %1").arg(e) });
    }
    tx->Commit();
    filed = n;
}

// The same month, then the attendance review over the processor's results:
// its load (with the stored rows merged), its three tabs and the log pairs'
// rows, timed apart. The review should add at most the processor's time.
void BM_ReviewMonth(benchmark::State& state)
{
    const int n = int(state.range(0));
    ReviewEmployees(n);
    double processor = 0, review = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        std::array<IMemDataSetPtr, 5> sets;
        const double p = RunMonth(n, false, &sets);
        processor += p;
        if (!sets[4])
            sets[4] = TMemDataSet::New(QStringLiteral("Log"));
        const auto start = TSteady::now();
        TTimeAttendanceReview r(Company().Db);
        r.Load(sets, kFirst, kFirst.AddDays(kDays - 1));
        TTAReviewFilter f;
        f.DateOn = false;
        r.Apply(f);
        const double s = std::chrono::duration<double>(TSteady::now() - start).count();
        state.SetIterationTime(s);
        review += s;
        ratios.push_back(s / p);
        if (r.LogMaster()->RecordCount() != n * kDays)
            std::fprintf(stderr, "unexpected review rows\n");
    }
    state.counters["review_per_processor"] = review / processor;
    BenchResult("attendance review of a month, against the clock-log processor on the same records", n, ratios, 1);
}

} // namespace

BENCHMARK(BM_ReviewMonth)->Arg(1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockLogMonth)->Args({ 200, 0 })->Args({ 2000, 0 })->Args({ 200, 1 })->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
