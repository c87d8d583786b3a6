#pragma once
// What the data-processor benchmarks share: the employee counts asked on the
// command line (10,000 when none), the rounds (TESSALY_BENCH_ROUNDS), the
// seconds of a timer, the median of a round's figures and the cores the
// program runs on.

#include "Bench.Result.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sched.h>

inline double BenchSeconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

inline double BenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The cores the program may run on.
inline int BenchCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// Keeps the program (its threads and the processes it starts) to the first
// count of the cores it may run on, as taskset would; false when it has
// fewer.
inline bool BenchKeepToCores(int count)
{
    cpu_set_t set, kept;
    CPU_ZERO(&set);
    CPU_ZERO(&kept);
    if (count < 1 || sched_getaffinity(0, sizeof set, &set) != 0)
        return false;
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, &set)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    return taken == count && sched_setaffinity(0, sizeof kept, &kept) == 0;
}

inline std::vector<int> BenchSizes(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { 10000 };
    return sizes;
}

inline int BenchRounds(int fallback = 5)
{
    const int asked = qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS");
    return std::max(1, asked ? asked : fallback);
}

// Rounds of a processor beside the same work written by hand, the side
// that goes first alternating; the ratios come sorted.
struct TBenchRounds {
    std::vector<double> Ratios, Processor, Direct;
};

// afterRound, when given, runs after both sides of each round, outside
// their times.
inline TBenchRounds BenchInterleaved(int rounds, const std::function<void()>& processor, const std::function<void()>& direct,
    const std::function<void()>& afterRound = {})
{
    TBenchRounds out;
    for (int r = 0; r < rounds; ++r) {
        double dpTime = 0, directTime = 0;
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer t;
            t.start();
            if ((side == 0) == (r % 2 == 0)) {
                processor();
                dpTime = BenchSeconds(t);
            } else {
                direct();
                directTime = BenchSeconds(t);
            }
        }
        out.Ratios.push_back(dpTime / directTime);
        out.Processor.push_back(dpTime);
        out.Direct.push_back(directTime);
        if (afterRound)
            afterRound();
    }
    std::sort(out.Ratios.begin(), out.Ratios.end());
    return out;
}

// One line of figures: what was measured, then the median ratio with its
// spread and the median seconds of each side, then what the caller adds.
inline void BenchPrintRounds(const QString& what, const TBenchRounds& m, const char* processorName = "processor",
    const QString& more = QString())
{
    std::printf("%s: ratio median %.2f (%.2f .. %.2f); %s %.3f s, grouped select %.3f s (medians)%s\n", qPrintable(what),
        m.Ratios[m.Ratios.size() / 2], m.Ratios.front(), m.Ratios.back(), processorName, BenchMedian(m.Processor),
        BenchMedian(m.Direct), qPrintable(more));
    std::fflush(stdout);
}

// Each size asked on the command line: a company of its own made by seed
// (timed and told), then measured. TSeed is the company (the harness's
// TPayrollSeed); seed answers what measure needs of it besides.
template <class TSeed, class FSeed, class FMeasure>
int BenchRun(int argc, char** argv, FSeed seed, FMeasure measure)
{
    const int rounds = BenchRounds();
    for (const int employees : BenchSizes(argc, argv)) {
        TSeed company;
        QElapsedTimer seeding;
        seeding.start();
        auto seeded = seed(company, employees);
        std::printf("  %d employees seeded in %.1f s\n", employees, BenchSeconds(seeding));
        std::fflush(stdout);
        measure(company, employees, rounds, seeded);
    }
    return 0;
}
