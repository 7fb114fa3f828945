// A PostgreSQL server: its catalogue is read through the maintenance database "postgres".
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

private:
    QSqlDatabase Catalog();

    ConnectionSettings settings_;
    QString connectionName_;
};
