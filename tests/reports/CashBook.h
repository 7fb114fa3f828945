// A small book for the cash and bank books' tests: cash and bank sub-ledgers of two accounts
// each, an advances ledger, debtors, capital, income and two expenditure heads, over two fiscal
// years in which the voucher number 7 occurs in both, and a second branch. The figures the
// tests expect are worked out by hand in CashBook.cpp.
#pragma once

#include "support/OfficeFixture.h"

#include <QString>

namespace CashBook {
inline constexpr int kCash = 1010, kPettyCash = 1011, kBank = 1020, kFarmBank = 1021,
                     kAdvance = 1110, kDebtor = 1210, kCapital = 2010, kIncome = 3010,
                     kOffice = 4010, kTravel = 4011;
inline constexpr int kCashSub = 101, kBankSub = 102;
} // namespace CashBook

// A date of the book: CashDay(4, 2) is 2081÷04÷02.
QString CashDay(int month, int day, int year = 2081);

// Writes the book and makes 2081/82 (Sn 2) the session's current year, branch 1 its branch.
void WriteCashBook(OfficeFixture& office);
