// Stock-journal issues priced again when a change moves the stock of their item: each issue is
// priced where it stands, as the inventory voucher's entry row prices a new one, its line takes
// the new cost and its voucher's one line on the other side the difference, inside the save that
// made the change. The writers below the inventory reach it through accounts/StockMoves.h.
#pragma once

#include "accounts/StockMoves.h"

#include <QSqlDatabase>
#include <QString>

// The refusals, each naming the issue: "%1" its item, "%2" its voucher and date.
inline const QString kIssueShortMessage =
    QStringLiteral("This change would leave the issue of %1 in stock journal %2 short of stock "
                   "(Not sufficient stock.). Nothing was saved.");
inline const QString kIssueOtherSideMessage =
    QStringLiteral("This change prices the issue of %1 in stock journal %2 again, and that "
                   "voucher has no single line on the other side, without a quantity, to take "
                   "the difference. Nothing was saved.");

// For each moved item, every "Stock Journal" line that issues it (a quantity out, no debit)
// dated on or after the date it moved from: priced where it stands (PriceStoredIssue). An
// issue short of stock refuses the change. An issue whose rate or amount differs from its
// price takes them (IssueLineRate, IssueLineAmount), and when its amount changes, its voucher's
// one line on the debit side (the only line with a debit or a quantity in), which must carry no
// quantity, takes the difference; a voucher without such a line refuses the change. Gives the
// number of issues that took a new price, or the first refusal (the caller then writes
// nothing). Runs in the caller's transaction; throws DbError.
IssuesPricedAgain PriceStockJournalIssuesAgain(const QSqlDatabase& db, const MovedStock& moved);

// Registers PriceStockJournalIssuesAgain as the pricing the writers call (RegisterIssuePricing).
void RegisterIssueRepricing();
