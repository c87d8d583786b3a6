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
#include <functional>
#include <string>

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
    double GrowthMiB() const { return PeakMiB - BeforeMiB; }
};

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
    job();
    p.PeakMiB = BenchStatusMiB("VmHWM");
    return p;
}

// Prints the peak of each size, and holds every size after the first to
// 1.2 times the first's peak plus the allowance.
class TBenchPeakGoal {
public:
    explicit TBenchPeakGoal(std::string benchmark) : FBenchmark(std::move(benchmark)) {}
    // No size measured yet.
    bool Empty() const { return FFirstSize == 0; }
    void Add(long long size, const TBenchPeak& p)
    {
        std::printf("  peak resident %.0f MiB (%.0f MiB above the %.0f MiB before the run) at %lld\n", p.PeakMiB, p.GrowthMiB(), p.BeforeMiB, size);
        if (FFirstSize == 0) {
            FFirstSize = size;
            FFirstPeak = p.PeakMiB;
            BenchResultLine(FBenchmark, size, p.PeakMiB, p.PeakMiB, p.PeakMiB, 0, "MiB");
            return;
        }
        const double goal = 1.2 * FFirstPeak + kBenchReportPeakAllowanceMiB;
        std::printf("  peak at %lld against 1.2 x %.0f MiB at %lld + %.0f MiB = %.0f MiB\n", size, FFirstPeak, FFirstSize, kBenchReportPeakAllowanceMiB, goal);
        BenchResultLine(FBenchmark, size, p.PeakMiB, p.PeakMiB, p.PeakMiB, goal, "MiB");
    }

private:
    std::string FBenchmark;
    long long FFirstSize = 0;
    double FFirstPeak = 0;
};
