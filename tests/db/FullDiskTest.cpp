// The embedded store on a full disk: opening the books says that the disk is full, a backup
// onto a full disk says that the backup's disk is full, and a restore whose books find no room
// or a failing disk says so of their disk and leaves the books there as they were; a disk out of
// file entries or read-only alike. The full disk is a small file system of the test's own,
// mounted in a mount namespace that only the test's thread sees and that goes with it (it needs
// the right to mount, as root has); a failing disk fails the flushes, renames and removals of
// core/FileSteps.h.
#include "core/AppFolder.h"
#include "core/FileSteps.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/WriterQueue.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <sched.h>
#include <sys/mount.h>

namespace {

// Runs `work` on a thread that sees a file system of `size` (as tmpfs takes it, "4m") mounted
// on `folder`. Gives why it could not, when it could not.
std::optional<QString> OnSmallDisk(const QString& folder, const QString& size,
                                   const std::function<void()>& work)
{
    std::optional<QString> unable;
    std::thread([&] {
        const QByteArray options = "size=" + size.toLatin1() + ",mode=0700";
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            unable = QString("cannot mount a file system of its own (") + std::strerror(errno) +
                     "): the test needs the right to mount, as root has";
            return;
        }
        work();
    }).join();
    return unable;
}

// Uses up the file entries (inodes) of the folder's file system: no file can be made there, while
// its bytes are free.
void FillEntries(const QString& folder)
{
    for (int i = 0;; ++i) {
        QFile entry(folder + QString("/entry%1").arg(i));
        if (!entry.open(QIODevice::WriteOnly))
            return;
    }
}

// Mounts the folder's file system again read-only.
void MakeReadOnly(const QString& folder)
{
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);
}

// Fills the file system of the folder to its last byte.
void FillDisk(const QString& folder)
{
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    for (qsizetype chunk = block.size(); chunk > 0; chunk /= 2)
        while (filler.write(block.constData(), chunk) == chunk && filler.flush()) {
        }
}

// The embedded store in the folder, holding the office "books" with its starting schema and a
// backup of it in backupFolder (Books.BAK); closes its connections when it goes.
class StoreWithBackup {
public:
    StoreWithBackup(const QString& folder, const QString& backupFolder)
        : backup_(backupFolder + "/Books.BAK")
    {
        SetAppFolder(folder);
        store_ = Server::For({".", {}, {}, {}}, "restore-store");
        const QString office = store_->CreateDatabase(QStringLiteral("books"));
        CreateStartingSchema(OpenOfficeConnection("restore-books", {".", {}, {}, office}));
        CloseConnection("restore-books");
        store_->Backup(office, backup_);
        books_ = FileContents(DatabaseFilePath(office));
        files_ = StoreFiles();
    }
    ~StoreWithBackup()
    {
        CloseConnection("restore-store");
        SetAppFolder({});
    }

    // Restores the backup as a new office: what it said, empty when it was restored.
    QString Restore()
    {
        try {
            store_->RestoreDatabase(backup_, QStringLiteral("restored"));
        } catch (const DbError& e) {
            return e.Description();
        }
        return {};
    }
    // The store holds the books as they were before the restore, and nothing more.
    void ExpectBooksAsTheyWere() const
    {
        EXPECT_EQ(StoreFiles(), files_);
        EXPECT_TRUE(FileContents(DatabaseFilePath("books")) == books_) << "the books changed";
    }

private:
    static QStringList StoreFiles()
    {
        return QDir(StoreFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<Server> store_;
    QString backup_;
    QByteArray books_;
    QStringList files_;
};

// A disk whose flushes or renames fail with the errno given (0: they do not); the folder's flush
// the first FolderFailsTimes times only when that is not -1; its room as given, when given.
class FailingDisk : public FileSteps {
public:
    FailingDisk() { SetFileSteps(this); }
    ~FailingDisk() override { SetFileSteps(nullptr); }

    int FlushFile(const QString& path) override
    {
        return FileFails ? FileFails : FileSteps::FlushFile(path);
    }
    int Rename(const QString& from, const QString& to) override
    {
        return RenameFails ? RenameFails : FileSteps::Rename(from, to);
    }
    int FlushFolder(const QString& folder) override
    {
        if (FolderFails && FolderFailsTimes != 0) {
            if (FolderFailsTimes > 0)
                --FolderFailsTimes;
            return FolderFails;
        }
        return FileSteps::FlushFolder(folder);
    }
    int Remove(const QString& path) override
    {
        return RemoveFails ? RemoveFails : FileSteps::Remove(path);
    }
    DiskRoom Room(const QString& folder) override
    {
        return RoomIs ? *RoomIs : FileSteps::Room(folder);
    }

    int FileFails = 0, RenameFails = 0, FolderFails = 0, RemoveFails = 0;
    int FolderFailsTimes = -1;
    std::optional<DiskRoom> RoomIs;
};

// Backs new books of the embedded store up onto a small disk of that size (as OnSmallDisk
// takes it) that `spoil` made unusable: what the backup said. No file of the backup's is left
// there. Gives why it could not, when it could not.
std::optional<QString> BackUpOntoSpoiledDisk(const QString& size,
                                             const std::function<void(const QString&)>& spoil,
                                             QString& said)
{
    QTemporaryDir books;
    QTemporaryDir disk;
    EXPECT_TRUE(books.isValid() && disk.isValid());
    return OnSmallDisk(disk.path(), size, [&] {
        SetAppFolder(books.path());
        const std::unique_ptr<Server> store = Server::For({".", {}, {}, {}}, "spoiled-backup");
        const QString office = store->CreateDatabase(QStringLiteral("books"));
        CreateStartingSchema(OpenOfficeConnection("spoiled-backup-books", {".", {}, {}, office}));
        CloseConnection("spoiled-backup-books");
        spoil(disk.path());
        const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        try {
            store->Backup(office, disk.path() + "/books.BAK");
        } catch (const DbError& e) {
            said = e.Description();
        }
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), left) << "a part left";
        CloseConnection("spoiled-backup");
        SetAppFolder({});
    });
}

} // namespace

TEST(FullDisk, OpeningEmbeddedBooksSaysTheDiskIsFull)
{
    QTemporaryDir disk;
    ASSERT_TRUE(disk.isValid());
    std::optional<DbError> refusal;
    const std::optional<QString> unable = OnSmallDisk(disk.path(), "8m", [&] {
        SetAppFolder(disk.path() + "/data");
        Session workstation;
        workstation.SqlServer = ".";
        workstation.SqlDatabase = Server::For(workstation.Settings(), "full-disk")
                                      ->CreateDatabase(QStringLiteral("books"));
        CloseConnection("full-disk");
        workstation.OpenMainConnection();
        CreateStartingSchema(workstation.MainConnection());
        // The last connection's closing takes the log and the shared memory beside the file.
        CloseConnection(workstation.MainConnectionName());
        FillDisk(disk.path());
        try {
            workstation.OpenMainConnection();
        } catch (const DbError& e) {
            refusal = e;
        }
        CloseConnection(workstation.MainConnectionName());
        SetAppFolder({});
    });
    if (unable)
        GTEST_SKIP() << unable->toStdString();
    ASSERT_TRUE(refusal) << "the books opened on a full disk";
    // The engine's own words to a workstation that writes on a full disk.
    EXPECT_EQ(refusal->Text().toStdString(), "13: database or disk is full");
}

TEST(FullDisk, ABackupOntoAFullDiskSaysThatTheBackupsDiskIsFull)
{
    QString said;
    if (const std::optional<QString> unable = BackUpOntoSpoiledDisk("1m", FillDisk, said))
        GTEST_SKIP() << unable->toStdString();
    EXPECT_EQ(said.toStdString(), kBackupDiskFullMessage.toStdString());
}

TEST(FullDisk, ARestoreOntoAFullDiskSaysThatTheRestoredBooksDiskIsFull)
{
    QTemporaryDir backups;
    QTemporaryDir disk;
    ASSERT_TRUE(backups.isValid() && disk.isValid());
    const std::optional<QString> unable = OnSmallDisk(disk.path(), "8m", [&] {
        StoreWithBackup store(disk.path() + "/data", backups.path());
        FillDisk(disk.path());
        EXPECT_EQ(store.Restore().toStdString(), kRestoreDiskFullMessage.toStdString());
        store.ExpectBooksAsTheyWere();
    });
    if (unable)
        GTEST_SKIP() << unable->toStdString();
}

// The restored books' flush, their rename or their folder's flush fails: the restore says that
// their disk failed, is full or has no file entry left, in words, and leaves no new office beside
// the books. Once the books took their name, made durable, "Nothing was restored." is said only
// when their removal reached the disk; a disk that fails the folder's flush again leaves the
// program unable to tell, and the words say where they may be (they said "Nothing was restored."
// while the books stood whole under their name).
TEST(FailingDisk, ARestoreWhoseBooksCannotReachTheDiskSaysSoOfTheirDisk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StoreWithBackup store(folder.path() + "/data", folder.path());
    const QString mayBeThere =
        QString(kRestoreDiskFailedMessage)
            .replace("Nothing was restored.", RestoredBooksLeft(DatabaseFilePath("restored")));
    const DiskRoom noEntries{1 << 20, 0};
    const struct {
        const char* Name;
        int FileFails, RenameFails, FolderFails, FolderFailsTimes;
        std::optional<DiskRoom> Room;
        QString Said;
    } cases[] = {
        {"the books' flush fails", EIO, 0, 0, -1, {}, kRestoreDiskFailedMessage},
        {"no room for the books' flush", ENOSPC, 0, 0, -1, {}, kRestoreDiskFullMessage},
        {"no file entry for the books' flush", ENOSPC, 0, 0, -1, noEntries,
         kRestoreDiskOutOfEntriesMessage},
        {"their rename fails", 0, EIO, 0, -1, {}, kRestoreDiskFailedMessage},
        {"the folder's flush fails once, the removal reaches the disk",
         0,
         0,
         EIO,
         1,
         {},
         kRestoreDiskFailedMessage},
        {"the folder's flush fails for good (a failing or pulled disk)",
         0,
         0,
         EIO,
         -1,
         {},
         mayBeThere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FailingDisk disk;
        disk.FileFails = c.FileFails;
        disk.RenameFails = c.RenameFails;
        disk.FolderFails = c.FolderFails;
        disk.FolderFailsTimes = c.FolderFailsTimes;
        disk.RoomIs = c.Room;
        EXPECT_EQ(store.Restore().toStdString(), c.Said.toStdString());
        store.ExpectBooksAsTheyWere();
    }
    EXPECT_EQ(store.Restore(), QString()) << "the disk mended, the restore goes through";
}

// A disk on which the backup's or the restored books' file cannot even be made (no file entry
// left, or mounted read-only) says which disk failed and how, and that no backup was made or
// nothing was restored, as a write that fails does ("Cannot create a file beside ...: No space
// left on device" said neither; a disk out of file entries was called full while it had room),
// and leaves nothing there.
TEST(FullDisk, APartThatCannotBeMadeNamesItsDiskAndWhatWasNotDone)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "no file entry left");
        QTemporaryDir backups;
        QTemporaryDir disk;
        ASSERT_TRUE(backups.isValid() && disk.isValid());
        const std::optional<QString> unable = OnSmallDisk(disk.path(), "8m,nr_inodes=64", [&] {
            StoreWithBackup store(disk.path() + "/data", backups.path());
            if (readOnly)
                MakeReadOnly(disk.path());
            else
                FillEntries(disk.path());
            EXPECT_EQ(store.Restore().toStdString(),
                      (readOnly ? kRestoreDiskReadOnlyMessage : kRestoreDiskOutOfEntriesMessage)
                          .toStdString());
            store.ExpectBooksAsTheyWere();
        });
        if (unable)
            GTEST_SKIP() << unable->toStdString();
    }
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a backup onto a read-only disk" : "a backup, no file entry left");
        QString said;
        if (const std::optional<QString> unable = BackUpOntoSpoiledDisk(
                "1m,nr_inodes=64", readOnly ? MakeReadOnly : FillEntries, said))
            GTEST_SKIP() << unable->toStdString();
        EXPECT_EQ(
            said.toStdString(),
            (readOnly ? kBackupDiskReadOnlyMessage : kBackupDiskOutOfEntriesMessage).toStdString());
    }
}

// A restore whose books took their place and whose folder's flush then failed, and which cannot
// remove those books again, says that they may be there and where, not that nothing was restored;
// so does one that removed them but whose disk fails the removal's flush.
TEST(FailingDisk, ARestoreThatCannotRemoveItsNewBooksSaysWhereTheyMayBe)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StoreWithBackup store(folder.path() + "/data", folder.path());
    const QString restored = DatabaseFilePath("restored");
    {
        FailingDisk disk;
        disk.FolderFails = EIO;
        disk.RemoveFails = EROFS;
        const QString said = store.Restore();
        EXPECT_EQ(said.toStdString(),
                  QString(kRestoreDiskFailedMessage)
                      .replace("Nothing was restored.", RestoredBooksLeft(restored))
                      .toStdString());
        EXPECT_FALSE(said.contains("Nothing was restored"));
        EXPECT_TRUE(said.contains(restored));
    }
    EXPECT_TRUE(QFile::exists(restored)) << "the books are where the message says";
    ASSERT_TRUE(QFile::remove(restored));
    EXPECT_EQ(store.Restore(), QString()) << "removed, the books restore";
}

// A link planted where the restored books go (to a file of the user's, or leading nowhere) is
// not the program's: the restore refuses, in words, and leaves the link and the user's file as
// they were; even a disk that fails after the rename has nothing of the user's to remove.
TEST(FailingDisk, ARestoreNeverReplacesNorRemovesALinkPlantedWhereItsBooksGo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StoreWithBackup store(folder.path() + "/data", folder.path());
    const QString restored = DatabaseFilePath("restored");
    const QString mine = folder.path() + "/mine.txt";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link leading nowhere" : "a link to the user's file");
        QFile::remove(mine);
        if (!dangling)
            WriteFile(mine, "the user's own");
        ASSERT_TRUE(QFile::link(mine, restored));
        {
            FailingDisk disk;
            disk.FolderFails = EIO;
            const QString said = store.Restore();
            // A link to a file is listed as books that exist already; one leading nowhere is
            // not, and stands in the way.
            EXPECT_EQ(said.toStdString(),
                      (dangling
                           ? "Something already stands at " + restored + ". Nothing was restored."
                           : QString("The database \"restored\" exists already"))
                          .toStdString());
        }
        EXPECT_TRUE(QFileInfo(restored).isSymLink()) << "the link is left";
        EXPECT_EQ(QFileInfo(restored).symLinkTarget(), mine);
        if (!dangling) {
            EXPECT_EQ(FileContents(mine), QByteArray("the user's own"));
        }
        EXPECT_FALSE(store.Restore().isEmpty()) << "refused on a sound disk too";
        ASSERT_TRUE(QFile::remove(restored));
        store.ExpectBooksAsTheyWere();
    }
    EXPECT_EQ(store.Restore(), QString()) << "the link gone, the books restore";
}

// A link or a file under any of the names the engine and the writers' queue open beside the
// books (their journal, write-ahead log and its index, the queue) is refused as one under the
// books' own name is, and left as it was: a link under "-wal" let the restore say it succeeded
// while the books could not be opened until the link was removed.
TEST(FailingDisk, ARestoreRefusesWhatStandsUnderTheBooksSideFileNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StoreWithBackup store(folder.path() + "/data", folder.path());
    const QString restored = DatabaseFilePath("restored");
    const QString mine = folder.path() + "/mine.txt";
    WriteFile(mine, "the user's own");
    for (const QString& side :
         {restored + "-journal", restored + "-wal", restored + "-shm", WriterQueueFile(restored)})
        for (const bool link : {true, false}) {
            SCOPED_TRACE((side + (link ? " a link" : " a file")).toStdString());
            if (link)
                ASSERT_TRUE(QFile::link(mine, side));
            else
                WriteFile(side, "stray");
            EXPECT_EQ(
                store.Restore().toStdString(),
                ("Something already stands at " + side + ". Nothing was restored.").toStdString());
            EXPECT_FALSE(QFileInfo::exists(restored)) << "no books restored";
            EXPECT_EQ(QFileInfo(side).isSymLink(), link) << "what stands there is left";
            EXPECT_EQ(FileContents(mine), QByteArray("the user's own"));
            ASSERT_TRUE(QFile::remove(side));
        }
    store.ExpectBooksAsTheyWere();
    EXPECT_EQ(store.Restore(), QString()) << "nothing in the way, the books restore";
}
