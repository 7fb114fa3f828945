// The income statement on both engines: both levels and both valuation methods as reference
// files on the small trading book, with figures worked out by hand beside them; the part
// totals agree, a zero result adds no profit or loss row, and the trading part of a book
// without stock.
#include "reports/IncomeStatement.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/FinalBook.h"
#include "reports/StockBook.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

const QString kFrom = BsDay(2081, 5, 15);

} // namespace

// By hand (StockBook.cpp), for the year: income 237 and sales 120; expenses 50 without the
// cost-of-goods-sold sub-ledgers; cost of sales 60 + 100 + 20 - 108 = 72 at the latest rate
// ("CMV") and 60 + 100 + 20 - 100 = 80 first in first out; the profit 237 + 120 - 50 - 72 = 235
// (227), so each part comes to 357. Up to 2081/06/30 from 2081/05/15: income 7, no expense,
// cost of sales 60 + 100 + 15 - 108 = 67 and profit 7 + 120 - 67 = 60: parts of 127. At
// sub-ledger level the result is the year's income less every expense: 237 - 70 = 167.
TEST(IncomeStatement, BothLevelsAndMethodsAsReferenceFiles)
{
    OfficeFixture office;
    WriteStockBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    const FinalPeriod year = WholeYear(session), period = UpToPeriodEnd(session);
    const struct {
        const char* file;
        std::function<void(Report&)> build;
        QString profit, total;
    } cases[] = {
        {"fixtures/reports/pl-ledger-year-cmv.csv",
         [&](Report& r) {
             BuildPLLedger(db, {.Period = year, .FromDate = kFrom, .ValuationMethod = "CMV"}, r);
         },
         "235.00", "357.00"},
        {"fixtures/reports/pl-ledger-year-fifo.csv",
         [&](Report& r) {
             BuildPLLedger(db, {.Period = year, .FromDate = kFrom, .ValuationMethod = "CV"}, r);
         },
         "227.00", "357.00"},
        {"fixtures/reports/pl-ledger-period-cmv.csv",
         [&](Report& r) {
             BuildPLLedger(db, {.Period = period, .FromDate = kFrom, .ValuationMethod = "CMV"}, r);
         },
         "60.00", "127.00"},
        {"fixtures/reports/pl-subledger-year.csv",
         [&](Report& r) { BuildPLAc(db, {.Period = year, .FromDate = kFrom}, r); }, "167.00",
         "237.00"},
        {"fixtures/reports/pl-subledger-period.csv",
         [&](Report& r) { BuildPLAc(db, {.Period = period, .FromDate = kFrom}, r); }, "7.00",
         "7.00"},
    };
    for (const auto& c : cases) {
        Report report;
        c.build(report);
        EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(), c.file)) << c.file;
        EXPECT_EQ(CellOf(report, "gfkmf lx;fa", 3), c.profit) << c.file;
        EXPECT_EQ(TotalsOf(report, 3), QStringList({c.total, c.total})) << c.file;
        EXPECT_EQ(report.TotalDr, report.TotalCr) << c.file;
        EXPECT_EQ(FindRow(report, "gf]S;fg lx;fa"), nullptr) << c.file;
    }

    Report report;
    BuildPLLedger(db, {.Period = year, .FromDate = kFrom, .ValuationMethod = "CMV"}, report);
    const std::vector<ReportRow>& rows = RowsOf(report);
    // The heading rows carry blank cells beyond the columns.
    EXPECT_EQ(rows[0].Cells, QStringList(6, " "));
    EXPECT_EQ(rows[1].Cells, QStringList({" ", "cfDbfgL ljj/)F", " ", " ", " "}));
    EXPECT_EQ(rows[3].Cells, QStringList({" ", OtherIncomeLedgerName, " ", "237.00"}));
    EXPECT_EQ(rows[3].Kind, ReportRowKind::Group);
    EXPECT_EQ(rows[4].Cells,
              QStringList({"0031", "  " + OtherIncomeLedgerName + " sub", "237.00", " "}));
    EXPECT_EQ(rows[4].Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(rows[4].Target, SubLedgerTarget(31));
    EXPECT_EQ(CellOf(report, "ljlqm ", 3), "120.00");
    EXPECT_EQ(CellOf(report, "ljlqm nfutM ", 3), "72.00");
    // The expense ledger leaves its cost-of-goods-sold sub-ledger out of its amount but lists
    // it; the ledger that holds only such a sub-ledger is not listed.
    EXPECT_EQ(CellOf(report, AdminExpenseLedgerName, 3), "50.00");
    EXPECT_EQ(CellOf(report, "  Carriage", 2), "15.00");
    EXPECT_EQ(FindRow(report, "Freight"), nullptr);
    const ReportRow& freight = *FindRow(report, "  Freight sub -hf]*\\g]_");
    EXPECT_EQ(freight.Cells, QStringList({"46", "  Freight sub -hf]*\\g]_", "5.00", " "}));
    EXPECT_EQ(freight.Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(freight.Target, SubLedgerTarget(46));
    EXPECT_EQ(CellOf(report, "  ;Ú? df}Hbft", 2), "100.00");
    EXPECT_EQ(CellOf(report, "  v/Lb -hf]*\\g]_", 2), "60.00");
    EXPECT_EQ(CellOf(report, "  clGtd dfn z]if -#^fpg]_", 2), "108.00");
    EXPECT_EQ(report.TotalCr, Money::FromPaisa(35700));

    Report accounts;
    BuildPLAc(db, {.Period = year, .FromDate = kFrom}, accounts);
    const ReportRow& income = *FindRow(accounts, OtherIncomeLedgerName + " sub");
    EXPECT_EQ(income.Cells.at(0), "31");
    EXPECT_EQ(income.Kind, ReportRowKind::Group);
    const ReportRow& cost = *FindRow(accounts, "  Carriage account");
    EXPECT_EQ(cost.Cells, QStringList({"0420", "  Carriage account", "15.00", " "}));
    EXPECT_EQ(cost.Kind, ReportRowKind::Account);
    EXPECT_EQ(cost.Target, AccountTarget(StockBook::kCostAccount));
    EXPECT_EQ(CellOf(accounts, "  " + OtherIncomeLedgerName + " account", 0), "310");
}

// A year whose income equals its expenses, without stock: neither a profit nor a loss row;
// the trading part still shows its zeros, the closing stock as "-0.00_". A loss goes on the
// income side and, at ledger level, an income ledger with a net debit shows its amount without
// sign while its line shows it in brackets.
TEST(IncomeStatement, ZeroResultAndLoss)
{
    OfficeFixture office;
    BookBuilder book(office);
    WriteFinalBook(office); // only for its chart and years; the vouchers below stand alone
    RunSql(office.Db(), "DELETE FROM Master");
    using namespace FinalBook;
    const Session& session = office.session();
    const auto build = [&](bool ledgerLevel) {
        Report report;
        if (ledgerLevel)
            BuildPLLedger(
                office.Db(),
                {.Period = WholeYear(session), .FromDate = kFrom, .ValuationMethod = "CMV"},
                report);
        else
            BuildPLAc(office.Db(), {.Period = WholeYear(session), .FromDate = kFrom}, report);
        return report;
    };
    book.Voucher({.VoucherNo = 1, .Fyear = 2},
                 {{AccountOf(kCash), 80, 0}, {AccountOf(kIncome), 0, 80}});
    book.Voucher({.VoucherNo = 2, .Fyear = 2},
                 {{AccountOf(kExpense), 80, 0}, {AccountOf(kCash), 0, 80}});
    RunSql(office.Db(), "UPDATE SubLedger SET CGS = 0");
    for (bool ledgerLevel : {true, false}) {
        const Report report = build(ledgerLevel);
        EXPECT_EQ(FindRow(report, "gfkmf lx;fa"), nullptr) << ledgerLevel;
        EXPECT_EQ(FindRow(report, "gf]S;fg lx;fa"), nullptr) << ledgerLevel;
        EXPECT_EQ(TotalsOf(report, 3), QStringList({"80.00", "80.00"})) << ledgerLevel;
    }
    const Report zero = build(true);
    EXPECT_EQ(CellOf(zero, "ljlqm ", 3), "0.00");
    EXPECT_EQ(CellOf(zero, "ljlqm nfutM ", 3), "0.00");
    EXPECT_EQ(CellOf(zero, "  clGtd dfn z]if -#^fpg]_", 2), "-0.00_");

    // A refund of 100 out of the swing income ledger: a loss of 100.
    book.Voucher({.VoucherNo = 3, .Fyear = 2},
                 {{AccountOf(kSwing), 100, 0}, {AccountOf(kCash), 0, 100}});
    for (bool ledgerLevel : {true, false}) {
        const Report report = build(ledgerLevel);
        EXPECT_EQ(CellOf(report, "gf]S;fg lx;fa", 3), "100.00") << ledgerLevel;
        EXPECT_EQ(FindRow(report, "gfkmf lx;fa"), nullptr) << ledgerLevel;
    }
    // Ledger level: the income part is 80 - 100, no sales and the loss of 100; the expenses 80
    // and the cost of sales 0.
    const Report loss = build(true);
    EXPECT_EQ(CellOf(loss, "Swing", 3), "100.00");
    EXPECT_EQ(CellOf(loss, "  Swing sub", 2), "-100.00_");
    EXPECT_EQ(TotalsOf(loss, 3), QStringList({"80.00", "80.00"}));
    // Sub-ledger level: the sub-ledgers count without their signs, 80 + 100 + the loss.
    const Report accounts = build(false);
    EXPECT_EQ(CellOf(accounts, "Swing sub", 3), "100.00");
    EXPECT_EQ(CellOf(accounts, "  Swing account", 2), "-100.00_");
    EXPECT_EQ(TotalsOf(accounts, 3), QStringList({"280.00", "80.00"}));
}
