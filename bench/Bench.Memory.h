#pragma once
// The resident memory a job needs at its peak, read from the process's own
// status: the peak is set back to what the process holds now, the job runs,
// and the peak is read again. A processor's data should not grow with the
// company beyond what its rows must hold: BenchPeakGoal prints, for each
// size after the first, the peak against 1.2 times the first size's peak
// plus kBenchReportPeakAllowanceMiB.

#include <QtCore/QFile>
#include <QtCore/QString>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Bench.Result.h"

// What a report's rows may add at 50,000 employees over 1.2 times its peak
// at 1,000: the printed rows themselves (about a kilobyte an employee for the
// widest summaries) and the database's cache of a larger company.
inline constexpr double kBenchReportPeakAllowanceMiB = 160;

// A line of /proc/self/status in MiB ("VmHWM", "VmRSS"); 0 where there is none.
inline double BenchStatusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct TBenchPeak {
    double BeforeMiB = 0; // resident before the job
    double PeakMiB = 0; // the process's peak while it ran
    // What malloc had handed out when the sampled resident size was
    // highest: the rest of the peak is the program's code and the memory
    // the database engine maps for itself (its page cache, sort space and
    // pools), which a heap profiler does not see.
    double HeapAtPeakMiB = 0;
    double GrowthMiB() const { return PeakMiB - BeforeMiB; }
};

// The resident size now, from the cheaper of the status files.
inline double BenchResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline double BenchHeapInUseMiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

inline TBenchPeak BenchPeakOf(const std::function<void()>& job)
{
    // What earlier rounds freed goes back to the system first, so that the
    // job's peak is not hidden in memory the process kept.
    malloc_trim(0);
    {
        // "5" sets the peak back to the resident size now.
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
    }
    TBenchPeak p;
    p.BeforeMiB = BenchStatusMiB("VmRSS");
    // A thread beside the job samples the resident size every few
    // milliseconds and keeps the heap's size at the highest sample.
    std::atomic<bool> done { false };
    double sampledPeak = 0;
    std::thread sampler([&] {
        while (!done.load()) {
            if (const double rss = BenchResidentMiB(); rss > sampledPeak) {
                sampledPeak = rss;
                p.HeapAtPeakMiB = BenchHeapInUseMiB();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    job();
    done = true;
    sampler.join();
    p.PeakMiB = BenchStatusMiB("VmHWM");
    return p;
}

// Prints the peak of each size, and holds every size after the first to
// 1.2 times the first's peak plus the allowance.
class TBenchPeakGoal {
public:
    // Without a goal the peaks are printed for what they say (a run that
    // holds every row by nature, beside its print by batches that has one).
    explicit TBenchPeakGoal(std::string benchmark, bool withGoal = true)
        : FBenchmark(std::move(benchmark))
        , FWithGoal(withGoal)
    {
    }
    // No size measured yet.
    bool Empty() const { return FFirstSize == 0; }
    void Add(long long size, const TBenchPeak& p)
    {
        std::printf("  peak resident %.0f MiB (%.0f MiB above the %.0f MiB before the run; %.0f MiB of heap at the peak) at %lld\n", p.PeakMiB,
            p.GrowthMiB(), p.BeforeMiB, p.HeapAtPeakMiB, size);
        if (FFirstSize == 0) {
            FFirstSize = size;
            FFirstPeak = p.PeakMiB;
            BenchResultLine(FBenchmark, size, p.PeakMiB, p.PeakMiB, p.PeakMiB, 0, "MiB");
            return;
        }
        if (!FWithGoal) {
            BenchResultLine(FBenchmark, size, p.PeakMiB, p.PeakMiB, p.PeakMiB, 0, "MiB");
            return;
        }
        const double goal = 1.2 * FFirstPeak + kBenchReportPeakAllowanceMiB;
        std::printf("  peak at %lld against 1.2 x %.0f MiB at %lld + %.0f MiB = %.0f MiB\n", size, FFirstPeak, FFirstSize, kBenchReportPeakAllowanceMiB, goal);
        BenchResultLine(FBenchmark, size, p.PeakMiB, p.PeakMiB, p.PeakMiB, goal, "MiB");
    }

private:
    std::string FBenchmark;
    bool FWithGoal = true;
    long long FFirstSize = 0;
    double FFirstPeak = 0;
};
