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

Transaction BeginPosting(const QSqlDatabase& db, int waitMs)
{
    const Dialect& dialect = DialectOf(db);
    try {
        Transaction tx(db, waitMs);
        dialect.TakeTransactionLock(db, kPostingLockKey, waitMs);
        return tx;
    } catch (const DbError& e) {
        if (dialect.IsBusyError(e))
            throw PostingBusyError(e.Number());
        throw;
    }
}

bool HasLockRow(const QSqlDatabase& db)
{
    QSqlQuery q = RunSql(db, "SELECT Free FROM IsFree");
    return q.next() && !q.value(0).isNull();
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

std::optional<QString> PostingLockHolder(const QSqlDatabase& db)
{
    return DialectOf(db).LockHolder(db, kPostingLockKey);
}

PostingLock::PostingLock(const QSqlDatabase& db, const QString& holder, int waitMs)
    : tx_(BeginPosting(db, waitMs)), holder_(holder)
{
    if (HasLockRow(db))
        throw PostingBusyError("0");
    RunSql(db, "INSERT INTO IsFree(Free, Holder) VALUES (0, ?)", {holder_});
}

PostingLock::PostingLock(const Session& session)
    : PostingLock(session.MainConnection(), session.WorkstationId, session.PostingLockWaitMs)
{
}

void PostingLock::Commit()
{
    RunSql(tx_.Db(), "DELETE FROM IsFree WHERE Holder = ?", {holder_});
    try {
        tx_.Commit();
    } catch (const CommitUnknownError& e) {
        throw CommitUnknownError(e, kPostingUnknownMessage);
    }
}
