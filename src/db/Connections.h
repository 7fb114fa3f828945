// Opening named connections: the office database through its dialect, and SQLite files.
#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>

class QSqlDriver;
struct sqlite3;

// Wait of an ordinary statement for a lock held by another workstation.
constexpr int kBusyTimeoutMs = 10000;

// Folder of the embedded store: one SQLite file per office database.
QString StoreFolder();
// Path of the embedded store's file for a database name, as spelled.
QString DatabaseFilePath(const QString& database);

// Opens (replacing any connection of that name) a connection on a SQLite file that must exist,
// with the settings every SQLite connection of the program uses. Throws DbError; on a full
// disk the engine's own error of a full disk.
QSqlDatabase OpenSqliteFile(const QString& connectionName, const QString& path);

// The engine's own handle of an open SQLite connection; null when it is not open.
sqlite3* SqliteHandle(const QSqlDatabase& db);

// Opens (replacing any connection of that name) a connection on the office database named by
// the settings. On the embedded store a missing file is never created here. Throws DbError.
QSqlDatabase OpenOfficeConnection(const QString& connectionName,
                                  const ConnectionSettings& settings);

// Opens a connection on another database of the same server (a server only: its maintenance
// database, Dialect::MaintenanceDatabase(), serves as the server's catalogue). Throws DbError.
QSqlDatabase OpenServerConnection(const QString& connectionName, const ConnectionSettings& settings,
                                  const QString& database);

// Adds (replacing any connection of that name) a connection of the driver, not yet open.
// Throws DbError when the driver is not installed.
QSqlDatabase AddConnection(const QString& driver, const QString& connectionName);
// Opens a connection made by AddConnection; on failure forgets it (db is then invalid) and
// throws the driver's error as a DbError.
void OpenAddedConnection(QSqlDatabase& db);

// A connection name that no other connection of this process has ("Backup7"), for a
// connection that lives for one job (a worker thread's).
QString UniqueConnectionName(const QString& stem);

// Closes and forgets a named connection; harmless when there is none.
void CloseConnection(const QString& connectionName);

// Opens a connection whose link to the server was lost again, with the settings and options
// it was first opened with; the caller tells the user of the loss (ConnectionLostError).
// False when the server cannot be reached: the connection stays closed, and its next
// statement opens it (EnsureOpen).
bool ReopenConnection(const QSqlDatabase& db);
// Before every statement (db/Sql.h): throws DbError unless db is open. A connection the
// program opened and has not closed that is found closed has lost its link, whichever path
// of the driver noticed it; it is opened again here. When its loss has not been told, the
// statement does not run (a transaction under way went with the session): throws
// ConnectionLostError, once. When it has been told, the statement runs on the connection
// opened again, or DbError says that the server still cannot be reached.
void EnsureOpen(const QSqlDatabase& db);
// The open connection of the program that runs on that driver (a query's), on the calling
// thread; invalid when there is none.
QSqlDatabase ConnectionOfDriver(const QSqlDriver* driver);

// This process's workstation id (host and process), which its server connections carry
// unless their settings name another.
QString DefaultWorkstationId();
