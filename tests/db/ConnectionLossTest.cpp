// A workstation whose link to the server goes, by a server stopped at once during a posting, by
// a session the server ends between two postings or by a link that stops answering: the user
// is told once, in time, the connection is opened again at its next use, and the next posting
// is saved. The tests run a PostgreSQL cluster of their own, since they stop it.
#include "bills/BillBook.h"
#include "bills/PadIssue.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/LoanOffice.h"
#include "db/Sql.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryPosting.h"
#include "support/OwnCluster.h"
#include "support/SilentLink.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherKinds.h"

#include <QElapsedTimer>
#include <QSqlQuery>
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
    {"stock journal", [](Session& s) { PostInventoryVoucher(s, SugarIssue()); }, "Master",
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
    Session remote = Workstation();
    remote.ConnectionPrefix += "remote/";
    remote.WorkstationId = "remote";
    remote.SqlServer = link.Server();
    remote.LinkSilenceBoundMs = kBoundMs;
    remote.OpenMainConnection();
    const PostingKind& journal = kKinds[0];
    journal.Save(remote);
    const long long before = Count(journal.CountSql);

    // Without a bound the posting would wait some fifteen minutes: the link comes back after
    // a while in any case, so that the test ends.
    std::mutex mutex;
    std::condition_variable told;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!told.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
            link.Restore();
    });
    link.Cut();
    QElapsedTimer waited;
    waited.start();
    try {
        journal.Save(remote);
        ADD_FAILURE() << "saved over a cut link";
    } catch (const ConnectionLostError& e) {
        EXPECT_TRUE(e.Description().startsWith("The connection to the database server was lost"))
            << e.Text().toStdString();
        EXPECT_FALSE(e.Description().contains("terminated abnormally")) << e.Text().toStdString();
    }
    const qint64 waitedMs = waited.elapsed();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    told.notify_one();
    watchdog.join();
    // The posting's statement and the attempt to open the connection again each wait for the
    // bound at most, and retransmissions come at growing intervals.
    EXPECT_LT(waitedMs, 4 * kBoundMs);
    EXPECT_EQ(Count(journal.CountSql), before);

    // Once the link is back the next posting is saved, at once or at the step after.
    link.Restore();
    bool saved = false;
    QElapsedTimer back;
    back.start();
    for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
        try {
            journal.Save(remote);
            saved = true;
        } catch (const ConnectionLostError& e) {
            EXPECT_FALSE(e.Description().contains("terminated abnormally"))
                << e.Text().toStdString();
        }
    }
    EXPECT_TRUE(saved);
    EXPECT_LT(back.elapsed(), 5000);
    EXPECT_EQ(Count(journal.CountSql), before + 1);
    CloseConnection(remote.MainConnectionName());
}
