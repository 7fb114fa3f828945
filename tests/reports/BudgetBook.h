// A small chart for the budget and period reports' tests: the four top groups, the current
// assets (cash and bank accounts flagged for the cash and bank balances, and one not), a
// capital account under a budgeted sub-ledger (on both budget sides), two income ledgers and
// an expense ledger with budgeted sub-ledgers, an income sub-ledger that is not budgeted, and
// the store's ledgers: fixed assets, debtors and stock with two items. Fiscal years 2080/81
// (Sn 1) and 2081/82 (Sn 2, current); no voucher. Each test posts the few rows it needs.
#pragma once

#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace BudgetBook {
// Ledgers, their sub-ledgers (ledger + 1) and accounts.
inline constexpr int kCurrentAssets = 10, kCashSub = 11, kCash = 110, kBank = 111, kPetty = 112;
inline constexpr int kCapital = 20, kCapitalSub = 21, kShares = 210;
inline constexpr int kIncome = 30, kIncomeSub = 31, kFees = 310, kInterest = 311;
inline constexpr int kIncomeOffSub = 32, kOffBudget = 320;
inline constexpr int kOtherIncome = 35, kOtherIncomeSub = 36, kRent = 360;
inline constexpr int kExpense = 40, kExpenseSub = 41, kSalary = 410, kTravel = 411;
inline constexpr int kFixed = 50, kFixedSub = 51, kFurniture = 510;
inline constexpr int kDebtors = 60, kDebtorsSub = 61, kMembers = 610;
inline constexpr int kStock = 70, kStockSub = 71, kRice = 710, kSugar = 711;
inline constexpr int kEarlierYear = 1, kCurrentYear = 2;
} // namespace BudgetBook

// Writes the chart and the years, and makes 2081/82 the session's current year.
void WriteBudgetBook(OfficeFixture& office);

// Sets an account's budgets and sort number as the budget sheet would.
void SetBudget(OfficeFixture& office, int accode, double budgetDr, double budgetCr,
               double sortNo = 0);

// A two-line voucher of the year at the branch: `amount` from the credit account to the debit
// account.
void Post(BookBuilder& book, int fyear, const QString& date, int debit, int credit, double amount,
          int branch = 1);

// Texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& t : texts)
        *os << '"' << t.toStdString() << "\", ";
    *os << '}';
}
