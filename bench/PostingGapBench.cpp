// The longest pause between two statements inside the transactions that hold the posting lock,
// on the PostgreSQL server: the server ends a posting's transaction that pauses longer than
// kPostingIdleBoundMs, so every such pause must stay well under it. A watcher on a connection
// of its own reads the posting session's state from pg_stat_activity without a pause between
// reads and keeps the longest time it found the session idle inside its transaction (the
// state the server's bound counts). Timed: journal vouchers, applying the opening balances, the
// account-type repair and the seeding of the built-in chart, on the books of BENCH_SIZES, each
// with the machine's load average beside it.
#include "BenchSupport.h"
#include "SyntheticBooks.h"

#include "accounts/AccountRepair.h"
#include "accounts/ChartSeeding.h"
#include "accounts/OpeningBalances.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/JournalPosting.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

// Watches the session named `workstation` while it lives.
class IdleWatcher {
public:
    IdleWatcher(const ConnectionSettings& books, const QString& workstation)
        : thread_([this, books, workstation] { Watch(books, workstation); })
    {
    }
    ~IdleWatcher() { Stop(); }
    IdleWatcher(const IdleWatcher&) = delete;
    IdleWatcher& operator=(const IdleWatcher&) = delete;

    // Stops watching; gives the longest idle time found, in milliseconds.
    double Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return longestMs_;
    }
    long long Reads() const { return reads_; }

private:
    void Watch(const ConnectionSettings& books, const QString& workstation)
    {
        const QString name = UniqueConnectionName("gap-watch");
        {
            const QSqlDatabase db = OpenOfficeConnection(name, books);
            while (!stop_) {
                const QVariant idle = ScalarSql(
                    db,
                    "SELECT max(extract(epoch FROM clock_timestamp() - state_change) * 1000) "
                    "FROM pg_stat_activity WHERE application_name = ? "
                    "AND state = 'idle in transaction'",
                    {workstation});
                ++reads_;
                if (!idle.isNull())
                    longestMs_ = std::max(longestMs_.load(), idle.toDouble());
            }
        }
        CloseConnection(name);
    }

    std::atomic<bool> stop_{false};
    std::atomic<double> longestMs_{0};
    std::atomic<long long> reads_{0};
    std::thread thread_;
};

double LoadAverage()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

void Register(const ConnectionSettings& books, long long lines)
{
    const auto add = [&](const QString& name, std::function<void(Session&)> run) {
        benchmark::RegisterBenchmark(
            qPrintable(QString("PostingGap/%1/%2").arg(lines).arg(name)),
            [books, run](benchmark::State& state) {
                Session s;
                try {
                    OpenBenchSession(s, "gap", books);
                    s.WorkstationId = "gap-posting";
                    s.OpenMainConnection(); // again, under the name the watcher looks for
                    for (auto _ : state) {
                        IdleWatcher watcher(books, s.WorkstationId);
                        QElapsedTimer t;
                        t.start();
                        run(s);
                        state.SetIterationTime(t.elapsed() / 1000.0);
                        state.counters["longest_gap_ms"] = watcher.Stop();
                        state.counters["watcher_reads"] = double(watcher.Reads());
                        state.counters["load"] = LoadAverage();
                    }
                } catch (const DbError& e) {
                    state.SkipWithError(qPrintable(e.Text()));
                }
                CloseConnection(s.MainConnectionName());
                CloseConnection(s.LocalDatabaseName()); // a posting writes the working date there
            })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    add("journal_vouchers:50", [](Session& s) {
        const JournalVoucher v = BenchReceipt(s.MainConnection(), "gap");
        for (int i = 0; i < 50; ++i)
            PostJournalVoucher(s, v);
    });
    add("opening_balances", [](Session& s) {
        // The synthetic books keep their openings in the opening voucher only: the accounts
        // get them too, so that there is something to apply (outside the posting's transaction).
        RunSql(s.MainConnection(),
               "UPDATE Acc SET Opening_Dr = coalesce((SELECT sum(m.Debit) FROM Master m "
               "WHERE m.Fyear = 0 AND m.Code = Acc.Accode), 0), Opening_Cr = "
               "coalesce((SELECT sum(m.Credit) FROM Master m WHERE m.Fyear = 0 AND m.Code = "
               "Acc.Accode), 0) WHERE ACTYPE = 'BS'");
        const QString refusal =
            ApplyOpeningBalances(s, QString::fromUtf8("2081\u00F704\u00F701"), [](int) {});
        if (!refusal.isEmpty())
            throw DbError("0", "opening balances refused: " + refusal);
    });
    add("account_repair", [](Session& s) { RunAccountRepair(s); });
    add("chart_seeding", [](Session& s) { DefaultAccount(s); });
}

} // namespace

int main(int argc, char** argv)
{
    StartBench(&argc, argv);
    return RunBenchmarks([] {
        for (const BenchServer& server : BenchServers()) {
            if (server.Engine != "pg")
                continue;
            for (const long long lines : BenchSizes("1000000")) {
                const QString database = QString("VjBench_%1").arg(lines);
                const ConnectionSettings books = OpenSyntheticBooks(
                    server.Settings, database, "gap-prepare", {2000, lines},
                    [lines](const QSqlDatabase& db) {
                        return ScalarSql(db, "SELECT count(*) FROM Master").toLongLong() >= lines;
                    });
                CloseConnection("gap-prepare");
                Register(books, lines);
            }
        }
    });
}
