// Amounts in paisa and the decimal roundings: halves that binary rounding gets wrong, texts in
// and out, arithmetic, comparison and the range limits.
#include "money/Money.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"
#include "money/NumberMask.h"
#include "money/RupeesAndPaise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Money holds a signed 64-bit count of paisa, so these are the largest and smallest amounts it can
// hold.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds an amount straight from paisa, with no rounding, so every expected value is exact.
Money P(std::int64_t paisa)
{
    return Money::FromPaisa(paisa);
}

} // namespace

// Away rounds a decimal half away from zero and Even rounds it to the even digit, both on the
// decimal value the literal is written as. 1.005 is held as a double just below the half, yet it
// still goes to 1.01, or to 1.00 when rounding to even.
TEST(DecimalRounding, RoundsTheDecimalValueHalfAwayOrToEven)
{
    const struct {
        double Value;
        int Places;
        double Away;
        double Even;
    } cases[] = {
        // Decimal halves whose doubles lie below (1.005, 8.475, 2.675, 1.015) or above the half.
        {1.005, 2, 1.01, 1.00},
        {8.475, 2, 8.48, 8.48},
        {0.125, 2, 0.13, 0.12},
        {0.135, 2, 0.14, 0.14},
        {2.675, 2, 2.68, 2.68},
        {1.015, 2, 1.02, 1.02},
        {1.025, 2, 1.03, 1.02},
        {9.995, 2, 10.00, 10.00},
        {-1.005, 2, -1.01, -1.00},
        {-8.475, 2, -8.48, -8.48},
        {-0.125, 2, -0.13, -0.12},
        {-2.675, 2, -2.68, -2.68},
        {123456789012.345, 2, 123456789012.35, 123456789012.34},
        // Not halves.
        {1.234, 2, 1.23, 1.23},
        {1.236, 2, 1.24, 1.24},
        {1.00499, 2, 1.00, 1.00},
        {0.1 + 0.2, 2, 0.3, 0.3},
        {1.5, 2, 1.5, 1.5},
        // Whole numbers.
        {0.5, 0, 1, 0},
        {1.5, 0, 2, 2},
        {2.5, 0, 3, 2},
        {-2.5, 0, -3, -2},
        {2.4999, 0, 2, 2},
        {1234.5, 0, 1235, 1234},
        // Three places.
        {1.0005, 3, 1.001, 1.000},
        {2.0015, 3, 2.002, 2.002},
        {1.2345, 3, 1.235, 1.234},
        {-1.2345, 3, -1.235, -1.234},
        {0.0625, 3, 0.063, 0.062},
        {1.23449, 3, 1.234, 1.234},
        // Tiny values.
        {0.004, 2, 0, 0},
        {0.005, 2, 0.01, 0},
        {1e-300, 2, 0, 0},
    };
    // The results are compared exactly, so each rounding must return the double nearest the
    // decimal it stands for: 0.1 + 0.2 must come back as the literal 0.3.
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfAway(c.Value, c.Places), c.Away) << c.Value << " at " << c.Places;
        EXPECT_EQ(RoundHalfEven(c.Value, c.Places), c.Even) << c.Value << " at " << c.Places;
    }
}

TEST(DecimalRounding, KeepsSignsAndNonFiniteValues)
{
    // A negative value that rounds to zero keeps its sign as negative zero.
    EXPECT_TRUE(std::signbit(RoundHalfAway(-0.001, 2)));
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.005, 2)));
    EXPECT_FALSE(std::signbit(RoundHalfAway(0.001, 2)));
    EXPECT_TRUE(std::isnan(RoundHalfAway(std::nan(""), 2)));
    // Infinities pass through unchanged, as NaN does above.
    EXPECT_EQ(RoundHalfEven(-HUGE_VAL, 2), -HUGE_VAL);
    EXPECT_EQ(RoundHalfAway(1e300, 2), 1e300);             // no decimals left to round
    EXPECT_EQ(RoundHalfAway(1.0000000000000002, 20), 1.0); // 15 significant digits first
}

// ToFixed rounds half away from zero, so 2.5 at no places is 3. A negative that rounds to zero
// loses its sign: -0.4 gives 0 and -0.001 gives 0.00.
TEST(Decimal, FixedTextsAndUnits)
{
    const struct {
        double Value;
        int Places;
        const char* Fixed;
    } cases[] = {
        {2.5, 0, "3"},
        {-0.4, 0, "0"},
        {-0.001, 2, "0.00"},
        {0.999, 2, "1.00"},
        {1e15, 2, "1000000000000000.00"},
        {12.5, 3, "12.500"},
        {-8.475, 2, "-8.48"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::FromDouble(c.Value).ToFixed(c.Places), c.Fixed) << c.Value;

    // Units at the places the amount was built with give back the same count, even at both ends of
    // the 64-bit range.
    EXPECT_EQ(Decimal::FromUnits(kMin, 2).Units(2), kMin);
    EXPECT_EQ(Decimal::FromUnits(kMax, 2).Units(2), kMax);
    EXPECT_EQ(Decimal::FromUnits(-12345, 2).ToFixed(2), "-123.45");
    // Going from two places to one: -123.45 becomes -123.5, which is -1235 units.
    EXPECT_EQ(Decimal::FromUnits(-12345, 2).Units(1), -1235); // rounded half away
    EXPECT_EQ(Decimal::FromDouble(1e18).Units(0), 1000000000000000000);
    // 1e19 is above the largest 64-bit integer, about 9.22e18.
    EXPECT_THROW(Decimal::FromDouble(1e19).Units(0), std::overflow_error);
    // Three places is ten times the two-place count, which no longer fits.
    EXPECT_THROW(Decimal::FromUnits(kMax, 2).Units(3), std::overflow_error);
    // The magnitude of the smallest count is one more than the largest, so its Abs has no 64-bit
    // count.
    EXPECT_THROW(Decimal::FromUnits(kMin, 0).Abs().Units(0), std::overflow_error);
}

// Half a paisa rounds away from zero on the decimal value: 2.675 is 268 paisa and -0.125 is -13. A
// value below the half, such as -0.004, gives 0.
TEST(Money, FromRupeesRoundsTheDecimalHalfAwayFromZero)
{
    const struct {
        double Rupees;
        std::int64_t Paisa;
    } cases[] = {
        {1.005, 101},
        {8.475, 848},
        {0.125, 13},
        {2.675, 268},
        {1.015, 102},
        {-1.005, -101},
        {-8.475, -848},
        {-0.125, -13},
        {0.1 + 0.2, 30},
        {1234.5, 123450},
        {-0.004, 0},
        {0.0049999, 0},
        {9999999999999.99, 999999999999999},
        {-9999999999999.99, -999999999999999},
    };
    for (const auto& c : cases) {
        const std::optional<Money> m = Money::FromRupees(c.Rupees);
        ASSERT_TRUE(m.has_value()) << c.Rupees;
        EXPECT_EQ(m->Paisa(), c.Paisa) << c.Rupees;
    }
}

// Whole paisa are taken at once, everything else through the decimal digits: both ways give
// what the decimal rounding gives, for amounts of whole paisa, of a few more places, near a
// half paisa and near the limit.
TEST(Money, FromRupeesAgreesWithTheDecimalRoundingEverywhere)
{
    // Fixed edge values: signed zeros, exact half paisa, values just either side of a half, many
    // places beyond the paisa, and the largest accepted magnitude, 9999999999999.99.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.01,
                                  -0.01,
                                  0.005,
                                  -0.005,
                                  0.0050000001,
                                  0.0049999999,
                                  1.005,
                                  2.675,
                                  1.00000001,
                                  0.999999999,
                                  123.4500001,
                                  123.4549999,
                                  1e11 + 0.01,
                                  9999999999999.99,
                                  -9999999999999.99,
                                  9999999999999.995,
                                  1e-9,
                                  -1e-7};
    // A fixed seed gives the same 80000 values on every run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    for (int n = 0; n < 20000; ++n) {
        // A count of paisa in [-1e15, 1e15). Each one yields four values: whole paisa, three
        // places, five places, and an odd half paisa.
        const std::int64_t paisa = std::int64_t(random() % 2000000000000000) - 1000000000000000;
        values.push_back(double(paisa) / 100);
        values.push_back(double(paisa) / 1000);
        values.push_back(double(paisa % 100000000) / 100000);
        values.push_back((double(paisa % 1000000) + 0.5) / 100);
    }
    for (const double rupees : values) {
        const std::optional<Money> m = Money::FromRupees(rupees);
        ASSERT_TRUE(m.has_value()) << rupees;
        // The reference is the decimal rounding of the same double, printed with 17 digits on
        // failure so the exact double is visible.
        EXPECT_EQ(m->Paisa(), Decimal::FromDouble(rupees).Units(2))
            << std::setprecision(17) << rupees;
    }
}

TEST(Money, RefusesRupeesOutsideTheRange)
{
    // NaN, both infinities and magnitudes from 1e13 up are outside the range. FromRupees returns
    // empty and FromRupeesChecked throws, while an in-range value is rounded as usual: 12.345
    // gives 1235.
    for (const double rupees : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e13, -1e13, 1e300}) {
        EXPECT_FALSE(Money::FromRupees(rupees).has_value()) << rupees;
        EXPECT_THROW(Money::FromRupeesChecked(rupees), std::out_of_range) << rupees;
    }
    EXPECT_EQ(Money::FromRupeesChecked(12.345), P(1235));
}

TEST(Money, RupeesGoThereAndBackExactly)
{
    // Every count of paisa below the limit: to rupees (the double the database keeps) and back.
    std::vector<std::int64_t> counts = {
        0, 1, -1, 5, 99, 100, 101, 999999999999999, -999999999999999, 123456789012345};
    // p = p * 7 + 3 runs 1, 10, 73, 514 and onward, reaching every magnitude below the limit. Each
    // step also adds the negative, the next count and the mirror below the limit.
    for (std::int64_t p = 1; p < 1000000000000000; p = p * 7 + 3)
        counts.insert(counts.end(), {p, -p, p + 1, 999999999999999 - p});
    for (const std::int64_t p : counts)
        EXPECT_EQ(Money::FromRupees(P(p).ToRupees()), P(p)) << p;
    EXPECT_EQ(P(101).ToRupees(), 1.01);
}

// Texts accept groups of either shape, 1,234.50 or 12,34,567.89, with an optional sign and blanks
// around. Further decimals round half away from zero: 1,00,000.995 becomes 100001.00.
TEST(Money, ReadsShownTexts)
{
    const struct {
        const char* Text;
        std::int64_t Paisa;
    } cases[] = {
        {"1,234.50", 123450},
        {"12,34,567.89", 123456789},
        {" 123.456 ", 12346}, // blanks around it, the third decimal rounds
        {"+5", 500},
        {"-5", -500},
        {".5", 50},
        {"5.", 500},
        {"1.005", 101},
        {"-1.005", -101},
        {"-0.005", -1},
        {"-0.004", 0},
        {"1,00,000.995", 10000100},
        {"0.0049999", 0},
        {"999,999,999,999,999.99", 99999999999999999},
    };
    for (const auto& c : cases) {
        const std::optional<Money> m = Money::FromText(c.Text);
        ASSERT_TRUE(m.has_value()) << c.Text;
        EXPECT_EQ(m->Paisa(), c.Paisa) << c.Text;
    }
    // Refused texts include bad group shapes (1,0,0 and 1,0000), an exponent, brackets, inner
    // blanks, a 16-digit whole part, and a digit outside 0 to 9.
    for (const char* text : {"",
                             " ",
                             "===",
                             "-",
                             "+",
                             ".",
                             "abc",
                             "1.2.3",
                             "1e5",
                             "12a",
                             "1-2",
                             "--5",
                             "1 000",
                             "1,0,0",
                             "1,0000",
                             "1.000,50",
                             "(5)",
                             "1234567890123456",
                             "-1234567890123456.00",
                             "\u0663"})
        EXPECT_FALSE(Money::FromText(QString::fromUtf8(text)).has_value()) << text;
}

// Any count of # before the comma groups by three digits. A second section after ; is used for
// negatives. A whole-rupee mask rounds half away from zero, so 150 paisa show 2, and -49 paisa
// rounds to zero and shows no sign.
TEST(Money, ShowsThroughMasks)
{
    const struct {
        std::int64_t Paisa;
        const char* Mask;
        const char* Text;
    } cases[] = {
        {123456789, "#,##0.00", "1,234,567.89"},
        {123456789, "##,##0.00", "1,234,567.89"},
        {123456789, "###,##0.00", "1,234,567.89"},
        {123456789, "0.00", "1234567.89"},
        {-123450, "#,##0.00", "-1,234.50"},
        {-123450, "0.00", "-1234.50"},
        {-123450, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {123450, "#,##0.00;(#,##0.00)", "1,234.50"},
        {0, "#,##0.00", "0.00"},
        {5, "0.00", "0.05"},
        {-5, "##,##0.00", "-0.05"},
        {150, "0", "2"}, // whole rupees: the half goes away from zero
        {-150, "0", "-2"},
        {149, "00000", "00001"},
        {-49, "0", "0"}, // rounds to zero: no sign
        {123450, "0.0#", "1234.5"},
        {123456, "0.0#", "1234.56"},
        {100, "0.000", "1.000"},
        {kMax, "0.00", "92233720368547758.07"},
        {kMin, "#,##0.00", "-92,233,720,368,547,758.08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P(c.Paisa).ToText(c.Mask), c.Text) << c.Paisa << " with " << c.Mask;
    // With no mask given, the text groups by three digits and shows two decimals.
    EXPECT_EQ(P(123456789).ToText(), "1,234,567.89");

    // The amount masks made straight from the paisa show what the general mask shows.
    std::vector<std::int64_t> counts = {0,   1,    -1,    9,      10,       99,        100,  -100,
                                        999, 1000, 99999, 100000, 12345678, -12345678, kMax, kMin};
    // Stopping below kMax / 7 keeps p * 7 + 3 from overflowing.
    for (std::int64_t p = 1; p < kMax / 7; p = p * 7 + 3)
        counts.insert(counts.end(), {p, -p});
    // Each shortcut mask must match FormatDecimal for every count, both limits included.
    for (const char* mask : {"0.00", "#,##0.00", "##,##0.00", "###,##0.00"})
        for (const std::int64_t p : counts)
            EXPECT_EQ(P(p).ToText(mask), FormatDecimal(Decimal::FromUnits(p, 2), mask))
                << p << " with " << mask;
}

TEST(Money, AddsSubtractsMultipliesAndCompares)
{
    EXPECT_EQ(P(1050) + P(-25), P(1025));
    EXPECT_EQ(P(1050) - P(2000), P(-950));
    EXPECT_EQ(-P(1050), P(-1050));
    EXPECT_EQ(P(1050) * 3, P(3150));
    EXPECT_EQ(-2 * P(1050), P(-2100));
    EXPECT_EQ(P(-7).Abs(), P(7));
    Money m = P(10);
    m += P(5);
    m -= P(20);
    EXPECT_EQ(m, P(-5));

    // Ten times 0.1 rupees is one rupee, where adding the doubles is not.
    std::vector<Money> tenths(10, *Money::FromRupees(0.1));
    // Sum adds whole paisa, so ten amounts of 10 paisa make exactly 100, and an empty list sums to
    // zero.
    EXPECT_EQ(Money::Sum(tenths), P(100));
    EXPECT_EQ(Money::Sum({}), Money());

    EXPECT_TRUE(P(-1) < Money());
    EXPECT_TRUE(P(100) > P(99));
    EXPECT_TRUE(P(100) >= P(100));
    EXPECT_TRUE(P(100) != P(101));
    EXPECT_TRUE(Money().IsZero());
    EXPECT_FALSE(P(-1).IsZero());
}

TEST(Money, ArithmeticRefusesToOverflow)
{
    // Every operation checks the 64-bit range and throws std::overflow_error rather than wrapping.
    Money big = P(kMax);
    EXPECT_THROW(big += P(1), std::overflow_error);
    EXPECT_EQ(big, P(kMax)); // unchanged by the refused step
    EXPECT_THROW(P(kMin) - P(1), std::overflow_error);
    EXPECT_THROW(-P(kMin), std::overflow_error);
    EXPECT_THROW(P(kMin).Abs(), std::overflow_error);
    EXPECT_THROW(P(kMax / 2 + 1) * 2, std::overflow_error);
    EXPECT_THROW(Money::Sum(std::vector<Money>{P(kMax), P(1)}), std::overflow_error);
    // Mixed signs cannot overflow: the largest plus the smallest is -1 paisa.
    EXPECT_EQ(P(kMax) + P(kMin), P(-1));
}

TEST(Money, SplitsIntoRupeesAndPaise)
{
    // Split gives the magnitude in rupees and paise, with the sign in Negative: -1234.56 becomes
    // 1234, 56 and true.
    const RupeesAndPaise s = P(-123456).Split();
    EXPECT_EQ(s.Rupees, 1234);
    EXPECT_EQ(s.Paise, 56);
    EXPECT_TRUE(s.Negative);
    EXPECT_FALSE(Money().Split().Negative);
    // The smallest count splits without overflow: 9223372036854775808 paisa is 92233720368547758
    // rupees and 8 paise.
    EXPECT_EQ(P(kMin).Split().Rupees, 92233720368547758);
    EXPECT_EQ(P(kMin).Split().Paise, 8);

    // The shown amounts' split rounds the decimal half: 1.005 was 1 rupee 0 paise.
    const auto split = SplitAmount(1.005);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->Rupees, 1);
    EXPECT_EQ(split->Paise, 1);
    EXPECT_FALSE(split->Negative);
    EXPECT_EQ(SplitAmount(8.475)->Paise, 48);
    // A negative amount's paise are those of its magnitude: -2.675 rounds to 2.68 and gives 68.
    EXPECT_EQ(SplitAmount(-2.675)->Paise, 68);
    // An amount outside the range gives no split.
    EXPECT_FALSE(SplitAmount(1e13).has_value());
    // Texts split through the same rounding: -1,234.565 becomes 1234.57 and gives 57 paise.
    EXPECT_EQ(SplitAmountText("-1,234.565")->Paise, 57);
}
