// The file-system steps that decide what a power cut leaves of a file written whole.
#include "core/FileSteps.h"

#include <QFile>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

FileSteps*& Override()
{
    static FileSteps* steps = nullptr;
    return steps;
}

// fsync of a file or folder opened read-only. A file system that cannot flush (EINVAL) keeps
// nothing in a cache to lose.
int Flush(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

int FileSteps::FlushFile(const QString& path)
{
    return Flush(path, 0);
}

int FileSteps::Rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? 0
               : errno;
}

int FileSteps::FlushFolder(const QString& folder)
{
    return Flush(folder.isEmpty() ? QStringLiteral(".") : folder, O_DIRECTORY);
}

int FileSteps::Remove(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT ? 0 : errno;
}

DiskRoom FileSteps::Room(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                  &disk) != 0)
        return {};
    // A file system that counts no entries (f_files 0) never runs out of them.
    return {qint64(disk.f_bavail) * qint64(disk.f_frsize),
            disk.f_files == 0 ? qint64(-1) : qint64(disk.f_favail)};
}

FileSteps& CurrentFileSteps()
{
    static FileSteps system;
    return Override() ? *Override() : system;
}

void SetFileSteps(FileSteps* steps)
{
    Override() = steps;
}
