// Prepared statements kept per connection: the same text is prepared once, the statements go
// with the connection and with a schema change, a failed one leaves nothing behind, and no
// kept read stays open.
#include "db/StatementCache.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kInsert = "INSERT INTO Kept (Id, Name) VALUES (?, ?)";
const QString kName = "SELECT Name FROM Kept WHERE Id = ?";
// Fails for 1 on both engines (the smallest bigint has no absolute value), works for 0.
const QString kOverflow = "SELECT abs(-9223372036854775807 - ?)";

// Statements the server keeps for the connection; none on the embedded store, where the
// connection's own count stands for them. The count's own statement is among them.
long long ServerStatements(const QSqlDatabase& db)
{
    if (OfficeFixture::RunEngine() != "pg")
        return StatementCache::Size(db);
    return ScalarSql(db, "SELECT count(*) FROM pg_prepared_statements").toLongLong();
}

class StatementCacheTest : public ::testing::Test {
protected:
    StatementCacheTest() { ExecSql(db, "CREATE TABLE Kept (Id integer, Name varchar(20))"); }

    OfficeFixture office;
    QSqlDatabase db = office.Db();
};

} // namespace

TEST_F(StatementCacheTest, TheSameTextIsPreparedOnce)
{
    ServerStatements(db); // the count's own statement
    const int kept = StatementCache::Size(db);
    const long long onServer = ServerStatements(db);
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(RunSql(db, kInsert, {id, QString("unit %1").arg(id)}).numRowsAffected(), 1);
        EXPECT_EQ(ScalarSql(db, kName, {id}).toString(), QString("unit %1").arg(id));
    }
    EXPECT_EQ(RowsSql(db, "SELECT Id FROM Kept WHERE Id > ?", {2}).size(), 3u);
    EXPECT_EQ(StatementCache::Size(db), kept + 3);
    EXPECT_EQ(ServerStatements(db), onServer + 3);

    // A query whose rows the caller reads is its own, and goes with it.
    {
        QSqlQuery q = RunSql(db, "SELECT Id FROM Kept ORDER BY Id");
        int rows = 0;
        while (NextRow(q))
            ++rows;
        EXPECT_EQ(rows, 5);
    }
    EXPECT_EQ(StatementCache::Size(db), kept + 3);
    EXPECT_EQ(ServerStatements(db), onServer + 3);
}

TEST_F(StatementCacheTest, StatementsGoWithTheConnectionAndWithASchemaChange)
{
    {
        const QSqlDatabase other = office.OpenConnection("other");
        RunSql(other, kInsert, {1, "kg"});
        EXPECT_EQ(RowsSql(other, "SELECT * FROM Kept WHERE Id = ?", {1}).front().size(), 2);
        EXPECT_EQ(StatementCache::Size(other), 2);

        // A column more: the kept statement would still give two columns (PostgreSQL refuses
        // it).
        ExecSql(other, "ALTER TABLE Kept ADD COLUMN Extra integer");
        EXPECT_EQ(StatementCache::Size(other), 0);
        EXPECT_EQ(RowsSql(other, "SELECT * FROM Kept WHERE Id = ?", {1}).front().size(), 3);
    }

    // Opened again under its name: nothing of the old connection is kept, and all works.
    const QSqlDatabase again = office.OpenConnection("other");
    EXPECT_EQ(StatementCache::Size(again), 0);
    RunSql(again, kInsert, {2, "g"});
    EXPECT_EQ(ScalarSql(again, kName, {2}).toString(), "g");
    EXPECT_EQ(StatementCache::Size(again), 2);
    CloseConnection(again.connectionName());
    EXPECT_EQ(StatementCache::Size(again), 0);
}

TEST_F(StatementCacheTest, AFailedStatementInATransactionLeavesNothingBehind)
{
    const QString rows = "SELECT count(*) FROM Kept";
    RunSql(db, kInsert, {1, "kg"});
    EXPECT_EQ(ScalarSql(db, kOverflow, {0}).toLongLong(), 9223372036854775807LL);
    EXPECT_EQ(ScalarSql(db, rows).toInt(), 1);
    const long long onServer = ServerStatements(db);
    try {
        Transaction tx(db);
        RunSql(db, kInsert, {2, "g"});
        ScalarSql(db, kOverflow, {1});
        ADD_FAILURE() << "the statement overflows";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.Number().isEmpty());
    }
    // The failed statement is freed after the rollback (on PostgreSQL, freeing it inside the
    // failed transaction would have been refused, and it would stay for the session).
    EXPECT_EQ(ServerStatements(db), onServer - 1);
    EXPECT_EQ(ScalarSql(db, rows).toInt(), 1);

    // The next use prepares it again; the kept insert works on.
    EXPECT_EQ(ScalarSql(db, kOverflow, {0}).toLongLong(), 9223372036854775807LL);
    RunSql(db, kInsert, {3, "l"});
    EXPECT_EQ(ServerStatements(db), onServer);
    EXPECT_EQ(ScalarSql(db, rows).toInt(), 2);
}

TEST_F(StatementCacheTest, AKeptReadIsFinishedAfterUse)
{
    for (int id = 1; id <= 3; ++id)
        RunSql(db, kInsert, {id, "kg"});
    // Only the first of three rows is read; an open read would keep the table locked (SQLite
    // refuses to drop it while a statement reads it).
    EXPECT_EQ(ScalarSql(db, "SELECT Id FROM Kept ORDER BY Id").toInt(), 1);
    EXPECT_EQ(RowsSql(db, "SELECT Id FROM Kept WHERE Id < ?", {3}).size(), 2u);
    const QSqlDatabase other = office.OpenConnection("other");
    if (office.engine() == "pg") // a read left running holds its table: fail, do not hang
        ScalarSql(other, "SELECT set_config('lock_timeout', '5000', false)");
    ExecSql(other, "DROP TABLE Kept");
    ExecSql(db, "CREATE TABLE Kept2 (Id integer)");
    ExecSql(db, "DROP TABLE Kept2");
}

TEST(Sql, ManyRowsGoInOneStatementThroughATableOfValues)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ExecSql(db, "CREATE TABLE Lines (No integer, Big bigint, Amount double precision, "
                "Note varchar(20))");
    SqlParams params{10};
    const QString values = ValuesTableSql({{1, 5000000000LL, 100.25, QString("first")},
                                           {2, NullInt(), 0.5, NullText()},
                                           {3, 7LL, -3.0, QString("third")}},
                                          params);
    const long long before = StatementCount();
    RunSql(db,
           "INSERT INTO Lines (No, Big, Amount, Note) SELECT v.column1 + ?, v.column2, "
           "v.column3, v.column4 FROM " +
               values + " AS v",
           params);
    EXPECT_EQ(StatementCount() - before, 1);
    const auto rows = RowsSql(db, "SELECT No, Big, Amount, Note FROM Lines ORDER BY No");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at(0).toInt(), 11);
    EXPECT_EQ(rows[0].at(1).toLongLong(), 5000000000LL);
    EXPECT_EQ(rows[0].at(2).toDouble(), 100.25);
    EXPECT_EQ(rows[0].at(3).toString(), "first");
    EXPECT_EQ(rows[1].at(0).toInt(), 12);
    EXPECT_TRUE(rows[1].at(1).isNull());
    EXPECT_TRUE(rows[1].at(3).isNull());
    EXPECT_EQ(rows[2].at(2).toDouble(), -3.0);

    SqlParams unused;
    EXPECT_THROW(ValuesTableSql({}, unused), std::invalid_argument);
    EXPECT_THROW(ValuesTableSql({{1, 2}, {3}}, unused), std::invalid_argument);
    EXPECT_THROW(ValuesTableSql({{true}}, unused), std::invalid_argument);
}
