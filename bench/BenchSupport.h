// What the benchmark programs share: their start, their environment, the servers that hold
// their books and the raw aggregate that each report is measured against.
#pragma once

#include "db/ConnectionSettings.h"
#include "db/Sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

struct Session;

// Reads the benchmark flags, points the data folder at BENCH_DIR (default
// /tmp/vessajux-bench) and registers the program's schema.
void StartBench(int* argc, char** argv);

// An environment variable of the benchmarks, or the fallback when it is unset or empty.
QString BenchEnv(const char* name, const QString& fallback = {});
// The sizes in voucher lines of BENCH_SIZES (default "10000,1000000").
QList<long long> BenchSizes();

// Where the benchmarks keep their books: the embedded store, then the PostgreSQL server of
// BENCH_PG_HOST (BENCH_PG_USER, BENCH_PG_PASSWORD) when it is set.
struct BenchServer {
    QString Engine; // "sqlite" or "pg"
    ConnectionSettings Settings;
};
std::vector<BenchServer> BenchServers();

// The session's settings as after a login on the books (super user 1, branch 1), its
// connections named under the prefix "name:"; nothing is opened.
void SetBenchLogin(Session& s, const QString& name, const ConnectionSettings& books);
// A workstation's session on the books as after a login (super user 1, branch 1, the
// current fiscal year), its main connection opened under the prefix "name:". Throws DbError.
void OpenBenchSession(Session& s, const QString& name, const ConnectionSettings& books);

// Registers the benchmarks (register may throw DbError: the program then ends with its text
// and 1), runs those the flags select and gives the program's exit code.
int RunBenchmarks(const std::function<void()>& registerAll);

// Times a raw aggregate, the floor of any report over the same rows: the query run and read
// to the end on each iteration.
void ReadAggregate(benchmark::State& state, const QSqlDatabase& db, const QString& sql,
                   const SqlParams& params);
