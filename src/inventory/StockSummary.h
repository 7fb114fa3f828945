// The all-items summary: every item of the fixed-asset and stock ledgers with its opening,
// in, out and closing quantity, its last purchase rate and the amount, grouped by sub-ledger.
// The item class picks which ledgers' lines count as in and out.
#pragma once

#include "inventory/StockFigures.h"
#include "inventory/StockReportRow.h"

#include <QSqlDatabase>

#include <vector>

// The summary's columns, then rows as the stock position's, in its nine columns: code, name, unit,
// opening, purchases, sales, closing (as plain numbers), rate and amount ("0.00"). The opening is
// what the earlier years and, for a month, the earlier months of this year left. In and out count
// only an item whose period's lines do not cancel: for stock items the quantities, for fixed
// assets the amounts. Whatever the valuation method, the rate is the latest purchase or opening
// rate up to the period's end (ReadLatestPurchaseRates; 0 without one) and the amount the
// closing quantity at it, to the paisa (LatestRateValue). A group's subtotal row is written
// when it is not 0.
struct StockSummaryRequest {
    StockItemClass Class = StockItemClass::All;
    StockPeriod Period;
};
void BuildStockSummary(const QSqlDatabase& db, const StockSummaryRequest& request, Report& report,
                       const ReportProgress& progress = {});
