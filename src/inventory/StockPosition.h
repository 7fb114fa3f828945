// The stock position: per item of the chosen class the opening, in, out and closing quantity,
// rate and amount of the fiscal year or of one month of it, grouped by sub-ledger with
// subtotals and grand totals. Opening and closing values follow the valuation method: "CMV"
// values a quantity at the latest purchase or opening rate, any other method first in, first
// out. Every item is read in a few set-based queries and walked in memory.
#pragma once

#include "inventory/StockFigures.h"
#include "inventory/StockReportRow.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

struct StockPositionRequest {
    StockItemClass Class = StockItemClass::Stock;
    StockPeriod Period;
    QString FyearTo;    // the year's last day, the closing date of the whole year
    int SubCode = 0;    // 0: every sub-ledger
    QString NamePrefix; // the typed beginning of the item names
    QString Method;     // the valuation method, "CMV" or "CV"
};

// The stock position's columns, then its rows: per sub-ledger a blank row, a heading row (code,
// name; naming the sub-ledger) and its item rows (each naming its item), then its subtotal row
// when its opening, in and out amounts add up to other than 0; after the last group its
// subtotal row, and the grand totals between rule rows. An item whose opening value + in
// amount - out amount and closing value differ in whole rupees (half to even) is an alarm row.
// No items give no rows.
void BuildStockPosition(const QSqlDatabase& db, const StockPositionRequest& request, Report& report,
                        const ReportProgress& progress = {});

// The closing date of the request: the month's day "32", or the year's last day.
QString StockClosingDate(const StockPositionRequest& request);
// The first day of the month, before which the opening batches of a month lie.
QString StockMonthStart(const QString& month);

// The rule rows (of that many cells) and the total label that end both stock lists.
ReportRow StockRuleRow(int columns);
inline const QString kStockTotalLabel = QStringLiteral("  hDdf /sd");
inline const QString kStockSubtotalLabel = QStringLiteral("hDdf");
