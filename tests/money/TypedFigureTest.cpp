// The one reading of a figure typed or pasted into a box, through each kind of box.
#include "money/TypedFigure.h"

#include "support/TypedFigureCases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// A Number box with only the three leading arguments. The boxes below add three more: whether a
// minus is allowed (kBudget reads "-0.01" while kAmount refuses "-500"), a ceiling (kPeriod
// refuses "2147483647.5"), and a decimal limit (kBudget refuses "1.005").
const FigureBox kRate{"rate", "txtRate", FigureKind::Number};
const FigureBox kAmount{"amount", "txtAmount", FigureKind::Amount};
// The only box here that takes a sign. With 2 decimals, "-0.01" reads as -1 paisa, and a third
// decimal is refused instead of rounded.
const FigureBox kBudget{"budget", "txtNumber", FigureKind::Amount, true, kIntColumnMost, 2};
// A WholeNumber box with the defaults. In the refusal cases "2,147,483,648" is over its ceiling,
// yet "0000000000000000000000012" still reads as 12.
const FigureBox kPadNumber{"bill number", "txtF", FigureKind::WholeNumber};
// A number rounded into an int column.
const FigureBox kPeriod{"loan period", "txtYear", FigureKind::Number, false, kIntColumnMost};
// The kind is Number, but 0 decimals makes the refusal of "1,250.75" say "not a whole number".
const FigureBox kSortNumber{"sort number", "txtSort", FigureKind::Number, false, kIntColumnMost, 0};
// Its ceiling kWholeNumberMost is the largest value accepted: 9223372036854775807 reads, and one
// more gives nullopt.
const FigureBox kReceiptNumber{"receipt number", "TxtRno", FigureKind::WholeNumber, false,
                               kWholeNumberMost};

// Turns a refusal into the word "refused" and any figure into two decimals, so one string column
// of the case table can hold both outcomes.
QString Shown(const std::optional<Decimal>& figure)
{
    return figure ? figure->ToFixed(2) : QStringLiteral("refused");
}

} // namespace

TEST(TypedFigure, EveryKindOfBoxReadsTheSameTextTheSameWay)
{
    // Both tables are checked. The comma cases hold the grouped forms, such as 1,250.50 or
    // 1,00,000.
    std::vector<TypedFigureCase> cases(std::begin(kTypedFigureCases), std::end(kTypedFigureCases));
    cases.insert(cases.end(), std::begin(kTypedCommaCases), std::end(kTypedCommaCases));
    for (const TypedFigureCase& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        // Rate and amount are held to the same Number column, so the kind alone does not change
        // how text is read. Only the sign and the ceiling differ, and these cases avoid both.
        EXPECT_EQ(Shown(FigureIn(text, kRate)), c.Number) << c.Text;
        EXPECT_EQ(Shown(FigureIn(text, kAmount)), c.Number) << c.Text;
        EXPECT_EQ(Shown(FigureIn(text, kPadNumber)), c.WholeNumber) << c.Text;
        EXPECT_EQ(Shown(FigureIn(text, kBudget)), c.Signed) << c.Text;
    }
}

TEST(TypedFigure, ARefusalNamesTheBoxAndSaysWhy)
{
    // Box is a reference to the namespace-scope boxes, which outlive this array.
    const struct {
        const char* Text;
        const FigureBox& Box;
        const char* Message;
    } cases[] = {
        {"1,0000", kRate,
         "The rate \"1,0000\" is not a number. Type digits with at most one point, as 1250.50, "
         "1,250.50 or 1,00,000."},
        {" 12abc ", kPadNumber,
         "The bill number \"12abc\" is not a number. Type digits, as 1500, 1,500 or 1,00,000."},
        {"Rs. 500", kPadNumber,
         "The bill number \"Rs. 500\" is not a number. Type digits, as 1500, 1,500 or "
         "1,00,000."},
        {"1e5", kReceiptNumber,
         "The receipt number \"1e5\" is not a number. Type digits, as 1500, 1,500 or 1,00,000."},
        {"0,500", kPadNumber,
         "The bill number \"0,500\" is not a number. Type digits, as 1500, 1,500 or 1,00,000."},
        // Only a figure with a fraction is a number that is not whole.
        {"12.5", kPadNumber,
         "The bill number \"12.5\" is not a whole number. Type digits, as 1500, 1,500 or "
         "1,00,000."},
        {"1,250.75", kSortNumber,
         "The sort number \"1,250.75\" is not a whole number. Type digits, as 1500, 1,500 or "
         "1,00,000."},
        {"0,500", kAmount,
         "The amount \"0,500\" is not a number. Type digits with at most one point, as "
         "1250.50, 1,250.50 or 1,00,000."},
        {"Rs. 500", kBudget,
         "The budget \"Rs. 500\" is not a number. Type digits with at most one point, as "
         "1250.50, 1,250.50 or 1,00,000. A minus in front makes it negative."},
        {"-500", kAmount, "The amount \"-500\" may not carry a sign: type the figure alone."},
        {"1.005", kBudget, "The budget \"1.005\" has more than 2 decimals."},
        {"2,147,483,648", kPadNumber, "A bill number may not be above 2147483647."},
        {"99,99,99,99,99,99,99,99,999", kReceiptNumber,
         "A receipt number may not be above 9223372036854775807."},
        {"10,000,000,000,000", kAmount, "An amount may not be above 9,999,999,999,999.99."},
        {"2147483647.5", kPeriod, "A loan period may not be above 2147483647."},
        {"99,99,99,99,99,99,99,99,999", kPeriod, "A loan period may not be above 2147483647."},
    };
    for (const auto& c : cases) {
        // The text is passed untrimmed. The quote in the message of " 12abc " shows "12abc", so
        // spaces at either end are dropped before quoting.
        const InputCheck check = CheckFigure(QString::fromUtf8(c.Text), c.Box);
        EXPECT_EQ(check.Message, c.Message) << c.Text;
        EXPECT_EQ(check.Box, c.Box.Name) << c.Text;
    }
}

TEST(TypedFigure, TheValuesOfEachKind)
{
    // A third decimal in an amount is rounded rather than refused: 100000.995 becomes 100001.00,
    // which is 10000100 paisa.
    EXPECT_EQ(AmountIn("1,00,000.995", kAmount), Money::FromPaisa(10000100));
    EXPECT_EQ(AmountIn("-0.01", kBudget), Money::FromPaisa(-1));
    EXPECT_EQ(AmountIn("9,999,999,999,999.99", kAmount), Money::FromPaisa(999999999999999));
    // Unreadable text gives an empty Money, not a refusal.
    EXPECT_EQ(AmountIn("===", kAmount), Money());
    EXPECT_EQ(NumberIn("12,34,567.5", kRate), 1234567.5);
    // The value is kept with its fraction. "2147483647.5" is refused above, so the int ceiling is
    // judged at the half, as rounding to a whole number would judge it.
    EXPECT_EQ(NumberIn("2147483647.49", kPeriod), 2147483647.49);
    // kRate has no int ceiling, so one past kIntColumnMost passes here, where kPeriod would refuse
    // it.
    EXPECT_EQ(NumberIn("2147483648", kRate), 2147483648.0); // a float column's number
    EXPECT_EQ(WholeNumberIn("2,147,483,647", kPadNumber), kIntColumnMost);
    EXPECT_EQ(WholeNumberIn("9223372036854775807", kReceiptNumber), kWholeNumberMost);
    EXPECT_EQ(WholeNumberIn("9223372036854775808", kReceiptNumber), std::nullopt);
    EXPECT_EQ(WholeNumberIn("0000000000000000000000012", kPadNumber), 12);
    // Empty text reads as 0 here, while ReadFigure below rejects it.
    EXPECT_EQ(WholeNumberIn("", kPadNumber), 0);
    // Rounded as a box shows its figure once left: halves away from zero.
    EXPECT_EQ(Shown(FigureIn("12.345", kRate, 2)), "12.35");
    EXPECT_EQ(Shown(FigureIn("0.125", kRate, 2)), "0.13");
    EXPECT_EQ(FigureIn("12abc", kRate, 2), std::nullopt);
}

TEST(TypedFigure, TheGrammarAloneReadsNoEmptyText)
{
    EXPECT_FALSE(ReadFigure("", true));
    EXPECT_FALSE(ReadFigure("===", true));
    // The second argument allows a sign. Without it, "-5" fails the grammar itself.
    EXPECT_FALSE(ReadFigure("-5", false));
    EXPECT_EQ(ReadFigure("-1,00,000.50", true)->ToFixed(2), "-100000.50");
}

TEST(TypedFigure, ATextLongerThanItsBoxIsQuotedByItsBeginning)
{
    // The spaces at both ends are trimmed before quoting, and 13 characters is more than the 9 the
    // box takes.
    EXPECT_EQ(TooLongMessage("number of bills per pad", " 1,000,000,000 ", 9),
              "The number of bills per pad \"1,000,000,000\" is longer than the 9 characters the "
              "box takes.");
    // A long text is quoted by its first 40 characters followed by "...".
    EXPECT_EQ(TooLongMessage("list of cancelled bills", QString(300, '1'), 254),
              "The list of cancelled bills \"" + QString(40, '1') +
                  "...\" is longer than the 254 characters the box takes.");
}
