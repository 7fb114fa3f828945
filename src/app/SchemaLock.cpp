// Serialises changes of the office schema between workstations.
#include "SchemaLock.h"

#include "AdvisoryLock.h"
#include "Engine.h"
#include "Sql.h"

void TakeSchemaLock(const QSqlDatabase& db)
{
    if (EngineOf(db) == Engine::Postgres)
        RunSql(db, "SELECT pg_advisory_xact_lock(?, ?)", {kAdvisoryLockSpace, kSchemaLockKey});
}
