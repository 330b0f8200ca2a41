// Load and save of INI documents of growing size. Run: build/normal/bench/settings/ini_bench
// The time per key should stay about flat as the document grows (n log n for the sorted sets).
#include "Settings/IniFileA.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sstream>

namespace {

// Keys spread over sections of 100 keys each, like a settings file grown large.
std::string documentText(int keyCount)
{
    std::ostringstream text;
    for (int i = 0; i < keyCount; ++i) {
        if (i % 100 == 0) {
            text << "[Section_" << i / 100 << "]\r\n";
        }
        text << "Key_" << i << "=" << i * 7 << "\r\n";
    }
    return text.str();
}

void BM_Load(benchmark::State& state)
{
    const std::string text = documentText(static_cast<int>(state.range(0)));
    Tamo::CIniFileA document("/nonexistent-directory/bench.ini", false);
    for (auto _ : state) {
        std::istringstream input(text);
        document.load(input, false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_Save(benchmark::State& state)
{
    Tamo::CIniFileA document("/nonexistent-directory/bench.ini", false);
    std::istringstream input(documentText(static_cast<int>(state.range(0))));
    document.load(input, false);
    for (auto _ : state) {
        std::ostringstream output;
        document.save(output);
        benchmark::DoNotOptimize(output.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveToFile(benchmark::State& state)
{
    Tamo::CIniFileA document("/nonexistent-directory/bench.ini", false);
    std::istringstream input(documentText(static_cast<int>(state.range(0))));
    document.load(input, false);
    const std::string fileName = "/tmp/tamo-ini-bench.ini";
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.save(fileName));
    }
    std::remove(fileName.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Load)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToFile)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
