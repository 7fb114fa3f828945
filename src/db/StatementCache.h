// The prepared statements of each connection, kept by their SQL text and reused, so that a
// statement run again is only bound and executed. Qt's PostgreSQL driver turns every prepare
// into a server PREPARE and every destroyed query into a DEALLOCATE: two round trips saved per
// statement. A connection's statements go when it closes or is opened again
// (db/Connections.h) and after it changes the schema (db/Sql.h).
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

namespace StatementCache {

// The connection's prepared statement of this text, or nullptr when it has none. Only the
// connection's own thread uses what it gets.
QSqlQuery* Find(const QSqlDatabase& db, const QString& sql);

// Keeps a prepared statement of this text for the connection and gives it back. The
// connection keeps at most kMaxStatements; the one unused longest goes first.
QSqlQuery* Keep(const QSqlDatabase& db, const QString& sql, QSqlQuery&& query);

// Takes the statement of this text out of the connection's statements and gives it to the
// caller (a statement that failed: its error frees it once handled); null when there is none.
std::shared_ptr<QSqlQuery> Forget(const QSqlDatabase& db, const QString& sql);

// Frees every statement of the named connection.
void Clear(const QString& connectionName);

// How many statements the connection keeps.
int Size(const QSqlDatabase& db);

constexpr int kMaxStatements = 200;

} // namespace StatementCache
