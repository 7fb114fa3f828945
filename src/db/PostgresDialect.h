// A PostgreSQL server's dialect. A transaction begins with a plain BEGIN at READ COMMITTED
// (numbers read after a lock see what the last holder committed). The program's locks are
// advisory locks in its own key space held by the transaction (pg_advisory_xact_lock), so
// they end with it, also when a workstation dies. A lock is first tried without waiting (one
// statement when it is free); a wait is bounded by lock_timeout, set for the transaction only
// and only when there is a wait, and a wait that runs out is SQLSTATE 55P03 (a lock_timeout of
// 0 would wait for ever, so a wait of 0 only tries the lock). A lock taken with
// FlushAfterRelease turns synchronous_commit off for its transaction in the lock's own
// statement; the confirmation after the commit turns it on for its own one-row transaction,
// whatever the session or the server says. The server's catalogue is read through the
// maintenance database "postgres"; varchar(n) holds text to n characters.
#pragma once

#include "db/Dialect.h"

// Where a PostgreSQL server name points: "host", "host:port" or a socket folder starting with
// "/" (which keeps any colon). Port -1: the default. The connections and the client tools
// (pg_dump, pg_restore) split the name here, so both reach the same server.
// The longest wait before the system sends an unanswered packet of a connection again. The
// wait doubles at each try while a link is silent, so a statement sent into a stall of half a
// minute would reach the server only some 25 s after the link came back; a link is given up
// by LinkSilenceBoundMs, never by the number of tries, so sending more often calls no healthy
// slow link lost. Only Linux 6.15 and later take it; older systems keep their own.
constexpr int kRetransmitCapMs = 2000;

// The longest wait between retransmissions that the system keeps for the connection; 0 when
// it keeps its own back-off (an older system, a socket folder's link).
int PostgresRetransmitCapMs(const QSqlDatabase& db);

typedef struct pg_conn PGconn;
// libpq's connection behind an open connection's driver. Throws DbError when it is not open.
PGconn* PostgresLinkOf(const QSqlDatabase& db);

struct PostgresAddress {
    QString Host;
    int Port = -1;
};
PostgresAddress PostgresAddressOf(const QString& server);
// The connection string by which a client tool (pg_dump, pg_restore) reaches the database with
// the bounds of the program's own connections on its link: a tool whose link is cut or goes
// silent ends within about the settings' LinkSilenceBoundMs, or connect_timeout while it
// connects.
QString PostgresToolConnInfo(const ConnectionSettings& settings, const QString& database);

class PostgresDialect : public Dialect {
public:
    QString Name() const override { return QStringLiteral("pg"); }

    QSqlDatabase OpenOffice(const QString& connectionName,
                            const ConnectionSettings& settings) const override;
    QSqlDatabase OpenServerDatabase(const QString& connectionName,
                                    const ConnectionSettings& settings,
                                    const QString& database) const override;
    QString MaintenanceDatabase() const override { return QStringLiteral("postgres"); }
    std::unique_ptr<Server> MakeServer(const ConnectionSettings& settings,
                                       const QString& catalogConnection) const override;
    bool NeedsLogin() const override { return true; }
    void PrepareLink(const QSqlDatabase& db) const override;

    QString BeginWriteSql() const override { return QStringLiteral("BEGIN"); }
    WriterTurn BeginWrite(const QSqlDatabase& db, int lockWaitMs) const override;
    bool TakeTransactionLock(const QSqlDatabase& db, int key, int waitMs, LockedCommit commit,
                             int idleBoundMs) const override;
    CommitReply Commit(const QSqlDatabase& db, LockedCommit commit) const override;
    void ForgetGoneWorkstations(const QSqlDatabase& db) const override;
    bool IsLockFree(const QSqlDatabase& db, int key) const override;
    bool IsWriterTurnHeldUp(const QSqlDatabase&) const override { return false; }
    bool IsBusyError(const DbError& error) const override;
    std::optional<QString> LockHolder(const QSqlDatabase& db, int key) const override;
    bool IsConnectionLost(const QSqlDatabase& db, const DbError& error) const override;
    bool IsIdleSessionEnded(const DbError& error) const override;
    std::unique_ptr<BulkCursor> OpenBulk(const QSqlDatabase& db, const QString& sql,
                                         const QVariantList& params) const override;
    bool SortsNullFirst() const override { return false; }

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
};
