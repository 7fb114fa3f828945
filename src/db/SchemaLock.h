// Serialises changes of the office schema between workstations that start at the same time.
#pragma once

#include <QSqlDatabase>

// Inside a transaction: on PostgreSQL waits for the schema advisory lock (released with the
// transaction) without a lock timeout, since a change such as building an index on a large
// Master takes minutes; on SQLite the transaction's BEGIN IMMEDIATE already serialises writers.
void TakeSchemaLock(const QSqlDatabase& db);
