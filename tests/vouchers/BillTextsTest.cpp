// The bill texts of a journal line: ranges read from the two texts, packed back, and counted.
#include "vouchers/BillTexts.h"

#include <gtest/gtest.h>

namespace {
const QString kTwoRanges = QString::fromUtf8("101M150\u00F7201M210");
const QString kTwoCancels = QString::fromUtf8("105,107\u00F70");
} // namespace

TEST(BillTexts, RangesRoundTripThroughTheTwoTexts)
{
    const auto ranges = SplitBillRanges(kTwoRanges, kTwoCancels);
    ASSERT_TRUE(ranges);
    const std::vector<BillRange> expected = {{101, 150, "105,107"}, {201, 210, "0"}};
    EXPECT_EQ(*ranges, expected);
    EXPECT_EQ(PackBillRanges(*ranges), (BillTexts{kTwoRanges, kTwoCancels}));
    EXPECT_EQ(UsedBillCount(*ranges), 48 + 10);
}

TEST(BillTexts, TextsWithoutRanges)
{
    EXPECT_EQ(SplitBillRanges("0", "0")->size(), 0u);
    EXPECT_EQ(SplitBillRanges("", "")->size(), 0u);
    EXPECT_EQ(PackBillRanges({}), (BillTexts{"0", "0"}));
    // A cancelled text shorter than the ranges gives "0" for the rest.
    EXPECT_EQ(SplitBillRanges(kTwoRanges, "105")->at(1).Cancelled, "0");
    // Numbers that are not whole numbers make the texts unusable.
    EXPECT_FALSE(SplitBillRanges("10xM20", "0"));
    EXPECT_FALSE(SplitBillRanges("10M", "0"));
    EXPECT_EQ(UsedBillCount({{1, 501, "0"}}), 501);
}
