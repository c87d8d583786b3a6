#pragma once
// What the data-processor benchmarks share: the employee counts asked on the
// command line (10,000 when none), the rounds (TESSALY_BENCH_ROUNDS), the
// seconds of a timer and the median of a round's figures.

#include <QtCore/QElapsedTimer>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

inline double BenchSeconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

inline double BenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

inline TBenchRounds BenchInterleaved(int rounds, const std::function<void()>& processor, const std::function<void()>& direct)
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
    }
    std::sort(out.Ratios.begin(), out.Ratios.end());
    return out;
}
