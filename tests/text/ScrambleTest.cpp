// The scrambling of stored connection settings.
#include "text/Scramble.h"
#include "text/LegacyText.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(Scramble, EveryTypableTextComesBackAndNeverHoldsADigitOrApostrophe)
{
    QString all;
    for (int code = 32; code <= 255; ++code)
        all += LegacyChar(code);
    ASSERT_TRUE(IsScramblable(all));
    const QString stored = ScrambleText(all);
    EXPECT_EQ(stored.size(), all.size());
    EXPECT_EQ(UnscrambleText(stored), all);
    for (const QChar c : stored) {
        EXPECT_FALSE(c.isDigit()) << int(c.unicode());
        EXPECT_NE(c, QChar('\''));
    }
    // One character each: the substitution is one to one.
    EXPECT_EQ(QSet<QChar>(stored.begin(), stored.end()).size(), stored.size());

    EXPECT_EQ(ScrambleText(""), "");
    EXPECT_EQ(UnscrambleText(ScrambleText("sa")), "sa");
    EXPECT_EQ(UnscrambleText(ScrambleText("JuxDataEng")), "JuxDataEng");
    EXPECT_NE(ScrambleText("JuxDataEng"), "JuxDataEng");
}

TEST(Scramble, DigitsAreLookedUpByTheirValue)
{
    EXPECT_EQ(ScrambleChar(ScrambleCode('7')), ScrambleChar(7));
    EXPECT_EQ(ScrambleText("7"), QString(ScrambleChar(7)));
    // A scrambled prefix is the prefix of the scrambled text.
    EXPECT_TRUE(ScrambleText("VessaJuxFX2080").startsWith(ScrambleText("VessaJux")));
    EXPECT_FALSE(IsScramblable(QString(QChar(0x0100))));
    EXPECT_FALSE(IsScramblable("a\tb"));
}
