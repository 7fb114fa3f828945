// The posting lock: only one workstation at a time numbers and writes vouchers. The lock is
// the engine's own (SQLite's write lock taken by BEGIN IMMEDIATE; a PostgreSQL advisory lock
// held by the transaction), so it is released with the transaction, also when a workstation
// dies; a wait that runs out (SQLite error 5 after the busy timeout, PostgreSQL SQLSTATE 55P03
// after lock_timeout) becomes a PostingBusyError with nothing written. Whether posting is
// free is asked of the engine without waiting (SQLite: BEGIN IMMEDIATE with no wait, then
// rollback; PostgreSQL: the advisory entry in pg_locks). The engine names the holder (the
// workstation its connection names, PostgreSQL only), so a posting writes nothing into
// IsFree; a committed row in IsFree (left by hand or by an older copy of the program, which
// marks its postings so) blocks posting until Refresh; it is read before the lock, so that
// the lock is held no longer than the posting needs it. Taking the lock costs that read, the
// begin and one statement for the lock (none on SQLite, whose begin takes it).
// On PostgreSQL the posting's transaction carries an idle bound of its own, set in the lock's
// statement (kPostingIdleBoundMs): a workstation cut off from the server while it holds the
// lock holds the other workstations no longer than that, where the session's own bound is a
// minute.
//
// On PostgreSQL a posting that waited for another workstation's frees the lock before its
// flush to disk, so that the next workstation numbers its voucher while this one's flush runs
// (LockedCommit in db/LockedCommit.h); Commit returns only after a durable confirmation
// outside the lock, sent in the same round trip as the commit. The log reaches the disk in
// order, so a server that dies before the confirmation loses only
// vouchers nobody was told were saved, with every voucher after them: the numbers stay
// gap-free and are taken again.
#pragma once

#include "db/Transaction.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

struct Session;

// True when no workstation holds the posting lock and IsFree holds no committed lock row.
bool IsPostingFree(const QSqlDatabase& db);

// Deletes every lock row of IsFree (the Refresh command), waiting at most waitMs for another
// writer (-1: the connection's own wait). Throws PostingBusyError when the wait runs out.
void ClearPostingLocks(const QSqlDatabase& db, int waitMs = -1);

// True when nobody holds the posting lock but a workstation whose turn has come among the
// embedded store's writers has not taken it for a moment (stopped, or starved of the
// processor): the others pass it over within kPassOverMs (db/WriterQueue.h). Never on
// PostgreSQL. Asks without waiting for a turn.
bool IsPostingTurnHeldUp(const QSqlDatabase& db);

// The workstation that holds the posting lock: none when nobody holds it; empty when the
// engine cannot tell who (the embedded store). Asks without waiting.
std::optional<QString> PostingLockHolder(const QSqlDatabase& db);

class PostingLock {
public:
    // Begins the posting transaction and takes the lock, waiting at most waitMs for another
    // workstation. Throws PostingBusyError when the lock cannot be had (nothing is written),
    // DbError on other failures. The holder is named by the connection's workstation (its
    // settings' Workstation); `holder` stays for the callers and is not written. `commit`:
    // whether the commit frees the lock before its flush (db/LockedCommit.h). idleBoundMs:
    // how long the transaction may sit without a statement before the server ends it, which
    // frees the lock for the others (Dialect::TakeTransactionLock); 0: the connection's own.
    PostingLock(const QSqlDatabase& db, const QString& holder, int waitMs,
                LockedCommit commit = LockedCommit::FlushAfterRelease, int idleBoundMs = 0);
    // The session's MainConnection, workstation id, wait, commit and idle bound.
    explicit PostingLock(const Session& session);
    ~PostingLock() = default;

    // Commits every row written since the lock was taken, which frees the lock, and returns
    // once the commit is on disk. A link lost during the commit or the confirmation after it
    // leaves the outcome unknown: CommitUnknownError says that the voucher may have been
    // saved, after opening the connection again.
    void Commit();
    const QSqlDatabase& Db() const { return tx_.Db(); }

private:
    LockedCommit commit_;
    Transaction tx_;
};
