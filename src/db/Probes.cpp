// Questions to the database's catalogue.
#include "db/Probes.h"

#include "db/Connections.h"
#include "db/Engine.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"

namespace {

// Schemas the probes look in on PostgreSQL: the books' schema and this connection's own
// temporary schema (views made per connection live there).
const char* const kPgSchemas =
    "table_schema IN (current_schema(), "
    "coalesce((SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()), ''))";

bool HasRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    return RunSql(db, sql, params).next();
}

} // namespace

bool IsTableExist(const QSqlDatabase& db, const QString& table)
{
    if (EngineOf(db) == Engine::Sqlite)
        return HasRow(db,
                      "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                      "AND lower(name) = lower(?) UNION ALL "
                      "SELECT name FROM sqlite_temp_master WHERE type IN ('table', 'view') "
                      "AND lower(name) = lower(?)",
                      {table, table});
    return HasRow(db,
                  QString("SELECT table_name FROM information_schema.tables WHERE ") + kPgSchemas +
                      " AND lower(table_name) = lower(?)",
                  {table});
}

bool IsColumnExist(const QSqlDatabase& db, const QString& table, const QString& column)
{
    if (EngineOf(db) == Engine::Sqlite)
        return HasRow(db, "SELECT name FROM pragma_table_info(?) WHERE lower(name) = lower(?)",
                      {table, column});
    return HasRow(db,
                  QString("SELECT column_name FROM information_schema.columns WHERE ") +
                      kPgSchemas +
                      " AND lower(table_name) = lower(?) AND lower(column_name) = lower(?)",
                  {table, column});
}

bool IsViewExist(const QSqlDatabase& db, const QString& view)
{
    if (EngineOf(db) == Engine::Sqlite)
        return HasRow(db,
                      "SELECT name FROM sqlite_master WHERE type = 'view' "
                      "AND lower(name) = lower(?) UNION ALL "
                      "SELECT name FROM sqlite_temp_master WHERE type = 'view' "
                      "AND lower(name) = lower(?)",
                      {view, view});
    // information_schema calls a temporary view "LOCAL TEMPORARY", so ask pg_class.
    return HasRow(db,
                  "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                  "WHERE c.relkind = 'v' AND (n.nspname = current_schema() "
                  "OR n.oid = pg_my_temp_schema()) AND lower(c.relname) = lower(?)",
                  {view});
}

bool IsRoutineExist(const QSqlDatabase& db, const QString& routine)
{
    if (EngineOf(db) == Engine::Sqlite)
        return false;
    return HasRow(db,
                  "SELECT routine_name FROM information_schema.routines "
                  "WHERE routine_schema = current_schema() AND lower(routine_name) = lower(?)",
                  {routine});
}

bool ConnectIfDatabaseExists(Session& session, const QString& database)
{
    CloseConnection(session.MainConnectionName());
    ConnectionSettings settings = session.Settings();
    const QString stored =
        Server::For(settings, session.SystemConnectionName())->FindDatabase(database);
    if (stored.isEmpty()) {
        if (EngineOfServer(settings.Server) == Engine::Postgres)
            OpenServerConnection(session.MainConnectionName(), settings, "postgres");
        return false;
    }
    settings.Database = stored;
    OpenOfficeConnection(session.MainConnectionName(), settings);
    session.SqlDatabase = stored;
    return true;
}
