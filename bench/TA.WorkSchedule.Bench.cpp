// Writing a year of attendance calendars: the work-schedule processor writes
// 365 calendar days for each of N employees into the in-memory calendar, and
// beside it the same days are appended to the same calendar directly (the
// fields set one by one, as the processor sets them). The processor's
// overhead is the index of each calendar's rows, the rules it checks per day
// and the update bracket of each row.
//
// The two run in one process, alternately (the order swapped every round),
// for 100 and for 1,000 employees. What counts is the ratio of their times,
// processor over direct (median and spread over the rounds; the goal is at
// most 2), and the processor's cost per employee, which should be the same
// for 100 and for 1,000 employees.
//
// The wizard's year against a company database: the work schedule of a
// year (weekdays of an 08:00 session, a placeholder row on the other days)
// for 1,000 employees written as the wizard writes it, each employee's
// calendar opened and saved through "TA.WorkCalendar.OPF" in one
// transaction (365,000 calendar days), beside the same rows inserted
// directly by one prepared statement in one transaction of the same run.
// The goal is a ratio of at most 3.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "App.Clock.h"
#include "DataSnap.Session.h"
#include "Payroll.Seed.h"
#include "Progress.Window.h"
#include "TA.Calendar.DB.h"
#include "TA.Calendar.Mem.h"
#include "TA.Calendar.Tools.h"
#include "TA.WorkSchedule.Processor.h"
#include "Bench.Measure.h"

namespace {

using TSteady = std::chrono::steady_clock;
constexpr int kYear = 2025;

double Seconds(TSteady::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QString Employee(int i)
{
    return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The processor of the year with its calendar days: an 08:00 session of 540
// minutes with an hour's break on weekdays, rest days at the weekends.
std::unique_ptr<TWorkSchedule_Processor> NewProcessor()
{
    auto store = std::make_shared<TTA_MemCalendarStore>();
    auto session = std::make_shared<TTA_MemSession>(QStringLiteral("S08"));
    session->SetWorkStart(TASession::TimeOfDay(8, 0));
    session->SetWorkDuration(540);
    session->SetBreakStart1(240);
    session->SetBreakDuration1(60);
    session->SetLateInBuffer(10);
    session->SetLogClock(true);
    store->AddSession(session);
    auto p = std::make_unique<TWorkSchedule_Processor>(kYear, store);
    for (TDateTime d = TDateTime::EncodeDate(kYear, 1, 1); d.Year() == kYear; d = d.AddDays(1))
        p->AddDate(d, TWorkSchedule_Info(TADate::DayOfWeek(d) <= 5 ? TADayType::WorkDay : TADayType::RestDay, QString()));
    p->ProcessCalendarDates(QStringLiteral("S08"));
    return p;
}

// Both ways keep every calendar they write until the round is over, as a
// store keeps the calendars saved into it: 365 days of N employees.
using TCalendars = std::vector<TTA_MemCalendarPtr>;

TSteady::duration ThroughProcessor(TWorkSchedule_Processor& p, int employees, TCalendars& written)
{
    const auto start = TSteady::now();
    for (int e = 0; e < employees; ++e) {
        const auto calendar = std::make_shared<TTA_MemCalendar>(Employee(e));
        p.SetBO(calendar);
        p.ProcessWorkSchedule(false, true, false);
        written.push_back(calendar);
    }
    p.SetBO(nullptr);
    return TSteady::now() - start;
}

TSteady::duration Direct(const TWorkSchedule_Processor& p, int employees, TCalendars& written)
{
    using TSlotSetter = void (IBO_TA_Calendar::*)(TDateTime);
    constexpr TSlotSetter in[4] = {&IBO_TA_Calendar::SetSessionIn1, &IBO_TA_Calendar::SetSessionIn2,
        &IBO_TA_Calendar::SetSessionIn3, &IBO_TA_Calendar::SetSessionIn4};
    constexpr TSlotSetter out[4] = {&IBO_TA_Calendar::SetSessionOut1, &IBO_TA_Calendar::SetSessionOut2,
        &IBO_TA_Calendar::SetSessionOut3, &IBO_TA_Calendar::SetSessionOut4};
    const auto start = TSteady::now();
    for (int e = 0; e < employees; ++e) {
        const auto calendar = std::make_shared<TTA_MemCalendar>(Employee(e));
        TTA_MemCalendar& bo = *calendar;
        for (const auto& [date, day] : p.CalendarDates()) {
            bo.Append();
            bo.SetCalDate(date);
            bo.SetDayType(day->DayType);
            bo.SetWorkStart(day->WorkStart);
            bo.SetWorkEnd(day->WorkEnd);
            bo.SetDescription(day->Description());
            bo.SetLateInBuffer(day->LateInBuffer());
            bo.SetEarlyOutBuffer(day->EarlyOutBuffer());
            bo.SetWorkDuration(day->WorkDuration);
            bo.SetSession(day->SessionCode());
            bo.SetLogClock(day->LogClock());
            bo.SetLogGPS(day->LogGPS());
            bo.SetLogPhoto(day->LogPhoto());
            for (size_t k = 0; k < day->Sessions().size() && k < 4; ++k) {
                (bo.*in[k])(day->Sessions()[k].ClockIn);
                (bo.*out[k])(day->Sessions()[k].ClockOut);
            }
            bo.Post();
        }
        written.push_back(calendar);
    }
    return TSteady::now() - start;
}

int64_t Rows(const TCalendars& calendars)
{
    int64_t rows = 0;
    for (const auto& c : calendars)
        rows += c->RecordCount();
    return rows;
}

// One benchmark iteration is the whole set of rounds (the first argument)
// for the number of employees (the second).
void BM_ProcessorOverDirect(benchmark::State& state)
{
    const int rounds = int(state.range(0));
    const int employees = int(state.range(1));
    TAppClockOverride today(TDateTime::EncodeDate(kYear - 1, 6, 1));
    // The heap keeps what a round frees for the next, so that the rounds
    // compare the work of writing rather than the kernel handing out and
    // taking back pages; the first round warms it and is not counted.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    for (auto _ : state) {
        std::vector<double> processor, direct, ratio;
        for (int round = -1; round < rounds; ++round) {
            const auto p = NewProcessor();
            TCalendars byProcessor, byHand;
            byProcessor.reserve(size_t(employees));
            byHand.reserve(size_t(employees));
            double t = 0, d = 0;
            if (round % 2 != 0) {
                t = Seconds(ThroughProcessor(*p, employees, byProcessor));
                d = Seconds(Direct(*p, employees, byHand));
            } else {
                d = Seconds(Direct(*p, employees, byHand));
                t = Seconds(ThroughProcessor(*p, employees, byProcessor));
            }
            if (Rows(byProcessor) != int64_t(employees) * 365 || Rows(byHand) != Rows(byProcessor)) {
                state.SkipWithError("calendar days missing");
                return;
            }
            if (round < 0)
                continue;
            processor.push_back(t);
            direct.push_back(d);
            ratio.push_back(t / d);
        }
        state.SetIterationTime(std::accumulate(processor.begin(), processor.end(), 0.0) + std::accumulate(direct.begin(), direct.end(), 0.0));
        const auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
        const double perEmployee = Median(processor) / employees * 1e6;
        state.counters["ratio_median"] = Median(ratio);
        state.counters["ratio_min"] = *lo;
        state.counters["ratio_max"] = *hi;
        state.counters["processor_us_per_employee"] = perEmployee;
        state.counters["direct_us_per_employee"] = Median(direct) / employees * 1e6;
        std::printf("processor / direct, %d employees x 365 days over %d rounds: median %.3f, spread %.3f .. %.3f "
                    "(%.1f us against %.1f us per employee)\n",
            employees, rounds, Median(ratio), *lo, *hi, perEmployee, Median(direct) / employees * 1e6);
        BenchResult("a year of calendars through the work-schedule processor, against direct appends", employees, ratio, 0);
        std::fflush(stdout);
    }
}

BENCHMARK(BM_ProcessorOverDirect)->Args({21, 100})->Args({7, 1000})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The wizard's way: the schedule built once, every employee's year opened,
// written and saved through the binding, one transaction for all.
TSteady::duration WizardYear(const IDataSnapBrokerPtr& broker, const QStringList& employees)
{
    const auto start = TSteady::now();
    TWorkSchedule_Processor p(kYear, std::make_shared<TTA_DBCalendarStore>(broker));
    for (TDateTime d = p.GetDate(); d.Year() == kYear; d = d.AddDays(1))
        p.AddDate(d, TWorkSchedule_Info(TADayType::WorkDay, QString()));
    TWorkSchedule_MonthWeekDay weekdays;
    weekdays.SetMonths({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 });
    weekdays.SetWeeksOfMonth({ 1, 2, 3, 4, 5, 99 });
    weekdays.SetDaysOfWeek({ 1, 2, 3, 4, 5 });
    p.ProcessCalendarDates(QStringLiteral("S08"), weekdays);
    TTAScheduleRun run(broker, kYear);
    run.Run(p, employees, QStringLiteral("Generate Work Schedule"), [](const QString& e) { return e; },
        [](TWorkSchedule_Processor& processor, const QString&) { processor.ProcessWorkSchedule(true, true, true); });
    return TSteady::now() - start;
}

// The same days straight into the table: one prepared insert, one
// transaction; the processor's days of an employee copied to each.
TSteady::duration DirectYear(const IDBConnectionPtr& db, const QStringList& employees)
{
    TWorkSchedule_Processor p(kYear);
    for (TDateTime d = TDateTime::EncodeDate(kYear, 1, 1); d.Year() == kYear; d = d.AddDays(1))
        p.AddDate(d, TWorkSchedule_Info(TADayType::WorkDay, QString()));
    const auto days = NewProcessor();
    const auto start = TSteady::now();
    const IDBTransactionPtr t = db->StartTransaction();
    const IDBStatementPtr ins = db->Prepare(QStringLiteral(
        "INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, Description, LateInBuffer, "
        "EarlyOutBuffer, SessionIn1, SessionOut1, SessionIn2, SessionOut2, LogClock, LogPhoto, LogGPS, RowVer) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    int64_t key = db->Reserve(QStringLiteral("TA_CALENDAR"), int(employees.size()) * 366);
    const auto time = [](const TSessionPairs& pairs, size_t k, bool out) {
        return k < pairs.size() ? TVariant(out ? pairs[k].ClockOut : pairs[k].ClockIn) : TVariant();
    };
    for (const QString& employee : employees)
        for (TDateTime d = TDateTime::EncodeDate(kYear, 1, 1); d.Year() == kYear; d = d.AddDays(1)) {
            const auto it = days->CalendarDates().find(d);
            if (it == days->CalendarDates().end() || it->second->DayType != TADayType::WorkDay) {
                ins->Execute({ key++, d, TVariant(), TVariant(), employee, TADayType::WorkDay, TVariant(), 0, TVariant(), -1, -1, TVariant(),
                    TVariant(), TVariant(), TVariant(), 0, 0, 0 });
                continue;
            }
            const TCalendarDate& day = *it->second;
            ins->Execute({ key++, d, day.WorkStart, day.WorkEnd, employee, day.DayType, day.SessionCode(), day.WorkDuration, TVariant(),
                day.LateInBuffer(), day.EarlyOutBuffer(), time(day.Sessions(), 0, false), time(day.Sessions(), 0, true), time(day.Sessions(), 1, false),
                time(day.Sessions(), 1, true), day.LogClock() ? 1 : 0, day.LogPhoto() ? 1 : 0, day.LogGPS() ? 1 : 0 });
        }
    t->Commit();
    return TSteady::now() - start;
}

void BM_WizardYearOverDirectInsert(benchmark::State& state)
{
    const int employees = int(state.range(0));
    TAppClockOverride today(TDateTime::EncodeDate(kYear - 1, 6, 1));
    TProgressWindows::SetFactory([] { return std::make_shared<TNullProgressSink>(); });
    TPayrollSeed seed;
    seed.Db->Execute("INSERT INTO TA_SESSION (AutoKey, Code, Description, IsActive, IsDefault, WorkStart, WorkDuration, BreakStart1, BreakDuration1, "
                     "LateInBuffer, LogClock, LogGPS, LogPhoto, RowVer) VALUES (?, 'S08', 'Office', 1, 0, ?, 540, 240, 60, 10, 1, 0, 0, 1)",
        { seed.Db->NextValue("TA_SESSION"), TASession::TimeOfDay(8, 0) });
    QStringList codes;
    for (int e = 0; e < employees; ++e)
        codes << Employee(e);
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    // Rounds, the side that goes first alternating; each side's days are
    // counted and deleted outside its time.
    const auto counted = [&] {
        const int64_t n = seed.Db->Open("SELECT COUNT(*) FROM TA_CALENDAR")->Field(0)->AsInt64();
        seed.Db->Execute("DELETE FROM TA_CALENDAR");
        return n;
    };
    for (auto _ : state) {
        const int rounds = BenchRounds(3);
        std::vector<double> ratios, wizards, directs;
        for (int r = 0; r < rounds; ++r) {
            double wizard = 0, direct = 0;
            for (int side = 0; side < 2; ++side) {
                const bool byWizard = (side == 0) == (r % 2 == 0);
                const double s = Seconds(byWizard ? WizardYear(broker, codes) : DirectYear(seed.Db, codes));
                (byWizard ? wizard : direct) = s;
                if (counted() != int64_t(employees) * 365) {
                    state.SkipWithError("calendar days missing");
                    return;
                }
            }
            ratios.push_back(wizard / direct);
            wizards.push_back(wizard);
            directs.push_back(direct);
            std::printf("round %d: wizard through TA.WorkCalendar.OPF %.2f s, direct insert %.2f s, ratio %.3f\n", r + 1, wizard, direct,
                wizard / direct);
        }
        state.SetIterationTime(std::accumulate(wizards.begin(), wizards.end(), 0.0) + std::accumulate(directs.begin(), directs.end(), 0.0));
        state.counters["ratio_median"] = Median(ratios);
        state.counters["wizard_s"] = Median(wizards);
        state.counters["direct_s"] = Median(directs);
        BenchResult("the wizard's year through the calendar binding, against direct inserts", employees, ratios, 3);
    }
}

BENCHMARK(BM_WizardYearOverDirectInsert)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
