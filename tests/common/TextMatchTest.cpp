// Text comparison rules: only ASCII letters fold; LIKE patterns escape typed wildcards.
#include "TextMatch.h"
#include "SqlName.h"

#include <gtest/gtest.h>

TEST(TextMatch, FoldsOnlyAsciiLetters)
{
    // Accented letters are different glyphs of the legacy font and must stay as they are.
    EXPECT_EQ(AsciiUpper(QString::fromUtf8("gub vftf \u00e9\u00e8\u0192")),
              QString::fromUtf8("GUB VFTF \u00e9\u00e8\u0192"));
    EXPECT_TRUE(EqualsNoCase("JuxDataEng", "juxdataeng"));
    EXPECT_FALSE(EqualsNoCase(QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00c9")));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    EXPECT_TRUE(StartsWithNoCase("VessaJuxFX2080", "VESSAJUXFX"));
    EXPECT_FALSE(StartsWithNoCase("Vessa", "VessaJuxFX"));
}

TEST(TextMatch, BeginsWithEscapesTypedWildcards)
{
    // "%" is a letter of the legacy encoding; typed "%", "_" and "\" match only themselves.
    const SqlCondition exact = BeginsWith("Name", "a%b_c\\");
    EXPECT_EQ(exact.Sql, "Name LIKE ? ESCAPE '\\'");
    EXPECT_EQ(exact.Value.toString(), "a\\%b\\_c\\\\%");

    const SqlCondition folded = BeginsWith("Name", "ab\u00e9");
    EXPECT_EQ(BeginsWith("Name", "ab", true).Sql, "upper(Name) LIKE ? ESCAPE '\\'");
    EXPECT_EQ(BeginsWith("Name", QString::fromUtf8("ab\u00e9"), true).Value.toString(),
              QString::fromUtf8("AB\u00e9%"));
    EXPECT_EQ(folded.Value.toString(), QString::fromUtf8("ab\u00e9%"));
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
