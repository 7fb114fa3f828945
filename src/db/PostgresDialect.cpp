// A PostgreSQL server's dialect.
#include "db/PostgresDialect.h"

#include "db/AdvisoryLock.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/PostgresServer.h"
#include "db/Sql.h"

namespace {

// Schemas the probes look in: the books' schema and this connection's own temporary schema
// (views made per connection live there).
const char* const kSchemas =
    "table_schema IN (current_schema(), "
    "coalesce((SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()), ''))";

// The SQLSTATE of a lock wait that ran out (lock_not_available).
const QString kLockNotAvailable = QStringLiteral("55P03");

bool HasRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    return RunSql(db, sql, params).next();
}

} // namespace

QSqlDatabase PostgresDialect::OpenOffice(const QString& connectionName,
                                         const ConnectionSettings& settings) const
{
    return OpenServerDatabase(connectionName, settings, settings.Database);
}

QSqlDatabase PostgresDialect::OpenServerDatabase(const QString& connectionName,
                                                 const ConnectionSettings& settings,
                                                 const QString& database) const
{
    QSqlDatabase db = AddConnection("QPSQL", connectionName);
    QString host = settings.Server.trimmed();
    int port = -1;
    if (!host.startsWith('/')) {
        const int colon = host.lastIndexOf(':');
        if (colon > 0) {
            bool ok = false;
            const int p = host.mid(colon + 1).toInt(&ok);
            if (ok) {
                port = p;
                host = host.left(colon);
            }
        }
    }
    db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    db.setUserName(settings.Login);
    db.setPassword(settings.Password);
    db.setDatabaseName(database);
    db.setConnectOptions("connect_timeout=10");
    OpenAddedConnection(db);
    return db;
}

std::unique_ptr<Server> PostgresDialect::MakeServer(const ConnectionSettings& settings,
                                                    const QString& catalogConnection) const
{
    return std::make_unique<PostgresServer>(settings, catalogConnection);
}

void PostgresDialect::BeginWrite(const QSqlDatabase& db, int) const
{
    ExecSql(db, BeginWriteSql()); // BEGIN waits for nothing; the locks bound their own waits
}

void PostgresDialect::TakeTransactionLock(const QSqlDatabase& db, int key, int waitMs) const
{
    if (waitMs == 0) {
        if (!ScalarSql(db, "SELECT pg_try_advisory_xact_lock(?, ?)", {kAdvisoryLockSpace, key})
                 .toBool())
            throw DbError(kLockNotAvailable, "The lock is held by another workstation");
        return;
    }
    if (waitMs > 0)
        RunSql(db, "SELECT set_config('lock_timeout', ?, true)", {QString::number(waitMs)});
    RunSql(db, "SELECT pg_advisory_xact_lock(?, ?)", {kAdvisoryLockSpace, key});
}

bool PostgresDialect::IsLockFree(const QSqlDatabase& db, int key) const
{
    // objsubid 2 marks the two-key form of an advisory lock.
    const QVariant holders =
        ScalarSql(db,
                  "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                  "AND database = (SELECT oid FROM pg_database WHERE datname = "
                  "current_database()) AND classid = CAST(? AS oid) "
                  "AND objid = CAST(? AS oid) AND objsubid = 2",
                  {kAdvisoryLockSpace, key});
    return holders.toLongLong() == 0;
}

bool PostgresDialect::IsBusyError(const DbError& error) const
{
    return error.Number() == kLockNotAvailable;
}

bool PostgresDialect::HasTable(const QSqlDatabase& db, const QString& table) const
{
    return HasRow(db,
                  QString("SELECT table_name FROM information_schema.tables WHERE ") + kSchemas +
                      " AND lower(table_name) = lower(?)",
                  {table});
}

bool PostgresDialect::HasColumn(const QSqlDatabase& db, const QString& table,
                                const QString& column) const
{
    return HasRow(db,
                  QString("SELECT column_name FROM information_schema.columns WHERE ") + kSchemas +
                      " AND lower(table_name) = lower(?) AND lower(column_name) = lower(?)",
                  {table, column});
}

bool PostgresDialect::HasView(const QSqlDatabase& db, const QString& view) const
{
    // information_schema calls a temporary view "LOCAL TEMPORARY", so ask pg_class.
    return HasRow(db,
                  "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                  "WHERE c.relkind = 'v' AND (n.nspname = current_schema() "
                  "OR n.oid = pg_my_temp_schema()) AND lower(c.relname) = lower(?)",
                  {view});
}

bool PostgresDialect::HasRoutine(const QSqlDatabase& db, const QString& routine) const
{
    return HasRow(db,
                  "SELECT routine_name FROM information_schema.routines "
                  "WHERE routine_schema = current_schema() AND lower(routine_name) = lower(?)",
                  {routine});
}

QString PostgresDialect::CatalogueSql() const
{
    return "SELECT 'table', table_name, column_name FROM information_schema.columns "
           "WHERE table_schema = current_schema() "
           "UNION ALL SELECT 'index', indexname, NULL FROM pg_indexes "
           "WHERE schemaname = current_schema()";
}

std::optional<int> PostgresDialect::TextWidth(const QSqlDatabase& db, const QString& table,
                                              const QString& column) const
{
    const QVariant width =
        ScalarSql(db,
                  "SELECT character_maximum_length FROM information_schema.columns "
                  "WHERE table_schema = current_schema() AND lower(table_name) = lower(?) "
                  "AND lower(column_name) = lower(?)",
                  {table, column});
    if (!width.isValid() || width.isNull())
        return std::nullopt;
    return width.toInt();
}

QString PostgresDialect::IdentityColumnType() const
{
    return "integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
}

QString PostgresDialect::WidenTextColumnSql(const QString& table, const QString& column,
                                            int width) const
{
    return "ALTER TABLE " + table + " ALTER COLUMN " + column + " TYPE varchar(" +
           QString::number(width) + ')';
}

QString PostgresDialect::TextNumericMaxSql(const QString& table, const QString& column) const
{
    return "SELECT max(CAST(trim(" + column + ") AS bigint)) FROM " + table + " WHERE trim(" +
           column + ") ~ '^[0-9]+$'";
}
