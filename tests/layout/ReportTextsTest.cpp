// The report texts: amounts, codes, signed amounts, counts, side markers and rules, with values
// on exact decimal halves and values that round to zero.
#include "layout/ReportTexts.h"

#include <gtest/gtest.h>

namespace {

// Every Money in the cases comes through FromRupeesChecked, so the amounts share Money's own
// conversion from rupees.
Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

} // namespace

TEST(ReportTexts, TheConventionsAsOneTable)
{
    // CodeText pads with zeros up to the width but never cuts a longer code. SignedAmountText
    // marks only negatives, with a trailing underscore. CountMark wraps zero as well.
    // MarkedBalance puts a positive balance before the debit marker and a negative one, as its
    // absolute value, before the credit marker; zero takes a fixed suffix of its own.
    // GeneralNumber drops trailing zeros and prints -0 as 0.
    const struct {
        const char* What;
        QString Shown;
        QString Expected;
    } cases[] = {
        // "0.00": halves of the decimal value go away from zero, whatever the double holds.
        {"5.35 x 0.5 (2.675 as 2.67499...)", AmountText(5.35 * 0.5), "2.68"},
        {"-5.35 x 0.5", AmountText(-5.35 * 0.5), "-2.68"},
        {"8.475", AmountText(8.475), "8.48"},
        {"1.005", AmountText(1.005), "1.01"},
        {"0.1 + 0.2", AmountText(0.1 + 0.2), "0.30"},
        {"-0.004 rounds to zero", AmountText(-0.004), "0.00"},
        {"-0.005 is a half", AmountText(-0.005), "-0.01"},
        {"-0.0 as a double", AmountText(-0.0), "0.00"},
        {"Money", AmountText(Rs(1234.5)), "1234.50"},
        {"no Money", AmountText(Money()), "0.00"},
        {"#,##0.00", AmountText(Rs(1234567.891), kAmountMask), "1,234,567.89"},
        {"#,##0.00 of a double half", AmountText(1234.565, kAmountMask), "1,234.57"},
        {"###,##0.00", AmountText(-0.001, kWideAmountMask), "0.00"},
        {"###,##0.00 grouping", AmountText(Rs(123456.7), kWideAmountMask), "123,456.70"},
        // codes
        {"000", CodeText(7, 3), "007"},
        {"0000", CodeText(42, 4), "0042"},
        {"00000", CodeText(12, 5), "00012"},
        {"a longer code", CodeText(123456, 5), "123456"},
        // signed amounts and counts
        {"negative", SignedAmountText(Rs(-150.255)), "-150.26_"},
        {"positive", SignedAmountText(Rs(150)), "150.00"},
        {"zero", SignedAmountText(Money()), "0.00"},
        {"count", CountMark(3), " -3_"},
        {"count of none", CountMark(0), " -0_"},
        // side markers
        {"debit side", MarkedBalance(Rs(150), kDebitMarker, kCreditMarker), "150.00*]"},
        {"credit side", MarkedBalance(Rs(-2.675), kDebitMarker, kCreditMarker), "2.68qm]"},
        {"nil", MarkedBalance(Money(), kDebitMarker, kCreditMarker), "0.00gLn"},
        {"the = forms", MarkedBalance(Rs(-1), kDebitMarkerEq, kCreditMarkerEq), "1.00qm]="},
        // rules and blanks
        {"rule", RuleText(11), "==========="},
        {"blank", kBlankCell, " "},
        // the stock reports' numbers
        {"general", GeneralNumber(0.1 + 0.2), "0.3"},
        {"general whole", GeneralNumber(12), "12"},
        {"general -0", GeneralNumber(-0.0), "0"},
        {"general negative", GeneralNumber(-2.5), "-2.5"},
    };
    // Each mismatch is reported with its What label, so one failing convention does not hide the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.What;

    // A rule cell starts with at least three equals signs. What follows them is not checked, but a
    // leading space makes the cell no rule.
    EXPECT_TRUE(IsRuleCell("==========="));
    EXPECT_TRUE(IsRuleCell("===x"));
    EXPECT_FALSE(IsRuleCell("=="));
    EXPECT_FALSE(IsRuleCell(" ==="));
    EXPECT_DOUBLE_EQ(RateOf(10, 4), 2.5);
    // A zero divisor returns the first argument unchanged instead of dividing.
    EXPECT_DOUBLE_EQ(RateOf(10, 0), 10);
}
