// The embedded store: a folder of SQLite files, one per office database.
#include "db/SqliteServer.h"

#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "text/TextMatch.h"

#include <QDir>
#include <QFile>

QStringList SqliteServer::ListDatabases(const QString& prefix)
{
    QStringList names;
    const QDir dir(StoreFolder());
    for (const QFileInfo& info : dir.entryInfoList({"*.db"}, QDir::Files, QDir::Name)) {
        const QString name = info.completeBaseName();
        if (IsValidDatabaseName(name) && StartsWithNoCase(name, prefix))
            names << name;
    }
    return names;
}

void SqliteServer::CreateNew(const QString& name)
{
    try {
        CreatePrivateFile(DatabaseFilePath(name));
    } catch (const std::exception& e) {
        throw DbError("0", QString::fromStdString(e.what()));
    }
}

void SqliteServer::DropExisting(const QString& storedName)
{
    const QString path = DatabaseFilePath(storedName);
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    if (!QFile::remove(path))
        throw DbError("0", "Cannot remove the database file " + path);
}
