// Transactions: commit keeps, anything else rolls back; a writer waits only as long as told.
#include "db/Transaction.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {
// The table name is joined into the statement, so only fixed names are passed in.
long long Count(const QSqlDatabase& db, const QString& table)
{
    return ScalarSql(db, "SELECT count(*) FROM " + table).toLongLong();
}
} // namespace

TEST(Transaction, CommitKeepsAndDestructionRollsBack)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // A second connection shows what other sessions see of db's uncommitted and committed work.
    const QSqlDatabase other = office.OpenConnection("other");
    {
        Transaction tx(db);
        RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {1, "kg"});
        EXPECT_EQ(Count(other, "tblunit"), 0); // not visible before commit
    }
    // Leaving the scope without Commit rolled the insert back.
    EXPECT_EQ(Count(db, "tblunit"), 0);
    {
        Transaction tx(db);
        RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {1, "kg"});
        tx.Commit();
    }
    EXPECT_EQ(Count(other, "tblunit"), 1);
}

TEST(Transaction, FirstFailedStatementEndsTheUnit)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    try {
        Transaction tx(db);
        RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {1, "kg"});
        // This insert repeats sn 1, so it fails. The exception leaves the block before Commit, and
        // unwinding destroys tx.
        RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {1, "duplicate key"});
        tx.Commit();
        FAIL() << "a duplicate key must fail";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.Number().isEmpty());
        EXPECT_TRUE(e.Text().startsWith(e.Number() + ": "));
    }
    // The first insert is gone as well, rolled back by the destroyed transaction.
    EXPECT_EQ(Count(db, "tblunit"), 0);
    // The connection is usable again afterwards.
    Transaction tx(db);
    RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {2, "ltr"});
    tx.Commit();
    EXPECT_EQ(Count(db, "tblunit"), 1);
}

TEST(Transaction, EmbeddedWriterWaitsOnlyAsLongAsTold)
{
    if (OfficeFixture::RunEngine() != "sqlite")
        GTEST_SKIP() << "the begin only waits on the embedded store";
    OfficeFixture office;
    const QSqlDatabase other = office.OpenConnection("other");
    // Holds a transaction on the main connection until the test ends.
    Transaction holder(office.Db());
    try {
        // Given a bound of 100, the second begin must fail with SQLITE_BUSY instead of waiting for
        // the holder.
        Transaction waiting(other, 100);
        FAIL() << "the second writer must not begin";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number(), "5"); // SQLITE_BUSY
    }
}
