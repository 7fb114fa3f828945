// The first-in-first-out walks over one item's batches, without a database.
#include "inventory/FifoWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 10 at 5, then 5 at rate 0, then 8 at 6: 23 in.
const std::vector<StockBatch> kBatches = {
    {1, "2081÷04÷01", 10, 5}, {1, "2081÷04÷02", 5, 0}, {1, "2081÷04÷03", 8, 6}};

} // namespace

// Held stock is valued from the newest batch backwards, and the zero-rate batch's quantity counts
// toward what is held while adding nothing. So 16 held takes 8 at 6 (48), all 5 at 0, then 3 at 5
// (15), giving 63. A quantity beyond the 23 brought in takes the excess at the oldest batch's
// rate: 30 gives 98 + 7 × 5 = 133.
TEST(FifoWalk, HeldValue)
{
    struct Case {
        double held;
        double value;
        const char* why;
    };
    const Case cases[] = {
        {23, 98, "everything held"},
        {8, 48, "the newest batch only"},
        {10, 48, "the zero-rate batch holds two of them and adds nothing"},
        {16, 63, "three from the first batch"},
        {30, 133, "beyond the inflow: the excess at the first batch's rate"},
        {0, 0, "nothing held"},
        {-3, 0, "a negative quantity"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FifoHeldValue(kBatches, c.held), c.value) << c.why;
    // With no batches, even a positive quantity is worth 0.
    EXPECT_EQ(FifoHeldValue({}, 5), 0);
}

TEST(FifoWalk, HeldValueTakesBatchesInTheGivenOrder)
{
    // Two batches of one date: the first in line is consumed first.
    const std::vector<StockBatch> sameDay = {{1, "2081÷04÷01", 4, 2}, {1, "2081÷04÷01", 4, 3}};
    // Five held take the second batch's 4 at 3, then 1 of the first at 2: 12 + 2 = 14.
    EXPECT_DOUBLE_EQ(FifoHeldValue(sameDay, 5), 1 * 2 + 4 * 3);
}

// Issues walk the batches oldest first and skip the zero-rate batch, both in the quantity already
// issued and in the one issued now. Twelve from nothing take 10 at 5 and 2 at 6, for 62. Eighteen
// issued already exhaust the 10 + 8 priced units, so one more costs 0.
TEST(FifoWalk, IssueCost)
{
    struct Case {
        double issuedSoFar;
        double quantity;
        double cost;
        const char* why;
    };
    const Case cases[] = {
        {0, 4, 20, "from the first batch"},
        {0, 12, 62, "the zero-rate batch is passed over"},
        {8, 5, 28, "the rest of the first batch, then the third"},
        {10, 3, 18, "the first batch is gone"},
        {0, 30, 98, "more than the batches hold: only what they hold"},
        {18, 1, 0, "nothing left"},
        {0, 0, 0, "nothing to issue"},
        {0, -2, 0, "a negative quantity"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FifoIssueCost(kBatches, c.issuedSoFar, c.quantity), c.cost) << c.why;
}

TEST(FifoWalk, FirstItemBatchesSplitsAnOrderedListByItem)
{
    const std::vector<StockBatch> all = {{7, "a", 1, 1}, {7, "b", 1, 1}, {9, "a", 1, 1}};
    std::span<const StockBatch> rest(all);
    const auto first = FirstItemBatches(rest);
    ASSERT_EQ(first.size(), 2u);
    rest = rest.subspan(first.size());
    ASSERT_EQ(FirstItemBatches(rest).size(), 1u);
    EXPECT_EQ(FirstItemBatches(rest).front().Code, 9);
    EXPECT_TRUE(FirstItemBatches({}).empty());
}

namespace {

// A bought entry of item 1 whose batch has no date text; the day after the return flag is what the
// cases use to place it against returns.
StockEntry In(qint64 day, double qty, double rate)
{
    return {{1, {}, qty, rate}, false, day};
}

StockEntry Returned(qint64 day, double qty, double rate)
{
    return {{1, {}, qty, rate}, true, day};
}

std::vector<double> Quantities(const std::vector<StockBatch>& batches)
{
    std::vector<double> q;
    for (const StockBatch& b : batches)
        q.push_back(b.Qty);
    return q;
}

} // namespace

TEST(FifoWalk, PurchaseReturnsLowerTheBatchesDatedUpToThem)
{
    struct Case {
        std::vector<StockEntry> entries;
        std::vector<double> left;
        const char* why;
    };
    // In the second case the return of 10 at 120 first takes the 4 bought at 120. It then goes
    // back to the 100 batch (all 4) and the 90 batch (2 of 4), and leaves the later 110 batch
    // whole: {2, 0, 0, 4}.
    const Case cases[] = {
        {{In(1, 10, 100), In(2, 10, 120), Returned(3, 5, 120)},
         {10, 5},
         "the latest batch at the return's rate"},
        {{In(1, 4, 90), In(2, 4, 100), In(3, 4, 120), In(4, 4, 110), Returned(5, 10, 120)},
         {2, 0, 0, 4},
         "then the batches before it, latest first; the later one is left"},
        {{In(1, 10, 100), In(2, 10, 120), Returned(3, 15, 100)},
         {0, 5},
         "when those run out, the later ones"},
        {{In(1, 4, 90), In(2, 4, 100), Returned(3, 5, 95)},
         {3, 0},
         "no rate matches: latest first"},
        {{In(1, 4, 100), Returned(2, 3, 120), In(2, 4, 120), In(3, 4, 120)},
         {4, 1, 4},
         "a batch of its date later in line counts, a later date does not"},
        {{In(1, 4, 120.004), In(2, 4, 100), Returned(3, 2, 120)},
         {2, 4},
         "rates equal to the paisa"},
        {{In(1, 5, 100), In(2, 5, 120), Returned(3, 3, 120), Returned(4, 4, 120)},
         {3, 0},
         "returns in order, each after the one before"},
        {{In(1, 2, 100), Returned(2, 5, 100)}, {0}, "more than the batches hold: none below 0"},
        {{In(1, -2, 100), In(2, 4, 100), Returned(3, 5, 100)},
         {-2, 0},
         "a negative batch gives nothing"},
        {{Returned(1, 3, 100), In(2, 4, 100)}, {4}, "a return before every batch takes nothing"},
        {{In(1, 4, 100), In(1, 3, 0), Returned(1, 0, 100)}, {4, 3}, "a return of nothing"},
    };
    // BatchesAfterReturns gives one batch per bought entry, in their order, and none for a return,
    // so each expected list lines up with the In entries.
    for (const Case& c : cases) {
        const std::vector<StockBatch> batches = BatchesAfterReturns(c.entries);
        EXPECT_EQ(Quantities(batches), c.left) << c.why;
    }
}

// The walks over the batches after the returns: what a return leaves is valued at cost.
TEST(FifoWalk, ReturnsLeaveTheStockAtCost)
{
    // 10 at 100 and 10 at 120 bought, 5 sent back at 120: the 15 held cost 1,600, an issue of
    // 12 costs 1,240 (a sale and its return cancel out in what has been issued).
    const std::vector<StockBatch> batches = BatchesAfterReturns(
        std::vector<StockEntry>{In(1, 10, 100), In(2, 10, 120), Returned(3, 5, 120)});
    // After the return the batches are 10 at 100 and 5 at 120. So the 15 held cost 1,000 + 600,
    // and an issue of 12 costs 10 × 100 + 2 × 120.
    EXPECT_DOUBLE_EQ(FifoHeldValue(batches, 15), 1600);
    EXPECT_DOUBLE_EQ(FifoIssueCost(batches, 0, 12), 1240);
    EXPECT_DOUBLE_EQ(FifoIssueCost(batches, 5 - 5, 12), 1240);
    // More came back than went out: the excess is held at the first batch's rate.
    EXPECT_DOUBLE_EQ(FifoHeldValue(batches, 17), 1600 + 2 * 100);
    // An issued-so-far of -2 means two more came back than went out. Those two go first at the
    // first batch's rate, then 10 from that batch, so all 12 cost 100 each.
    EXPECT_DOUBLE_EQ(FifoIssueCost(batches, -2, 12), 12 * 100);
}
