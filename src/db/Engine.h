// The two database engines the books can live on.
#pragma once

#include <QSqlDatabase>
#include <QString>

enum class Engine { Sqlite, Postgres };

// "." (or an empty name) is the embedded store; any other server name is a PostgreSQL server.
Engine EngineOfServer(const QString& server);
Engine EngineOf(const QSqlDatabase& db);
