// Which dialect a connection or a server name speaks: the only place that tells the engines
// apart.
#include "db/Dialect.h"

#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

namespace {
const SqliteDialect sqliteDialect;
const PostgresDialect postgresDialect;
} // namespace

CommitReply DriverCommit(const QSqlDatabase& db)
{
    QSqlDatabase handle = db;
    if (handle.commit())
        return {true, std::nullopt};
    return {false, handle.lastError()};
}

const Dialect& DialectOf(const QSqlDatabase& db)
{
    if (db.driverName() == "QPSQL")
        return postgresDialect;
    return sqliteDialect;
}

const Dialect& DialectOfServer(const QString& server)
{
    const QString s = server.trimmed();
    if (s.isEmpty() || s == ".")
        return sqliteDialect;
    return postgresDialect;
}
