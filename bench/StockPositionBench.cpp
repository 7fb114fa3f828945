// The stock position for the year on books with about 1,000,000 inventory lines over three
// fiscal years, beside a raw aggregate over the same rows (the sums per item of the year's
// lines, read to the end): the report's set-based reads and its walk in memory should cost a
// small multiple of that aggregate, on the embedded store and on PostgreSQL.
//
// Environment: BENCH_DIR, BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD as for the posting
// benchmark; BENCH_STOCK_LINES (default 1000000) and BENCH_STOCK_ITEMS (default 2000). Books
// are generated once and kept for later runs.
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "inventory/StockPosition.h"
#include "shell/SchemaRegistration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

QString Env(const char* name, const QString& fallback = {})
{
    const char* v = std::getenv(name);
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

struct StockBooks {
    ConnectionSettings Settings;
    QString Connection;
    int Fyear = 3;
    QString FyearTo;
};

StockBooks PrepareStockBooks(ConnectionSettings server, const QString& tag, long long lines,
                             int items)
{
    server.Database = QString("VjStockBench_%1_%2").arg(lines).arg(items);
    auto srv = Server::For(server, "stock-bench-catalog");
    const bool existed = srv->Exists(server.Database);
    server.Database = srv->CreateDatabase(server.Database);
    CloseConnection("stock-bench-catalog");
    StockBooks books;
    books.Settings = server;
    books.Connection = "stock-bench-" + tag;
    const QSqlDatabase db = OpenOfficeConnection(books.Connection, server);
    if (!existed ||
        ScalarSql(db, "SELECT count(*) FROM Master WHERE Status = 'SP'").toLongLong() < lines) {
        std::fprintf(stderr, "generating %lld inventory lines in %s on %s ...\n", lines,
                     qPrintable(server.Database), qPrintable(server.Server));
        QElapsedTimer t;
        t.start();
        CreateStartingSchema(db);
        for (const char* table :
             {"Master", "Acc", "SubLedger", "Ledger", "\"Default\"", "YearSetting", "TranStores"})
            ExecSql(db, QString("DELETE FROM ") + table);
        GenerateBooks(db, {2000, 10000, items, lines});
        std::fprintf(stderr, "  done in %.1f s\n", t.elapsed() / 1000.0);
    }
    books.Fyear = ScalarSql(db, "SELECT max(Sn) FROM YearSetting").toInt();
    books.FyearTo =
        ScalarSql(db, "SELECT Dto FROM YearSetting WHERE Sn = ?", {books.Fyear}).toString();
    return books;
}

void ShowStockForTheYear(benchmark::State& state, StockBooks books, QString method)
{
    try {
        const QSqlDatabase db = QSqlDatabase::database(books.Connection);
        size_t rows = 0;
        for (auto _ : state) {
            const auto list = BuildStockPosition(
                db, {StockItemClass::Stock, {books.Fyear, {}}, books.FyearTo, 0, {}, method});
            rows = list.size();
            benchmark::DoNotOptimize(list.data());
        }
        state.counters["rows"] = double(rows);
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
}

// The floor: one pass over the year's lines of the stock items, summed per item.
void RawAggregate(benchmark::State& state, StockBooks books)
{
    try {
        const QSqlDatabase db = QSqlDatabase::database(books.Connection);
        for (auto _ : state) {
            QSqlQuery q = RunSql(db,
                                 "SELECT Master.Code, sum(Master.PQty), sum(Master.SQty), "
                                 "sum(Master.Debit), sum(Master.Credit) FROM Master INNER JOIN "
                                 "Acc ON Acc.Accode = Master.Code WHERE Acc.Stock <> 0 AND "
                                 "Master.Fyear = ? GROUP BY Master.Code",
                                 {books.Fyear});
            double total = 0;
            while (NextRow(q))
                total += q.value(1).toDouble();
            benchmark::DoNotOptimize(total);
        }
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
}

void Register(const QString& engine, const StockBooks& books, long long lines)
{
    const QString size = QString::number(lines);
    for (const QString method : {"CV", "CMV"})
        benchmark::RegisterBenchmark(
            qPrintable(QString("ShowStock/%1/%2/%3").arg(engine, method, size)),
            ShowStockForTheYear, books, method)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(qPrintable(QString("RawAggregate/%1/%2").arg(engine, size)),
                                 RawAggregate, books)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetAppFolder(Env("BENCH_DIR", "/tmp/vessajux-bench"));
    RegisterProgramSchema();
    const long long lines = Env("BENCH_STOCK_LINES", "1000000").toLongLong();
    const int items = Env("BENCH_STOCK_ITEMS", "2000").toInt();
    try {
        Register("sqlite", PrepareStockBooks({".", {}, {}, {}}, "sqlite", lines, items), lines);
        const QString host = Env("BENCH_PG_HOST");
        if (!host.isEmpty())
            Register("pg",
                     PrepareStockBooks(
                         {host, Env("BENCH_PG_USER", "postgres"), Env("BENCH_PG_PASSWORD"), {}},
                         "pg", lines, items),
                     lines);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
