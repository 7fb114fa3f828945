// The first-in-first-out walks over one item's batches, without a database.
#include "inventory/FifoWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 10 at 5, then 5 at rate 0, then 8 at 6: 23 in.
const std::vector<StockBatch> kBatches = {
    {1, "2081÷04÷01", 10, 5}, {1, "2081÷04÷02", 5, 0}, {1, "2081÷04÷03", 8, 6}};

} // namespace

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
    EXPECT_EQ(FifoHeldValue({}, 5), 0);
}

TEST(FifoWalk, HeldValueTakesBatchesInTheGivenOrder)
{
    // Two batches of one date: the first in line is consumed first.
    const std::vector<StockBatch> sameDay = {{1, "2081÷04÷01", 4, 2}, {1, "2081÷04÷01", 4, 3}};
    EXPECT_DOUBLE_EQ(FifoHeldValue(sameDay, 5), 1 * 2 + 4 * 3);
}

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
