// What the benchmark programs share: their start, their environment, the servers that hold
// their books.
#pragma once

#include "db/ConnectionSettings.h"
#include "db/Sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

struct JournalVoucher;
struct Session;

// Keeps freed memory in the process as the program does, reads the benchmark flags, points the
// data folder at BENCH_DIR (default /tmp/vessajux-bench) and registers the program's schema.
void StartBench(int* argc, char** argv);

// An environment variable of the benchmarks, or the fallback when it is unset or empty.
QString BenchEnv(const char* name, const QString& fallback = {});
// The sizes in voucher lines of BENCH_SIZES, or of `fallback` when it is unset.
QList<long long> BenchSizes(const QString& fallback = "10000,1000000");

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

// A two-line receipt of Rs 100 on the books' first two accounts, dated in the synthetic books'
// current year. Throws DbError when the books have no two accounts.
JournalVoucher BenchReceipt(const QSqlDatabase& db, const QString& remarks);
