// What differs between the two engines the books can live on, in one place: opening
// connections, how a write transaction begins and waits, the locks and the error of a lock
// wait that ran out, the catalogue reads and the few SQL forms the engines spell differently.
// SqliteDialect and PostgresDialect are its two implementations; every other file asks the
// dialect of its connection or server and never tests the engine itself.
#pragma once

#include "db/ConnectionSettings.h"
#include "db/LockedCommit.h"
#include "db/WriterQueue.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

class BulkCursor;
class DbError;
class Server;

// How a commit sent to the engine ended: whether the transaction was committed, and the error
// that stopped the commit or the confirmation after it (none when everything went through).
// An error with Committed false may still hide a commit when the link was lost.
struct CommitReply {
    bool Committed = false;
    std::optional<QSqlError> Error;
};

class Dialect {
public:
    virtual ~Dialect() = default;

    // "sqlite" or "pg", as tests and the test environment name the engines.
    virtual QString Name() const = 0;

    // --- Connections and the server

    // Opens (replacing any connection of that name) the office database named by the
    // settings. A missing database is never created here. Throws DbError.
    virtual QSqlDatabase OpenOffice(const QString& connectionName,
                                    const ConnectionSettings& settings) const = 0;
    // Opens another database of the same server by name. Throws DbError, always on the
    // embedded store, which has no server.
    virtual QSqlDatabase OpenServerDatabase(const QString& connectionName,
                                            const ConnectionSettings& settings,
                                            const QString& database) const = 0;
    // The database through which the server's catalogue is read (PostgreSQL: "postgres");
    // empty when there is none (the embedded store's catalogue is its folder).
    virtual QString MaintenanceDatabase() const = 0;
    bool HasServerCatalogue() const { return !MaintenanceDatabase().isEmpty(); }
    // The server's catalogue interface (list, find, create and drop databases).
    virtual std::unique_ptr<Server> MakeServer(const ConnectionSettings& settings,
                                               const QString& catalogConnection) const = 0;
    // Whether the server asks for a login and password (the embedded store asks for none).
    virtual bool NeedsLogin() const = 0;
    // Sets up the link of a connection just opened, or opened again (PostgreSQL: how long
    // the system waits at most before it sends an unanswered packet again); nothing where
    // there is no link.
    virtual void PrepareLink(const QSqlDatabase& db) const = 0;

    // --- Transactions and locks

    // The statement that begins a transaction that writes.
    virtual QString BeginWriteSql() const = 0;
    // Begins a transaction that writes. lockWaitMs >= 0 bounds the wait for another writer
    // where the begin itself waits (SQLite); -1 keeps the connection's own wait. The turn
    // given back (SQLite: in the queue of the file's writers) is held until the transaction
    // ends.
    virtual WriterTurn BeginWrite(const QSqlDatabase& db, int lockWaitMs) const = 0;
    // Inside a transaction begun by BeginWrite: takes the program's lock of that key
    // (db/AdvisoryLock.h) until the transaction ends, waiting at most waitMs (0: only when
    // the lock is free at once; -1: no bound, whatever lock timeout the session carries). A
    // wait that runs out throws the busy error. `commit` says whether the transaction's commit
    // waits for the disk before it frees the lock (LockedCommit). Returns true when another
    // holder made it wait (never on SQLite, whose begin waits for the store's write lock).
    // idleBoundMs > 0: the server ends the session when the rest of the transaction sits that
    // long without a statement (in place of the session's own bound, for this transaction
    // only), so that a holder cut off from the server frees the lock soon; 0: the session's.
    // The embedded store has no session to end.
    virtual bool TakeTransactionLock(const QSqlDatabase& db, int key, int waitMs,
                                     LockedCommit commit, int idleBoundMs = 0) const = 0;
    // Commits the transaction begun by BeginWrite; `commit` is how its lock was taken.
    // Durable: the engine's own commit. FlushAfterRelease: returns only once the commit is on
    // disk. PostgreSQL sends the commit and a durable confirmation together, one round trip for
    // both: after the COMMIT, one statement in a synchronous transaction of its own counts up
    // the row of the workstation the connection names in PostingConfirm; its commit flushes
    // the log up to its own record, past every commit before it (a transaction that writes
    // nothing would flush nothing). The embedded store's commits are durable already.
    virtual CommitReply Commit(const QSqlDatabase& db, LockedCommit commit) const = 0;
    // Forgets the durable confirmations' rows (Commit) of workstations that have no
    // session on the server any more. Each start of the program is a workstation of its own
    // (host and process), so without this the books would keep a row for every start; run at
    // every opening of the office books, it keeps one for each workstation at work since the
    // last opening. A row removed under a workstation that is reconnecting comes back with its
    // next confirmation. The embedded store keeps none.
    virtual void ForgetGoneWorkstations(const QSqlDatabase& db) const = 0;
    // True when no connection holds the lock of that key; asks without waiting.
    virtual bool IsLockFree(const QSqlDatabase& db, int key) const = 0;
    // True when nobody holds the engine's write lock but a writer whose turn has come in the
    // engine's queue of writers has not taken it for a moment (SQLite: a workstation stopped
    // or starved, which the others soon pass over), or when a writer stopped while drawing its
    // turn holds the queue up (the others then save without it, the lock held or not); asks
    // without waiting for a turn, and takes about kHoldUpLookMs. Never on PostgreSQL, whose
    // server serves the waiters of its locks itself.
    virtual bool IsWriterTurnHeldUp(const QSqlDatabase& db) const = 0;
    // True for the error of a lock wait that ran out.
    virtual bool IsBusyError(const DbError& error) const = 0;
    // The workstation that holds the lock of that key (its connections' Workstation); empty
    // when the engine cannot tell who; none when nobody holds it. Asks without waiting.
    virtual std::optional<QString> LockHolder(const QSqlDatabase& db, int key) const = 0;
    // True when a statement failed because the link to the server was lost or the server
    // ended the session; db is the connection it ran on.
    virtual bool IsConnectionLost(const QSqlDatabase& db, const DbError& error) const = 0;
    // True when the server ended the session because its transaction sat idle past its
    // bound: it does so before it reads anything sent after, a commit included.
    virtual bool IsIdleSessionEnded(const DbError& error) const = 0;

    // --- Bulk reads

    // Runs the statement (its values bound in order for its "?" marks) on the connection's
    // own engine interface and returns its cursor (db/BulkRows.h). Throws DbError.
    virtual std::unique_ptr<BulkCursor> OpenBulk(const QSqlDatabase& db, const QString& sql,
                                                 const QVariantList& params) const = 0;
    // Whether the engine's ascending order puts Null before every value (SQLite) or after
    // (PostgreSQL): rows read unordered and sorted in the program keep the engine's order.
    virtual bool SortsNullFirst() const = 0;

    // --- The catalogue (names compared without regard to ASCII letter case)

    virtual bool HasTable(const QSqlDatabase& db, const QString& table) const = 0; // or view
    virtual bool HasColumn(const QSqlDatabase& db, const QString& table,
                           const QString& column) const = 0;
    virtual bool HasView(const QSqlDatabase& db, const QString& view) const = 0;
    virtual bool HasRoutine(const QSqlDatabase& db, const QString& routine) const = 0;
    // One statement that lists the books' own tables with their columns and indexes as rows
    // of (kind "table" or "index", name, column or Null): the schema upgrade's one read.
    virtual QString CatalogueSql() const = 0;
    // The number of characters the engine holds a text column to; none when it holds text to
    // no width (SQLite) or the column is missing.
    virtual std::optional<int> TextWidth(const QSqlDatabase& db, const QString& table,
                                         const QString& column) const = 0;

    // --- SQL forms (identifiers are the program's own constants, quoted by the caller)

    // The column type of a column numbered by the engine, with its primary key.
    virtual QString IdentityColumnType() const = 0;
    // Lets a text column take width characters; empty where widths are not held (SQLite).
    virtual QString WidenTextColumnSql(const QString& table, const QString& column,
                                       int width) const = 0;
    // A query of one value: the largest of the column's entries that are made of digits
    // (blanks around them ignored), as an integer; Null when there is none.
    virtual QString TextNumericMaxSql(const QString& table, const QString& column) const = 0;
    // An expression giving the value of a serial text column: the number that its leading
    // digits make (at most 18 of them), 0 when it starts with no digit or is Null. Both engines
    // give the same value ("0012" 12, "12abc" 12, " 12" 0, "abc" 0, "" 0), and an index on it
    // serves a query that spells it the same way.
    virtual QString SerialValueSql(const QString& column) const = 0;
    // An expression giving the decimal text of a number, written alike by both engines so
    // that typed text can be matched against it: at most 15 significant digits, without
    // trailing zeros or point ("2400" for 2400, "1234.5", "0.3" for 0.1 + 0.2, "12" for an
    // integer). Null stays Null.
    virtual QString NumberTextSql(const QString& expression) const = 0;
};

// The engine's own commit through the driver, which also takes a COMMIT that the server
// answered by rolling back (a transaction a failed statement ended) for a failure.
CommitReply DriverCommit(const QSqlDatabase& db);

// The dialect of an open connection.
const Dialect& DialectOf(const QSqlDatabase& db);
// The dialect of a server name: "." (or an empty name) is the embedded store, any other
// name a PostgreSQL server.
const Dialect& DialectOfServer(const QString& server);
