// A PostgreSQL server: its catalogue is read through the maintenance database "postgres";
// databases are backed up by pg_dump (the custom archive format) and restored by pg_restore,
// from the client tools, which must be at least the server's major version.
#pragma once

#include "db/Server.h"

#include <QSqlDatabase>

class PostgresServer : public Server {
public:
    explicit PostgresServer(ConnectionSettings settings,
                            QString connectionName = "SystemConnection");
    QStringList ListDatabases(const QString& prefix = {}) override;

protected:
    void CreateNew(const QString& name) override;
    void DropExisting(const QString& storedName) override;
    void StartBackupInto(const QString& storedName, const QString& file,
                         JobFinished finished) override;
    void RestoreNew(const QString& file, const QString& newName) override;
    // One line: the database and its folder under the server's data folder ("base/" and its
    // oid). The data folder itself is not read: an office login may not see it.
    std::vector<DatabaseFile> FilesOf(const QString& storedName) override;

private:
    QSqlDatabase Catalog();

    ConnectionSettings settings_;
    QString connectionName_;
};

// The calls of the client tools for a database of the server the settings name (host and port
// split as the connections split them, the login, no password prompt; the password only as
// PGPASSWORD in the environment). file is an absolute path.
ClientToolCall PgDumpCall(const ConnectionSettings& settings, const QString& database,
                          const QString& file);
ClientToolCall PgRestoreCall(const ConnectionSettings& settings, const QString& database,
                             const QString& file);
