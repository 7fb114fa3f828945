// Number masks of the layouts: numbers go through the mask, other texts pass unchanged.
#include "layout/FormatMask.h"
#include "money/RupeesAndPaise.h"

#include <gtest/gtest.h>

#include <optional>

TEST(FormatMask, MasksAndTexts)
{
    struct Case {
        const char* text;
        const char* mask;
        const char* shown;
    } cases[] = {
        {"1234.5", "#,##0.00", "1,234.50"},
        {"1234567.891", "##,##0.00", "1,234,567.89"},
        {"0", "#,##0.00", "0.00"},
        {"0.005", "#,##0.00", "0.01"}, // halves round away from zero
        {"-1234.5", "#,##0.00", "-1,234.50"},
        {"-0.001", "#,##0.00", "0.00"},
        {"-1234.5", "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {"1234.5", "#,##0.00;(#,##0.00)", "1,234.50"},
        {"1,234.5", "0.00", "1234.50"}, // grouped text still reads as a number
        {"7", "00000", "00007"},
        {"123456", "000", "123456"},
        {"2.6", "000", "003"},
        {" 12 ", "0.00", "12.00"},
        {"999.999", "#,##0.00", "1,000.00"},
        {"", "#,##0.00", ""},
        {" ", "#,##0.00", " "},
        {"===", "00000", "==="},
        {"-500_", "#,##0.00", "-500_"}, // a bracketed amount of the grids is text
        {"12a", "0.00", "12a"},
        {"12.5", "", "12.5"},
        {"3.14159", "0.0#", "3.14"},
        {"3.1", "0.0#", "3.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyFormatMask(c.text, c.mask), c.shown) << c.text << " with " << c.mask;
}

// Figures typed or pasted into number boxes: grouped in thousands or in lakhs and crores, as
// offices in Nepal write them, read as their value; a grouping of neither kind is no number.
TEST(FormatMask, TypedFiguresReadWithEitherGrouping)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,00,000", 100000},
        {"100,000", 100000},
        {"1,000", 1000},
        {"10,00,000", 1000000},
        {"1,00,00,000", 10000000},
        {"12,34,567.50", 1234567.5},
        {" -1,00,000 ", -100000},
        {"+2,50,000.5", 250000.5},
        {"100000", 100000},
        {".5", 0.5},
        {"1,0000", std::nullopt},
        {"1,00", std::nullopt},
        {"1,000,00", std::nullopt},
        {"100,00,000", std::nullopt},
        {",100", std::nullopt},
        {"1,,000", std::nullopt},
        {"", std::nullopt},
        {"===", std::nullopt},
        {"-5_", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

TEST(FormatMask, AComputedRateShowsAsItIsStored)
{
    // A rate typed "=7.5" at 1.13 is 8.475, held by a double just below the half: the texts
    // round the decimal value, as the stored amount does.
    const double rate = 7.5 * 1.13;
    EXPECT_EQ(TwoDecimals(rate), "8.48");
    EXPECT_EQ(FormatNumber(rate, "#,##0.00"), "8.48");
    EXPECT_EQ(FormatNumber(-rate, "0.00"), "-8.48");
    const auto split = SplitAmount(rate);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->Paise, 48);
}
