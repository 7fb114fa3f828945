// The program's data folder and the private (owner-only) files kept in it.
#include "core/AppFolder.h"

#include "core/FileSteps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <system_error>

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

// A part's name ends in six random letters or digits (mkostemps's) and this ending, which no
// other program writes: so the program knows its own parts from anything of the user's.
const QString kPartMark = QStringLiteral(".vessajux-part");
const QString kPartEnding = ".XXXXXX" + kPartMark;

// A file that could not be written, with the system's errno (its words end the text).
std::system_error CannotWrite(const QString& path, int failure)
{
    return std::system_error(failure, std::generic_category(),
                             "Cannot write " + path.toStdString());
}

bool IsPartName(const QString& name)
{
    static const QRegularExpression pattern("\\.[A-Za-z0-9]{6}\\.vessajux-part\\z");
    return pattern.match(name).hasMatch();
}

// The parts being written, each held open under an exclusive flock until it is renamed or
// discarded, so that a cleaner (another workstation's too) can tell them from strays.
class PartList {
public:
    void Hold(const QString& part, int handle)
    {
        const int fd = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            return;
        ::flock(fd, LOCK_EX | LOCK_NB);
        std::lock_guard lock(mutex_);
        held_.insert(part, fd);
    }
    void Release(const QString& part)
    {
        std::lock_guard lock(mutex_);
        if (const auto p = held_.find(part); p != held_.end()) {
            ::close(*p);
            held_.erase(p);
        }
    }

private:
    std::mutex mutex_;
    QHash<QString, int> held_;
};

PartList& LiveParts()
{
    static PartList list;
    return list;
}

// Whether a part is one that a cut (a power cut, a pulled disk, a killed program) left: the
// user's own, of the program's name pattern, and held by no writer. An empty part of the last
// minute may be one whose writer has not yet taken its lock.
bool IsStray(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if (st.st_size == 0 && QDateTime::currentSecsSinceEpoch() - st.st_mtime < 60)
        return false;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The files that SQLite makes beside a database it writes (a backup's part): they go with it.
const QStringList kEngineFileEndings = {"-journal", "-wal", "-shm"};

// Whether the user's own regular file is there, without following a link.
bool IsOwnFile(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

// Only the engine's own files go: a link or a folder planted under such a name stays.
void RemoveEngineFiles(const QString& part)
{
    for (const QString& ending : kEngineFileEndings)
        if (IsOwnFile(part + ending))
            QFile::remove(part + ending);
}

// Removes the parts that earlier runs left in the folder, with the engine's files beside them,
// and such files whose part is gone; what cannot be removed stays. The engine's files of a part
// still being written stay with it.
void RemoveStrayParts(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList patterns = {"*.vessajux-part"};
    for (const QString& ending : kEngineFileEndings)
        patterns << "*.vessajux-part" + ending;
    const QStringList names =
        dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : names) {
        if (!IsPartName(name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (IsStray(fd)) {
            ::unlink(path.constData());
            RemoveEngineFiles(dir.filePath(name));
        }
        ::close(fd);
    }
    for (const QString& name : names) {
        const QString file = dir.filePath(name);
        const qsizetype cut = name.lastIndexOf('-');
        if (IsPartName(name) || cut < 0 || !IsPartName(name.left(cut)) || !IsOwnFile(file))
            continue;
        if (!QFileInfo::exists(dir.filePath(name.left(cut)))) // its part is gone
            QFile::remove(file);
    }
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
    // SQLite writes a database into the part only under a path of at most 512 bytes, and opens
    // files beside it whose names are longer by up to 8 bytes ("-journal").
    constexpr qsizetype engineSuffix = 8;
    constexpr qsizetype engineMaxPath = 512;
    const QString folder = FolderOf(target);
    RemoveStrayParts(folder);
    QString stem = NameOf(target);
    const qsizetype fixed = kPartEnding.size() + engineSuffix;
    const qsizetype folderBytes = QFile::encodeName(QDir(folder).absolutePath()).size() + 1;
    const qsizetype room =
        std::min(MaxNameBytes(folder) - fixed, engineMaxPath - folderBytes - fixed);
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    // mkostemps makes a new name with O_EXCL and mode 0600, and keeps the errno of a failure (a
    // disk out of room or of file entries, or read-only).
    QByteArray name = QFile::encodeName(folder + stem + kPartEnding);
    const int fd = ::mkostemps(name.data(), int(QFile::encodeName(kPartMark).size()), O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno; // before the message's text is made
        throw std::system_error(failure, std::generic_category(),
                                "Cannot create a file beside " + target.toStdString());
    }
    const QString part = QFile::decodeName(name);
    LiveParts().Hold(part, fd);
    ::close(fd);
    return part;
}

QString WritePartFile(const QString& target, const QByteArray& bytes)
{
    const QString part = CreatePartFile(target);
    QFile file(part);
    // Unbuffered, so that the errno of a failed write is that of the write itself.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size()) {
        const int failure = errno != 0 ? errno : EIO;
        file.close();
        DiscardPart(part);
        throw CannotWrite(target, failure);
    }
    return part;
}

void ReplaceWithPart(const QString& part, const QString& target)
{
    ReplaceWithParts({{part, target}});
}

void ReplaceWithParts(const std::vector<PartAndTarget>& parts)
{
    // Every part reaches the disk before any takes its target's place, and the folders' new
    // names before the caller says done: a power cut leaves the older files or the whole new
    // ones, and never undoes a replacement already told. The renames follow each other at once,
    // and one flush of their folder takes them all to the disk.
    FileSteps& steps = CurrentFileSteps();
    const auto discardFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < parts.size(); ++i)
            DiscardPart(parts[i].Part);
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const int failure = steps.FlushFile(parts[i].Part); failure != 0) {
            discardFrom(0);
            throw CannotWrite(parts[i].Target, failure);
        }
    }
    QStringList folders;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const int failure = steps.Rename(parts[i].Part, parts[i].Target); failure != 0) {
            discardFrom(i);
            throw CannotWrite(parts[i].Target, failure);
        }
        LiveParts().Release(parts[i].Part);
        if (!folders.contains(FolderOf(parts[i].Target)))
            folders << FolderOf(parts[i].Target);
    }
    for (const QString& folder : folders)
        if (const int failure = steps.FlushFolder(folder); failure != 0)
            throw RenamedNotFlushed(failure, std::generic_category(),
                                    "Cannot write " + parts.front().Target.toStdString());
}

void DiscardPart(const QString& part)
{
    QFile::remove(part);
    RemoveEngineFiles(part);
    LiveParts().Release(part);
}
