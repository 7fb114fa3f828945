// A database transaction that issues its own begin and rolls back unless committed.
#include "db/Transaction.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <utility>

Transaction::Transaction(const QSqlDatabase& db, int lockWaitMs)
    : db_(db), turn_(DialectOf(db_).BeginWrite(db_, lockWaitMs)), active_(true)
{
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(std::move(other.db_)), turn_(std::move(other.turn_)),
      active_(std::exchange(other.active_, false))
{
}

void Transaction::End()
{
    active_ = false;
    turn_ = WriterTurn();
}

Transaction::~Transaction()
{
    if (active_)
        Rollback();
}

void Transaction::Commit(LockedCommit commit)
{
    if (!active_)
        throw DbError("0", "The transaction is not active");
    if (!db_.isOpen()) {
        // The link went before the commit was sent (the driver noticed it after the last
        // statement): the server has rolled the transaction back.
        End();
        throw ConnectionLostError(DbError("0", kLinkBrokenCause), ReopenConnection(db_));
    }
    const Dialect& dialect = DialectOf(db_);
    const CommitReply reply = dialect.Commit(db_, commit);
    if (!reply.Error) {
        End();
        return;
    }
    const DbError failure = DbError::FromSql(*reply.Error, "COMMIT");
    const bool lost = dialect.IsConnectionLost(db_, failure);
    if (!lost && !reply.Committed)
        throw failure;
    if (lost && !reply.Committed && dialect.IsIdleSessionEnded(failure)) {
        // The server ended the session for sitting idle before it read the commit: nothing
        // was saved, and the workstation may say so.
        End();
        throw ConnectionLostError(failure, ReopenConnection(db_));
    }
    // The server may have committed before the link broke, or committed without the
    // confirmation that it is on disk: nobody can tell from here.
    End();
    throw CommitUnknownError(DbError::FromSql(*reply.Error), !lost || ReopenConnection(db_),
                             "The connection was lost while saving. The changes may have been "
                             "saved: check before making them again.");
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    db_.rollback();
    End();
}
