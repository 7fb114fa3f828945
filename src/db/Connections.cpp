// Opening named connections.
#include "db/Connections.h"

#include "core/AppFolder.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/StatementCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include <atomic>
#include <mutex>

namespace {

// Connections whose link was lost and that could not be opened again at once. A worker
// thread opens and closes a connection of its own too, so the set is guarded.
class LostConnectionSet {
public:
    void insert(const QString& name)
    {
        std::lock_guard lock(mutex_);
        names_.insert(name);
    }
    void remove(const QString& name)
    {
        std::lock_guard lock(mutex_);
        names_.remove(name);
    }
    bool contains(const QString& name) const
    {
        std::lock_guard lock(mutex_);
        return names_.contains(name);
    }

private:
    mutable std::mutex mutex_;
    QSet<QString> names_;
};

LostConnectionSet& LostConnections()
{
    static LostConnectionSet names;
    return names;
}

void ApplySqliteSettings(const QSqlDatabase& db)
{
    ExecSql(db, "PRAGMA case_sensitive_like = ON");
    ExecSql(db, "PRAGMA journal_mode = WAL");
    ExecSql(db, "PRAGMA synchronous = FULL");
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
    return DialectOfServer(s.Server).OpenOffice(connectionName, s);
}

QSqlDatabase OpenSqliteFile(const QString& connectionName, const QString& path)
{
    if (!QFileInfo::exists(path))
        throw DbError("14", "The file \"" + path + "\" does not exist");
    QSqlDatabase db = AddConnection("QSQLITE", connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(kBusyTimeoutMs));
    OpenAddedConnection(db);
    ApplySqliteSettings(db);
    return db;
}

QSqlDatabase OpenServerConnection(const QString& connectionName, const ConnectionSettings& s,
                                  const QString& database)
{
    return DialectOfServer(s.Server).OpenServerDatabase(connectionName, s, database);
}

QSqlDatabase AddConnection(const QString& driver, const QString& connectionName)
{
    CloseConnection(connectionName);
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DbError("0", "The database driver " + driver + " is not installed");
    return QSqlDatabase::addDatabase(driver, connectionName);
}

void OpenAddedConnection(QSqlDatabase& db)
{
    if (db.open())
        return;
    const QString connectionName = db.connectionName();
    const DbError error = DbError::FromSql(db.lastError());
    db = QSqlDatabase();
    CloseConnection(connectionName);
    throw error;
}

QString UniqueConnectionName(const QString& stem)
{
    static std::atomic<int> counter{0};
    return stem + QString::number(++counter);
}

void CloseConnection(const QString& connectionName)
{
    StatementCache::Clear(connectionName); // its queries end before the connection
    LostConnections().remove(connectionName);
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

bool ReopenConnection(const QSqlDatabase& db)
{
    QSqlDatabase handle = db; // the same connection: its settings and options stay
    StatementCache::Clear(db.connectionName()); // the server's session kept them
    handle.close();
    if (handle.open()) {
        LostConnections().remove(db.connectionName());
        return true;
    }
    LostConnections().insert(db.connectionName());
    return false;
}

bool ReopenIfLost(const QSqlDatabase& db)
{
    return db.isValid() && !db.isOpen() && LostConnections().contains(db.connectionName()) &&
           ReopenConnection(db);
}

QString DefaultWorkstationId()
{
    return QSysInfo::machineHostName() + ':' + QString::number(QCoreApplication::applicationPid());
}
