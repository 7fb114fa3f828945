// The posting lock.
#include "db/PostingLock.h"

#include "db/AdvisoryLock.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/Session.h"
#include "db/Sql.h"

namespace {

const QString kPostingUnknownMessage = "The connection was lost while saving. The voucher may "
                                       "have been saved: check before entering it again.";

// A committed lock row: left by hand or by an older copy of the program, which marks its
// postings so. This program's postings write none: nobody else could ever see it.
bool HasLockRow(const QSqlDatabase& db)
{
    const QVariant free = ScalarSql(db, "SELECT Free FROM IsFree");
    return free.isValid() && !free.isNull();
}

// Looks for a lock row before the lock is taken, so that the lock is held only while the
// posting numbers and writes (an older copy never takes the engine's lock: the row is all
// that keeps the two apart, before the lock or after it). Settles how the commit meets the
// disk once it is known whether another workstation held the lock.
Transaction BeginPosting(const QSqlDatabase& db, int waitMs, LockedCommit& commit, int idleBoundMs)
{
    if (HasLockRow(db))
        throw PostingBusyError("0");
    const Dialect& dialect = DialectOf(db);
    try {
        Transaction tx(db, waitMs);
        const bool waited =
            dialect.TakeTransactionLock(db, kPostingLockKey, waitMs, commit, idleBoundMs);
        if (commit == LockedCommit::FlushAfterReleaseWhenShared)
            commit = waited ? LockedCommit::FlushAfterRelease : LockedCommit::Durable;
        return tx;
    } catch (const DbError& e) {
        if (dialect.IsBusyError(e))
            throw PostingBusyError(e.Number());
        throw;
    }
}

} // namespace

bool IsPostingFree(const QSqlDatabase& db)
{
    return DialectOf(db).IsLockFree(db, kPostingLockKey) && !HasLockRow(db);
}

void ClearPostingLocks(const QSqlDatabase& db, int waitMs)
{
    try {
        Transaction tx(db, waitMs);
        RunSql(db, "DELETE FROM IsFree");
        tx.Commit();
    } catch (const DbError& e) {
        if (DialectOf(db).IsBusyError(e))
            throw PostingBusyError(e.Number());
        throw;
    }
}

bool IsPostingTurnHeldUp(const QSqlDatabase& db)
{
    return DialectOf(db).IsWriterTurnHeldUp(db);
}

std::optional<QString> PostingLockHolder(const QSqlDatabase& db)
{
    return DialectOf(db).LockHolder(db, kPostingLockKey);
}

PostingLock::PostingLock(const QSqlDatabase& db, const QString&, int waitMs, LockedCommit commit,
                         int idleBoundMs)
    : commit_(commit), tx_(BeginPosting(db, waitMs, commit_, idleBoundMs))
{
}

PostingLock::PostingLock(const Session& session)
    : PostingLock(session.MainConnection(), session.WorkstationId, session.PostingLockWaitMs,
                  session.PostingCommit, session.PostingIdleBoundMs)
{
}

void PostingLock::Commit()
{
    try {
        tx_.Commit(commit_);
    } catch (const CommitUnknownError& e) {
        throw CommitUnknownError(e, kPostingUnknownMessage);
    }
}
