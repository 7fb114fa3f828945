// Login: the built-in user, the exact-name and hashed-password rules, the per-year edition.
#include "app/Login.h"
#include "app/PasswordHash.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

TEST(LoginLogic, BuiltInUserIsAddedOnlyToAnEmptyTableAndOnlyWithAPassword)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    // A source that returns an empty string counts as declined: the call returns false and nothing
    // is written.
    EXPECT_FALSE(EnsureBuiltInUser(db, [] { return QString(); })); // declined: nothing written
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Password").toInt(), 0);

    // The second call finds a row already in the table and returns true without calling the
    // source, so asked stays at 1.
    int asked = 0;
    const auto source = [&] {
        ++asked;
        return HashPassword("secret");
    };
    EXPECT_TRUE(EnsureBuiltInUser(db, source));
    EXPECT_TRUE(EnsureBuiltInUser(db, source));
    EXPECT_EQ(asked, 1);
    // Super is stored as -1, and CheckLogin reports that row as IsSuper.
    EXPECT_EQ(RowsSql(db, "SELECT UID, UName, Super FROM Password"),
              (std::vector<SqlRow>{{1, "Administrator", -1}}));
    const LoginResult ok = CheckLogin(db, "Administrator", "secret");
    EXPECT_EQ(ok.Outcome, LoginOutcome::Ok);
    EXPECT_TRUE(ok.IsSuper);
    EXPECT_EQ(ok.UserId, 1);

    // The stored text is a salted hash, never the password.
    EXPECT_FALSE(ScalarSql(db, "SELECT Password FROM Password").toString().contains("secret"));
}

TEST(LoginLogic, MessagesAndCaseRules)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.User(1, "Administrator", "Ab", true);
    book.User(2, "ram", "pw");
    book.User(3, "Ram", "other");

    const struct {
        const char* name;
        const char* password;
        LoginOutcome outcome;
        const char* message;
        int uid;
    } cases[] = {
        {"", "x", LoginOutcome::EmptyName, "Enter User Name.", 0},
        {"nobody", "x", LoginOutcome::InvalidUserName, "Invalid UserName.", 0},
        {"ADMINISTRATOR", "Ab", LoginOutcome::InvalidUserOrPassword, "Invalid Username or Password",
         0},
        {"Administrator", "ab", LoginOutcome::InvalidUserOrPassword, "Invalid Username or Password",
         0},
        {"Administrator", "Ab", LoginOutcome::Ok, "", 1},
        {"ram", "pw", LoginOutcome::Ok, "", 2},
        {"Ram", "other", LoginOutcome::Ok, "", 3}, // the exact row wins over an earlier one
        {"RAM", "pw", LoginOutcome::InvalidUserOrPassword, "Invalid Username or Password", 0},
        {" ram", "pw", LoginOutcome::InvalidUserName, "Invalid UserName.", 0},
    };
    for (const auto& c : cases) {
        const LoginResult r = CheckLogin(db, c.name, c.password);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name << '/' << c.password;
        EXPECT_EQ(r.Message, c.message) << c.name;
        EXPECT_EQ(r.UserId, c.uid) << c.name;
    }
    // A null stored password refuses even an empty typed password.
    RunSql(db, "UPDATE Password SET Password = NULL WHERE UID = 2");
    EXPECT_EQ(CheckLogin(db, "ram", "").Outcome, LoginOutcome::InvalidUserOrPassword);
}

// A plain stored password is compared exactly: a case change, a trailing space and an empty
// password all fail and leave "Pw" as it is. The first correct login replaces it with a hash.
TEST(LoginLogic, APasswordKeptAsTypedIsComparedExactlyThenHashed)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {2, "ram", "Pw", 0});
    const auto stored = [&] {
        return ScalarSql(db, "SELECT Password FROM Password WHERE UID = 2").toString();
    };
    for (const char* wrong : {"pw", "Pw ", ""}) {
        EXPECT_EQ(CheckLogin(db, "ram", wrong).Outcome, LoginOutcome::InvalidUserOrPassword)
            << wrong;
        EXPECT_EQ(stored(), "Pw");
    }
    const LoginResult ok = CheckLogin(db, "ram", "Pw");
    EXPECT_EQ(ok.Outcome, LoginOutcome::Ok);
    EXPECT_EQ(ok.UserId, 2);
    EXPECT_TRUE(IsPasswordHash(stored()));
    EXPECT_TRUE(VerifyPassword(stored(), "Pw"));
    // From now on the hash is checked: the old text itself is no longer a password.
    EXPECT_EQ(CheckLogin(db, "ram", "Pw").Outcome, LoginOutcome::Ok);
    // Typing the stored hash text itself does not log in.
    EXPECT_EQ(CheckLogin(db, "ram", stored()).Outcome, LoginOutcome::InvalidUserOrPassword);
}

TEST(LoginLogic, PerYearEdition)
{
    // In these cases, names beginning with VessaJuxFX in any case are per-year editions, while
    // "VessaJuxF" is one letter short and fails.
    EXPECT_TRUE(IsPerYearEdition("VessaJuxFX2080"));
    EXPECT_TRUE(IsPerYearEdition("vessajuxfx"));
    EXPECT_FALSE(IsPerYearEdition("VessaJuxF"));
    EXPECT_FALSE(IsPerYearEdition("JuxDataEng"));

    OfficeFixture office;
    Session& s = office.session();
    // With no Company row, each office field is set to a single space.
    LoadOfficeFromCompany(s);
    EXPECT_EQ(s.OfficeName, " ");
    EXPECT_EQ(s.OfficeAddress, " ");
    EXPECT_EQ(s.OfficePhone, " ");
    EXPECT_EQ(s.OfficePan, " ");
    RunSql(s.MainConnection(),
           "INSERT INTO Company (CID, Name, Address, Phone, Pan) VALUES (1, ?, ?, ?, ?)",
           {"sfof{no", "7fpmf", "01-4", "301234567"});
    // After a row with CID 1 is added, its fields are copied into the session as stored.
    LoadOfficeFromCompany(s);
    EXPECT_EQ(s.OfficeName, "sfof{no");
    EXPECT_EQ(s.OfficeAddress, "7fpmf");
    EXPECT_EQ(s.OfficePhone, "01-4");
    EXPECT_EQ(s.OfficePan, "301234567");
}
