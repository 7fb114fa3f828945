// BackupDatabase on the run's engine: never into the folder of the embedded store's books,
// whatever path leads there; the side file beside its backup; names as long as the file system
// allows, and no longer; what a power cut after "done" keeps, and a cut at any step leaves the
// backup and its side file of the same time; part files that a cut left, with their journals.
#include "backup/DatabaseBackup.h"
#include "core/AppFolder.h"
#include "core/FileSteps.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

// Runs BackupDatabase on the office to its end: the message of its failure, or empty when
// the backup was made.
QString BackupFailure(Session& session, const QString& file)
{
    try {
        WaitForJob([&](QObject* context, JobFinished finished) {
            BackupDatabase(session, file, session.SqlDatabase, context, std::move(finished));
        });
    } catch (const DbError& e) {
        return e.Description();
    }
    return {};
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Settings of the embedded store's database.
ConnectionSettings StoreSettings(const QString& database)
{
    return {QStringLiteral("."), {}, {}, database};
}

// A disk that keeps only what was flushed: a rename reaches it when its folder is flushed
// (with the file's bytes only if the file was flushed before), and a power cut loses the
// renames not yet flushed. A file's or a folder's flush can be made to fail, and the power can
// go after a given number of steps: the program goes on, but the disk keeps nothing more.
class FlushedOnlyDisk : public FileSteps {
public:
    FlushedOnlyDisk() { SetFileSteps(this); }
    ~FlushedOnlyDisk() override { SetFileSteps(nullptr); }

    int FlushFile(const QString& path) override
    {
        if (PowerGone())
            return 0;
        if (FileFails)
            return FileFails;
        flushed_ << path;
        return FileSteps::FlushFile(path);
    }
    int Rename(const QString& from, const QString& to) override
    {
        if (!PowerGone())
            pending_.push_back({from, to});
        return 0;
    }
    int FlushFolder(const QString& folder) override
    {
        if (PowerGone())
            return 0;
        if (FolderFails)
            return FolderFails;
        std::vector<std::pair<QString, QString>> left;
        for (const auto& [from, to] : pending_) {
            if (QDir::cleanPath(QFileInfo(to).absolutePath()) !=
                QDir::cleanPath(QDir(folder).absolutePath())) {
                left.push_back({from, to});
                continue;
            }
            if (!flushed_.contains(from))
                QFile::resize(from, 0); // its bytes were still in the cache
            FileSteps::Rename(from, to);
        }
        pending_ = left;
        return FileSteps::FlushFolder(folder);
    }
    // What the disk holds after the power goes now.
    void CutPower() { pending_.clear(); }

    int FileFails = 0;
    int FolderFails = 0;
    int StepsBeforeCut = -1; // none: no cut

private:
    bool PowerGone()
    {
        if (StepsBeforeCut < 0 || steps_++ < StepsBeforeCut)
            return false;
        CutPower();
        return true;
    }

    int steps_ = 0;
    QStringList flushed_;
    std::vector<std::pair<QString, QString>> pending_;
};

} // namespace

TEST(DatabaseBackup, ABackupOrRestoreToldDoneOutlastsAPowerCut)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    BookBuilder(office).Voucher({.VoucherNo = 2}, {{11, 500, 0}, {21, 0, 500}});
    const QString folder = office.Folder() + "/usb";
    QDir().mkpath(folder);
    const QString file = folder + "/Office.BAK";
    ASSERT_TRUE(WriteFile(file, "an older backup"));
    ASSERT_TRUE(WriteFile(SideFilePath(file), "an older side file"));
    const QString copy = QString("vjt_cut_%1").arg(QCoreApplication::applicationPid());
    {
        FlushedOnlyDisk disk;
        ASSERT_EQ(BackupFailure(s, file), QString());
        Server::For(office.Settings(), "srv")->RestoreDatabase(file, copy);
        disk.CutPower();
    }
    EXPECT_NE(FileContents(file), "an older backup");
    EXPECT_TRUE(FileContents(SideFilePath(file)).startsWith('"'));
    EXPECT_EQ(FilesIn(folder), QStringList({"Office.BAK", "Office.LMD"}));
    ConnectionSettings restored = office.Settings();
    restored.Database = copy;
    EXPECT_EQ(ScalarSql(OpenOfficeConnection("restored", restored), "SELECT sum(Debit) FROM Master")
                  .toDouble(),
              500.0);
    CloseConnection("restored");
    Server::For(office.Settings(), "srv")->DropDatabase(copy);
    CloseConnection("srv");
}

// A backup whose own files cannot reach its disk says that the backup's disk failed or is full
// (not the books'), and a backup that was not written leaves the older one as it was.
TEST(DatabaseBackup, AFailedFlushOfTheBackupNamesTheBackupsDisk)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QString folder = office.Folder() + "/usb";
    QDir().mkpath(folder);
    const QString file = folder + "/Office.BAK";
    ASSERT_TRUE(WriteFile(file, "an older backup"));
    const struct {
        const char* Name;
        int FileFails, FolderFails;
        QString Said;
    } cases[] = {
        {"the backup's flush fails", EIO, 0, kBackupDiskFailedMessage},
        {"no room for the backup's flush", ENOSPC, 0, kBackupDiskFullMessage},
        {"the folder's flush fails (a failing or pulled disk)", 0, EIO, kBackupDiskFailedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FlushedOnlyDisk disk;
        disk.FileFails = c.FileFails;
        disk.FolderFails = c.FolderFails;
        EXPECT_EQ(BackupFailure(office.session(), file).toStdString(), c.Said.toStdString());
        if (c.FileFails) { // before any rename
            EXPECT_EQ(FileContents(file), "an older backup");
            EXPECT_EQ(FilesIn(folder), QStringList({"Office.BAK"})) << "a part left";
        }
    }
}

TEST(DatabaseBackup, APowerCutAtAnyStepLeavesTheBackupAndItsSideFileInStep)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QString folder = office.Folder() + "/usb";
    const QString file = folder + "/Office.BAK";
    // Flushes and renames of the backup and its side file, and the folder's flush.
    for (int steps = 0; steps <= 5; ++steps) {
        SCOPED_TRACE(steps);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteFile(file, "an older backup"));
        ASSERT_TRUE(WriteFile(SideFilePath(file), "an older side file"));
        {
            FlushedOnlyDisk disk;
            disk.StepsBeforeCut = steps;
            BackupFailure(office.session(), file);
        }
        const bool newBackup = FileContents(file) != "an older backup";
        const bool newSideFile = FileContents(SideFilePath(file)) != "an older side file";
        EXPECT_EQ(newBackup, newSideFile);
        if (steps == 5) {
            EXPECT_TRUE(newBackup) << "the cut came after every step";
        }
    }
}

TEST(DatabaseBackup, RemovesOnlyThePartFilesThatACutLeft)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QString folder = office.Folder() + "/usb";
    QDir().mkpath(folder);
    const QString writing = CreatePartFile(folder + "/Other.BAK");
    ASSERT_TRUE(WriteFile(writing, "pages"));
    ASSERT_TRUE(WriteFile(writing + "-journal", "its engine's journal"));
    // Parts that a cut left an hour ago, one of them empty, with the engine's files beside
    // them; and the journals of parts removed before.
    const QStringList strays = {
        "Office.BAK.Ab12Cd.vessajux-part",    "Office.BAK.Ab12Cd.vessajux-part-journal",
        "Office.LMD.x9Y8z7.vessajux-part",    ".b.zzzzzz.vessajux-part",
        ".b.zzzzzz.vessajux-part-wal",        "Office.BAK.Qw34Er.vessajux-part-journal",
        "Office.BAK.Ty56Ui.vessajux-part-shm"};
    // The user's files, a part of another user's and one still being written, with its journal.
    const QStringList kept = {"Office.BAK.Ab12Cd.part",
                              "notes.vessajux-part",
                              "notes.vessajux-part-journal",
                              "Office.BAK.Ab12C.vessajux-part",
                              "Office.BAK.Ab12Cd.vessajux-parts",
                              "Office.BAK.Ab-2Cd.vessajux-part",
                              "Office.BAK.Ab-2Cd.vessajux-part-journal",
                              "Office.BAK.Qw34Er.vessajux-part-journals",
                              "theirs.Ab12Cd.vessajux-part"};
    for (const QString& name : strays + kept) {
        ASSERT_TRUE(WriteFile(folder + '/' + name, name.startsWith('.') ? "" : "pages"));
        const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
        ::utime(QFile::encodeName(folder + '/' + name).constData(), &hourAgo);
    }
    // A link planted under the name of a stray part's journal, to a file of the user's.
    const QString letter = office.Folder() + "/letter.txt";
    const QString planted = "Office.LMD.x9Y8z7.vessajux-part-journal";
    ASSERT_TRUE(WriteFile(letter, "dear") && QFile::link(letter, folder + '/' + planted));
    ASSERT_EQ(::chown(QFile::encodeName(folder + "/theirs.Ab12Cd.vessajux-part").constData(),
                      ::geteuid() + 1, ::getegid()),
              ::geteuid() == 0 ? 0 : -1);

    ASSERT_EQ(BackupFailure(office.session(), folder + "/Office.BAK"), QString());
    QStringList expected = kept;
    expected << "Office.BAK"
             << "Office.LMD" << planted << QFileInfo(writing).fileName()
             << QFileInfo(writing).fileName() + "-journal";
    if (::geteuid() != 0) // a file of another user cannot be made
        expected.removeAll("theirs.Ab12Cd.vessajux-part");
    expected.sort();
    EXPECT_EQ(FilesIn(folder), expected);
    EXPECT_TRUE(QFileInfo(folder + '/' + planted).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(letter));
    DiscardPart(writing);
}

TEST(DatabaseBackup, NeverWritesIntoTheFolderOfTheBooks)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    BookBuilder book(office);
    // The books guarded: the office's own file on the embedded store; with a PostgreSQL office,
    // another office kept in the workstation's store. Both are open and written, so their -wal
    // and -shm files are there.
    QString storeDatabase = s.SqlDatabase;
    QSqlDatabase books = office.Db();
    if (office.engine() == "pg") {
        storeDatabase = "Neighbour";
        CreatePrivateFile(DatabaseFilePath(storeDatabase));
        books = OpenOfficeConnection("neighbour", StoreSettings(storeDatabase));
        ExecSql(books, "CREATE TABLE Master (Debit double precision)");
    }
    const auto post = [&] {
        if (office.engine() == "pg")
            RunSql(books, "INSERT INTO Master (Debit) VALUES (500)");
        else
            book.Voucher({.VoucherNo = 2}, {{11, 500, 0}, {21, 0, 500}});
    };
    post();
    const QString store = StoreFolder();
    const QString file = DatabaseFilePath(storeDatabase);
    const QString name = QFileInfo(file).fileName();
    ASSERT_TRUE(QFileInfo::exists(file + "-wal"));
    const QStringList storeFiles = FilesIn(store);

    const QString linkedFile = office.Folder() + "/Linked.BAK";
    ASSERT_EQ(
        ::symlink(QFile::encodeName(file).constData(), QFile::encodeName(linkedFile).constData()),
        0);
    const QString linkedFolder = office.Folder() + "/books";
    ASSERT_EQ(::symlink(QFile::encodeName(store).constData(),
                        QFile::encodeName(linkedFolder).constData()),
              0);
    for (const QString& target :
         {file, file + "-wal", file + "-shm", store + "/Backup.db", store + "/Office.BAK",
          store + "/../" + QFileInfo(store).fileName() + '/' + name, store + "/./" + name,
          linkedFile, linkedFolder + '/' + name + "-wal", linkedFolder + "/Office.BAK"}) {
        EXPECT_EQ(BackupFailure(s, target), kBackupIntoStoreMessage) << target.toStdString();
    }
    EXPECT_EQ(FilesIn(store), storeFiles);

    // The books take the next posting and hold together, as a new connection reads them.
    post();
    const QSqlDatabase reader = OpenOfficeConnection("reader", StoreSettings(storeDatabase));
    EXPECT_EQ(ScalarSql(reader, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(ScalarSql(reader, "SELECT sum(Debit) FROM Master").toDouble(), 1000.0);
    CloseConnection("reader");
    CloseConnection("neighbour");
}

TEST(DatabaseBackup, KeepsTheSideFileBesideTheBackupWhateverTheNameLength)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    // A deep folder: with the longest names the paths pass 512 bytes, more than SQLite opens.
    const QString parent = office.Folder() + '/' + QString(240, 'd');
    const QString folder = parent + "/bk";
    QDir().mkpath(folder);
    // A file of the name that a short backup's side file once took in the parent folder.
    ASSERT_TRUE(WriteFile(parent + "/b.LMD", "not a side file"));

    const struct {
        QString Name;
        QString SideFile;
    } cases[] = {
        {"ab", "ab.LMD"},
        {"abcd", "abcd.LMD"},
        {"Office1.BAK", "Office1.LMD"},
        {QString(246, 'x') + ".BAK", QString(246, 'x') + ".LMD"},
        {QString(251, 'y') + ".BAK", QString(251, 'y') + ".LMD"}, // 255: the longest name
    };
    QStringList written;
    for (const auto& c : cases) {
        ASSERT_EQ(BackupFailure(s, folder + '/' + c.Name), QString()) << c.Name.toStdString();
        EXPECT_TRUE(FileContents(folder + '/' + c.SideFile).startsWith('"'))
            << c.Name.toStdString();
        written << c.Name << c.SideFile;
    }
    written.sort();
    EXPECT_EQ(FilesIn(folder), written); // no part file left behind
    EXPECT_EQ(FileContents(parent + "/b.LMD"), "not a side file");

    // A name longer than the file system holds, in characters or in the bytes of its letters.
    for (const QString& name : {QString(252, 'z') + ".BAK", QString(86, QChar(0x092C))}) {
        EXPECT_EQ(BackupFailure(s, folder + '/' + name), kNameTooLongMessage) << name.toStdString();
    }
    EXPECT_EQ(FilesIn(folder), written);
}
