// Calendar operations across the whole table: each is a look-up or a binary search, so the
// time must not grow with the distance between the dates.
#include "text/BsCalendar.h"

#include <benchmark/benchmark.h>

static void ConvertAdToBsFarEnd(benchmark::State& state)
{
    InitBsCalendar();
    const QDate date(4943, 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertAdToBs(date));
}
BENCHMARK(ConvertAdToBsFarEnd);

static void AddBsDaysAcrossTheTable(benchmark::State& state)
{
    InitBsCalendar();
    for (auto _ : state)
        benchmark::DoNotOptimize(AddBsDays(FirstBsDate, 1'250'000));
}
BENCHMARK(AddBsDaysAcrossTheTable);

static void CountBsDaysAcrossTheTable(benchmark::State& state)
{
    InitBsCalendar();
    QString first = FirstBsDate;
    QString last = LastBsDate;
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBsDays(first, last));
}
BENCHMARK(CountBsDaysAcrossTheTable);

BENCHMARK_MAIN();
