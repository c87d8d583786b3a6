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

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "App.Clock.h"
#include "TA.Calendar.Mem.h"
#include "TA.WorkSchedule.Processor.h"
#include "Bench.Result.h"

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

} // namespace
