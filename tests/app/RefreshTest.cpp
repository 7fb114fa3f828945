// Refresh while another workstation holds the posting lock: it names the holder and ends no
// session; a holder that freezes is ended by the server after the idle bound, after which
// another workstation posts and nothing of the frozen voucher is written. On the embedded
// store Refresh gives up after its wait with a notice instead of the busy error.
#include "app/PanelLoad.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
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
