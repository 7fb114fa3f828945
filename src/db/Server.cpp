// What the program asks of the server that holds the office databases.
#include "db/Server.h"

#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "text/TextMatch.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <utility>

namespace {

// A file as the kernel knows it, whatever path led to it; none when it does not exist.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const QString& path)
{
    // stat follows symbolic links, so a link and its target give the same (device, inode) pair.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

} // namespace

bool IsValidDatabaseName(const QString& name)
{
    // Anchored to the whole text: "$" alone would also match before a final line end.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]{0,62}"));
    return pattern.match(name).hasMatch();
}

void RequireValidDatabaseName(const QString& name)
{
    if (!IsValidDatabaseName(name))
        throw DbError("0", "\"" + name +
                               "\" is not a valid database name: use letters, digits and _ only");
}

bool IsInStore(const QString& path)
{
    // The kernel resolves the folder as the write would: a lexical comparison of the paths
    // misses symbolic links and "..".
    const QString store = StoreFolder();
    // This is none when the store folder does not exist; nothing below can then match.
    const auto storeFolder = FileIdentity(store);
    // The folder keeps its final slash, and a bare name means the current folder: "/x/y/b.db"
    // gives "/x/y/", and "b.db" gives ".". A matching folder means the write lands in the store
    // whatever the file is named.
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    if (storeFolder && FileIdentity(folder) == storeFolder)
        return true;
    // In another folder, the file may still be a hard link to a store file. A file that does not
    // exist cannot be one.
    const auto file = FileIdentity(path);
    if (!file)
        return false;
    const QDir dir(store);
    // Hidden entries are listed too, so names that begin with a dot are compared as well.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (FileIdentity(dir.filePath(name)) == file)
            return true;
    }
    return false;
}

std::unique_ptr<Server> Server::For(const ConnectionSettings& settings,
                                    const QString& catalogConnection)
{
    return DialectOfServer(settings.Server).MakeServer(settings, catalogConnection);
}

QString Server::FindDatabase(const QString& name)
{
    // An invalid name is never looked up, so it is never found.
    if (!IsValidDatabaseName(name))
        return {};
    QString found;
    // An exact spelling returns at once. Otherwise the first match that ignores case, in listing
    // order, is kept.
    for (const QString& stored : ListDatabases()) {
        if (stored == name)
            return stored;
        if (found.isEmpty() && EqualsNoCase(stored, name))
            found = stored;
    }
    return found;
}

QString Server::CreateDatabase(const QString& name)
{
    // The name is checked first, so an invalid one throws rather than reading as "not found". A
    // name that exists in any case returns its stored spelling without creating anything.
    RequireValidDatabaseName(name);
    const QString existing = FindDatabase(name);
    if (!existing.isEmpty())
        return existing;
    CreateNew(name);
    return name;
}

QString Server::RequireDatabase(const QString& name)
{
    const QString stored = FindDatabase(name);
    if (stored.isEmpty())
        throw DbError("0", "The database \"" + name + "\" does not exist");
    return stored;
}

void Server::DropDatabase(const QString& name)
{
    DropExisting(RequireDatabase(name));
}

void Server::StartBackup(const QString& database, const QString& file, QObject* context,
                         JobFinished finished, const BackupSideFile& sideFile)
{
    const QString stored = RequireDatabase(database);
    // Both the spelling given and its absolute form are tested, before any file is made.
    const QString target = QFileInfo(file).absoluteFilePath();
    if (IsInStore(file) || IsInStore(target))
        throw DbError("0", kBackupIntoStoreMessage);
    if (!FileNameFits(target))
        throw DbError("0", kNameTooLongMessage);
    QString part;
    try {
        // The error number and message of the failed part file, with the target's folder, become
        // the DbError.
        part = CreatePartFile(target);
    } catch (const std::system_error& e) {
        throw DbError("0", BackupWriteFailure(e.code().value(), QString::fromStdString(e.what()),
                                              QFileInfo(target).absolutePath()));
    }
    // The QPointer turns null when the context is destroyed, so finished is then skipped.
    const QPointer<QObject> receiver(context);
    StartBackupInto(
        stored, part, [part, target, sideFile, receiver, finished](std::exception_ptr failure) {
            if (failure) {
                // A failed backup removes only its part file; the target stays as it was.
                DiscardPart(part);
            } else {
                try {
                    std::vector<PartAndTarget> parts = {{part, target}};
                    if (sideFile.Text) {
                        try {
                            parts.push_back(
                                {WritePartFile(sideFile.Path, sideFile.Text()), sideFile.Path});
                        } catch (...) {
                            // When the side file cannot be written, the backup's part is removed
                            // before the error goes on to the catches below.
                            DiscardPart(part);
                            throw;
                        }
                    }
                    ReplaceWithParts(parts);
                } catch (const std::system_error& e) {
                    failure = std::make_exception_ptr(DbError(
                        "0", BackupWriteFailure(e.code().value(), QString::fromStdString(e.what()),
                                                QFileInfo(target).absolutePath())));
                } catch (const std::runtime_error& e) {
                    failure =
                        std::make_exception_ptr(DbError("0", QString::fromStdString(e.what())));
                }
            }
            if (receiver)
                finished(failure);
        });
}

void WaitForJob(const std::function<void(QObject* context, JobFinished finished)>& start)
{
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    // finished may run before start returns.
    start(&loop, [&](std::exception_ptr f) {
        failure = f;
        done = true;
        loop.quit();
    });
    // The flag keeps the loop from being entered after its quit has already happened, which would
    // wait for ever.
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
}

void Server::Backup(const QString& database, const QString& file)
{
    // The local event loop serves as the context, and no side file is written.
    WaitForJob([&](QObject* context, JobFinished finished) {
        StartBackup(database, file, context, std::move(finished));
    });
}

void Server::RestoreDatabase(const QString& file, const QString& newDatabase)
{
    RequireValidDatabaseName(newDatabase);
    // Any letter case counts, so a differently typed name cannot make a second database.
    if (Exists(newDatabase))
        throw DbError("0", "The database \"" + newDatabase + "\" exists already");
    const QFileInfo backup(file);
    if (!backup.isFile())
        throw DbError("0", "The backup file " + file + " does not exist");
    // The server is given the absolute path of the backup file.
    RestoreNew(backup.absoluteFilePath(), newDatabase);
}

std::vector<DatabaseFile> Server::DatabaseFiles(const QString& database)
{
    return FilesOf(RequireDatabase(database));
}
