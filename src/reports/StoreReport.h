// The monthly store report: a period trial balance of the store for a date range, over the
// fixed-asset, debtor and stock ledgers (or the stock ledger alone), by account under its
// sub-ledger or by sub-ledger under its ledger. Each line shows its balance before the range,
// its debits and credits within it and its balance at its end, over the rows of the fiscal
// years up to the current one. The stock ledger's balances are values of its quantities by
// the valuation method, so the report closes with two reconciliation rows when the book
// movement does not reach them.
//
// Figures come from one grouped query over the accounts, one read of the latest purchase
// rates (method "CMV") or of every item's inflow batches (first in, first out) per balance.
#pragma once

#include "layout/ReportTable.h"
#include "reports/PeriodReport.h"

#include <QSqlDatabase>
#include <QString>

struct StoreReportRequest {
    PeriodRange Range;
    int Fyear = 0; // the current fiscal year
    PeriodLevel Level = PeriodLevel::SubLedger;
    bool StockOnly = false;  // "Stock Only": the stock ledger alone
    QString ValuationMethod; // "CMV": the latest rate; any other: first in, first out
};

// The report. Per heading (a sub-ledger at account level, a ledger at sub-ledger level) a
// spacer (before the first) or the previous heading's total row, the heading and its lines;
// then the last heading's total (zeros when there is no line), a rule, the report total and a
// rule; and when the four sums do not reconcile to the paisa, the adjustment row (the
// difference (O + D - C) - B in the credit column) and the adjusted credit total.
//
// At account level every account with a row dated up to To is a line, in sub-ledger code and
// name order; at sub-ledger level the sub-ledgers whose debits and credits up to To do not sum
// to 0, by ledger code. The opening rows (year 0) count before From whatever their date, in O
// and B and never in D or C. A stock ledger line's O and B are the values of its quantities
// (in big units) before From and up to To (each account's value rounded to the paisa), as
// every stock view values them: under "CMV" the quantity at the rate per big unit of its latest
// purchase or opening line before From or up to To (of one date, the last line; 0 without
// one); otherwise first in, first out over its inflow batches before From or up to To. A
// database error throws DbError.
void BuildStoreReport(const QSqlDatabase& db, const StoreReportRequest& request, Report& report,
                      const ReportProgress& progress = {});

// The title of the printed report and its month: the month's name when From and To name the
// same month number (characters 6 and 7), else one blank.
inline const QString kStoreReportCaption = QStringLiteral("dfl;s k|ltj]bg -lhG;L zfvf_");
QString StoreReportMonth(const PeriodRange& range);
