// What the user reads when a link or a disk fails: the connection lost, the server out of the
// network's reach, or the disk unreadable, in words that send nobody to look for a crashed
// server or damaged books; a commit or a backup that a disk failed names that disk; and a
// stopped server or books that are truly damaged still called so.
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <initializer_list>
#include <unistd.h>

TEST(ErrorWords, DriverGuessesBecomeWhatHappened)
{
    const QString guess = "\n\tThis probably means the server terminated abnormally\n\tbefore "
                          "or while processing the request.\n";
    const QString running =
        "\n\tIs the server running on that host and accepting TCP/IP connections?\n";
    // Codes 10, 266 and 3082 all have 10 as their low byte (266 - 256 = 10, 3082 - 3072 = 10), but
    // only the first two must read as a failed disk; "out of memory" under 3082 has to keep its
    // own words.
    const struct {
        const char* Name;
        QString Text;
        QString Code;
        QString Said;
    } cases[] = {
        {"a link that broke", "server closed the connection unexpectedly" + guess + "()", "",
         kLinkBrokenCause},
        {"the server's own reason first",
         "FATAL:  terminating connection due to "
         "idle-in-transaction timeout\nserver closed the connection unexpectedly" +
             guess + "(25P03)",
         "25P03", "terminating connection due to idle-in-transaction timeout"},
        {"a link that stopped answering",
         "could not receive data from server: Connection timed out\n()", "", kLinkSilentCause},
        {"a send into a dead link", "could not send data to server: Broken pipe\n()", "",
         kLinkBrokenCause},
        {"a server the network does not reach",
         "connection to server at \"10.213.0.2\", port 5432 failed: Connection timed out" +
             running + "()",
         "",
         "the server at \"10.213.0.2\", port 5432 cannot be reached over the network: "
         "Connection timed out"},
        {"a link that is down",
         "connection to server at \"db.office.np\" (10.0.0.7), port 5433 failed: No route to "
         "host" +
             running + "()",
         "",
         "the server at \"db.office.np\", port 5433 cannot be reached over the network: "
         "No route to host"},
        {"a connection that gets no answer in time",
         "connection to server at \"10.213.0.2\", port 5432 failed: timeout expired\n()", "",
         "the server at \"10.213.0.2\", port 5432 cannot be reached over the network: timeout "
         "expired"},
        {"a stopped server keeps the driver's guess",
         "connection to server at \"10.213.0.2\", port 5432 failed: Connection refused" + running +
             "()",
         "",
         "connection to server at \"10.213.0.2\", port 5432 failed: Connection refused\n"
         "Is the server running on that host and accepting TCP/IP connections?"},
        {"a server's error",
         "ERROR:  relation \"x\" does not exist\nLINE 1: SELECT * FROM x\n"
         "                      ^\n(42P01)",
         "42P01", "relation \"x\" does not exist"},
        {"a disk that failed", "disk I/O error", "10", kDiskFailedMessage},
        {"a read that failed", "disk I/O error", "266", kDiskFailedMessage},
        {"memory, not the disk", "out of memory", "3082", "out of memory"},
        {"damaged books", "database disk image is malformed", "11",
         "database disk image is malformed"},
    };
    // SCOPED_TRACE names the case on any failed expectation, so one loop can cover every driver
    // text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case has the same error type, so only the text and the native code differ between
        // the cases.
        const QSqlError error("", c.Text, QSqlError::StatementError, c.Code);
        EXPECT_EQ(DbError::FromSql(error).Description(), c.Said);
    }
    // The cause found for a broken link sits in parentheses inside the longer message that
    // ConnectionLostError builds from it.
    const ConnectionLostError lost(
        DbError::FromSql(QSqlError("", "server closed the connection unexpectedly" + guess,
                                   QSqlError::ConnectionError, "")),
        true);
    EXPECT_EQ(lost.Description(), "The connection to the database server was lost (" +
                                      kLinkBrokenCause +
                                      "). What was not yet saved has not been saved. The "
                                      "connection has been opened again.");
}

namespace {

// A disk under the books that fails the reads of their pages after the first, as the test
// arms it: each such read returns half its bytes (what a read that fails part-way gives), or
// nothing with EIO.
enum class Disk { Sound, CutsReadsShort, FailsReads };
// The state is global because SQLite calls the replacement through a plain function pointer with
// no context argument. The test sets the state and FailingPread reads it.
Disk disk = Disk::Sound;
QByteArray booksPath;
// The system's own pread, fetched by ArmedSystemCall; FailingPread hands the reads it lets through
// to this call.
sqlite3_syscall_ptr systemPread = nullptr;

// The path of an open file.
QByteArray PathOf(int fd)
{
    char target[PATH_MAX];
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    // readlink does not end its text with a NUL, so the byte count n sizes the array. A failed
    // lookup (-1) gives an empty path, which matches no file.
    return n > 0 ? QByteArray(target, n) : QByteArray();
}

// With the disk armed, a 4096-byte read of the books at offset 8192 gets back 2048 bytes
// (CutsReadsShort), or -1 with errno EIO (FailsReads).
ssize_t FailingPread(int fd, void* buffer, size_t count, off_t offset)
{
    // The generic pointer goes back to pread's own signature before it is called.
    const auto read = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(systemPread);
    // Reads of other files, such as a journal or log, go to the system untouched. So do reads that
    // start in the first 4096 bytes.
    if (disk == Disk::Sound || offset < 4096 || PathOf(fd) != booksPath)
        return read(fd, buffer, count, offset);
    if (disk == Disk::FailsReads) {
        errno = EIO;
        return -1;
    }
    return read(fd, buffer, count / 2, offset);
}

// A system call that SQLite uses on its files (the first of the names that it has), replaced for
// the test's life; `system` receives the system's own.
class ArmedSystemCall {
public:
    // A name is taken only if the "unix" VFS knows it and resetting it succeeds. Setting nullptr
    // first restores SQLite's default, so the following get returns the system's call and not an
    // earlier replacement. If no name fits, name_ stays null and `system` is left unchanged.
    ArmedSystemCall(std::initializer_list<const char*> names, sqlite3_syscall_ptr replacement,
                    sqlite3_syscall_ptr& system)
    {
        for (const char* name : names)
            if (unix_->xGetSystemCall(unix_, name) &&
                unix_->xSetSystemCall(unix_, name, nullptr) == SQLITE_OK) {
                // name_ keeps the pointer to a string literal, which lives for the whole program,
                // so the destructor can still use it.
                name_ = name;
                system = unix_->xGetSystemCall(unix_, name);
                unix_->xSetSystemCall(unix_, name, replacement);
                return;
            }
    }
    // Passing nullptr gives the name back to the system's call. An object that never armed touches
    // nothing.
    ~ArmedSystemCall()
    {
        if (name_)
            unix_->xSetSystemCall(unix_, name_, nullptr);
    }
    ArmedSystemCall(const ArmedSystemCall&) = delete;
    ArmedSystemCall& operator=(const ArmedSystemCall&) = delete;
    bool Armed() const { return name_ != nullptr; }

private:
    sqlite3_vfs* unix_ = sqlite3_vfs_find("unix");
    const char* name_ = nullptr;
};

} // namespace

// 100 rows of 1000 characters make the file grow past 20 pages, so the rows lie on pages that the
// armed disk fails, cuts off or overwrites.
TEST(ErrorWords, ADiskThatFailsIsToldAsTheDiskAndDamagedBooksAsDamaged)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("books.db");
    booksPath = QFile::encodeName(path);
    CreatePrivateFile(path);
    {
        const QSqlDatabase db = OpenSqliteFile("disk-books", path);
        ExecSql(db, "CREATE TABLE t (x text)");
        for (int i = 0; i < 100; ++i)
            RunSql(db, "INSERT INTO t VALUES (?)", {QString(1000, QChar('a' + i % 26))});
    }
    CloseConnection("disk-books"); // the last connection writes the log into the file
    const QByteArray whole = FileContents(path);
    // 20 * 4096 = 81920 bytes, well past the 5-page cut and the fourth page that one case
    // overwrites.
    ASSERT_GT(whole.size(), 20 * 4096);
    const ArmedSystemCall armed({"pread64", "pread"},
                                reinterpret_cast<sqlite3_syscall_ptr>(FailingPread), systemPread);
    ASSERT_TRUE(armed.Armed());

    // The overwritten case keeps bytes 0 to 12287, puts 4096 bytes of 0xff in place of bytes 12288
    // to 16383, and keeps the rest.
    const struct {
        const char* Name;
        Disk What;
        QByteArray File;
        QString Said;
    } cases[] = {
        {"sound", Disk::Sound, whole, ""},
        {"reads cut short by the disk", Disk::CutsReadsShort, whole, kDiskFailedMessage},
        {"reads that fail", Disk::FailsReads, whole, kDiskFailedMessage},
        {"a file cut short", Disk::Sound, whole.left(5 * 4096), "database disk image is malformed"},
        {"a page overwritten", Disk::Sound,
         whole.left(3 * 4096) + QByteArray(4096, '\xff') + whole.mid(4 * 4096),
         "database disk image is malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case writes its whole file first, so the damage from one case does not carry into
        // the next.
        ASSERT_TRUE(WriteFile(path, c.File));
        disk = c.What;
        QString said;
        try {
            const QSqlDatabase db = OpenSqliteFile("disk-books", path);
            ScalarSql(db, "SELECT sum(length(x)) FROM t");
        } catch (const DbError& e) {
            said = e.Description();
        }
        // The disk is made sound before the connection closes, so the closing reads succeed
        // whether or not the query threw.
        disk = Disk::Sound;
        CloseConnection("disk-books");
        // An empty expectation, in the sound case, means that no DbError was thrown.
        EXPECT_EQ(said, c.Said);
    }
}

namespace {

// A disk that fails every write (EIO) of the files whose path begins with the prefix.
QByteArray failingWrites;
sqlite3_syscall_ptr systemPwrite = nullptr;

// The match is on a prefix, so failing the books' path also fails every file whose name begins
// with it, such as their journal. A usb folder prefix fails every file inside it. An empty prefix
// fails nothing.
ssize_t FailingPwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    if (!failingWrites.isEmpty() && PathOf(fd).startsWith(failingWrites)) {
        errno = EIO;
        return -1;
    }
    const auto write = reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(systemPwrite);
    return write(fd, buffer, count, offset);
}

} // namespace

TEST(ErrorWords, AWriteThatADiskFailsNamesThatDisk)
{
    QTemporaryDir folder;
    // The app folder is set back to empty when the test leaves, even through a failed ASSERT.
    struct DataFolder {
        explicit DataFolder(const QString& path) { SetAppFolder(path); }
        ~DataFolder() { SetAppFolder({}); }
    } data(folder.path());
    const QString books = DatabaseFilePath("Office");
    CreatePrivateFile(books);
    const QSqlDatabase db = OpenSqliteFile("failing-books", books);
    ExecSql(db, "CREATE TABLE t (x text)");
    const QString usb = folder.filePath("usb");
    QDir().mkpath(usb);
    // Arming comes after the books and their table exist. Until a case sets failingWrites, every
    // write passes through.
    const ArmedSystemCall armed({"pwrite64", "pwrite"},
                                reinterpret_cast<sqlite3_syscall_ptr>(FailingPwrite), systemPwrite);
    ASSERT_TRUE(armed.Armed());

    const struct {
        const char* Name;
        std::function<void()> Write; // with the disk that fails
        QString Said;
    } cases[] = {
        {"a commit on the books' disk",
         [&] {
             Transaction tx(db, 1000);
             RunSql(db, "INSERT INTO t VALUES (?)", {QString(5000, 'a')});
             // The prefix is set after the insert and before Commit, so only the commit's writes
             // meet the failing disk.
             failingWrites = QFile::encodeName(books);
             tx.Commit();
         },
         kDiskFailedMessage},
        {"a backup on its own disk",
         [&] {
             // Only the backup's folder fails, so the books' own disk stays sound and the message
             // must name the backup's disk.
             failingWrites = QFile::encodeName(usb);
             Server::For({".", {}, {}, "Office"}, "failing-srv")
                 ->Backup("Office", usb + "/Office.BAK");
         },
         kBackupDiskFailedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString said;
        try {
            c.Write();
        } catch (const DbError& e) {
            said = e.Description();
        }
        // The prefix is cleared whether or not the case threw, so closing and later writes are not
        // failed.
        failingWrites.clear();
        EXPECT_EQ(said, c.Said);
    }
    // Hidden files are listed too: a failed backup leaves no file of its own in the folder.
    EXPECT_EQ(QDir(usb).entryList(QDir::Files | QDir::Hidden), QStringList()) << "a part left";
    CloseConnection("failing-books");
    CloseConnection("failing-srv");
}
