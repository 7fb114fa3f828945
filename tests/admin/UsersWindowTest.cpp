// Users and passwords: the users window's Save, Update and Delete with their messages, the
// hashes in the users table, the change-password window and the super-user gate.
#include "admin/windows/UsersWindow.h"
#include "admin/Users.h"
#include "admin/windows/AdminWindows.h"
#include "admin/windows/ChangePasswordWindow.h"
#include "app/AdministratorPassword.h"
#include "app/LocalFiles.h"
#include "app/Login.h"
#include "app/PasswordHash.h"
#include "app/UserLookups.h"
#include "db/Sql.h"
#include "shell/MainFrame.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
const QString kAsk = "Are you sure to Add UserName and Password ?";
const QString kAskUpdate = "Are you sure to Update UserName and Password ?";
const QString kSame = "The Same Record Already Exists.";

// The built-in user (password "admin-pw") and Ram (id 2, "ram-pw"); the session is the
// built-in super user.
struct Users {
    // Creates the built-in user with id 1 and then Ram with id 2, and logs the session in as the
    // built-in super user.
    Users()
    {
        EXPECT_TRUE(EnsureBuiltInUser(office.Db(), [] { return HashPassword("admin-pw"); }));
        book.User(2, "Ram", "ram-pw");
        Session& s = office.session();
        s.CurrentUserId = 1;
        s.CurrentUserName = "Administrator";
        s.IsSuperUser = true;
    }
    // Only LoginOutcome::Ok counts as logged in; every other outcome returns false.
    bool LogsIn(const QString& name, const QString& password)
    {
        return CheckLogin(office.Db(), name, password).Outcome == LoginOutcome::Ok;
    }
    // Reads the raw Password column, so tests can show the typed text itself is never stored.
    QString StoredPassword(int uid)
    {
        return ScalarSql(office.Db(), "SELECT Password FROM Password WHERE UID = ?", {uid})
            .toString();
    }
    long long Count()
    {
        return ScalarSql(office.Db(), "SELECT count(*) FROM Password").toLongLong();
    }
    // Must stay declared before book, because book is built from it and members are constructed in
    // declaration order.
    OfficeFixture office;
    BookBuilder book{office};
};

// Shows the user of that id as a click on the list would.
void Show(UsersWindow& w, int uid)
{
    // Finds the row whose Qt::UserRole holds the id, not by text, so it works whatever the id's
    // width. The window reacts to the current-row change. An id not in the list leaves the
    // selection as it was.
    for (int i = 0; i < w.List1->count(); ++i)
        if (w.List1->item(i)->data(Qt::UserRole).toInt() == uid)
            w.List1->setCurrentRow(i);
}
} // namespace

TEST(Users, GetUserNameByUidGivesTheNameOrNothing)
{
    Users u;
    EXPECT_EQ(GetUserNameByUID(u.office.Db(), 2), "Ram");
    EXPECT_EQ(GetUserNameByUID(u.office.Db(), 1), "Administrator");
    // An id with no row gives an empty name.
    EXPECT_EQ(GetUserNameByUID(u.office.Db(), 77), "");
}

TEST(Users, TheInUseTestHasAnIndexOfMasterByUser)
{
    OfficeFixture office;
    // Looks the index up in the catalog of the engine in use; on SQLite the name is compared in
    // lower case.
    const QString sql = office.engine() == "sqlite"
                            ? "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                              "lower(name) = 'ix_master_uid'"
                            : "SELECT count(*) FROM pg_indexes WHERE indexname = 'ix_master_uid'";
    EXPECT_EQ(ScalarSql(office.Db(), sql).toInt(), 1);
}

TEST(Users, ListShowsIdsAndNamesAndNeverAPassword)
{
    Users u;
    u.book.User(1000, "Sita", "s", true);
    UsersWindow w(u.office.session(), nullptr);
    w.LoadWindow();
    ASSERT_EQ(w.List1->count(), 3);
    // Ids are shown with at least three digits: 1 becomes "001", while 1000 is shown whole.
    EXPECT_EQ(w.List1->item(0)->text(), "001 Administrator");
    EXPECT_EQ(w.List1->item(1)->text(), "002 Ram");
    EXPECT_EQ(w.List1->item(2)->text(), "1000 Sita");

    Show(w, 1000); // an id of four digits still finds its user
    EXPECT_EQ(w.txtpid->text(), "1000");
    EXPECT_EQ(w.txtuser->text(), "Sita");
    EXPECT_TRUE(w.opsuper->isChecked());
    // Showing a user never fills the password box.
    EXPECT_EQ(w.txtpassword->text(), "");
    // Showing a user also records its name in the session as EditedUserName.
    EXPECT_EQ(u.office.session().EditedUserName, "Sita");
    EXPECT_TRUE(w.cmdedit->isEnabled());
    EXPECT_TRUE(w.cmddelete->isEnabled());

    Show(w, 1);
    EXPECT_FALSE(w.txtuser->isEnabled()); // the built-in name
    w.AddClicked();
    // The next id is one above the highest: 1000 + 1 = 1001.
    EXPECT_EQ(w.txtpid->text(), "1001");
    // While adding, the two buttons swap roles: cmdcancel saves and cmdadd cancels.
    EXPECT_EQ(w.cmdcancel->text(), "Save");
    EXPECT_EQ(w.cmdadd->text(), "Cancel");
    EXPECT_TRUE(w.txtuser->isEnabled());
    EXPECT_FALSE(w.List1->isEnabled());
    w.txtuser->setText("Ha'ri"); // an apostrophe takes the last character away
    EXPECT_EQ(w.txtuser->text(), "Ha");
    w.AddClicked(); // Cancel: the shown user again
    EXPECT_EQ(w.txtuser->text(), "Administrator");
    EXPECT_EQ(w.cmdcancel->text(), "Close");
    EXPECT_TRUE(w.txtuser->isReadOnly());
}

TEST(Users, SaveTestsInOrderAndStoresOnlyAHash)
{
    struct Case {
        QString name, password;
        QStringList shown;
    };
    // Every case is refused before anything is written. The reserved names are matched in any
    // letter case. An existing name, also matched in any case, shows two messages in turn.
    const std::vector<Case> refused = {
        {"", "pw", {"Enter UserName."}},
        {"Hari", "", {"Enter Password."}},
        {"user", "pw", {"It's a common user."}},
        {"USER", "pw", {"It's a common user."}},
        {"administrator", "pw", {"It's a Admin User."}},
        {"Ram", "pw", {kSame, "Same User already exists"}},
        {"rAM", "pw", {kSame, "Same User already exists"}},
    };
    Users u;
    UsersWindow w(u.office.session(), nullptr);
    w.LoadWindow();
    for (const Case& c : refused) {
        RecordingPrompt prompt;
        w.AddClicked();
        w.txtuser->setText(c.name);
        w.txtpassword->setText(c.password);
        w.CancelClicked();
        EXPECT_EQ(prompt.Shown, c.shown) << c.name.toStdString();
        // A refusal keeps the window adding. The AddClicked that follows acts as Cancel, and the
        // next pass starts a fresh add.
        EXPECT_EQ(w.cmdcancel->text(), "Save") << "stays adding";
        w.AddClicked();
    }
    EXPECT_EQ(u.Count(), 2);

    RecordingPrompt prompt;
    // Answers No to the confirmation, so nothing is stored.
    prompt.Answers = {false};
    w.AddClicked();
    w.txtuser->setText("Hari");
    w.txtpassword->setText("p'w 1");
    w.CancelClicked();
    EXPECT_EQ(prompt.Shown, QStringList{kAsk});
    EXPECT_EQ(u.Count(), 2);

    w.opsuper->setChecked(true);
    w.CancelClicked();
    EXPECT_EQ(u.Count(), 3);
    EXPECT_EQ(w.cmdcancel->text(), "Close");
    EXPECT_EQ(w.txtpassword->text(), "");
    // The new user gets id 3, one above Ram's id 2.
    EXPECT_EQ(w.List1->item(2)->text(), "003 Hari");
    // The password holds an apostrophe and a blank. Login with the typed text succeeds while the
    // stored value differs from it, so only a hash is kept.
    const QString stored = u.StoredPassword(3);
    EXPECT_NE(stored, "p'w 1");
    EXPECT_FALSE(stored.contains("p'w"));
    EXPECT_TRUE(u.LogsIn("Hari", "p'w 1"));
    // A ticked super-user box is stored as -1.
    EXPECT_EQ(ScalarSql(u.office.Db(), "SELECT Super FROM Password WHERE UID = 3").toInt(), -1);
}

TEST(Users, UpdateKeepsAnEmptyPasswordAndRefusesTakenNames)
{
    Users u;
    UsersWindow w(u.office.session(), nullptr);
    w.LoadWindow();
    Show(w, 2);
    w.EditClicked();
    EXPECT_EQ(w.cmdcancel->text(), "Update");
    EXPECT_FALSE(w.txtuser->isReadOnly());
    EXPECT_TRUE(w.opsuper->isEnabled());

    // Unlike adding, naming another user Administrator in any case is refused as a duplicate, not
    // as the admin name.
    const std::vector<std::pair<QString, QStringList>> refused = {
        {"", {"Enter UserName."}},
        {"uSer", {"It's a common user."}},
        {"Administrator", {kSame}},
        {"ADMINISTRATOR", {kSame}},
    };
    for (const auto& [name, shown] : refused) {
        RecordingPrompt prompt;
        w.txtuser->setText(name);
        w.CancelClicked();
        EXPECT_EQ(prompt.Shown, shown) << name.toStdString();
        EXPECT_EQ(w.cmdcancel->text(), "Update");
    }

    {
        RecordingPrompt prompt; // its own name in other letters, no password typed
        w.txtuser->setText("RAM");
        w.CancelClicked();
        EXPECT_EQ(prompt.Shown, QStringList{kAskUpdate});
    }
    // An empty password box on update keeps the old hash. The rename to "RAM" also goes through,
    // because a user's own name in other letters is not taken.
    EXPECT_TRUE(u.LogsIn("RAM", "ram-pw"));
    EXPECT_EQ(w.List1->item(1)->text(), "002 RAM");

    // The user is shown again and put back into edit mode before the password change.
    Show(w, 2);
    w.EditClicked();
    w.txtpassword->setText("new-pw");
    RecordingPrompt prompt;
    w.CancelClicked();
    EXPECT_TRUE(u.LogsIn("RAM", "new-pw"));
    EXPECT_FALSE(u.LogsIn("RAM", "ram-pw"));
    EXPECT_NE(u.StoredPassword(2), "new-pw");
}

TEST(Users, TheBuiltInUserKeepsItsNameAndFlagButItsPasswordChanges)
{
    Users u;
    UsersWindow w(u.office.session(), nullptr);
    w.LoadWindow();
    Show(w, 1);
    w.EditClicked();
    EXPECT_TRUE(w.txtuser->isReadOnly());
    EXPECT_FALSE(w.opsuper->isEnabled());
    EXPECT_FALSE(w.txtpassword->isReadOnly());

    Session& s = u.office.session();
    // For id 1, the new name and the cleared flag are dropped without an error.
    EXPECT_EQ(UpdateUserAccount(s, 1, "Boss", "", false), "");
    auto admin = FindUserAccount(u.office.Db(), 1);
    EXPECT_EQ(admin->UName, "Administrator");
    EXPECT_TRUE(admin->Super);
    // The built-in user's password can still be changed, and login takes the new one.
    EXPECT_EQ(UpdateUserAccount(s, 1, "Administrator", "other-pw", true), "");
    EXPECT_TRUE(u.LogsIn("Administrator", "other-pw"));
}

// A super user who renames the user he is logged in as still saves; a workstation logged in
// under the old name elsewhere does not until it logs in again.
TEST(Users, RenamingTheLoggedInUserKeepsItsWorkstationSaving)
{
    Users u;
    Session& s = u.office.session();
    Session& other = u.office.OtherWorkstation("ws-b");
    for (Session* ws : {&s, &other}) {
        ws->CurrentUserId = 2;
        ws->CurrentUserName = "Ram";
        ws->IsSuperUser = true;
    }
    // Renaming the logged-in user also updates this session's CurrentUserName. Its later check
    // against id 2 then passes.
    EXPECT_EQ(UpdateUserAccount(s, 2, "Ram Bahadur", "", true), "");
    EXPECT_EQ(s.CurrentUserName, "Ram Bahadur");
    EXPECT_EQ(DeletedUserRefusal(u.office.Db(), 2, s.CurrentUserName), "");
    // The other workstation still holds "Ram", which no longer matches id 2, so it is refused with
    // the message built from that id.
    EXPECT_EQ(DeletedUserRefusal(u.office.Db(), 2, other.CurrentUserName),
              kDeletedUserMessage.arg(2));
}

// The installation's Administrator password, as books created later on it take it.
QString InstallationHash(Session& s)
{
    // Reads the Administrator hash kept in the profile file, apart from any book.
    return GetInstallSetting(OpenProfileFile(s), kAdministratorHashSetting);
}

TEST(Users, TheInstallationsAdministratorPasswordFollowsTheBuiltInUsersPassword)
{
    Users u;
    Session& s = u.office.session();
    // Seeds the installation hash so the test can tell which changes replace it.
    SetInstallSetting(OpenProfileFile(s), kAdministratorHashSetting, HashPassword("admin-pw"));

    // Another user's password, or the built-in user's record without a new password, leave it.
    EXPECT_EQ(UpdateUserAccount(s, 2, "Ram", "ram-2", false), "");
    EXPECT_EQ(UpdateUserAccount(s, 1, "Administrator", "", true), "");
    EXPECT_TRUE(VerifyPassword(InstallationHash(s), "admin-pw"));

    EXPECT_EQ(UpdateUserAccount(s, 1, "Administrator", "set-by-users", true), "");
    EXPECT_TRUE(VerifyPassword(InstallationHash(s), "set-by-users"));

    ChangePasswordWindow w(s);
    w.LoadWindow();
    RecordingPrompt prompt;
    prompt.Answers = {true};
    w.TxtPassword->setText("set-by-users");
    w.TxtChangePassword->setText("own-change");
    w.ChangeClicked();
    // Changing its own password copies the built-in user's new stored hash as it is into the
    // installation setting.
    EXPECT_EQ(InstallationHash(s), u.StoredPassword(1));
    EXPECT_TRUE(VerifyPassword(InstallationHash(s), "own-change"));

    // Ram changing his own password leaves it.
    s.CurrentUserId = 2;
    // Runs as Ram: his own change succeeds but leaves the installation hash alone.
    EXPECT_EQ(ChangeOwnPassword(s, "ram-2", "ram-3"), "");
    EXPECT_TRUE(VerifyPassword(InstallationHash(s), "own-change"));

    // Books without users (new books) get the built-in user with the present password.
    RunSql(u.office.Db(), "DELETE FROM Password");
    // With the users table empty, the built-in user is recreated from AdministratorHash, so it
    // takes the latest "own-change" password.
    EXPECT_TRUE(EnsureBuiltInUser(u.office.Db(), [&s] { return AdministratorHash(s, {}); }));
    EXPECT_TRUE(u.LogsIn("Administrator", "own-change"));
    EXPECT_FALSE(u.LogsIn("Administrator", "admin-pw"));
}

TEST(Users, DeleteRefusesTheBuiltInAndPostersAndAsksFirst)
{
    Users u;
    u.book.User(3, "Hari", "h");
    u.book.Line({.VoucherNo = 2, .Uid = 2, .Fyear = 1}); // Ram posted a line
    UsersWindow w(u.office.session(), nullptr);
    w.LoadWindow();

    const std::vector<std::pair<int, QString>> refused = {
        {1, "Administrator user will not be deleted."},
        {2, "User Account used in transaction"},
    };
    for (const auto& [uid, message] : refused) {
        RecordingPrompt prompt;
        Show(w, uid);
        w.DeleteClicked();
        EXPECT_EQ(prompt.Shown, QStringList{message});
        EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    }
    RecordingPrompt prompt;
    // The first confirmation is answered No, which leaves three rows; the second is answered Yes.
    prompt.Answers = {false, true};
    Show(w, 3);
    w.DeleteClicked();
    EXPECT_EQ(u.Count(), 3);
    w.DeleteClicked();
    EXPECT_EQ(prompt.Shown, QStringList({"Are you sure to delete the record ?",
                                         "Are you sure to delete the record ?"}));
    EXPECT_EQ(u.Count(), 2);
    EXPECT_EQ(w.List1->count(), 2);
    // After a delete, the boxes are cleared and Delete is disabled until another user is shown.
    EXPECT_EQ(w.txtuser->text(), "");
    EXPECT_FALSE(w.cmddelete->isEnabled());
    // The direct call refuses a user who posted a line, just as the window does.
    EXPECT_EQ(DeleteUserAccount(u.office.session(), 2), "User Account used in transaction");
}

TEST(Users, ChangePasswordNeedsThePreviousOneThenTheLoginTakesTheNewOne)
{
    Users u;
    ChangePasswordWindow w(u.office.session());
    w.LoadWindow();
    EXPECT_EQ(w.TxtUser->text(), "Administrator");
    // The previous-password box holds at most 30 characters.
    EXPECT_EQ(w.TxtPassword->maxLength(), 30);
    EXPECT_EQ(w.TxtChangePassword->echoMode(), QLineEdit::Password);

    struct Case {
        QString previous, next;
        QString shown;
    };
    // The previous password is compared case by case, so "ADMIN-PW" fails. A new password of
    // blanks only counts as empty.
    for (const Case& c : std::vector<Case>{{"wrong", "x", "Enter Previous Password correctly."},
                                           {"ADMIN-PW", "x", "Enter Previous Password correctly."},
                                           {"admin-pw", "   ", "Enter New Password."}}) {
        RecordingPrompt prompt;
        w.TxtPassword->setText(c.previous);
        w.TxtChangePassword->setText(c.next);
        w.ChangeClicked();
        EXPECT_EQ(prompt.Shown, QStringList{c.shown});
    }
    EXPECT_TRUE(u.LogsIn("Administrator", "admin-pw"));

    RecordingPrompt prompt;
    prompt.Answers = {false, true};
    w.TxtPassword->setText("admin-pw");
    w.TxtChangePassword->setText("new \"pw'");
    w.ChangeClicked();
    EXPECT_TRUE(u.LogsIn("Administrator", "admin-pw")); // No changes nothing
    w.ChangeClicked();
    EXPECT_EQ(prompt.Shown,
              QStringList({"Are you to change Password?", "Are you to change Password?"}));
    // A completed change clears both boxes.
    EXPECT_EQ(w.TxtPassword->text(), "");
    EXPECT_EQ(w.TxtChangePassword->text(), "");
    EXPECT_FALSE(u.LogsIn("Administrator", "admin-pw"));
    EXPECT_TRUE(u.LogsIn("Administrator", "new \"pw'"));
    EXPECT_FALSE(u.StoredPassword(1).contains("new"));
}

TEST(Users, TextThatCannotBeStoredAsTypedIsRefusedOnSave)
{
    // A lone surrogate half, which cannot be stored as typed.
    const QString lone(QChar(0xD800)); // half of a surrogate pair
    const QString name = "The UserName holds a character that cannot be stored. Type it again.";
    const QString password = "The Password holds a character that cannot be stored. Type it again.";
    Users u;
    Session& s = u.office.session();
    struct Case {
        QString refused, expected;
    };
    // Each call runs while the vector is built, in the listed order, before any check; each
    // refusal names the box at fault.
    for (const Case& c : std::vector<Case>{
             {AddUserAccount(s, "Hari" + lone, "pw", false), name},
             {AddUserAccount(s, "Hari", "pw" + lone, false), password},
             {UpdateUserAccount(s, 2, "Ram" + lone, "", false), name},
             {UpdateUserAccount(s, 2, "Ram", lone + "pw", false), password},
             {ChangeOwnPassword(s, "admin-pw", "new" + lone), password},
         })
        EXPECT_EQ(c.refused, c.expected);
    // None of the refused calls wrote a row or changed a password.
    EXPECT_EQ(u.Count(), 2);
    EXPECT_TRUE(u.LogsIn("Ram", "ram-pw"));
    EXPECT_TRUE(u.LogsIn("Administrator", "admin-pw"));
    // A character outside the first plane, typed whole, is kept.
    EXPECT_EQ(AddUserAccount(s, "Hari\U0001F600", "pw\U0001F600", false), "");
    EXPECT_TRUE(u.LogsIn("Hari\U0001F600", "pw\U0001F600"));
}

TEST(Users, ChangePasswordWithoutARowSaysSo)
{
    Users u;
    // Id 9 has no row: the user box stays empty and Change says the user was not found.
    u.office.session().CurrentUserId = 9;
    RecordingPrompt prompt;
    ChangePasswordWindow w(u.office.session());
    w.LoadWindow();
    EXPECT_EQ(w.TxtUser->text(), "");
    w.TxtPassword->setText("");
    w.TxtChangePassword->setText("x");
    w.ChangeClicked();
    EXPECT_EQ(prompt.Shown, QStringList{kUserNotFoundMessage});
}

TEST(Users, ANonSuperUserCanNeitherOpenNorWrite)
{
    Users u;
    Session& s = u.office.session();
    s.CurrentUserId = 2;
    s.IsSuperUser = false;
    WindowHarness windows(s, RegisterAdminCommands);
    RecordingPrompt prompt;
    // Without super-user rights, Open returns nullptr and shows the authority message, once per
    // command.
    EXPECT_EQ(windows.Open(Command::UsersPasswords, "UNA"), nullptr);
    EXPECT_EQ(windows.Open(Command::ChangePassword, "ChangeUser"), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList({kNoAuthorityMessage, kNoAuthorityMessage}));

    // The same refusal comes from every direct call, including a change of one's own password.
    // Nothing is written and Ram's flag stays false.
    EXPECT_EQ(AddUserAccount(s, "Hari", "pw", true), kNoAuthorityMessage);
    EXPECT_EQ(UpdateUserAccount(s, 2, "Ram", "pw", true), kNoAuthorityMessage);
    EXPECT_EQ(DeleteUserAccount(s, 2), kNoAuthorityMessage);
    EXPECT_EQ(ChangeOwnPassword(s, "ram-pw", "pw"), kNoAuthorityMessage);
    EXPECT_EQ(u.Count(), 2);
    EXPECT_TRUE(u.LogsIn("Ram", "ram-pw"));
    EXPECT_FALSE(FindUserAccount(u.office.Db(), 2)->Super);

    s.IsSuperUser = true; // the same commands open their windows for a super user
    EXPECT_NE(windows.Open(Command::UsersPasswords, "UNA"), nullptr);
    EXPECT_NE(windows.Open(Command::ChangePassword, "ChangeUser"), nullptr);
}
