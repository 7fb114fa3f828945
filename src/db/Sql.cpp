// Running statements.
#include "db/Sql.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/StatementCache.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<long long> statementCounter{0};

// A failed statement's error. It keeps the failed query until the error is destroyed, that
// is after the transaction that the error unwinds has rolled back (PostgreSQL frees the
// statement only then). A lost link is opened again before the error is thrown, so that the
// user's next step finds the connection working.
[[noreturn]] void ThrowFailure(const QSqlDatabase& db, std::shared_ptr<const QSqlQuery> failed,
                               const QString& sql)
{
    const QSqlError error = failed->lastError();
    DbError failure = DbError::FromFailedQuery(std::move(failed), sql);
    if (!DialectOf(db).IsConnectionLost(db, failure))
        throw failure;
    throw ConnectionLostError(DbError::FromSql(error), ReopenConnection(db));
}

[[noreturn]] void ThrowFailure(const QSqlDatabase& db, QSqlQuery&& failed, const QString& sql)
{
    ThrowFailure(db, std::make_shared<const QSqlQuery>(std::move(failed)), sql);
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

// Statements that change the schema: the connection's prepared statements may read what
// changed (PostgreSQL refuses a prepared statement whose result columns changed).
bool ChangesSchema(const QString& sql)
{
    const QString word = sql.trimmed().section(' ', 0, 0).toUpper();
    return word == "CREATE" || word == "ALTER" || word == "DROP";
}

QSqlQuery Prepare(const QSqlDatabase& db, const QString& sql, bool forwardOnly)
{
    QSqlQuery q(db);
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        ThrowFailure(db, std::move(q), sql);
    return q;
}

void Bind(QSqlQuery& q, const SqlParams& params)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
}

// A kept statement that failed leaves the connection's statements; its error keeps it until
// the transaction has rolled back, as it does a statement of its own.
[[noreturn]] void ThrowKeptFailure(const QSqlDatabase& db, const QString& sql)
{
    ThrowFailure(db, StatementCache::Forget(db, sql), sql);
}

// A copy of a kept statement shares it (which is why Qt 6 deprecates copying a query): the
// caller gets the statement that ran, to read what it tells (numRowsAffected).
QSqlQuery Shared(const QSqlQuery& kept)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QSqlQuery(kept);
    QT_WARNING_POP
}

QSqlQuery& ExecuteKept(const QSqlDatabase& db, QSqlQuery& kept, const QString& sql,
                       const SqlParams& params)
{
    Bind(kept, params);
    if (!kept.exec())
        ThrowKeptFailure(db, sql);
    return kept;
}

// Runs the connection's prepared statement of this text, preparing and keeping it first when
// there is none. The caller reads it at once and finishes it, so that no kept statement stays
// open (an open SQLite read holds its snapshot and blocks schema changes).
QSqlQuery& RunKept(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    BeforeStatement(db, params);
    QSqlQuery* kept = StatementCache::Find(db, sql);
    if (!kept)
        kept = StatementCache::Keep(db, sql, Prepare(db, sql, true));
    return ExecuteKept(db, *kept, sql, params);
}

// Ends the reading of a kept query. A forward-only PostgreSQL query runs on (holding its
// locks) until the rest of its rows are read or discarded, which nextResult does; an SQLite
// read holds its snapshot until the statement is reset, which finish does.
void FinishKept(QSqlQuery& kept)
{
    kept.nextResult();
    kept.finish();
}

bool NextKeptRow(const QSqlDatabase& db, QSqlQuery& kept, const QString& sql)
{
    if (kept.next())
        return true;
    if (kept.lastError().isValid())
        ThrowKeptFailure(db, sql);
    return false;
}

QString CastType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return "integer";
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return "bigint";
    case QMetaType::Double:
    case QMetaType::Float:
        return "double precision";
    case QMetaType::QString:
        return "text";
    default:
        throw std::invalid_argument("a value of this type cannot go into a table of values "
                                    "(bind integers for flags)");
    }
}
} // namespace

QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params,
                 bool forwardOnly)
{
    BeforeStatement(db, params);
    if (QSqlQuery* kept = forwardOnly ? StatementCache::Find(db, sql) : nullptr;
        kept && !kept->isSelect())
        return Shared(ExecuteKept(db, *kept, sql, params));
    QSqlQuery q = Prepare(db, sql, forwardOnly);
    Bind(q, params);
    if (!q.exec())
        ThrowFailure(db, std::move(q), sql);
    // A statement that gives no rows is kept for the next time; one whose rows go to the
    // caller stays the caller's: nobody could tell when the caller is done with it.
    if (forwardOnly && !q.isSelect() && !StatementCache::Find(db, sql))
        return Shared(*StatementCache::Keep(db, sql, std::move(q)));
    return q;
}

void ExecSql(const QSqlDatabase& db, const QString& sql)
{
    BeforeStatement(db, {});
    QSqlQuery q(db);
    if (!q.exec(sql))
        ThrowFailure(db, std::move(q), sql);
    if (ChangesSchema(sql))
        StatementCache::Clear(db.connectionName());
}

QVariant ScalarSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery& q = RunKept(db, sql, params);
    QVariant value;
    if (NextKeptRow(db, q, sql))
        value = q.value(0);
    FinishKept(q);
    return value;
}

bool NextRow(QSqlQuery& q)
{
    if (q.next())
        return true;
    // The drivers tell the end of the rows from a failed step only by the error they set.
    if (q.lastError().isValid()) {
        const QString sql = q.lastQuery();
        // A link lost while the rows come is a lost link like any other.
        const QSqlDatabase db = ConnectionOfDriver(q.driver());
        if (db.isValid())
            ThrowFailure(db, std::move(q), sql);
        throw DbError::FromFailedQuery(std::move(q), sql);
    }
    return false;
}

std::vector<SqlRow> RowsSql(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    QSqlQuery& q = RunKept(db, sql, params);
    std::vector<SqlRow> rows;
    const int columns = q.record().count();
    while (NextKeptRow(db, q, sql)) {
        SqlRow row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(q.value(i));
        rows.push_back(std::move(row));
    }
    FinishKept(q);
    return rows;
}

QString ValuesTableSql(const std::vector<SqlRow>& rows, SqlParams& params)
{
    if (rows.empty() || rows.front().isEmpty())
        throw std::invalid_argument("a table of values needs a row and a column");
    QStringList columns;
    for (const QVariant& v : rows.front())
        columns << "CAST(? AS " + CastType(v) + ')';
    const QString row = '(' + columns.join(", ") + ')';
    QStringList all;
    for (const SqlRow& r : rows) {
        if (r.size() != rows.front().size())
            throw std::invalid_argument("every row of a table of values has the same columns");
        params << r;
        all << row;
    }
    return "(VALUES " + all.join(", ") + ')';
}

void BeforeStatement(const QSqlDatabase& db, const SqlParams& params)
{
    EnsureOpen(db);
    CheckBindable(params);
    ++statementCounter;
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
