// The spreadsheet files of the export, in a private folder of each run.
#include "widgets/SpreadsheetFiles.h"

#include "core/AppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <memory>
#include <stdexcept>

namespace {

constexpr char kLockEnding[] = ".lock";

// This run's folder and the lock that marks it as living.
struct RunFolder {
    QString Path;
    std::unique_ptr<QLockFile> Lock;
    int Files = 0;
};

RunFolder& Run()
{
    static RunFolder run;
    return run;
}

// A lock is held only by a living process: an old lock of a living one is never taken as stale.
std::unique_ptr<QLockFile> LockOf(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + kLockEnding);
    lock->setStaleLockTime(0);
    return lock;
}

// The lock comes before the folder, so that another run never sees a folder without its lock.
void MakeRunFolder(RunFolder& run)
{
    const QString parent = SpreadsheetFilesFolder();
    const QString folder = parent + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto lock = LockOf(folder);
    if (!lock->tryLock(0))
        throw std::runtime_error("Cannot lock " + folder.toStdString());
    EnsurePrivateFolder(folder);
    run = {folder, std::move(lock), 0};
}

} // namespace

QString SpreadsheetFilesFolder()
{
    const QString folder = AppFolder() + QStringLiteral("/spreadsheets");
    EnsurePrivateFolder(folder);
    return folder;
}

QString NewSpreadsheetFile(const QString& ending)
{
    RunFolder& run = Run();
    if (run.Path.isEmpty() || !QFileInfo(run.Path).isDir())
        MakeRunFolder(run);
    return run.Path + QStringLiteral("/list-%1").arg(++run.Files) + ending;
}

void RemoveStaleSpreadsheetFiles()
{
    QString parentPath;
    try {
        parentPath = SpreadsheetFilesFolder();
    } catch (const std::runtime_error&) {
        return; // no data folder: no files either (the export says so when it needs one)
    }
    const QDir parent(parentPath);
    for (const QString& name : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = parent.filePath(name);
        if (folder == Run().Path)
            continue;
        // Taken only when its run has ended (or it has none): then the folder goes first.
        auto lock = LockOf(folder);
        if (lock->tryLock(0))
            QDir(folder).removeRecursively();
    }
    // Locks left without their folder.
    for (const QString& name : parent.entryList({QString("*") + kLockEnding}, QDir::Files)) {
        const QString folder = parent.filePath(name.chopped(int(qstrlen(kLockEnding))));
        if (folder == Run().Path || QFileInfo(folder).exists())
            continue;
        auto lock = LockOf(folder);
        lock->tryLock(0); // a taken lock is removed when it goes
    }
}

void RemoveSpreadsheetFiles()
{
    RunFolder& run = Run();
    if (run.Path.isEmpty())
        return;
    QDir(run.Path).removeRecursively();
    run = {};
}
