// Running statements: every value is bound, every failure becomes a DbError, and every
// statement (prepared or executed) is counted.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <vector>

using SqlParams = QVariantList;
using SqlRow = QVariantList;

// Prepares the statement, binds the values in order and runs it. The query is positioned
// before the first row. Throws DbError, also before anything runs when a text value holds a
// NUL character. Bind integers for flags, never bool (PostgreSQL
// refuses TRUE for smallint). A forward-only query must be read to its end before another
// statement runs on the same connection (on PostgreSQL the first would silently stop):
// loops that run statements read their rows first with RowsSql. The error of a failed
// statement keeps the statement until it is handled (DbError::FromFailedQuery).
//
// Statements are prepared once per connection and reused (db/StatementCache.h): a statement
// that gives no rows (a write) comes back as the connection's kept query, so read what it
// tells (numRowsAffected) before running the same text again. A query whose rows the caller
// reads is its own, prepared for this call: ScalarSql and RowsSql, which read their rows at
// once, reuse theirs. A kept statement that fails is dropped, and its error frees it.
QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params = {},
                 bool forwardOnly = true);

// The values of an IN list, appended to params, and their marks ("?, ?, ?") for the text.
template <typename Values> QString BindList(SqlParams& params, const Values& values)
{
    QString marks;
    for (const auto& value : values) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        params << QVariant::fromValue(value);
    }
    return marks;
}

// Runs a statement that takes no values and cannot be prepared on every engine (DDL,
// CREATE DATABASE, settings, BEGIN). The text must be the program's own constant. A schema
// change (CREATE, ALTER, DROP) frees the connection's prepared statements.
void ExecSql(const QSqlDatabase& db, const QString& sql);

// The first column of the first row, or an invalid QVariant when there is no row. The
// statement is the connection's kept one, finished after the read.
QVariant ScalarSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params = {});

// Steps to the query's next row: true on a row, false at the end. An error met while stepping
// throws DbError: SQLite meets an I/O error, a damaged page or a failing expression only when
// it reaches the row, and PostgreSQL sends a forward-only query's rows one at a time, so the
// rows read so far are never taken for the whole list; the error takes the query with it.
// Every loop over RunSql's rows steps with this.
bool NextRow(QSqlQuery& q);

// Reads every row first, so that the caller may run further statements while walking them.
// Throws DbError when any row cannot be read. The statement is the connection's kept one.
std::vector<SqlRow> RowsSql(const QSqlDatabase& db, const QString& sql,
                            const SqlParams& params = {});

// Rows of bound values as a table, so that many rows go in one statement
// ("INSERT INTO t (...) SELECT ... FROM " + ValuesTableSql(rows, params) + " AS r"): gives
// "(VALUES (CAST(? AS integer), ...), (...))", whose columns both engines name column1,
// column2, ... Each column is cast to the type of the first row's value (integer, bigint,
// double precision, text): PostgreSQL would read an uncast value as text. Appends the values
// to params. Throws std::invalid_argument for no rows, rows of other lengths or a value of
// another type (bind integers for flags).
QString ValuesTableSql(const std::vector<SqlRow>& rows, SqlParams& params);

// Before any statement runs, on every path: opens a lost connection again, refuses a closed
// one and a text holding a NUL character (DbError), and counts the statement.
void BeforeStatement(const QSqlDatabase& db, const SqlParams& params);

// Number of statements run in this process so far (every path).
long long StatementCount();

// A flag column (smallint) read as the program reads it: any value but 0 is set, Null is not.
bool IsSet(const QVariant& value);

// An amount column (floating-point rupees) read as the program reads it: Null is 0, the rupees
// are rounded to the paisa (Money::FromRupees). A value that is no amount (not finite, 10^13
// rupees or more) throws std::out_of_range. Amounts are bound back with Money::ToRupees.
Money AmountOf(const QVariant& value);

// A NULL value of integer type, for binding.
QVariant NullInt();
// A NULL value of text type, for binding.
QVariant NullText();
