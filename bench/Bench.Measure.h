#pragma once
// What the data-processor benchmarks share: the employee counts asked on the
// command line (10,000 when none), the rounds (TESSALY_BENCH_ROUNDS), the
// seconds of a timer and the median of a round's figures.

#include <QtCore/QElapsedTimer>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstdlib>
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
