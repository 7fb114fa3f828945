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

// A typed text names the item it spells, in any letters' case, before one it only begins.
TEST(TextMatch, AListedItemIsTheOneTheTextSpells)
{
    const QStringList units = {"Box10", "box", "Bag"};
    const struct {
        const char* typed;
        qsizetype item;
    } cases[] = {{"box", 1}, {"Box", 1}, {"BOX1", 0}, {"b", 0}, {"Bag", 2}, {"x", -1}, {" ", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ListedItemNamed(c.typed, units), c.item) << c.typed;
}
