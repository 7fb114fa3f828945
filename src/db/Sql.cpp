// Running statements.
#include "db/Sql.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <QSqlError>
#include <QSqlRecord>

#include <atomic>

namespace {
std::atomic<long long> statementCounter{0};

void CheckOpen(const QSqlDatabase& db)
{
    ReopenIfLost(db);
    if (!db.isValid() || !db.isOpen())
        throw DbError("0", "The database connection is not open");
}

// A failed statement's error. It keeps the failed query until the error is destroyed, that
// is after the transaction that the error unwinds has rolled back (PostgreSQL frees the
// statement only then). A lost link is opened again before the error is thrown, so that the
// user's next step finds the connection working.
[[noreturn]] void ThrowFailure(const QSqlDatabase& db, QSqlQuery&& failed, const QString& sql)
{
    const QSqlError error = failed.lastError();
    DbError failure = DbError::FromFailedQuery(std::move(failed), sql);
    if (!DialectOf(db).IsConnectionLost(db, failure))
        throw failure;
    throw ConnectionLostError(DbError::FromSql(error), ReopenConnection(db));
}

// A NUL character cannot travel in a bound text: SQLite keeps the text up to it, PostgreSQL
// refuses the statement. It can only come from pasted or imported text.
void CheckBindable(const SqlParams& params)
{
    for (const QVariant& v : params)
        if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
            throw DbError("0", "The text holds a NUL character (code 0), which cannot be kept. "
                               "Remove it and try again.");
}
} // namespace

QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params,
                 bool forwardOnly)
{
    CheckOpen(db);
    CheckBindable(params);
    ++statementCounter;
    QSqlQuery q(db);
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        ThrowFailure(db, std::move(q), sql);
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        ThrowFailure(db, std::move(q), sql);
    return q;
}

void ExecSql(const QSqlDatabase& db, const QString& sql)
{
    CheckOpen(db);
    ++statementCounter;
    QSqlQuery q(db);
    if (!q.exec(sql))
        ThrowFailure(db, std::move(q), sql);
}

QVariant ScalarSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery q = RunSql(db, sql, params);
    if (!NextRow(q))
        return {};
    return q.value(0);
}

bool NextRow(QSqlQuery& q)
{
    if (q.next())
        return true;
    // The drivers tell the end of the rows from a failed step only by the error they set.
    if (q.lastError().isValid()) {
        const QString sql = q.lastQuery();
        throw DbError::FromFailedQuery(std::move(q), sql);
    }
    return false;
}

std::vector<SqlRow> RowsSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery q = RunSql(db, sql, params);
    std::vector<SqlRow> rows;
    const int columns = q.record().count();
    while (NextRow(q)) {
        SqlRow row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(q.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

long long StatementCount()
{
    return statementCounter.load();
}

bool IsSet(const QVariant& value)
{
    return value.isValid() && !value.isNull() && value.toLongLong() != 0;
}

Money AmountOf(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? Money::FromRupeesChecked(value.toDouble())
                                              : Money();
}

QVariant NullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

QVariant NullText()
{
    return QVariant(QMetaType::fromType<QString>());
}
