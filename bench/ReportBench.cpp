// Every report on books of 10,000, 100,000 and 1,000,000 lines over three fiscal years, on the
// embedded store and on PostgreSQL, each beside the raw SQL aggregate of the same figures read
// back to the client (ReportCases.h): the floor of any report over those rows. Each round times
// the aggregate and then the report, back to back, so that a loaded machine slows both alike;
// the table at the end gives per report and engine the medians, the ratio report / aggregate
// at each size and how both grew from the smallest books to the largest. A report reads its
// figures in a few set-based statements, so it should stay within twice its aggregate and grow
// no faster. The bank cash book's window is timed offscreen too: its Show beside the builder
// alone, and the resident memory before and after its Shows. For information, the same books
// as a plain-text journal balanced by `ledger bal`, when that program is installed
// (scripts/bench installs it).
//
// Environment: BENCH_DIR, BENCH_SIZES (default "10000,100000,1000000"), BENCH_REPORTS (names
// of the reports to time, comma-separated, "BankCashBookWindow" for the window; default all),
// BENCH_REPORT_ROUNDS (default 5), "Export" in BENCH_REPORTS for the spreadsheet export of the
// trial balance and the bank cash book (ExportCase.h; only when named), BENCH_PG_HOST /
// BENCH_PG_USER / BENCH_PG_PASSWORD as for the posting benchmark. Books and journals are generated
// once and kept for later runs.
#include "BenchSupport.h"
#include "ExportCase.h"
#include "LedgerJournal.h"
#include "ReportCases.h"
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "reports/windows/BankCashBookWindow.h"
#include "widgets/DateBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kLedgerRuns = 3;
// The name of the bank cash book window's case (BENCH_REPORTS).
const QString kWindowCase = QStringLiteral("BankCashBookWindow");

// What the books of a size hold besides their journal lines: a fifth as many inventory lines
// over 1 stock item per 500 lines (20 to 2,000), and 1 member loan per 1,000 lines (at least
// 10), whose lines count among the journal lines.
BooksSize ReportBooksSize(long long lines)
{
    const long long inventory = lines / 5;
    return {.Accounts = 2000,
            .Lines = lines - inventory,
            .StockItems = int(std::clamp(lines / 500, 20LL, 2000LL)),
            .InventoryLines = inventory,
            .Loans = int(std::max(lines / 1000, 10LL))};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MsSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The medians of two steps timed back to back in every round, the base first, so that a
// loaded machine slows both alike, and of the ratio step / base; and the first round's ratio.
struct BackToBack {
    double Step = -1, Base = -1, Ratio = -1, FirstRatio = -1;
    int Rounds = 0;
};
BackToBack TimeBackToBack(benchmark::State& state, const std::function<void()>& base,
                          const std::function<void()>& step)
{
    std::vector<double> bases, steps, ratios;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        base();
        bases.push_back(MsSince(t));
        t.start();
        step();
        steps.push_back(MsSince(t));
        ratios.push_back(steps.back() / std::max(bases.back(), 1e-3));
    }
    return {Median(steps), Median(bases), Median(ratios), ratios.empty() ? -1 : ratios.front(),
            int(steps.size())};
}

// The medians of one report on one engine's books of one size.
struct Timing {
    double Report = -1, Raw = -1, Ratio = -1;
    long long Rows = 0;
};
// By report, engine and size.
std::map<QString, std::map<QString, std::map<long long, Timing>>> timings;

void TimeCase(benchmark::State& state, ReportBooks books, const ReportCase* kind)
{
    try {
        long long rows = 0;
        kind->Raw(books); // a warm-up of both, so that the first round reads no cold pages
        kind->Build(books);
        const BackToBack t = TimeBackToBack(
            state, [&] { kind->Raw(books); }, [&] { rows = kind->Build(books); });
        const Timing timing{t.Step, t.Base, t.Ratio, rows};
        timings[kind->Name][books.Engine][books.Lines] = timing;
        state.counters["report_ms"] = timing.Report;
        state.counters["raw_ms"] = timing.Raw;
        state.counters["ratio"] = timing.Ratio;
        state.counters["rows"] = double(rows);
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The resident memory of the process in MB, as the kernel counts it.
double ResidentMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// The bank cash book's window on one engine's books of one size: the medians of its Show and
// of the builder alone, and the resident memory before the first Show and after the last.
struct WindowTiming {
    BackToBack Times = {};
    double RssBefore = -1, RssAfter = -1;
    long long Rows = 0;
};
// By engine and size.
std::map<QString, std::map<long long, WindowTiming>> windowTimings;

// The window offscreen over the year: each round times the builder alone (the report's own
// case) and then a Show (the same builder, the rows shown and sized, the grid drawn).
void TimeCashBookWindow(benchmark::State& state, ReportBooks books, const ReportCase* builder)
{
    try {
        Session& s = *books.Workstation;
        BankCashBookWindow window(s);
        window.resize(1280, 800);
        window.show();
        window.Txtdate->SetDate(s.CurrentFyearFrom);
        window.TxtDate1->SetDate(s.CurrentFyearTo);
        builder->Build(books); // a warm-up, so that the first round reads no cold pages
        QCoreApplication::processEvents();
        WindowTiming timing{.RssBefore = ResidentMb()};
        timing.Times = TimeBackToBack(
            state, [&] { builder->Build(books); },
            [&] {
                window.CmdRefresh_Click();
                QCoreApplication::processEvents();
            });
        timing.RssAfter = ResidentMb();
        timing.Rows = window.Shown().RowCount();
        windowTimings[books.Engine][books.Lines] = timing;
        state.counters["show_ms"] = timing.Times.Step;
        state.counters["builder_ms"] = timing.Times.Base;
        state.counters["ratio"] = timing.Times.Ratio;
        state.counters["first_ratio"] = timing.Times.FirstRatio;
        state.counters["rss_before_mb"] = timing.RssBefore;
        state.counters["rss_after_mb"] = timing.RssAfter;
        state.counters["rows"] = double(timing.Rows);
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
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
    const BooksSize size = ReportBooksSize(lines);
    const ConnectionSettings books = OpenSyntheticBooks(
        server.Settings, QString("VjReports_%1").arg(lines), name + "-prepare", size,
        [lines, &size](const QSqlDatabase& db) {
            return ScalarSql(db, "SELECT count(*) FROM Master").toLongLong() >= lines &&
                   ScalarSql(db, "SELECT count(*) FROM Amortization").toInt() == size.Loans;
        });
    CloseConnection(name + "-prepare");
    Session& s = sessions.emplace_back();
    OpenBenchSession(s, name, books);
    s.ValuationMethod = "CV"; // the program's default: first in, first out
    s.DaysInYear = 365;
    ReportBooks prepared{.Engine = server.Engine, .Lines = lines, .Workstation = &s};
    FindBusiest(prepared);
    return prepared;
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
        QDir(AppFolder()).filePath(QString("VjReports_%1.ledger").arg(engines.front().Lines));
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

// The trial balance's median at a size, for ledger's ratio.
double TrialMs(const QString& engine, long long lines)
{
    const auto& byEngine = timings["TrialBalance"];
    const auto e = byEngine.find(engine);
    if (e == byEngine.end())
        return -1;
    const auto t = e->second.find(lines);
    return t == e->second.end() ? -1 : t->second.Report;
}

// The console report that also keeps ledger's medians.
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

QString Number(double value, int decimals)
{
    return value < 0 ? QString("-") : QString::number(value, 'f', decimals);
}

QString Ratio(double a, double b)
{
    return a < 0 || b <= 0 ? QString("-") : QString::number(a / b, 'f', 2);
}

// Where a ratio stands against the aim: at most 2, or over 2 for a report under 100 ms whose
// raw aggregate takes under 50 ms.
QString RatioAim(const Timing& t)
{
    if (t.Ratio < 0)
        return "-";
    if (t.Ratio <= 2)
        return "met";
    return t.Report < 100 && t.Raw < 50 ? "met: under 100 ms" : "missed";
}

// The table of every report: per engine and size the report's and the aggregate's medians
// (ms) and their ratio, then the growth of each from every smaller size to the largest and
// where the largest books' ratio stands against the aim; a Markdown table, as docs/ keeps it.
void PrintTable(const QList<long long>& sizes)
{
    if (timings.empty())
        return;
    const long long last = sizes.back();
    QString head = "| report | engine |", rule = "|---|---|";
    for (const long long size : sizes) {
        head += QString(" %1 report | raw | ratio |").arg(size);
        rule += "---:|---:|---:|";
    }
    // Growth from each smaller size: at the smallest one a report takes a millisecond or two,
    // where a round trip more or less or a busy moment of the machine weighs most.
    const QList<long long> from = sizes.mid(0, sizes.size() - 1);
    for (const long long size : from) {
        head += QString(" growth %1 to %2: report | raw |").arg(size).arg(last);
        rule += "---:|---:|";
    }
    head += QString(" ratio aim at %1 |").arg(last);
    rule += "---|";
    std::printf("\nMedian times (ms), report / raw aggregate, and growth; aim over %lld lines: "
                "ratio at most 2 (or report under 100 ms where the raw aggregate takes under "
                "50 ms), growth no faster than the raw aggregate's\n\n%s\n%s\n",
                last, qPrintable(head), qPrintable(rule));
    for (const ReportCase& kind : ReportCases()) {
        const auto found = timings.find(kind.Name);
        if (found == timings.end())
            continue;
        for (const auto& [engine, bySize] : found->second) {
            QString line = QString("| %1 | %2 |").arg(kind.Name, engine);
            const auto at = [&](long long size) {
                const auto t = bySize.find(size);
                return t == bySize.end() ? Timing{} : t->second;
            };
            for (const long long size : sizes) {
                const Timing t = at(size);
                line += QString(" %1 | %2 | %3 |")
                            .arg(Number(t.Report, 1), Number(t.Raw, 1), Number(t.Ratio, 2));
            }
            for (const long long size : from)
                line += QString(" %1 | %2 |")
                            .arg(Ratio(at(last).Report, at(size).Report),
                                 Ratio(at(last).Raw, at(size).Raw));
            line += QString(" %1 |").arg(RatioAim(at(last)));
            std::printf("%s\n", qPrintable(line));
        }
    }
}

// Where the window's ratio stands against the aim: Show at most 1.2 times the builder, the
// first Show of the window too.
const char* WindowAim(double ratio)
{
    return ratio < 0 ? "-" : ratio <= 1.2 ? "met" : "missed";
}

// The bank cash book's window beside its builder.
void PrintWindowTable()
{
    if (windowTimings.empty())
        return;
    std::printf("\nThe bank cash book's window offscreen: medians (ms) of its Show and of the "
                "builder alone, their ratio and the first Show's, resident memory (MB) before "
                "the first Show and after the last; aim: Show at most 1.2 times the builder\n\n"
                "| engine | lines | rows | builder | Show | ratio | first ratio | Shows | RSS "
                "before | RSS after | aim |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|"
                "\n");
    for (const auto& [engine, bySize] : windowTimings)
        for (const auto& [lines, t] : bySize)
            std::printf("| %s | %lld | %lld | %s | %s | %s | %s | %d | %s | %s | %s |\n",
                        qPrintable(engine), lines, t.Rows, qPrintable(Number(t.Times.Base, 1)),
                        qPrintable(Number(t.Times.Step, 1)), qPrintable(Number(t.Times.Ratio, 2)),
                        qPrintable(Number(t.Times.FirstRatio, 2)), t.Times.Rounds,
                        qPrintable(Number(t.RssBefore, 0)), qPrintable(Number(t.RssAfter, 0)),
                        WindowAim(std::max(t.Times.Ratio, t.Times.FirstRatio)));
}

void PrintLedger(const MedianReporter& reporter, const std::vector<ReportBooks>& all)
{
    bool any = false;
    for (const ReportBooks& b : all) {
        const double ledger = reporter.Median(QString("Ledger/%1").arg(b.Lines));
        if (ledger < 0)
            continue;
        if (!any)
            std::printf("\nledger bal beside the trial balance (ms)\n%-8s %9s %10s %13s\n",
                        "engine", "lines", "ledger", "ledger/trial");
        any = true;
        std::printf("%-8s %9lld %10s %13s\n", qPrintable(b.Engine), b.Lines,
                    qPrintable(Number(ledger, 1)),
                    qPrintable(Ratio(ledger, TrialMs(b.Engine, b.Lines))));
    }
}

// Whether BENCH_REPORTS names the report (or names none).
bool Chosen(const QString& name)
{
    const QString chosen = BenchEnv("BENCH_REPORTS");
    return chosen.isEmpty() || chosen.split(',').contains(name);
}

// Whether BENCH_REPORTS names it (a case timed only when asked for).
bool ChosenOnly(const QString& name)
{
    return BenchEnv("BENCH_REPORTS").split(',').contains(name);
}

// The bank cash book's builder among the cases, which its window's Show is timed beside.
const ReportCase& CashBookBuilder()
{
    const auto& cases = ReportCases();
    return *std::find_if(cases.begin(), cases.end(),
                         [](const ReportCase& kind) { return kind.Name == "BankCashBook"; });
}

} // namespace

int main(int argc, char** argv)
{
    // The account statements are timed through the report grid's model, which needs fonts,
    // and the bank cash book through its window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartBench(&argc, argv);
    const QList<long long> sizes = BenchSizes("10000,100000,1000000");
    const int rounds = BenchEnv("BENCH_REPORT_ROUNDS", "5").toInt();

    std::deque<Session> sessions;
    std::vector<ReportBooks> all;
    try {
        const bool withLedger = HasLedgerProgram();
        if (!withLedger)
            std::fprintf(stderr, "ledger is not installed: its comparison is left out\n");
        for (const long long lines : sizes) {
            std::vector<ReportBooks> engines;
            for (const BenchServer& server : BenchServers()) {
                const ReportBooks books = PrepareReportBooks(server, lines, sessions);
                for (const ReportCase& kind : ReportCases())
                    if (Chosen(kind.Name))
                        benchmark::RegisterBenchmark(
                            qPrintable(
                                QString("%1/%2/%3").arg(kind.Name, server.Engine).arg(lines)),
                            TimeCase, books, &kind)
                            ->Unit(benchmark::kMillisecond)
                            ->Iterations(rounds);
                for (const QString report : {"TrialBalance", "BankCashBook"})
                    if (ChosenOnly(kExportCase))
                        benchmark::RegisterBenchmark(
                            qPrintable(QString("%1/%2/%3/%4")
                                           .arg(kExportCase, report, server.Engine)
                                           .arg(lines)),
                            TimeExport, books, report)
                            ->Unit(benchmark::kMillisecond)
                            ->Iterations(1);
                if (Chosen(kWindowCase))
                    benchmark::RegisterBenchmark(
                        qPrintable(QString("%1/%2/%3").arg(kWindowCase, server.Engine).arg(lines)),
                        TimeCashBookWindow, books, &CashBookBuilder())
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(rounds);
                engines.push_back(books);
            }
            if (withLedger) {
                try {
                    benchmark::RegisterBenchmark(qPrintable(QString("Ledger/%1").arg(lines)),
                                                 LedgerBalance, PrepareJournal(engines))
                        ->Unit(benchmark::kMillisecond)
                        ->UseRealTime()
                        ->Iterations(1)
                        ->Repetitions(kLedgerRuns)
                        ->DisplayAggregatesOnly(true);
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
    PrintTable(sizes);
    PrintWindowTable();
    PrintExportTable();
    PrintLedger(reporter, all);
    benchmark::Shutdown();
    for (const Session& s : sessions)
        CloseConnection(s.MainConnectionName());
    return 0;
}
