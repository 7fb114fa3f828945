// The posting lock: one workstation posts at a time, waiting workstations are served in turn,
// numbers stay unique and gap-free, a dead workstation leaves nothing behind, a wait past the
// bound writes nothing, and a posting on the embedded store opens no temporary file.
#include "db/PostingLock.h"
#include "db/AdvisoryLock.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "db/WriterQueue.h"
#include "support/HeldPosting.h"
#include "support/MinimalPosting.h"
#include "support/OfficeFixture.h"
#include "support/PostingWorkers.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The engine's files opened without a name: its temporary files, made in the system's
// temporary folder.
std::atomic<int> temporaryFiles{0};
sqlite3_vfs* systemFiles = nullptr;

int CountingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if (!name)
        ++temporaryFiles;
    return systemFiles->xOpen(systemFiles, name, file, flags, outFlags);
}

long long Count(const QSqlDatabase& db, const QString& sql)
{
    return ScalarSql(db, sql).toLongLong();
}

// Every voucher number and row number is used once, with no gap.
void ExpectGapFree(const QSqlDatabase& db, int vouchers, int lines)
{
    std::set<int> numbers;
    std::set<int> rows;
    for (const SqlRow& r : RowsSql(db, "SELECT Voucher_No, Index_Rec FROM Master")) {
        numbers.insert(r.at(0).toInt());
        EXPECT_TRUE(rows.insert(r.at(1).toInt()).second) << "row number used twice";
    }
    ASSERT_EQ(int(rows.size()), vouchers * lines);
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), vouchers * lines);
    ASSERT_EQ(int(numbers.size()), vouchers);
    EXPECT_EQ(*numbers.begin(), 2);
    EXPECT_EQ(*numbers.rbegin(), vouchers + 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM (SELECT Voucher_No FROM Master GROUP BY Voucher_No "
                        "HAVING count(*) <> " +
                            QString::number(lines) + ") x"),
              0);
}

} // namespace

TEST(PostingLock, LockRowLivesOnlyInsideThePostingTransaction)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const QSqlDatabase other = office.OpenConnection("other");
    EXPECT_TRUE(IsPostingFree(other));

    bool checked = false;
    PostMinimalVoucher(db, "ws1", 5000, 1, 2, [&] {
        EXPECT_FALSE(IsPostingFree(other));
        EXPECT_EQ(Count(other, "SELECT count(*) FROM Master"), 0);
        EXPECT_EQ(Count(db, "SELECT count(*) FROM IsFree"), 0); // the engine's lock only
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM IsFree"), 0);
    EXPECT_TRUE(IsPostingFree(other));
    EXPECT_EQ(Count(other, "SELECT count(*) FROM Master"), 2);
}

TEST(PostingLock, ARowLeftInIsFreeBlocksPostingUntilRefresh)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    RunSql(db, "INSERT INTO IsFree (Free) VALUES (0)");
    EXPECT_FALSE(IsPostingFree(db));
    EXPECT_THROW(PostMinimalVoucher(db, "ws1", 200, 1), PostingBusyError);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Master"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM IsFree"), 1);

    ClearPostingLocks(db);
    EXPECT_TRUE(IsPostingFree(db));
    ClearPostingLocks(db); // on an empty table too
    EXPECT_EQ(PostMinimalVoucher(db, "ws1", 200, 1).VoucherNo, 2);

    // A row whose first column is Null does not count as a lock.
    RunSql(db, "INSERT INTO IsFree (Free) VALUES (?)", {NullInt()});
    EXPECT_TRUE(IsPostingFree(db));
}

TEST(PostingLock, AWaitPastTheBoundWritesNothing)
{
    OfficeFixture office;
    auto holder = StartPostingWorker(office, "holder", {.WaitMs = 5000, .Hang = true});
    WaitForWorkerLine(*holder, "locked");

    const QSqlDatabase db = office.Db();
    EXPECT_FALSE(IsPostingFree(db));
    QElapsedTimer t;
    t.start();
    try {
        PostMinimalVoucher(db, "waiter", 300, 1);
        ADD_FAILURE() << "the lock must not be had";
    } catch (const PostingBusyError& e) {
        EXPECT_FALSE(e.Description().isEmpty());
    }
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Master"), 0);
    KillWorker(*holder);
}

TEST(PostingLock, AKilledHolderLeavesNoRowsAndBlocksNobody)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    auto dead = StartPostingWorker(office, "dead", {.WaitMs = 5000, .Hang = true});
    WaitForWorkerLine(*dead, "locked");
    auto waiting = StartPostingWorker(office, "alive", {.WaitMs = 30000, .Count = 3});
    QThread::msleep(300);
    EXPECT_EQ(Count(office.Db(), "SELECT count(*) FROM Master"), 0);

    KillWorker(*dead);
    ASSERT_TRUE(waiting->waitForFinished(30000));
    EXPECT_EQ(waiting->exitCode(), 0) << waiting->readAllStandardError().constData();
    ExpectGapFree(office.Db(), 3, 2);
    EXPECT_TRUE(IsPostingFree(office.Db()));
}

TEST(PostingLock, WaitingWorkstationsAreServedInTheOrderTheyAsked)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the server serves the waiters of its own lock";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    // A waiter has asked once it took its ticket.
    const QString queue = WriterQueueFile(office.Db().databaseName());
    auto holder = StartPostingWorker(office, "holder", {.WaitMs = 5000, .Hang = true});
    WaitForWorkerLine(*holder, "locked");
    std::vector<std::unique_ptr<QProcess>> waiting;
    for (int i = 0; i < 5; ++i) {
        const qint64 before = TicketsTaken(queue);
        waiting.push_back(StartPostingWorker(office, QString("ws%1").arg(i), {.WaitMs = 30000}));
        ASSERT_TRUE(WaitForTicketPast(queue, before)) << "ws" << i << " never asked";
    }
    // A waiter killed in the middle of the queue holds up nobody after it, nor does the
    // holder killed with the lock.
    KillWorker(*waiting[2]);
    KillWorker(*holder);
    QList<int> served;
    for (int i : {0, 1, 3, 4}) {
        QProcess& w = *waiting[i];
        ASSERT_TRUE(w.waitForFinished(30000));
        EXPECT_EQ(w.exitCode(), 0) << w.readAllStandardError().constData();
        served << QString::fromLatin1(w.readAllStandardOutput())
                      .section(QLatin1Char(' '), 1)
                      .trimmed()
                      .toInt();
    }
    EXPECT_EQ(served, (QList<int>{2, 3, 4, 5}));
    ExpectGapFree(office.Db(), 4, 2);
}

TEST(PostingLock, AWaitGivenUpDoesNotHoldTheQueueOnceTheHolderIsDone)
{
    // A writer that gave up its wait goes on waiting unseen, and holds the queue for a moment
    // once the holder is done: a writer that does not wait must not take that for a holder.
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    for (int round = 0; round < 50; ++round) {
        std::optional<WriterTurn> holder = TakeWriterTurn(file, 1000);
        ASSERT_TRUE(holder);
        EXPECT_FALSE(TakeWriterTurn(file, 1));
        holder.reset();
        EXPECT_TRUE(TakeWriterTurn(file, 0)) << "round " << round;
    }
}

TEST(PostingLock, ConcurrentWorkstationsNeverShareANumber)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    constexpr int workers = 4;
    constexpr int each = 12;
    RunPostingWorkers(office, workers, each);
    ExpectGapFree(office.Db(), workers * each, 2);
}

TEST(PostingLock, APostingRunsFewStatementsAndPreparesThemOnce)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const int wait = office.session().PostingLockWaitMs; // the program's
    PostMinimalVoucher(db, "ws1", wait, 1);
    const QString prepared =
        office.engine() == "pg" ? "SELECT count(*) FROM pg_prepared_statements" : "SELECT 0";
    const long long preparedBefore = Count(db, prepared);
    const long long before = StatementCount();
    PostMinimalVoucher(db, "ws1", wait, 1);
    // IsFree, the begin, the lock (PostgreSQL; SQLite's begin takes it), the lines; then the
    // commit, which on PostgreSQL carries the durable confirmation after the lock.
    EXPECT_LE(StatementCount() - before, 4);
    EXPECT_EQ(Count(db, prepared), preparedBefore); // nothing prepared again
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Master"), 4);
}

TEST(PostingLock, TheLockIsFreeWhileAPostingConfirmsItsCommit)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "the embedded store's commit is durable before it frees the lock";
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const QSqlDatabase other = office.OtherWorkstation("ws-other").MainConnection();
    const auto durability = [&] {
        return ScalarSql(other, "SELECT current_setting('synchronous_commit')").toString();
    };

    // The posting's own transaction commits without waiting for the disk; the session's other
    // transactions keep their durability.
    RunSql(other, "SELECT set_config('synchronous_commit', 'on', false)");
    PostMinimalVoucher(other, "ws-other", 1000, 1, 2, [&] { EXPECT_EQ(durability(), "off"); });
    EXPECT_EQ(durability(), "on");

    HeldConfirmation hold(db, "ws-held");
    PostingThread held(office.Settings(), "ws-held");
    ASSERT_TRUE(hold.WaitUntilHeld());
    // Committed but not yet confirmed: the voucher's number is taken and the lock is free, so
    // the next workstation numbers its voucher meanwhile.
    EXPECT_TRUE(IsPostingFree(other));
    EXPECT_EQ(PostMinimalVoucher(other, "ws-other", 1000, 1).VoucherNo, 4);
    hold.Release();
    ASSERT_TRUE(held.Finish());
    ASSERT_TRUE(held.Posted()) << held.Error().toStdString();
    EXPECT_EQ(held.Posted()->VoucherNo, 3);
    ExpectGapFree(db, 3, 2);
    // Each workstation confirms on a row of its own.
    EXPECT_EQ(RowsSql(db, "SELECT Workstation, Confirmed FROM PostingConfirm ORDER BY Workstation"),
              (std::vector<SqlRow>{{"ws-held", 1}, {"ws-other", 2}}));
}

TEST(PostingLock, OnlyAPostingThatWaitedFreesTheLockBeforeItsFlush)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "the embedded store's commit is durable before it frees the lock";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    const auto confirmed = [&](const QString& workstation) {
        return ScalarSql(db,
                         "SELECT coalesce(sum(Confirmed), 0) FROM PostingConfirm "
                         "WHERE Workstation = ?",
                         {workstation})
            .toLongLong();
    };
    const auto finish = [](QProcess& worker) {
        ASSERT_TRUE(worker.waitForFinished(30000));
        EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().constData();
    };

    // A workstation posting alone keeps the lock through its flush: nothing to confirm after.
    auto alone = StartPostingWorker(office, "alone", {.Count = 2});
    finish(*alone);
    EXPECT_EQ(confirmed("alone"), 0);

    // One that waited for another's posting frees the lock first and confirms its flush.
    auto holder = StartPostingWorker(office, "holder", {.WaitMs = 5000, .Hang = true});
    WaitForWorkerLine(*holder, "locked");
    auto waiter = StartPostingWorker(office, "waiter", {.WaitMs = 30000});
    // Other tests' books share the server: only this office's posting lock counts.
    const auto waiting = [&] {
        return ScalarSql(db,
                         "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT "
                         "granted AND database = (SELECT oid FROM pg_database WHERE datname = "
                         "current_database()) AND objid = CAST(? AS oid) AND objsubid = 2",
                         {kPostingLockKey})
                   .toLongLong() > 0;
    };
    QElapsedTimer t;
    t.start();
    while (!waiting() && t.elapsed() < 20000)
        QThread::msleep(10);
    ASSERT_TRUE(waiting()) << "the second workstation never waited for the lock";
    KillWorker(*holder);
    finish(*waiter);
    EXPECT_EQ(confirmed("waiter"), 1);
    ExpectGapFree(db, 3, 2);
}

TEST(PostingLock, APostingWhoseTransactionFailedUnseenIsNeverTakenForSaved)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "only PostgreSQL ends a transaction at its first failed statement";
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    try {
        PostMinimalVoucher(db, "ws1", 1000, 1, 2, [&] {
            // A statement of the driver's own fails without a word to the program (as freeing
            // a statement the server no longer knows does), which ends the transaction.
            QSqlQuery(db).exec("DEALLOCATE no_such_statement");
        });
        ADD_FAILURE() << "an ended transaction cannot be committed";
    } catch (const CommitUnknownError& e) {
        ADD_FAILURE() << "nothing was committed: " << e.Text().toStdString();
    } catch (const DbError&) {
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Master"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM PostingConfirm"), 0);
    EXPECT_EQ(PostMinimalVoucher(db, "ws1", 1000, 1).VoucherNo, 2);
}

TEST(PostingLock, AWaitOfZeroGivesUpAtOnce)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    PostingLock holding(office.OpenConnection("other"), "holder", 1000);
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(PostingLock(db, "waiter", 0), PostingBusyError);
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM IsFree"), 0);
}

TEST(PostingLock, AWaitThatRunsOutLeavesNoStatementOnTheServer)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "only PostgreSQL keeps prepared statements for the session";
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    PostingLock holding(office.OpenConnection("other"), "holder", 1000);
    // The count's own statement is among those it counts, each time. A first wait keeps the
    // statements that every wait uses (the connection's prepared statements).
    const QString statements = "SELECT count(*) FROM pg_prepared_statements";
    EXPECT_THROW(PostingLock(db, "waiter", 100), PostingBusyError);
    const long long before = Count(db, statements);
    EXPECT_THROW(PostingLock(db, "waiter", 100), PostingBusyError);
    EXPECT_EQ(Count(db, statements), before);
}

TEST(PostingLock, ConfirmationsKeepNoRowForAWorkstationGoneBeforeTheNextStart)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "the embedded store confirms nothing";
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const auto confirmed = [&] {
        QStringList workstations;
        for (const SqlRow& r :
             RowsSql(db, "SELECT Workstation FROM PostingConfirm ORDER BY Workstation"))
            workstations << r.at(0).toString();
        return workstations;
    };
    // Each start of the program is a workstation of its own, which posts and ends; the next
    // start finds its session gone.
    for (int start = 1; start <= 4; ++start) {
        const QString name = QString("start%1").arg(start);
        Session& workstation = office.OtherWorkstation(name);
        PostMinimalVoucher(workstation.MainConnection(), name, 1000, 1);
        EXPECT_EQ(confirmed(), QStringList{name});
        CloseConnection(workstation.MainConnectionName());
        QElapsedTimer t;
        t.start();
        while (ScalarSql(db, "SELECT count(*) FROM pg_stat_activity WHERE application_name = ?",
                         {name})
                       .toInt() > 0 &&
               t.elapsed() < 10000)
            QThread::msleep(20);
    }
    // A workstation at work keeps its row across another's start.
    PostMinimalVoucher(office.OtherWorkstation("at-work").MainConnection(), "at-work", 1000, 1);
    office.OtherWorkstation("start5");
    EXPECT_EQ(confirmed(), QStringList{"at-work"});
}

TEST(PostingLock, APostingOnTheEmbeddedStoreOpensNoTemporaryFile)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the server keeps its own files";
    OfficeFixture office;
    // Books of some size: a posting then changes pages that were there before it, which the
    // engine keeps aside until the statement ends.
    PostMinimalVoucher(office.Db(), "first", 1000, 1, 3000);
    // Every file that a connection opened from now on opens passes here.
    systemFiles = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs counting = *systemFiles;
    counting.zName = "counting-files";
    counting.pNext = nullptr;
    counting.xOpen = CountingOpen;
    ASSERT_EQ(sqlite3_vfs_register(&counting, 1), SQLITE_OK);
    temporaryFiles = 0;
    {
        const QSqlDatabase db = office.OpenConnection("counted");
        for (int voucher = 0; voucher < 3; ++voucher)
            PostMinimalVoucher(db, "counted", 1000, 1, 1000);
        EXPECT_EQ(Count(db, "SELECT count(DISTINCT Voucher_No) FROM Master"), 4);
    }
    CloseConnection("counted");
    sqlite3_vfs_register(systemFiles, 1);
    sqlite3_vfs_unregister(&counting);
    EXPECT_EQ(temporaryFiles, 0);
}
