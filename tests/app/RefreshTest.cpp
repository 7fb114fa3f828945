// Refresh while another workstation holds the posting lock: it names the holder and ends no
// session; a holder that freezes is ended by the server after the idle bound, after which
// another workstation posts and nothing of the frozen voucher is written. On the embedded
// store Refresh gives up after its wait with a notice instead of the busy error, and tells a
// workstation slow to take its turn among the writers from one that holds the books locked.
#include "app/PanelLoad.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/WriterQueue.h"
#include "support/MinimalPosting.h"
#include "support/OfficeFixture.h"
#include "support/PostingWorkers.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {
constexpr int kIdleBoundMs = 3000;
} // namespace

TEST(Refresh, AFrozenPosterIsNamedAndTheServerFreesItsLockAfterTheBound)
{
    OfficeFixture office;
    Session& session = office.session();
    session.PostingLockWaitMs = 500;
    session.IdleTransactionBoundMs = kIdleBoundMs;
    session.PostingIdleBoundMs = kIdleBoundMs;
    auto frozen =
        StartPostingWorker(office, "frozen-ws", {.Hang = true, .IdleBoundMs = kIdleBoundMs});
    WaitForWorkerLine(*frozen, "locked");
    FreezeWorker(*frozen);
    QElapsedTimer sinceFrozen;
    sinceFrozen.start();

    std::optional<QString> notice;
    ASSERT_NO_THROW(notice = RefreshConnection(session));
    ASSERT_TRUE(notice.has_value());
    if (office.engine() == "sqlite") {
        // The store's write lock has no bound of its own: only ending the program frees it.
        EXPECT_TRUE(notice->contains("Run Refresh again")) << notice->toStdString();
        KillWorker(*frozen);
        EXPECT_EQ(RefreshConnection(session), std::nullopt);
        return;
    }
    EXPECT_TRUE(notice->contains("\"frozen-ws\"")) << notice->toStdString();
    EXPECT_TRUE(notice->contains("3 seconds")) << notice->toStdString();
    EXPECT_FALSE(IsPostingFree(session.MainConnection())); // Refresh ended no session

    const PostedVoucher posted =
        PostMinimalVoucher(session.MainConnection(), "waiter", kIdleBoundMs + 10000, 1);
    EXPECT_GE(sinceFrozen.elapsed(), kIdleBoundMs / 2); // it did wait for the frozen holder
    EXPECT_LT(sinceFrozen.elapsed(), kIdleBoundMs + 3000);
    EXPECT_EQ(posted.VoucherNo, 2);
    EXPECT_EQ(ScalarSql(session.MainConnection(), "SELECT count(*) FROM Master").toInt(), 2);
    EXPECT_EQ(RefreshConnection(session), std::nullopt);
    KillWorker(*frozen);
}

TEST(Refresh, AWorkstationStoppedInTheWritersQueueIsSlowNotHoldingTheBooks)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the server serves the waiters of its own lock";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& session = office.session();
    const QString queue = WriterQueueFile(session.MainConnection().databaseName());
    auto holder = StartPostingWorker(office, "holder", {.WaitMs = 5000, .Hang = true});
    WaitForWorkerLine(*holder, "locked");
    const qint64 before = TicketsTaken(queue);
    auto stopped = StartPostingWorker(office, "stopped", {.WaitMs = 30000});
    ASSERT_TRUE(WaitForTicketPast(queue, before)) << "the stopped workstation never asked";
    FreezeWorker(*stopped);
    KillWorker(*holder); // its turn comes, and it does not take it

    // Refresh's own wait ends before the writers behind pass it over.
    session.PostingLockWaitMs = kPassOverMs / 2;
    std::optional<QString> notice;
    ASSERT_NO_THROW(notice = RefreshConnection(session));
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->contains("slow to take its turn")) << notice->toStdString();
    EXPECT_FALSE(notice->contains("kept them locked")) << notice->toStdString();

    // With a longer wait Refresh passes it over; so does a posting, and the stopped
    // workstation, once going again, posts after it with the next number.
    session.PostingLockWaitMs = 3 * kPassOverMs;
    EXPECT_EQ(RefreshConnection(session), std::nullopt);
    EXPECT_EQ(PostMinimalVoucher(session.MainConnection(), "waiter", 3 * kPassOverMs, 1).VoucherNo,
              2);
    ThawWorker(*stopped);
    ASSERT_TRUE(stopped->waitForFinished(30000));
    EXPECT_EQ(stopped->exitCode(), 0) << stopped->readAllStandardError().constData();
    EXPECT_EQ(ScalarSql(session.MainConnection(), "SELECT max(Voucher_No) FROM Master").toInt(), 3);
}
