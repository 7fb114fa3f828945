// The embedded store's dialect.
#include "db/SqliteDialect.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "db/SqliteServer.h"
#include "db/Transaction.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>

namespace {

void SetBusyTimeout(const QSqlDatabase& db, int ms)
{
    ExecSql(db, "PRAGMA busy_timeout = " + QString::number(ms));
}

// Begins the write transaction if the engine's lock is free at once. The wait is set on the
// connection's handle, which takes no statement of a posting's few.
void BeginWithoutWaiting(const QSqlDatabase& db, const QString& beginSql)
{
    sqlite3* handle = SqliteHandle(db);
    if (handle)
        sqlite3_busy_timeout(handle, 0);
    try {
        ExecSql(db, beginSql);
    } catch (...) {
        if (handle)
            sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        throw;
    }
    if (handle)
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

bool HasRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    return RunSql(db, sql, params).next();
}

} // namespace

QSqlDatabase SqliteDialect::OpenOffice(const QString& connectionName,
                                       const ConnectionSettings& settings) const
{
    if (settings.Database.isEmpty() || !QFileInfo::exists(DatabaseFilePath(settings.Database)))
        throw DbError("14", "The office database \"" + settings.Database + "\" does not exist");
    return OpenSqliteFile(connectionName, DatabaseFilePath(settings.Database));
}

QSqlDatabase SqliteDialect::OpenServerDatabase(const QString&, const ConnectionSettings&,
                                               const QString&) const
{
    throw DbError("0", "The embedded store has no server connection");
}

std::unique_ptr<Server> SqliteDialect::MakeServer(const ConnectionSettings&, const QString&) const
{
    return std::make_unique<SqliteServer>();
}

WriterTurn SqliteDialect::BeginWrite(const QSqlDatabase& db, int lockWaitMs) const
{
    // The engine's own wait polls, so that a writer that comes back at once may take the lock
    // again and again from those asleep: writers first wait for their turn in the file's
    // queue. The engine's wait then keeps out only writers that do not queue, or one passed
    // over that goes on. Both waits together keep the writer's bound.
    const int waitMs = lockWaitMs < 0 ? kBusyTimeoutMs : lockWaitMs;
    QElapsedTimer waited;
    waited.start();
    std::optional<WriterTurn> turn = TakeWriterTurn(db.databaseName(), waitMs);
    if (!turn)
        throw DbError("5", "database is locked"); // the engine's own busy error
    const auto rest = [&] { return int(std::max<qint64>(0, waitMs - waited.elapsed())); };
    if (!turn->IsHeld()) {
        BeginImmediate(db, rest());
        return WriterTurn();
    }
    try {
        BeginWithoutWaiting(db, BeginWriteSql());
    } catch (const DbError& e) {
        if (!IsBusyError(e))
            throw;
        // Another writer holds the engine's lock out of turn: this one waits for it marked,
        // so that the writers behind it do not pass it over.
        turn->MarkEngineLockTaken();
        BeginImmediate(db, rest());
    }
    turn->MarkEngineLockTaken();
    return std::move(*turn);
}

void SqliteDialect::BeginImmediate(const QSqlDatabase& db, int lockWaitMs) const
{
    if (lockWaitMs < 0 || lockWaitMs == kBusyTimeoutMs) { // the connection's own wait
        ExecSql(db, BeginWriteSql());
        return;
    }
    SetBusyTimeout(db, lockWaitMs);
    try {
        ExecSql(db, BeginWriteSql());
    } catch (...) {
        SetBusyTimeout(db, kBusyTimeoutMs);
        throw;
    }
    SetBusyTimeout(db, kBusyTimeoutMs);
}

bool SqliteDialect::TakeTransactionLock(const QSqlDatabase&, int, int, LockedCommit, int) const
{
    // BEGIN IMMEDIATE already holds the store's one write lock. Every commit stays durable
    // (synchronous = FULL): the embedded store serves one machine, so freeing the lock
    // before the flush would gain nothing.
    return false;
}

CommitReply SqliteDialect::Commit(const QSqlDatabase& db, LockedCommit) const
{
    CommitReply reply = DriverCommit(db); // durable (synchronous = FULL): nothing to confirm
    // The driver reports a failed commit without the engine's code, which says what failed
    // (a disk that could not be written is told as the disk): the connection still holds it.
    if (reply.Error && reply.Error->nativeErrorCode().isEmpty())
        if (sqlite3* handle = SqliteHandle(db); handle && sqlite3_errcode(handle) != SQLITE_OK)
            reply.Error =
                QSqlError(reply.Error->driverText(), reply.Error->databaseText(),
                          reply.Error->type(), QString::number(sqlite3_extended_errcode(handle)));
    return reply;
}

void SqliteDialect::ForgetGoneWorkstations(const QSqlDatabase&) const
{
    // Its commits confirm nothing.
}

bool SqliteDialect::IsLockFree(const QSqlDatabase& db, int) const
{
    try {
        Transaction probe(db, 0);
    } catch (const DbError& e) {
        if (IsBusyError(e))
            return false;
        throw;
    }
    return true;
}

bool SqliteDialect::IsWriterTurnHeldUp(const QSqlDatabase& db) const
{
    switch (IsWriterQueueHeldUp(db.databaseName())) {
    case QueueHoldUp::None:
        return false;
    case QueueHoldUp::StoppedHeader: // the others, who save meanwhile, hold the engine's lock
        return true;
    case QueueHoldUp::SlowTurn:
        break;
    }
    // The engine's lock, asked for without a turn: a writer that waits for one held by a
    // program outside the queue is not slow.
    try {
        BeginWithoutWaiting(db, BeginWriteSql());
    } catch (const DbError& e) {
        if (IsBusyError(e))
            return false;
        throw;
    }
    QSqlDatabase(db).rollback();
    return true;
}

bool SqliteDialect::IsBusyError(const DbError& error) const
{
    return error.Number() == "5" || error.Number() == "6";
}

std::optional<QString> SqliteDialect::LockHolder(const QSqlDatabase& db, int key) const
{
    // The store's write lock does not say which process holds it.
    return IsLockFree(db, key) ? std::nullopt : std::optional<QString>(QString());
}

bool SqliteDialect::IsConnectionLost(const QSqlDatabase&, const DbError&) const
{
    return false; // a file has no link to lose
}

bool SqliteDialect::IsIdleSessionEnded(const DbError&) const
{
    return false; // nor a session to end
}

bool SqliteDialect::HasTable(const QSqlDatabase& db, const QString& table) const
{
    return HasRow(db,
                  "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                  "AND lower(name) = lower(?) UNION ALL "
                  "SELECT name FROM sqlite_temp_master WHERE type IN ('table', 'view') "
                  "AND lower(name) = lower(?)",
                  {table, table});
}

bool SqliteDialect::HasColumn(const QSqlDatabase& db, const QString& table,
                              const QString& column) const
{
    return HasRow(db, "SELECT name FROM pragma_table_info(?) WHERE lower(name) = lower(?)",
                  {table, column});
}

bool SqliteDialect::HasView(const QSqlDatabase& db, const QString& view) const
{
    return HasRow(db,
                  "SELECT name FROM sqlite_master WHERE type = 'view' "
                  "AND lower(name) = lower(?) UNION ALL "
                  "SELECT name FROM sqlite_temp_master WHERE type = 'view' "
                  "AND lower(name) = lower(?)",
                  {view, view});
}

bool SqliteDialect::HasRoutine(const QSqlDatabase&, const QString&) const
{
    return false; // the embedded store keeps no stored routines
}

QString SqliteDialect::CatalogueSql() const
{
    return "SELECT m.type, m.name, p.name FROM sqlite_master m "
           "LEFT JOIN pragma_table_info(m.name) p "
           "WHERE m.type IN ('table', 'view', 'index') AND m.name NOT LIKE 'sqlite%'";
}

std::optional<int> SqliteDialect::TextWidth(const QSqlDatabase&, const QString&,
                                            const QString&) const
{
    return std::nullopt; // a declared varchar(n) is not held to n characters
}

QString SqliteDialect::IdentityColumnType() const
{
    return "integer PRIMARY KEY AUTOINCREMENT";
}

QString SqliteDialect::WidenTextColumnSql(const QString&, const QString&, int) const
{
    return {};
}

QString SqliteDialect::TextNumericMaxSql(const QString& table, const QString& column) const
{
    return "SELECT max(CAST(trim(" + column + ") AS INTEGER)) FROM " + table + " WHERE trim(" +
           column + ") <> '' AND trim(" + column + ") NOT GLOB '*[^0-9]*'";
}

QString SqliteDialect::SerialValueSql(const QString& column) const
{
    // CAST reads the leading digits of a text; the GLOB keeps out what CAST would also read
    // but PostgreSQL's pattern does not (blanks, a sign).
    return "(CASE WHEN " + column + " GLOB '[0-9]*' THEN CAST(substr(" + column +
           ", 1, 18) AS INTEGER) ELSE 0 END)";
}

QString SqliteDialect::NumberTextSql(const QString& expression) const
{
    // CAST would write a real 2400 as "2400.0"; printf's %g drops the zeros, as C's does,
    // but writes Null as "0".
    return "(CASE WHEN " + expression + " IS NOT NULL THEN printf('%.15g', " + expression +
           ") END)";
}
