/*
 * Times TryGetValue on a catalog filled with 500 string keys, cycling through the names in
 * insertion order, so each lookup asks for a key that was added.
 */
#include <benchmark/benchmark.h>

#include "Catalog.h"

namespace {

void BM_CatalogLookup(benchmark::State& state)
{
    TCatalog<QString, int> c;
    std::vector<QString> names;
    for (int i = 0; i < 500; ++i) {
        names.push_back(QStringLiteral("Payroll.Entity%1.DSM").arg(i));
        c.Add(names.back(), i);
    }
    size_t i = 0;
    for (auto _ : state) {
        int v = 0;
        benchmark::DoNotOptimize(c.TryGetValue(names[i++ % names.size()], v));
    }
}
BENCHMARK(BM_CatalogLookup);

} // namespace
