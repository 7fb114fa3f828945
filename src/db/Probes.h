// Questions to the database's catalogue: does a table, column, view or routine exist, and
// does an office database exist. Names are compared without regard to ASCII letter case.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct Session;

bool IsTableExist(const QSqlDatabase& db, const QString& table); // tables and views
bool IsColumnExist(const QSqlDatabase& db, const QString& table, const QString& column);
bool IsViewExist(const QSqlDatabase& db, const QString& view);
// Stored routines; the embedded store has none and answers false.
bool IsRoutineExist(const QSqlDatabase& db, const QString& routine);

// When the office database exists (in any letter case), reconnects MainConnection to it
// (running the program's own upgrade steps, as Session::OpenMainConnection does),
// stores its spelling in SqlDatabase and gives true. Otherwise gives false and leaves
// MainConnection closed (on PostgreSQL it is then open on the server's catalogue, where the
// caller may create the database). Throws DbError when the server cannot be reached.
bool ConnectIfDatabaseExists(Session& session, const QString& database);
