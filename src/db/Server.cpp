// What the program asks of the server that holds the office databases.
#include "db/Server.h"

#include "core/AppFolder.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "text/TextMatch.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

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

std::unique_ptr<Server> Server::For(const ConnectionSettings& settings,
                                    const QString& catalogConnection)
{
    return DialectOfServer(settings.Server).MakeServer(settings, catalogConnection);
}

QString Server::FindDatabase(const QString& name)
{
    if (!IsValidDatabaseName(name))
        return {};
    QString found;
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
                         JobFinished finished)
{
    const QString stored = RequireDatabase(database);
    const QString target = QFileInfo(file).absoluteFilePath();
    QString part;
    try {
        part = CreatePartFile(target);
    } catch (const std::runtime_error& e) {
        throw DbError("0", QString::fromStdString(e.what()));
    }
    const QPointer<QObject> receiver(context);
    StartBackupInto(stored, part, [part, target, receiver, finished](std::exception_ptr failure) {
        if (failure) {
            QFile::remove(part);
        } else {
            try {
                ReplaceWithPart(part, target);
            } catch (const std::runtime_error& e) {
                failure = std::make_exception_ptr(DbError("0", QString::fromStdString(e.what())));
            }
        }
        if (receiver)
            finished(failure);
    });
}

void Server::Backup(const QString& database, const QString& file)
{
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    StartBackup(database, file, &loop, [&](std::exception_ptr f) {
        failure = f;
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
}

void Server::RestoreDatabase(const QString& file, const QString& newDatabase)
{
    RequireValidDatabaseName(newDatabase);
    if (Exists(newDatabase))
        throw DbError("0", "The database \"" + newDatabase + "\" exists already");
    const QFileInfo backup(file);
    if (!backup.isFile())
        throw DbError("0", "The backup file " + file + " does not exist");
    RestoreNew(backup.absoluteFilePath(), newDatabase);
}

std::vector<DatabaseFile> Server::DatabaseFiles(const QString& database)
{
    return FilesOf(RequireDatabase(database));
}
