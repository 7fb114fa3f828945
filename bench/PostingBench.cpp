// Posting speed: vouchers saved per second under the posting lock, by 1 workstation on the
// embedded store and by 1 and 4 concurrent workstations on PostgreSQL, with 10,000 and
// 1,000,000 voucher lines already in the books. Numbering must not slow down as books grow.
// Each save is followed by one bare durable commit (a one-row insert in its own transaction)
// on the same connection and books, the floor that no save can go below; the counters give
// both rates and their ratio (a save costs `ratio` bare commits).
//
// Environment: BENCH_DIR (folder of the embedded store, default /tmp/vessajux-bench),
// BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD (PostgreSQL; left out when unset),
// BENCH_SIZES (default "10000,1000000"). Books are generated once and kept for later runs.
#include "BenchSupport.h"
#include "SyntheticBooks.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherKinds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> connectionCounter{0};

// A workstation of the benchmark: a session on the books as after a login and the two-line
// journal voucher it saves.
struct Workstation {
    Session session;
    JournalVoucher voucher;
};

void OpenWorkstation(Workstation& w, const QString& name, const ConnectionSettings& books)
{
    OpenBenchSession(w.session, name, books);
    const QSqlDatabase db = w.session.MainConnection();
    const auto codes = RowsSql(db, "SELECT Accode FROM Acc ORDER BY Accode LIMIT 2");
    if (codes.size() < 2)
        throw DbError("0", "The books have no two accounts to post on.");
    JournalVoucher& v = w.voucher;
    v.Vtype = kReceiptType;
    v.Date = QString::fromUtf8("2081\u00F704\u00F701");
    v.Remarks = "bench";
    v.AccountOf = codes.at(0).at(0).toInt();
    v.BranchId = 1;
    v.Lines = {{.Code = codes.at(0).at(0).toInt(), .Debit = Money::FromRupeesChecked(100)},
               {.Code = codes.at(1).at(0).toInt(), .Credit = Money::FromRupeesChecked(100)}};
}

// The one place where the benchmark saves a voucher: through the program's posting code,
// waiting for the lock as long as the program does.
void PostOneVoucher(Workstation& w)
{
    PostJournalVoucher(w.session, w.voucher);
}

// The bare durable commit: begin, one prepared insert, commit. The insert is prepared once,
// so that it is one round trip whatever the database layer does with its statements.
class BareCommit {
public:
    explicit BareCommit(const QSqlDatabase& db) : db_(db), insert_(db)
    {
        if (!insert_.prepare("INSERT INTO BenchCommit (Holder, N) VALUES (?, ?)"))
            throw DbError::FromSql(insert_.lastError(), "BenchCommit");
    }

    void Run(const QString& holder)
    {
        Transaction tx(db_);
        insert_.bindValue(0, holder);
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
    }
    CloseConnection("bench-prepare");
    return books;
}

void PostVouchers(benchmark::State& state, ConnectionSettings books)
{
    const QString name = QString("bench-%1").arg(++connectionCounter);
    Workstation w;
    try {
        OpenWorkstation(w, name, books);
        const QString holder = QString("bench:%1").arg(state.thread_index());
        BareCommit bare(w.session.MainConnection());
        QElapsedTimer t;
        qint64 postingNs = 0;
        qint64 bareNs = 0;
        for (auto _ : state) {
            t.start();
            PostOneVoucher(w);
            const qint64 posting = t.nsecsElapsed();
            postingNs += posting;
            state.SetIterationTime(posting / 1e9);
            t.start();
            bare.Run(holder);
            bareNs += t.nsecsElapsed();
        }
        const double n = double(state.iterations());
        using benchmark::Counter;
        state.counters["vouchers/s"] = Counter(n * 1e9 / double(postingNs));
        state.counters["commits/s"] = Counter(n * 1e9 / double(bareNs), Counter::kAvgThreads);
        state.counters["ratio"] = Counter(double(postingNs) / double(bareNs), Counter::kAvgThreads);
        state.SetItemsProcessed(state.iterations());
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    CloseConnection(w.session.MainConnectionName());
    CloseConnection(w.session.LocalDatabaseName());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    StartBench(&argc, argv);

    return RunBenchmarks([] {
        for (const long long lines : BenchSizes()) {
            for (const BenchServer& server : BenchServers()) {
                auto* bench = benchmark::RegisterBenchmark(
                    qPrintable(QString("Post/%1/%2").arg(server.Engine).arg(lines)), PostVouchers,
                    PrepareBooks(server.Settings, lines));
                bench->UseManualTime()->Threads(1);
                if (server.Engine == "pg")
                    bench->Threads(4);
            }
        }
    });
}
