// The embedded store: a folder of SQLite files, one per office database.
#pragma once

#include "db/Server.h"

class SqliteServer : public Server {
public:
    QStringList ListDatabases(const QString& prefix = {}) override;

protected:
    void CreateNew(const QString& name) override;
    void DropExisting(const QString& storedName) override;
};
