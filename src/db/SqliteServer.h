// The embedded store: a folder of SQLite files, one per office database. A backup is a copy
// made by VACUUM INTO on a worker thread, through a connection of the thread's own, outside
// any transaction (VACUUM refuses to run inside one); it reads one consistent state of the
// file while the windows go on writing.
#pragma once

#include "db/Server.h"

class SqliteServer : public Server {
public:
    QStringList ListDatabases(const QString& prefix = {}) override;

protected:
    void CreateNew(const QString& name) override;
    void DropExisting(const QString& storedName) override;
    void StartBackupInto(const QString& storedName, const QString& file,
                         JobFinished finished) override;
    void RestoreNew(const QString& file, const QString& newName) override;
    std::vector<DatabaseFile> FilesOf(const QString& storedName) override;
};
