// The embedded store's dialect: one SQLite file per office database. A transaction that
// writes begins with BEGIN IMMEDIATE, which takes SQLite's one write lock at once (a deferred
// BEGIN fails with SQLITE_BUSY_SNAPSHOT at its first write after another connection
// committed); the wait for that lock is the busy timeout, and a wait that runs out is error 5
// (SQLITE_BUSY) or 6 (SQLITE_LOCKED). That write lock is also every lock of the program, so
// the posting and schema locks add nothing to the transaction. SQLite holds text to no width.
#pragma once

#include "db/Dialect.h"

class SqliteDialect : public Dialect {
public:
    QString Name() const override { return QStringLiteral("sqlite"); }

    QSqlDatabase OpenOffice(const QString& connectionName,
                            const ConnectionSettings& settings) const override;
    QSqlDatabase OpenServerDatabase(const QString& connectionName,
                                    const ConnectionSettings& settings,
                                    const QString& database) const override;
    QString MaintenanceDatabase() const override { return {}; }
    std::unique_ptr<Server> MakeServer(const ConnectionSettings& settings,
                                       const QString& catalogConnection) const override;
    bool NeedsLogin() const override { return false; }
    void PrepareLink(const QSqlDatabase&) const override {}

    QString BeginWriteSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    WriterTurn BeginWrite(const QSqlDatabase& db, int lockWaitMs) const override;
    bool TakeTransactionLock(const QSqlDatabase& db, int key, int waitMs, LockedCommit commit,
                             int idleBoundMs) const override;
    CommitReply Commit(const QSqlDatabase& db, LockedCommit commit) const override;
    void ForgetGoneWorkstations(const QSqlDatabase& db) const override;
    bool IsLockFree(const QSqlDatabase& db, int key) const override;
    bool IsWriterTurnHeldUp(const QSqlDatabase& db) const override;
    bool IsBusyError(const DbError& error) const override;
    std::optional<QString> LockHolder(const QSqlDatabase& db, int key) const override;
    bool IsConnectionLost(const QSqlDatabase& db, const DbError& error) const override;
    bool IsIdleSessionEnded(const DbError& error) const override;
    std::unique_ptr<BulkCursor> OpenBulk(const QSqlDatabase& db, const QString& sql,
                                         const QVariantList& params) const override;
    bool SortsNullFirst() const override { return true; }

    bool HasTable(const QSqlDatabase& db, const QString& table) const override;
    bool HasColumn(const QSqlDatabase& db, const QString& table,
                   const QString& column) const override;
    bool HasView(const QSqlDatabase& db, const QString& view) const override;
    bool HasRoutine(const QSqlDatabase& db, const QString& routine) const override;
    QString CatalogueSql() const override;
    std::optional<int> TextWidth(const QSqlDatabase& db, const QString& table,
                                 const QString& column) const override;

    QString IdentityColumnType() const override;
    QString WidenTextColumnSql(const QString& table, const QString& column,
                               int width) const override;
    QString TextNumericMaxSql(const QString& table, const QString& column) const override;
    QString SerialValueSql(const QString& column) const override;
    QString NumberTextSql(const QString& expression) const override;

private:
    // BEGIN IMMEDIATE, waiting at most lockWaitMs for the engine's lock (-1: the connection's
    // own wait).
    void BeginImmediate(const QSqlDatabase& db, int lockWaitMs) const;
};
