// Budgets against postings, outside the reports: the comparison of every account's two
// budgets with its postings (printed on "Comparisions") and the remainder of one account's
// budget. The budgets are read as the budget sheet stores them: the income budget in
// Acc.Budget_Dr, set against the credits; the expenditure budget in Acc.Budget_Cr, set against
// the debits. No command runs either yet.
#pragma once

#include "layout/ReportRecordSet.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QStringList>

// The record set's fields, bound in order to the boxes Text1 to Text8 of "Comparisions": the
// serial, the account's name, then the income side's budget, credits and remainder, and the
// expenditure side's budget, debits and remainder. The report footer's Function1 to Function6
// add up the six amounts.
inline const QStringList kComparisionsFields = {
    "sn", "AcName", "Budget_Dr", "Exp_Cr", "Balance_Inc", "Budget_Cr", "Exp_Dr", "Balance_Exp"};

// One record per account, by code: its budgets and the debits and credits posted on accounts
// of its name (every date and branch, each account's rows by the year rule of its sub-ledger's
// type: the year `fyear` alone for "PL", every year up to it for any other, no later year), the
// income remainder credits - income budget and the expenditure remainder expenditure budget -
// debits. An account without postings has remainders of minus its income budget and its
// expenditure budget. Amounts as "0.00".
ReportRecordSet BudgetComparisonRecords(const QSqlDatabase& db, int fyear);

// GetBudgetRemainder: the account's balance over its rows by the year rule of its sub-ledger's
// type (of the current branch, lines of no branch with the head office, unless all branches are
// merged), and what is left of its budget: with more credits than debits, the credit balance
// less the income budget; otherwise the expenditure budget less the debit balance. Throws
// std::invalid_argument when the account does not exist.
struct BudgetRemainder {
    Money Remainder;
    Money TotalDr; // the debit balance, or 0
    Money TotalCr; // the credit balance, or 0
};
BudgetRemainder GetBudgetRemainder(const QSqlDatabase& db, int accode, int fyear,
                                   bool mergeAllBranches, int branchId);
