// The embedded store on a full disk: opening the books says that the disk is full, and a backup
// onto a full disk says that the backup's disk is full. The disk is a small file system of the
// test's own, mounted in a mount namespace that only the test's thread sees and that goes with it
// (it needs the right to mount, as root has).
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Session.h"

#include <QDir>
#include <QFile>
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
    QTemporaryDir books;
    QTemporaryDir disk;
    ASSERT_TRUE(books.isValid() && disk.isValid());
    QString said;
    QStringList left;
    const std::optional<QString> unable = OnSmallDisk(disk.path(), "1m", [&] {
        SetAppFolder(books.path());
        const std::unique_ptr<Server> store = Server::For({".", {}, {}, {}}, "full-backup");
        const QString office = store->CreateDatabase(QStringLiteral("books"));
        CreateStartingSchema(OpenOfficeConnection("full-backup-books", {".", {}, {}, office}));
        CloseConnection("full-backup-books");
        FillDisk(disk.path());
        try {
            store->Backup(office, disk.path() + "/books.BAK");
        } catch (const DbError& e) {
            said = e.Description();
        }
        left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        CloseConnection("full-backup");
        SetAppFolder({});
    });
    if (unable)
        GTEST_SKIP() << unable->toStdString();
    EXPECT_EQ(said.toStdString(), kBackupDiskFullMessage.toStdString());
    EXPECT_EQ(left, QStringList({"filler"})) << "a part left";
}
