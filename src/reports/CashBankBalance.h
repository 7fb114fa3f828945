// The cash and bank balances of a day ("BankBook"): every account of the cash and bank
// sub-ledgers with its balance before the day, its deposits and withdrawals on the day and its
// balance at the end of the day, grouped by sub-ledger with a totals row per group. Every year
// and branch counts.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

std::vector<ReportColumn> CashBankBalanceColumns();

// The report of `date` (compared as text, as the box holds it), from one grouped statement.
// Account rows (kind Account, the account's code) show " " for a zero, totals rows "0.00". A
// group is closed by its separator, totals row, separator and an empty row before the next
// group's heading (kind SubLedger, the sub-ledger's code), unless its openings, deposits and
// withdrawals are all zero; the last group is always closed, and there is no grand total.
struct CashBankBalanceRequest {
    QString Date;
};
void BuildCashBankBalance(const QSqlDatabase& db, const CashBankBalanceRequest& request,
                          Report& report, const ReportProgress& progress = {});

// The print on "Cashbank": every row, its first cell left out.
ReportPrintRecipe CashBankBalancePrintRecipe();
