// A small book for the account statements' tests: two fiscal years with an opening voucher,
// accounts of the types "BS", "PL", "TR" and none, a bank account with a counter, debtor and
// creditor accounts used as reference accounts, two fund accounts, and an account whose code
// has five digits. The figures the tests expect are worked out by hand in StatementBook.cpp.
#pragma once

#include "reports/StatementFamily.h"
#include "support/OfficeFixture.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace StatementBook {
// The accounts, each in a sub-ledger of its own but cash and kBig, which share one.
inline constexpr int kCash = 1010, kBig = 12345, kBank = 1110, kTrading = 1310, kUntyped = 1410,
                     kDebtor = 1210, kQuoted = 1211, kPercent = 1212, kCreditor = 2010,
                     kFundA = 2110, kFundB = 2111, kCapital = 2210, kIncome = 3010, kExpense = 4010,
                     kStockItem = 1510, kProfitLoss = 2211;
inline constexpr int kCashSub = 101, kFundSub = 211;
inline constexpr int kEarlierYear = 1, kThisYear = 2;
// The voucher numbers of the current year that the drill-down opens.
inline constexpr int kJournalF = 2, kSales = 3, kOpeningTyped = 14;
} // namespace StatementBook

// The dates of the tests: the current year, and a range that begins in the earlier year,
// after its 2080÷08÷01 voucher and before its 2080÷09÷01 one.
StatementDates ThisYear();
StatementDates FromEarlierYear();

// Writes the book and makes 2081/82 (Sn 2) the session's current year.
void WriteStatementBook(OfficeFixture& office);

// Texts in the messages of failed checks.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& t : texts) {
        PrintTo(t, out);
        *out << ' ';
    }
    *out << '}';
}
