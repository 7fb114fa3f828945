// The naming rules of backups and their side files, the checks of Create Backup, the side
// file's lines, and the online backup's pages.
#include "app/PanelLoad.h"
#include "backup/DatabaseBackup.h"
#include "backup/OnlineBackup.h"
#include "core/AppFolder.h"
#include "db/Connections.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(BackupNames, FilesAndFoldersAreNamedByTheirRules)
{
    QTemporaryDir data;
    // BackupFileName joins AppFolder's Data folder, the database name and the given date text with
    // its ÷ separators dropped, then .BAK: "Office1" + "20700509".
    SetAppFolder(data.path());
    EXPECT_EQ(BackupFileName("Office1", QString::fromUtf8("2070\u00F705\u00F709")),
              data.path() + "/Data/Office120700509.BAK");
    // Clears the folder again so later tests do not point into this temporary directory, which is
    // removed at scope end.
    SetAppFolder({});

    const struct {
        const char* Path;
        const char* SideFile;
        const char* Folder;
    } cases[] = {
        {"/home/x/Data/Office120700509.BAK", "/home/x/Data/Office120700509.LMD", "/home/x/Data/"},
        {"/home/x/backup1", "/home/x/bac.LMD", "/home/x/"}, // no extension: four characters go
        {"/Jux.BAK", "/Jux.LMD", "/"},
        {"Jux.BAK", "Jux.LMD", ""}, // no folder at all
        // Names of four characters or fewer keep them all: the side file stays beside.
        {"/home/x/bk/ab", "/home/x/bk/ab.LMD", "/home/x/bk/"},
        {"/home/x/abcd", "/home/x/abcd.LMD", "/home/x/"},
        {"/home/x/abcde", "/home/x/a.LMD", "/home/x/"},
        {"ab", "ab.LMD", ""},
    };
    // SideFilePath swaps the extension for .LMD. With no extension it drops the last four
    // characters, so "backup1" becomes "bac" and "abcde" becomes "a". FolderOfPath keeps
    // everything up to and including the last slash.
    for (const auto& c : cases) {
        EXPECT_EQ(SideFilePath(c.Path), c.SideFile) << c.Path;
        EXPECT_EQ(FolderOfPath(c.Path), c.Folder) << c.Path;
    }
}

TEST(BackupNames, CreateBackupChecksThePathAndTheDatabaseInTheirOrder)
{
    QTemporaryDir folder;
    const QString gone = folder.path() + "/removed";
    // The folder is made and then removed, so inGone names a file in a folder that no longer
    // exists.
    QDir().mkpath(gone);
    const QString inGone = gone + "/Jux.BAK";
    QDir(gone).removeRecursively();
    const QString fine = folder.path() + "/Jux.BAK";

    // Before the question on an existing file: no path, a file of the office databases'
    // folder by any path, a name too long for the file system.
    SetAppFolder(folder.path() + "/data");
    const QString store = StoreFolder();
    const QString books = DatabaseFilePath("Jux");
    // The books file must exist under the temporary AppFolder, so that paths reaching it by "..",
    // by "-wal" and "-shm" siblings or through the linked folder can all be refused.
    CreatePrivateFile(books);
    const QString linked = folder.path() + "/books";
    ASSERT_EQ(QFile::link(store, linked), true);
    // A blank path counts as no path. 256 j's exceed the 255-byte name limit while 255 pass. Every
    // refusal points at the browse button, and a passed check names no box.
    const struct {
        QString Path;
        QString Message;
    } fileCases[] = {{"  ", kNoBackupFileMessage},
                     {books, kBackupIntoStoreMessage},
                     {books + "-wal", kBackupIntoStoreMessage},
                     {store + "/Other.BAK", kBackupIntoStoreMessage},
                     {store + "/../Books/Jux.db", kBackupIntoStoreMessage},
                     {linked + "/Jux.db-shm", kBackupIntoStoreMessage},
                     {folder.path() + '/' + QString(256, 'j'), kNameTooLongMessage},
                     {folder.path() + '/' + QString(255, 'j'), {}},
                     {fine, {}}};
    for (const auto& c : fileCases) {
        const InputCheck check = CheckBackupFile(c.Path);
        EXPECT_EQ(check.Message, c.Message) << c.Path.toStdString();
        EXPECT_EQ(check.Box, c.Message.isEmpty() ? QString() : "cmdBB") << c.Path.toStdString();
    }
    SetAppFolder({});

    // The database is checked before the folder: with a blank database, even a path in a removed
    // folder gets the no-database message. A relative name with no folder counts as a gone folder,
    // and an .LMD name is refused as a side file.
    const struct {
        QString Path;
        QString Database;
        QString Message;
        QString Box;
    } cases[] = {{fine, " ", kNoBackupDatabaseMessage, "Combo1"},
                 {inGone, " ", kNoBackupDatabaseMessage, "Combo1"},
                 {inGone, "JuxData", kBackupFolderGoneMessage, "cmdBB"},
                 {"Jux.BAK", "JuxData", kBackupFolderGoneMessage, "cmdBB"},
                 {folder.path() + "/Jux.LMD", "JuxData", kBackupIsSideFileMessage, "cmdBB"},
                 {fine, "JuxData", {}, {}}};
    for (const auto& c : cases) {
        const InputCheck check = CheckBackupPlace(c.Path, c.Database);
        EXPECT_EQ(check.Message, c.Message) << c.Path.toStdString();
        EXPECT_EQ(check.Box, c.Box) << c.Path.toStdString();
    }
}

TEST(BackupNames, TheSideFileQuotesEveryFieldAndEndsLinesWithCrLf)
{
    const QDateTime at(QDate(2024, 2, 29), QTime(16, 5, 9));
    const QString when = QLocale().toString(at.date(), QLocale::ShortFormat) + ' ' +
                         QLocale().toString(at.time(), QLocale::LongFormat);
    // Fields are trimmed (" main " becomes "main") and quoted. The header's time is the locale's
    // short date and long time, and every line, the last included, ends with CRLF.
    EXPECT_EQ(SideFileText("JuxData", at, {{" main ", "/data/Books/JuxData.db "}}),
              "\"JuxData\",\"" + when + "\"\r\n\"main\",\"/data/Books/JuxData.db\"\r\n");
    // An inner quote is doubled, so a"b becomes "a""b". The trailing CRLF leaves an empty last
    // part after splitting.
    EXPECT_EQ(SideFileText("Jux", at, {{"Jux", "a\"b"}, {"log", "c"}}).split("\r\n"),
              QStringList({"\"Jux\",\"" + when + '"', "\"Jux\",\"a\"\"b\"", "\"log\",\"c\"", ""}));
}

TEST(BackupNames, OnlineBackupPagesNameTheDownloadWithoutUnderscores)
{
    // DownloadName drops the underscores and lowercases the rest.
    EXPECT_EQ(DownloadName("My_Data_2070"), "mydata2070");
    // The pages drop the port from the host and sit under /imageupload. The download page passes
    // the DownloadName form as filename.
    const OnlineBackupPages pages =
        BackupPages("https://", "backup.office.np:5432", "My_Data_2070");
    EXPECT_EQ(pages.Start, "https://backup.office.np/imageupload/welcome.html");
    EXPECT_EQ(pages.Wait, "https://backup.office.np/imageupload/wait.html");
    EXPECT_EQ(pages.Download,
              "https://backup.office.np/imageupload/backup.php/?filename=mydata2070");
    // The scheme is taken from the caller as given, and a bare address works like a host name.
    EXPECT_EQ(BackupPages("http://", "10.0.0.7", "Jux").Start,
              "http://10.0.0.7/imageupload/welcome.html");
}
