// What the program asks of the server that holds the office databases: list, find, create,
// drop, back up and restore databases. The embedded store answers from its folder, PostgreSQL
// from its catalogue and with its client tools. Names keep the case they were created with,
// but are found without regard to the case of the ASCII letters, so that a differently typed
// name never makes a second database.
#pragma once

#include "db/ClientTool.h"
#include "db/ConnectionSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

// A database name that may reach DDL or a file path: ASCII letters, digits and "_",
// starting with a letter or "_", at most 63 characters, and nothing else (no line end).
bool IsValidDatabaseName(const QString& name);
// Throws DbError unless the name is valid; every name from outside the program (typed, or
// read from a shared table) passes here before it becomes a path or reaches DDL.
void RequireValidDatabaseName(const QString& name);

// One file of a database as the engine lists it: its name and where it lies (on a server,
// relative to the server's data folder).
struct DatabaseFile {
    QString Name;
    QString Path;
};

// Whether a file written at path would land on the embedded store: path names a file in the
// store's folder (however spelt: through a symbolic link, "..", or another mount of it), or an
// existing file that is one of the store's under another name. Its office databases, their
// -wal and -shm files and whatever is found there are the books themselves.
bool IsInStore(const QString& path);

inline const QString kBackupIntoStoreMessage =
    QStringLiteral("A backup cannot be written into the office databases' own folder, nor over "
                   "one of their files: choose another place.");
inline const QString kNameTooLongMessage =
    QStringLiteral("The file name is longer than the file system allows: choose a shorter name.");

inline const QString kDatabaseNameRuleMessage =
    QStringLiteral("Database Name may hold only letters, digits and _ (and begin with a letter).");

// A small file written beside a backup, with it: its path, and its text once the backup is made.
struct BackupSideFile {
    QString Path;
    std::function<QByteArray()> Text;
};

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

    // Backs the database up into file while the program goes on: the embedded store copies
    // its file on a worker thread with a connection of its own, a PostgreSQL database is
    // dumped by pg_dump. The copy is written beside the file under a new name (mode 0600) and
    // takes the file's place only when it is whole, so a failed backup leaves an older file as
    // it was. finished runs once on the calling thread (which needs an event loop), and not at
    // all once context is gone; the Server may go before it. Throws DbError when the backup
    // cannot start, and before anything is written for a file in the embedded store (IsInStore)
    // or a name too long for its folder.
    // sideFile, when given, is written beside it once the backup is whole, and the two take
    // their places together (ReplaceWithParts): a cut never leaves the new backup beside an
    // older side file.
    void StartBackup(const QString& database, const QString& file, QObject* context,
                     JobFinished finished, const BackupSideFile& sideFile = {});
    // The same, waiting for the end. Throws DbError.
    void Backup(const QString& database, const QString& file);

    // Brings a backup back as a new database, which must not exist yet: the embedded store
    // copies the file into its folder (mode 0600); a PostgreSQL server restores the dump with
    // pg_restore into a database made as CreateDatabase makes every office database, and drops
    // it again when the restore fails. Throws DbError.
    void RestoreDatabase(const QString& file, const QString& newDatabase);

    // The files of the database, as its engine lists them. Throws DbError.
    std::vector<DatabaseFile> DatabaseFiles(const QString& database);

protected:
    virtual void CreateNew(const QString& name) = 0;
    virtual void DropExisting(const QString& storedName) = 0;
    // Starts the backup of the stored database into file, which exists, empty and owner-only.
    // finished runs once on the calling thread; what runs may not use the Server.
    virtual void StartBackupInto(const QString& storedName, const QString& file,
                                 JobFinished finished) = 0;
    // Restores the backup file into the new database newName (valid, not existing).
    virtual void RestoreNew(const QString& file, const QString& newName) = 0;
    virtual std::vector<DatabaseFile> FilesOf(const QString& storedName) = 0;

    // The stored spelling of the database; throws DbError when there is none.
    QString RequireDatabase(const QString& name);
};

// Starts a job that tells its end on a context object (start gets the context and the end) and
// waits for that end in an event loop of its own. Throws the job's failure.
void WaitForJob(const std::function<void(QObject* context, JobFinished finished)>& start);
