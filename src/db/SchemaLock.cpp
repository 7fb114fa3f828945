// Serialises changes of the office schema between workstations.
#include "db/SchemaLock.h"

#include "db/AdvisoryLock.h"
#include "db/Engine.h"
#include "db/Sql.h"

void TakeSchemaLock(const QSqlDatabase& db)
{
    if (EngineOf(db) == Engine::Postgres)
        RunSql(db, "SELECT pg_advisory_xact_lock(?, ?)", {kAdvisoryLockSpace, kSchemaLockKey});
}
