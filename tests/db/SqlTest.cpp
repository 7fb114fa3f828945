// Running statements: a list is read whole or fails, never cut short at a row that cannot be
// read; a text holding a NUL character never reaches the engine; a failed statement is shown by
// the engine's number and message, and logged with its text.
#include "db/Sql.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "support/LogCapture.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Eight rows, the given one failing when it is computed (abs of the smallest bigint overflows
// on both engines). SQLite reports the error only when it steps to that row; PostgreSQL runs
// an executed prepared statement to its end before it sends a row, so there the error comes
// with the statement.
const QString kRowsFailingAt =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8) "
    "SELECT i, abs(-9223372036854775807 - CASE WHEN i = ? THEN 1 ELSE 0 END) FROM n";

} // namespace

TEST(Sql, AListIsWholeOrAnError)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(RowsSql(db, kRowsFailingAt, {9}).size(), 8u);

    for (int failing : {1, 5, 8}) {
        SCOPED_TRACE(failing);
        EXPECT_THROW(RowsSql(db, kRowsFailingAt, {failing}), DbError);

        // A loop that steps by hand reads at most the rows before the failing one, then fails.
        int read = 0;
        try {
            QSqlQuery q = RunSql(db, kRowsFailingAt, {failing});
            while (NextRow(q))
                ++read;
            ADD_FAILURE() << "the loop ended without the error";
        } catch (const DbError& e) {
            EXPECT_FALSE(e.Number().isEmpty());
        }
        EXPECT_LT(read, failing);
    }
    // The connection goes on working.
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 0);
}

TEST(Sql, TextHoldingANulCharacterIsRefusedBeforeItIsBound)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    const QString nul = QString("kg") + QChar(0) + "s";
    const long long before = StatementCount();
    for (const QString& sql : {QString("INSERT INTO tblunit (sn, Name) VALUES (1, ?)"),
                               QString("SELECT sn FROM tblunit WHERE Name = ?")}) {
        try {
            RunSql(db, sql, {nul});
            ADD_FAILURE() << sql.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Description().contains("NUL character")) << e.Text().toStdString();
        }
    }
    EXPECT_EQ(StatementCount(), before); // nothing ran
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM tblunit").toInt(), 0);
}

TEST(Sql, AFailedStatementShowsTheEnginesNumberAndMessageAndLogsTheStatement)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (?, ?)", {1, "kg"});
    // Statements as long as a posting's: many rows of bound values, or many columns.
    SqlParams duplicates;
    const QString values =
        ValuesTableSql(std::vector<SqlRow>(100, SqlRow{1, QString("kg")}), duplicates);
    QStringList columns;
    for (int i = 0; i < 100; ++i)
        columns << QString("sn AS column_%1").arg(i);
    const bool pg = office.engine() == "pg";
    const struct {
        QString sql;
        SqlParams params;
        QString number;
        QString said;
    } cases[] = {
        {"INSERT INTO tblunit (sn, Name) SELECT column1, column2 FROM " + values + " AS v",
         duplicates, pg ? "23505" : "1555",
         pg ? "duplicate key value violates unique constraint" : "UNIQUE constraint failed"},
        // PostgreSQL quotes the statement around the error's position.
        {"SELECT " + columns.join(", ") + ", Nmae FROM tblunit",
         {},
         pg ? "42703" : "1",
         pg ? "column \"nmae\" does not exist" : "no such column: Nmae"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        RecordingPrompt prompt;
        LogCapture log;
        try {
            RunSql(db, c.sql, c.params);
            ADD_FAILURE() << "the statement ran";
        } catch (const std::exception& e) {
            ShowError(e);
        }
        ASSERT_EQ(prompt.Shown.size(), 1);
        const QString shown = prompt.Shown.front();
        EXPECT_TRUE(shown.startsWith(c.number + ": " + c.said)) << shown.toStdString();
        EXPECT_FALSE(shown.contains("column_")) << shown.toStdString();
        EXPECT_FALSE(shown.contains("SELECT")) << shown.toStdString();
        EXPECT_LT(shown.size(), 200) << shown.toStdString();
        ASSERT_FALSE(LogCapture::Logged().isEmpty());
        EXPECT_TRUE(LogCapture::Logged().last().contains(c.sql));
        EXPECT_TRUE(LogCapture::Logged().last().contains(c.said));
    }
}
