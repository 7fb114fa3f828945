// The accounts summary of a sub-ledger ("LedgerDetails"), the drill-down of the final reports:
// each account with its opening, debits, credits and balance, and the closing rows with the
// column sums. Its accounts lead on to their statements.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

std::vector<ReportColumn> AccountsSummaryColumns();

// What the summary is asked for: the sub-ledger, the session's current year, and the final
// reports' choices (the receipts-and-payments form, the period flag and the dates).
struct AccountsSummaryRequest {
    int Fyear = 0;
    int SubCode = 0;
    bool ReceiptsPayments = false;
    bool Periodic = false;
    QString FromDate = {};
    QString ToDate = {};
};

// The summary of a year (or up to the To date when periodic): every account of the sub-ledger
// but the profit-and-loss account whose balance is not zero, by name, under the one year rule
// of the sub-ledger's type (YearRangeRowsOf): the opening is what the account brings into the
// year (nothing for "PL"; the opening voucher and every earlier year for any other type), the
// debits and credits the year's lines, the balance the two together. The
// receipts-and-payments form: the current year's rows from From to To of every account (also
// those whose movements cancel), without openings or balances. Every account row names its
// account.
void BuildAccountsSummary(const QSqlDatabase& db, const AccountsSummaryRequest& request,
                          Report& report, const ReportProgress& progress = {});

// The print on "Ac_Bal": every row, the seven cells, and the title above the list.
ReportPrintRecipe AccountsSummaryPrintRecipe(const QString& title);
