// An item's default unit rate, the rate a line leaves behind and the rate hint, from its
// columns, without a database.
#include "inventory/ItemRates.h"

#include <gtest/gtest.h>

namespace {

// Builds an item's columns with "Pcs" as its small unit; bigUnit defaults to "Box", and a case
// passes QVariant() to give the item no big unit.
ItemRateColumns Item(QVariant prate, QVariant srate, QVariant bigNo, QVariant smallNo,
                     QVariant bigUnit = "Box")
{
    return {bigUnit, "Pcs", prate, srate, bigNo, smallNo};
}

} // namespace

TEST(ItemRates, DefaultUnitRate)
{
    // Each case reads one rate: on side D (any case) a big-unit line takes the purchase rate as
    // stored, while a small-unit line divides, e.g. 10 x 1 / 3 = 3.333, and side C gives 12 x 1 /
    // 3 = 4.
    struct Case {
        ItemRateColumns item;
        const char* side;
        const char* unit;
        double rate;
        const char* why;
    };
    const Case cases[] = {
        {Item(10, 12, 1, 3), "D", "Box", 10, "the purchase rate of the big unit"},
        {Item(10.12345, 12, 1, 3), "d", "bOX", 10.12345, "big unit in another case: unrounded"},
        {Item(10, 12, 1, 3), "D", "Pcs", 3.333, "per small unit, three decimals"},
        {Item(10, 12, 1, 3), "C", "Pcs", 4, "the sales rate on an issuing line"},
        {Item(10, 12, 1, 3), "x", "Pcs", 4, "any side but D takes the sales rate"},
        {Item(10.12345, 12, 1, 0), "D", "Pcs", 10.123, "no conversion: the rate rounded"},
        {Item(1.0005, 0, 1, 0), "D", "Pcs", 1.001, "a decimal half rounds away from zero"},
        {Item(-1.0005, 0, 1, 0), "D", "Pcs", -1.001, "and so does a negative one"},
        {Item(QVariant(), QVariant(), QVariant(), QVariant()), "D", "Box", 0, "Nulls count 0"},
        {Item(5, 6, 2, 4, QVariant()), "D", "", 2.5, "no big unit: never the big-unit rate"},
    };
    // The case's reason is streamed so a failing row names which rule broke.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DefaultUnitRate(c.item, c.side, c.unit), c.rate) << c.why;
}

TEST(ItemRates, BigUnitRate)
{
    // A small-unit line is scaled up by smallNo over bigNo: 0.83 x 5 / 2 = 2.075, which rounds to
    // 2.08; a zero big-unit number leaves the rate as the line holds it.
    struct Case {
        ItemRateColumns item;
        const char* unit;
        double lineRate;
        double bigUnitRate;
        const char* why;
    };
    const Case cases[] = {
        {Item(0, 0, 1, 12), "Box", 30, 30, "a line in the big unit"},
        {Item(0, 0, 1, 12), "bOX", 30.125, 30.125, "in another case, unrounded"},
        {Item(0, 0, 1, 12), "Pcs", 2.5, 30, "a line in the small unit: 12 to a box"},
        {Item(0, 0, 2, 5), "Pcs", 0.83, 2.08, "5 make 2 boxes; the decimal half rounds away"},
        {Item(0, 0, 1, 3), "Pcs", -2.5, -7.5, "the sign stays"},
        {Item(0, 0, 0, 0), "Pcs", 2.5, 2.5, "no conversion pair: one to one"},
        {Item(0, 0, 0, 12), "Pcs", 2.5, 2.5, "no big-unit number: as the line holds it"},
        {Item(0, 0, 1, 12, QVariant()), "Pcs", 2.5, 30, "no big unit: as DefaultUnitRate reads"},
        {{"Box", "===", 0, 0, 0, 0}, "Box", 30, 30, "an item without a small unit"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BigUnitRate(c.item, c.unit, c.lineRate), c.bigUnitRate) << c.why;
}

TEST(ItemRates, RateHint)
{
    // On an issuing line (C, any case) the hint shows the purchase rate, otherwise the sales rate,
    // to two decimals between angle brackets; 8.475 shows as 8.48, and an item with no big unit
    // gets an empty hint.
    struct Case {
        ItemRateColumns item;
        const char* side;
        const char* hint;
    };
    const Case cases[] = {
        {Item(10, 12.5, 1, 3), "C", "< 10.00 >"}, // the purchase rate on an issuing line
        {Item(10, 12.5, 1, 3), "c", "< 10.00 >"},
        {Item(10, 12.5, 1, 3), "D", "< 12.50 >"},
        {Item(8.475, 0, 1, 3), "C", "< 8.48 >"}, // the decimal half, not the binary value
        {Item(QVariant(), QVariant(), 1, 3), "C", "< 0.00 >"},
        {Item(10, 12, 1, 3, QVariant()), "C", ""}, // no big unit
    };
    // The expected hint labels the failure, since these cases carry no reason of their own.
    for (const Case& c : cases)
        EXPECT_EQ(RateHint(c.item, c.side), QString(c.hint)) << c.hint;
}
