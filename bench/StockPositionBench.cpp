// The stock position for the year on books with about 1,000,000 inventory lines over three
// fiscal years, beside a raw aggregate over the same rows (the sums per item of the year's
// lines, read to the end): the report's set-based reads and its walk in memory should cost a
// small multiple of that aggregate, on the embedded store and on PostgreSQL.
//
// Environment: BENCH_DIR, BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD as for the posting
// benchmark; BENCH_STOCK_LINES (default 1000000) and BENCH_STOCK_ITEMS (default 2000). Books
// are generated once and kept for later runs.
#include "BenchSupport.h"
#include "SyntheticBooks.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "inventory/StockPosition.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct StockBooks {
    ConnectionSettings Settings;
    QString Connection;
    int Fyear = 3;
    QString FyearTo;
};

StockBooks PrepareStockBooks(const ConnectionSettings& server, const QString& tag, long long lines,
                             int items)
{
    StockBooks books;
    books.Connection = "stock-bench-" + tag;
    books.Settings = OpenSyntheticBooks(
        server, QString("VjStockBench_%1_%2").arg(lines).arg(items), books.Connection,
        {2000, 10000, items, lines}, [lines](const QSqlDatabase& db) {
            return ScalarSql(db, "SELECT count(*) FROM Master WHERE Status = 'SP'").toLongLong() >=
                   lines;
        });
    const QSqlDatabase db = QSqlDatabase::database(books.Connection);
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
    ReadAggregate(state, QSqlDatabase::database(books.Connection),
                  "SELECT Master.Code, sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), "
                  "sum(Master.Credit) FROM Master INNER JOIN Acc ON Acc.Accode = Master.Code "
                  "WHERE Acc.Stock <> 0 AND Master.Fyear = ? GROUP BY Master.Code",
                  {books.Fyear});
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
    StartBench(&argc, argv);
    const long long lines = BenchEnv("BENCH_STOCK_LINES", "1000000").toLongLong();
    const int items = BenchEnv("BENCH_STOCK_ITEMS", "2000").toInt();
    return RunBenchmarks([&] {
        for (const BenchServer& server : BenchServers())
            Register(server.Engine, PrepareStockBooks(server.Settings, server.Engine, lines, items),
                     lines);
    });
}
