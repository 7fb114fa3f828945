// Backing up the office database with its side file.
#include "backup/DatabaseBackup.h"

#include "core/AppFolder.h"
#include "db/DbError.h"
#include "db/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

QString Quoted(const QString& field)
{
    // a"b becomes "a""b".
    return '"' + QString(field).replace('"', "\"\"") + '"';
}

QString Line(const QString& first, const QString& second)
{
    return Quoted(first) + ',' + Quoted(second) + "\r\n";
}

} // namespace

QString SideFilePath(const QString& path)
{
    // The name length is the part after the last "/". For "C:/x/abc.BAK", the folder "C:/x/" has 5
    // characters, so the name has 7.
    const qsizetype nameLength = path.size() - FolderOfPath(path).size();
    // Only names longer than four characters lose their last four.
    return (nameLength <= 4 ? path : path.chopped(4)) + ".LMD";
}

QString FolderOfPath(const QString& path)
{
    // With no "/", lastIndexOf gives -1, so left(0) returns an empty folder.
    return path.left(path.lastIndexOf('/') + 1);
}

QString SideFileText(const QString& database, const QDateTime& at,
                     const std::vector<DatabaseFile>& files)
{
    // The default locale is used, so the date and time follow the workstation's settings.
    const QLocale locale;
    QString text = Line(database, locale.toString(at.date(), QLocale::ShortFormat) + ' ' +
                                      locale.toString(at.time(), QLocale::LongFormat));
    for (const DatabaseFile& file : files)
        text += Line(file.Name.trimmed(), file.Path.trimmed());
    return text;
}

QString EnsureBackupFolder()
{
    const QString folder = AppFolder() + "/Data";
    EnsurePrivateFolder(folder);
    return folder;
}

InputCheck CheckBackupFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        return InputCheck::Fail(kNoBackupFileMessage, "cmdBB");
    if (IsInStore(path))
        return InputCheck::Fail(kBackupIntoStoreMessage, "cmdBB");
    if (!FileNameFits(path))
        return InputCheck::Fail(kNameTooLongMessage, "cmdBB");
    return InputCheck::Pass();
}

InputCheck CheckBackupPlace(const QString& path, const QString& database)
{
    if (database.trimmed().isEmpty())
        return InputCheck::Fail(kNoBackupDatabaseMessage, "Combo1");
    const QString folder = FolderOfPath(path);
    // An empty folder, meaning a path without "/", is refused like a folder that no longer exists.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return InputCheck::Fail(kBackupFolderGoneMessage, "cmdBB");
    // The paths match only when the path ends exactly in ".LMD" (letter case counts) after a name
    // of five or more characters. For example, "x/b.LMD" gives itself.
    if (SideFilePath(path) == path)
        return InputCheck::Fail(kBackupIsSideFileMessage, "cmdBB");
    return InputCheck::Pass();
}

void BackupDatabase(const Session& session, const QString& file, const QString& database,
                    QObject* context, JobFinished finished)
{
    const std::unique_ptr<Server> server =
        Server::For(session.Settings(), session.SystemConnectionName());
    // The database's files are listed once, before the backup starts. The side file's time is
    // taken only when its text is built.
    const std::vector<DatabaseFile> files = server->DatabaseFiles(database);
    server->StartBackup(
        database, file, context, std::move(finished),
        {SideFilePath(file), [database, files] {
             return SideFileText(database, QDateTime::currentDateTime(), files).toUtf8();
         }});
}
