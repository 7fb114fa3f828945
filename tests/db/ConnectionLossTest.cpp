// A workstation whose link to the server goes, by a server stopped at once during a posting, by
// a session the server ends between two postings or by a link that stops answering: the user
// is told once, in time, the connection is opened again at its next use, and the next posting
// is saved. A workstation cut off while it posts holds the others only for a posting's idle
// bound, and a backup over a cut link ends in time with nothing under the backup's name. The
// tests run a PostgreSQL cluster of their own, since they stop it.
#include "bills/BillBook.h"
#include "bills/PadIssue.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/LoanOffice.h"
#include "db/PostgresDialect.h"
#include "db/PostingLock.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryPosting.h"
#include "support/OwnCluster.h"
#include "support/SilentLink.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherKinds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// One kind of posting: how it saves, the table it writes, and how many it has saved.
struct PostingKind {
    const char* Name;
    std::function<void(Session&)> Save;
    QString Writes;
    QString CountSql;
};

// Master's vouchers, and the pad issues.
const QString kVouchers = "SELECT count(*) FROM (SELECT DISTINCT Fyear, Voucher_No FROM Master) v";
const QString kIssues = "SELECT count(DISTINCT tranid) FROM TblCIB";

JournalVoucher CashReceipt()
{
    JournalVoucher v;
    v.Vtype = kReceiptType;
    v.Date = kBookDate;
    v.Remarks = "cash received";
    v.AccountOf = CashAccount();
    v.BranchId = 1;
    v.Lines = {{.Code = CashAccount(), .Debit = Rs(100)},
               {.Code = OtherAccount(), .Credit = Rs(100)}};
    return v;
}

// The first pad of type 1 still in stock, issued to counter 1.
void IssueOnePad(Session& s)
{
    const std::vector<StockPad> stock =
        LoadStockPads(s.MainConnection(), s.CurrentFyear, 1, "", "");
    ASSERT_FALSE(stock.empty());
    SaveIssue(s, {0, 1, billbook::kDay2, "issued", IssueList({stock.front()})});
}

const PostingKind kKinds[] = {
    {"journal voucher", [](Session& s) { PostJournalVoucher(s, CashReceipt()); }, "Master",
     kVouchers},
    {"inventory voucher", [](Session& s) { PostInventoryVoucher(s, RicePurchase()); }, "Master",
     kVouchers},
    {"stock journal", [](Session& s) { PostInventoryVoucher(s, SugarStockJournal()); }, "Master",
     kVouchers},
    {"loan receipt", [](Session& s) { PostReceipt(s, ReceiptOnTheLoan()); }, "Master", kVouchers},
    {"pad issue", IssueOnePad, "TblCIB", kIssues},
};

class ConnectionLoss : public ::testing::Test {
protected:
    ConnectionLoss()
    {
        const int year = AddLoanOffice(office);
        AddInventoryChart(office);
        const QSqlDatabase db = office.Db();
        billbook::Type(db, 1, "a", 50);
        billbook::Counter(db, 1, "front");
        for (int pad = 1; pad <= 4; ++pad)
            billbook::Pad(db, pad, 1, pad * 50 - 49, pad * 50, 1, year);
    }

    Session& Workstation() { return office.session(); }
    // Another workstation, which reaches the server through the link with that silence bound
    // (its posting idle bound as the program's unless given), its connection open.
    Session ThroughLink(const SilentLink& link, int silenceBoundMs,
                        int postingIdleBoundMs = kPostingIdleBoundMs)
    {
        Session remote = Workstation();
        remote.ConnectionPrefix += "remote/";
        remote.WorkstationId = "remote";
        remote.SqlServer = link.Server();
        remote.LinkSilenceBoundMs = silenceBoundMs;
        remote.PostingIdleBoundMs = postingIdleBoundMs;
        remote.OpenMainConnection();
        return remote;
    }
    // A connection of the test's own, opened again after each restart.
    QSqlDatabase Admin()
    {
        const QString name = office.session().ConnectionPrefix + kAdmin;
        return QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                            : office.OpenConnection(kAdmin);
    }
    void CloseAdmin() { CloseConnection(office.session().ConnectionPrefix + kAdmin); }
    long long Count(const QString& sql) { return ScalarSql(Admin(), sql).toLongLong(); }

    static inline const QString kAdmin = QStringLiteral("loss-admin");
    OwnCluster cluster;
    OfficeFixture office{OfficeFixture::Contents::StartingSchema, cluster.Server()};
};

// Posts once a lost link is back: at once, or at the step after the one told of the loss.
bool SavedOnReturn(const PostingKind& kind, Session& s)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            kind.Save(s);
            return true;
        } catch (const ConnectionLostError& e) {
            EXPECT_FALSE(e.Description().contains("terminated abnormally"))
                << e.Text().toStdString();
        }
    }
    return false;
}

// Brings a cut link back after 20 s in any case, so that a test without a bound ends; or earlier,
// after `restoreAfterMs`, as a short stall of the link ends.
class LinkWatchdog {
public:
    explicit LinkWatchdog(SilentLink& link, int restoreAfterMs = 20000)
        : thread_([this, &link, restoreAfterMs] {
              std::unique_lock lock(mutex_);
              if (!told_.wait_for(lock, std::chrono::milliseconds(restoreAfterMs),
                                  [this] { return done_; }))
                  link.Restore();
          })
    {
    }
    ~LinkWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        told_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable told_;
    bool done_ = false;
    std::thread thread_;
};

// Stops the server at once, from a thread of its own, as soon as a statement sleeps in the
// trigger: the workstation's posting is then under way on the main thread.
std::thread StopWhenAsleep(OwnCluster& cluster, const ConnectionSettings& books)
{
    return std::thread([&cluster, books] {
        const QString name = "loss-watch";
        {
            const QSqlDatabase watch = OpenOfficeConnection(name, books);
            QElapsedTimer t;
            t.start();
            while (ScalarSql(watch, "SELECT count(*) FROM pg_stat_activity "
                                    "WHERE wait_event = 'PgSleep'")
                           .toInt() == 0 &&
                   t.elapsed() < 30000)
                QThread::msleep(20);
        }
        CloseConnection(name);
        cluster.Crash();
    });
}

} // namespace

TEST_F(ConnectionLoss, AServerStoppedDuringEachKindOfPostingLosesItAndTheNextPostingIsSaved)
{
    for (const PostingKind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        const long long before = Count(kind.CountSql);
        // The posting's first write sleeps on the server until the server stops. The test
        // cluster commits asynchronously: the trigger's commit must reach the log before the
        // stop, or the restarted server has lost it.
        ExecSql(Admin(), "SET synchronous_commit TO on");
        ExecSql(Admin(), "CREATE OR REPLACE FUNCTION sleep_here() RETURNS trigger "
                         "LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_sleep(60); RETURN NULL; END $$");
        ExecSql(Admin(), "CREATE TRIGGER sleep_here BEFORE INSERT ON " + kind.Writes +
                             " FOR EACH STATEMENT EXECUTE FUNCTION sleep_here()");
        std::thread stopper = StopWhenAsleep(cluster, office.Settings());
        try {
            kind.Save(Workstation());
            ADD_FAILURE() << "the posting cannot have been saved";
        } catch (const CommitUnknownError& e) {
            ADD_FAILURE() << "stopped before its commit: " << e.Text().toStdString();
        } catch (const ConnectionLostError& e) {
            EXPECT_TRUE(e.Description().startsWith("The connection to the database server was "
                                                   "lost"))
                << e.Text().toStdString();
        }
        stopper.join();
        CloseAdmin();
        cluster.Restart();

        ExecSql(Admin(), "DROP TRIGGER sleep_here ON " + kind.Writes);
        EXPECT_EQ(Count(kind.CountSql), before);
        kind.Save(Workstation());
        EXPECT_EQ(Count(kind.CountSql), before + 1);
    }
}

TEST_F(ConnectionLoss, ASessionEndedBetweenTwoPostingsIsToldOnceAndTheNextPostingIsSaved)
{
    // What the workstation does while the server ends its session: nothing; or it holds the
    // error of a statement that failed, whose statement is freed afterwards (the driver then
    // finds the link gone); or it is reading the rows of a long query.
    enum class Meanwhile { Nothing, FreesAFailedStatement, ReadsRows };
    const struct {
        const char* Name;
        Meanwhile What;
    } cases[] = {{"idle", Meanwhile::Nothing},
                 {"a failed statement freed", Meanwhile::FreesAFailedStatement},
                 {"rows read", Meanwhile::ReadsRows}};
    const PostingKind& journal = kKinds[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QSqlDatabase db = Workstation().MainConnection();
        journal.Save(Workstation());
        const long long before = Count(journal.CountSql);

        std::optional<DbError> failed;
        std::optional<QSqlQuery> rows;
        if (c.What == Meanwhile::FreesAFailedStatement) {
            try {
                ScalarSql(db, "SELECT 1 / ?", {0});
            } catch (const DbError& e) {
                failed = e;
            }
            ASSERT_TRUE(failed);
        }
        if (c.What == Meanwhile::ReadsRows) {
            rows = RunSql(db, "SELECT x FROM generate_series(1, ?) AS x", {2000000});
            ASSERT_TRUE(NextRow(*rows));
        }
        const QVariant pid = ScalarSql(db, "SELECT pg_backend_pid()");
        ASSERT_TRUE(ScalarSql(Admin(), "SELECT pg_terminate_backend(?, 10000)", {pid}).toBool());

        int told = 0;
        failed.reset();
        if (rows) {
            try {
                while (NextRow(*rows)) {
                }
                ADD_FAILURE() << "the rows cannot have come to their end";
            } catch (const ConnectionLostError&) {
                ++told;
            }
            rows.reset();
        }
        bool saved = false;
        for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
            try {
                journal.Save(Workstation());
                saved = true;
            } catch (const ConnectionLostError& e) {
                ++told;
                EXPECT_TRUE(e.Description().endsWith("The connection has been opened again."))
                    << e.Text().toStdString();
            }
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(Count(journal.CountSql), before + 1);
    }
}

TEST_F(ConnectionLoss, APostingIntoASilentCutIsToldWithinTheBoundAndTheNextIsSavedOnItsReturn)
{
    SilentLink link(cluster.Folder());
    if (!link.Unavailable().isEmpty())
        GTEST_SKIP() << "no silent link to test with: " << link.Unavailable().toStdString();
    constexpr int kBoundMs = 2000;
    Session remote = ThroughLink(link, kBoundMs);
    const PostingKind& journal = kKinds[0];
    journal.Save(remote);
    const long long before = Count(journal.CountSql);

    link.Cut();
    QElapsedTimer waited;
    qint64 waitedMs = 0;
    {
        // Without a bound the posting would wait some fifteen minutes.
        LinkWatchdog watchdog(link);
        waited.start();
        try {
            journal.Save(remote);
            ADD_FAILURE() << "saved over a cut link";
        } catch (const ConnectionLostError& e) {
            EXPECT_TRUE(
                e.Description().startsWith("The connection to the database server was lost"))
                << e.Text().toStdString();
            EXPECT_FALSE(e.Description().contains("terminated abnormally"))
                << e.Text().toStdString();
        }
        waitedMs = waited.elapsed();
    }
    // The posting's statement and the attempt to open the connection again each wait for the
    // bound at most, and retransmissions come at growing intervals.
    EXPECT_LT(waitedMs, 4 * kBoundMs);
    EXPECT_EQ(Count(journal.CountSql), before);

    // Once the link is back the next posting is saved, at once or at the step after.
    link.Restore();
    QElapsedTimer back;
    back.start();
    EXPECT_TRUE(SavedOnReturn(journal, remote));
    EXPECT_LT(back.elapsed(), 5000);
    EXPECT_EQ(Count(journal.CountSql), before + 1);
    CloseConnection(remote.MainConnectionName());
}

TEST_F(ConnectionLoss, AWorkstationCutOffWhileItPostsHoldsTheOthersOnlyForAPostingsIdleBound)
{
    SilentLink link(cluster.Folder());
    if (!link.Unavailable().isEmpty())
        GTEST_SKIP() << "no silent link to test with: " << link.Unavailable().toStdString();
    constexpr int kPostingBoundMs = 3000;
    constexpr int kSilenceBoundMs = 2000;
    Session remote = ThroughLink(link, kSilenceBoundMs, kPostingBoundMs);
    const PostingKind& journal = kKinds[0];
    const long long before = Count(journal.CountSql);

    // A stall of the link shorter than the bound inside a posting: the retransmissions carry
    // its next statement over, and the posting is saved.
    {
        PostingLock posting(remote);
        link.CutBeyond();
        LinkWatchdog stall(link, kPostingBoundMs / 6);
        EXPECT_NO_THROW(ScalarSql(posting.Db(), "SELECT count(*) FROM Master"));
        EXPECT_NO_THROW(posting.Commit());
    }

    // A longer cut: the server ends the cut-off posting after the bound, and the office posts
    // meanwhile, though it would wait longer than that.
    std::optional<PostingLock> cutOff(std::in_place, remote);
    link.Cut();
    LinkWatchdog watchdog(link);
    Workstation().PostingLockWaitMs = 4 * kPostingBoundMs;
    QElapsedTimer waited;
    waited.start();
    EXPECT_NO_THROW(journal.Save(Workstation()));
    EXPECT_GE(waited.elapsed(), kPostingBoundMs / 2); // it did wait for the cut-off one
    EXPECT_LT(waited.elapsed(), kPostingBoundMs + 2000);
    EXPECT_EQ(Count(journal.CountSql), before + 1);

    // The cut-off workstation's commit goes into the cut: it cannot know, and says so.
    waited.restart();
    try {
        cutOff->Commit();
        ADD_FAILURE() << "committed over a cut link";
    } catch (const CommitUnknownError& e) {
        EXPECT_TRUE(e.Description().contains("may have been saved")) << e.Text().toStdString();
    }
    EXPECT_LT(waited.elapsed(), 4 * kSilenceBoundMs);
    cutOff.reset();

    // Once the link is back it posts again, at once or at the step after.
    link.Restore();
    EXPECT_TRUE(SavedOnReturn(journal, remote));
    EXPECT_EQ(Count(journal.CountSql), before + 2);
    CloseConnection(remote.MainConnectionName());
}

TEST_F(ConnectionLoss, APostingCaughtByAStallIsAnsweredSoonAfterTheLinkReturns)
{
    SilentLink link(cluster.Folder());
    if (!link.Unavailable().isEmpty())
        GTEST_SKIP() << "no silent link to test with: " << link.Unavailable().toStdString();
    Session remote = ThroughLink(link, 20000);
    if (PostgresRetransmitCapMs(remote.MainConnection()) != kRetransmitCapMs) {
        CloseConnection(remote.MainConnectionName());
        GTEST_SKIP() << "this system keeps its own back-off between retransmissions";
    }
    const PostingKind& journal = kKinds[0];
    const long long before = Count(journal.CountSql);

    // The posting's first statement goes into a stall of 8 s: with the system's doubling
    // back-off alone it would reach the server only 12.6 s after it was sent.
    constexpr int kStallMs = 8000;
    link.CutBeyond();
    QElapsedTimer waited;
    waited.start();
    {
        LinkWatchdog stall(link, kStallMs);
        EXPECT_NO_THROW(journal.Save(remote));
    }
    EXPECT_LT(waited.elapsed(), kStallMs + kRetransmitCapMs + 1000);
    EXPECT_EQ(Count(journal.CountSql), before + 1);
    CloseConnection(remote.MainConnectionName());
}

TEST_F(ConnectionLoss, ABackupOverACutLinkEndsWithinTheBoundAndKeepsNoFile)
{
    SilentLink link(cluster.Folder());
    if (!link.Unavailable().isEmpty())
        GTEST_SKIP() << "no silent link to test with: " << link.Unavailable().toStdString();
    constexpr int kBoundMs = 2000;
    ConnectionSettings remote = office.Settings();
    remote.Server = link.Server();
    remote.Workstation = "remote-backup";
    remote.LinkSilenceBoundMs = kBoundMs;
    const QString catalog = Workstation().ConnectionPrefix + "remote-catalog";
    const std::unique_ptr<Server> server = Server::For(remote, catalog);

    // The office holds a table, so that the cut finds pg_dump connected and waiting for it (a
    // quiet link, where only the keepalives can tell that it is gone).
    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    bool done = false;
    std::thread holder([&] {
        const QString name = "backup-holder";
        {
            const QSqlDatabase db = OpenOfficeConnection(name, office.Settings());
            ExecSql(db, "BEGIN");
            ExecSql(db, "LOCK TABLE Master IN ACCESS EXCLUSIVE MODE");
            std::unique_lock lock(mutex);
            locked = true;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(20), [&] { return done; });
            ExecSql(db, "ROLLBACK");
        }
        CloseConnection(name);
    });
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return locked; }));
    }

    QTemporaryDir folder;
    const QString file = folder.filePath("Office.BAK");
    QEventLoop loop;
    std::exception_ptr failure;
    bool finished = false;
    server->StartBackup(office.Settings().Database, file, &loop, [&](std::exception_ptr f) {
        failure = f;
        finished = true;
        loop.quit();
    });
    QElapsedTimer waiting;
    waiting.start();
    while (Count("SELECT count(*) FROM pg_stat_activity WHERE application_name = "
                 "'remote-backup' AND wait_event_type = 'Lock'") == 0 &&
           waiting.elapsed() < 20000)
        QThread::msleep(20);
    link.Cut();
    LinkWatchdog watchdog(link);
    QElapsedTimer waited;
    waited.start();
    if (!finished)
        loop.exec();
    const qint64 waitedMs = waited.elapsed();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
    holder.join();

    // Keepalives after half the bound, then the bound without an answer.
    EXPECT_LT(waitedMs, 4 * kBoundMs);
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Description().startsWith("pg_dump stopped: the connection to the database "
                                               "server was lost (" +
                                               kLinkSilentCause + "). No backup was made."))
            << e.Text().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    CloseConnection(catalog);
}
