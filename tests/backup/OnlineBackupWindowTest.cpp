// The online backup against a queue table JuxService made on the test cluster, the test
// playing the hosted server's backup service: the window waits for the new request only, opens
// the download page once when it is done, and stops at the first failed poll.
#include "backup/windows/OnlineBackupWindow.h"
#include "app/HostedServer.h"
#include "app/LocalFiles.h"
#include "backup/OnlineBackup.h"
#include "backup/windows/BackupWindows.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the pages the window opens in the desktop's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~BrowserStandIn() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    Q_INVOKABLE void Open(const QUrl& url) { Opened << url.toString(); }
    QStringList Opened;
};

std::vector<SqlRow> Requests(const QSqlDatabase& system, const QString& database)
{
    return RowsSql(system,
                   "SELECT Task, FilePath, Result FROM JuxService WHERE DName = ? ORDER BY sn",
                   {database});
}

} // namespace

TEST(OnlineBackup, WaitsForTheNewRequestAndOpensTheDownloadPageOnce)
{
    if (OfficeFixture::RunEngine() != "pg")
        GTEST_SKIP() << "the hosted server is a PostgreSQL server";
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    const QSqlDatabase system = OpenServerConnection(
        s.SystemConnectionName(), s.Settings(), DialectOfServer(s.SqlServer).MaintenanceDatabase());
    ExecSql(system, "CREATE TABLE IF NOT EXISTS JuxService (sn serial PRIMARY KEY, "
                    "Task varchar(20), DName varchar(100), FilePath varchar(300), Result int)");
    const QString database = s.SqlDatabase;
    // A request of this database done earlier, and another database's.
    RunSql(system,
           "INSERT INTO JuxService (Task, DName, FilePath, Result) VALUES "
           "('Backup', ?, 'x', 1), ('Backup', 'OtherOffice', 'x', 0)",
           {database});
    const QSqlDatabase profile = OpenProfileFile(s);
    SetInstallSetting(profile, kHostedBackupServerSetting, s.SqlServer);

    RecordingPrompt prompt;
    BrowserStandIn browser;
    WindowHarness windows(s, RegisterBackupCommands);
    auto* w = windows.Open<OnlineBackupWindow>(Command::CreateBackup, "OnlineBackup");
    ASSERT_NE(w, nullptr);
    const OnlineBackupPages pages = BackupPages("https://", s.SqlServer, database);
    EXPECT_EQ(w->TxtURL->text(), pages.Start);

    w->CmdOK_Click();
    const auto queued = Requests(system, database);
    ASSERT_EQ(queued.size(), 1u); // the earlier request is gone
    EXPECT_EQ(queued[0], SqlRow({"Backup", kDefaultHostedBackupFolder, 0}));
    EXPECT_EQ(w->TxtURL->text(), pages.Wait);
    EXPECT_EQ(w->LblState->text(), OnlineBackupWindow::kWaitingText);
    EXPECT_TRUE(w->Timer1.isActive());
    QTest::qWait(1200); // two polls find nothing done
    EXPECT_EQ(w->TxtURL->text(), pages.Wait);
    EXPECT_TRUE(browser.Opened.isEmpty());

    RunSql(system, "UPDATE JuxService SET Result = 1 WHERE DName = ?", {database});
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtURL->text(), pages.Download, 5000);
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_EQ(browser.Opened, QStringList{pages.Download});
    w->CmdViewBackup_Click();
    EXPECT_EQ(browser.Opened.size(), 2);

    // A poll that fails is told once and stops the waiting.
    w->CmdOK_Click();
    ExecSql(system, "ALTER TABLE JuxService RENAME TO JuxServiceAway");
    QTRY_VERIFY_WITH_TIMEOUT(!w->Timer1.isActive(), 5000);
    QTest::qWait(1100);
    ExecSql(system, "ALTER TABLE JuxServiceAway RENAME TO JuxService");
    EXPECT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(w->TxtURL->text(), pages.Start);

    RunSql(system, "DELETE FROM JuxService WHERE DName IN (?, 'OtherOffice')", {database});
    CloseConnection(s.ProfileConnectionName());
}

#include "OnlineBackupWindowTest.moc"
