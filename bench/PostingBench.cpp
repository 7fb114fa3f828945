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
#include "SyntheticBooks.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "shell/SchemaRegistration.h"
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
#include <cstdlib>

namespace {

QString Env(const char* name, const QString& fallback = {})
{
    const char* v = std::getenv(name);
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

std::atomic<int> connectionCounter{0};

// A workstation of the benchmark: a session on the books as after a login (super user 1,
// branch 1, the books' last fiscal year) and the two-line journal voucher it saves.
struct Workstation {
    Session session;
    JournalVoucher voucher;
};

void OpenWorkstation(Workstation& w, const QString& name, const ConnectionSettings& books)
{
    Session& s = w.session;
    s.ConnectionPrefix = name + ":";
    s.WorkstationId = name;
    s.SqlServer = books.Server;
    s.SqlLogin = books.Login;
    s.SqlPassword = books.Password;
    s.SqlDatabase = books.Database;
    s.CurrentUserId = 1;
    s.IsSuperUser = true;
    s.CurrentBranchId = 1;
    OpenOfficeConnection(s.MainConnectionName(), s.Settings());
    const QSqlDatabase db = s.MainConnection();
    s.CurrentFyear = ScalarSql(db, "SELECT max(Sn) FROM YearSetting").toInt();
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
        ExecSql(db, "CREATE TABLE IF NOT EXISTS BenchCommit (Holder varchar(40), N integer)");
        ExecSql(db, "DELETE FROM BenchCommit");
    }
    CloseConnection("bench-prepare");
    return server;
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
                ->UseManualTime()
                ->Threads(1);
            const QString host = Env("BENCH_PG_HOST");
            if (!host.isEmpty()) {
                const ConnectionSettings pg = PrepareBooks(
                    {host, Env("BENCH_PG_USER", "postgres"), Env("BENCH_PG_PASSWORD"), {}}, lines);
                benchmark::RegisterBenchmark(qPrintable(QString("Post/pg/%1").arg(lines)),
                                             PostVouchers, pg)
                    ->UseManualTime()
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
