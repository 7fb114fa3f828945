// The start-up windows on the offscreen platform: first start, second start, login messages.
#include "app/LocalFiles.h"
#include "app/PasswordHash.h"
#include "app/ServerSetting.h"
#include "db/Connections.h"
#include "db/Probes.h"
#include "db/Server.h"
#include "db/Sql.h"
#include "shell/LoginWindow.h"
#include "shell/ServerSettingWindow.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/ScriptedKeyStore.h"
#include "support/StartupSupport.h"
#include "text/Scramble.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Drops a database the test made through the window, whatever happens.
struct DropLater {
    // The fixture whose session connections are closed first and whose settings open a separate
    // "drop-later" connection to the server.
    OfficeFixture& office;
    QString name;
    ~DropLater()
    {
        // The session's main and system connections are closed before the drop, so none of the
        // test's own connections still points at the database being removed.
        CloseConnection(office.session().MainConnectionName());
        CloseConnection(office.session().SystemConnectionName());
        // A destructor must not let an exception out, since one thrown while an ASSERT unwinds the
        // test would end the program; a failed drop is therefore ignored.
        try {
            auto server = Server::For(office.Settings(), "drop-later");
            // The test may stop before the window ever created the database, so the drop runs only
            // when the server reports it exists.
            if (server->Exists(name))
                server->DropDatabase(name);
        } catch (const std::exception&) {
        }
        // The connection opened just above is named "drop-later" and is closed here whether or not
        // the drop succeeded.
        CloseConnection("drop-later");
    }
};

// Server, login and password come from the fixture's server settings; only the database box
// varies, and an empty name is what makes Test Connection answer "Database Name not defined.".
void FillServerBoxes(ServerSettingWindow& w, const OfficeFixture& office, const QString& database)
{
    const ConnectionSettings s = OfficeFixture::ServerSettings();
    w.TxtServer->setEditText(s.Server);
    w.TxtLogin->setText(s.Login);
    w.TxtPassword->setText(s.Password);
    w.TxtDatabase->setText(database);
    Q_UNUSED(office);
}

} // namespace

namespace {
// The start-up hands over to the next window: counts the shown top-level windows of that name
// and takes them away.
int TakeShownWindows(const QString& name)
{
    // Picked first and deleted after: deleting a window deletes its menus, which are top-level
    // widgets of their own further on in the list.
    QList<QWidget*> shown;
    // Only visible windows with the exact object name count, so a hidden window of the same name
    // is neither counted nor deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            shown << w;
    qDeleteAll(shown);
    // Because the counted windows are deleted, a second call for the same name returns 0 unless
    // the start-up showed another.
    return int(shown.size());
}
} // namespace

TEST(StartupWindows, FirstStartTestsCreatesAndSavesTheProfile)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    // A name of its own, so the window creates a fresh database instead of using the fixture's;
    // DropLater removes it even when an ASSERT ends the test early.
    const QString database = s.SqlDatabase + "_New";
    DropLater drop{office, database};

    ServerSettingWindow w(s);
    // With no saved profile the start cannot hand over, so LoadWindow returns false and the window
    // stays with its defaults and OK disabled.
    EXPECT_FALSE(w.LoadWindow());
    EXPECT_EQ(w.TxtServer->currentText(), ".");
    EXPECT_EQ(w.TxtLogin->text(), "");
    EXPECT_FALSE(w.cmdok->isEnabled());

    // The checks run in order: a blank server is refused first, then an empty database name, then
    // a name with characters outside the allowed set.
    w.TxtServer->setEditText("  ");
    w.TestConnectionClicked();
    EXPECT_EQ(prompt.Shown.last(), "Select or enter Server Name.");
    FillServerBoxes(w, office, "");
    w.TestConnectionClicked();
    EXPECT_EQ(prompt.Shown.last(), "Database Name not defined.");
    w.TxtDatabase->setText("bad;name");
    w.TestConnectionClicked();
    EXPECT_TRUE(prompt.Shown.last().startsWith("Database Name may hold only"));

    FillServerBoxes(w, office, database);
    // A passing test enables OK, sets the session's database name and leaves that database holding
    // the starting schema.
    w.TestConnectionClicked();
    ASSERT_EQ(prompt.Shown.last(), "Test Connection Succeeded.");
    EXPECT_TRUE(w.cmdok->isEnabled());
    EXPECT_TRUE(w.ConnectionTested);
    EXPECT_EQ(s.SqlDatabase, database);
    EXPECT_TRUE(IsTableExist(s.MainConnection(), "Master")); // created with the starting schema

    // A refused Save disables OK again, so Test Connection has to be pressed before the next Save
    // can go through.
    w.SaveClicked();
    EXPECT_EQ(prompt.Shown.last(), "Enter Office Name in Nepali.");
    EXPECT_FALSE(w.cmdok->isEnabled());
    w.TestConnectionClicked();
    // The Nepali office name is stored unchanged in the session's OfficeName, as the check after
    // the Save shows.
    w.TxtNameNep->setPlainText("sf7df08f}+ artt & C0fsf]if");
    w.TxtAddressNep->setText("sf7df08f}+");
    w.txtPhone->setText("...");
    w.TxtPan->setText("123");
    w.SaveClicked();
    EXPECT_EQ(w.cmdcancel->text(), "Close");
    // After the first Save the window shows company code 1 and turns Cancel into Close.
    EXPECT_EQ(w.txtcompcode->text(), "1");
    EXPECT_EQ(s.OfficeName, "sf7df08f}+ artt & C0fsf]if");

    // Saving again updates the same profile and the one office row.
    w.TestConnectionClicked();
    // The second Save changes only the PAN, and the counts below expect one Settings row and one
    // Company row, not new ones.
    w.TxtPan->setText("456");
    w.SaveClicked();
    const QSqlDatabase profiles = s.ProfileConnection();
    EXPECT_EQ(ScalarSql(profiles, "SELECT count(*) FROM Settings").toInt(), 1);
    // The database name is kept scrambled in the office row, so the expected value is built with
    // ScrambleText.
    EXPECT_EQ(RowsSql(s.MainConnection(), "SELECT CID, Pan, Dbase FROM Company"),
              (std::vector<SqlRow>{{1, "456", ScrambleText(database)}}));
    // The shared office row never holds the login or password.
    EXPECT_FALSE(IsColumnExist(s.MainConnection(), "Company", "Password"));
    // The active profile keeps the login from the server settings, which the office row is
    // expected never to hold.
    const auto active = ActiveProfile(profiles);
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->Database, database);
    EXPECT_EQ(active->Login, OfficeFixture::ServerSettings().Login);
}

// A check of Save leaves Save disabled until the next Test Connection, and the window says so
// beside it; the next Save that passes says it saved.
TEST(StartupWindows, SaveRefusedSaysToTestTheConnectionAgain)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    ServerSettingWindow w(s);
    w.LoadWindow();
    FillServerBoxes(w, office, s.SqlDatabase);
    w.TestConnectionClicked();
    ASSERT_EQ(prompt.Shown.last(), "Test Connection Succeeded.");
    EXPECT_EQ(w.LblStage->text(), "");
    w.TxtNameNep->setPlainText("sfof{no");
    w.TxtAddressNep->setText("sf7df08f}+");

    // Phone is checked before PAN: a blank phone is refused first, and once "..." is typed the
    // missing PAN is refused next.
    const std::pair<QString, QString> refusals[] = {
        {"", "Enter phone number or '...' for None."}, // the phone left blank
        {"...", "Enter Office PAN No."},               // then the PAN
    };
    for (const auto& [phone, message] : refusals) {
        SCOPED_TRACE(message.toStdString());
        w.txtPhone->setText(phone);
        w.SaveClicked();
        EXPECT_EQ(prompt.Shown.last(), message);
        EXPECT_FALSE(w.cmdok->isEnabled());
        EXPECT_EQ(w.LblStage->text(), kSaveRefusedHint);
        EXPECT_TRUE(w.LblStage->text().contains("\"Test Connection\" again"));
        // Test Connection clears the hint and re-enables OK, which is why each round starts from
        // the same state.
        w.TestConnectionClicked();
        EXPECT_TRUE(w.cmdok->isEnabled());
        EXPECT_EQ(w.LblStage->text(), "");
    }
    w.TxtPan->setText("123");
    w.SaveClicked();
    EXPECT_EQ(w.LblStage->text(), kSavedNotice);
    EXPECT_EQ(w.cmdcancel->text(), "Close");
}

TEST(StartupWindows, SecondStartGoesStraightToTheLogin)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    // A profile saved with the server's real password, so the next start can connect without
    // asking.
    Profile p = OfficeProfile(office, office.Settings().Password);
    OpenProfileFile(s);
    TestConnection(s, p);
    SaveProfile(s, p);
    SetInstallSetting(s.ProfileConnection(), kAdministratorHashSetting, HashPassword("Ab"));
    // Closing the main connection and clearing the database name makes the window start as if the
    // program had just been run.
    CloseConnection(s.MainConnectionName());
    s.SqlDatabase.clear();

    ServerSettingWindow w(s);
    // True means the window handed over: it connected from the saved profile and showed exactly
    // one Login window.
    EXPECT_TRUE(w.LoadWindow());
    EXPECT_EQ(TakeShownWindows("Login"), 1);
    EXPECT_EQ(s.SqlDatabase, office.Settings().Database);
    EXPECT_EQ(s.OfficeName, "x");
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // The built-in user was created from the installation's hash.
    EXPECT_EQ(RowsSql(s.MainConnection(), "SELECT UID, UName FROM Password"),
              (std::vector<SqlRow>{{1, "Administrator"}}));
}

TEST(StartupWindows, LoginMessagesAndSuccess)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    OpenProfileFile(s);
    SetInstallSetting(s.ProfileConnection(), kAdministratorHashSetting, HashPassword("Ab"));

    LoginWindow w(s);
    w.LoadWindow();
    EXPECT_FALSE(w.TxtYear->isVisible());
    EXPECT_EQ(w.txtuser->text(), ""); // nothing filled in
    EXPECT_EQ(w.txtpassword->text(), "");

    // The user name is checked before the password, so an empty box gets its own message.
    w.OkClicked();
    EXPECT_EQ(prompt.Shown.last(), "Enter User Name.");
    w.txtuser->setText("Nobody");
    w.OkClicked();
    EXPECT_EQ(prompt.Shown.last(), "Invalid UserName.");
    // An unknown user name is cleared from the box.
    EXPECT_EQ(w.txtuser->text(), "");
    // The lower-case spelling with the right password is refused and no main window appears, so
    // the name must match exactly.
    w.txtuser->setText("administrator");
    w.txtpassword->setText("Ab");
    w.OkClicked();
    EXPECT_EQ(prompt.Shown.last(), "Invalid Username or Password");
    EXPECT_EQ(TakeShownWindows("MDIForm1"), 0);

    w.txtuser->setText("Administrator");
    w.OkClicked();
    EXPECT_EQ(TakeShownWindows("MDIForm1"), 1);
    EXPECT_EQ(s.CurrentUserName, "Administrator");
    EXPECT_EQ(s.CurrentUserId, 1);
    EXPECT_TRUE(s.IsSuperUser);
}

TEST(StartupWindows, AStartWithoutTheKeyStoreAsksForThePasswordAndSaysWhy)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    ScriptedKeyStore keys;
    Profile p = OfficeProfile(office, "secret");
    OpenProfileFile(s);
    TestConnection(s, p);
    ASSERT_EQ(SaveProfile(s, p), "");
    SetInstallSetting(s.ProfileConnection(), kAdministratorHashSetting, HashPassword("Ab"));
    CloseConnection(s.MainConnectionName());
    s.SqlDatabase.clear();

    // The store holding the password does not answer: no connection, no login window.
    keys.Answer = KeyStoreAnswer::NoStore;
    // The reason given by the store is expected to be repeated word for word in the message.
    keys.Reason = "The key store did not answer within 30 seconds.";
    ServerSettingWindow w(s);
    EXPECT_FALSE(w.LoadWindow());
    EXPECT_EQ(TakeShownWindows("Login"), 0);
    EXPECT_EQ(s.SqlDatabase, "");
    // The login is filled from the profile but the password box stays empty, because the password
    // could not be read.
    EXPECT_EQ(w.TxtLogin->text(), p.Login);
    EXPECT_EQ(w.TxtPassword->text(), "");
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_TRUE(prompt.Shown.last().contains("kept in the desktop's key store, which did not "
                                             "answer"));
    EXPECT_TRUE(prompt.Shown.last().contains(keys.Reason));
    EXPECT_EQ(w.LblPasswordPlace->text(), prompt.Shown.last());

    // The password typed again is saved in the profile file while no store answers, and the
    // window says so; once the store is back, Save moves it there.
    w.TxtPassword->setText("secret");
    // The item is found by its data, the PasswordPlace value, rather than by its position in the
    // box.
    w.CboWithoutKeyStore->setCurrentIndex(
        w.CboWithoutKeyStore->findData(int(PasswordPlace::ProfileFile)));
    w.TestConnectionClicked();
    ASSERT_EQ(prompt.Shown.last(), "Test Connection Succeeded.");
    w.SaveClicked();
    EXPECT_TRUE(w.LblPasswordPlace->text().contains("kept in the profile file"));
    EXPECT_EQ(prompt.Shown.last(), w.LblPasswordPlace->text());
    // Once the store answers again, a new Test Connection and Save put the password under the key
    // for profile 1, that server and that login.
    keys.Answer = KeyStoreAnswer::Done;
    w.TestConnectionClicked();
    w.SaveClicked();
    EXPECT_EQ(w.LblPasswordPlace->text(), "The password is kept in the desktop's key store.");
    EXPECT_EQ(keys.Kept.value(ServerPasswordKey(1, p.Server, p.Login)), "secret");
}

TEST(StartupWindows, WithoutAKeyStoreTheStartAsksForThePasswordOrReadsTheFile)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    ScriptedKeyStore keys;
    keys.Answer = KeyStoreAnswer::NoStore;
    OpenProfileFile(s); // opened again by each start: read it through the session
    SetInstallSetting(s.ProfileConnection(), kAdministratorHashSetting, HashPassword("Ab"));
    // Only the pg engine needs a password to connect, so the expected asking and starting depend
    // on it.
    const bool needsLogin = office.engine() == "pg"; // the embedded store needs no password
    // Profile 1 with the password "secret", saved with the choice, or as an older copy wrote it.
    const auto writeProfile = [&](std::optional<PasswordPlace> choice) {
        Profile p = OfficeProfile(office, "secret");
        if (choice) {
            p.WithoutKeyStore = *choice;
            TestConnection(s, p);
            SaveProfile(s, p);
        } else {
            RunSql(s.ProfileConnection(), "DELETE FROM Settings");
            RunSql(s.ProfileConnection(),
                   "INSERT INTO Settings (CID, Name, Address, PhoneNo, Pan, ServerName, UserName, "
                   "Password, Dbase, \"Using\") VALUES (1, 'x', 'y', '1', '2', ?, ?, ?, ?, 1)",
                   {ScrambleText(p.Server), ScrambleText(p.Login), ScrambleText("old pw"),
                    ScrambleText(p.Database)});
        }
        // Each case then starts as a fresh start: no open connection, no database name and no
        // password in the session.
        CloseConnection(s.MainConnectionName());
        s.SqlDatabase.clear();
        s.SqlPassword.clear();
    };
    // When the question is cancelled under pg there is nothing to connect with, so the start does
    // not go on; a profile file or an older row gives the password without asking.
    const struct {
        const char* what;
        std::optional<PasswordPlace> choice;
        std::optional<QString> typed; // the answer to the start's question
        bool asks;
        bool starts;
        QString password; // the session's, once started
    } cases[] = {
        {"asked, and typed", PasswordPlace::AskAtStart, QString("typed"), needsLogin, true,
         needsLogin ? "typed" : ""},
        {"asked, and cancelled", PasswordPlace::AskAtStart, std::nullopt, needsLogin, !needsLogin,
         ""},
        {"kept in the file", PasswordPlace::ProfileFile, std::nullopt, false, true, "secret"},
        {"an older profile's", std::nullopt, std::nullopt, false, true, "old pw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeProfile(c.choice);
        QStringList asked;
        ServerSettingWindow w(s);
        // The start's question is recorded and answered with the case's answer, where nullopt
        // stands for cancelling.
        w.AskPassword = [&](const QString& question) {
            asked << question;
            return c.typed;
        };
        EXPECT_EQ(w.LoadWindow(), c.starts);
        EXPECT_EQ(TakeShownWindows("Login"), c.starts ? 1 : 0);
        ASSERT_EQ(asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            // The question must name the login, in quotes.
            EXPECT_TRUE(asked.front().contains('"' + office.Settings().Login + '"'));
        }
        if (c.starts) {
            EXPECT_EQ(s.SqlDatabase, office.Settings().Database);
            EXPECT_EQ(s.SqlPassword, c.password);
        } else { // the window stays, with the box empty and the reason
            EXPECT_EQ(s.SqlDatabase, "");
            EXPECT_EQ(w.TxtPassword->text(), "");
            // The label gives the reason the window stayed and points to Test Connection.
            EXPECT_TRUE(w.LblPasswordPlace->text().startsWith("The password is not kept"));
            EXPECT_TRUE(w.LblPasswordPlace->text().contains("\"Test Connection\""));
        }
    }
    EXPECT_TRUE(prompt.Shown.isEmpty());

    // Opened from the menu, the window takes the running session's password without asking.
    writeProfile(PasswordPlace::AskAtStart);
    ServerSettingWindow start(s);
    start.AskPassword = [](const QString&) { return std::optional<QString>("typed"); };
    ASSERT_TRUE(start.LoadWindow());
    TakeShownWindows("Login");
    // The same window opened from the menu must reuse the password typed at the start, so its
    // AskPassword records a failure if it is ever called.
    s.ServerSettingFromMenu = true;
    ServerSettingWindow menu(s);
    menu.AskPassword = [](const QString&) -> std::optional<QString> {
        ADD_FAILURE() << "asked again";
        return std::nullopt;
    };
    // From the menu the window does not hand over to the login, so LoadWindow returns false, while
    // the password box and the saved choice are still filled in.
    EXPECT_FALSE(menu.LoadWindow());
    EXPECT_EQ(menu.TxtPassword->text(), needsLogin ? "typed" : "");
    EXPECT_EQ(menu.CboWithoutKeyStore->currentData().toInt(), int(PasswordPlace::AskAtStart));
}
