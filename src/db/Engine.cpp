// The two database engines the books can live on.
#include "db/Engine.h"

Engine EngineOfServer(const QString& server)
{
    const QString s = server.trimmed();
    return (s.isEmpty() || s == ".") ? Engine::Sqlite : Engine::Postgres;
}

Engine EngineOf(const QSqlDatabase& db)
{
    return db.driverName() == "QPSQL" ? Engine::Postgres : Engine::Sqlite;
}
