// Amounts in Nepali words (legacy encoding), the split of shown amounts into rupees and paise,
// and the Windows-1252 mapping of legacy codes.
#include "text/AmountInWords.h"
#include "money/RupeesAndPaise.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Wraps a UTF-16 literal as a QString; the raw literals in the tables keep every backslash as
// stored.
QString W(const char16_t* words)
{
    return QString::fromUtf16(words);
}

} // namespace

TEST(AmountInWords, SpellsTheGivenExamples)
{
    // Each row gives rupees, paise and the expected words; a failure prints both inputs so the row
    // can be found.
    const struct {
        double Rupees;
        int Paise;
        const char16_t* Words;
    } cases[] = {
        {100, 0, uR"(Ps;o ?k}of dfq .)"},
        {1000, 0, uR"(Psxhf/ ?k}of dfq .)"},
        {1234, 0, uR"(Psxhf/ bÚO{;o rf}+tL; ?k}of dfq .)"},
        {1234, 50, uR"(Psxhf/ bÚO{;o rf}+tL; ?k}+of krf; k};f dfq .)"},
        {12345678, 0, uR"(Pss/f]* t]O;nfv k}+tfnL;xhf/ %;o c&xQ/ ?k}of dfq .)"},
        {123456789, 25, uR"(afx|s/f]* rf}+tL;nfv %kGgxhf/ ;ft;o pgfgAa] ?k}+of kRrL; k};f dfq .)"},
        {0, 0, uR"( ?k}of dfq .)"},
        {0, 50, uR"( ?k}+of krf; k};f dfq .)"},
        {100005, 0, uR"(Psnfv kf+r ?k}of dfq .)"},
        {10000100, 0, uR"(Pss/f]* Ps;o ?k}of dfq .)"},
        // Words holding a backslash, "%", "&" and "|" come out as stored.
        {38, 47, uR"(c*\tL; ?k}+of ;*\rfnL; k};f dfq .)"},
        {68, 6, uR"(c*\;¶L ?k}+of % k};f dfq .)"},
        {67, 48, uR"(;*\;¶L ?k}+of c*\rfnL; k};f dfq .)"},
        {8, 12, uR"(cf& ?k}+of afx| k};f dfq .)"},
        {999999999, 99,
         uR"(pgfG;os/f]* pgfG;onfv pgfG;oxhf/ gf};o pgfG;o ?k}+of pgfG;o k};f dfq .)"},
        {990000900, 0, uR"(pgfG;os/f]* gf};o ?k}of dfq .)"},
        {2000000, 1, uR"(aL;nfv ?k}+of Ps k};f dfq .)"},
        {0.5, 0, uR"(Ps ?k}of dfq .)"}, // whole rupees are rounded half away from zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAmountInWords(c.Rupees, c.Paise), W(c.Words)) << c.Rupees << " " << c.Paise;

    // Each word is stored character for character: 38 is "c", "*", "\", "t", "L", ";".
    const QString thirtyEight = GetAmountInWords(38, 0);
    // The raw literal kept the backslash, so the first six characters of the words for 38 must
    // equal a Latin-1 string whose \x5C is that backslash.
    EXPECT_EQ(thirtyEight.left(6), QString::fromLatin1("c*\x5CtL;"));
    // Characters above 127 are compared through LegacyChar, so the expectation uses the same
    // code-to-character mapping that LegacyText tests below.
    EXPECT_EQ(GetAmountInWords(2, 0).at(1), LegacyChar(218));
    EXPECT_EQ(GetAmountInWords(28, 0).at(1), LegacyChar(182));
}

TEST(AmountInWords, LimitsAndInputOutsideTheContract)
{
    // The same text is the exported constant and the result for any amount from 1,000,000,000 up,
    // infinity included; paise do not change it.
    const QString limit = W(uR"(gf} c+s;Dd dfq c+s ?kfGt/)f ul/Psf] % .)");
    EXPECT_EQ(AmountTooLargeWords, limit);
    EXPECT_EQ(GetAmountInWords(1000000000, 0), limit);
    EXPECT_EQ(GetAmountInWords(1000000000, 50), limit);
    EXPECT_EQ(GetAmountInWords(1e300, 0), limit);
    EXPECT_EQ(GetAmountInWords(std::numeric_limits<double>::infinity(), 0), limit);

    // Negative rupees, NaN and paise outside 0..99 give an empty string; -1e300 gives empty rather
    // than the limit text, so the sign decides before the size.
    EXPECT_EQ(GetAmountInWords(-1, 0), QString());
    EXPECT_EQ(GetAmountInWords(-1e300, 0), QString());
    EXPECT_EQ(GetAmountInWords(std::nan(""), 0), QString());
    EXPECT_EQ(GetAmountInWords(5, -1), QString());
    EXPECT_EQ(GetAmountInWords(5, 100), QString());
}

TEST(AmountInWords, SplitsShownAmountsIntoRupeesAndPaise)
{
    // Worked splits: "9.995" rounds its paise up to 100, which carries into 10 rupees and 0 paise;
    // "-1.005" keeps the sign apart and rounds its magnitude to 1 rupee 1 paisa; "-0.004" rounds
    // to zero and is not flagged negative.
    const struct {
        const char* Text;
        long long Rupees;
        int Paise;
        bool Negative;
    } cases[] = {
        {"1,234.50", 1234, 50, false}, {"12,34,567.89", 1234567, 89, false},
        {"0.00", 0, 0, false},         {" 7 ", 7, 0, false},
        {".5", 0, 50, false},          {"1.005", 1, 1, false},
        {"9.995", 10, 0, false},       {"-1.005", 1, 1, true},
        {"-0.004", 0, 0, false},       {"999,999,999.99", 999999999, 99, false},
    };
    for (const auto& c : cases) {
        const auto split = SplitAmountText(c.Text);
        ASSERT_TRUE(split.has_value()) << c.Text;
        EXPECT_EQ(split->Rupees, c.Rupees) << c.Text;
        EXPECT_EQ(split->Paise, c.Paise) << c.Text;
        EXPECT_EQ(split->Negative, c.Negative) << c.Text;
    }
    // Rejected texts: empty, a lone sign or point, letters, two points, an exponent, trailing
    // letters, and a sixteen-digit number.
    for (const char* text : {"", "-", ".", "abc", "1.2.3", "1e5", "12a", "1234567890123456"})
        EXPECT_FALSE(SplitAmountText(text).has_value()) << text;

    // -0.125 is exact in binary, so its half paisa is a true tie; rounding away from zero gives 13
    // paise, 0 rupees and the negative flag.
    const auto half = SplitAmount(-0.125); // exact in binary: rounds away from zero
    ASSERT_TRUE(half.has_value());
    EXPECT_TRUE(half->Negative);
    EXPECT_EQ(half->Rupees, 0);
    EXPECT_EQ(half->Paise, 13);
    EXPECT_EQ(SplitAmount(1234.5)->Paise, 50);
    EXPECT_FALSE(SplitAmount(std::nan("")).has_value());

    // The text form splits and then spells, so a negative or unreadable amount gives an empty
    // string, as a negative number does.
    EXPECT_EQ(GetAmountTextInWords("1,234.50"), GetAmountInWords(1234, 50));
    EXPECT_EQ(GetAmountTextInWords("-5.00"), QString());
    EXPECT_EQ(GetAmountTextInWords("x"), QString());
}

TEST(LegacyText, MapsCodesThroughWindows1252)
{
    // Codes 128..159 take the code page's characters, while a code the page leaves undefined stays
    // at the same code point.
    EXPECT_EQ(LegacyChar(131), QChar(0x0192));
    EXPECT_EQ(LegacyChar(128), QChar(0x20AC));
    EXPECT_EQ(LegacyChar(247), QChar(0x00F7));
    EXPECT_EQ(LegacyChar(210), QChar(0x00D2));
    EXPECT_EQ(LegacyChar(65), QChar('A'));
    EXPECT_EQ(LegacyChar(129), QChar(0x0081)); // undefined in the code page
    // All 256 codes must round-trip; LegacyCode gives -1 for any character outside the mapping,
    // including U+0083, whose code 131 maps elsewhere.
    for (int code = 0; code < 256; ++code)
        ASSERT_EQ(LegacyCode(LegacyChar(code)), code) << code;
    EXPECT_EQ(LegacyCode(QChar(0x0100)), -1);
    EXPECT_EQ(LegacyCode(QChar(0x0083)), -1); // 131 is U+0192, not U+0083
}
