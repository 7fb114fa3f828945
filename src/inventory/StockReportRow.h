// A row of the stock reports' list (the stock position and the all-items summary) as cell
// texts with its style, and the list's columns in each report.
#pragma once

#include "inventory/StockReportChoices.h"

#include <QString>
#include <QStringList>

#include <vector>

// The stock position's columns; the summary has fewer.
inline constexpr int kStockReportColumns = 15;
inline constexpr int kStockSummaryColumns = 9;

struct StockReportRow {
    QStringList Cells; // one text per column of its report
    // The item of an item row; 0 for blank, heading, subtotal and total rows, which name no
    // item (a statement asked for after clicking one finds no item).
    int ItemCode = 0;
    // An item whose values do not reconcile: the row shows in red and bold.
    bool Alarm = false;
};

struct StockReportColumn {
    QString Heading;
    int WidthTwips;
    bool RightAligned;
};

// The columns of a report's list. The stock position (and the field stores, which keep its
// list): serial no., description, unit, then opening, in, out (each quantity, rate, amount),
// closing stock, rate per unit and closing value. The summary: serial no., description,
// unit, opening, in, out, closing stock, rate per unit and closing value.
const std::vector<StockReportColumn>& StockReportColumns(StockReportKind kind);
QStringList StockReportHeadings(StockReportKind kind);

// What a red row of the stock position means, said under the list; its print marks the row
// with kStockAlarmMark and says the same.
inline const QString kStockAlarmMeaning =
    QStringLiteral("opening value + in - out differs from the closing value, as when goods are "
                   "sold above cost.");
inline const QString kStockAlarmMark = QStringLiteral("*");
// True when a row of the list is red.
bool HasAlarmRows(const std::vector<StockReportRow>& rows);
