// Text comparison rules: only ASCII letters fold.
#include "text/TextMatch.h"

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
