// The users window's checks before it saves, in their order.
#include "admin/Users.h"

#include <gtest/gtest.h>

namespace {
const QString kNameNotStorable =
    "The UserName holds a character that cannot be stored. Type it again.";
const QString kPasswordNotStorable =
    "The Password holds a character that cannot be stored. Type it again.";
} // namespace

TEST(UserChecks, NewUsersAndUpdatesAreCheckedInOrder)
{
    struct Case {
        QString name, password, message, box;
        PromptIcon icon;
    };
    const std::vector<Case> newUsers{
        {"", "", "Enter UserName.", "txtuser", PromptIcon::Information},
        {"ram", "", "Enter Password.", "txtpassword", PromptIcon::Information},
        {"user", "x", "It's a common user.", "", PromptIcon::Critical},
        {"ADMINISTRATOR", "x", "It's a Admin User.", "", PromptIcon::Critical},
        {"ram", "x", "", "", PromptIcon::Information},
        // A lone half of a surrogate pair cannot be stored as typed.
        {"ra" + QString(QChar(0xD800)), "x", kNameNotStorable, "txtuser", PromptIcon::Information},
        {"ram", QString(QChar(0xDC00)) + "x", kPasswordNotStorable, "txtpassword",
         PromptIcon::Information},
    };
    for (const Case& c : newUsers) {
        const InputCheck check = CheckNewUser(c.name, c.password);
        EXPECT_EQ(check.Message, c.message) << c.name.toStdString();
        EXPECT_EQ(check.Box, c.box);
        EXPECT_EQ(check.Icon, c.icon);
    }
    EXPECT_EQ(CheckUserUpdate("").Box, "txtuser");
    EXPECT_EQ(CheckUserUpdate("User").Message, "It's a common user.");
    EXPECT_TRUE(CheckUserUpdate("Administrator").Passed()); // the built-in user keeps its name
    EXPECT_EQ(CheckUserUpdate("ra" + QString(QChar(0xD800))).Box, "txtuser");
    EXPECT_EQ(CheckUserUpdate("ram", QString(QChar(0xD800))).Box, "txtpassword");
    EXPECT_TRUE(CheckUserUpdate("ram", "\U0001F600").Passed()); // a whole pair is fine
}
