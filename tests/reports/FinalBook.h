// A small book of two fiscal years for the final reports' tests: an opening voucher, income
// and expenses of the earlier year, the current year's vouchers on an early and a late date,
// and a voucher of the year after. Every group type is there ("BS", "PL", "TR" and none), the
// profit-and-loss account, a cost-of-goods-sold sub-ledger and a stock item. The figures that
// the tests expect are worked out by hand in FinalBook.cpp.
#pragma once

#include "reports/BalanceQueries.h"
#include "support/OfficeFixture.h"

#include <QString>

#include <functional>
#include <utility>

// A BsDate text.
QString BsDay(int year, int month, int day);

// The chart's codes.
namespace FinalBook {
inline constexpr int kCash = 10, kCapital = 20, kIncome = 30, kOldIncome = 35, kExpense = 40,
                     kStock = 50, kUntyped = 60, kSwing = 70;
// Each ledger L has one sub-ledger L + 1 and in it the account (L + 1) x 10; the capital
// sub-ledger also holds the profit-and-loss account.
constexpr int SubOf(int lcode)
{
    return lcode + 1;
}
constexpr int AccountOf(int lcode)
{
    return (lcode + 1) * 10;
}
inline constexpr int kProfitLossAccount = 211;
inline constexpr int kMissing = 999;
} // namespace FinalBook

// The end date of the periodic cases: after the current year's early vouchers (and the one of
// 2081÷06÷10), before its late ones.
inline const QString kPeriodEnd = BsDay(2081, 6, 30);
// A From date between the early vouchers and the one of 2081÷06÷10.
inline const QString kPeriodFrom = BsDay(2081, 5, 15);

// The fiscal years 2080/81 and 2081/82, the latter (Sn 2) the session's current year, and the
// four top groups: 1 assets, 2 capital and liabilities, 3 income and 4 expenses.
void WriteYearsAndGroups(OfficeFixture& office);

// Writes the book and makes 2081/82 (Sn 2) the session's current year.
void WriteFinalBook(OfficeFixture& office);

// A chart of `ledgers` ledgers from code `first` on (two sub-ledgers of two accounts each,
// types drawn at random, a sub-ledger's type not always its ledger's), and `vouchers` vouchers
// of two lines over the opening rows, three fiscal years and no year, with amounts to the
// paisa. The profit-and-loss account sits in the first sub-ledger.
void WriteRandomBook(OfficeFixture& office, int first, int ledgers, int vouchers,
                     unsigned seed = 24);

// The statements that `build` issues on the office's book, and again after WriteRandomBook
// added a chart of 30 ledgers: a set-based report issues as many.
std::pair<long long, long long> StatementsAsTheChartGrows(OfficeFixture& office,
                                                          const std::function<void()>& build);

// The three periods of the tests: the whole current year, the year up to kPeriodEnd, and no
// current year (CurrentFyear 0).
FinalPeriod WholeYear(const Session& session);
FinalPeriod UpToPeriodEnd(const Session& session);
FinalPeriod NoCurrentYear(const Session& session);
