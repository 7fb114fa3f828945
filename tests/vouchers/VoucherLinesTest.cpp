// A voucher window's lines as data: entering, taking a line back and entering it in its place,
// removing with renumbering, and the totals in paisa, as one table of steps.
#include "vouchers/VoucherLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A minimal line for VoucherLines: a number and the two amounts that the totals add up.
struct TestLine {
    int SN = 0;
    Money Debit{};
    Money Credit{};
};

// Gives a line its number. After a Remove, the steps expect the remaining lines numbered 1, 2, …
// again.
void Renumber(TestLine& line, int number)
{
    line.SN = number;
}

TestLine Dr(int sn, const char* amount)
{
    // The amount texts used here all parse; "1,000.25" parses as well, as the totals of step two
    // show.
    return {sn, *Money::FromText(amount), {}};
}

TestLine Cr(int sn, const char* amount)
{
    return {sn, {}, *Money::FromText(amount)};
}

} // namespace

TEST(VoucherLines, EnterTakeBackRemoveAndTotal)
{
    // One set of lines is shared by all the steps, so each step starts from the state the previous
    // one left and their order matters.
    VoucherLines<TestLine> lines;
    struct Step {
        const char* what;
        std::function<void()> step;
        std::vector<int> numbers; // the lines' SN, in order
        const char* debit;
        const char* credit;
        // The row index of the taken-back line, 0-based, or -1 when no line is taken.
        int taken; // the row taken back, -1 when none
    } steps[] = {
        {"three lines: totals in paisa, 0.10 + 0.20 is 0.30",
         [&] {
             // The totals are counted in paisa, so 10 + 20 paisa is exactly 30 paisa and credit
             // 0.30 balances.
             lines.Enter(Dr(1, "0.10"));
             lines.Enter(Dr(2, "0.20"));
             lines.Enter(Cr(3, "0.30"));
         },
         {1, 2, 3},
         "0.30",
         "0.30",
         -1},
        {"the second taken back and entered changed: in its place",
         [&] {
             ASSERT_NE(lines.TakeBack(1), nullptr);
             EXPECT_EQ(lines.NextRow(), 1);
             // While row 1 is taken back, NextRow is 1 and Enter replaces that row instead of
             // appending. The debit total becomes 0.10 + 1000.25 = 1000.35.
             EXPECT_EQ(lines.Enter(Dr(2, "1,000.25")), 1);
         },
         {1, 2, 3},
         "1000.35",
         "0.30",
         -1},
        {"a row that is not there: nothing taken",
         [&] { EXPECT_EQ(lines.TakeBack(3), nullptr); },
         {1, 2, 3},
         "1000.35",
         "0.30",
         -1},
        {"the third taken, the first removed: the others renumbered, the taken one follows",
         [&] {
             lines.TakeBack(2);
             // Removing Dr 0.10 turns SN 2 and 3 into 1 and 2, and the taken Cr line moves from
             // row 2 to row 1; the debit total drops to 1000.25.
             lines.Remove(0);
         },
         {1, 2},
         "1000.25",
         "0.30",
         1},
        {"the taken line removed: nothing taken any more",
         [&] { lines.Remove(1); },
         {1},
         "1000.25",
         "0.00",
         -1},
        {"given back: the next line goes after the last",
         [&] {
             lines.TakeBack(0);
             // GiveBack drops the taken row without changing it, so the next Enter appends at row
             // 1.
             lines.GiveBack();
             EXPECT_EQ(lines.Enter(Cr(2, "1000.25")), 1);
         },
         {1, 2},
         "1000.25",
         "1000.25",
         -1},
        {"a removal out of range changes nothing",
         [&] { lines.Remove(5); },
         {1, 2},
         "1000.25",
         "1000.25",
         -1},
        {"reset: a loaded voucher's lines, none taken",
         [&] {
             lines.TakeBack(1);
             // Reset keeps the given numbers 7 and 9 as they are and clears the taken row.
             lines.Reset({Dr(7, "5"), Cr(9, "5")});
         },
         {7, 9},
         "5.00",
         "5.00",
         -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        std::vector<int> numbers;
        for (const TestLine& line : lines.All())
            numbers.push_back(line.SN);
        EXPECT_EQ(numbers, s.numbers);
        EXPECT_EQ(lines.Totals().Debit, *Money::FromText(s.debit));
        EXPECT_EQ(lines.Totals().Credit, *Money::FromText(s.credit));
        // Balanced must agree with comparing the two totals directly.
        EXPECT_EQ(lines.Totals().Balanced(), lines.Totals().Debit == lines.Totals().Credit);
        EXPECT_EQ(lines.TakenRow(), s.taken);
        EXPECT_EQ(lines.Taking(), s.taken >= 0);
    }
}
