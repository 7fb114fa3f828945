// The small trading book.
//
// By hand: cash 110 holds 1000 opening, 100 paid for 10 items at 10 in 2080/81, and in 2081/82
// +120 (6 items sold), +200 income, -50 expense, -15 cost of goods sold, -300 into the bank,
// then on 2081/06/10 -60 (5 items bought at 12) and +7 income, and late -5 freight, +30 income:
// 827, with the bank's 300 a cash ledger of 1127 (up to 2081/06/30: 802 and 1102). The item
// holds 10 - 6 + 5 = 9: at the latest purchase rate ("CMV") 108, first in first out 4 at 10
// and 5 at 12, 100. The opening stock is 100 either way. Sales 120, purchases 60, cost of
// goods sold 15 + 5, income 237 (up to 2081/06/30: 15 and 207; from 2081/05/15: 7).
#include "reports/StockBook.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"

using namespace StockBook;

void WriteStockBook(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(kCash, 1, CashLedgerName);
    book.SubLedger(11, kCash, CashSubLedgerName);
    book.SubLedger(12, kCash, BankSubLedgerName);
    book.Account(kCashAccount, 11, CashSubLedgerName);
    book.Account(kBankAccount, 12, BankSubLedgerName);
    book.Ledger(kCapital, 2, CapitalAccountLedgerName);
    book.SubLedger(21, kCapital, CapitalAccountLedgerName + " sub");
    book.Account(kCapitalAccount, 21, CapitalAccountLedgerName + " account");
    book.Account(kProfitLossAccount, 21, ProfitLossName);
    book.Ledger(kIncome, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(31, kIncome, OtherIncomeLedgerName + " sub", "PL");
    book.Account(kIncomeAccount, 31, OtherIncomeLedgerName + " account", "PL");
    book.Ledger(kExpense, 4, AdminExpenseLedgerName, "PL");
    book.SubLedger(41, kExpense, AdminExpenseLedgerName + " sub", "PL");
    book.SubLedger(42, kExpense, "Carriage", "PL");
    book.Account(kExpenseAccount, 41, AdminExpenseLedgerName + " account", "PL");
    book.Account(kCostAccount, 42, "Carriage account", "PL");
    book.Ledger(kFreight, 4, "Freight", "PL");
    book.SubLedger(46, kFreight, "Freight sub", "PL");
    book.Account(kFreightAccount, 46, "Freight account", "PL");
    book.Ledger(kStock, 1, StockLedgerName, "TR");
    book.SubLedger(51, kStock, StockLedgerName + " sub", "TR", true);
    book.Account(kItem, 51, "Item");
    const QSqlDatabase db = office.Db();
    RunSql(db, "UPDATE SubLedger SET CGS = 1 WHERE SubCode IN (42, 46)");
    RunSql(db, "UPDATE Acc SET Stock = 1, Prate = 9 WHERE Accode = ?", {kItem});

    book.OpeningVoucher({{kCashAccount, 1000, 0}, {kCapitalAccount, 0, 1000}}, BsDay(2080, 4, 1));
    int number = 0;
    const auto voucher = [&](int fyear, const QString& date, int dr, int cr, double amount) {
        book.Voucher({.VoucherNo = ++number, .Date = date, .Fyear = fyear},
                     {{dr, amount, 0}, {cr, 0, amount}});
    };
    // An item line and its cash line: bought (in) or sold (out).
    const auto trade = [&](int fyear, const QString& date, const QString& type, double in,
                           double out, double rate) {
        const double amount = (in + out) * rate;
        const bool bought = in > 0;
        VoucherLine line{.VoucherNo = ++number,
                         .Class = "C",
                         .Type = type,
                         .Status = "SP",
                         .Date = date,
                         .Fyear = fyear};
        line.Code = kItem;
        line.Debit = bought ? amount : 0;
        line.Credit = bought ? 0 : amount;
        line.QtyIn = in;
        line.QtyOut = out;
        line.Rate = rate;
        book.StockVoucher(line, kCashAccount);
    };
    const QString earlier = BsDay(2080, 6, 1), early = BsDay(2081, 5, 1),
                  middle = BsDay(2081, 6, 10), late = BsDay(2081, 10, 1);
    trade(1, earlier, kPurchaseType, 10, 0, 10);
    trade(2, early, kSalesType, 0, 6, 20);
    voucher(2, early, kCashAccount, kIncomeAccount, 200);
    voucher(2, early, kExpenseAccount, kCashAccount, 50);
    voucher(2, early, kCostAccount, kCashAccount, 15);
    voucher(2, early, kBankAccount, kCashAccount, 300);
    trade(2, middle, kPurchaseType, 5, 0, 12);
    voucher(2, middle, kCashAccount, kIncomeAccount, 7);
    voucher(2, late, kFreightAccount, kCashAccount, 5);
    voucher(2, late, kCashAccount, kIncomeAccount, 30);
}
