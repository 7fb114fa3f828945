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

// A failed statement's error; a lost link is opened again before the error is thrown, so
// that the user's next step finds the connection working. The failed query is gone by now.
[[noreturn]] void ThrowFailure(const QSqlDatabase& db, const QSqlError& error, const QString& sql)
{
    const DbError failure = DbError::FromSql(error, sql);
    if (!DialectOf(db).IsConnectionLost(db, failure))
        throw failure;
    throw ConnectionLostError(DbError::FromSql(error), ReopenConnection(db));
}
} // namespace

QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params,
                 bool forwardOnly)
{
    CheckOpen(db);
    ++statementCounter;
    QSqlError error;
    {
        QSqlQuery q(db);
        q.setForwardOnly(forwardOnly);
        if (q.prepare(sql)) {
            for (const QVariant& v : params)
                q.addBindValue(v);
            if (q.exec())
                return q;
        }
        error = q.lastError();
    }
    ThrowFailure(db, error, sql);
}

void ExecSql(const QSqlDatabase& db, const QString& sql)
{
    CheckOpen(db);
    ++statementCounter;
    QSqlError error;
    {
        QSqlQuery q(db);
        if (q.exec(sql))
            return;
        error = q.lastError();
    }
    ThrowFailure(db, error, sql);
}

QVariant ScalarSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery q = RunSql(db, sql, params);
    if (!q.next())
        return {};
    return q.value(0);
}

std::vector<SqlRow> RowsSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery q = RunSql(db, sql, params);
    std::vector<SqlRow> rows;
    const int columns = q.record().count();
    while (q.next()) {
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
