// A row of the stock reports' list (the stock position and the all-items summary) as cell
// texts with its style, and the list's fifteen columns.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kStockReportColumns = 15;

struct StockReportRow {
    QStringList Cells; // kStockReportColumns texts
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

// The fifteen columns: serial no., description, unit, then opening, in, out (each quantity,
// rate, amount), closing stock, rate per unit and closing value.
const std::array<StockReportColumn, kStockReportColumns>& StockReportColumns();
QStringList StockReportHeadings();
