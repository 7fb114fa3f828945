// The stock position for the year and for a month, under both valuation methods, on books with
// about 1,000,000 inventory lines over three fiscal years, beside a raw aggregate over the same
// rows: the sums per item of the stock lines up to the period's end, read to the end, the floor
// of any report over those rows. Each round times the aggregate and then the position, back to
// back, so that a loaded machine slows both alike; the counters give the medians over the
// rounds and `ratio`, the median of the rounds' position / aggregate (aim: 2 at most).
// `period_ratio` sets the position beside the sums of the period's own lines instead.
//
// Environment: BENCH_DIR, BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD as for the posting
// benchmark; BENCH_STOCK_LINES (default 1000000), BENCH_STOCK_ITEMS (default 2000) and
// BENCH_STOCK_ROUNDS (default 5). Books are generated once and kept for later runs; books made
// before an index was added get it as the program's upgrade would add it.
#include "BenchSupport.h"
#include "SyntheticBooks.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "inventory/StockPosition.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

struct StockBooks {
    ConnectionSettings Settings;
    QString Connection;
    int Fyear = 3;
    QString FyearTo;
    QString Month; // the middle month of the year's lines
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
    const auto months = RowsSql(db,
                                "SELECT DISTINCT substr(Date, 1, 7) FROM Master WHERE Fyear = ? "
                                "ORDER BY 1",
                                {books.Fyear});
    if (!months.empty())
        books.Month = months.at(months.size() / 2).at(0).toString();
    return books;
}

// Which lines a raw aggregate sums: those up to the period's end, which the position covers,
// or the period's own lines.
enum class Lines { UpToPeriodEnd, OfPeriod };

// The sums per item of the stock items' lines, read to the end.
void RawAggregate(const QSqlDatabase& db, const StockBooks& books, const QString& month,
                  Lines lines)
{
    const QString compare = lines == Lines::UpToPeriodEnd ? " <= ?" : " = ?";
    QString condition = "Master.Fyear" + compare;
    SqlParams params{books.Fyear};
    if (!month.isEmpty()) {
        condition += " AND substr(Master.Date, 1, 7)" + compare;
        params << month;
    }
    QSqlQuery q = RunSql(db,
                         "SELECT Master.Code, sum(Master.PQty), sum(Master.SQty), "
                         "sum(Master.Debit), sum(Master.Credit) FROM Master INNER JOIN Acc ON "
                         "Acc.Accode = Master.Code WHERE Acc.Stock <> 0 AND " +
                             condition + " GROUP BY Master.Code",
                         params);
    double total = 0;
    while (NextRow(q))
        total += q.value(1).toDouble();
    benchmark::DoNotOptimize(total);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MsSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void ShowStock(benchmark::State& state, StockBooks books, QString month, QString method)
{
    try {
        const QSqlDatabase db = QSqlDatabase::database(books.Connection);
        const StockPositionRequest request{
            StockItemClass::Stock, {books.Fyear, month}, books.FyearTo, 0, {}, method};
        std::vector<double> position, aggregate, period, ratio, periodRatio;
        size_t rows = 0;
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            RawAggregate(db, books, month, Lines::UpToPeriodEnd);
            aggregate.push_back(MsSince(t));
            t.start();
            RawAggregate(db, books, month, Lines::OfPeriod);
            period.push_back(MsSince(t));
            t.start();
            Report list;
            BuildStockPosition(db, request, list);
            position.push_back(MsSince(t));
            rows = size_t(list.RowCount());
            benchmark::DoNotOptimize(list.Rows.get());
            ratio.push_back(position.back() / aggregate.back());
            periodRatio.push_back(position.back() / period.back());
        }
        state.counters["position_ms"] = Median(position);
        state.counters["aggregate_ms"] = Median(aggregate);
        state.counters["ratio"] = Median(ratio);
        state.counters["period_ms"] = Median(period);
        state.counters["period_ratio"] = Median(periodRatio);
        state.counters["rows"] = double(rows);
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
}

void Register(const QString& engine, const StockBooks& books, long long lines, int rounds)
{
    const QString size = QString::number(lines);
    for (const QString& month : {QString(), books.Month})
        for (const QString method : {"CV", "CMV"})
            benchmark::RegisterBenchmark(
                qPrintable(QString("ShowStock/%1/%2/%3/%4")
                               .arg(engine, month.isEmpty() ? "year" : "month", method, size)),
                ShowStock, books, month, method)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(rounds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    StartBench(&argc, argv);
    const long long lines = BenchEnv("BENCH_STOCK_LINES", "1000000").toLongLong();
    const int items = BenchEnv("BENCH_STOCK_ITEMS", "2000").toInt();
    const int rounds = BenchEnv("BENCH_STOCK_ROUNDS", "5").toInt();
    return RunBenchmarks([&] {
        for (const BenchServer& server : BenchServers())
            Register(server.Engine, PrepareStockBooks(server.Settings, server.Engine, lines, items),
                     lines, rounds);
    });
}
