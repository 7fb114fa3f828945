// What the program asks of the server that holds the office databases: list, find, create
// and drop databases. The embedded store answers from its folder, PostgreSQL from its
// catalogue. Names keep the case they were created with, but are found without regard to
// the case of the ASCII letters, so that a differently typed name never makes a second
// database.
#pragma once

#include "db/ConnectionSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

// A database name that may reach DDL or a file path: ASCII letters, digits and "_",
// starting with a letter or "_", at most 63 characters, and nothing else (no line end).
bool IsValidDatabaseName(const QString& name);
// Throws DbError unless the name is valid; every name from outside the program (typed, or
// read from a shared table) passes here before it becomes a path or reaches DDL.
void RequireValidDatabaseName(const QString& name);

inline const QString kDatabaseNameRuleMessage =
    QStringLiteral("Database Name may hold only letters, digits and _ (and begin with a letter).");

class Server {
public:
    virtual ~Server() = default;

    // The server named by the settings ("." is the embedded store).
    static std::unique_ptr<Server> For(const ConnectionSettings& settings,
                                       const QString& catalogConnection = "SystemConnection");

    // Every office database whose name begins with prefix (ASCII letters folded), sorted.
    virtual QStringList ListDatabases(const QString& prefix = {}) = 0;

    // The stored spelling of the database that matches name (an exact match wins over one
    // that differs in letter case); empty when there is none.
    QString FindDatabase(const QString& name);
    bool Exists(const QString& name) { return !FindDatabase(name).isEmpty(); }

    // Creates an empty database unless one of that name (in any letter case) exists, and
    // returns the stored spelling of the database that exists afterwards. Throws DbError.
    QString CreateDatabase(const QString& name);

    // Drops the database; every connection on it must be closed first. Throws DbError.
    void DropDatabase(const QString& name);

protected:
    virtual void CreateNew(const QString& name) = 0;
    virtual void DropExisting(const QString& storedName) = 0;
};
