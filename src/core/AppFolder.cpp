// The program's data folder and the private (owner-only) files kept in it.
#include "core/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {
QString& OverrideFolder()
{
    static QString folder;
    return folder;
}

// The longest file name, in bytes as written, that the folder's file system holds.
qsizetype MaxNameBytes(const QString& folder)
{
    const long max =
        ::pathconf(QFile::encodeName(folder.isEmpty() ? "." : folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : NAME_MAX;
}

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}
} // namespace

QString AppFolder()
{
    QString folder = OverrideFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + "/.local/share/vessajux";
    EnsurePrivateFolder(folder);
    return folder;
}

void SetAppFolder(const QString& path)
{
    OverrideFolder() = path;
}

void EnsurePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("Cannot create the folder " + path.toStdString());
    ::chmod(QFile::encodeName(path).constData(), 0700);
}

void CreatePrivateFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("Cannot create the file " + path.toStdString());
    ::fchmod(fd, 0600);
    ::close(fd);
}

bool FileNameFits(const QString& path)
{
    return QFile::encodeName(NameOf(path)).size() <= MaxNameBytes(FolderOf(path));
}

QString CreatePartFile(const QString& target)
{
    static const QString ending = QStringLiteral(".XXXXXX.part");
    // SQLite writes a database into the part only under a path of at most 512 bytes, and opens
    // files beside it whose names are longer by up to 8 bytes ("-journal").
    constexpr qsizetype engineSuffix = 8;
    constexpr qsizetype engineMaxPath = 512;
    const QString folder = FolderOf(target);
    QString stem = NameOf(target);
    const qsizetype fixed = ending.size() + engineSuffix;
    const qsizetype folderBytes = QFile::encodeName(QDir(folder).absolutePath()).size() + 1;
    const qsizetype room =
        std::min(MaxNameBytes(folder) - fixed, engineMaxPath - folderBytes - fixed);
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    // QTemporaryFile makes a new name with O_EXCL and mode 0600.
    QTemporaryFile part(folder + stem + ending);
    part.setAutoRemove(false);
    // An open file may still lack its name: QTemporaryFile can open an unnamed file and give
    // it the name only when asked, and that can fail.
    const QString name = part.open() ? part.fileName() : QString();
    if (name.isEmpty())
        throw std::runtime_error("Cannot create a file beside " + target.toStdString() + ": " +
                                 part.errorString().toStdString());
    return name;
}

void ReplaceWithPart(const QString& part, const QString& target)
{
    // The part reaches the disk before it takes the target's place, so that a power cut
    // leaves the older file or the whole new one.
    const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) !=
        0) {
        const std::string reason = std::strerror(errno);
        QFile::remove(part);
        throw std::runtime_error("Cannot write " + target.toStdString() + ": " + reason);
    }
}
