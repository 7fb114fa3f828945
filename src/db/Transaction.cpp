// A database transaction that issues its own begin and rolls back unless committed.
#include "db/Transaction.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Engine.h"
#include "db/Sql.h"

#include <QSqlError>

#include <utility>

namespace {
void SetBusyTimeout(const QSqlDatabase& db, int ms)
{
    ExecSql(db, "PRAGMA busy_timeout = " + QString::number(ms));
}
} // namespace

Transaction::Transaction(const QSqlDatabase& db, int lockWaitMs) : db_(db)
{
    if (EngineOf(db_) == Engine::Sqlite) {
        if (lockWaitMs < 0) {
            ExecSql(db_, "BEGIN IMMEDIATE");
        } else {
            SetBusyTimeout(db_, lockWaitMs);
            try {
                ExecSql(db_, "BEGIN IMMEDIATE");
            } catch (...) {
                SetBusyTimeout(db_, kBusyTimeoutMs);
                throw;
            }
            SetBusyTimeout(db_, kBusyTimeoutMs);
        }
    } else {
        ExecSql(db_, "BEGIN");
    }
    active_ = true;
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(std::move(other.db_)), active_(std::exchange(other.active_, false))
{
}

Transaction::~Transaction()
{
    if (active_)
        Rollback();
}

void Transaction::Commit()
{
    if (!active_)
        throw DbError("0", "The transaction is not active");
    if (!db_.commit())
        throw DbError::FromSql(db_.lastError(), "COMMIT");
    active_ = false;
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    active_ = false;
    db_.rollback();
}
