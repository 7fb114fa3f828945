// The spreadsheet files of the export, in a private folder of each run. Folders are opened
// without following links and their entries looked at as they are (never through a link), so
// that a link or a folder of the user's put among them is left as it is.
#include "widgets/SpreadsheetFiles.h"

#include "core/AppFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr char kLockEnding[] = ".lock";
constexpr qsizetype kLockEndingSize = sizeof(kLockEnding) - 1;
// The folder of the runs' folders in the data folder, and the one beside it used when that is
// a link or not this user's own.
constexpr char kFolderName[] = "spreadsheets";
constexpr char kPrivateFolderName[] = "spreadsheets-private";

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

// A run's lock: the file "<run>.lock" beside its folder, held (an exclusive flock) while its run
// lives; a run that ends, or dies, lets it go. It is made, taken and removed in the open folder
// of the runs' folders, never through a path, so that a link put in that folder's place between
// its opening and the lock leads nowhere.
class RunLock {
public:
    RunLock() = default;
    RunLock(RunLock&&) noexcept = default;
    RunLock& operator=(RunLock&& other) noexcept
    {
        Release();
        folder_ = std::move(other.folder_);
        file_ = std::move(other.file_);
        name_ = std::move(other.name_);
        return *this;
    }
    ~RunLock() { Release(); }

    // Takes the lock of the run `run` in the folder open at `folder`: a new one (`fresh`), or the
    // one there, made when missing. Not held when another living run holds it, or it is no plain
    // file of this user's own.
    static RunLock Take(int folder, const QString& run, bool fresh)
    {
        RunLock lock;
        lock.name_ = QFile::encodeName(run) + kLockEnding;
        const int made = fresh ? O_EXCL : 0;
        lock.file_ = Descriptor(::openat(folder, lock.name_.constData(),
                                         O_RDWR | O_CREAT | made | O_NOFOLLOW | O_CLOEXEC, 0600));
        struct stat status {};
        if (!lock.file_.IsOpen() || ::fstat(lock.file_.Get(), &status) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::getuid() ||
            ::flock(lock.file_.Get(), LOCK_EX | LOCK_NB) != 0) {
            lock.file_ = Descriptor();
            return lock;
        }
        lock.folder_ = Descriptor(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        return lock;
    }
    bool IsHeld() const { return file_.IsOpen(); }

private:
    // Removes the file while still holding it, so that no run takes it meanwhile.
    void Release()
    {
        if (IsHeld() && folder_.IsOpen())
            ::unlinkat(folder_.Get(), name_.constData(), 0);
        file_ = Descriptor();
        folder_ = Descriptor();
    }

    Descriptor folder_;
    Descriptor file_;
    QByteArray name_;
};

// This run's folder and the lock that marks it as living.
struct RunFolder {
    QString Parent;
    QString Name;
    RunLock Lock;
    int Files = 0;

    QString Path() const { return Name.isEmpty() ? QString() : Parent + '/' + Name; }
};

RunFolder& Run()
{
    static RunFolder run;
    return run;
}

// A run folder's name (a UUID) and the names of the files the program leaves in one: its
// workbooks, and the lock LibreOffice puts beside a file it has open.
bool IsRunFolderName(const QString& name)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return uuid.match(name).hasMatch();
}

bool IsOwnFileName(const QString& name)
{
    static const QRegularExpression own(QStringLiteral("^(\\.~lock\\.)?list-[0-9]+\\.xlsx#?$"));
    return own.match(name).hasMatch();
}

// The folder's entries but "." and "..".
std::vector<QByteArray> Entries(int folder)
{
    std::vector<QByteArray> names;
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

Descriptor OpenFolderAt(int at, const QByteArray& name)
{
    return Descriptor(
        ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool IsThisUsers(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_uid == ::getuid();
}

// The folder `name` in the folder open at `at`, made owner-only when missing; open only when it
// is a real folder of this user (a link in its place is not followed), which is then set to
// owner-only.
Descriptor OwnFolderAt(int at, const QByteArray& name)
{
    if (::mkdirat(at, name.constData(), 0700) != 0 && errno != EEXIST)
        return Descriptor();
    Descriptor folder = OpenFolderAt(at, name);
    if (!folder.IsOpen() || !IsThisUsers(folder.Get()))
        return Descriptor();
    ::fchmod(folder.Get(), 0700);
    return folder;
}

struct SpreadsheetsFolder {
    QString Path;
    Descriptor Folder;
};

// "spreadsheets" in the data folder, or the private folder beside it when that is a link,
// not a folder, or another user's. Throws std::runtime_error when neither serves.
SpreadsheetsFolder OpenSpreadsheetsFolder()
{
    const QString data = AppFolder();
    const Descriptor dataFolder(
        ::open(QFile::encodeName(data).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const char* name : {kFolderName, kPrivateFolderName}) {
        if (Descriptor folder = OwnFolderAt(dataFolder.Get(), name); folder.IsOpen())
            return {data + '/' + name, std::move(folder)};
    }
    throw std::runtime_error(QStringLiteral("neither %1 nor %2 is a folder of this user's own")
                                 .arg(data + '/' + kFolderName, data + '/' + kPrivateFolderName)
                                 .toStdString());
}

// A file the spreadsheet may still be opening.
bool IsYoung(const struct stat& file)
{
    return std::time(nullptr) - file.st_mtime < kYoungSpreadsheetFileSeconds;
}

// Removes the run folder `name` of the folder open at `parent` when it is a real folder of this
// user holding only the program's own files, none of them young; a young one keeps the folder
// (its old files go). Anything else in it, or a link in its place, leaves it as it is.
void RemoveRunFolder(int parent, const QByteArray& name)
{
    const Descriptor folder = OpenFolderAt(parent, name);
    if (!folder.IsOpen() || !IsThisUsers(folder.Get()))
        return;
    std::vector<QByteArray> old;
    bool young = false;
    for (const QByteArray& entry : Entries(folder.Get())) {
        struct stat file {};
        if (::fstatat(folder.Get(), entry.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(file.st_mode) || file.st_uid != ::getuid() ||
            !IsOwnFileName(QFile::decodeName(entry)))
            return;
        if (IsYoung(file))
            young = true;
        else
            old.push_back(entry);
    }
    for (const QByteArray& entry : old)
        ::unlinkat(folder.Get(), entry.constData(), 0);
    if (!young)
        ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// Whether the entry `lock` of the folder open at `at` is a plain file with nothing named
// `folder` beside it, and not young: a run makes its lock an instant before it holds it and makes
// its folder.
bool IsLoneLock(int at, const QByteArray& lock, const QByteArray& folder)
{
    struct stat status {};
    if (::fstatat(at, folder.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return false;
    return ::fstatat(at, lock.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && !IsYoung(status);
}

// The lock comes before the folder, so that another run never sees a folder without its lock.
// Both are made in the folder as opened.
void MakeRunFolder(RunFolder& run, const std::function<void()>& folderOpened)
{
    const SpreadsheetsFolder parent = OpenSpreadsheetsFolder();
    if (folderOpened)
        folderOpened();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    RunLock lock = RunLock::Take(parent.Folder.Get(), name, true);
    if (!lock.IsHeld())
        throw std::runtime_error("Cannot lock " + (parent.Path + '/' + name).toStdString());
    if (::mkdirat(parent.Folder.Get(), QFile::encodeName(name).constData(), 0700) != 0)
        throw std::runtime_error("Cannot create the folder " +
                                 (parent.Path + '/' + name).toStdString());
    run = {parent.Path, name, std::move(lock), 0};
}

} // namespace

QString SpreadsheetFilesFolder()
{
    return OpenSpreadsheetsFolder().Path;
}

QString NewSpreadsheetFile(const QString& ending, const std::function<void()>& folderOpened)
{
    RunFolder& run = Run();
    struct stat folder {};
    if (run.Name.isEmpty() || ::lstat(QFile::encodeName(run.Path()).constData(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode))
        MakeRunFolder(run, folderOpened);
    return run.Path() + QStringLiteral("/list-%1").arg(++run.Files) + ending;
}

void RemoveStaleSpreadsheetFiles()
{
    SpreadsheetsFolder parent;
    try {
        parent = OpenSpreadsheetsFolder();
    } catch (const std::runtime_error&) {
        return; // no folder of its own: no files either (the export says so when it needs one)
    }
    const int at = parent.Folder.Get();
    for (const QByteArray& entry : Entries(at)) {
        const QString name = QFile::decodeName(entry);
        if (IsRunFolderName(name) && name != Run().Name) {
            // Taken only when its run has ended (or it has none).
            if (const RunLock lock = RunLock::Take(at, name, false); lock.IsHeld())
                RemoveRunFolder(at, entry);
            continue;
        }
        // A lock left without its folder; a taken lock is removed when it goes.
        const QString folder = name.chopped(std::min(name.size(), kLockEndingSize));
        if (name.endsWith(kLockEnding) && IsRunFolderName(folder) && folder != Run().Name &&
            IsLoneLock(at, entry, QFile::encodeName(folder)))
            RunLock::Take(at, folder, false);
    }
}

void RemoveSpreadsheetFiles()
{
    RunFolder& run = Run();
    if (run.Name.isEmpty())
        return;
    const Descriptor parent(::open(QFile::encodeName(run.Parent).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (parent.IsOpen())
        RemoveRunFolder(parent.Get(), QFile::encodeName(run.Name));
    run = {};
}
