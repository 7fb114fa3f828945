// Opening named connections on either engine.
#include "db/Connections.h"

#include "core/AppFolder.h"
#include "db/DbError.h"
#include "db/Engine.h"
#include "db/Sql.h"

#include <QFileInfo>

namespace {

void ApplySqliteSettings(const QSqlDatabase& db)
{
    ExecSql(db, "PRAGMA case_sensitive_like = ON");
    ExecSql(db, "PRAGMA journal_mode = WAL");
    ExecSql(db, "PRAGMA synchronous = FULL");
}

QSqlDatabase AddConnection(const QString& driver, const QString& connectionName)
{
    CloseConnection(connectionName);
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DbError("0", "The database driver " + driver + " is not installed");
    return QSqlDatabase::addDatabase(driver, connectionName);
}

QSqlDatabase OpenPostgres(const QString& connectionName, const ConnectionSettings& s,
                          const QString& database)
{
    QSqlDatabase db = AddConnection("QPSQL", connectionName);
    QString host = s.Server.trimmed();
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
    db.setUserName(s.Login);
    db.setPassword(s.Password);
    db.setDatabaseName(database);
    db.setConnectOptions("connect_timeout=10");
    if (!db.open()) {
        const DbError error = DbError::FromSql(db.lastError());
        db = QSqlDatabase();
        CloseConnection(connectionName);
        throw error;
    }
    return db;
}

} // namespace

QString StoreFolder()
{
    const QString folder = AppFolder() + "/Books";
    EnsurePrivateFolder(folder);
    return folder;
}

QString DatabaseFilePath(const QString& database)
{
    return StoreFolder() + '/' + database + ".db";
}

QSqlDatabase OpenOfficeConnection(const QString& connectionName, const ConnectionSettings& s)
{
    if (EngineOfServer(s.Server) == Engine::Postgres)
        return OpenPostgres(connectionName, s, s.Database);

    if (s.Database.isEmpty() || !QFileInfo::exists(DatabaseFilePath(s.Database)))
        throw DbError("14", "The office database \"" + s.Database + "\" does not exist");
    return OpenSqliteFile(connectionName, DatabaseFilePath(s.Database));
}

QSqlDatabase OpenSqliteFile(const QString& connectionName, const QString& path)
{
    if (!QFileInfo::exists(path))
        throw DbError("14", "The file \"" + path + "\" does not exist");
    QSqlDatabase db = AddConnection("QSQLITE", connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(kBusyTimeoutMs));
    if (!db.open()) {
        const DbError error = DbError::FromSql(db.lastError());
        db = QSqlDatabase();
        CloseConnection(connectionName);
        throw error;
    }
    ApplySqliteSettings(db);
    return db;
}

QSqlDatabase OpenServerConnection(const QString& connectionName, const ConnectionSettings& s,
                                  const QString& database)
{
    if (EngineOfServer(s.Server) != Engine::Postgres)
        throw DbError("0", "The embedded store has no server connection");
    return OpenPostgres(connectionName, s, database);
}

void CloseConnection(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}
