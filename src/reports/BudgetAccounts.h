// The accounts on the budget side of the books: those of the sub-ledgers marked for budgeting
// under the top groups of one side, with the annual budget of that side. One amount per
// account and side, kept on the account itself: Acc.Budget_Dr for income, Acc.Budget_Cr for
// expenditure, and Acc.SortNo orders the sheet. The budget sheet lists them by sub-ledger, the
// periodic budget reports by ledger.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The side of a budget: the income side lists the income and the capital-and-liabilities
// groups; the expenditure side the expense, assets and capital-and-liabilities groups.
enum class BudgetSide { Income, Expenditure };

// The sides as the side boxes offer them: "cfDbfgL" (income) and "vr{" (expenditure).
QStringList BudgetSideTexts();
// The side a box's text names: income exactly for "cfDbfgL", expenditure for any other text.
BudgetSide BudgetSideOf(const QString& text);

// The order of the accounts: by code, or by sort number ("Accode" and "SortNo" in the order
// boxes; any text but "Accode" sorts by sort number).
enum class BudgetOrder { Accode, SortNo };
inline const QString kAccodeOrderText = QStringLiteral("Accode");
inline const QString kSortNoOrderText = QStringLiteral("SortNo");
BudgetOrder BudgetOrderOf(const QString& text);

// What groups the accounts: their sub-ledger (the budget sheet) or their ledger (the periodic
// budget reports).
enum class BudgetGrouping { SubLedger, Ledger };

struct BudgetAccount {
    int GroupCode = 0; // the sub-ledger's or the ledger's code
    QString GroupName;
    QVariant GroupSortNo; // SubLedger.SortNo as stored (Null when empty)
    int SubCode = 0;
    int Accode = 0;
    QString Name;
    Money Budget;      // the side's budget; Null counts 0
    double SortNo = 0; // Acc.SortNo; Null counts 0
};

// The accounts of the side, ordered by group code and account code, or by the groups' and
// accounts' sort numbers (empty ones first, then the codes, so that both engines agree).
// A group is a run of accounts with the same group code: ordered by sort number, a sub-ledger
// may come in several runs.
std::vector<BudgetAccount> ReadBudgetAccounts(const QSqlDatabase& db, BudgetSide side,
                                              BudgetOrder order, BudgetGrouping grouping);
