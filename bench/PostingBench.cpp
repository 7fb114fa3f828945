// Posting speed: vouchers saved per second under the posting lock, by 1 workstation on the
// embedded store and by 1 and 4 concurrent workstations on PostgreSQL, with 10,000 and
// 1,000,000 voucher lines already in the books. Numbering must not slow down as books grow.
//
// Environment: BENCH_DIR (folder of the embedded store, default /tmp/vessajux-bench),
// BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD (PostgreSQL; left out when unset),
// BENCH_SIZES (default "10000,1000000"). Books are generated once and kept for later runs.
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "shell/SchemaRegistration.h"
#include "support/MinimalPosting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

QString Env(const char* name, const QString& fallback = {})
{
    const char* v = std::getenv(name);
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

std::atomic<int> connectionCounter{0};

// Creates and fills the books once; later runs reuse them.
ConnectionSettings PrepareBooks(ConnectionSettings server, long long lines)
{
    server.Database = QString("VjBench_%1").arg(lines);
    auto srv = Server::For(server, "bench-catalog");
    const bool existed = srv->Exists(server.Database);
    server.Database = srv->CreateDatabase(server.Database);
    CloseConnection("bench-catalog");
    {
        const QSqlDatabase db = OpenOfficeConnection("bench-prepare", server);
        if (!existed || ScalarSql(db, "SELECT count(*) FROM Master").toLongLong() < lines) {
            std::fprintf(stderr, "generating %lld lines in %s on %s ...\n", lines,
                         qPrintable(server.Database), qPrintable(server.Server));
            QElapsedTimer t;
            t.start();
            CreateStartingSchema(db);
            ExecSql(db, "DELETE FROM Master");
            ExecSql(db, "DELETE FROM Acc");
            ExecSql(db, "DELETE FROM SubLedger");
            ExecSql(db, "DELETE FROM Ledger");
            ExecSql(db, "DELETE FROM " + QString("\"Default\""));
            ExecSql(db, "DELETE FROM YearSetting");
            GenerateBooks(db, {2000, lines});
            std::fprintf(stderr, "  done in %.1f s\n", t.elapsed() / 1000.0);
        }
    }
    CloseConnection("bench-prepare");
    return server;
}

void PostVouchers(benchmark::State& state, ConnectionSettings books)
{
    const QString name = QString("bench-%1").arg(++connectionCounter);
    try {
        const QSqlDatabase db = OpenOfficeConnection(name, books);
        const QString holder = QString("bench:%1").arg(state.thread_index());
        for (auto _ : state)
            PostMinimalVoucher(db, holder, 60000, 3);
        state.SetItemsProcessed(state.iterations());
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
    CloseConnection(name);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetAppFolder(Env("BENCH_DIR", "/tmp/vessajux-bench"));
    RegisterProgramSchema();

    QList<long long> sizes;
    for (const QString& s : Env("BENCH_SIZES", "10000,1000000").split(','))
        sizes << s.toLongLong();

    try {
        for (const long long lines : sizes) {
            const ConnectionSettings sqlite = PrepareBooks({".", {}, {}, {}}, lines);
            benchmark::RegisterBenchmark(qPrintable(QString("Post/sqlite/%1").arg(lines)),
                                         PostVouchers, sqlite)
                ->UseRealTime()
                ->Threads(1);
            const QString host = Env("BENCH_PG_HOST");
            if (!host.isEmpty()) {
                const ConnectionSettings pg = PrepareBooks(
                    {host, Env("BENCH_PG_USER", "postgres"), Env("BENCH_PG_PASSWORD"), {}}, lines);
                benchmark::RegisterBenchmark(qPrintable(QString("Post/pg/%1").arg(lines)),
                                             PostVouchers, pg)
                    ->UseRealTime()
                    ->Threads(1)
                    ->Threads(4);
            }
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
