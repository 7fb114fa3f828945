// Questions to the database's catalogue.
#include "db/Probes.h"

#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/Server.h"
#include "db/Session.h"

// Each probe passes its question to the dialect of the connection it is given.
// ConnectIfDatabaseExists finds the stored spelling of a database through the session's system
// connection, then opens the main connection on it, or else leaves it on the server's maintenance
// database or closed.
bool IsTableExist(const QSqlDatabase& db, const QString& table)
{
    return DialectOf(db).HasTable(db, table);
}

bool IsColumnExist(const QSqlDatabase& db, const QString& table, const QString& column)
{
    return DialectOf(db).HasColumn(db, table, column);
}

bool IsViewExist(const QSqlDatabase& db, const QString& view)
{
    return DialectOf(db).HasView(db, view);
}

bool IsRoutineExist(const QSqlDatabase& db, const QString& routine)
{
    return DialectOf(db).HasRoutine(db, routine);
}

bool ConnectIfDatabaseExists(Session& session, const QString& database)
{
    // Closed first, so a failed lookup leaves no connection on the old database.
    CloseConnection(session.MainConnectionName());
    const ConnectionSettings settings = session.Settings();
    const QString stored =
        Server::For(settings, session.SystemConnectionName())->FindDatabase(database);
    // An empty stored name is taken to mean no such database.
    if (stored.isEmpty()) {
        const Dialect& dialect = DialectOfServer(settings.Server);
        // Without a server catalogue the main connection stays closed.
        if (dialect.HasServerCatalogue())
            OpenServerConnection(session.MainConnectionName(), settings,
                                 dialect.MaintenanceDatabase());
        return false;
    }
    session.OpenMainConnection(stored);
    return true;
}
