// An item's default unit rate and rate hint from its columns, without a database.
#include "inventory/ItemRates.h"

#include <gtest/gtest.h>

namespace {

ItemRateColumns Item(QVariant prate, QVariant srate, QVariant bigNo, QVariant smallNo,
                     QVariant bigUnit = "Box")
{
    return {bigUnit, "Pcs", prate, srate, bigNo, smallNo};
}

} // namespace

TEST(ItemRates, DefaultUnitRate)
{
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
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DefaultUnitRate(c.item, c.side, c.unit), c.rate) << c.why;
}

TEST(ItemRates, RateHint)
{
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
    for (const Case& c : cases)
        EXPECT_EQ(RateHint(c.item, c.side), QString(c.hint)) << c.hint;
}
