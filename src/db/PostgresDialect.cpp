// A PostgreSQL server's dialect.
#include "db/PostgresDialect.h"

#include "db/AdvisoryLock.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/PostgresServer.h"
#include "db/Sql.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

// Schemas the probes look in: the books' schema and this connection's own temporary schema
// (views made per connection live there).
const char* const kSchemas =
    "table_schema IN (current_schema(), "
    "coalesce((SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()), ''))";

// The SQLSTATE of a lock wait that ran out (lock_not_available).
const QString kLockNotAvailable = QStringLiteral("55P03");

bool HasRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    return RunSql(db, sql, params).next();
}

// TCP_RTO_MAX_MS of Linux 6.15, which older systems' headers do not name yet.
constexpr int kTcpRtoMaxMs = 44;

// A value of a libpq connection string, quoted.
QString ConnInfoValue(const QString& value)
{
    QString quoted = value;
    quoted.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + quoted + '\'';
}

// The bounds on the link, at each end. Keepalives let either end notice a peer gone while the
// link is quiet; they run only on a link with nothing unacknowledged, so tcp_user_timeout
// bounds a wait for the acknowledgement of what was sent (a statement or a reply sent into a
// silent cut would otherwise wait for the system's retransmissions, about fifteen minutes),
// and the keepalives take about as long (at a minute's bound: after 30 s of quiet, a probe
// every 10 s, 3 unanswered). Server: the session's tcp_keepalives_* and tcp_user_timeout, set
// in the start-up packet (options='-c ...'), so that they hold for this session only, never as
// a database or role default that pg_dump or another client would inherit.
struct LinkBounds {
    QString Client; // connection string keywords
    QString Server; // session settings for the options keyword
};

LinkBounds LinkBoundsOf(const ConnectionSettings& settings)
{
    const int silence = std::max(settings.LinkSilenceBoundMs, 0);
    const int paced = silence > 0 ? silence : kLinkSilenceBoundMs;
    const int idleS = std::max(paced / 2000, 1);
    const int intervalS = std::max(paced / 6000, 1);
    constexpr int kCount = 3;
    return {QString("connect_timeout=10 keepalives=1 keepalives_idle=%1 keepalives_interval=%2 "
                    "keepalives_count=%3 tcp_user_timeout=%4")
                .arg(idleS)
                .arg(intervalS)
                .arg(kCount)
                .arg(silence),
            QString("-c tcp_keepalives_idle=%1 -c tcp_keepalives_interval=%2 "
                    "-c tcp_keepalives_count=%3 -c tcp_user_timeout=%4")
                .arg(idleS)
                .arg(intervalS)
                .arg(kCount)
                .arg(silence)};
}

// The options of every connection, so that each reconnection carries them too, with the link's
// bounds (LinkBoundsOf). idle_in_transaction_session_timeout ends a session that sits in an
// open transaction (holding the posting lock) without a statement, which frees its locks. It
// counts only the time between statements, so a long statement is never cut. The server's
// just-in-time compilation is off: on large books the planner's estimates pass its threshold
// for reports that run in tens of milliseconds, and compiling each statement then costs 30-40
// ms, more than it saves on any report of the program.
QString ConnectOptions(const ConnectionSettings& settings)
{
    const QString workstation =
        settings.Workstation.isEmpty() ? DefaultWorkstationId() : settings.Workstation;
    const LinkBounds bounds = LinkBoundsOf(settings);
    const QString session = QString("-c idle_in_transaction_session_timeout=%1 -c jit=off ")
                                .arg(std::max(settings.IdleTransactionBoundMs, 0)) +
                            bounds.Server;
    return "application_name=" + ConnInfoValue(workstation) + ' ' + bounds.Client +
           " options=" + ConnInfoValue(session);
}

} // namespace

QString PostgresToolConnInfo(const ConnectionSettings& settings, const QString& database)
{
    const LinkBounds bounds = LinkBoundsOf(settings);
    return "dbname=" + ConnInfoValue(database) + ' ' + bounds.Client +
           " options=" + ConnInfoValue(bounds.Server);
}

PGconn* PostgresLinkOf(const QSqlDatabase& db)
{
    // Qt 6.4 names its type by libpq's structure.
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0)
        throw DbError("0", "The database connection is not open");
    return *static_cast<PGconn* const*>(handle.constData());
}

PostgresAddress PostgresAddressOf(const QString& server)
{
    PostgresAddress address{server.trimmed()};
    if (address.Host.startsWith('/'))
        return address;
    const int colon = address.Host.lastIndexOf(':');
    if (colon > 0) {
        bool ok = false;
        const int port = address.Host.mid(colon + 1).toInt(&ok);
        if (ok) {
            address.Port = port;
            address.Host = address.Host.left(colon);
        }
    }
    return address;
}

QSqlDatabase PostgresDialect::OpenOffice(const QString& connectionName,
                                         const ConnectionSettings& settings) const
{
    return OpenServerDatabase(connectionName, settings, settings.Database);
}

QSqlDatabase PostgresDialect::OpenServerDatabase(const QString& connectionName,
                                                 const ConnectionSettings& settings,
                                                 const QString& database) const
{
    QSqlDatabase db = AddConnection("QPSQL", connectionName);
    const PostgresAddress address = PostgresAddressOf(settings.Server);
    db.setHostName(address.Host);
    if (address.Port > 0)
        db.setPort(address.Port);
    db.setUserName(settings.Login);
    db.setPassword(settings.Password);
    db.setDatabaseName(database);
    db.setConnectOptions(ConnectOptions(settings));
    OpenAddedConnection(db);
    return db;
}

int PostgresRetransmitCapMs(const QSqlDatabase& db)
{
    int capMs = 0;
    socklen_t size = sizeof capMs;
    const int fd = PQsocket(PostgresLinkOf(db));
    if (fd < 0 || ::getsockopt(fd, IPPROTO_TCP, kTcpRtoMaxMs, &capMs, &size) != 0)
        return 0;
    return capMs;
}

void PostgresDialect::PrepareLink(const QSqlDatabase& db) const
{
    const int fd = PQsocket(PostgresLinkOf(db));
    // Only a link given up after a time of silence (tcp_user_timeout): without one, the system
    // gives a link up after a number of tries, which would then come sooner.
    int silenceMs = 0;
    socklen_t size = sizeof silenceMs;
    if (fd < 0 || ::getsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &silenceMs, &size) != 0 ||
        silenceMs <= 0)
        return;
    const int capMs = kRetransmitCapMs;
    // An older system refuses it: its links keep the system's own back-off.
    ::setsockopt(fd, IPPROTO_TCP, kTcpRtoMaxMs, &capMs, sizeof capMs);
}

std::unique_ptr<Server> PostgresDialect::MakeServer(const ConnectionSettings& settings,
                                                    const QString& catalogConnection) const
{
    return std::make_unique<PostgresServer>(settings, catalogConnection);
}

WriterTurn PostgresDialect::BeginWrite(const QSqlDatabase& db, int) const
{
    ExecSql(db, BeginWriteSql()); // BEGIN waits for nothing; the locks bound their own waits
    return {};                    // the server queues the waiters of its locks itself
}

bool PostgresDialect::TakeTransactionLock(const QSqlDatabase& db, int key, int waitMs,
                                          LockedCommit commit, int idleBoundMs) const
{
    // A free lock (the usual case) costs one statement and sets no wait. A commit that frees
    // the lock before its flush, and the transaction's own idle bound, are set in the same
    // statement, for this transaction only (a commit that frees the lock before its flush only
    // when the lock was held is set by the commit itself).
    QString tryLock = QStringLiteral("SELECT pg_try_advisory_xact_lock(?, ?)");
    SqlParams params{kAdvisoryLockSpace, key};
    if (commit == LockedCommit::FlushAfterRelease)
        tryLock += QStringLiteral(", set_config('synchronous_commit', 'off', true)");
    if (idleBoundMs > 0) {
        tryLock += QStringLiteral(", set_config('idle_in_transaction_session_timeout', ?, true)");
        params.push_back(QString::number(idleBoundMs));
    }
    if (ScalarSql(db, tryLock, params).toBool())
        return false;
    if (waitMs == 0)
        throw DbError(kLockNotAvailable, "The lock is held by another workstation");
    // The wait is set for this transaction only, so that no other statement of the session is
    // cut by it. A wait without bound sets one too ('0': none), so that no lock_timeout of the
    // session, role or database cuts it. It is set in the waiting statement itself: the
    // materialised row is made before the lock is asked for.
    ScalarSql(
        db,
        "WITH wait AS MATERIALIZED (SELECT set_config('lock_timeout', ?, true) AS bound) "
        "SELECT pg_advisory_xact_lock(?, ?) FROM wait",
        {waitMs > 0 ? QString::number(waitMs) : QStringLiteral("0"), kAdvisoryLockSpace, key});
    return true;
}

CommitReply PostgresDialect::Commit(const QSqlDatabase& db, LockedCommit commit) const
{
    if (commit == LockedCommit::Durable)
        return DriverCommit(db);
    // One round trip: the server runs the statements in order, stops at the first that fails
    // and sends their results one after the other. The first fails in a transaction that a
    // failed statement has aborted (whose COMMIT would answer only that it rolled back, which
    // a query cannot tell from a commit), so that such a transaction is never taken for saved.
    // The confirmation after the COMMIT is a transaction of its own, durable by its own
    // statement whatever the session says; it writes the row of the workstation that the
    // connection names, so that workstations never wait for each other's row.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const auto failure = [&q] {
        return q.lastError().isValid()
                   ? q.lastError()
                   : QSqlError("", "The server gave no answer", QSqlError::ConnectionError);
    };
    if (!q.exec("SET LOCAL synchronous_commit TO off; COMMIT; "
                "INSERT INTO PostingConfirm (Workstation, Confirmed) "
                "SELECT current_setting('application_name'), 1 "
                "FROM (SELECT set_config('synchronous_commit', 'on', true)) AS durable "
                "ON CONFLICT (Workstation) DO UPDATE SET Confirmed = PostingConfirm.Confirmed + "
                "1") ||
        !q.nextResult())
        return {false, failure()};
    if (!q.nextResult())
        return {true, failure()};
    return {true, std::nullopt};
}

void PostgresDialect::ForgetGoneWorkstations(const QSqlDatabase& db) const
{
    // Every login may read the application_name of every session (as the lock's holder is).
    RunSql(db, "DELETE FROM PostingConfirm WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a "
               "WHERE a.application_name = PostingConfirm.Workstation)");
}

bool PostgresDialect::IsLockFree(const QSqlDatabase& db, int key) const
{
    // objsubid 2 marks the two-key form of an advisory lock.
    const QVariant holders =
        ScalarSql(db,
                  "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                  "AND database = (SELECT oid FROM pg_database WHERE datname = "
                  "current_database()) AND classid = CAST(? AS oid) "
                  "AND objid = CAST(? AS oid) AND objsubid = 2",
                  {kAdvisoryLockSpace, key});
    return holders.toLongLong() == 0;
}

bool PostgresDialect::IsBusyError(const DbError& error) const
{
    return error.Number() == kLockNotAvailable;
}

std::optional<QString> PostgresDialect::LockHolder(const QSqlDatabase& db, int key) const
{
    // Every login may read pg_locks and the application_name of pg_stat_activity.
    QSqlQuery q = RunSql(db,
                         "SELECT coalesce(a.application_name, '') FROM pg_locks l "
                         "LEFT JOIN pg_stat_activity a ON a.pid = l.pid "
                         "WHERE l.locktype = 'advisory' AND l.granted "
                         "AND l.database = (SELECT oid FROM pg_database WHERE datname = "
                         "current_database()) AND l.classid = CAST(? AS oid) "
                         "AND l.objid = CAST(? AS oid) AND l.objsubid = 2",
                         {kAdvisoryLockSpace, key});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

bool PostgresDialect::IsConnectionLost(const QSqlDatabase& db, const DbError& error) const
{
    // The server's own codes name the cases where it ended the session and said so first.
    const QString& code = error.Number();
    if (code.startsWith("08") || code == "57P01" || code == "57P02" || code == "57P03" ||
        code == "25P03" || code == "57P05")
        return true;
    // libpq marks the connection bad once it has seen the link fail, though not always by the
    // time a failed COMMIT returns. An error without a SQLSTATE is no answer of the server:
    // one trivial statement tells whether the link still stands.
    if (db.isOpen() && code.size() != 5) {
        QSqlQuery probe(db);
        probe.exec("SELECT 1");
    }
    return !db.isOpen();
}

bool PostgresDialect::IsIdleSessionEnded(const DbError& error) const
{
    // The driver's commit hands on the server's words without its SQLSTATE (25P03). A server
    // that speaks another language is not recognised: its commit stays "may have been saved".
    return error.Number() == QStringLiteral("25P03") ||
           error.Description().startsWith(
               QStringLiteral("terminating connection due to idle-in-transaction timeout"));
}

bool PostgresDialect::HasTable(const QSqlDatabase& db, const QString& table) const
{
    return HasRow(db,
                  QString("SELECT table_name FROM information_schema.tables WHERE ") + kSchemas +
                      " AND lower(table_name) = lower(?)",
                  {table});
}

bool PostgresDialect::HasColumn(const QSqlDatabase& db, const QString& table,
                                const QString& column) const
{
    return HasRow(db,
                  QString("SELECT column_name FROM information_schema.columns WHERE ") + kSchemas +
                      " AND lower(table_name) = lower(?) AND lower(column_name) = lower(?)",
                  {table, column});
}

bool PostgresDialect::HasView(const QSqlDatabase& db, const QString& view) const
{
    // information_schema calls a temporary view "LOCAL TEMPORARY", so ask pg_class.
    return HasRow(db,
                  "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                  "WHERE c.relkind = 'v' AND (n.nspname = current_schema() "
                  "OR n.oid = pg_my_temp_schema()) AND lower(c.relname) = lower(?)",
                  {view});
}

bool PostgresDialect::HasRoutine(const QSqlDatabase& db, const QString& routine) const
{
    return HasRow(db,
                  "SELECT routine_name FROM information_schema.routines "
                  "WHERE routine_schema = current_schema() AND lower(routine_name) = lower(?)",
                  {routine});
}

QString PostgresDialect::CatalogueSql() const
{
    return "SELECT 'table', table_name, column_name FROM information_schema.columns "
           "WHERE table_schema = current_schema() "
           "UNION ALL SELECT 'index', indexname, NULL FROM pg_indexes "
           "WHERE schemaname = current_schema()";
}

std::optional<int> PostgresDialect::TextWidth(const QSqlDatabase& db, const QString& table,
                                              const QString& column) const
{
    const QVariant width =
        ScalarSql(db,
                  "SELECT character_maximum_length FROM information_schema.columns "
                  "WHERE table_schema = current_schema() AND lower(table_name) = lower(?) "
                  "AND lower(column_name) = lower(?)",
                  {table, column});
    if (!width.isValid() || width.isNull())
        return std::nullopt;
    return width.toInt();
}

QString PostgresDialect::IdentityColumnType() const
{
    return "integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
}

QString PostgresDialect::WidenTextColumnSql(const QString& table, const QString& column,
                                            int width) const
{
    return "ALTER TABLE " + table + " ALTER COLUMN " + column + " TYPE varchar(" +
           QString::number(width) + ')';
}

QString PostgresDialect::TextNumericMaxSql(const QString& table, const QString& column) const
{
    return "SELECT max(CAST(trim(" + column + ") AS bigint)) FROM " + table + " WHERE trim(" +
           column + ") ~ '^[0-9]+$'";
}

QString PostgresDialect::SerialValueSql(const QString& column) const
{
    return "coalesce(CAST(substring(" + column + " from '^[0-9]{1,18}') AS bigint), 0)";
}

QString PostgresDialect::NumberTextSql(const QString& expression) const
{
    // A double becomes numeric through its 15 significant digits ("%.15g"), and numeric is
    // written without an exponent and with only the digits it holds: SQLite's printf form.
    return "CAST(CAST(" + expression + " AS numeric) AS text)";
}
