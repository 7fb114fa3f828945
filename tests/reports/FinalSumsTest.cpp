// The set-based reads of the income statement, the balance sheet and the receipts and
// payments on both engines: the trading figures of one query equal the balance queries', the
// stock is valued as the per-item calls value it, and a report's statements do not grow with
// the chart.
#include "reports/ChartSums.h"

#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockValuation.h"
#include "money/DecimalRounding.h"
#include "reports/BalanceSheet.h"
#include "reports/FinalBook.h"
#include "reports/IncomeStatement.h"
#include "reports/ReceiptsPayments.h"
#include "support/BookBuilder.h"
#include "vouchers/VoucherKinds.h"

#include <gtest/gtest.h>

#include <random>

using namespace FinalBook;

// FinalBook holds a sale, a purchase, a stock journal and a cost-of-goods-sold sub-ledger.
TEST(FinalSums, TradingFiguresEqualTheBalanceQueries)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    for (const FinalPeriod& period :
         {WholeYear(session), UpToPeriodEnd(session), NoCurrentYear(session)}) {
        const TradingFigures t = ReadTradingFigures(db, period);
        const std::string which =
            QString("year %1, periodic %2").arg(period.Fyear).arg(period.Periodic).toStdString();
        EXPECT_EQ(t.Sales, SalesAC(db, period)) << which;
        EXPECT_EQ(t.Purchases, PurchaseAC(db, period)) << which;
        EXPECT_EQ(t.CostOfGoodsSold.Dr, GetCGSExp(db, period).Dr) << which;
        EXPECT_EQ(t.CostOfGoodsSold.Cr, GetCGSExp(db, period).Cr) << which;
        EXPECT_EQ(ProfitOfYear(ReadChartAccounts(db), ReadAccountSums(db, period)),
                  GetProfitBS(db, period))
            << which;
    }
}

// The closing and opening stock that the reports take, from the batches of every item read at
// once, equal the sums of the per-item valuations, on a book of many items over three years.
TEST(FinalSums, StockValuedAsThePerItemCalls)
{
    OfficeFixture office;
    WriteYearsAndGroups(office);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.Ledger(50, 1, "Stock", "TR");
    book.SubLedger(51, 50, "Stock sub", "TR", true);
    std::mt19937 random(27);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString types[] = {kPurchaseType, kOpeningBalanceType, kSalesReturnType, kSalesType,
                             kPurchaseReturnType};
    for (int item = 600; item < 640; ++item) {
        book.Account(item, 51, QString("Item %1").arg(item));
        RunSql(db, "UPDATE Acc SET Stock = 1, Prate = ? WHERE Accode = ?", {pick(5) * 1.25, item});
        for (int line = 0; line < 8; ++line) {
            const QString type = types[pick(5)];
            const bool in = type != kSalesType && type != kPurchaseReturnType;
            const int fyear = type == kOpeningBalanceType ? 0 : pick(3) + 1;
            const double qty = (1 + pick(40)) / 4.0, rate = (1 + pick(2000)) / 100.0;
            book.StockLine(item, type, BsDay(2078 + std::max(fyear, 1), 4 + pick(9), 1 + pick(28)),
                           fyear, in ? qty : 0, rate, in ? 0 : qty);
        }
    }
    const Session& session = office.session();
    for (const FinalPeriod& period : {WholeYear(session), UpToPeriodEnd(session)}) {
        const auto items =
            RowsSql(db,
                    "SELECT Acc.Accode, coalesce(sum(Master.PQty), 0) - coalesce(sum(Master.SQty), "
                    "0) FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code WHERE Master.Date "
                    "<= ? AND Master.Fyear <= ? AND Acc.Stock <> 0 GROUP BY Acc.Accode",
                    {period.EndDate, period.Fyear});
        double closing = 0;
        for (const SqlRow& item : items)
            closing += GetFIFOClosingValue(db, period.EndDate, item[0].toInt(), item[1].toDouble());
        EXPECT_NEAR(GetStockB(db, period, "CV"), closing, 1e-6) << period.Periodic;
    }
    // The opening stock is valued as the closing stock is: "CMV" at the latest rate before the
    // year (0 without one, whatever Acc.Prate holds), any other method first in, first out.
    double fifo = 0;
    Money atPriorRate;
    for (const EarlierStock& item : ReadEarlierStock(db, session.CurrentFyear)) {
        fifo += GetFIFOOpeningValue(db, {}, item.Code, item.Qty, false, session.CurrentFyear);
        const double rate = GetPriorPurchaseRate(db, item.Code, session.CurrentFyear);
        atPriorRate += Money::FromRupeesChecked(RoundHalfAway(item.Qty * rate, 2));
    }
    EXPECT_GT(fifo, 0);
    EXPECT_NEAR(GetOpeningStockValue(db, session.CurrentFyear, "CV"), fifo, 1e-6);
    EXPECT_EQ(Money::FromRupeesChecked(GetOpeningStockValue(db, session.CurrentFyear, "CMV")),
              atPriorRate);
}

// Each report reads its figures with the same statements however large the chart.
TEST(FinalSums, StatementsDoNotGrowWithTheChart)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    const auto [small, large] = StatementsAsTheChartGrows(office, [&] {
        for (const FinalPeriod& period : {WholeYear(session), UpToPeriodEnd(session)}) {
            Report report;
            for (const QString method : {"CMV", "CV"}) {
                BuildPLLedger(
                    db, {.Period = period, .FromDate = kPeriodFrom, .ValuationMethod = method},
                    report);
                BuildBSLedger(db, {.Period = period, .ValuationMethod = method}, report);
            }
            BuildPLAc(db, {.Period = period, .FromDate = kPeriodFrom}, report);
            BuildBSAc(db, {.Period = period}, report);
            BuildRP1(db,
                     {.Period = {.Fyear = period.Fyear, .Periodic = period.Periodic, .EndDate = {}},
                      .FromDate = kPeriodFrom,
                      .ToDate = period.EndDate},
                     report);
        }
    });
    EXPECT_EQ(large, small);
}
