// A database transaction that issues its own begin from the dialect (SQLite: its turn in the
// queue of the file's writers, then BEGIN IMMEDIATE, so that a writer never fails at its first
// write after another connection committed; PostgreSQL: BEGIN at READ COMMITTED) and rolls back
// unless committed. It ends with the
// dialect's commit (the driver's, or a posting's commit and confirmation sent together) or
// QSqlDatabase::rollback(), and never mixes with QSqlDatabase::transaction().
#pragma once

#include "db/LockedCommit.h"
#include "db/WriterQueue.h"

#include <QSqlDatabase>

class Transaction {
public:
    // lockWaitMs >= 0 bounds the wait for another writer where the begin itself waits
    // (SQLite; a PostgreSQL BEGIN waits for nothing); -1 keeps the connection's busy
    // timeout. Throws DbError when the transaction cannot begin.
    explicit Transaction(const QSqlDatabase& db, int lockWaitMs = -1);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits; `commit` is how the transaction's lock was taken (Dialect::Commit). Throws
    // DbError; the transaction is then rolled back by the destructor. When the link to the
    // server is lost during the commit, or the commit went through but its confirmation did
    // not, the outcome is unknown: throws CommitUnknownError after opening the connection
    // again; when the link was lost before, nothing was saved: throws ConnectionLostError.
    void Commit(LockedCommit commit = LockedCommit::Durable);
    void Rollback();
    bool IsActive() const { return active_; }
    const QSqlDatabase& Db() const { return db_; }

private:
    // Ends the transaction's turn among the writers once it is committed or rolled back.
    void End();

    QSqlDatabase db_;
    WriterTurn turn_;
    bool active_ = false;
};
