// The final reports on books of 10,000 and 1,000,000 voucher lines over three fiscal years,
// on the embedded store and on PostgreSQL: the trial balance and the balance sheet (ledger
// level, the whole current year), the statement of the busiest account for the current year and
// the bank cash book of the current year (one line per voucher, the heads read once) beside a raw
// aggregate over the same rows (the sums per account of every row up to the current year, read to
// the end), the floor of any report over those rows. The report reads its figures in a few
// set-based queries, so it should stay within twice the aggregate. For information, the same books
// as a plain-text journal balanced by `ledger bal`, when that program is installed (scripts/bench
// installs it).
//
// Environment: BENCH_DIR, BENCH_SIZES, BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD as
// for the posting benchmark. Books and journals are generated once and kept for later runs.
#include "BenchSupport.h"
#include "LedgerJournal.h"
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "layout/ReportTable.h"
#include "reports/AccountStatement.h"
#include "reports/BalanceQueries.h"
#include "reports/BalanceSheet.h"
#include "reports/BankCashBook.h"
#include "reports/TrialBalance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// Every timing is the median of this many runs, after a warm-up.
constexpr int kRuns = 5;
constexpr int kLedgerRuns = 3;
constexpr double kWarmUpSeconds = 0.2;

// One engine's books of one size, with a session on them as after a login (super user 1,
// branch 1, the current fiscal year).
struct ReportBooks {
    QString Engine;
    long long Lines = 0;
    Session* Workstation = nullptr;
    int BusiestAccount = 0; // the account with the most lines in the current year
};

// The one place where the benchmark builds each report: ledger level, the whole current year,
// as Show builds it (columns, rows and totals). Gives the number of rows.
int BuildTrialBalance(const ReportBooks& books)
{
    const Session& session = *books.Workstation;
    Report report;
    BuildTrialLedger(session.MainConnection(), {.Period = FinalPeriodOf(session, false, {})},
                     report);
    return report.RowCount();
}

int BuildBalanceSheet(const ReportBooks& books)
{
    const Session& session = *books.Workstation;
    Report report;
    BuildBSLedger(
        session.MainConnection(),
        {.Period = FinalPeriodOf(session, false, {}), .ValuationMethod = session.ValuationMethod},
        report);
    return report.RowCount();
}

// The statement of one account for the whole current year, as its Show builds it.
int BuildStatement(const ReportBooks& books)
{
    const Session& session = *books.Workstation;
    Report report;
    BuildAccountStatement(session.MainConnection(),
                          {session.CurrentFyear,
                           books.BusiestAccount,
                           {session.CurrentFyearFrom, session.CurrentFyearTo}},
                          report);
    return report.RowCount();
}

// The bank cash book of the whole current year, as its Show builds it.
int BuildCashBook(const ReportBooks& books)
{
    const Session& session = *books.Workstation;
    Report report;
    BuildBankCashBook(session.MainConnection(), {session.CurrentFyearFrom, session.CurrentFyearTo},
                      report);
    return report.RowCount();
}

void TimeReport(benchmark::State& state, ReportBooks books, int (*build)(const ReportBooks&))
{
    try {
        int rows = 0;
        for (auto _ : state)
            rows = build(books);
        state.counters["rows"] = rows;
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The floor: one pass over every row up to the current year, summed per account.
void RawAggregate(benchmark::State& state, ReportBooks books)
{
    const Session& s = *books.Workstation;
    ReadAggregate(state, s.MainConnection(),
                  "SELECT Code, SUM(Debit), SUM(Credit) FROM Master WHERE Fyear <= ? GROUP BY Code",
                  {s.CurrentFyear});
}

void LedgerBalance(benchmark::State& state, QString journal)
{
    try {
        for (auto _ : state)
            RunLedgerBalance(journal);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Opens the books of one engine and size, generating them the first time.
ReportBooks PrepareReportBooks(const BenchServer& server, long long lines,
                               std::deque<Session>& sessions)
{
    const QString name = QString("report-%1-%2").arg(server.Engine).arg(lines);
    const ConnectionSettings books = OpenSyntheticBooks(
        server.Settings, QString("VjReportBench_%1").arg(lines), name + "-prepare", {2000, lines},
        [lines](const QSqlDatabase& db) {
            return ScalarSql(db, "SELECT count(*) FROM Master").toLongLong() == lines;
        });
    CloseConnection(name + "-prepare");
    Session& s = sessions.emplace_back();
    OpenBenchSession(s, name, books);
    s.ValuationMethod = "CV"; // the program's default: first in, first out
    const int busiest =
        ScalarSql(s.MainConnection(),
                  "SELECT Code FROM Master WHERE Fyear = ? GROUP BY Code ORDER BY count(*) DESC, "
                  "Code LIMIT 1",
                  {s.CurrentFyear})
            .toInt();
    return {server.Engine, lines, &s, busiest};
}

// Where ledger's balance of one account differs from its SQL sum on one of the engines, the
// message that says so.
std::optional<QString> JournalMismatch(const std::vector<ReportBooks>& engines, const QString& path)
{
    const auto [account, ledgerBalance] =
        LedgerBalanceOfOneAccount(engines.front().Workstation->MainConnection(), path);
    for (const ReportBooks& books : engines) {
        const auto sums =
            RowsSql(books.Workstation->MainConnection(),
                    "SELECT SUM(Debit), SUM(Credit) FROM Master WHERE Code = ?", {account});
        const Money sql = AmountOf(sums.at(0).at(0)) - AmountOf(sums.at(0).at(1));
        if (sql != ledgerBalance)
            return QString("ledger gives %1 for account %2 of %3, the books on %4 give %5")
                .arg(ledgerBalance.ToText("0.00"))
                .arg(account)
                .arg(path, books.Engine, sql.ToText("0.00"));
        std::fprintf(stderr, "ledger check: account %d has %s on %s, as in the journal\n", account,
                     qPrintable(sql.ToText("0.00")), qPrintable(books.Engine));
    }
    return std::nullopt;
}

// The journal of the books of one size, written from the first engine's books when it is
// missing, unreadable or disagrees with them (books generated anew), then checked against
// every engine.
// Throws std::runtime_error when ledger's balance still differs from the SQL sum.
QString PrepareJournal(const std::vector<ReportBooks>& engines)
{
    const QString path =
        QDir(AppFolder()).filePath(QString("VjReportBench_%1.ledger").arg(engines.front().Lines));
    bool stale = !QFile::exists(path);
    if (!stale) {
        try {
            stale = JournalMismatch(engines, path).has_value();
        } catch (const std::runtime_error&) {
            stale = true; // a journal that ledger cannot read
        }
    }
    if (stale) {
        WriteLedgerJournal(engines.front().Workstation->MainConnection(), path);
        if (const auto mismatch = JournalMismatch(engines, path))
            throw std::runtime_error(mismatch->toStdString());
    }
    return path;
}

// The console report that also keeps each benchmark's median, for the ratios at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median" && !run.error_occurred)
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    // The median in milliseconds, or a negative number when the benchmark did not run.
    double Median(const QString& name) const
    {
        const auto it = medians.find(name.toStdString());
        return it == medians.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> medians;
};

QString Ratio(double a, double b)
{
    return a < 0 || b <= 0 ? QString("-") : QString::number(a / b, 'f', 2);
}

QString Time(double ms)
{
    return ms < 0 ? QString("-") : QString::number(ms, 'f', 1);
}

void PrintRatios(const MedianReporter& reporter, const std::vector<ReportBooks>& all)
{
    std::printf("\nMedian times (ms) and ratios; target over 1,000,000 lines: report / raw "
                "aggregate at most 2\n");
    std::printf("%-8s %9s %10s %10s %10s %10s %10s %10s %10s %10s %10s %10s %13s\n", "engine",
                "lines", "trial", "sheet", "statement", "cashbook", "raw", "trial/raw", "sheet/raw",
                "stmt/raw", "book/raw", "ledger", "ledger/trial");
    for (const ReportBooks& b : all) {
        const QString tag = QString("%1/%2").arg(b.Engine).arg(b.Lines);
        const double trial = reporter.Median("TrialBalance/" + tag);
        const double sheet = reporter.Median("BalanceSheet/" + tag);
        const double statement = reporter.Median("AccountStatement/" + tag);
        const double cashBook = reporter.Median("BankCashBook/" + tag);
        const double raw = reporter.Median("RawAggregate/" + tag);
        const double ledger = reporter.Median(QString("Ledger/%1").arg(b.Lines));
        std::printf("%-8s %9lld %10s %10s %10s %10s %10s %10s %10s %10s %10s %10s %13s\n",
                    qPrintable(b.Engine), b.Lines, qPrintable(Time(trial)), qPrintable(Time(sheet)),
                    qPrintable(Time(statement)), qPrintable(Time(cashBook)), qPrintable(Time(raw)),
                    qPrintable(Ratio(trial, raw)), qPrintable(Ratio(sheet, raw)),
                    qPrintable(Ratio(statement, raw)), qPrintable(Ratio(cashBook, raw)),
                    qPrintable(Time(ledger)), qPrintable(Ratio(ledger, trial)));
    }
}

template <typename... Args> benchmark::internal::Benchmark* Timed(const QString& name, Args... args)
{
    return benchmark::RegisterBenchmark(qPrintable(name), args...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRuns)
        ->DisplayAggregatesOnly(true)
        ->MinWarmUpTime(kWarmUpSeconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    StartBench(&argc, argv);

    std::deque<Session> sessions;
    std::vector<ReportBooks> all;
    try {
        const bool withLedger = HasLedgerProgram();
        if (!withLedger)
            std::fprintf(stderr, "ledger is not installed: its comparison is left out\n");
        for (const long long lines : BenchSizes()) {
            std::vector<ReportBooks> engines;
            for (const BenchServer& server : BenchServers()) {
                const ReportBooks books = PrepareReportBooks(server, lines, sessions);
                const QString tag = QString("%1/%2").arg(server.Engine).arg(lines);
                Timed("TrialBalance/" + tag, TimeReport, books, &BuildTrialBalance);
                Timed("BalanceSheet/" + tag, TimeReport, books, &BuildBalanceSheet);
                Timed("AccountStatement/" + tag, TimeReport, books, &BuildStatement);
                Timed("BankCashBook/" + tag, TimeReport, books, &BuildCashBook);
                Timed("RawAggregate/" + tag, RawAggregate, books);
                engines.push_back(books);
            }
            if (withLedger) {
                try {
                    Timed(QString("Ledger/%1").arg(lines), LedgerBalance, PrepareJournal(engines))
                        ->MinWarmUpTime(0)
                        ->Iterations(1)
                        ->Repetitions(kLedgerRuns);
                } catch (const std::runtime_error& e) {
                    std::fprintf(stderr, "ledger comparison left out: %s\n", e.what());
                }
            }
            all.insert(all.end(), engines.begin(), engines.end());
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, all);
    benchmark::Shutdown();
    for (const Session& s : sessions)
        CloseConnection(s.MainConnectionName());
    return 0;
}
