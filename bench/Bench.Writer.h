#pragma once
// The file-writer benchmarks' comparison: a writer beside the same output
// built directly, rounds alternating which side goes first, one warm-up of
// each; prints the reader's line and the table's line of the same figure
// (the median of the rounds' ratios, met only when every round meets it).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Bench.Result.h"

inline double BenchWriterSeconds(const std::function<void()>& fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double BenchWriterMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// sides formats the two sides' median milliseconds; true when every round
// meets the goal.
inline bool BenchCompareWriter(const char* what, long long size, int rounds, double goal, const std::function<void()>& writer,
    const std::function<void()>& bare, const char* against = "the output built directly",
    const char* sides = "writer %8.2f ms   direct %8.2f ms")
{
    writer();
    bare();
    std::vector<double> w, b;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            w.push_back(BenchWriterSeconds(writer));
            b.push_back(BenchWriterSeconds(bare));
        } else {
            b.push_back(BenchWriterSeconds(bare));
            w.push_back(BenchWriterSeconds(writer));
        }
    }
    const std::vector<double> ratios = BenchRatios(w, b);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    const bool met = BenchMet(ratios, goal);
    BenchResult(std::string(what) + ", against " + against, size, ratios, goal);
    std::printf("%-36s ", what);
    std::printf(sides, BenchWriterMedian(w) * 1000, BenchWriterMedian(b) * 1000);
    std::printf("   ratio %.2f (%.2f .. %.2f; goal <= %.2f every round)%s\n", BenchWriterMedian(ratios), *low, *high, goal, met ? "" : "  OVER");
    return met;
}
