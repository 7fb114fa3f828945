// Refresh while another workstation holds the posting lock: it names the holder and ends no
// session; a holder that freezes is ended by the server after the idle bound, after which
// another workstation posts and nothing of the frozen voucher is written. On the embedded
// store Refresh gives up after its wait, shorter than the writers' pass-over, with a notice instead
// of the busy error, tells a workstation slow to take its turn among the writers (or stopped
// while drawing it, the others saving without the queue meanwhile) from one that holds the books
// locked, and gives no notice for workstations that merely save.
#include "app/PanelLoad.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/WriterQueue.h"
#include "support/MinimalPosting.h"
#include "support/OfficeFixture.h"
#include "support/PostingWorkers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kIdleBoundMs = 3000;

// A workstation stopped while it drew its ticket: the lock of the queue's header (the next
// ticket and the front of the line, at the start of its file) that it never gives back. It is
// another opening of the file, which the queue's locks keep apart as another process's.
class StoppedHeaderHolder {
public:
    explicit StoppedHeaderHolder(const QString& queueFile)
        : fd_(::open(QFile::encodeName(queueFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        struct flock header {};
        header.l_type = F_WRLCK;
        header.l_whence = SEEK_SET;
        header.l_len = 2 * sizeof(qint64);
        held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &header) == 0;
    }
    ~StoppedHeaderHolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StoppedHeaderHolder(const StoppedHeaderHolder&) = delete;
    StoppedHeaderHolder& operator=(const StoppedHeaderHolder&) = delete;

    bool IsHeld() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};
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

    // Refresh's own wait ends before the writers behind pass it over, whatever the posting wait.
    session.PostingLockWaitMs = 10000;
    QElapsedTimer refreshing;
    refreshing.start();
    std::optional<QString> notice;
    ASSERT_NO_THROW(notice = RefreshConnection(session));
    EXPECT_LT(refreshing.elapsed(), kPassOverMs + 500);
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->contains("slow to take its turn")) << notice->toStdString();
    EXPECT_FALSE(notice->contains("kept them locked")) << notice->toStdString();

    // A posting passes it over, and so Refresh then clears; the stopped workstation, once going
    // again, posts after it with the next number.
    EXPECT_EQ(PostMinimalVoucher(session.MainConnection(), "waiter", 3 * kPassOverMs, 1).VoucherNo,
              2);
    EXPECT_EQ(RefreshConnection(session), std::nullopt);
    ThawWorker(*stopped);
    ASSERT_TRUE(stopped->waitForFinished(30000));
    EXPECT_EQ(stopped->exitCode(), 0) << stopped->readAllStandardError().constData();
    EXPECT_EQ(ScalarSql(session.MainConnection(), "SELECT max(Voucher_No) FROM Master").toInt(), 3);
}

TEST(Refresh, AWorkstationStoppedHoldingTheQueuesHeaderIsSlowWhileTheOthersSave)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the server serves the waiters of its own lock";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& session = office.session();
    const StoppedHeaderHolder stopped(WriterQueueFile(session.MainConnection().databaseName()));
    ASSERT_TRUE(stopped.IsHeld());
    // The others go on without the queue: one of them is saving as Refresh looks.
    const QSqlDatabase saver = office.OpenConnection("saver");
    ExecSql(saver, "BEGIN IMMEDIATE");

    session.PostingLockWaitMs = 10000;
    QElapsedTimer refreshing;
    refreshing.start();
    std::optional<QString> notice;
    ASSERT_NO_THROW(notice = RefreshConnection(session));
    const qint64 answeredMs = refreshing.elapsed();
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->contains("slow to take its turn")) << notice->toStdString();
    EXPECT_FALSE(notice->contains("kept them locked")) << notice->toStdString();
    // Its wait, three quarters of the pass-over, with a margin for a busy machine.
    EXPECT_LT(answeredMs, kPassOverMs * 3 / 4 + 150) << "Refresh answers within its wait";
    ExecSql(saver, "ROLLBACK");
}

TEST(Refresh, OnTheEmbeddedStoreAWorkstationMerelySavingIsNoNotice)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the server names the holder and frees a stopped one's lock";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& session = office.session();
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int worker = 0; worker < 3; ++worker)
        savers.push_back(StartPostingWorker(office, QString("saver%1").arg(worker),
                                            {.WaitMs = 30000, .Count = 100000}));
    // Once they save, Refresh finds the books taken again right after it had them.
    const auto rows = [&] {
        return ScalarSql(session.MainConnection(), "SELECT count(*) FROM Master").toInt();
    };
    const int before = rows();
    QElapsedTimer started;
    started.start();
    while (rows() < before + 20 && started.elapsed() < 20000)
        QThread::msleep(10);
    ASSERT_GE(rows(), before + 20) << "the workstations never saved";
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::optional<QString> notice;
        ASSERT_NO_THROW(notice = RefreshConnection(session));
        EXPECT_FALSE(notice && notice->contains("server")) << notice->toStdString();
    }
    for (auto& saver : savers)
        KillWorker(*saver);
}
