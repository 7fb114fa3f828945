// Which dialect a connection or a server name speaks: the only place that tells the engines
// apart.
#include "db/Dialect.h"

#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

namespace {
const SqliteDialect sqliteDialect;
const PostgresDialect postgresDialect;
} // namespace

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
