// A database transaction that issues its own begin and rolls back unless committed.
#include "db/Transaction.h"

#include "db/DbError.h"
#include "db/Dialect.h"

#include <QSqlError>

#include <utility>

Transaction::Transaction(const QSqlDatabase& db, int lockWaitMs) : db_(db)
{
    DialectOf(db_).BeginWrite(db_, lockWaitMs);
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
