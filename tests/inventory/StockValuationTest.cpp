// Stock valuation on small books, on both engines: the batch windows, the issue cost, lines of
// one date, the opening stock under both methods and the last purchase rates, each item's
// and those of listed items at once.
#include "inventory/StockValuation.h"
#include "inventory/ItemRates.h"
#include "inventory/StockFigures.h"

#include "db/Sql.h"
#include "support/BookBuilder.h"

#include <gtest/gtest.h>

namespace {

QString Day(const char* monthDay, int year = 2081)
{
    return QString::number(year) + QString::fromUtf8("\u00F7") + QString::fromUtf8(monthDay);
}

// An account; a stock item when `stock`, with the columns the rates read.
void Item(const QSqlDatabase& db, int code, bool stock = true, QVariant prate = 0.0)
{
    RunSql(db,
           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Prate, Srate, BigUnit, "
           "SmallUnit, BigUnitNo, SmallUnitNo) VALUES (?, 1, ?, 'BS', ?, ?, 12.5, 'Box', 'Pcs', "
           "1, 3)",
           {code, "Item " + QString::number(code), stock ? 1 : 0, prate});
}

} // namespace

TEST(StockValuation, HeldValuesInTheirWindows)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    Item(db, 21);
    Item(db, 22);
    book.StockLine(21, "Opening Balance", Day("04÷01", 2080), 0, 10, 4);
    book.StockLine(21, "Purchase", Day("05÷01", 2080), 1, 5, 6);
    book.StockLine(21, "Sales Return", Day("04÷05"), 2, 3, 7); // no batch
    book.StockLine(21, "Sales", Day("04÷06"), 2, 0, 100, 6);   // no batch
    book.StockLine(21, "Purchase", Day("04÷10"), 2, 4, 9);
    book.StockLine(22, "Purchase", Day("04÷01", 2080), 1, 50, 1000); // another item

    struct Case {
        double value;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {GetFIFOClosingValue(db, Day("04÷05"), 21, 18), 13 * 4 + 5 * 6,
         "closing: up to the date, all years; the three taken back before any sale are beyond "
         "the inflow, at the oldest rate"},
        {GetFIFOClosingValue(db, Day("04÷10"), 21, 5), 1 * 6 + 4 * 9, "closing: the newest five"},
        {GetFIFOClosingValue(db, Day("04÷10"), 21, 24), 15 * 4 + 5 * 6 + 4 * 9,
         "closing beyond the inflow: the excess at the oldest rate"},
        {GetFIFOClosingValue(db, Day("04÷10"), 21, 0), 0, "nothing held"},
        {GetFIFOClosingValue(db, Day("04÷10"), 21, -2), 0, "a negative quantity"},
        {GetFIFOClosingValue(db, Day("04÷01", 2079), 21, 3), 3 * 4,
         "the opening rows count before every date"},
        {GetFIFOClosingValue(db, Day("04÷01", 2079), 22, 3), 0, "no batch yet"},
        {GetFIFOOpeningValue(db, Day("04÷05"), 21, 15, true, 2), 70, "opening: before the date"},
        {GetFIFOOpeningValue(db, "", 21, 12, false, 2), 7 * 4 + 5 * 6,
         "opening: the earlier years, the opening rows among them"},
        {GetFIFOOpeningValue(db, "", 21, 12, false, 1), 10 * 4 + 2 * 4,
         "opening of year 1: the opening rows only"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.value, c.expected) << c.why;
}

TEST(StockValuation, LinesOfOneDateInLineOrder)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    Item(db, 21, true, 1.0);
    // Written out of line order: line 40 (rate 2) comes before line 50 (rate 3).
    book.StockLine(21, "Purchase", Day("04÷01"), 1, 4, 3, 0, 50);
    book.StockLine(21, "Purchase", Day("04÷01"), 1, 4, 2, 0, 40);
    EXPECT_DOUBLE_EQ(GetFIFOClosingValue(db, Day("04÷01"), 21, 5), 1 * 2 + 4 * 3);
    EXPECT_DOUBLE_EQ(GetFIFOIssueCost(db, Day("04÷01"), 21, 5), 4 * 2 + 1 * 3);
    EXPECT_EQ(GetPriorPurchaseRate(db, 21, 2), 3);
    EXPECT_EQ(ReadLatestPurchaseRates(db, {21}, {1, {}}, RateCut::UpToPeriodEnd).value(21), 3);

    const auto batches = ReadInflowBatches(db, BatchWindow::UpTo(Day("04÷01")), 21);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Rate, 2);
    const auto items = ReadItemBatches(db, {21}, BatchWindow::UpTo(Day("04÷01")));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Rate, 2);
}

TEST(StockValuation, IssueCostAfterWhatWasIssued)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    Item(db, 21);
    book.StockLine(21, "Purchase", Day("04÷01"), 1, 10, 5);
    book.StockLine(21, "Purchase", Day("04÷02"), 1, 5, 0); // rate 0: passed over
    book.StockLine(21, "Stock Journal", Day("04÷02"), 1, 0, 5, 8);
    book.StockLine(21, "Purchase", Day("04÷03"), 1, 8, 6);
    book.StockLine(21, "Sales", Day("04÷04"), 1, 0, 9, 4); // after the issue date

    struct Case {
        QString date;
        double quantity;
        double cost;
        const char* why;
    };
    const Case cases[] = {
        {Day("04÷01"), 4, 20, "from the first batch"},
        {Day("04÷01"), 12, 50, "more than the batches hold up to the date"},
        {Day("04÷03"), 5, 2 * 5 + 3 * 6, "after the eight issued"},
        {Day("04÷03"), 0, 0, "nothing to issue"},
        {Day("04÷03"), -1, 0, "a negative quantity"},
        {Day("03÷32"), 3, 0, "no rows up to the date"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetFIFOIssueCost(db, c.date, 21, c.quantity), c.cost) << c.why;
    EXPECT_DOUBLE_EQ(IssuedUpTo(db, 21, Day("04÷04")), 12);
}

TEST(StockValuation, OpeningStockUnderBothMethods)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    // 21: 15 in before year 3, 3 out: 12 carried in.
    Item(db, 21, true, 5.0);
    book.StockLine(21, "Opening Balance", Day("04÷01", 2079), 0, 10, 4);
    book.StockLine(21, "Purchase", Day("04÷01", 2080), 1, 5, 6);
    book.StockLine(21, "Sales", Day("05÷01", 2080), 2, 0, 9, 3);
    book.StockLine(21, "Purchase", Day("04÷01"), 3, 100, 50); // this year: not counted
    // 22: no purchase or opening row before the year (a sales return is no batch): 0 either
    // way, whatever its Acc.Prate.
    Item(db, 22, true, 1.005);
    book.StockLine(22, "Sales Return", Day("04÷01", 2080), 1, 1, 2.5);
    // 25: its last purchase before the year has rate 0: 0 either way, whatever its Acc.Prate.
    Item(db, 25, true, 7.0);
    book.StockLine(25, "Purchase", Day("04÷01", 2080), 1, 2, 0);
    // Not counted: an account that is no stock item, an item of this year only.
    Item(db, 23, false, 3.0);
    book.StockLine(23, "Purchase", Day("04÷01", 2080), 1, 9, 3);
    Item(db, 24, true, 3.0);
    book.StockLine(24, "Purchase", Day("04÷01"), 3, 9, 3);

    // Valued as the closing stock is: "CMV" at the latest rate before the year, any other
    // method first in, first out over the earlier years' batches.
    EXPECT_DOUBLE_EQ(CalcOpeningStock(db, 3, "CMV"), 12 * 6 + 0 + 0);
    EXPECT_DOUBLE_EQ(CalcOpeningStock(db, 3, "CV"), (7 * 4 + 5 * 6) + 0 + 0);
    EXPECT_DOUBLE_EQ(GetOpeningStockValue(db, 3, "CV"), CalcOpeningStock(db, 3, "CV"));
    EXPECT_EQ(CalcOpeningStock(db, 0, "CV"), 0);
}

TEST(StockValuation, LastPurchaseRates)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    Item(db, 21, true, 5.0);
    book.StockLine(21, "Opening Balance", Day("04÷01", 2079), 0, 10, 4);
    book.StockLine(21, "Purchase", Day("04÷01", 2080), 1, 5, 6);
    book.StockLine(21, "Sales Return", Day("05÷01", 2080), 1, 5, 8); // not a purchase
    book.StockLine(21, "Purchase", Day("06÷01", 2080), 1, 0, 0);     // cancelled: no quantity
    book.StockLine(21, "Purchase", Day("04÷01"), 2, 1, 0);           // free goods: rate 0
    book.StockLine(21, "Purchase", Day("04÷01", 2082), 3, 1, 99);    // a later year
    Item(db, 22, true, QVariant());                                  // Null Prate
    Item(db, 25, true, 7.0);

    // The latest rate before the year and up to its end, a zero rate as it stands; an item's
    // stored rate (Acc.Prate) stands for nothing.
    struct Case {
        int code;
        int fyear;
        double prior;
        double last;
    };
    const Case cases[] = {
        {21, 2, 6, 0},   // year 2: the free goods, year 3 not reached; the cancelled purchase
                         // of year 1 sets no rate
        {21, 3, 0, 99},  // the free goods of year 2 give the prior rate as it stands
        {21, 1, 4, 6},   // the opening row is the only one before year 1
        {21, 4, 99, 99}, // the latest of all
        {22, 2, 0, 0},   // no rows, Null Prate
        {25, 2, 0, 0},   // no rows: not its Acc.Prate
        {99, 2, 0, 0},   // no item
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPriorPurchaseRate(db, c.code, c.fyear), c.prior) << c.code << "/" << c.fyear;
        EXPECT_EQ(ReadLatestPurchaseRates(db, {c.code}, {c.fyear, {}}, RateCut::UpToPeriodEnd)
                      .value(c.code),
                  c.last)
            << c.code << "/" << c.fyear;
    }
}

TEST(ItemRates, ReadFromTheItem)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Item(db, 21, true, 10.0);
    EXPECT_DOUBLE_EQ(GetDefaultUnitRate(db, 21, "D", "pcs"), 3.333);
    EXPECT_DOUBLE_EQ(GetDefaultUnitRate(db, 21, "c", "BOX"), 12.5);
    EXPECT_EQ(GetRateHint(db, 21, "C"), "< 10.00 >");
    EXPECT_EQ(GetRateHint(db, 21, "D"), "< 12.50 >");
    for (int code : {0, 99}) {
        EXPECT_EQ(GetDefaultUnitRate(db, code, "D", "Box"), 0);
        EXPECT_EQ(GetRateHint(db, code, "D"), "");
    }
}

TEST(StockValuation, LatestPurchaseRatesOfTheListedItems)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    const auto set = [&](int indexRec, const char* column, const QVariant& value) {
        RunSql(db, QString("UPDATE Master SET %1 = ? WHERE Index_Rec = ?").arg(column),
               {value, indexRec});
    };
    for (const int code : {21, 22, 23, 24, 25})
        Item(db, code);
    // 21: a line without a date, written last, counts as the earliest.
    book.StockLine(21, "Purchase", Day("05÷01", 2080), 2, 1, 6);
    set(book.StockLine(21, "Purchase", Day("06÷01", 2080), 2, 1, 7), "Date", QVariant());
    // 22: lines without a date only, one Null and one empty: the later line; its Null rate is 0.
    set(book.StockLine(22, "Opening Balance", Day("04÷01", 2079), 1, 1, 3), "Date", QVariant());
    const int emptyDate = book.StockLine(22, "Purchase", Day("04÷01", 2079), 1, 1, 4);
    set(emptyDate, "Date", "");
    set(emptyDate, "Rate", QVariant());
    // 23: two lines of one date, the later line written first; a later line of this year.
    book.StockLine(23, "Purchase", Day("05÷01", 2080), 2, 1, 9, 0, 900);
    book.StockLine(23, "Purchase", Day("05÷01", 2080), 2, 1, 8, 0, 800);
    book.StockLine(23, "Purchase", Day("05÷01"), 3, 1, 10);
    // 24: no such line; 25: left out of the list.
    book.StockLine(24, "Sales", Day("05÷01", 2080), 2, 0, 9, 1);
    book.StockLine(25, "Purchase", Day("05÷01", 2080), 2, 1, 5);

    const std::vector<int> codes{21, 22, 23, 24};
    using Rates = QHash<int, double>;
    EXPECT_EQ(ReadLatestPurchaseRates(db, codes, {3, {}}, RateCut::BeforePeriod),
              (Rates{{21, 6}, {22, 0}, {23, 9}}));
    EXPECT_EQ(ReadLatestPurchaseRates(db, codes, {3, {}}, RateCut::UpToPeriodEnd),
              (Rates{{21, 6}, {22, 0}, {23, 10}}));
    // Up to a date: a Null date is out, an empty one in.
    EXPECT_EQ(ReadLatestPurchaseRatesUpTo(db, codes, Day("05÷01", 2080), 3),
              (Rates{{21, 6}, {22, 0}, {23, 9}}));
    EXPECT_EQ(ReadLatestPurchaseRatesBefore(db, codes, Day("05÷01", 2080), 3), (Rates{{22, 0}}));
    EXPECT_EQ(ReadLatestPurchaseRates(db, {}, {3, {}}, RateCut::BeforePeriod), Rates());
}
