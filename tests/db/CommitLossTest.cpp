// A posting whose link to the server is lost at its commit: the outcome is unknown, and the
// program says so, opens the connection again and can post again. A server stopped at once
// between a posting's commit and its durable confirmation loses only what nobody was told
// was saved; one stopped after the confirmation keeps the voucher. The tests run a PostgreSQL
// cluster of their own, since they stop it.
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "support/HeldPosting.h"
#include "support/MinimalPosting.h"
#include "support/OwnCluster.h"
#include "support/TestPaths.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kUnknownMessage = "The connection was lost while saving. The voucher may have been "
                                "saved: check before entering it again.";

int Count(const QSqlDatabase& db, const QString& table)
{
    return ScalarSql(db, "SELECT count(*) FROM " + table).toInt();
}

// A trigger that runs while the server commits a new Master row: `action` (PL/pgSQL) runs
// inside the COMMIT, after every statement of the posting has succeeded.
void AtCommit(const QSqlDatabase& db, const QString& action)
{
    ExecSql(db, "DROP TRIGGER IF EXISTS at_commit ON Master");
    ExecSql(db, "CREATE OR REPLACE FUNCTION at_commit() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN " +
                    action + " RETURN NULL; END $$");
    ExecSql(db, "CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON Master "
                "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION at_commit()");
}

// Books of their own on the cluster, with the starting schema.
ConnectionSettings CreateBooks(const OwnCluster& cluster, const QString& database)
{
    ConnectionSettings settings = cluster.Server();
    settings.Workstation = "ws-told";
    settings.Database = Server::For(settings, "loss/catalog")->CreateDatabase(database);
    CloseConnection("loss/catalog");
    CreateStartingSchema(OpenOfficeConnection("loss/books", settings));
    return settings;
}

// The year's voucher numbers in order, each once with its two lines and no gap from 2 up.
std::vector<int> ExpectNoGapNorDuplicate(const QSqlDatabase& db)
{
    std::vector<int> numbers;
    for (const SqlRow& r : RowsSql(db, "SELECT Voucher_No, count(*) FROM Master "
                                       "GROUP BY Voucher_No ORDER BY Voucher_No")) {
        numbers.push_back(r.at(0).toInt());
        EXPECT_EQ(r.at(0).toInt(), int(numbers.size()) + 1) << "a gap before it";
        EXPECT_EQ(r.at(1).toInt(), 2) << "voucher " << numbers.back();
    }
    return numbers;
}

} // namespace

TEST(CommitLoss, AStopBeforeTheConfirmationLosesOnlyWhatNobodyWasToldWasSaved)
{
    OwnCluster cluster;
    const ConnectionSettings books = CreateBooks(cluster, "vjheld");
    const QSqlDatabase db = QSqlDatabase::database("loss/books");
    EXPECT_EQ(PostMinimalVoucher(db, "ws-told", 5000, 1).VoucherNo, 2);

    // The next voucher is committed, its lock freed, and its confirmation under way when the
    // server stops at once.
    HeldConfirmation hold(db, "ws-held");
    PostingThread held(books, "ws-held");
    ASSERT_TRUE(hold.WaitUntilHeld());
    cluster.Crash();
    ASSERT_TRUE(held.Finish());
    EXPECT_FALSE(held.Posted());
    EXPECT_TRUE(held.Unknown());
    EXPECT_TRUE(held.Error().contains(kUnknownMessage)) << held.Error().toStdString();

    // Whether its commit reached the disk first or not, the books hold every number once from
    // the told voucher on, and the next voucher takes the next number: a lost one's again.
    cluster.Restart();
    const QSqlDatabase after = OpenOfficeConnection("loss/after", books);
    const std::vector<int> kept = ExpectNoGapNorDuplicate(after);
    ASSERT_FALSE(kept.empty());
    EXPECT_LE(kept.back(), 3);
    EXPECT_EQ(PostMinimalVoucher(after, "ws-told", 5000, 1).VoucherNo, kept.back() + 1);
    EXPECT_EQ(ExpectNoGapNorDuplicate(after).size(), kept.size() + 1);
    CloseConnection("loss/after");
    CloseConnection("loss/books");
}

TEST(CommitLoss, AVoucherConfirmedBeforeAStopIsThereAfterTheRestart)
{
    OwnCluster cluster;
    const ConnectionSettings books = CreateBooks(cluster, "vjtold");
    const QSqlDatabase db = QSqlDatabase::database("loss/books");
    const int told = PostMinimalVoucher(db, "ws-told", 5000, 1).VoucherNo;
    cluster.Crash(); // right after the workstation was told
    cluster.Restart();
    const QSqlDatabase after = OpenOfficeConnection("loss/after", books);
    EXPECT_EQ(ExpectNoGapNorDuplicate(after), std::vector<int>{told});
    CloseConnection("loss/after");
    CloseConnection("loss/books");
}

TEST(CommitLoss, ALostCommitIsReportedAsUnknownAndTheConnectionComesBack)
{
    OwnCluster cluster;
    ConnectionSettings settings = cluster.Server();
    settings.Workstation = "ws-lost";
    settings.Database = Server::For(settings, "loss/catalog")->CreateDatabase("vjloss");
    CloseConnection("loss/catalog");
    const QSqlDatabase db = OpenOfficeConnection("loss/books", settings);
    CreateStartingSchema(db);

    // The server ends the session during the commit (an administrator, a failover): the
    // connection is opened again at once, and the message is the whole story.
    AtCommit(db, "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5);");
    try {
        PostMinimalVoucher(db, "ws-lost", 5000, 1);
        ADD_FAILURE() << "the commit cannot have succeeded";
    } catch (const CommitUnknownError& e) {
        EXPECT_EQ(e.Description(), kUnknownMessage);
        EXPECT_TRUE(e.Reopened());
    }
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(Count(db, "Master"), 0); // this time the server had not committed

    // The server itself goes away during the commit: the connection cannot be opened at
    // once; the next statement after the server is back opens it.
    AtCommit(db, "PERFORM pg_sleep(5);");
    try {
        PostMinimalVoucher(db, "ws-lost", 5000, 1, 2, [&] {
            QProcess::startDetached(
                "sh", {"-c", QString("sleep 1; '%1' crash '%2'")
                                 .arg(ScriptsFolder() + "/pg-cluster", cluster.Folder())});
        });
        ADD_FAILURE() << "the commit cannot have succeeded";
    } catch (const CommitUnknownError& e) {
        EXPECT_TRUE(e.Description().startsWith(kUnknownMessage)) << e.Text().toStdString();
        EXPECT_FALSE(e.Reopened());
    }
    EXPECT_THROW(PostingLock(db, "ws-lost", 1000), DbError);
    cluster.Restart();
    EXPECT_EQ(Count(db, "Master"), 0);
    ExecSql(db, "DROP TRIGGER at_commit ON Master");
    EXPECT_EQ(PostMinimalVoucher(db, "ws-lost", 5000, 1).VoucherNo, 2);
    EXPECT_TRUE(IsPostingFree(db));
    CloseConnection("loss/books");
}
