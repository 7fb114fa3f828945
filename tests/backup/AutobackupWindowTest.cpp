// The backup window on the run's engine: the office backed up with its side file while the
// window waits, the refusals of Create Backup in their order, the daily offer of the main
// panel's load, and "Create Backup" for the hosted server.
#include "backup/windows/AutobackupWindow.h"
#include "app/HostedServer.h"
#include "app/LocalFiles.h"
#include "app/PanelLoad.h"
#include "backup/DatabaseBackup.h"
#include "backup/windows/BackupWindows.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/TestFiles.h"
#include "support/WindowHarness.h"
#include "text/Scramble.h"
#include "widgets/EnterAsTab.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The office's Company row, which names its database as the server-setting window stores it.
void NameTheDatabaseInCompany(OfficeFixture& office)
{
    // Fills the Company row that the window reads its database list from. The database name is
    // stored through ScrambleText and the Using column is set to 1, so the window lists the
    // office's own database.
    RunSql(office.Db(),
           "INSERT INTO Company (CID, Name, Dbase, " + QuoteName("Using") + ") VALUES (1, ?, ?, 1)",
           {"sfof{no", ScrambleText(office.session().SqlDatabase)});
}

AutobackupWindow* OpenBackupWindow(WindowHarness& windows)
{
    // Opens the window by the BackupDatabase command. The tests that use this expect the same
    // "Autobackup" window that CreateBackup opens in the first test.
    return windows.Open<AutobackupWindow>(Command::BackupDatabase, "Autobackup");
}

// Runs the backup of the window to its end, when the window closes itself.
void BackUpAndWaitForTheClose(WindowHarness& windows, AutobackupWindow* w)
{
    // The click returns while the backup still runs, so the checks up to the QTRY wait see the
    // window in its busy state: backing up, with both buttons disabled.
    w->cmdBackup_Click();
    ASSERT_TRUE(w->IsBackingUp());
    EXPECT_EQ(w->lblMSG->text(), "Backing up database ...");
    EXPECT_TRUE(w->Picture1->isVisibleTo(w));
    EXPECT_FALSE(w->cmdBackup->isEnabled());
    EXPECT_FALSE(w->CmdCancel->isEnabled());
    // Cancel is disabled while the backup runs, so this click must leave the window open, as the
    // next line checks.
    w->CmdCancel->click(); // not while the backup runs
    EXPECT_EQ(windows.FindWindow("Autobackup"), w);
    // Pumps events for up to a minute until the window reports completion.
    QTRY_COMPARE_WITH_TIMEOUT(w->lblMSG->text(), QString("Backing up completed"), 60000);
    // The shown panel squeezes none of the boxes above it.
    EXPECT_GE(w->txtBLocation->height(), w->txtBLocation->minimumSizeHint().height());
    // After completing, the window closes itself within five seconds. The status bar then keeps
    // the same message.
    QTRY_VERIFY_WITH_TIMEOUT(windows.FindWindow("Autobackup") == nullptr, 5000);
    // The confirmation outlasts the window.
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Backing up completed");
}

} // namespace

// Runs with no hosted-server setting, so CreateBackup opens this window on either engine, as the
// last test shows.
TEST(Autobackup, BacksUpTheOfficeWithItsSideFileAndClosesItself)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    NameTheDatabaseInCompany(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBackupCommands);
    AutobackupWindow* w = windows.Open<AutobackupWindow>(Command::CreateBackup, "Autobackup");
    ASSERT_NE(w, nullptr);
    const QString database = office.session().SqlDatabase;
    const QString file = DailyBackupFileName(office.session());
    // The combo shows the database named in Company, and the proposed file is today's
    // DailyBackupFileName.
    EXPECT_EQ(w->Combo1->currentText(), database);
    EXPECT_EQ(w->txtBLocation->text(), file);
    EXPECT_TRUE(w->txtBLocation->isReadOnly());
    // Opening the window creates the Data folder under AppFolder, private to the user (0700).
    EXPECT_EQ(ModeOf(AppFolder() + "/Data"), 0700u); // made when missing

    BackUpAndWaitForTheClose(windows, w);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    // The backup and its side file are both made private to the user (0600).
    EXPECT_EQ(ModeOf(file), 0600u);
    const QString side = SideFilePath(file);
    EXPECT_EQ(ModeOf(side), 0600u);
    // Splitting on CRLF gives three parts: the header line, one line for the database's single
    // file, and an empty string after the last CRLF.
    const QStringList lines = QString::fromUtf8(FileContents(side)).split("\r\n");
    ASSERT_EQ(lines.size(), 3); // the database, its one file, and the end of the last line
    EXPECT_TRUE(lines[0].startsWith("\"" + database + "\",\"")) << lines[0].toStdString();
    if (office.engine() == "sqlite") {
        EXPECT_EQ(lines[1], "\"main\",\"" + DatabaseFilePath(database) + '"');
    } else {
        // On PostgreSQL the file line gives the database's folder as base/<oid>. The oid is cast
        // to bigint so it reads back as a plain integer.
        const QString oid =
            ScalarSql(office.Db(), "SELECT CAST(oid AS bigint) FROM pg_database WHERE datname = ?",
                      {database})
                .toString();
        EXPECT_EQ(lines[1], "\"" + database + "\",\"base/" + oid + '"');
    }
}

TEST(Autobackup, RefusesInTheOrderOfItsStepsAndKeepsAnOlderBackupUntilTheNewIsWhole)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBackupCommands);
    AutobackupWindow* w = OpenBackupWindow(windows);
    ASSERT_NE(w, nullptr);
    // Company names no database yet, so the combo is empty.
    EXPECT_EQ(w->Combo1->count(), 0); // Company names no database yet
    // The focus checks below need an active window, since only then does focusWidget report the
    // focused box.
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));

    // Browsing: a cancelled dialog keeps the file shown, a chosen one replaces it.
    const QString proposed = w->txtBLocation->text();
    // AskSaveFile stands in for the save dialog. An empty return acts as a cancelled dialog and
    // leaves the shown path alone.
    w->AskSaveFile = [](const QString&) { return QString(); };
    w->cmdBB_Click();
    EXPECT_EQ(w->txtBLocation->text(), proposed);
    const QString older = office.Folder() + "/Older.BAK";
    ASSERT_TRUE(WriteFile(older, "an older backup"));
    ASSERT_TRUE(WriteFile(SideFilePath(older), "its side file"));
    // The dialog is given the currently shown path as its starting point.
    w->AskSaveFile = [&](const QString& current) {
        EXPECT_EQ(current, proposed);
        return older;
    };
    w->cmdBB_Click();
    EXPECT_EQ(w->txtBLocation->text(), older);

    // Older.BAK exists, so the replace question comes first. Answering No stops there and puts
    // focus on the browse button.
    prompt.Answers = {false};
    w->cmdBackup_Click(); // No keeps everything
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBB);
    prompt.Answers = {true};
    // Yes passes the question, but the empty combo refuses next and focuses Combo1. So the
    // database is checked after the replace question.
    w->cmdBackup_Click(); // Yes, but no database is chosen
    EXPECT_EQ(QApplication::focusWidget(), w->Combo1);
    NameTheDatabaseInCompany(office);
    // Reloading the window picks up the Company row just written.
    w->LoadWindow();
    const QString gone = office.Folder() + "/gone";
    QDir().mkpath(gone);
    w->AskSaveFile = [&](const QString&) { return gone + "/Jux.BAK"; };
    w->cmdBB_Click();
    QDir(gone).removeRecursively();
    // Jux.BAK does not exist, so no replace question is asked here. Only the folder-gone refusal
    // appears.
    w->cmdBackup_Click(); // the folder was removed after it was chosen
    w->txtBLocation->clear();
    // An emptied path is refused with the no-file message, again without a replace question.
    w->cmdBackup_Click();
    // Five prompts in all: two replace questions for Older.BAK, then one refusal for each later
    // attempt, in the order they were made.
    EXPECT_EQ(prompt.Shown,
              QStringList({"Replace the existing backup database ?",
                           "Replace the existing backup database ?", kNoBackupDatabaseMessage,
                           kBackupFolderGoneMessage, kNoBackupFileMessage}));
    // No refused attempt touched the older backup or its side file, and no attempt recreated the
    // removed folder.
    EXPECT_EQ(FileContents(older), "an older backup");
    EXPECT_EQ(FileContents(SideFilePath(older)), "its side file");
    EXPECT_FALSE(QFileInfo::exists(gone));

    // Yes replaces both, once the new backup is whole.
    w->AskSaveFile = [&](const QString&) { return older; };
    w->cmdBB_Click();
    prompt.Answers = {true};
    BackUpAndWaitForTheClose(windows, w);
    // The successful run adds only its replace question, making six prompts and no refusal.
    EXPECT_EQ(prompt.Shown.size(), 6);
    EXPECT_NE(FileContents(older), "an older backup");
    // The side file now holds the new quoted lines. The replaced backup is 0600 even though the
    // older one was written without that mode.
    EXPECT_TRUE(FileContents(SideFilePath(older)).startsWith('"'));
    EXPECT_EQ(ModeOf(older), 0600u);
}

TEST(Autobackup, RefusesTheBooksOwnFileBeforeAskingToReplaceIt)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    NameTheDatabaseInCompany(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBackupCommands);
    AutobackupWindow* w = OpenBackupWindow(windows);
    ASSERT_NE(w, nullptr);
    windows.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    // The office's own file on the embedded store; beside a PostgreSQL office, another's.
    const QString books = DatabaseFilePath(
        office.engine() == "sqlite" ? office.session().SqlDatabase : QString("Neighbour"));
    if (office.engine() == "pg") {
        ASSERT_TRUE(WriteFile(books, "another office's books"));
    }
    const QByteArray before = FileContents(books);
    w->AskSaveFile = [&](const QString&) { return books; };
    w->cmdBB_Click();

    prompt.Answers = {true};
    w->cmdBackup_Click();
    // Although the file exists and the answer would be Yes, only the store refusal is shown. Focus
    // returns to the browse button, and nothing starts.
    EXPECT_EQ(prompt.Shown, QStringList{kBackupIntoStoreMessage});
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBB);
    EXPECT_FALSE(w->IsBackingUp());
    EXPECT_EQ(FileContents(books), before);
}

TEST(BackupOffer, OfferedWhileTodaysFileIsMissingAndNeverForTheHostedServer)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    const QSqlDatabase profile = OpenProfileFile(s);
    QStringList offered;
    PanelLoadHooks hooks;
    // The hook records each offered file instead of opening the window.
    hooks.OfferBackup = [&](Session&, const QString& file) { offered << file; };

    RunPanelLoadSecondPart(s, hooks);
    EXPECT_EQ(offered, QStringList{DailyBackupFileName(s)});
    // Writing a file under today's name in the backup folder stops the next load from offering.
    ASSERT_TRUE(WriteFile(EnsureBackupFolder() + '/' + QFileInfo(DailyBackupFileName(s)).fileName(),
                          "today's"));
    RunPanelLoadSecondPart(s, hooks); // today's file exists
    EXPECT_EQ(offered.size(), 1);
    // Removing today's file makes the later loads offer again unless the server is the hosted one.
    QFile::remove(DailyBackupFileName(s));

    // A hosted server other than this office's does not suppress the offer, so the count rises to
    // two.
    SetInstallSetting(profile, kHostedBackupServerSetting, "backup.office.np");
    RunPanelLoadSecondPart(s, hooks); // another server is the hosted one
    EXPECT_EQ(offered.size(), 2);
    // Naming the office's own server as hosted stops the offer on PostgreSQL only.
    SetInstallSetting(profile, kHostedBackupServerSetting, s.SqlServer);
    RunPanelLoadSecondPart(s, hooks);
    // The embedded store has no server, so it is never the hosted one.
    EXPECT_EQ(offered.size(), office.engine() == "pg" ? 2 : 3);
    CloseConnection(s.ProfileConnectionName());
}

// With today's file absent, loading the main frame opens the backup window on that file without
// any prompt.
TEST(BackupOffer, TheMainPanelOpensTheBackupWindowOnTodaysFile)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBackupCommands);
    windows.LoadFrame();
    auto* w = qobject_cast<AutobackupWindow*>(windows.FindWindow("Autobackup"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtBLocation->text(), DailyBackupFileName(office.session()));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(BackupCommands, CreateBackupOpensTheOnlineBackupForTheHostedServerOnly)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    const QSqlDatabase profile = OpenProfileFile(s);
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterBackupCommands);
    // Checks three settings: none, another server, and the office's own. Only the last on
    // PostgreSQL counts as hosted and opens OnlineBackup; every other case opens Autobackup.
    for (const QString& hosted : {QString(), QString("backup.office.np"), s.SqlServer}) {
        SetInstallSetting(profile, kHostedBackupServerSetting, hosted);
        const bool online = hosted == s.SqlServer && office.engine() == "pg";
        EXPECT_EQ(IsHostedServer(s), online) << hosted.toStdString();
        RunCommand(Command::CreateBackup, windows.frame);
        QWidget* opened = windows.FindWindow(online ? "OnlineBackup" : "Autobackup");
        ASSERT_NE(opened, nullptr) << hosted.toStdString();
        EXPECT_EQ(windows.FindWindow(online ? "Autobackup" : "OnlineBackup"), nullptr);
        EnterAsTab::CloseWindow(opened);
        // Lets the closed window be deleted, so the next pass of the loop does not find it by
        // name.
        LetClosedWindowsGo();
    }
    CloseConnection(s.ProfileConnectionName());
}
