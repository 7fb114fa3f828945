// A PostgreSQL cluster of a test's own (scripts/pg-cluster), for tests that stop the server:
// the run's shared cluster serves other tests. Like it, it keeps no commit durable that the
// program does not make so itself. Stopped and thrown away at the end.
#pragma once

#include "db/ConnectionSettings.h"

#include <QString>

class OwnCluster {
public:
    OwnCluster();
    ~OwnCluster();
    OwnCluster(const OwnCluster&) = delete;
    OwnCluster& operator=(const OwnCluster&) = delete;

    // The socket folder, which is the server's name.
    const QString& Folder() const { return folder_; }
    // The server without a database, as the superuser "postgres".
    ConnectionSettings Server() const;
    // Stops the server at once, as a killed server would stop; the cluster is kept.
    void Crash();
    void Restart();

private:
    QString folder_;
};
