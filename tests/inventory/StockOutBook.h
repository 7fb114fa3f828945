// A small book for the stock-out report: cash, bank, a customer, a staff advance and an expense
// head as counter accounts of two stock items, with sales, returns, stock journals, a purchase,
// a sale after the month and a voucher of the next year that shares a voucher number.
#pragma once

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"

#include <vector>

namespace stockout_book {

inline constexpr int kCash = 9101;
inline constexpr int kBank = 9102;
inline constexpr int kCustomer = 9201;
inline constexpr int kStaffAdvance = 9202;
inline constexpr int kOfficeUse = 9401;
inline constexpr int kRice = 9301;  // unit "Bag"
inline constexpr int kSugar = 9302; // no unit

inline QString Day(const char* monthDay)
{
    return QString::fromUtf8("2081\u00F7") + QString::fromUtf8(monthDay);
}

// One line of an inventory voucher.
struct StockLine {
    int Code = 0;
    double Debit = 0;
    double Credit = 0;
    double QtyIn = 0;
    double QtyOut = 0;
    double Rate = 0;
};

inline void InventoryVoucher(BookBuilder& book, int voucherNo, const QString& type,
                             const QString& date, const std::vector<StockLine>& lines,
                             int fyear = 1)
{
    int rec = 1;
    for (const StockLine& l : lines)
        book.Line({.RecNo = rec++,
                   .VoucherNo = voucherNo,
                   .Class = type == "Stock Journal" ? "S" : "C",
                   .Type = type,
                   .Status = "SP",
                   .Date = date,
                   .Code = l.Code,
                   .Debit = l.Debit,
                   .Credit = l.Credit,
                   .QtyIn = l.QtyIn,
                   .QtyOut = l.QtyOut,
                   .Rate = l.Rate,
                   .Fyear = fyear});
}

// The chart (under codes of its own, beside a seeded chart or none) and the vouchers; the
// fiscal year 2081/82 is Sn 1 and 2082/83 is added as Sn 2.
inline void WriteStockOutBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2082, false);
    book.Group(91, AssetsGroupName);
    book.Group(94, ExpenseGroupName, "PL");
    book.Ledger(911, 91, CurrentAssetsLedgerName);
    book.Ledger(912, 91, DebtorsLedgerName);
    book.Ledger(913, 91, StockLedgerName);
    book.Ledger(941, 94, AdminExpenseLedgerName, "PL");
    book.SubLedger(9111, 911, CashSubLedgerName);
    book.SubLedger(9112, 911, BankSubLedgerName);
    book.SubLedger(9121, 912, "Customers");
    book.SubLedger(9131, 913, "Goods", "BS", true);
    book.SubLedger(9411, 941, "Office costs", "PL");
    book.Account(kCash, 9111, CashSubLedgerName);
    book.Account(kBank, 9112, BankSubLedgerName);
    book.Account(kCustomer, 9121, "Ram Traders");
    book.Account(kStaffAdvance, 9121, "Staff advance");
    book.Account(kOfficeUse, 9411, "Office use", "PL");
    book.Account(kRice, 9131, "Rice");
    book.Account(kSugar, 9131, "Sugar");
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1, BigUnit = ? WHERE Accode = ?", {"Bag", kRice});
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kSugar});

    InventoryVoucher(book, 1, "Sales", Day("04\u00F705"),
                     {{kCash, 1000, 0}, {kRice, 0, 1000, 0, 10, 100}});
    // Two lines on the customer: the voucher still counts once.
    InventoryVoucher(book, 2, "Sales", Day("04\u00F710"),
                     {{kCustomer, 400, 0},
                      {kCustomer, 250, 0},
                      {kRice, 0, 330, 0, 3, 110},
                      {kSugar, 0, 320, 0, 4.5, 71.11}});
    InventoryVoucher(book, 3, "Sales Return", Day("04\u00F712"),
                     {{kRice, 100, 0, 1, 0, 100}, {kCash, 0, 100}});
    InventoryVoucher(book, 4, "Stock Journal", Day("04\u00F715"),
                     {{kOfficeUse, 52.5, 0}, {kSugar, 0, 52.5, 0, 0.75, 70}});
    // The bank's sale comes back whole: its net is nothing.
    InventoryVoucher(book, 5, "Sales", Day("04\u00F718"),
                     {{kBank, 200, 0}, {kRice, 0, 200, 0, 2, 100}});
    InventoryVoucher(book, 6, "Sales Return", Day("04\u00F719"),
                     {{kRice, 200, 0, 2, 0, 100}, {kBank, 0, 200}});
    // A stock journal without a stock item.
    InventoryVoucher(book, 7, "Stock Journal", Day("04\u00F720"),
                     {{kStaffAdvance, 10, 0}, {kCash, 0, 10}});
    // A purchase is no stock out.
    InventoryVoucher(book, 8, "Purchase", Day("04\u00F721"),
                     {{kRice, 500, 0, 5, 0, 100}, {kCash, 0, 500}});
    // A sale after the month, and a sale of the next year under voucher number 2.
    InventoryVoucher(book, 9, "Sales", Day("05\u00F702"),
                     {{kCash, 100, 0}, {kRice, 0, 100, 0, 1, 100}});
    InventoryVoucher(book, 2, "Sales", QString::fromUtf8("2082\u00F704\u00F710"),
                     {{kCustomer, 999, 0}, {kSugar, 0, 999, 0, 9, 111}}, 2);
}

} // namespace stockout_book
