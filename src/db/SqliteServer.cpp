// The embedded store: a folder of SQLite files, one per office database.
#include "db/SqliteServer.h"

#include "core/AppFolder.h"
#include "core/FileSteps.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/DiskReadCheck.h"
#include "db/Sql.h"
#include "db/WriterQueue.h"
#include "text/TextMatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// Settings that name a database of the embedded store.
ConnectionSettings StoreDatabase(const QString& storedName)
{
    return {QStringLiteral("."), {}, {}, storedName};
}

// Runs step on a connection of its own on the database, and closes it again.
template <typename Step> void WithOwnConnection(const QString& storedName, Step&& step)
{
    const QString name = UniqueConnectionName("StoreCopy");
    try {
        step(DialectOfServer(".").OpenOffice(name, StoreDatabase(storedName)));
    } catch (...) {
        CloseConnection(name);
        throw;
    }
    CloseConnection(name);
}

// The engine's words for an I/O error ("disk I/O error") and a full disk ("database or disk is
// full") name the books' disk; where the file that failed is the backup's, they name its disk.
// The engine names a file by its path with links resolved.
DbError OnBackupDisk(const DbError& e, const QString& file)
{
    const QString failed = QFile::decodeName(LastFailedFile().c_str());
    if (!failed.startsWith(file) && !failed.startsWith(QFileInfo(file).canonicalFilePath()))
        return e;
    if (e.Description() == kDiskFailedMessage)
        return DbError(e.Number(), kBackupDiskFailedMessage);
    if (e.Number() == QString::number(SQLITE_FULL))
        return DbError(e.Number(), kBackupDiskFullMessage);
    return e;
}

// Copies the backup into the part of the restored books; a write that fails throws its errno
// (std::system_error), a backup that cannot be read std::runtime_error.
void CopyBackup(const QString& file, const QString& part, const QString& target)
{
    const std::string failed =
        "Cannot copy the backup " + file.toStdString() + " to " + target.toStdString();
    QFile from(file);
    QFile to(part);
    // Unbuffered, so that the errno of a failed write is that of the write itself.
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw std::runtime_error(failed);
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(1 << 20);
        if (chunk.isEmpty())
            throw std::runtime_error(failed);
        errno = 0;
        if (to.write(chunk) != chunk.size())
            throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(), failed);
    }
}

} // namespace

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
    QFile::remove(WriterQueueFile(path));
    QFile::remove(path + "-queue"); // an older copy's queue
    if (!QFile::remove(path))
        throw DbError("0", "Cannot remove the database file " + path);
}

void SqliteServer::StartBackupInto(const QString& storedName, const QString& file,
                                   JobFinished finished)
{
    auto failure = std::make_shared<std::exception_ptr>();
    // The thread opens, uses and closes its connection itself: a connection belongs to the
    // thread that opened it, and the windows' connection never leaves theirs.
    QThread* worker = QThread::create([storedName, file, failure] {
        try {
            WithOwnConnection(storedName, [&](const QSqlDatabase& db) {
                ForgetFailedFile();
                RunSql(db, "VACUUM INTO ?", {file});
            });
        } catch (const DbError& e) {
            *failure = std::make_exception_ptr(OnBackupDisk(e, file));
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    // The QThread object lives on the calling thread, so the end is told there.
    QObject::connect(worker, &QThread::finished, worker, [worker, failure, finished] {
        worker->deleteLater();
        finished(*failure);
    });
    worker->start();
}

namespace {

// The files the engine and the writers' queue keep beside a database file: a link or a file
// standing under one of these names would be opened with the restored books.
QStringList BooksFileNames(const QString& target)
{
    return {target,          target + "-journal",     target + "-wal",
            target + "-shm", WriterQueueFile(target), target + "-queue"};
}

// Whether the file at path is the one the restore wrote (the same file of the same disk).
bool IsFileWritten(const QString& path, const std::optional<std::pair<dev_t, ino_t>>& written)
{
    struct stat standing {};
    return written && ::lstat(QFile::encodeName(path).constData(), &standing) == 0 &&
           std::pair(standing.st_dev, standing.st_ino) == *written;
}

} // namespace

void SqliteServer::RestoreNew(const QString& file, const QString& newName)
{
    const QString target = DatabaseFilePath(newName);
    const QString folder = QFileInfo(target).absolutePath();
    // Whatever stands under the new books' names (a link, even one that leads nowhere, or a file
    // the store does not list, beside them too: their journal, their write-ahead log and its
    // index, the writers' queue) is not the program's: the restore neither replaces it nor, when
    // it fails, removes it, and books opened beside it would not be the books restored. So what
    // it removes after a failure is only the books it put there.
    for (const QString& name : BooksFileNames(target))
        if (QFileInfo(name).isSymLink() || QFileInfo::exists(name))
            throw DbError("0", "Something already stands at " + name + ". Nothing was restored.");
    QString part;
    try {
        part = CreatePartFile(target);
    } catch (const std::system_error& e) {
        throw DbError(
            "0", RestoreWriteFailure(e.code().value(), QString::fromStdString(e.what()), folder));
    }
    // The books written, as the file system knows them: what the failure may remove.
    std::optional<std::pair<dev_t, ino_t>> written;
    try {
        CopyBackup(file, part, target);
        if (struct stat made{}; ::lstat(QFile::encodeName(part).constData(), &made) == 0)
            written.emplace(made.st_dev, made.st_ino);
        ReplaceWithPart(part, target);
    } catch (const RenamedNotFlushed& e) {
        // The books stand whole under their name, made durable, and whether that name reaches
        // the disk is not known. Nothing was restored only once the program has removed them
        // and the removal has reached the disk; otherwise they may be there.
        FileSteps& steps = CurrentFileSteps();
        const bool gone = IsFileWritten(target, written) && steps.Remove(target) == 0 &&
                          steps.FlushFolder(folder) == 0;
        throw DbError("0", RestoreWriteFailure(e.code().value(), QString::fromStdString(e.what()),
                                               folder, gone ? QString() : target));
    } catch (const std::runtime_error& e) {
        // Before the books took their name: the part goes, and nothing of the restore's stands
        // under the books' name.
        DiscardPart(part);
        const QString words = QString::fromStdString(e.what());
        if (const auto* write = dynamic_cast<const std::system_error*>(&e))
            throw DbError("0", RestoreWriteFailure(write->code().value(), words, folder));
        const QString said = words.endsWith('.') ? words + " " : words + ". ";
        throw DbError("0", said + QStringLiteral("Nothing was restored."));
    }
}

std::vector<DatabaseFile> SqliteServer::FilesOf(const QString& storedName)
{
    std::vector<DatabaseFile> files;
    WithOwnConnection(storedName, [&](const QSqlDatabase& db) {
        for (const SqlRow& row : RowsSql(db, "PRAGMA database_list"))
            files.push_back({row.at(1).toString(), row.at(2).toString()});
    });
    return files;
}
