// Running the PostgreSQL client tools (pg_dump, pg_restore of postgresql-client): a fixed
// program name and argument list started directly, never through a shell, with the server's
// password only in the child's environment (PGPASSWORD), never on its command line.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

struct ClientToolCall {
    QString Program; // "pg_dump" or "pg_restore", found on PATH
    QStringList Arguments;
    QProcessEnvironment Environment;
    // What the user is told was left undone when the tool stops before its end.
    QString Unfinished{};
};

// Tells the end of a long step that ran while the program went on: failure is null when it
// succeeded, else the DbError to show.
using JobFinished = std::function<void(std::exception_ptr failure)>;

// Starts the tool; finished runs once, on the calling thread (which needs an event loop). A
// tool that fails gives a DbError with its exit code and its own error text; one whose link to
// the server failed says so first, in the words of the program's connections, with what was
// left undone.
void StartClientTool(const ClientToolCall& call, JobFinished finished);
// Runs the tool to its end. Throws that DbError.
void RunClientTool(const ClientToolCall& call);
