// A small trading book for the income statement, the balance sheet and the receipts and
// payments: an opening voucher, a purchase of an item in the earlier year, and in the current
// year a sale and a purchase of it, income, an expense, a cost-of-goods-sold expense beside it
// and one in a ledger of its own, and cash moved into the bank. No stock journal. The figures
// the tests expect are worked out by hand in StockBook.cpp.
#pragma once

#include "support/OfficeFixture.h"

#include <QString>

namespace StockBook {
// Ledgers (each sub-ledger L + 1 holds the account (L + 1) x 10, unless said otherwise).
inline constexpr int kCash = 10; // sub-ledgers 11 (cash, account 110) and 12 (bank, 120)
inline constexpr int kCapital =
    20;                            // sub-ledger 21: capital 210 and the profit-and-loss account 211
inline constexpr int kIncome = 30; // sub-ledger 31, account 310
inline constexpr int kExpense = 40; // sub-ledgers 41 (account 410) and 42 (cost of goods sold, 420)
inline constexpr int kFreight = 45; // sub-ledger 46 (cost of goods sold), account 460
inline constexpr int kStock = 50;   // sub-ledger 51, the stock item 510
inline constexpr int kCashAccount = 110, kBankAccount = 120, kCapitalAccount = 210,
                     kProfitLossAccount = 211, kIncomeAccount = 310, kExpenseAccount = 410,
                     kCostAccount = 420, kFreightAccount = 460, kItem = 510;
} // namespace StockBook

// Writes the book and makes 2081/82 (Sn 2) the session's current year.
void WriteStockBook(OfficeFixture& office);
