// Catalogue probes on both engines: names are found in any ASCII letter case.
#include "db/Probes.h"
#include "db/Connections.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "text/TextMatch.h"

#include <gtest/gtest.h>

// A name is found whatever its ASCII letter case, but only as a whole name: "Mast" is a prefix of
// "Master" and still gives false.
TEST(Probes, FindTablesAndColumnsInAnyLetterCase)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // "Default" is a word QuoteName puts in quotes, so this also shows the probe copes with a
    // reserved table name.
    for (const char* t : {"Master", "master", "MASTER", "Default", "default", "YearSetting"})
        EXPECT_TRUE(IsTableExist(db, t)) << t;
    EXPECT_FALSE(IsTableExist(db, "NoSuchTable"));
    EXPECT_FALSE(IsTableExist(db, "Mast"));

    EXPECT_TRUE(IsColumnExist(db, "Master", "Index_Rec"));
    EXPECT_TRUE(IsColumnExist(db, "master", "INDEX_REC"));
    // "using" is reserved as well; the column is still found from the lower-case spelling.
    EXPECT_TRUE(IsColumnExist(db, "YearSetting", "using"));
    EXPECT_TRUE(IsColumnExist(db, "Master", "ACode"));
    EXPECT_FALSE(IsColumnExist(db, "Master", "NoSuchColumn"));
    // A table that does not exist gives false for any column rather than an error.
    EXPECT_FALSE(IsColumnExist(db, "NoSuchTable", "Code"));
}

TEST(Probes, ViewsAndRoutines)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ExecSql(db, "CREATE VIEW Profit_View AS SELECT Code, Debit FROM Master");
    // A TEMP view is kept apart from the permanent ones, so this checks that the view probe sees
    // both kinds.
    ExecSql(db, "CREATE TEMP VIEW Session_View AS SELECT Code FROM Master");
    EXPECT_TRUE(IsViewExist(db, "profit_view"));
    EXPECT_TRUE(IsViewExist(db, "Session_View"));
    // A view also counts as a table for IsTableExist, while IsViewExist rejects the plain table
    // Master.
    EXPECT_TRUE(IsTableExist(db, "Profit_View"));
    EXPECT_FALSE(IsViewExist(db, "Master"));

    // SQLite has no stored routines, so the probe gives false for every name there.
    if (office.engine() == "sqlite") {
        EXPECT_FALSE(IsRoutineExist(db, "anything"));
    } else {
        // PostgreSQL folds the unquoted name to lower case, so finding it as "VJ_ANSWER" shows the
        // routine probe ignores case too.
        ExecSql(db, "CREATE FUNCTION Vj_Answer() RETURNS integer AS 'SELECT 42' LANGUAGE sql");
        EXPECT_TRUE(IsRoutineExist(db, "VJ_ANSWER"));
        EXPECT_FALSE(IsRoutineExist(db, "vj_question"));
    }
}

TEST(Probes, ConnectIfDatabaseExists)
{
    OfficeFixture office;
    Session& s = office.session();
    const QString stored = s.SqlDatabase;

    // Connecting succeeds with an upper-case spelling, yet SqlDatabase keeps the stored spelling.
    EXPECT_TRUE(ConnectIfDatabaseExists(s, stored.toUpper()));
    EXPECT_EQ(s.SqlDatabase, stored);
    EXPECT_TRUE(IsTableExist(s.MainConnection(), "Master"));

    // After a failed attempt the two engines differ: PostgreSQL stays on its "postgres" database,
    // while SQLite has the connection closed; SqlDatabase is left unchanged in both cases.
    EXPECT_FALSE(ConnectIfDatabaseExists(s, "NoSuchBooks"));
    if (office.engine() == "pg") {
        // Left on the server's catalogue, where the caller may create the database.
        ASSERT_TRUE(s.MainConnection().isOpen());
        EXPECT_EQ(s.MainConnection().databaseName(), "postgres");
    } else {
        EXPECT_FALSE(s.MainConnection().isOpen());
    }
    EXPECT_EQ(s.SqlDatabase, stored);
    // Reopens the main connection on the stored database, since the failed attempt closed it or
    // moved it.
    s.OpenMainConnection();
}

TEST(TextConditions, BeginsWithMatchesAlikeOnEveryEngine)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // Two names differ only in ASCII case; "g%b", "gXb" and "g_b" check that typed wildcards match
    // only themselves; the last two differ only in the case of a non-ASCII letter.
    const QStringList names = {"gub vftf",
                               "Gub vftf",
                               "g%b",
                               "gXb",
                               "g_b",
                               QString::fromUtf8("g\u00e9b"),
                               QString::fromUtf8("G\u00c9B")};
    int code = 1;
    for (const QString& n : names)
        RunSql(db, "INSERT INTO Acc (Accode, Name) VALUES (?, ?)", {code++, n});
    // Binds the condition's single value and lists the names found in Accode order, which is
    // insertion order.
    const auto matches = [&](const QString& prefix, bool ignoreCase) {
        const SqlCondition c = BeginsWith("Name", ColumnWidth("Acc", "Name"), prefix, ignoreCase);
        QStringList found;
        for (const SqlRow& r :
             RowsSql(db, "SELECT Name FROM Acc WHERE " + c.Sql + " ORDER BY Accode", {c.Value}))
            found << r.at(0).toString();
        return found;
    };
    EXPECT_EQ(matches("gub", false), QStringList{"gub vftf"});
    EXPECT_EQ(matches("GUB", true), (QStringList{"gub vftf", "Gub vftf"}));
    // "gXb" and "g_b" are not found, so the typed "%" is a literal; likewise "g_" finds neither
    // "gXb" nor "g%b".
    EXPECT_EQ(matches("g%", false), QStringList{"g%b"});
    EXPECT_EQ(matches("g_", false), QStringList{"g_b"});
    // Only ASCII letters fold: é and É stay different letters.
    EXPECT_EQ(matches(QString::fromUtf8("G\u00e9"), true),
              QStringList{QString::fromUtf8("g\u00e9b")});
    // An empty prefix puts no limit on the start, so every inserted name is found.
    EXPECT_EQ(matches("", false).size(), names.size());
}

TEST(TextConditions, ATextLongerThanItsFieldMatchesNothingWithoutReachingTheEngine)
{
    // SQLite refuses a LIKE pattern past 50,000 bytes ("pattern too complex").
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // The column width from the schema is the limit BeginsWith and Contains compare the text's
    // length against.
    const int width = ColumnWidth("Acc", "Name");
    const QString full(width, 'g');
    RunSql(db, "INSERT INTO Acc (Accode, Name) VALUES (1, ?)", {full});
    const struct {
        QString Text;
        long long Found;
    } cases[] = {{full, 1}, {full + 'g', 0}, {QString(100000, 'g'), 0}, {QString(100000, '%'), 0}};
    for (const auto& c : cases) {
        // Failures are labelled by the text's length, since the texts themselves are too long to
        // print usefully.
        SCOPED_TRACE(c.Text.size());
        for (const SqlCondition& condition :
             {BeginsWith("Name", width, c.Text), BeginsWith("Name", width, c.Text, true),
              Contains("Name", width, c.Text)})
            EXPECT_EQ(
                ScalarSql(db, "SELECT count(*) FROM Acc WHERE " + condition.Sql, {condition.Value})
                    .toLongLong(),
                c.Found);
    }
}
