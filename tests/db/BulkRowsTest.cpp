// Bulk reads on the engine's own link: every type the reader decodes comes back as QtSql reads
// it (Nulls, negative and the largest amounts, dates, legacy texts), inside the transaction
// that wrote it, and a failed statement or a lost link fails as any other statement does.
#include "db/BulkRows.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Transaction.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Sample {
    QVariant Number, Amount, Day, Name;
};

// Legacy texts are Windows-1252 characters kept as Unicode: letters above 0x7F and the
// characters that code page puts at 0x80-0x9F (here U+2018, U+0192, U+2026).
const Sample kSamples[] = {
    {1, 1250.75, QString::fromUtf8("2081÷04÷32"), QString::fromUtf8("g]kfn ¿Ö‘ƒ…")},
    {-7, -0.05, QString::fromUtf8("2080÷01÷01"), QString("")},
    {9007199254740993LL, 9999999999999.99, QString("2081÷13÷01"), QString("plain")},
    {QVariant(), QVariant(), QVariant(), QVariant()},
    {0, -9999999999999.99, QString::fromUtf8("0000÷00÷00"), QString::fromUtf8("\"quoted?\"")},
};

void MakeSamples(const QSqlDatabase& db)
{
    ExecSql(db, "CREATE TABLE BulkSample (Id integer, Number bigint, Amount double precision, "
                "Day varchar(10), Name varchar(50))");
    int id = 0;
    for (const Sample& s : kSamples)
        RunSql(db, "INSERT INTO BulkSample VALUES (?, ?, ?, ?, ?)",
               {++id, s.Number.isNull() ? NullInt() : s.Number,
                s.Amount.isNull() ? QVariant(QMetaType::fromType<double>()) : s.Amount,
                s.Day.isNull() ? NullText() : s.Day, s.Name.isNull() ? NullText() : s.Name});
}

} // namespace

TEST(BulkRows, DecodesEveryTypeAsTheDriverReadsIt)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Transaction t(db);
    MakeSamples(db); // inside the transaction: the reader sees what it has not committed

    // A bound value, and a "?" inside a literal that is no mark.
    BulkRows rows(db,
                  "SELECT Id, Number, Amount, Day, Name, '?' FROM BulkSample WHERE Id >= ? "
                  "ORDER BY Id",
                  {1});
    size_t at = 0;
    QString reused; // one string through every text, longer and shorter in turn
    QString kept, keptAsRead;
    while (rows.Next()) {
        ASSERT_LT(at, std::size(kSamples));
        const Sample& s = kSamples[at++];
        SCOPED_TRACE(at);
        EXPECT_EQ(rows.Int(0), qint64(at));
        EXPECT_EQ(rows.IsNull(1), s.Number.isNull());
        EXPECT_EQ(rows.Int(1), s.Number.toLongLong());
        EXPECT_EQ(rows.IsNull(2), s.Amount.isNull());
        EXPECT_EQ(rows.Amount(2), AmountOf(s.Amount));
        EXPECT_EQ(rows.Double(2), s.Amount.toDouble());
        EXPECT_EQ(rows.IsNull(3), s.Day.isNull());
        EXPECT_EQ(rows.Text(3), s.Day.toString());
        EXPECT_EQ(rows.Text(3).isNull(), s.Day.isNull());
        EXPECT_EQ(rows.Bytes(3).toByteArray(), s.Day.toString().toUtf8());
        EXPECT_EQ(rows.Text(4), s.Name.toString());
        EXPECT_EQ(rows.Text(4).isNull(), s.Name.isNull());
        EXPECT_EQ(rows.Text(5), "?");
        for (const int column : {3, 4}) {
            rows.TextInto(column, reused);
            EXPECT_EQ(reused, rows.Text(column)) << column;
            EXPECT_EQ(kept, keptAsRead); // a copy taken before stays as it was
            kept = reused;
            keptAsRead = rows.Text(column);
        }
    }
    EXPECT_EQ(at, std::size(kSamples));

    // The engines' sums come back as they summed them (a bigint sum is no float anywhere).
    BulkRows sums(db, "SELECT sum(Amount), count(*), min(Day) FROM BulkSample WHERE Id <> ?", {3});
    ASSERT_TRUE(sums.Next());
    EXPECT_EQ(sums.Amount(0), Money::FromRupeesChecked(1250.75 - 0.05 - 9999999999999.99));
    EXPECT_EQ(sums.Int(1), 4);
    EXPECT_EQ(sums.Text(2), QString::fromUtf8("0000÷00÷00"));
    EXPECT_FALSE(sums.Next());
}

TEST(BulkRows, RefusesWhatIsNoAmountAndFailsAsAnyStatement)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Transaction t(db);
    MakeSamples(db);
    RunSql(db, "UPDATE BulkSample SET Amount = ? WHERE Id = ?", {1e13, 1});
    BulkRows rows(db, "SELECT Amount FROM BulkSample WHERE Id = ?", {1});
    ASSERT_TRUE(rows.Next());
    EXPECT_THROW(rows.Amount(0), std::out_of_range);

    // The engine's own number and message, as RunSql gives them.
    try {
        BulkRows missing(db, "SELECT Nothing FROM BulkSample WHERE Id = ?", {1});
        while (missing.Next()) {
        }
        FAIL() << "a missing column read";
    } catch (const DbError& error) {
        EXPECT_EQ(error.Number(), DialectOf(db).Name() == "pg" ? "42703" : "1");
        EXPECT_TRUE(error.Description().contains("Nothing", Qt::CaseInsensitive))
            << error.Description().toStdString();
    }
}

TEST(BulkRows, ALostLinkIsToldOnceAndTheConnectionOpenedAgain)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    if (DialectOf(db).Name() != "pg")
        GTEST_SKIP() << "a file has no link to lose";
    const QVariant pid = ScalarSql(db, "SELECT pg_backend_pid()");
    ASSERT_TRUE(
        ScalarSql(office.OpenConnection("Other"), "SELECT pg_terminate_backend(?, 10000)", {pid})
            .toBool());
    EXPECT_THROW(BulkRows(db, "SELECT count(*) FROM Acc WHERE Accode > ?", {0}),
                 ConnectionLostError);
    BulkRows again(db, "SELECT count(*) FROM Acc WHERE Accode > ?", {0});
    EXPECT_TRUE(again.Next());
}
