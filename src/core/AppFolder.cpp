// The program's data folder and the private (owner-only) files kept in it.
#include "core/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {
QString& OverrideFolder()
{
    static QString folder;
    return folder;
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

QString CreatePartFile(const QString& target)
{
    // QTemporaryFile makes a new name with O_EXCL and mode 0600.
    QTemporaryFile part(target + ".XXXXXX.part");
    part.setAutoRemove(false);
    if (!part.open())
        throw std::runtime_error("Cannot create a file beside " + target.toStdString() + ": " +
                                 part.errorString().toStdString());
    return part.fileName();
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
