// Posting speed: vouchers saved per second by 1, 2, 4 and 8 workstations posting at once on
// PostgreSQL, and by one on the embedded store, with 10,000 and 1,000,000 voucher lines already
// in the books; numbering must not slow down as the books grow. A round starts every
// workstation together (each a session with its own connection, on a thread of its own), lets
// them post two-line journal vouchers through the program's posting code for BENCH_SECONDS, and
// counts the vouchers from the books at the end: the total over the wall-clock time from the
// start to the end of the last posting. Right after, one connection of the same books makes
// bare durable commits (a one-row insert in its own transaction) for as long: the floor that no
// save can go below. One workstation on PostgreSQL posts twice, first with the lock held
// through the commit's flush ("lock-through-flush", the posting's commit before the lock was
// freed early), then as the program does. On the embedded store, eight workstations then post
// 1,000 vouchers each, all at once, every posting timed on its own, in rounds with the writers'
// queue and without it by turns. Counters:
//   vouchers/s  every workstation's vouchers together, per second of the wall clock;
//   commits/s   the bare commits of one connection per second;
//   ratio       commits/s over vouchers/s: what a voucher costs in bare commits (aim with one
//               workstation: 2.5 at most);
//   x1          vouchers/s over one workstation's on the same books (aim with four: 1.2 at
//               least on a fast disk, 2.5 when a flush costs 2 ms or more);
//   x_flush     one workstation's vouchers/s over the same with the lock held through the
//               flush (aim: 1 at least);
//   s, slowest_ms, median_ms, refused  (the embedded store's rounds of many workstations, with
//               the queue) the median time of a round, the slowest posting of every round, the
//               median posting and the postings refused as busy (aim: under 1,000 ms and none);
//               bare_ the same without the queue;
//   timed_waits, lock_calls  (the same rounds) the median over the rounds of the writers'
//               queue's waits bounded by a timer and of its calls on its file's locks, per
//               posting;
//   x_queue     the median over pairs of rounds of the time with the queue over the time
//               without it (aim: 1.3 at most), with x_queue_min and x_queue_max; load_min and
//               load_max, the machine's load average (1 minute) after each pair, which is also
//               written to the error output with the pair's times.
//
// Environment: BENCH_DIR (folder of the embedded store, default /tmp/vessajux-bench),
// BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD (PostgreSQL; left out when unset),
// BENCH_SIZES (default "10000,1000000"), BENCH_WORKSTATIONS (default "1,2,4,8"),
// BENCH_SECONDS (length of a round, default 3), BENCH_PG_COMMIT_DELAY_US (a slow disk: every
// connection of the benchmark sets commit_delay to that many microseconds and commit_siblings
// to 0, so that each flush to disk first waits that long; needs fsync on and a superuser
// login), BENCH_EMBEDDED_WORKSTATIONS and BENCH_EMBEDDED_POSTINGS (the embedded store's round
// of many workstations, default 8 and 1000), BENCH_EMBEDDED_ROUNDS (its rounds with the queue,
// and as many without, default 3), BENCH_PG_POSTING_IDLE_BOUND_MS (a posting's idle bound on
// PostgreSQL, default the program's; 0: none set in the lock's statement). Books are generated
// once and kept for later runs.
#include "BenchSupport.h"
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "db/WriterQueue.h"
#include "shell/SchemaRegistration.h"
#include "vouchers/JournalPosting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QList<int> EnvNumbers(const char* name, const QString& fallback)
{
    QList<int> numbers;
    for (const QString& s : BenchEnv(name, fallback).split(','))
        numbers << s.toInt();
    return numbers;
}

// Connections are opened and closed on the workstations' threads; the database layer's
// bookkeeping of connections is the user interface thread's, so closing goes one at a time.
std::mutex connectionsMutex;

// A workstation of the benchmark: a session on the books as after a login (super user 1,
// branch 1, the books' last fiscal year) and the two-line journal voucher it saves.
class Workstation {
public:
    Workstation(const QString& name, const ConnectionSettings& books,
                LockedCommit commit = LockedCommit::FlushAfterReleaseWhenShared)
    {
        Session& s = session_;
        SetBenchLogin(s, name, books);
        s.PostingCommit = commit;
        // 0: the posting's lock taken without its own idle bound, for measuring what setting
        // it in the lock's statement costs.
        s.PostingIdleBoundMs =
            BenchEnv("BENCH_PG_POSTING_IDLE_BOUND_MS", QString::number(kPostingIdleBoundMs)).toInt();
        {
            std::lock_guard lock(connectionsMutex);
            s.OpenMainConnection(); // with the program's own steps, as at a start
        }
        const QSqlDatabase db = s.MainConnection();
        SlowDownFlushes(db);
        s.CurrentFyear = ScalarSql(db, "SELECT max(Sn) FROM YearSetting").toInt();
        voucher_ = BenchReceipt(db, "bench");
    }
    ~Workstation()
    {
        std::lock_guard lock(connectionsMutex);
        CloseConnection(session_.MainConnectionName());
        CloseConnection(session_.LocalDatabaseName());
    }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    // The one place where the benchmark saves a voucher: through the program's posting code,
    // waiting for the lock as long as the program does.
    void PostOneVoucher() { PostJournalVoucher(session_, voucher_); }
    QSqlDatabase Db() const { return session_.MainConnection(); }
    int Fyear() const { return session_.CurrentFyear; }

private:
    // The slow disk of BENCH_PG_COMMIT_DELAY_US, for this connection's flushes.
    static void SlowDownFlushes(const QSqlDatabase& db)
    {
        const int delayUs = BenchEnv("BENCH_PG_COMMIT_DELAY_US", "0").toInt();
        if (delayUs <= 0 || DialectOf(db).Name() != "pg")
            return;
        RunSql(db, "SELECT set_config('commit_delay', ?, false)", {QString::number(delayUs)});
        RunSql(db, "SELECT set_config('commit_siblings', '0', false)");
    }

    Session session_;
    JournalVoucher voucher_;
};

// The bare durable commit: begin, one prepared insert, commit. The insert is prepared once,
// so that it is one round trip whatever the database layer does with its statements.
class BareCommit {
public:
    explicit BareCommit(const QSqlDatabase& db) : db_(db), insert_(db)
    {
        if (!insert_.prepare("INSERT INTO BenchCommit (Holder, N) VALUES (?, ?)"))
            throw DbError::FromSql(insert_.lastError(), "BenchCommit");
    }

    void Run()
    {
        Transaction tx(db_);
        insert_.bindValue(0, QStringLiteral("bench"));
        insert_.bindValue(1, ++count_);
        if (!insert_.exec())
            throw DbError::FromSql(insert_.lastError(), "BenchCommit");
        insert_.finish();
        tx.Commit();
    }

private:
    QSqlDatabase db_;
    QSqlQuery insert_;
    int count_ = 0;
};

// Bare commits per second on one connection, for `seconds`.
double BareCommitRate(const QSqlDatabase& db, double seconds)
{
    BareCommit bare(db);
    bare.Run(); // prepared and warm
    QElapsedTimer t;
    t.start();
    long long commits = 0;
    while (t.nsecsElapsed() < seconds * 1e9) {
        bare.Run();
        ++commits;
    }
    return double(commits) * 1e9 / double(t.nsecsElapsed());
}

// The vouchers of the year above a number, from the books (numbers are gap-free, so this is
// also how many were posted after it).
long long VouchersAbove(const QSqlDatabase& db, int fyear, long long number)
{
    return ScalarSql(db,
                     "SELECT count(DISTINCT Voucher_No) FROM Master WHERE Fyear = ? "
                     "AND Voucher_No > ?",
                     {fyear, number})
        .toLongLong();
}

// Starts `count` workstations on threads of their own, their commits as `commit`, each with
// one voucher posted to prepare its statements and keep its working date; once all are
// ready, `starting` runs, then every workstation does `work` at once. Returns when all are
// done; a workstation's failure is thrown.
void RunTogether(const ConnectionSettings& books, int count, LockedCommit commit,
                 const std::function<void()>& starting,
                 const std::function<void(int, Workstation&)>& work)
{
    std::latch ready(count);
    std::latch go(1);
    std::vector<QString> errors(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            bool counted = false;
            try {
                Workstation w(QString("bench-ws%1").arg(i), books, commit);
                w.PostOneVoucher();
                ready.count_down();
                counted = true;
                go.wait();
                work(i, w);
            } catch (const DbError& e) {
                errors[i] = e.Text();
            } catch (const std::exception& e) {
                errors[i] = QString::fromUtf8(e.what());
            }
            if (!counted)
                ready.count_down();
        });
    ready.wait();
    starting();
    go.count_down();
    for (std::thread& t : threads)
        t.join();
    for (const QString& e : errors)
        if (!e.isEmpty())
            throw DbError("0", e);
}

// One round: `count` workstations post together for `seconds`, their commits as `commit`.
// Gives vouchers per second of the wall clock, counted from the books.
double PostTogether(const ConnectionSettings& books, int count, double seconds,
                    const QSqlDatabase& counter, int fyear, LockedCommit commit)
{
    Clock::time_point deadline;
    Clock::time_point start;
    std::vector<Clock::time_point> ends(count);
    long long before = 0;
    RunTogether(
        books, count, commit,
        [&] {
            before = ScalarSql(counter,
                               "SELECT coalesce(max(Voucher_No), 0) FROM Master WHERE Fyear = ?",
                               {fyear})
                         .toLongLong();
            start = Clock::now();
            deadline = start + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(seconds));
        },
        [&](int i, Workstation& w) {
            while (Clock::now() < deadline)
                w.PostOneVoucher();
            ends[i] = Clock::now();
        });
    const Clock::time_point end = *std::max_element(ends.begin(), ends.end());
    const double wall = std::chrono::duration<double>(end - start).count();
    return double(VouchersAbove(counter, fyear, before)) / wall;
}

// A round of many workstations that each post `each` vouchers, all starting together, every
// posting timed on its own: how long the unluckiest waited, and whether any was refused.
struct TimedRound {
    double Seconds = 0;
    double VouchersPerSecond = 0;
    double SlowestMs = 0;
    double MedianMs = 0;
    int Refused = 0;
    // The writers' queue's waits bounded by a timer, and its calls on its file's locks, per
    // posting (none without the queue).
    double TimedWaits = 0;
    double LockCalls = 0;
};

TimedRound PostEachTimed(const ConnectionSettings& books, int count, int each)
{
    std::vector<std::vector<double>> times(count);
    std::vector<int> refused(count, 0);
    Clock::time_point start;
    WriterQueueCost before;
    RunTogether(
        books, count, LockedCommit::FlushAfterReleaseWhenShared,
        [&] {
            before = WriterQueueCostSoFar();
            start = Clock::now();
        },
        [&](int i, Workstation& w) {
            for (int n = 0; n < each; ++n) {
                const Clock::time_point posted = Clock::now();
                try {
                    w.PostOneVoucher();
                } catch (const PostingBusyError&) {
                    ++refused[i];
                }
                times[i].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
            }
        });
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const WriterQueueCost after = WriterQueueCostSoFar();
    TimedRound round;
    round.TimedWaits = double(after.TimedWaits - before.TimedWaits) / (count * each);
    round.LockCalls = double(after.LockCalls - before.LockCalls) / (count * each);
    std::vector<double> all;
    for (int i = 0; i < count; ++i) {
        all.insert(all.end(), times[i].begin(), times[i].end());
        round.Refused += refused[i];
    }
    std::sort(all.begin(), all.end());
    round.SlowestMs = all.back();
    round.MedianMs = all[all.size() / 2];
    round.Seconds = wall;
    round.VouchersPerSecond = double(all.size() - round.Refused) / wall;
    return round;
}

// One workstation's rate per books, for the speed-up of the rounds after it.
std::map<QString, double>& OneWorkstationRates()
{
    static std::map<QString, double> rates;
    return rates;
}

// One workstation's rate per books and commit, for the speed-up of the rounds after it.
double& OneWorkstationRate(const ConnectionSettings& books, LockedCommit commit)
{
    return OneWorkstationRates()[books.Server + '/' + books.Database +
                                 (commit == LockedCommit::Durable ? "/durable" : "")];
}

void PostVouchers(benchmark::State& state, ConnectionSettings books, int workstations,
                  LockedCommit commit)
{
    const double seconds = BenchEnv("BENCH_SECONDS", "3").toDouble();
    try {
        Workstation counter("bench-counter", books);
        for (auto _ : state) {
            const double vouchers =
                PostTogether(books, workstations, seconds, counter.Db(), counter.Fyear(), commit);
            const double commits = BareCommitRate(counter.Db(), seconds);
            state.SetIterationTime(seconds);
            state.counters["vouchers/s"] = vouchers;
            state.counters["commits/s"] = commits;
            state.counters["ratio"] = commits / vouchers;
            if (commit == LockedCommit::Durable) {
                OneWorkstationRate(books, commit) = vouchers;
                continue;
            }
            double& one = OneWorkstationRate(books, commit);
            if (workstations == 1) {
                one = vouchers;
                if (const double flush = OneWorkstationRate(books, LockedCommit::Durable);
                    flush > 0)
                    state.counters["x_flush"] = vouchers / flush;
            }
            if (one > 0)
                state.counters["x1"] = vouchers / one;
        }
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The machine's load average over the last minute, beside each pair of rounds.
double LoadAverage()
{
    double load = 0;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The rounds of many workstations, `rounds` times with the writers' queue and as often without
// it, in turn (each pair starting with the other), so that a machine busy with other work slows
// both alike. Reports the queue's rounds: their median time and postings, the slowest posting
// of all, the refused; the same without the queue ("bare_"); and the median of each pair's
// time with the queue over its time without ("x_queue").
void PostManyTimed(benchmark::State& state, ConnectionSettings books, int workstations, int each,
                   int rounds)
{
    try {
        for (auto _ : state) {
            std::map<bool, std::vector<TimedRound>> byQueue;
            std::vector<double> ratios;
            std::vector<double> loads;
            for (int r = 0; r < rounds; ++r) {
                for (const bool queue : {r % 2 == 0, r % 2 != 0}) {
                    UseWriterQueues(queue);
                    byQueue[queue].push_back(PostEachTimed(books, workstations, each));
                }
                const TimedRound& with = byQueue[true].back();
                const TimedRound& without = byQueue[false].back();
                ratios.push_back(with.Seconds / without.Seconds);
                loads.push_back(LoadAverage());
                std::fprintf(stderr,
                             "pair %d: %.2f s with the queue (slowest %.0f ms, a posting %.2f "
                             "timed waits and %.1f lock calls), %.2f s without, x_queue %.2f, "
                             "load %.2f\n",
                             r + 1, with.Seconds, with.SlowestMs, with.TimedWaits, with.LockCalls,
                             without.Seconds, ratios.back(), loads.back());
            }
            const auto report = [&](const std::string& prefix, const std::vector<TimedRound>& all) {
                std::vector<double> seconds, medians, waits, calls;
                double slowest = 0;
                int refused = 0;
                for (const TimedRound& round : all) {
                    seconds.push_back(round.Seconds);
                    medians.push_back(round.MedianMs);
                    waits.push_back(round.TimedWaits);
                    calls.push_back(round.LockCalls);
                    slowest = std::max(slowest, round.SlowestMs);
                    refused += round.Refused;
                }
                state.counters[prefix + "s"] = Median(seconds);
                state.counters[prefix + "median_ms"] = Median(medians);
                state.counters[prefix + "slowest_ms"] = slowest;
                state.counters[prefix + "refused"] = refused;
                state.counters[prefix + "timed_waits"] = Median(waits);
                state.counters[prefix + "lock_calls"] = Median(calls);
                return Median(seconds);
            };
            state.SetIterationTime(report("", byQueue[true]));
            report("bare_", byQueue[false]);
            state.counters["x_queue"] = Median(ratios);
            state.counters["x_queue_min"] = *std::min_element(ratios.begin(), ratios.end());
            state.counters["x_queue_max"] = *std::max_element(ratios.begin(), ratios.end());
            state.counters["load_min"] = *std::min_element(loads.begin(), loads.end());
            state.counters["load_max"] = *std::max_element(loads.begin(), loads.end());
        }
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    UseWriterQueues(true);
}

// Creates and fills the books once; later runs reuse them.
ConnectionSettings PrepareBooks(const ConnectionSettings& server, long long lines)
{
    const ConnectionSettings books = OpenSyntheticBooks(
        server, QString("VjBench_%1").arg(lines), "bench-prepare", {2000, lines},
        [lines](const QSqlDatabase& db) {
            return ScalarSql(db, "SELECT count(*) FROM Master").toLongLong() >= lines;
        });
    {
        const QSqlDatabase db = QSqlDatabase::database("bench-prepare");
        ExecSql(db, "CREATE TABLE IF NOT EXISTS BenchCommit (Holder varchar(40), N integer)");
        ExecSql(db, "DELETE FROM BenchCommit");
        if (DialectOf(db).Name() == "pg" && !BenchEnv("BENCH_PG_COMMIT_DELAY_US").isEmpty() &&
            ScalarSql(db, "SELECT current_setting('fsync')").toString() != "on")
            std::fprintf(stderr, "fsync is off: commit_delay slows no flush down\n");
    }
    CloseConnection("bench-prepare");
    return books;
}

void Register(const QString& engine, const ConnectionSettings& books, long long lines,
              const QList<int>& workstations)
{
    const auto add = [&](const QString& name, std::function<void(benchmark::State&)> run) {
        benchmark::RegisterBenchmark(
            qPrintable(QString("Post/%1/%2/workstations:%3").arg(engine).arg(lines).arg(name)),
            [run](benchmark::State& state) { run(state); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    };
    if (engine == "pg") {
        if (workstations.contains(1))
            add("1/lock-through-flush", [books](benchmark::State& state) {
                PostVouchers(state, books, 1, LockedCommit::Durable);
            });
        for (const int n : workstations)
            add(QString::number(n), [books, n](benchmark::State& state) {
                PostVouchers(state, books, n, LockedCommit::FlushAfterReleaseWhenShared);
            });
        return;
    }
    add("1", [books](benchmark::State& state) {
        PostVouchers(state, books, 1, LockedCommit::FlushAfterReleaseWhenShared);
    });
    const int many = BenchEnv("BENCH_EMBEDDED_WORKSTATIONS", "8").toInt();
    const int each = BenchEnv("BENCH_EMBEDDED_POSTINGS", "1000").toInt();
    const int rounds = BenchEnv("BENCH_EMBEDDED_ROUNDS", "3").toInt();
    add(QString("%1x%2").arg(many).arg(each), [books, many, each, rounds](benchmark::State& state) {
        PostManyTimed(state, books, many, each, rounds);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    StartBench(&argc, argv);
    const QList<int> workstations = EnvNumbers("BENCH_WORKSTATIONS", "1,2,4,8");
    return RunBenchmarks([&] {
        for (const long long lines : BenchSizes())
            for (const BenchServer& server : BenchServers())
                Register(server.Engine, PrepareBooks(server.Settings, lines), lines, workstations);
    });
}
