// Opening named connections.
#include "db/Connections.h"

#include "core/AppFolder.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/DiskReadCheck.h"
#include "db/Sql.h"
#include "db/StatementCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSysInfo>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>

namespace {

// The connections the program has opened and not closed, by name: the driver each one runs
// on, and whether the loss of its link has been told (a ConnectionLostError was thrown) while
// it could not be opened again. A connection of the list that is found closed has lost its
// link, on whatever path the driver noticed it. A worker thread opens and closes a connection
// of its own too, so the list is guarded.
class OpenConnectionList {
public:
    void Opened(const QString& name, const QSqlDriver* driver)
    {
        std::lock_guard lock(mutex_);
        entries_.insert(name, {driver, false});
    }
    void Closed(const QString& name)
    {
        std::lock_guard lock(mutex_);
        entries_.remove(name);
    }
    void SetLossTold(const QString& name, bool told)
    {
        std::lock_guard lock(mutex_);
        if (const auto e = entries_.find(name); e != entries_.end())
            e->LossTold = told;
    }
    // None when the program did not open the connection or has closed it.
    std::optional<bool> LossTold(const QString& name) const
    {
        std::lock_guard lock(mutex_);
        const auto e = entries_.find(name);
        return e == entries_.end() ? std::nullopt : std::optional<bool>(e->LossTold);
    }
    QString NameOf(const QSqlDriver* driver) const
    {
        std::lock_guard lock(mutex_);
        for (auto e = entries_.begin(); e != entries_.end(); ++e)
            if (e->Driver == driver)
                return e.key();
        return {};
    }

private:
    struct Entry {
        const QSqlDriver* Driver;
        bool LossTold;
    };
    mutable std::mutex mutex_;
    QHash<QString, Entry> entries_;
};

OpenConnectionList& OpenConnections()
{
    static OpenConnectionList list;
    return list;
}

// Opens a connection made by AddConnection, or one closed before, with the settings and
// options it was given, and sets up its link. QPSQL's open succeeds when the server answered the
// connection even if the link broke during the driver's own settings right after, so the connection
// must be open afterwards too.
bool OpenHandle(QSqlDatabase& handle)
{
    if (!handle.open() || !handle.isOpen())
        return false;
    DialectOf(handle).PrepareLink(handle);
    return true;
}

// Opens a connection again after its link was lost: none when it is open, else the error that
// says why not.
std::optional<DbError> Reopen(const QSqlDatabase& db)
{
    QSqlDatabase handle = db; // the same connection: its settings and options stay
    StatementCache::Clear(db.connectionName()); // the server's session kept them
    handle.close();
    const bool reopened = OpenHandle(handle);
    OpenConnections().SetLossTold(db.connectionName(), !reopened);
    if (reopened)
        return std::nullopt;
    return DbError::FromSql(handle.lastError());
}

void ApplySqliteSettings(const QSqlDatabase& db)
{
    ExecSql(db, "PRAGMA case_sensitive_like = ON");
    ExecSql(db, "PRAGMA journal_mode = WAL");
    ExecSql(db, "PRAGMA synchronous = FULL");
    // The engine's passing rows (the numbered insert reads the table it writes) stay in memory,
    // not in a file of the system's temporary folder: a posting touches only the books' folder,
    // and a full temporary folder fails none.
    ExecSql(db, "PRAGMA temp_store = MEMORY");
    // Pages kept between statements: 64 MiB in place of the engine's 2 MiB, which on large
    // books made every statement of a report read its pages from the file again.
    ExecSql(db, "PRAGMA cache_size = -65536");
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
    CheckDiskReads();
    QSqlDatabase db = AddConnection("QSQLITE", connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(kBusyTimeoutMs));
    OpenAddedConnection(db);
    try {
        ApplySqliteSettings(db);
    } catch (const DbError&) {
        // The first read of the file sets up the engine's shared memory beside it. On a full
        // disk the engine calls that an I/O error ("disk I/O error"), while a workstation
        // already at work is told that the disk is full: so is this one.
        const int cause = sqlite3_system_errno(SqliteHandle(db));
        if (cause == ENOSPC || cause == EDQUOT)
            throw DbError(QString::number(SQLITE_FULL), sqlite3_errstr(SQLITE_FULL));
        throw;
    }
    return db;
}

sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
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
    if (OpenHandle(db)) {
        OpenConnections().Opened(db.connectionName(), db.driver());
        return;
    }
    const QString connectionName = db.connectionName();
    const DbError error = db.lastError().isValid()
                              ? DbError::FromSql(db.lastError())
                              : DbError("0", "The server closed the connection as it opened");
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
    OpenConnections().Closed(connectionName);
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
    return !Reopen(db);
}

void EnsureOpen(const QSqlDatabase& db)
{
    if (db.isValid() && db.isOpen())
        return;
    const std::optional<bool> told =
        db.isValid() ? OpenConnections().LossTold(db.connectionName()) : std::nullopt;
    if (!told)
        throw DbError("0", "The database connection is not open");
    if (*told) {
        // The user knows: open it again quietly, or say that the server is still away.
        if (const std::optional<DbError> failure = Reopen(db))
            throw DbError(failure->Number(), "The database server cannot be reached (" +
                                                 failure->Description() +
                                                 "). The connection is opened again at the next "
                                                 "step, or with Refresh (F5).");
        return;
    }
    // The driver found the link gone while no statement was looking (freeing a statement,
    // reading past a result, a rollback): whatever was under way on the connection is gone
    // with its session, so the statement does not run, and the user is told once.
    throw ConnectionLostError(DbError("0", kLinkBrokenCause), ReopenConnection(db));
}

QSqlDatabase ConnectionOfDriver(const QSqlDriver* driver)
{
    const QString name = OpenConnections().NameOf(driver);
    return name.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(name, false);
}

QString DefaultWorkstationId()
{
    return QSysInfo::machineHostName() + ':' + QString::number(QCoreApplication::applicationPid());
}
