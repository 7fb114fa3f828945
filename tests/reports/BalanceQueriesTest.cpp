// The balance queries of the final reports on both engines: the year rule over every group
// type, the profit-and-loss account, Empty apart from 0, the periods, and the closing stock.
#include "reports/BalanceQueries.h"

#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockValuation.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "vouchers/VoucherKinds.h"

#include <gtest/gtest.h>

#include <functional>

using namespace FinalBook;

namespace {

using Figure = std::function<std::optional<Money>(const QSqlDatabase&, const FinalPeriod&)>;
// An expected figure in rupees; none for "nothing found".
using Expected = std::optional<double>;
// Marks a query that found nothing, which is shown apart from 0.00.
constexpr Expected kEmpty = std::nullopt;

// Lifts a query that returns a plain Money into the Figure shape. The returned value converts to a
// filled optional, so such queries can never show "Empty".
template <typename F> Figure Found(F f)
{
    return [f](const QSqlDatabase& db, const FinalPeriod& p) -> std::optional<Money> {
        return f(db, p);
    };
}

std::string Shown(const std::optional<Money>& m)
{
    // "Empty" keeps "nothing found" apart from a found zero, which shows 0.00.
    return m ? m->ToText("0.00").toStdString() : "Empty";
}

std::string Shown(const Expected& rupees)
{
    // Expected rupees go through the same Money text, so both sides of each comparison are
    // formatted alike.
    return Shown(rupees ? Money::FromRupees(*rupees) : std::nullopt);
}

// A stock item (or, not `stock`, another account) with its purchase rate.
void Item(const QSqlDatabase& db, int code, double prate = 0, bool stock = true)
{
    // Every item is a 'BS' account under sub-ledger 51. The Stock column is 1 or 0, and Prate is
    // stored as given.
    RunSql(db,
           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Prate) VALUES (?, 51, ?, "
           "'BS', ?, ?)",
           {code, "Item " + QString::number(code), stock ? 1 : 0, prate});
}

} // namespace

// Worked out by hand from the vouchers of FinalBook.cpp. Cash (BS) holds Dr 1000 opening;
// Dr 300, 60, Cr 50, 70, 33 in 2080/81; Dr 500, 15, 33, 7, Cr 120, 40 early in 2081/82 and
// Dr 80, Cr 25, 12 late in it; Dr 1000 in the year after.
TEST(BalanceQueries, YearRuleOverTypesAndPeriods)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    // The expected figures are worked for the current year 2, so the test stops if the fixture
    // differs.
    ASSERT_EQ(session.CurrentFyear, 2);

    struct Case {
        const char* what;
        Figure figure;
        // One expectation per period, in the order of periods below.
        Expected whole, upToEnd, noYear;
    };
    // Builds one GetlBal query per ledger code. The code is captured by value, so each case keeps
    // its own.
    const auto ledger = [](int lcode) {
        return
            [lcode](const QSqlDatabase& db, const FinalPeriod& p) { return GetlBal(db, p, lcode); };
    };
    // Traced for cash: the opening 1000, plus the 2080/81 net of 360 - 153 = 207, gives 1207. The
    // early 2081/82 net of 555 - 160 = 395 gives 1602 up to the end date. The late net of 80 - 37
    // = 43 gives 1645 for the whole year. GetlBal shows the debit balance negative, while
    // GetlBalAst shows Dr - Cr positive.
    const Case cases[] = {
        {"BS: every year up to the current one, opening rows included", ledger(kCash), -1645, -1602,
         -1000},
        {"BS, Dr - Cr", [](auto& db, auto& p) { return GetlBalAst(db, p, kCash); }, 1645, 1602,
         1000},
        {"BS, the profit-and-loss account left out", ledger(kCapital), 750, 750, 1000},
        {"sub-ledger: the profit-and-loss account included",
         [](auto& db, auto& p) { return GetSubBal(db, p, SubOf(kCapital)); }, 1000, 1000, 1000},
        {"PL: the current year alone; no opening rows, so Empty without a year", ledger(kIncome),
         587, 507, kEmpty},
        {"PL sub-ledger", [](auto& db, auto& p) { return GetSubBal(db, p, SubOf(kIncome)); }, 587,
         507, kEmpty},
        {"PL, Dr - Cr over every year whatever the type",
         [](auto& db, auto& p) { return GetlBalAst(db, p, kIncome); }, -887, -807, kEmpty},
        {"PL with income of an earlier year only: Empty", ledger(kOldIncome), kEmpty, kEmpty,
         kEmpty},
        {"... but counted by GetlBalAst",
         [](auto& db, auto& p) { return GetlBalAst(db, p, kOldIncome); }, -60, -60, kEmpty},
        {"PL: up to the end date the rows of every year net to zero, the year's do not",
         ledger(kSwing), 21, 33, kEmpty},
        {"PL expense", ledger(kExpense), -110, -110, kEmpty},
        {"TR: cumulative; a later row past the end date", ledger(kStock), -90, -65, kEmpty},
        {"no type: cumulative", ledger(kUntyped), -40, -40, kEmpty},
        {"sub-ledger of type \"\"",
         [](auto& db, auto& p) { return GetSubBal(db, p, SubOf(kUntyped)); }, -40, -40, kEmpty},
        {"a code of no ledger", ledger(kMissing), kEmpty, kEmpty, kEmpty},
        {"profit of the year up to the end date", Found(GetProfitBS), 498, 430, 0},
        {"profit of the period from the From date",
         Found([](auto& db, auto& p) { return GetProfitPL(db, p, kPeriodFrom); }), 498, 7, 0},
        {"sales: every credit of the stock ledger in the year", Found(SalesAC), 15, 15, 0},
        {"purchases: every debit, from the year's start", Found(PurchaseAC), 35, 10, 0},
        {"stock journal", Found(STKJrn), 10, 10, 0},
        {"cost of goods sold", Found([](auto& db, auto& p) { return GetCGSExp(db, p).Balance(); }),
         110, 110, 0},
        {"... its debits", Found([](auto& db, auto& p) { return GetCGSExp(db, p).Dr; }), 120, 120,
         0},
        {"... its credits", Found([](auto& db, auto& p) { return GetCGSExp(db, p).Cr; }), 10, 10,
         0},
        {"balance-sheet accounts but the profit-and-loss account", Found(GetPL), -1025, -957, 0},
    };
    // Whole year, up to the end date, and no current year, matching whole, upToEnd and noYear in
    // each case.
    const FinalPeriod periods[] = {WholeYear(session), UpToPeriodEnd(session),
                                   NoCurrentYear(session)};
    const char* periodNames[] = {"whole year", "up to the end date", "no current year"};
    for (const Case& c : cases) {
        const Expected expected[] = {c.whole, c.upToEnd, c.noYear};
        // Each failure names its case and its period.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(c.figure(db, periods[i])), Shown(expected[i]))
                << c.what << ", " << periodNames[i];
    }
}

// The closing stock under both methods, and the stock carried into the year. Item 501 has two
// purchases of one date, the later line written first; 17.5 x 9.35 lies just below 163.625 as
// a double, and shows 163.63.
TEST(BalanceQueries, ClosingStock)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.FiscalYear(2080, false);
    book.FiscalYear(2081, true);
    Session& session = office.session();
    // The current year and its end date are set by hand. The later year's row of 501 must fall
    // outside the whole year.
    session.CurrentFyear = 2;
    session.CurrentFyearTo = BsDay(2082, 3, 32);
    Item(db, 501);
    Item(db, 502);
    Item(db, 503);
    // 506 carries a purchase rate of 7.5, which is used when its opening line has a rate of 0.
    Item(db, 506, 7.5);
    // Not a stock item, so its purchase of 50 adds nothing to any stock below.
    Item(db, 509, 0, false);
    book.StockLine(501, kOpeningBalanceType, BsDay(2080, 4, 1), 0, 10, 4);
    book.StockLine(501, kPurchaseType, BsDay(2080, 5, 1), 1, 5, 6);
    // Two purchases of 501 on one date. The latest-rate case up to the end date takes 9.35, the
    // first of the two written.
    book.StockLine(501, kPurchaseType, BsDay(2081, 5, 1), 2, 4, 9.35, 0, 100);
    book.StockLine(501, kPurchaseType, BsDay(2081, 5, 1), 2, 2, 9.99, 0, 50);
    book.StockLine(501, kSalesType, BsDay(2081, 5, 10), 2, 0, 0, 3.5);
    book.StockLine(501, kPurchaseType, BsDay(2081, 10, 1), 2, 1, 20);
    book.StockLine(502, kSalesType, BsDay(2081, 5, 1), 2, 0, 0, 2);  // no purchase row
    book.StockLine(503, kPurchaseType, BsDay(2080, 5, 1), 1, 1, 10); // sold beyond it
    book.StockLine(503, kSalesType, BsDay(2081, 5, 2), 2, 0, 0, 3);
    book.StockLine(506, kOpeningBalanceType, BsDay(2080, 4, 1), 0, 2, 0); // a rate of 0
    book.StockLine(509, kPurchaseType, BsDay(2081, 5, 1), 2, 50, 1);      // not a stock item
    book.StockLine(501, kPurchaseType, BsDay(2082, 5, 1), 3, 100, 1);     // a later year

    const FinalPeriod whole = WholeYear(session), upToEnd = UpToPeriodEnd(session),
                      noYear = NoCurrentYear(session);
    struct Case {
        const char* what;
        double value;
        double expected;
    };
    // Traced for 501: 10 + 5 + 4 + 2 - 3.5 = 17.5 up to the end date, and 18.5 with the late
    // purchase. For the whole year, 18.5 x 20 = 370, plus 0 for 502, minus 2 x 10 for 503, gives
    // 350. First in, first out sells the 3.5 from the opening 10, leaving 6.5 at 4. 503's
    // shortfall counts as 0 there.
    const Case cases[] = {
        {"latest rate: 18.5 x 20, 502 at 0, 503 -2 x 10", GetStockB(db, whole, "CMV"), 350},
        {"latest rate up to the end date, of one date the last line: 17.5 x 9.35 + 0 - 20",
         GetStockB(db, upToEnd, "CMV"), 143.63},
        {"latest rate, no current year: the opening rows", GetStockB(db, noYear, "CMV"), 40},
        {"first in, first out: 6.5 x 4 + 5 x 6 + 2 x 9.99 + 4 x 9.35 + 20; nothing held is 0",
         GetStockB(db, whole, "CV"), 133.38},
        {"first in, first out up to the end date", GetStockB(db, upToEnd, "CV"), 113.38},
        {"carried in at the prior rate: 15 x 6 + 1 x 10 + 2 x 7.5 (Prate for a rate of 0)",
         GetStockLast(db, whole, whole.EndDate, "CMV"), 115},
        {"carried in, first in, first out over the batches up to the date",
         GetStockLast(db, whole, whole.EndDate, "CV"), 3 * 4 + 30 + 19.98 + 37.4 + 20 + 10},
    };
    // Both sides pass through Money text, so a double such as 17.5 x 9.35, which lies just below
    // 163.625, is compared as its two-decimal figure.
    for (const Case& c : cases)
        EXPECT_EQ(Shown(Money::FromRupees(c.value)), Shown(Money::FromRupees(c.expected)))
            << c.what;

    // The reports read both stocks' quantities in one pass: the same figures as apart.
    for (const FinalPeriod& period : {whole, upToEnd, noYear})
        for (const QString method : {"CMV", "CV"}) {
            // One pass gives both the closing and the opening stock. Each must equal its separate
            // query for every period and method.
            const FinalStock stock = ReadFinalStock(db, period, method);
            EXPECT_EQ(stock.Closing, GetStockB(db, period, method)) << method.toStdString();
            EXPECT_EQ(stock.Opening, GetOpeningStockValue(db, period.Fyear, method))
                << method.toStdString();
        }
}
