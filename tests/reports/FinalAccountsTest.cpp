// The final accounts of the older design on both engines, driven directly on the small trading
// book with trading accounts and a second branch: "pl_ac" at its four levels, the gross result
// for all dates and up to a date, merged and per branch, the profit-and-loss account with its
// net result on either side and in the tag mode, the pairing of the final accounts sheet, and
// nothing created in the database.
#include "reports/FinalAccounts.h"

#include "accounts/ChartNames.h"
#include "db/Probes.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "reports/FinalBook.h"
#include "reports/StockBook.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

using namespace StockBook;

namespace {

// The trading book with two trading accounts (Dr 12, Cr 7) and, in branch 2, a distribution of
// one item for 25 and income of 30.
void WriteBook(OfficeFixture& office)
{
    WriteStockBook(office);
    BookBuilder book(office);
    book.Branch("Head office");
    book.Branch("Second office"); // branch 2
    book.Branch("Third office");  // branch 3, without lines
    book.Ledger(60, 4, "Trading", "TR");
    book.SubLedger(61, 60, "Trading sub", "TR");
    book.Account(610, 61, "Carriage inwards", "TR");
    book.Account(611, 61, "Rebate", "TR");
    const QString early = BsDay(2081, 5, 1);
    book.Voucher({.VoucherNo = 101, .Date = early, .Fyear = 2},
                 {{610, 12, 0}, {kCashAccount, 0, 12}});
    book.Voucher({.VoucherNo = 102, .Date = early, .Fyear = 2},
                 {{kCashAccount, 7, 0}, {611, 0, 7}});
    VoucherLine distribution{.VoucherNo = 103,
                             .Class = "C",
                             .Type = "Distribution",
                             .Date = BsDay(2081, 5, 2),
                             .Fyear = 2};
    distribution.Code = kItem;
    distribution.Credit = 25;
    distribution.QtyOut = 1;
    distribution.Rate = 25;
    distribution.Branch = 2;
    book.Line(distribution);
    distribution.RecNo = 2;
    distribution.Code = kCashAccount;
    distribution.Credit = 0;
    distribution.Debit = 25;
    distribution.QtyOut = distribution.Rate = 0;
    book.Line(distribution);
    book.Voucher({.VoucherNo = 104, .Date = BsDay(2081, 5, 2), .Branch = 2, .Fyear = 2},
                 {{kCashAccount, 30, 0}, {kIncomeAccount, 0, 30}});
}

QString PlAcText(const std::vector<PlAcRow>& rows)
{
    QStringList lines;
    for (const PlAcRow& r : rows)
        lines << QString("%1 %2 %3").arg(r.Code).arg(r.Balance.ToText("0.00"), r.Status);
    return lines.join(", ");
}

QStringList RecordsOf(const PreparedPrint& print)
{
    QStringList lines;
    for (int row = 0; row < print.Records.RowCount(); ++row) {
        QStringList cells;
        for (int field = 0; field < 4; ++field)
            cells << print.Records.Value(row, field);
        lines << cells.join('|');
    }
    return lines;
}

} // namespace

// "pl_ac" by name at each level: the profit-and-loss accounts (by the account's, sub-ledger's
// or ledger's type) of all branches, or of the current one; none for another level text.
TEST(FinalAccounts, ProfitLossBalancesAtFourLevels)
{
    OfficeFixture office;
    WriteBook(office);
    FinalAccounts merged(office.Db(), true, 1), branch(office.Db(), false, 1);
    const struct {
        const char* level;
        QString merged, branch;
    } cases[] = {
        {"Account", "420 15.00 Dr, 460 5.00 Dr, 310 267.00 Cr, 410 50.00 Dr",
         "420 15.00 Dr, 460 5.00 Dr, 310 237.00 Cr, 410 50.00 Dr"},
        {"Subledger", "42 15.00 Dr, 46 5.00 Dr, 31 267.00 Cr, 41 50.00 Dr",
         "42 15.00 Dr, 46 5.00 Dr, 31 237.00 Cr, 41 50.00 Dr"},
        {"Ledger", "45 5.00 Dr, 30 267.00 Cr, 40 65.00 Dr",
         "45 5.00 Dr, 30 237.00 Cr, 40 65.00 Dr"},
        {"Group", "3 267.00 Cr, 4 70.00 Dr", "3 237.00 Cr, 4 70.00 Dr"},
    };
    for (const auto& c : cases) {
        merged.ShowProfitLoss(c.level);
        branch.ShowProfitLoss(c.level);
        EXPECT_EQ(PlAcText(merged.ReadPlAc()).toStdString(), c.merged.toStdString()) << c.level;
        EXPECT_EQ(PlAcText(branch.ReadPlAc()).toStdString(), c.branch.toStdString()) << c.level;
    }
    // Another text chooses no "pl_ac": the account fails when it reads it.
    EXPECT_THROW(merged.ShowProfitLoss("account"), std::logic_error);
    EXPECT_THROW(merged.GetNetProfit(), std::logic_error);
    // The sheet's form lists every ledger with its type, a zero balance included.
    merged.ShowFinalAccounts();
    EXPECT_EQ(merged.ReadPlAc().front().Type, "PL"); // "Freight"
}

// By hand: the closing stock at the purchase rate 9, 15 in and 7 out (6 of them in branch 1):
// 72 (81); debit side: purchases 160 and the trading debit 12; credit side: the stock, sales
// 120 and the trading credit 7. Gross result 199 - 172 = 27 for all branches; per branch the
// stock and the debit side are branch 1's, the credit side's figures every branch's: 208 - 172
// = 36. Up to 2081/06/30 the distribution of 25 counts as a sale: 81 + 145 + 7 - 172 = 61; up
// to 2080/12/01 only the first purchase: 90 - 100.
TEST(FinalAccounts, GrossResult)
{
    OfficeFixture office;
    WriteBook(office);
    FinalAccounts merged(office.Db(), true, 1), branch(office.Db(), false, 1);
    EXPECT_EQ(merged.GetGrossProfit(), Money::FromPaisa(2700));
    EXPECT_EQ(merged.TotalDr, Money::FromPaisa(17200));
    EXPECT_EQ(merged.TotalCr, Money::FromPaisa(19900));
    EXPECT_EQ(merged.GetClosingStockTotal(), Money::FromPaisa(7200));
    EXPECT_EQ(merged.GetStock(), Money::FromPaisa(7200));
    EXPECT_EQ(branch.GetGrossProfit(), Money::FromPaisa(3600));
    EXPECT_EQ(branch.GetGrossProfitToDate(BsDay(2081, 6, 30)), Money::FromPaisa(6100));
    EXPECT_EQ(branch.GetGrossProfitToDate(BsDay(2080, 12, 1)), Money::FromPaisa(-1000));
    EXPECT_EQ(merged.GetSAccount(), Money::FromPaisa(12000));
    EXPECT_EQ(merged.GetPAccount(), Money::FromPaisa(16000));
    EXPECT_EQ(merged.GetProfit(Money::FromPaisa(100)), Money::FromPaisa(19800));
    // The closing stock before any gross result chose it.
    EXPECT_THROW(FinalAccounts(office.Db(), true, 1).GetClosingStockTotal(), std::logic_error);
}

// The profit-and-loss account of the ledgers (all branches): the gross result 27 first, on the
// right; the debit balances on the left, the credit balances on the right from the second
// record; the net profit 27 + 267 - 70 = 224 on the left, so both sides come to 294. In the tag
// mode nothing is shown and the net result stays in GrossResult: the net profit, or the net
// loss (with its sign), or, with neither, the tag is cleared.
TEST(FinalAccounts, ProfitLossAccount)
{
    OfficeFixture office;
    WriteBook(office);
    FinalAccounts accounts(office.Db(), true, 1);
    const PreparedPrint print = accounts.ShowProfitLoss("Ledger");
    ASSERT_TRUE(print.IsShown());
    EXPECT_EQ(RecordsOf(print),
              QStringList({" | |s'n clws cfo ;f/]sf]|27.00", "Freight|5.00|cGo cfo|267.00",
                           AdminExpenseLedgerName + "|65.00| | ",
                           "v'b clws cfo jf;nftdf ;f/]sf]|224.00| | "}));
    EXPECT_EQ(accounts.GetNetProfit(), Money::FromPaisa(22400));
    EXPECT_EQ(accounts.GetNetProfitFrom(Money()), Money::FromPaisa(19700));
    const PagedReport paged =
        PageAsPrinted(print.Layout, print.Records, {"sfof{no", "sf7df*f}+", {}});
    EXPECT_TRUE(LayoutFaults(paged).isEmpty()) << LayoutFaults(paged).join('\n').toStdString();
    EXPECT_EQ(paged.Pages.back().Texts("Function1"), QStringList({"294.00"}));
    EXPECT_EQ(paged.Pages.back().Texts("Function2"), QStringList({"294.00"}));

    accounts.FinalAccountsTag = "Balance";
    EXPECT_FALSE(accounts.ShowProfitLoss("Ledger").IsShown());
    EXPECT_EQ(accounts.GrossResult, Money::FromPaisa(22400));
    EXPECT_EQ(accounts.FinalAccountsTag, "Balance");

    // A loss in the tag mode: expenses of 1070 against income of 267 and the gross 27.
    BookBuilder(office).Voucher({.VoucherNo = 200, .Date = BsDay(2081, 6, 1), .Fyear = 2},
                                {{kExpenseAccount, 1000, 0}, {kCashAccount, 0, 1000}});
    EXPECT_FALSE(accounts.ShowProfitLoss("Group").IsShown());
    EXPECT_EQ(accounts.GrossResult, Money::FromPaisa(-77600));
    // Without a profit or a loss the tag mode clears the tag.
    FinalAccounts empty(office.Db(), true, 9);
    RunSql(office.Db(), "DELETE FROM Master");
    empty.FinalAccountsTag = "Balance";
    EXPECT_FALSE(empty.ShowProfitLoss("Group").IsShown());
    EXPECT_EQ(empty.FinalAccountsTag, "");
    EXPECT_EQ(empty.ShowProfitLoss("Group").Message, ""); // the gross result's record
}

// The final accounts sheet: the ledgers' debit balances on the right, the credit balances on
// the left of the same records from the top, more records for whichever side is longer; then
// the closing balances, of which this chart has none. Nothing is created in the database.
// A net loss goes on the right after the debit balances; the credit balances, filling the right
// side from the second record, pass it by, so that nothing is lost and the sides agree (100).
TEST(FinalAccounts, NetLossKeepsItsRecord)
{
    OfficeFixture office;
    WriteFinalBook(office);
    RunSql(office.Db(), "DELETE FROM Master");
    BookBuilder book(office);
    int number = 0;
    const auto voucher = [&](int dr, int cr, double amount) {
        book.Voucher({.VoucherNo = ++number, .Fyear = 2}, {{dr, amount, 0}, {cr, 0, amount}});
    };
    const int cash = FinalBook::AccountOf(FinalBook::kCash);
    voucher(cash, FinalBook::AccountOf(FinalBook::kIncome), 10);
    voucher(cash, FinalBook::AccountOf(FinalBook::kOldIncome), 20);
    voucher(cash, FinalBook::AccountOf(FinalBook::kSwing), 30);
    voucher(FinalBook::AccountOf(FinalBook::kExpense), cash, 100);
    FinalAccounts accounts(office.Db(), true, 1);
    const PreparedPrint print = accounts.ShowProfitLoss("Account");
    EXPECT_EQ(RecordsOf(print),
              QStringList({" | |s'n clws cfo ;f/]sf]|0.00",
                           AdminExpenseLedgerName + " account|100.00|Swing account|30.00",
                           " | |v'b Go'g cfo jf;nftdf ;f/]sf]|40.00",
                           " | |" + OtherIncomeLedgerName + " account|10.00",
                           " | |" + InternalIncomeLedgerName + " account|20.00"}));
}

TEST(FinalAccounts, FinalAccountsSheetPairsTheSides)
{
    OfficeFixture office;
    WriteBook(office);
    const QSqlDatabase db = office.Db();
    const QStringList tables = db.tables(QSql::AllTables);
    FinalAccounts merged(db, true, 1);
    const PreparedPrint sheet = merged.ShowFinalAccounts();
    ASSERT_TRUE(sheet.IsShown());
    // By hand: cash and bank 1177, the item 160 - 145, the trading accounts 12 - 7; capital 1000
    // and income 267 on the other side. In name order.
    EXPECT_EQ(
        RecordsOf(sheet),
        QStringList({"cGo cfo|267.00|Freight|5.00",
                     CapitalAccountLedgerName + "|1000.00|Trading|5.00",
                     " | |" + StockLedgerName + "|15.00", " | |" + CashLedgerName + "|1177.00",
                     " | |" + AdminExpenseLedgerName + "|65.00", " | |Closing Balance| "}));
    EXPECT_EQ(merged.RowCounters, (std::array<int, 2>{5, 3}));
    EXPECT_EQ(merged.SideTotals,
              (std::array<Money, 2>{Money::FromPaisa(126700), Money::FromPaisa(126700)}));
    EXPECT_EQ(merged.SideDifference, Money());
    EXPECT_EQ(sheet.Layout.FindItem("lbldr")->Text, "1,267.00");
    EXPECT_EQ(sheet.Layout.FindItem("lblcr")->Text, "1,267.00");
    const PagedReport paged =
        PageAsPrinted(sheet.Layout, sheet.Records, {"sfof{no", "sf7df*f}+", {}});
    EXPECT_TRUE(LayoutFaults(paged).isEmpty()) << LayoutFaults(paged).join('\n').toStdString();

    // Branch 2 alone: one debit balance, two credit balances.
    FinalAccounts branch(db, false, 2);
    EXPECT_EQ(RecordsOf(branch.ShowFinalAccounts()),
              QStringList({"cGo cfo|30.00|" + CashLedgerName + "|55.00",
                           StockLedgerName + "|25.00| | ", " | |Closing Balance| "}));
    EXPECT_EQ(branch.RowCounters, (std::array<int, 2>{1, 3}));
    EXPECT_EQ(FinalAccounts(db, false, 3).ShowFinalAccounts().Message, "Record not found.");

    // The trial records that a caller may pass, and none.
    branch.SideTotals = {};
    branch.SumDebitCredit();
    EXPECT_EQ(branch.SideDifference, Money());
    branch.SumDebitCredit({{Money::FromPaisa(500), Money::FromPaisa(200)}});
    EXPECT_EQ(branch.SideDifference, Money::FromPaisa(300));
    branch.FinalAccountsTag = "ldtrial";
    EXPECT_TRUE(branch.CheckTrialTag());

    EXPECT_EQ(db.tables(QSql::AllTables), tables);
    EXPECT_FALSE(IsViewExist(db, "pl_ac"));
    EXPECT_FALSE(IsTableExist(db, "Profit_AC"));
}
