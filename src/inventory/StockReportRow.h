// The stock reports' list (the stock position and the all-items summary): its columns in each
// report and the style of its red rows. Its rows are report rows (layout/ReportTable.h): blank,
// sub-ledger heading (with the sub-ledger's code), item (with the item's code), subtotal and
// total, rule.
#pragma once

#include "inventory/StockReportChoices.h"
#include "layout/ReportTable.h"

#include <QString>
#include <QStringList>

#include <vector>

// The stock position's columns; the summary has fewer.
inline constexpr int kStockReportColumns = 15;
inline constexpr int kStockSummaryColumns = 9;

// The columns of a report's list. The stock position (and the field stores, which keep its
// list): serial no., description, unit, then opening, in, out (each quantity, rate, amount),
// closing stock, rate per unit and closing value. The summary: serial no., description,
// unit, opening, in, out, closing stock, rate per unit and closing value.
const std::vector<ReportColumn>& StockReportColumns(StockReportKind kind);
QStringList StockReportHeadings(StockReportKind kind);

// An item whose values do not reconcile: the row shows in red and bold.
inline constexpr CellStyle kStockAlarmStyle{true, kRedColour};
// What a red row of the stock position means, said under the list; its print marks the row
// with kStockAlarmMark and says the same.
inline const QString kStockAlarmMeaning =
    QStringLiteral("opening value + in - out differs from the closing value, as when goods are "
                   "sold above cost.");
inline const QString kStockAlarmMark = QStringLiteral("*");
// True when a row of the list is red.
bool HasAlarmRows(const ReportRows& rows);
