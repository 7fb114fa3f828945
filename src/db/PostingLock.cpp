// The posting lock.
#include "db/PostingLock.h"

#include "db/AdvisoryLock.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Engine.h"
#include "db/Session.h"
#include "db/Sql.h"

namespace {

bool IsBusyCode(const QString& number)
{
    return number == "5" || number == "6" || number == "55P03";
}

Transaction BeginPosting(const QSqlDatabase& db, int waitMs)
{
    try {
        if (EngineOf(db) == Engine::Sqlite)
            return Transaction(db, waitMs);
        Transaction tx(db);
        RunSql(db, "SELECT set_config('lock_timeout', ?, true)", {QString::number(waitMs)});
        RunSql(db, "SELECT pg_advisory_xact_lock(?, ?)", {kAdvisoryLockSpace, kPostingLockKey});
        return tx;
    } catch (const DbError& e) {
        if (IsBusyCode(e.Number()))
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
    if (EngineOf(db) == Engine::Sqlite) {
        try {
            Transaction probe(db, 0);
        } catch (const DbError& e) {
            if (IsBusyCode(e.Number()))
                return false;
            throw;
        }
    } else {
        const QVariant holders =
            ScalarSql(db,
                      "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                      "AND database = (SELECT oid FROM pg_database WHERE datname = "
                      "current_database()) AND classid = CAST(? AS oid) "
                      "AND objid = CAST(? AS oid) AND objsubid = 2",
                      {kAdvisoryLockSpace, kPostingLockKey});
        if (holders.toLongLong() > 0)
            return false;
    }
    return !HasLockRow(db);
}

void ClearPostingLocks(const QSqlDatabase& db)
{
    RunSql(db, "DELETE FROM IsFree");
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
    tx_.Commit();
}
