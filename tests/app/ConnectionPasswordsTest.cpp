// Where the workstation keeps its connection passwords: in the desktop's key store (the real
// Secret Service that scripts/test starts), or in the profile file when no store answers on
// save, and never quietly without the password when the store does not give it back.
#include "app/ConnectionPasswords.h"
#include "app/KeyStore.h"
#include "app/LocalFiles.h"
#include "app/SecondaryDatabase.h"
#include "app/ServerSetting.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "support/ScriptedKeyStore.h"
#include "support/StartupSupport.h"
#include "text/Scramble.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The stored Password and PasswordPlace columns of the profile.
SqlRow StoredColumns(const Session& s, int cid)
{
    // Reads the raw Password column and PasswordPlace (a null place comes back as empty) for one
    // CID, showing what is written rather than what ActiveProfile decodes.
    return RowsSql(s.ProfileConnection(),
                   "SELECT Password, coalesce(PasswordPlace, '') FROM Settings WHERE CID = ?",
                   {cid})
        .at(0);
}

// This message is printed when a test needing the real key store is run without it.
constexpr const char* kNeedsService =
    "these tests use the Secret Service that scripts/test starts (scripts/secret-service)";

} // namespace

TEST(ConnectionPasswords, TheServerPasswordIsKeptInTheDesktopKeyStore)
{
    // These two tests use the real key store rather than ScriptedKeyStore, so they stop unless
    // VJ_TEST_SECRET_SERVICE is set.
    ASSERT_TRUE(std::getenv("VJ_TEST_SECRET_SERVICE")) << kNeedsService;
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    // The password has a space and a non-ASCII letter, and the key store must return it unchanged.
    Profile p = OfficeProfile(office, QString::fromUtf8("pass wörd 1"));
    TestConnection(s, p);
    // An empty notice means the password went to the key store without a warning.
    EXPECT_EQ(SaveProfile(s, p), "");
    EXPECT_EQ(p.Place, PasswordPlace::KeyStore);
    EXPECT_EQ(StoredColumns(s, 1), (SqlRow{"", "keystore"})); // nothing of it in the file
    // The key is built from CID, server and login, so a new login gives a new key.
    const QString key = ServerPasswordKey(1, p.Server, p.Login);
    EXPECT_EQ(Keys().Read(key).Text, p.Password);
    const auto active = ActiveProfile(s.ProfileConnection());
    ASSERT_TRUE(active.has_value());
    // ActiveProfile reads the password back from the key store and reports no problem.
    EXPECT_EQ(active->Password, p.Password);
    EXPECT_EQ(active->PasswordProblem, "");

    // Another login: the password kept under the old one does not stay behind.
    p.Login = "clerk";
    p.Password = "pw 2";
    // Saving under the new login deletes the entry under the old key and writes one under the new
    // key.
    EXPECT_EQ(SaveProfile(s, p), "");
    EXPECT_EQ(Keys().Read(key).Answer, KeyStoreAnswer::NotFound);
    EXPECT_EQ(Keys().Read(ServerPasswordKey(1, p.Server, "clerk")).Text, "pw 2");
    // No password (the embedded store needs none): nothing is kept anywhere.
    p.Password.clear();
    // With an empty password both columns end up empty, and the store entry is removed.
    EXPECT_EQ(SaveProfile(s, p), "");
    EXPECT_EQ(StoredColumns(s, 1), (SqlRow{"", ""}));
    EXPECT_EQ(Keys().Read(ServerPasswordKey(1, p.Server, "clerk")).Answer,
              KeyStoreAnswer::NotFound);
}

TEST(ConnectionPasswords, AProfileWrittenBeforeIsReadAndMovesToTheKeyStoreOnSave)
{
    ASSERT_TRUE(std::getenv("VJ_TEST_SECRET_SERVICE")) << kNeedsService;
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase profiles = OpenProfileFile(s);
    const Profile p = OfficeProfile(office, "old pw");
    // This row has the older layout: the scrambled password is in the Password column and
    // PasswordPlace is null, with Using set to 1 for the ActiveProfile read below.
    RunSql(profiles,
           "INSERT INTO Settings (CID, Name, Address, PhoneNo, Pan, ServerName, UserName, "
           "Password, Dbase, \"Using\") VALUES (3, 'x', 'y', '1', '2', ?, ?, ?, ?, 1)",
           {ScrambleText(p.Server), ScrambleText(p.Login), ScrambleText("old pw"),
            ScrambleText(p.Database)});

    auto active = ActiveProfile(profiles);
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->Password, "old pw");
    // A row with no PasswordPlace reads as ProfileFile, with the password unscrambled.
    EXPECT_EQ(active->Place, PasswordPlace::ProfileFile);
    EXPECT_EQ(active->PasswordProblem, "");

    TestConnection(s, *active);
    // Saving moves the password out of the row: the column is emptied and marked "keystore", and
    // the store holds it under CID 3's key.
    EXPECT_EQ(SaveProfile(s, *active), "");
    EXPECT_EQ(StoredColumns(s, 3), (SqlRow{"", "keystore"}));
    EXPECT_EQ(Keys().Read(ServerPasswordKey(3, p.Server, p.Login)).Text, "old pw");
    EXPECT_EQ(ActiveProfile(profiles)->Password, "old pw");
}

TEST(ConnectionPasswords, WithoutAnAnsweringStoreThePasswordGoesWhereTheUserChose)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    // ScriptedKeyStore stands in for the desktop store. Answer and Reason script its replies, Kept
    // holds what it stores, and Calls counts the calls made to it.
    ScriptedKeyStore keys;
    // Only the pg engine needs a login password, so only there does AskAtStart lead to a question.
    const bool needsLogin = office.engine() == "pg";
    // For each store failure and user choice: AskAtStart keeps nothing and writes "ask", while
    // ProfileFile writes the scrambled password with an empty place.
    const struct {
        KeyStoreAnswer answer;
        PasswordPlace choice;
        const char* said;
        SqlRow stored;
    } cases[] = {
        {KeyStoreAnswer::NoStore,
         PasswordPlace::AskAtStart,
         "No key store of the desktop answered. The password is not kept: the program asks for "
         "it at each start.",
         {"", "ask"}},
        {KeyStoreAnswer::Refused,
         PasswordPlace::AskAtStart,
         "The desktop's key store refused the password. The password is not kept",
         {"", "ask"}},
        {KeyStoreAnswer::NoStore,
         PasswordPlace::ProfileFile,
         "No key store of the desktop answered. The password is kept in the profile file",
         {ScrambleText("secret"), ""}},
        {KeyStoreAnswer::Refused,
         PasswordPlace::ProfileFile,
         "The desktop's key store refused the password. The password is kept in the profile "
         "file",
         {ScrambleText("secret"), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        keys.Answer = c.answer;
        // The store's reason must appear in the notice after its fixed opening.
        keys.Reason = "Cannot autolaunch D-Bus without X11 $DISPLAY";
        Profile p = OfficeProfile(office, "secret");
        p.WithoutKeyStore = c.choice;
        TestConnection(s, p);
        const QString notice = SaveProfile(s, p);
        EXPECT_TRUE(notice.startsWith(c.said)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(keys.Reason));
        EXPECT_EQ(p.Place, c.choice);
        EXPECT_EQ(StoredColumns(s, 1), c.stored);

        // Read back without asking the store: from the file, or left for the start to ask.
        keys.Calls = 0;
        const auto active = ActiveProfile(s.ProfileConnection());
        ASSERT_TRUE(active.has_value());
        EXPECT_EQ(active->Place, c.choice);
        EXPECT_EQ(active->Password, c.choice == PasswordPlace::ProfileFile ? "secret" : "");
        EXPECT_EQ(active->PasswordProblem, "");
        EXPECT_EQ(AsksForPassword(*active), c.choice == PasswordPlace::AskAtStart && needsLogin);
        EXPECT_EQ(keys.Calls, 0);
    }
    // The file promises no more than its permissions.
    EXPECT_TRUE(PlaceDescription(PasswordPlace::ProfileFile).contains("only your user account"));
    EXPECT_TRUE(PlaceDescription(PasswordPlace::ProfileFile).contains("not encrypted"));
}

TEST(ConnectionPasswords, APasswordTheStoreDoesNotGiveIsNamedAndLeftEmpty)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    ScriptedKeyStore keys;
    Profile p = OfficeProfile(office, "secret");
    TestConnection(s, p);
    // With the scripted store answering, this first save leaves the password in it.
    ASSERT_EQ(SaveProfile(s, p), "");

    const struct {
        KeyStoreAnswer answer;
        const char* said;
    } cases[] = {{KeyStoreAnswer::NoStore, "which did not answer"},
                 {KeyStoreAnswer::Refused, "refused to give the password"},
                 {KeyStoreAnswer::NotFound, "no longer holds the password"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // NotFound is produced by answering Done while Kept is empty, so the store is asked for a
        // key it does not hold.
        keys.Answer = c.answer == KeyStoreAnswer::NotFound ? KeyStoreAnswer::Done : c.answer;
        keys.Reason = "The key store did not answer within 30 seconds.";
        // Kept is saved here and restored after each case, so the next case's store still holds
        // the password.
        const QMap<QString, QString> kept = keys.Kept;
        if (c.answer == KeyStoreAnswer::NotFound)
            keys.Kept.clear();
        const auto active = ActiveProfile(s.ProfileConnection());
        ASSERT_TRUE(active.has_value());
        // Whatever the failure, the password comes back empty and PasswordProblem names the cause.
        EXPECT_EQ(active->Password, "");
        EXPECT_TRUE(active->PasswordProblem.contains(c.said))
            << active->PasswordProblem.toStdString();
        keys.Kept = kept;
    }
}

TEST(ConnectionPasswords, TheSecondaryPasswordFollowsTheSameRules)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    ScriptedKeyStore keys;
    const SecondarySettings members{"pghost", "Members", "u", "secret"};
    // The key is built from server, database and login; the file setting below uses the same
    // three, joined by '/'.
    const QString key = SecondaryPasswordKey("pghost", "Members", "u");

    keys.Answer = KeyStoreAnswer::NoStore;
    SecondarySettings inFile = members;
    inFile.WithoutKeyStore = PasswordPlace::ProfileFile;
    EXPECT_TRUE(SaveSecondary(s, inFile).contains("kept in the profile file"));
    // With no store answering and ProfileFile chosen, the scrambled password goes into an install
    // setting of the profile.
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), "SecondaryPassword:pghost/Members/u"),
              ScrambleText("secret"));
    keys.Calls = 0;
    // Reading it back from the file does not call the store.
    EXPECT_EQ(StoredSecondary(s)->Password, "secret");
    EXPECT_EQ(keys.Calls, 0);

    // Once a store answers, the next save moves it there.
    keys.Answer = KeyStoreAnswer::Done;
    // Once the store answers Done, the save moves the password into the store and blanks the file
    // setting.
    EXPECT_EQ(SaveSecondary(s, members), "");
    EXPECT_EQ(keys.Kept.value(key), "secret");
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), "SecondaryPassword:pghost/Members/u"), "");
    EXPECT_EQ(StoredSecondary(s)->Password, "secret");

    // A store that does not give it back: the start says why and opens nothing.
    keys.Answer = KeyStoreAnswer::Refused;
    keys.Reason = "Access denied";
    const auto stored = StoredSecondary(s);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Password, "");
    s.HasSecondaryDatabase = true;
    // LoadSecondaryReports returns the not-loaded line followed by the password problem, and
    // clears HasSecondaryDatabase.
    EXPECT_EQ(LoadSecondaryReports(s),
              QStringList{"Secondary Database not loaded.\n" + stored->PasswordProblem});
    EXPECT_FALSE(s.HasSecondaryDatabase);
    EXPECT_TRUE(stored->PasswordProblem.contains("Access denied"));

    // Another database, then none: this workstation's password of the one before goes.
    keys.Answer = KeyStoreAnswer::Done;
    // Saving another database removes the old key from the store.
    EXPECT_EQ(SaveSecondary(s, {"pghost", "Members2", "u", "other"}), "");
    EXPECT_FALSE(keys.Kept.contains(key));
    // RemoveSecondary clears the store and every install setting whose name begins with
    // "Secondary".
    RemoveSecondary(s);
    EXPECT_TRUE(keys.Kept.isEmpty());
    EXPECT_EQ(ScalarSql(s.ProfileConnection(),
                        "SELECT count(*) FROM InstallSettings WHERE Name LIKE 'Secondary%'")
                  .toInt(),
              0);
}

TEST(ConnectionPasswords, ASecondaryPasswordNotKeptIsAskedForAtStart)
{
    OfficeFixture office;
    Session& s = office.session();
    OpenProfileFile(s);
    ScriptedKeyStore keys;
    keys.Answer = KeyStoreAnswer::NoStore;
    const ConnectionSettings server = office.Settings();
    // The fixture's own server settings are used, so the load below can really open the database.
    const SecondarySettings members{server.Server, server.Database, server.Login, "secret"};
    const bool needsLogin = office.engine() == "pg";
    const QString notice = SaveSecondary(s, members);
    const QString place =
        "SecondaryPasswordPlace:" + members.Server + '/' + members.Database + '/' + members.Login;
    const QString file =
        "SecondaryPassword:" + members.Server + '/' + members.Database + '/' + members.Login;
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), file), "");
    // "ask" is written only for pg; the embedded engine needs no password and keeps nothing.
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), place), needsLogin ? "ask" : "");
    EXPECT_EQ(notice.contains("asks for it at each start"), needsLogin) << notice.toStdString();
    keys.Calls = 0;

    // The start asks (a server only: the embedded store needs no password) and opens it.
    QStringList asked;
    // answer builds a password-question callback that records each question and returns a fixed
    // reply; nullopt stands for a cancelled question.
    const auto answer = [&](std::optional<QString> typed) {
        return [&asked, typed](const QString& question) {
            asked << question;
            return typed;
        };
    };
    s.HasSecondaryDatabase = false;
    // A load that works returns no messages and sets HasSecondaryDatabase.
    EXPECT_EQ(LoadSecondaryReports(s, answer(QString("secret"))), QStringList());
    EXPECT_TRUE(s.HasSecondaryDatabase);
    ASSERT_EQ(asked.size(), needsLogin ? 1 : 0);
    if (!needsLogin)
        return;
    // The question names the login in double quotes, and answering it does not touch the store.
    EXPECT_TRUE(asked.front().contains('"' + members.Login + '"'));
    EXPECT_EQ(keys.Calls, 0);

    // Saved again from the window, whose password box such a start leaves empty: still asked.
    SecondarySettings unchanged = members;
    // An empty password from the window keeps the place at "ask" rather than clearing it.
    unchanged.Password.clear();
    EXPECT_EQ(SaveSecondary(s, unchanged), "");
    EXPECT_EQ(GetInstallSetting(s.ProfileConnection(), place), "ask");

    // Cancelled: not loaded, and why.
    EXPECT_EQ(LoadSecondaryReports(s, answer(std::nullopt)),
              QStringList{"Secondary Database not loaded.\nIts password is not kept on this "
                          "computer, and none was entered."});
    // A cancelled question leaves the database not loaded.
    EXPECT_FALSE(s.HasSecondaryDatabase);
}
