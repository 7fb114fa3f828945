// SQL text conditions: LIKE patterns escape typed wildcards; reserved names are quoted in one
// spelling.
#include "db/PrefixMatch.h"
#include "db/SqlName.h"

#include <gtest/gtest.h>

TEST(PrefixMatch, BeginsWithEscapesTypedWildcards)
{
    // "%" is a letter of the legacy encoding; typed "%", "_" and "\" match only themselves.
    const SqlCondition exact = BeginsWith("Name", 60, "a%b_c\\");
    EXPECT_EQ(exact.Sql, "Name LIKE ? ESCAPE '\\'");
    EXPECT_EQ(exact.Value.toString(), "a\\%b\\_c\\\\%");

    const SqlCondition folded = BeginsWith("Name", 60, "ab\u00e9");
    EXPECT_EQ(BeginsWith("Name", 60, "ab", true).Sql, "upper(Name) LIKE ? ESCAPE '\\'");
    EXPECT_EQ(BeginsWith("Name", 60, QString::fromUtf8("ab\u00e9"), true).Value.toString(),
              QString::fromUtf8("AB\u00e9%"));
    EXPECT_EQ(folded.Value.toString(), QString::fromUtf8("ab\u00e9%"));
    EXPECT_EQ(Contains("Name", 60, "a%").Value.toString(), "%a\\%%");
}

TEST(SqlName, QuotesOnlyReservedWordsInOneSpelling)
{
    EXPECT_EQ(QuoteName("Master"), "Master");
    EXPECT_EQ(QuoteName("Default"), "\"Default\"");
    EXPECT_EQ(QuoteName("DEFAULT"), "\"Default\"");
    EXPECT_EQ(QuoteName("using"), "\"Using\"");
    EXPECT_EQ(QuoteName("FROM"), "\"From\"");
    EXPECT_EQ(QuoteName("To"), "\"To\"");
    EXPECT_EQ(QuoteName("Today"), "Today");
}
