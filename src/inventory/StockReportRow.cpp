// The stock reports' list columns.
#include "inventory/StockReportRow.h"

const std::array<StockReportColumn, kStockReportColumns>& StockReportColumns()
{
    static const std::array<StockReportColumn, kStockReportColumns> columns = {{
        {QStringLiteral("l;=g+="), 800, false},
        {QStringLiteral("ljj/)f"), 4500, false},
        {QStringLiteral("PsfO{"), 1200, false},
        {QStringLiteral("c=Nof="), 1200, true},
        {QStringLiteral("k|lt ?="), 1200, true},
        {QStringLiteral("/sd"), 1200, true},
        {QStringLiteral("cfPsf]"), 1200, true},
        {QStringLiteral("k|lt ?="), 1200, true},
        {QStringLiteral("/sd"), 1200, true},
        {QStringLiteral("uPsf]"), 1200, true},
        {QStringLiteral("k|lt ?="), 1200, true},
        {QStringLiteral("/sd"), 1200, true},
        {QStringLiteral("df}Hbft"), 1200, true},
        {QStringLiteral("k|lt PsfO{"), 1400, true},
        {QStringLiteral("df}Hbft /sd"), 1800, true},
    }};
    return columns;
}

QStringList StockReportHeadings()
{
    QStringList headings;
    for (const StockReportColumn& c : StockReportColumns())
        headings << c.Heading;
    return headings;
}
