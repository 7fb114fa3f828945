// Serialises changes of the office schema between workstations.
#include "db/SchemaLock.h"

#include "db/AdvisoryLock.h"
#include "db/Dialect.h"

void TakeSchemaLock(const QSqlDatabase& db)
{
    DialectOf(db).TakeTransactionLock(db, kSchemaLockKey, -1, LockedCommit::Durable);
}
