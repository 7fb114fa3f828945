// Whole numbers typed into boxes of digits: their value, and the check that they fit a column.
#include "core/TypedNumber.h"

#include <gtest/gtest.h>

TEST(TypedNumber, TheLeadingDigitsUpToTheColumnsLargestValue)
{
    // Each case gives the typed text, the column's largest value and the value read, where nullopt
    // means too large. Only leading digits after spaces count, so "12ab34" gives 12 and "x12"
    // gives 0; leading zeros add nothing; 2147483648 is one above kIntColumnMost and is refused,
    // as are digits past the qint64 range.
    const struct {
        QString text;
        qint64 most;
        std::optional<qint64> number;
    } cases[] = {
        {"", kIntColumnMost, 0},
        {"  ", kIntColumnMost, 0},
        {" 12", kIntColumnMost, 12},
        {"12ab34", kIntColumnMost, 12},
        {"x12", kIntColumnMost, 0},
        {"0000000000000000000000012", kIntColumnMost, 12},
        {"2147483647", kIntColumnMost, 2147483647},
        {"2147483648", kIntColumnMost, std::nullopt},
        {"9223372036854775807", kWholeNumberMost, kWholeNumberMost},
        {"9223372036854775808", kWholeNumberMost, std::nullopt},
        {"12345678901234567890", kWholeNumberMost, std::nullopt},
        {"99999999999999999999999999", kWholeNumberMost, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumber(c.text, c.most), c.number) << c.text.toStdString();
}

TEST(TypedNumber, ANumberThatDoesNotFitIsRefusedInItsBox)
{
    EXPECT_TRUE(CheckTypedNumber("2147483647", kIntColumnMost, "bill number", "txtF").Passed());
    const InputCheck refused =
        CheckTypedNumber("2147483648", kIntColumnMost, "bill number", "txtF");
    // The message names the field with its article and the column's largest value; Box is the box
    // name passed in.
    EXPECT_EQ(refused.Message, "A bill number may not be above 2147483647.");
    EXPECT_EQ(refused.Box, "txtF");
}
