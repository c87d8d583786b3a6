#pragma once
// The one line every benchmark program prints for each figure it measures,
// so that bench/run.sh can gather them into one table:
//
//   bench-result<TAB>benchmark<TAB>size<TAB>median<TAB>low<TAB>high<TAB>goal<TAB>unit<TAB>rounds
//
// The figure is a ratio against a reference measured side by side in the same
// run (unit "x") unless unit says otherwise ("s": seconds the job may take at
// most, "MiB"); low and high are the spread of the rounds; goal is the most
// the median may be, 0 where the benchmark sets none. A program prints what
// else it likes around these lines, but never a line of its own starting
// with "bench-result".

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline void BenchResultLine(const std::string& benchmark, long long size, double median, double low, double high, double goal,
    const char* unit = "x", int rounds = 1)
{
    std::string name = benchmark;
    std::replace(name.begin(), name.end(), '\t', ' ');
    std::printf("bench-result\t%s\t%lld\t%.3f\t%.3f\t%.3f\t%.3f\t%s\t%d\n", name.c_str(), size, median, low, high, goal, unit, rounds);
    std::fflush(stdout);
}

// Each round's ratio of one side's time to the other's, rounds in order.
inline std::vector<double> BenchRatios(const std::vector<double>& times, const std::vector<double>& references)
{
    std::vector<double> r;
    for (size_t i = 0; i < times.size() && i < references.size(); ++i)
        r.push_back(times[i] / references[i]);
    return r;
}

// A goal is met when every round meets it, as the table reads it; a median
// under the goal with a round over it is not met.
inline bool BenchMet(const std::vector<double>& figures, double goal)
{
    return goal <= 0 || std::all_of(figures.begin(), figures.end(), [goal](double f) { return f <= goal; });
}

// The rounds' figures, in any order: their median and spread.
inline void BenchResult(const std::string& benchmark, long long size, std::vector<double> figures, double goal, const char* unit = "x")
{
    if (figures.empty())
        return;
    std::sort(figures.begin(), figures.end());
    BenchResultLine(benchmark, size, figures[figures.size() / 2], figures.front(), figures.back(), goal, unit, int(figures.size()));
}
