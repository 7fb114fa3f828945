// The price of a stock-journal issue on both engines: first-in-first-out over the item's
// purchases, refused beyond the stock on hand, and the old quantity of a line taken back in
// Edit mode counted as not yet issued.
#include "inventory/StockIssuePricing.h"

#include "db/Sql.h"
#include "inventory/RiceBook.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kDay2 = kRiceDay2;
const QString kDay3 = kRiceDay3;

} // namespace

TEST(StockIssuePricing, IssuesArePricedFirstInFirstOutWithinTheStockOnHand)
{
    OfficeFixture office;
    RiceBook(office);
    const QSqlDatabase db = office.Db();
    struct Case {
        QString Date;
        double Qty;
        bool Sufficient;
        double Rate;
    };
    const Case cases[] = {
        {kDay3, 8, true, 10.75},  // 5 at 10 and 3 at 12
        {kDay3, 10, true, 11},    // every bag
        {kDay3, 3, true, 10},     // the first batch only
        {kDay3, 10.5, false, 0},  // beyond the 10 bags
        {kBookDate, 8, false, 0}, // 5 on the first day
        {kDay3, 0.001, true, 10}, // a small issue keeps its rate, three decimals
    };
    for (const Case& c : cases) {
        const StockIssuePrice price = PriceStockJournalIssue(db, c.Date, 1101, c.Qty, 0);
        EXPECT_EQ(price.Sufficient, c.Sufficient) << c.Qty;
        EXPECT_EQ(price.Rate, c.Rate) << c.Qty;
    }
    // 2 at 10 and 1 at 12 cost 32 for 3: 10.667 in the rate box, 10.67 as the average.
    RunSql(db, "UPDATE Master SET PQty = 2, Debit = 20 WHERE Voucher_No = 2");
    const StockIssuePrice three = PriceStockJournalIssue(db, kDay3, 1101, 3, 0);
    EXPECT_EQ(three.Rate, 10.667);
    EXPECT_EQ(three.AverageRate, 10.67);
}

TEST(StockIssuePricing, AverageStockRateIsTheHeldValuePerUnit)
{
    OfficeFixture office;
    RiceBook(office);
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(AverageStockRate(db, kDay3, 1101, 10), 11);
    EXPECT_EQ(AverageStockRate(db, kDay3, 1101, 5), 12); // the latest five
    EXPECT_EQ(AverageStockRate(db, kDay3, 1101, 0), 0);  // nothing held, no division by 0
}

TEST(StockIssuePricing, ALineTakenBackInEditModeKeepsItsCost)
{
    OfficeFixture office;
    RiceBook(office);
    const QSqlDatabase db = office.Db();
    // A stored issue of 8 bags at their cost.
    BookBuilder(office).Voucher({.VoucherNo = 5,
                                 .Vno = "0001",
                                 .Class = "S",
                                 .Type = "Stock Journal",
                                 .Status = "SP",
                                 .Date = kDay3},
                                {{1001, 86, 0}, {1101, 0, 86}});
    RunSql(db, "UPDATE Master SET SQty = 8, Rate = 10.75 WHERE Voucher_No = 5 AND Code = 1101");

    // A new line finds the 2 bags left, at 12.
    EXPECT_FALSE(PriceStockJournalIssue(db, kDay3, 1101, 8, 0).Sufficient);
    EXPECT_EQ(PriceStockJournalIssue(db, kDay3, 1101, 2, 0).Rate, 12);
    // The line taken back: its 8 bags are there again, at the same cost; a larger issue is
    // still refused, a smaller one takes the first batches.
    const StockIssuePrice again = PriceStockJournalIssue(db, kDay3, 1101, 8, 8);
    EXPECT_TRUE(again.Sufficient);
    EXPECT_EQ(again.Rate, 10.75);
    EXPECT_FALSE(PriceStockJournalIssue(db, kDay3, 1101, 11, 8).Sufficient);
    EXPECT_EQ(PriceStockJournalIssue(db, kDay3, 1101, 5, 8).Rate, 10);
}
