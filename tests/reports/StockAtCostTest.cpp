// Stock valued at what it cost, on both engines, in every view that values it: returns leave
// the stock at cost (the item statement, the stock position, the store report, the
// stock-journal issue price, the final reports' closing stock and the year's result), and a
// year opens its stock at the value the year before closed it, under both methods.
#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/ItemStatement.h"
#include "inventory/StockIssuePricing.h"
#include "inventory/StockPosition.h"
#include "inventory/StockValuation.h"
#include "reports/BalanceQueries.h"
#include "reports/BalanceSheet.h"
#include "reports/FinalBook.h"
#include "reports/IncomeStatement.h"
#include "reports/StoreReport.h"
#include "support/BookBuilder.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

const QString kProfitToAdjust = QStringLiteral("o; jif{sf] gfkmf÷gf]S;fg -;dfof]hg ug{ af+sL_");
const QString kAccumulatedProfit = QStringLiteral(";+lrtL gfkmf");
const QString kEarlierYears = QStringLiteral("ut jif{sf] gfkmf÷gf]S;fg");

// The chart: cash 110, capital 210 (with the profit-and-loss account 211), income 310, an
// asset the stock journal moves goods to and from ("store in use", 610), and the stock items
// 511 to 514 under the stock ledger.
constexpr int kCash = 110, kCapital = 210, kIncome = 310, kStoreInUse = 610;
constexpr int kReturnedToSupplier = 511, kTakenBack = 512, kIssued = 513, kNoRate = 514;
constexpr int kItems[] = {kReturnedToSupplier, kTakenBack, kIssued, kNoRate};

const QString kYearEnd = BsDay(2081, 3, 32);
const QString kNextYearEnd = BsDay(2082, 3, 32);
const QString kIssueDate = BsDay(2080, 8, 1);

// Year 1 (2080/81), by hand, at cost:
// - 511: 10 bought at 100 and 10 at 120, 5 sent back at 120: 15 held, 1,600 (they cost
//   1,000 + 600); at the latest rate 1,800.
// - 512: 10 bought at 100, 5 sold at 150 and all 5 taken back at 150: 10 held, 1,000 either
//   way.
// - 513: as 511, then 12 issued by a stock journal to the store in use: their cost 10 x 100 +
//   2 x 120 = 1,240 (103.333 each); 3 held at 120, 360 either way.
// - 514: 4 received by a stock journal at 25, never bought: no purchase rate, 0 either way (its
//   Acc.Prate of 30 stands for nothing).
// Cash 5,000 at the opening, income 500. The trading part gains nothing at cost: the year's
// result is 500 - 100 (the 514 received at 100 and valued at 0) = 400; at the latest rate
// 511's 200 more, 600.
void WriteYearOne(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(10, 1, CashLedgerName);
    book.SubLedger(11, 10, CashSubLedgerName);
    book.Account(kCash, 11, CashSubLedgerName);
    book.Ledger(20, 2, CapitalAccountLedgerName);
    book.SubLedger(21, 20, CapitalAccountLedgerName + " sub");
    book.Account(kCapital, 21, CapitalAccountLedgerName + " account");
    book.Account(211, 21, ProfitLossName);
    book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(31, 30, OtherIncomeLedgerName + " sub", "PL");
    book.Account(kIncome, 31, OtherIncomeLedgerName + " account", "PL");
    book.Ledger(60, 1, DebtorsLedgerName);
    book.SubLedger(61, 60, "Store in use");
    book.Account(kStoreInUse, 61, "Store in use");
    book.Ledger(50, 1, StockLedgerName, "TR");
    book.SubLedger(51, 50, StockLedgerName + " sub", "TR", true);
    for (const int item : kItems)
        book.Account(item, 51, "Item " + QString::number(item));
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1, Prate = 30 WHERE SubCode = 51");

    book.OpeningVoucher({{kCash, 5000, 0}, {kCapital, 0, 5000}}, BsDay(2080, 4, 1));
    int number = 1;
    // An item's line against `counter` (cash unless given): in at the rate (debited) or out
    // (credited).
    const auto move = [&](int item, const QString& type, const QString& date, double in, double out,
                          double rate, int counter = kCash, int fyear = 1) {
        const double amount = Money::FromRupeesChecked((in + out) * rate).ToRupees();
        book.StockVoucher({.VoucherNo = ++number,
                           .Class = type == kStockJournalType ? "S" : "C",
                           .Type = type,
                           .Status = "SP",
                           .Date = date,
                           .Code = item,
                           .Debit = in > 0 ? amount : 0,
                           .Credit = in > 0 ? 0 : amount,
                           .QtyIn = in,
                           .QtyOut = out,
                           .Rate = rate,
                           .Fyear = fyear},
                          counter);
    };
    for (const int item : {kReturnedToSupplier, kIssued}) {
        move(item, kPurchaseType, BsDay(2080, 5, 1), 10, 0, 100);
        move(item, kPurchaseType, BsDay(2080, 5, 10), 10, 0, 120);
        move(item, kPurchaseReturnType, BsDay(2080, 6, 1), 0, 5, 120);
    }
    move(kTakenBack, kPurchaseType, BsDay(2080, 5, 1), 10, 0, 100);
    move(kTakenBack, kSalesType, BsDay(2080, 6, 1), 0, 5, 150);
    move(kTakenBack, kSalesReturnType, BsDay(2080, 7, 1), 5, 0, 150);
    move(kIssued, kStockJournalType, kIssueDate, 0, 12, 103.333, kStoreInUse);
    move(kNoRate, kStockJournalType, BsDay(2080, 5, 1), 4, 0, 25, kStoreInUse);
    book.Voucher({.VoucherNo = ++number, .Date = BsDay(2080, 9, 1), .Fyear = 1},
                 {{kCash, 500, 0}, {kIncome, 0, 500}});
}

// Year 2 (2081/82): 5 of 511 sold at 130 and income of 70.
void WriteYearTwo(OfficeFixture& office)
{
    BookBuilder book(office);
    book.StockVoucher({.VoucherNo = 2,
                       .Class = "C",
                       .Type = kSalesType,
                       .Status = "SP",
                       .Date = BsDay(2081, 5, 1),
                       .Code = kReturnedToSupplier,
                       .Credit = 650,
                       .QtyOut = 5,
                       .Rate = 130,
                       .Fyear = 2},
                      kCash);
    book.Voucher({.VoucherNo = 3, .Date = BsDay(2081, 6, 1), .Fyear = 2},
                 {{kCash, 70, 0}, {kIncome, 0, 70}});
}

// The year's session, as the fiscal-year window leaves it.
void MakeCurrent(Session& session, int fyear)
{
    session.CurrentFyear = fyear;
    session.CurrentFyearFrom = BsDay(2079 + fyear, 4, 1);
    session.CurrentFyearTo = BsDay(2080 + fyear, 3, 32);
}

QString Cell(const Report& report, int code, int cell)
{
    for (const ReportRow& row : RowsOf(report))
        if (row.Cells.value(0) == QString::number(code))
            return row.Cells.value(cell);
    return "(none)";
}

// The closing value of each item in the store report's account-level lines (column B).
QString StoreClosing(const Report& report, int code)
{
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < report.RowCount(); ++r)
        if (rows.Kind(r) == ReportRowKind::Account && rows.Code(r) == code)
            return rows.Cells(r).value(5);
    return "(none)";
}

// The balance sheet's rows of the year's result and of the earlier years at both levels.
struct SheetResults {
    QString LedgerResult, LedgerEarlier, SubLedgerResult, SubLedgerEarlier;
};
SheetResults ResultsOf(const QSqlDatabase& db, const FinalPeriod& period, const QString& method)
{
    Report ledgers, subLedgers;
    BuildBSLedger(db, {.Period = period, .ValuationMethod = method}, ledgers);
    BuildBSAc(db, {.Period = period, .ValuationMethod = method}, subLedgers);
    return {CellOf(ledgers, kProfitToAdjust, 3), CellOf(ledgers, kEarlierYears, 3),
            CellOf(subLedgers, kAccumulatedProfit, 3), CellOf(subLedgers, kEarlierYears, 3)};
}

} // namespace

TEST(StockAtCost, ReturnsLeaveTheStockAtWhatItCost)
{
    OfficeFixture office;
    WriteYearOne(office);
    const QSqlDatabase db = office.Db();
    MakeCurrent(office.session(), 1);
    const FinalPeriod year{1, false, kYearEnd};

    // At cost: held, valued, and what the stock position shows (closing value, column 15).
    struct Held {
        int code;
        double qty;
        QString value;
    };
    const Held held[] = {{kReturnedToSupplier, 15, "1600.00"},
                         {kTakenBack, 10, "1000.00"},
                         {kIssued, 3, "360.00"},
                         {kNoRate, 4, "0.00"}};
    StockPositionRequest year1;
    year1.Period = {1, {}};
    year1.FyearTo = kYearEnd;
    year1.Method = "CV";
    Report position;
    BuildStockPosition(db, year1, position);
    Report store;
    BuildStoreReport(db,
                     {.Range = {BsDay(2080, 4, 1), kYearEnd},
                      .Fyear = 1,
                      .Level = PeriodLevel::Account,
                      .StockOnly = true,
                      .ValuationMethod = "CV"},
                     store);
    for (const Held& h : held) {
        SCOPED_TRACE(h.code);
        EXPECT_EQ(QString::number(GetFIFOClosingValue(db, kYearEnd, h.code, h.qty), 'f', 2),
                  h.value);
        EXPECT_EQ(Cell(position, h.code, 12), QString::number(h.qty, 'f', 2));
        EXPECT_EQ(Cell(position, h.code, 14), h.value);
        EXPECT_EQ(StoreClosing(store, h.code).remove(" *]"), h.value);
        const ItemStatement statement =
            BuildAmountStatement(db, {h.code, BsDay(2080, 4, 1), kYearEnd, "CV"});
        EXPECT_EQ(statement.ClosingValue, Money::FromRupeesChecked(h.value.toDouble()));
    }
    EXPECT_EQ(GetStockB(db, year, "CV"), 2960);
    EXPECT_EQ(ReadFinalStock(db, year, "CV").Closing, 2960);

    // The issue of 12: 1,240 at its date, before it was posted (the day before, nothing else
    // moved) and when its voucher is opened again; what has been issued counts the sale less
    // its return, and not the purchase return.
    EXPECT_DOUBLE_EQ(GetFIFOIssueCost(db, BsDay(2080, 7, 32), kIssued, 12), 1240);
    const StockIssuePrice price = PriceStockJournalIssue(db, kIssueDate, kIssued, 12, 12);
    EXPECT_TRUE(price.Sufficient);
    EXPECT_DOUBLE_EQ(price.Rate, 103.333);
    EXPECT_DOUBLE_EQ(IssuedUpTo(db, kTakenBack, kYearEnd), 0);
    EXPECT_DOUBLE_EQ(IssuedUpTo(db, kIssued, kYearEnd), 12);
    EXPECT_DOUBLE_EQ(GetFIFOIssueCost(db, kYearEnd, kTakenBack, 10), 1000);

    // Nothing was sold at a margin: the year's result is the income less 514's 100.
    const SheetResults results = ResultsOf(db, year, "CV");
    EXPECT_EQ(results.LedgerResult, "400.00");
    Report statement;
    BuildPLLedger(db, {.Period = year, .FromDate = BsDay(2080, 4, 1), .ValuationMethod = "CV"},
                  statement);
    EXPECT_EQ(CellOf(statement, "gfkmf lx;fa", 3), "400.00");
}

// Each year opens its stock at the value the year before closed it, to the paisa, under both
// methods, an item without a purchase rate among them: the second year's row of earlier
// years is the first year's result at both levels, and the opening stock is the first year's
// closing stock. The first year's figures are read before the second year has lines.
TEST(StockAtCost, AYearOpensWhereTheYearBeforeClosed)
{
    OfficeFixture office;
    WriteYearOne(office);
    const QSqlDatabase db = office.Db();
    const FinalPeriod first{1, false, kYearEnd}, second{2, false, kNextYearEnd};
    struct Method {
        QString name;
        double closing;
        QString result;
    };
    const Method methods[] = {{"CV", 2960, "400.00"}, {"CMV", 3160, "600.00"}};
    SheetResults firstResults[2];
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(GetStockB(db, first, methods[m].name), methods[m].closing);
        firstResults[m] = ResultsOf(db, first, methods[m].name);
        EXPECT_EQ(firstResults[m].LedgerResult, methods[m].result);
        EXPECT_EQ(firstResults[m].SubLedgerResult, "500.00"); // the income: no stock valued
    }

    WriteYearTwo(office);
    MakeCurrent(office.session(), 2);
    for (int m = 0; m < 2; ++m) {
        const QString& method = methods[m].name;
        SCOPED_TRACE(method.toStdString());
        const FinalStock stock = ReadFinalStock(db, second, method);
        EXPECT_EQ(stock.Opening, methods[m].closing);
        EXPECT_EQ(GetOpeningStockValue(db, 2, method), methods[m].closing);
        const SheetResults results = ResultsOf(db, second, method);
        EXPECT_EQ(results.LedgerEarlier, firstResults[m].LedgerResult);
        EXPECT_EQ(results.SubLedgerEarlier, firstResults[m].SubLedgerResult);
    }
}
